#pragma once
#include "DialogoRegistro.h"

class OpcionSiNo;

// One financial operation administered by or for third parties
// (TMPFQVKOPERFIN), of the kind its grid passes in sIndTipo ("1" or "2"):
// the counterparty's document and name, the contract's start date, whether
// its term is indefinite, and its end date. Numbered by correl_cont within
// the kind.
class frmOperacFinancieras : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sIndTipo MEMBER sIndTipo)
    Q_PROPERTY(QString sCorrContrato MEMBER sCorrContrato)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
public:
    explicit frmOperacFinancieras(QWidget* parent = nullptr);
    QString sIndTipo, sCorrContrato, sTipDocumento, sNumDocumento;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    // A new row takes the next number of its kind: never a duplicate.
    bool ExisteRegistro() override { return false; }
    void GrabaRegistro() override;
    void LimpiaRegistro() override;

private:
    Registro Fila(const QVariant& tipo, const QVariant& numero);
    void optPlazoDuracion_Click(int i);
    ComboCodigo* cboTipoDoc;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumDoc, *txtDesNomRazon;
    CajaFecha *mkeFecContrato, *mkeFecFinContrato;
    OpcionSiNo* optPlazoDuracion;
};
