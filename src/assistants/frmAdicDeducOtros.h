#pragma once
#include <QString>

#include "DialogoAdicDeduc.h"

class CajaImporte;
class QLabel;
class QLineEdit;

// The row of an addition whose excess is measured against a legal limit:
// the recreational (731) and representation (540) expenses, limited to 0.5 %
// of the income and at most 40 UIT. The limit block lives in the cells of
// the declaration window's casilla matrix; the addition is one row of
// TMPFQVLADICDEDUC.
class frmAdicDeducOtros : public DialogoAdicDeduc {
    Q_OBJECT
    Q_PROPERTY(QString sEtiqueta MEMBER sEtiqueta)
    Q_PROPERTY(QString sCas100 MEMBER sCas100)
    Q_PROPERTY(QString uit MEMBER uit)
    Q_PROPERTY(QString sCas101 MEMBER sCas101)
public:
    explicit frmAdicDeducOtros(QWidget* parent = nullptr);

    QString sEtiqueta, sCas100, uit, sCas101;

    void Form_Load() override;

    CajaImporte* txtmonto1(int i) const { return limite_[i]; }
    CajaImporte* txtmonto(int i) const { return cajas_[i]; }

protected:
    void CargaRegistro() override;
    void GrabaRegistro() override;
    void DespuesDeGrabar() override;
    void showEvent(QShowEvent* e) override;

private:
    void Recalcula();
    void CambioAdicion();
    bool Es731() const { return sCasilla.trimmed() == QLatin1String("731"); }
    bool Blanca(const QLineEdit* c) const;
    bool TodoVacio() const;
    bool SinUit() const;
    int PrimeraCelda() const { return Es731() ? 692 : 696; }
    QString MensajeUit() const;

    CajaImporte* limite_[5] = {};  // 1 to 4
    QLabel* lblEti_[5] = {};
    QLabel* lblcosto_[5] = {};
    QLabel* lblBienes_ = nullptr;
};
