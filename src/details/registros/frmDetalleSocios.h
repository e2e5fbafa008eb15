#pragma once
#include "DialogoRegistro.h"

// One principal partner (TMPFQVGSOCIOS): the partner type decides which
// fields are open and fills the consolidated row of the other partners by
// itself; every save keeps the partners' percentages within 100. A partner
// is found by its document type and number (type 04 without a type: by the
// number alone), whatever its partner type.
class frmDetalleSocios : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sTipoSocio MEMBER sTipoSocio)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumDoc MEMBER sNumDoc)
public:
    explicit frmDetalleSocios(QWidget* parent = nullptr);
    QString sTipoSocio, sTipoDoc, sNumDoc;

    // The partner rows of the return.
    int CuentaSocios();

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sTipoSocio.isEmpty(); }
    void CargaRegistro() override;
    bool ExisteRegistro() override;
    bool ChequeosGrabacion() override;
    void GrabaRegistro() override;
    void LimpiaRegistro() override;

private:
    QString TipoSocio() const;
    QString CodigoDoc() const;
    QString Pais() const;
    bool SinTipoDoc() const;  // partner type 04 with no document type
    QStringList Condicion(QVariantList& v, bool otros) const;
    bool SumaPorcentaje(bool otros);
    bool ValidaFechaMinima(const CajaFecha* caja) const;
    void TipoSocio_Click();
    void TipoDoc_Click();
    void Porcentaje_Change();
    void Fecha_Change(CajaFecha* esta, CajaFecha* otra);
    void Pais_Llena();
    static void BloqueaLista(QComboBox* combo, bool bloqueada);
    ComboCodigo *cboTipoSocio240, *CmbTipDoc245, *cboPais260;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumDoc, *TxtAccion10, *TxtValor265;
    CajaFecha *MaskEdBox1, *MaskEdBox2;
};
