#pragma once
#include <QString>

#include "DialogoAdicDeduc.h"

class CajaImporte;
class QFrame;
class QLabel;

// One row of the additions (103) or deductions (105) assistant: its
// accounting and tax bases, whether the difference is temporary or
// permanent, and the amount that follows from them, kept as one row of
// TMPFQVLADICDEDUC. For casilla 539 the accounting base is the yearly total
// of its monthly detail.
class frmAdicDeduc : public DialogoAdicDeduc {
    Q_OBJECT
    Q_PROPERTY(QString sTipoAdicDeduc MEMBER sTipoAdicDeduc)
public:
    explicit frmAdicDeduc(QWidget* parent = nullptr);

    QString sTipoAdicDeduc;

    void Form_Load() override;
    QString CalcularMonto() const;

    CajaImporte* TxtMonto(int i) const { return cajas_[i]; }

protected:
    void CargaRegistro() override { CargaFila(); }

private:
    void Elige(int i, bool marcado);
    void CambioCaja();
    const char* PictureCaja(int i) const override;
    void BorraDetalleBase(const QString& casAdi, const QString& casDet, const QString& tipo);
    bool Es539() const { return sCasilla.trimmed() == QLatin1String("539"); }
    QString Palabra() const;
    bool Vacia(int i) const;

    QLabel *etiquetaMonto_ = nullptr, *lblBienes_ = nullptr;
    QFrame* fraDeduccion_ = nullptr;
};
