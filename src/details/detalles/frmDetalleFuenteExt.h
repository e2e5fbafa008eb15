#pragma once
#include "DialogoDetalle.h"

class QLabel;

// One credit for income tax paid abroad (casilla 123): the foreign taxpayer's
// identification, the country, the tax and the rate.
class frmDetalleFuenteExt : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sCodPais MEMBER sCodPais)
    Q_PROPERTY(QString sCodDocExt MEMBER sCodDocExt)
    Q_PROPERTY(QString sNumDocExt MEMBER sNumDocExt)
public:
    explicit frmDetalleFuenteExt(QWidget* parent = nullptr);
    QString sCodPais, sCodDocExt, sNumDocExt;

    ComboCodigo* CboTipDocND;
    QLabel* lblDoc;
    CajaImporte* txtNumDocND;
    ComboCodigo* cboPais;
    CajaImporte* TxtMtoImpuesto;
    CajaImporte* txtmtoAlicuota;
    QGroupBox* fraDetalle;

    void Form_Load() override;
    // The rate as stored: its shortest form, no zero before the point ("12.50" -> "12.5", "0.5" -> ".5").
    static QString Alicuota(const QString& texto);

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sCodPais.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;

private:
    Registro Fila(const QVariant& tipo, const QString& numero, const QString& pais);
    QString Tipo() const;
    QString Pais() const;
    void CboTipDocND_Click();
    void txtmtoAlicuota_Change();
};
