#pragma once
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "Decimal.h"
#include "Ventanas.h"

class CajaImporte;
class QBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

// What every casilla assistant shares: the members its opener sets, the
// amount boxes, the background colours, the header mark of a new return and
// the one transaction of its "Aceptar".
class VentanaAsistente : public Ventana {
    Q_OBJECT
    // The RUC is trimmed once, here, so that every read, write and delete of
    // the window keys its rows alike.
    Q_PROPERTY(QString sRuc READ Ruc WRITE FijaRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    explicit VentanaAsistente(QWidget* parent = nullptr);

    QString sRuc, sCorrel;
    int iAccion = 0;  // 0: the declaration window holds a new return
    bool bHistorico = false;
    QString Ruc() const { return sRuc; }
    void FijaRuc(const QString& ruc) { sRuc = ruc.trimmed(); }

protected:
    QPushButton* Boton(const QString& nombre, const QString& texto);
    // The window's buttons in a row at the bottom right of `v`, each with
    // what it does; returned in their order.
    struct BotonPie {
        const char* nombre;
        const char* texto;
        std::function<void()> alPulsar;
    };
    QList<QPushButton*> PieBotones(QBoxLayout* v, const std::vector<BotonPie>& botones);
    void FijaAyuda(int id) { setProperty("HelpContextID", id); }
    // The window closes only through its own buttons (no close box, and
    // Escape does nothing).
    void SinCierre();
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool cierreLibre_ = true;
};

namespace Asistentes {

enum class Fondo { Blanco, Boton, Cian, Barra };
QColor Color(Fondo f);
void PintaFondo(QWidget* w, Fondo f);
bool TieneFondo(const QWidget* w, Fondo f);

// Enter on a focused button presses it, as the windows' buttons always did.
// True when the key was taken.
bool PulsaConEnter(QWidget* ventana, QKeyEvent* e);

// The amount a box holds: blank reads 0, separators are ignored, a text in
// parentheses or with a leading minus is negative, any other text reads its
// leading number.
Decimal Monto(const QString& texto);
// A text through a number picture (parentheses read as negative); a text that
// is not a number comes back unchanged.
QString Formatea(const QString& texto, const char* picture);
QString Formatea(const Decimal& valor, const char* picture);

// The rows of the per-concession tables (other expenses of a mining annex,
// the legal distribution of an annex) are keyed by the annex and the
// concession or block number, so two annexes that share a number keep rows
// of their own. `kClaveConcesion` binds RUC, year, form, annex and number.
extern const QString kClaveConcesion;
QVariantList ClaveConcesion(const QString& ruc, const QString& numAnexo, const QString& numConcesion);
// Writes the boxes' amounts into `columnas` and the total into mto_tot of the
// concession row of `tabla` (each through the picture "###########0"): the
// row goes when every box is empty, is changed when it stands, is added
// otherwise. Raises FalloSQL.
void GrabaFilaConcesion(const QString& tabla, const QStringList& columnas, const QVariantList& clave,
                        const QList<const QLineEdit*>& cajas, const QString& total);

// How an amount box reformats itself, and how much can be typed into it,
// while it has the focus and after it lost it (0: no limit; -1: the limit
// does not change with the focus).
struct FocoCaja {
    const char* enFoco = "#########0";
    int largoEnFoco = 10;
    const char* sinFoco = "#,###,###,##0";
    int largoSinFoco = 13;
};
// A computed total: an amount box that is disabled, right-aligned, in the
// given background, and shows what the window writes as it is written.
QLineEdit* NuevoTotal(QWidget* padre, const QString& nombre, Fondo fondo = Fondo::Boton);

// A right-aligned amount box named `nombre`: Enter moves on, digits only, no
// pasting, and the focus formats above (an empty picture leaves the text).
CajaImporte* NuevaCaja(QWidget* padre, const QString& nombre, const FocoCaja& foco = {});

// Makes the header of a return that has none, marked as never completely
// saved (cNumero "0"); a header already there is left as it is. Raises FalloSQL.
void MarcaCabecera(const QString& ruc);

// The monthly periods 1 to 16: the twelve months of the exercise and the
// first four of the next year, as per_pag ("201901") and as captions ("01 - 2019").
QString PeriodoPago(int i);
QString RotuloPeriodo(int i);

// A text column's value: an empty text is stored as an empty text, not Null.
inline QString TextoColumna(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The casilla number as three digits.
QString Tres(int n);

// Cancelling hands back the opening text as a plain non-negative number:
// "1,234" and "-50" give "1234" and "50"; a blank text gives "".
QString ValorInicial(const QString& totIni);

}  // namespace Asistentes
