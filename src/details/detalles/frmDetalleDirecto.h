#pragma once
#include "DialogoDetalle.h"

class OpcionSiNo;
class QLabel;
class QRadioButton;
class QWidget;

// One research, development or innovation project: of kind 1 (without the
// additional deduction) or 2 (with it, carried out directly or through a
// research centre).
class frmDetalleDirecto : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(QString sVinculo MEMBER sVinculo)
    Q_PROPERTY(QString sProyecto MEMBER sProyecto)
    Q_PROPERTY(QString sCorrelProyecto MEMBER sCorrelProyecto)
public:
    explicit frmDetalleDirecto(QWidget* parent = nullptr);
    QString sTipo, sVinculo, sProyecto;
    QString sCorrelProyecto;  // the project's number (correl_proyecto)

    void Form_Load() override;

    QGroupBox* fraRealizo;
    QRadioButton* optRealizo[3];  // elements 1 and 2
    QGroupBox* fraIndirecto;
    OpcionSiNo* optParte;  // (0) "No ", (1) "Si"
    QLabel* lblRuc;
    QLabel* lblRazon;
    CajaImporte* txtNumDoc;
    CajaImporte* txtDesNomRazon[3];
    QGroupBox* fraDirecto;
    QRadioButton* optVinculo[3];  // elements 1 and 2
    CajaImporte* txtDesProyecto;
    CajaFecha* mkeFecCalificacion;
    CajaFecha* mkeFecAutorizacion;
    QWidget* fraFechas;
    CajaImporte* txtMonto[4];
    QWidget* fraben;
    QComboBox* cboBeneficio;

protected:
    bool DebeCargar() const override { return !sVinculo.trimmed().isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;

private:
    bool ConBeneficio() const { return sTipo == QLatin1String("2"); }
    bool PorCentro() const;
    void optRealizo_Click(int indice);
    void optParte_Click(int indice);
    void Reglas();
    QString Cap() const;
};
