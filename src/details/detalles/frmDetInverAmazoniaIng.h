#pragma once
#include "DialogoDetalle.h"

// One investment in the Amazonía behind casilla 150: the investee's RUC, its
// name and the amount invested.
class frmDetInverAmazoniaIng : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sNumRuc MEMBER sNumRuc)
public:
    explicit frmDetInverAmazoniaIng(QWidget* parent = nullptr);
    QString sCasilla, sNumRuc;

    CajaImporte* txtNumDoc;
    CajaImporte* TxtRazon;
    CajaImporte* txtMontoInv;

protected:
    bool DebeCargar() const override { return !sNumRuc.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QString& ruc);
};
