#pragma once
#include "DialogoDetalle.h"

// One representation expense: the counterpart's RUC, its name and the annual
// amount.
class frmDetalleGastoPresentacion : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
public:
    explicit frmDetalleGastoPresentacion(QWidget* parent = nullptr);
    QString sNumDocumento, sTipDocumento;

    CajaImporte* txtNumDoc;
    CajaImporte* txtDesNomRazon;
    CajaImporte* txtgasto;

protected:
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;

private:
    Registro Fila(const QString& ruc);
};
