#pragma once
#include "VentanaAnexo.h"

class QGroupBox;
class QRadioButton;

// "Hidrocarburos - Anexo": the annex of one hydrocarbon block (a block in
// exploration and/or exploitation, or a related activity) in the work table
// TMPFQVJHIDROCAR. Its stored loss-carry indicator travels through two hidden
// options, which a change of the duration, the losses or the validity date
// may clear.
class frmDetalleHidrocarburos : public VentanaAnexo {
    Q_OBJECT
    Q_PROPERTY(QString sNumLote MEMBER sNumLote)
    Q_PROPERTY(bool bActivaPerdOtrCont MEMBER bActivaPerdOtrCont)
public:
    explicit frmDetalleHidrocarburos(QWidget* parent = nullptr);

    QString sNumLote;                 // the block of the annex to modify; "" for a new one
    bool bActivaPerdOtrCont = false;  // box 17, the loss of other contracts, may be used

    // Whether the loss-carry indicator may stay.
    void SistemaPerdida();

    QGroupBox* fraSistema;
    QRadioButton* optSistema[2];

    static const Anexo::DefAnexo& Definicion();

    void Form_Load() override;

protected:
    QString NumeroRegistro() const override { return sNumLote; }
    QString IndicadorSistema() const override;
    void CargaIndicador(const QString& indicador) override;
    void Prepara() override;
    void LimpiaRegistro() override;
    void FechaVigenciaValida() override { SistemaPerdida(); }

private:
    void DefineReglas();
    void QuitaIndicador();
};
