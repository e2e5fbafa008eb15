#pragma once
#include <QHash>
#include <QSet>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include "Decimal.h"
#include "Mensajes.h"

// Value model of the casilla boxes of the declaration window, without widgets.
// Each casilla holds its text and its box state; a write that changes the text
// runs the change handler at once, nested in the writer, and a write of the
// same text runs nothing. The window's boxes mirror this model both ways.
//
// The handlers that one write sets off are its cascade. A cascade runs to its
// end before anything else reaches the model: what must wait (a notice, a
// question, what the user typed while it ran) is handed to TrasCascada and
// runs, in the order it came, once the outermost cascade has finished. A
// half-done cascade would otherwise go on with figures it read before.
class ModeloCasillas : public QObject {
    Q_OBJECT
public:
    explicit ModeloCasillas(QObject* parent = nullptr);

    // Nesting deeper than this is a loop between rows: the write is kept but
    // its handler is not run, so one change can never recurse without end.
    static constexpr int kProfundidadMaxima = 64;

    void Agrega(int n);
    void Agrega(const QList<int>& casillas);
    bool Existe(int n) const { return estado_.contains(n); }
    QList<int> Casillas() const { return orden_; }

    QString Texto(int n) const;
    void FijaTexto(int n, const QString& texto);
    // The same figure in another picture of its box (a box's focus formats)
    // is only shown: whoever gave the figure still gave it, and nothing is
    // worked out again. With parentesisPositivo, "(5)" is the "5" of a box
    // whose picture puts its figure between parentheses whatever its sign.
    void Reformatea(int n, const QString& texto, bool parentesisPositivo = false);
    // The figure the box holds, in the other picture its owner knows it to
    // be: only shown, whoever gave it still gave it, nothing worked out.
    void Muestra(int n, const QString& texto);
    bool Vacia(int n) const { return Texto(n).trimmed().isEmpty(); }
    // The value by the reading rule of the boxes and its absolute value.
    Decimal Valor(int n) const;
    Decimal Abs(int n) const { return Valor(n).Abs(); }

    bool Habilitada(int n) const;
    bool Bloqueada(int n) const;
    bool FondoBlanco(int n) const;
    void FijaHabilitada(int n, bool si);
    void FijaBloqueada(int n, bool si);
    void FijaFondoBlanco(int n, bool si);
    // Close (emptied, disabled, button face, locked) and open a box.
    void Descasilla(int n);
    void Habcasilla(int n);
    // Empties every box without running the handler (a fresh window).
    void LimpiaSinEventos();

    // Every box's text and state as they stand, and put back as they stood,
    // without running a handler: a change the user takes back leaves the
    // figures it worked out as they were before it.
    struct Estado {
        QString texto;
        bool habilitada = true;
        bool bloqueada = false;
        bool blanco = true;
        // The figure it holds was worked out in the cascade of another box's
        // change (its last writer was the calculation, not the user).
        bool calculada = false;
        // The figure came with the stored return, or the last save stored
        // it, and nobody has written another since.
        bool cargada = false;
        // The user typed the figure it holds, and no writer gave another
        // since (the calculation giving the same figure leaves it theirs).
        bool tecleada = false;
        bool operator==(const Estado&) const = default;
    };
    using Foto = QHash<int, Estado>;
    Foto Toma() const { return estado_; }
    void Vuelve(const Foto& foto);
    // Whether the figure box n holds is the calculation's: a figure the
    // window gives back by itself, not one the user entered.
    bool Calculada(int n) const { return estado_.value(n).calculada; }
    // The figures the boxes hold now are the stored return's (a load or a
    // save ended): those the calculation did not give are marked as such.
    void FijaCargadas();
    bool Cargada(int n) const { return estado_.value(n).cargada; }
    // The user typed the figure the box holds (also one it held already, as
    // typed over): it is the user's from now on.
    void MarcaTecleada(int n);
    bool Tecleada(int n) const { return estado_.value(n).tecleada; }

    using Manejador = std::function<void(int)>;
    void FijaManejador(Manejador m) { manejador_ = std::move(m); }
    int Profundidad() const { return profundidad_; }
    int Cortes() const { return cortes_; }

    // A calculation that a window starts outside a write counts as a cascade
    // while one of these lives. While any cascade runs, the pending-input
    // points let the window repaint but keep the user's keys and clicks for
    // later.
    class Cascada {
    public:
        explicit Cascada(ModeloCasillas& m);
        // The queued steps run here; a run-time error in one of them goes on
        // to the caller as the write's own would.
        ~Cascada() noexcept(false);
        Cascada(const Cascada&) = delete;
        Cascada& operator=(const Cascada&) = delete;

    private:
        ModeloCasillas& m_;
        int excepciones_;
    };
    bool EnCascada() const { return cascadas_ > 0; }
    // Runs f now, or once the running cascade and the steps queued before
    // it have finished.
    void TrasCascada(std::function<void()> f);

signals:
    void textoCambiado(int n, const QString& texto);
    void estadoCambiado(int n);

private:
    QHash<int, Estado> estado_;
    QList<int> orden_;
    Manejador manejador_;
    int profundidad_ = 0;
    int raiz_ = 0;  // the box whose change set off the cascade under way
    int cortes_ = 0;
    int cascadas_ = 0;
    bool vaciando_ = false;
    QList<std::function<void()>> pendientes_;
    std::optional<Eventos::SinEntrada> sinEntrada_;
    void CorrePendientes();
};

namespace Casillas {
// Reading rule of a box: blank reads 0; a number (thousands separators, one
// point, leading "-" or parentheses for negative) reads rounded to a whole
// amount; any other text reads its leading number.
Decimal Lee(const QString& texto);
// The number at the start of a text (1,234 gives 1; (1,234) gives 0).
Decimal ValorPlano(const QString& texto);
// Amount formats of the boxes.
inline constexpr const char* kMonto = "###,###,###,##0";
inline constexpr const char* kParentesis = "(###,###,###,##0)";
inline constexpr const char* kConSigno = "###,###,###,##0;(###,###,###,##0)";
QString Formato(const Decimal& v, const char* patron);
}  // namespace Casillas

namespace Casillas {
// aListaCasillas: the 218 casillas with a box, in the window's order.
const QList<int>& ListaCasillas();
const QList<int>& CasillasVehiculo();
}  // namespace Casillas
