#pragma once
#include <QString>

#include "Decimal.h"
#include "Ventanas.h"

class CajaImporte;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The annual net income of the vehicles annex: casilla 705 (previous year's
// income, from 707 less 708 and 709) and casilla 706 (the income of a company
// that has just started, from the monthly income of 715 or 716). Both windows
// keep their casilla rows in TMPFQVWDET and hand their total back as sTotal.
namespace IngresosVeh {

// How an amount box of these windows stands.
enum class Estado {
    Activa,     // enabled, locked, cyan: Enter or a double click opens its detail
    Apagada,    // disabled, locked, button face, text kept
    Inactiva,   // disabled, unlocked, button face, emptied (the box does not apply)
    Bloqueada,  // disabled, lock unchanged, button face, text kept
};
void FijaEstado(QLineEdit* caja, Estado e);

// The monthly income rows of casilla 715 or 716 (TMPFQVTDETBAS, cas_adi
// "706", tipo "V") of the open return: deleted, and the stored twelve times
// the monthly average (mes_base 14; 0 without a row). Deletions raise FalloSQL.
void BorraMeses(const QString& ruc, const QString& casilla);
Decimal SumaMeses(const QString& ruc, const QString& casilla);

// An amount text as a plain whole number ("#########0"), "0" when empty.
QString Plano(const QString& texto);

}  // namespace IngresosVeh

// "Detalle de la casilla 705": 707 less 708 and 709.
class frmvehcas705 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmvehcas705(QWidget* parent = nullptr);

    QString sRuc, sCorrel, TotIni, sTotal;
    int iAccion = 0;
    bool bHistorico = false;

    void Form_Load() override;
    void Calcular705();
    // The amount of a box (0 when empty; 708 and 709 without their sign).
    Decimal Vale(int casilla) const;
    void Forma(int casilla);
    bool vacio(int casilla) const;
    void Aceptar();

    CajaImporte* Caja(int casilla) const;
    QPushButton* cmdGrabar;
    QPushButton* cmdCancelar;

private:
    void GrabaDetalle705();
    CajaImporte* cajas_[4];  // 707, 708, 709, 705
};

// "Detalle el Ejercicio al cual corresponde los ingresos": casilla 706 from
// the income of the year before the exercise (715) or of the exercise (716).
class frmvehcas706 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(int iDias MEMBER iDias)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmvehcas706(QWidget* parent = nullptr);

    QString sRuc, sCorrel, TotIni, sTotal;
    int iAccion = 0;
    bool bHistorico = false;
    int iDias = 0;  // days from the start of activities to the end of the exercise

    void Form_Load() override;
    bool ValidaDetalle706();
    void Aceptar();
    // Opens the monthly income window of box 715 or 716.
    void AbreMeses(int casilla);

    CajaImporte* Caja(int casilla) const { return casilla == 715 ? txtValor715 : txtValor716; }
    QCheckBox* chk2015;
    QCheckBox* chk2016;
    CajaImporte* txtValor715;
    CajaImporte* txtValor716;
    QPushButton* cmdGrabar;
    QPushButton* cmdCancelar;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void GrabaDetalle706();
    void Marca(int casilla, bool marcado);
};
