#pragma once
#include "DialogoDetalle.h"

// One donation behind casilla 227: its type, modality, the donee's document
// and name, the date and the amount. The type decides which modalities and
// document types may be chosen.
class frmDetalleDonaciones : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sRucDonante MEMBER sRucDonante)
    Q_PROPERTY(QString sFecDonacion MEMBER sFecDonacion)
    Q_PROPERTY(QString sTipoDonacion MEMBER sTipoDonacion)
    Q_PROPERTY(QString sTipoDocumento MEMBER sTipoDocumento)
    Q_PROPERTY(QString sModalidadDonacion MEMBER sModalidadDonacion)
public:
    explicit frmDetalleDonaciones(QWidget* parent = nullptr);
    QString sRucDonante, sFecDonacion, sTipoDonacion, sTipoDocumento, sModalidadDonacion;

    ComboCodigo* cboTipo;
    QLineEdit* txttipo;
    ComboCodigo* cboModalidad;
    CajaImporte* TxtModalidad;
    ComboCodigo* CmbTipDoc245;
    QLineEdit* txtDescDoc;
    CajaImporte* txtNumRUC;
    CajaImporte* txtNombres;
    CajaFecha* mkeFecDonacion;
    CajaImporte* txtMontoDonacion;

    // The codes of the chosen items ("" or 0 when none).
    QString TipoDonacion() const;
    int Modalidad() const;
    int TipoDocumento() const;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sRucDonante.isEmpty(); }
    void CargaRegistro() override;
    void LimpiaRegistro() override;
    Registro DefRegistro() override;

private:
    bool Modificando() const { return iAccion == 2; }
    void cboTipo_Click();
    void cboModalidad_Click();
    void CmbTipDoc245_Click();
    Registro Fila(const QVariant& tipo, const QVariant& modalidad, const QVariant& documento,
                  const QVariant& numero, const QVariant& fecha);
};
