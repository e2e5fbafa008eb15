#pragma once
#include "DialogoRegistro.h"

// One impairment row (TMPFQVGDESMEDROS): goods destroyed before a notary (RUC
// and name) or a justice of the peace (the court's identification), the dates
// of the prior communication and of the destruction, and the amount. Rows are
// numbered by num_corr_desm within the return.
class frmDetalleDesmedros : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sIndDestrucc MEMBER sIndDestrucc)
    Q_PROPERTY(QString sTipDocumento MEMBER sTipDocumento)
    Q_PROPERTY(QString sNumDocumento MEMBER sNumDocumento)
    Q_PROPERTY(QString sIndJuzPaz MEMBER sIndJuzPaz)
    Q_PROPERTY(QString sNumDesmedro MEMBER sNumDesmedro)
public:
    explicit frmDetalleDesmedros(QWidget* parent = nullptr);
    QString sIndDestrucc, sTipDocumento, sNumDocumento, sIndJuzPaz, sNumDesmedro;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDesmedro.isEmpty(); }
    void CargaRegistro() override;
    // A new row takes the next number, which no row holds: never a duplicate.
    bool ExisteRegistro() override { return false; }
    void GrabaRegistro() override;
    void LimpiaRegistro() override;

private:
    void cboDestruccionEfectuada_Click();
    QString Testigo() const;
    ComboCodigo *cboDestruccionEfectuada, *cboTipoDocumento;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumDoc, *txtNombres, *txtJuzgado, *txtImporteDesmedro;
    CajaFecha *mkeFecComTavro, *mkeFecDestrucc;
};
