#pragma once
#include "DialogoDetalle.h"

// One fixed asset withdrawn for disuse or obsolescence: its kind, the
// technical report behind it and its author, the asset's value and the date.
class frmDetalleDesuso : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString stipActivo MEMBER stipActivo)
    Q_PROPERTY(QString sNumInfTecnico MEMBER sNumInfTecnico)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
public:
    explicit frmDetalleDesuso(QWidget* parent = nullptr);
    QString stipActivo, sNumInfTecnico, sTipDocumento, sNumDocumento;

    ComboCodigo* cboInformeElabPor;  // the asset type
    CajaImporte* txtNumInforme;
    CajaFecha* mkeFecInfTecnico;
    ComboCodigo* cboTipoDoc;
    QLineEdit* txtDescDoc;
    CajaImporte* txtNumDoc;
    CajaImporte* txtDesNomRazon;
    CajaImporte* txtNumColegiatura;
    CajaImporte* txtBien;
    CajaFecha* mkeFecDesuso;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QVariant& activo, const QVariant& informe, const QVariant& tipo,
                  const QVariant& numero);
};
