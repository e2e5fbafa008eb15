#pragma once
#include "DialogoRegistro.h"

// One royalty accrued to a domiciled beneficiary (TMPFQVGREGALIAS): contract
// date, the beneficiary's document and name, the amount accrued.
class frmDetalleRegalias : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
    Q_PROPERTY(QString sFechaContrato MEMBER sFechaContrato)
public:
    explicit frmDetalleRegalias(QWidget* parent = nullptr);
    QString sTipDocumento, sNumDocumento, sFechaContrato;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QVariant& tipo, const QVariant& numero, const QVariant& fecha);
    CajaFecha* mkeFecContrato;
    ComboCodigo* cboTipoDoc;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumDoc, *txtNomBeneficiario, *txtMontoDevengado;
};
