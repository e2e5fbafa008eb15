#pragma once
#include <QString>

#include "DialogoEntrada.h"

class CajaImporte;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The row of an addition whose excess is measured against a legal limit:
// the recreational (731) and representation (540) expenses, limited to 0.5 %
// of the income and at most 40 UIT. The limit block lives in the cells of
// the declaration window's casilla matrix; the addition is one row of
// TMPFQVLADICDEDUC.
class frmAdicDeducOtros : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sRuc READ Ruc WRITE FijaRuc)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sEtiqueta MEMBER sEtiqueta)
    Q_PROPERTY(QString sCas100 MEMBER sCas100)
    Q_PROPERTY(QString uit MEMBER uit)
    Q_PROPERTY(QString sCas101 MEMBER sCas101)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmAdicDeducOtros(QWidget* parent = nullptr);

    QString TotIni, sCasilla, sNumAnexo, sEtiqueta, sCas100, uit, sCas101, sTipo, sTotal;
    QString Ruc() const { return sRuc; }
    void FijaRuc(const QString& r) { sRuc = r.trimmed(); }

    void Form_Load() override;
    void Cancelar();

    CajaImporte* txtmonto1(int i) const { return limite_[i]; }
    CajaImporte* txtmonto(int i) const { return adicion_[i]; }
    QCheckBox* ChkElegir(int i) const { return elegir_[i]; }

protected:
    bool DebeCargar() const override { return true; }
    void CargaRegistro() override;
    void GrabaRegistro() override;
    void DespuesDeGrabar() override;
    Registro DefRegistro() override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Recalcula();
    void CambioAdicion();
    void AbreDetalleMensual();
    bool Es731() const { return sCasilla.trimmed() == QLatin1String("731"); }
    bool Blanca(const QLineEdit* c) const;
    bool TodoVacio() const;
    bool SinUit() const;
    int PrimeraCelda() const { return Es731() ? 692 : 696; }
    QString MensajeUit() const;

    CajaImporte* limite_[5] = {};   // 1 to 4
    CajaImporte* adicion_[3] = {};  // 0 base contable, 1 base tributaria, 2 amount
    QCheckBox* elegir_[2] = {};
    QLabel* lblEti_[5] = {};
    QLabel* lblcosto_[5] = {};
    QLabel* lblBienes_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
