#pragma once
#include <QDate>
#include <QString>

#include "Decimal.h"
#include "DialogoEntrada.h"

class CajaFecha;
class CajaImporte;
class ComboCodigo;
class OpcionSiNo;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The entry form of one vehicle of the register (TMPFQVWvehic), in two modes:
// the vehicle itself ("Detalle de Vehículos", frmDetVehiculos) or the vehicle
// that substituted it ("Detalle del vehículo sustituido", frmDetVehiculosSus),
// whose data go into the _sus columns of the same row. The substitute form is
// the vehicle form without the brand, the two questions and the casilla 712
// frame; both share their controls, input rules and checks.
//
// The form hands nothing back: its opener re-reads the register when it
// closes (the vehicle list, or the vehicle form for casilla 712).
class DialogoVehiculo : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sCategoria MEMBER sCategoria)
    Q_PROPERTY(QString sPlaca MEMBER sPlaca)
public:
    enum class Modo { Vehiculo, Sustituto };
    explicit DialogoVehiculo(Modo modo, QWidget* parent = nullptr);

    QString sCategoria, sPlaca;  // the vehicle's row (to modify, or whose substitute is entered)
    QDate hoy;                   // today's date for the date checks (invalid: the clock's)

    Modo modo() const { return modo_; }
    // "&Aceptar".
    void Aceptar();
    // Category code of the chosen option ("" when none).
    QString Categoria() const;

    // The category codes of optCategVeh(0..4).
    static const QStringList& CodigosCategoria();

    // The limits on the vehicles that may be identified for the deduction of
    // their expenses (the vehicle form's "Si"): the cost, at most 30 UIT of
    // the acquisition year, and the number, by the income of casillas 705 and
    // 706 measured in UIT of the year before the exercise.
    bool ValidaDedGastos();
    bool ValidaMontoMaximo(const QString& sAnho, const Decimal& dMonto);
    int CntMaxVeh(const Decimal& dTotalIng);
    bool CalculaMaxVehPer();

    void Form_Load() override;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override;
    void CargaRegistro() override;
    bool ExisteRegistro() override { return false; }  // an existing vehicle is updated, never refused
    Registro DefRegistro() override;

    QDate Hoy() const { return hoy.isValid() ? hoy : QDate::currentDate(); }
    // The cost box as a number (separators accepted; blank is 0).
    Decimal Costo() const;
    void SoloLectura();

    // Controls (objectNames are the system's control names).
    QGroupBox* fraCategoria;
    QRadioButton* optCategVeh[5];
    CajaImporte* txtPlaca;
    CajaImporte* txtMarca;
    QLabel* lblMarca;
    CajaFecha* mkeFecIng;
    CajaImporte* txtcosto;
    ComboCodigo* cboCondicion;
    ComboCodigo* cboActividad;
    QLabel* lblCondicion;
    QLabel* lblactividad;
    QLabel* lblPreguntaGastos;
    OpcionSiNo* OptGastos;
    QLabel* lblPreguntaSustitucion;
    OpcionSiNo* optSustituido;
    QGroupBox* fraSustitucion;
    ComboCodigo* cboSustitucion;
    QLabel* lblSustitucion;
    CajaImporte* txtSustituido;
    QLabel* lblgasto[6];
    CajaImporte* txtMonto[7];  // 1..6
    QPushButton* cmdAccion[2];

private:
    void Construye();
    void DefineReglas();
    void ConectaEventos();
    void SumaGastos();
    void EligeCategoria(const QString& codigo);
    void Sustitucion(int indice);
    void Deduccion(int indice);
    void AbreSustituto();
    // The vehicle's row (category and plate of the form) holds its substitute.
    bool ExistePlacaSustituta();
    void CargaCasillaDet();

    Modo modo_;
};

// The vehicle form.
class frmDetVehiculos : public DialogoVehiculo {
    Q_OBJECT
public:
    explicit frmDetVehiculos(QWidget* parent = nullptr) : DialogoVehiculo(Modo::Vehiculo, parent) {}
};

// The substitute vehicle's form.
class frmDetVehiculosSus : public DialogoVehiculo {
    Q_OBJECT
public:
    explicit frmDetVehiculosSus(QWidget* parent = nullptr) : DialogoVehiculo(Modo::Sustituto, parent) {}
};
