#pragma once
#include "DialogoDetalle.h"

// One export of the year: a customs declaration (DAM) with one invoice, the
// shipping date and both amounts.
class frmDetalleExportaciones : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sNumDam MEMBER sNumDam)
    Q_PROPERTY(QString sNumFactura MEMBER sNumFactura)
public:
    explicit frmDetalleExportaciones(QWidget* parent = nullptr);
    QString sNumDam, sNumFactura;

    CajaFecha* mkeFecInfTecnico;
    CajaImporte* txtNum[2];         // DAM number, invoice number
    CajaImporte* txtMontoMerma[2];  // DAM amount, invoice amount

protected:
    bool DebeCargar() const override { return !sNumDam.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QString& dam, const QString& factura);
    QString Factura() const;
};
