#pragma once
#include <QString>

#include "DialogoEntrada.h"

class CajaImporte;
class QCheckBox;
class QLineEdit;
class QPushButton;

// What the two dialogs of an addition or deduction row share: the row of
// TMPFQVLADICDEDUC they keep (one per return, assistant and casilla), its
// kind "Temporal" / "Permanente", its three boxes (accounting base, tax base,
// amount), the result and "&Cancelar". The amount is what they hand back.
class DialogoAdicDeduc : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sRuc READ Ruc WRITE FijaRuc)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
public:
    explicit DialogoAdicDeduc(QWidget* parent = nullptr);

    QString TotIni, sCasilla, sNumAnexo, sTotal, sTipo;
    QString Ruc() const { return sRuc; }
    // The RUC is trimmed once, where the dialog receives it.
    void FijaRuc(const QString& r) { sRuc = r.trimmed(); }

    // Hands back the opening text as a plain number and closes.
    void Cancelar();

    QCheckBox* ChkElegir(int i) const { return elegir_[i]; }

protected:
    bool DebeCargar() const override { return true; }
    Registro DefRegistro() override;
    // Ticks the stored kind and puts the stored amounts into the boxes;
    // false when the row does not exist.
    bool CargaFila();
    // The picture a box shows its amount in once the user has left it.
    virtual const char* PictureCaja(int) const { return "#,###,###,##0"; }
    // Writes the row, or deletes it when the amount box is empty.
    void GrabaRegistro() override;
    void DespuesDeGrabar() override;
    // Escape and the close box leave as "&Cancelar" does, the opening amount handed back.
    void BotonSalir() override { Cancelar(); }
    void keyPressEvent(QKeyEvent* e) override;
    // The monthly detail of the row's casilla under the kind chosen: its
    // yearly total goes into the box (unless `toma` is off), then the focus
    // moves on.
    void DetalleMensual(QLineEdit* caja, bool toma = true);
    // An amount as a box of the dialog shows it once the focus has left it.
    QString Mostrado(const QLineEdit* caja, const QString& texto) const;
    // "&Aceptar" and "&Cancelar", in a row at the bottom right.
    void PieBotones(class QBoxLayout* v);

    QCheckBox* elegir_[2] = {};
    CajaImporte* cajas_[3] = {};  // accounting base, tax base, amount
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
