#pragma once
#include "DialogoRegistro.h"

class OpcionSiNo;
class QLabel;

// One extraordinary loss (TMPFQVGPEREXTRA): its date, whether it is covered
// by insurance, whether legal action is useless, whether the offence was
// proven in court (with the resolution date and the court), and one of two
// amounts. Numbered by num_corr_perd within the return.
class frmPerdidasExtraord : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sNumPerdida MEMBER sNumPerdida)
public:
    explicit frmPerdidasExtraord(QWidget* parent = nullptr);
    QString sNumPerdida;

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumPerdida.isEmpty(); }
    void CargaRegistro() override;
    // A new loss takes the next number: never a duplicate.
    bool ExisteRegistro() override { return false; }
    void GrabaRegistro() override;
    void LimpiaRegistro() override;

private:
    void Seguro_Click();
    void Inutil_Click(int i);
    void Probado_Click(int i);
    void SinPrueba();
    void PasoImportes();
    void Importe_Change(int i);
    QLabel* Etiqueta(int n, const QString& texto);
    CajaFecha *mkePerdidaExtraord, *mkeFecResolJudic;
    OpcionSiNo *OptPerdidaExtraorIndem, *OptPerdExtraorHInutil, *OptPerdidaExtraorHecho;
    ComboCodigo* cboIdentifJuzgado;
    CajaImporte* txtValor[2];
};
