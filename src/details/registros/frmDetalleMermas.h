#pragma once
#include "DialogoRegistro.h"

// One shrinkage row backed by a technical report (TMPFQVGMERMAS): who made
// the report, its number and date, its author's document, name and
// registration number, and the amount.
class frmDetalleMermas : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sIndInfTecnico MEMBER sIndInfTecnico)
    Q_PROPERTY(QString sNumInfTecnico MEMBER sNumInfTecnico)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
public:
    explicit frmDetalleMermas(QWidget* parent = nullptr);
    QString sIndInfTecnico, sNumInfTecnico, sTipDocumento, sNumDocumento;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;
    bool ChequeosGrabacion() override;

private:
    Registro Fila(const QVariant& autor, const QVariant& informe, const QVariant& tipo, const QVariant& numero);
    bool ExisteDocumentoOtroInforme();
    void cboInformeElabPor_Click();
    QString Autor() const;
    ComboCodigo *cboInformeElabPor, *cboTipoDoc;
    CajaFecha* mkeFecInfTecnico;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumInforme, *txtNumDoc, *txtDesNomRazon, *txtNumColegiatura, *txtMontoMerma;
};
