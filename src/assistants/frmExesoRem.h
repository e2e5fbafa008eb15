#pragma once
#include <QString>

#include "Decimal.h"
#include "VentanaAsistente.h"

class CajaImporte;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The twelve monthly amounts behind one amount of its opener, kept as the
// monthly rows of TMPFQVTDETBAS: the accounting base of the board
// remuneration (539) and the recreational expenses (731), or the vehicles'
// income of the year (715, and 716 with its monthly average times twelve).
class frmExesoRem : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(QString sTotalBase MEMBER sTotalBase)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
public:
    explicit frmExesoRem(QWidget* parent = nullptr);

    QString sCasilla, sNumAnexo, sTipo, sTotalBase, TotIni;

    void Form_Load() override;
    bool valida();
    QString CalcularMonto() const;
    QString CalcularPromedios();
    void Aceptar();
    void Cancelar();
    // Escape and the close box leave as "&Cancelar" does: the opener gets the
    // total as loaded back, never an empty text that would clear its box.
    void reject() override;

    CajaImporte* TxtMontoBase(int mes) const { return meses_[mes]; }
    QLineEdit* TxtTotal() const { return total_; }
    QLineEdit* txtProIng() const { return promedio_; }
    QLineEdit* txtTotalProIng() const { return totalPromedio_; }

private:
    void CargaDatos();
    void GrabaDatos();
    bool EsVehiculo() const;
    bool Es716() const { return Casilla() == 716; }
    int Casilla() const;
    int UltimoMes() const { return Es716() ? 14 : 12; }
    QString TextoMes(int m) const;
    bool MesesVacios() const;

    CajaImporte* meses_[13] = {};
    QLineEdit *total_ = nullptr, *promedio_ = nullptr, *totalPromedio_ = nullptr;
    QLabel* encabezado_ = nullptr;
    QFrame* fraPro_ = nullptr;
    QPushButton *grabar_ = nullptr, *cerrar_ = nullptr;
    Decimal cargado_;  // the sum of the months as loaded
};
