#pragma once
#include <QString>

#include "DialogoEntrada.h"

class CajaImporte;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// One row of the additions (103) or deductions (105) assistant: its
// accounting and tax bases, whether the difference is temporary or
// permanent, and the amount that follows from them, kept as one row of
// TMPFQVLADICDEDUC. For casilla 539 the accounting base is the yearly total
// of its monthly detail.
class frmAdicDeduc : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sRuc READ Ruc WRITE FijaRuc)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sTipoAdicDeduc MEMBER sTipoAdicDeduc)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
public:
    explicit frmAdicDeduc(QWidget* parent = nullptr);

    QString TotIni, sCasilla, sNumAnexo, sTipoAdicDeduc, sTotal, sTipo;
    QString Ruc() const { return sRuc; }
    void FijaRuc(const QString& r) { sRuc = r.trimmed(); }

    void Form_Load() override;
    QString CalcularMonto() const;
    void Cancelar();

    QCheckBox* ChkElegir(int i) const { return elegir_[i]; }
    CajaImporte* TxtMonto(int i) const { return cajas_[i]; }

protected:
    bool DebeCargar() const override { return true; }
    void CargaRegistro() override;
    void GrabaRegistro() override;
    void DespuesDeGrabar() override;
    Registro DefRegistro() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Elige(int i, bool marcado);
    void CambioCaja();
    void BorraDetalleBase(const QString& casAdi, const QString& casDet, const QString& tipo);
    void AbreDetalleMensual();
    bool Es539() const { return sCasilla.trimmed() == QLatin1String("539"); }
    QString Palabra() const;
    bool Vacia(int i) const;

    QCheckBox* elegir_[2] = {};
    CajaImporte* cajas_[3] = {};
    QLabel *etiquetaMonto_ = nullptr, *lblBienes_ = nullptr;
    QFrame* fraDeduccion_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
