#pragma once
#include "DialogoEntrada.h"

class CajaImporte;
class ComboCodigo;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Inversiones en el Extranjero": one investment of the open return in a
// company abroad, a row of TMPFQVGINVEXT keyed by the company, its country,
// the link with it and the operation. iAccion 0 enters new investments one
// after another; 1 changes the row named by sEmpresa, sPais, sVinculo and
// sOperacion, whose key is then locked.
class frmInverExtranjero : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sEmpresa MEMBER sEmpresa)
    Q_PROPERTY(QString sPais MEMBER sPais)
    Q_PROPERTY(QString sVinculo MEMBER sVinculo)
    Q_PROPERTY(QString sOperacion MEMBER sOperacion)
public:
    explicit frmInverExtranjero(QWidget* parent = nullptr);

    QString sEmpresa, sPais, sVinculo, sOperacion;

    bool valida() { return ValidaRegistro(); }
    // The countries of parameter sNumParm but Peru (9589), by name.
    void CargaComboPais(QComboBox* cboCombo, const QString& sNumParm, const QString& slike, int iLenFuncion, int iDesde,
                        bool pbElementoBlanco);
    // Whether the chosen link calls for a percentage of participation.
    bool VinculoConPorcentaje() const;

    QGroupBox *fra001, *Frame1, *Frame2, *Frame3, *Frame4;
    CajaImporte *TxtBeneficiario, *txtPorcentaje, *txtSaldo;
    ComboCodigo *cboPais, *cboVinculacion, *cboTipoOper;
    QLabel* lblPais;
    QLineEdit *txtDescVinc, *txtDesTipoOper;
    QPushButton* cmdAccion[2];

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return iAccion == 1; }
    void CargaRegistro() override;
    bool ChequeosGrabacion() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;  // CargaCombos
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void ConstruyeControles();
    void ConfiguraCajas();
    void EligeVinculo();
    void TeclaPorcentaje(int* tecla);
};
