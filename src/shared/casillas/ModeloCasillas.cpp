#include "ModeloCasillas.h"

#include <QRegularExpression>
#include <exception>

#include "Vb.h"

ModeloCasillas::ModeloCasillas(QObject* parent) : QObject(parent) {}

void ModeloCasillas::Agrega(int n) {
    if (estado_.contains(n)) return;
    estado_.insert(n, Estado{});
    orden_.append(n);
}

void ModeloCasillas::Agrega(const QList<int>& casillas) {
    for (int n : casillas) Agrega(n);
}

QString ModeloCasillas::Texto(int n) const {
    auto it = estado_.constFind(n);
    return it == estado_.constEnd() ? QString() : it->texto;
}

void ModeloCasillas::FijaTexto(int n, const QString& texto) {
    auto it = estado_.find(n);
    if (it == estado_.end()) return;
    // Written in a cascade, the figure is the calculation's (also when it
    // works out the figure the box held); written outside one, its writer's,
    // unless it is the figure the calculation gave already (a stored total
    // that is what its rows add up to is the window's, not a typed one).
    const bool calculada = cascadas_ > 0 && n != raiz_ && !texto.trimmed().isEmpty();
    if (it->texto == texto) {
        it->calculada = calculada || (it->calculada && !texto.trimmed().isEmpty());
        return;
    }
    it->calculada = calculada;
    it->cargada = false;
    it->tecleada = false;
    it->texto = texto;
    emit textoCambiado(n, texto);
    if (!manejador_) return;
    if (profundidad_ >= kProfundidadMaxima) {
        ++cortes_;
        return;
    }
    // Declared first, ended last: what waits for the cascade runs at depth 0.
    Cascada cascada(*this);
    const int raiz = raiz_;
    if (profundidad_ == 0) raiz_ = n;
    ++profundidad_;
    struct Sale {
        int& p;
        int& r;
        int antes;
        ~Sale() {
            --p;
            r = antes;
        }
    } sale{profundidad_, raiz_, raiz};
    manejador_(n);
}

void ModeloCasillas::FijaCargadas() {
    for (Estado& e : estado_) e.cargada = !e.calculada && !e.texto.trimmed().isEmpty();
}

void ModeloCasillas::MarcaTecleada(int n) {
    if (auto it = estado_.find(n); it != estado_.end()) {
        it->calculada = false;
        it->cargada = false;
        it->tecleada = true;
    }
}

void ModeloCasillas::Muestra(int n, const QString& texto) {
    auto it = estado_.find(n);
    if (it == estado_.end() || it->texto == texto) return;
    it->texto = texto;
    emit textoCambiado(n, texto);
}

void ModeloCasillas::Reformatea(int n, const QString& texto, bool parentesisPositivo) {
    const bool calculada = Calculada(n);
    // The same figure in the other picture of its box ("1234", "1,234",
    // "-5", "(5)"): shown, with nothing worked out again from it.
    static const QRegularExpression cifra(
        QStringLiteral("^\\s*(-?[0-9,]+(\\.[0-9]*)?|\\([0-9,]+(\\.[0-9]*)?\\))\\s*$"));
    // A box whose picture puts its (positive) figure between parentheses
    // shows "(5)" for the "5" it takes while typed.
    const auto misma = [parentesisPositivo](const QString& a, const QString& b) {
        if (Casillas::Lee(a) == Casillas::Lee(b)) return true;
        if (!parentesisPositivo) return false;
        const bool pa = a.trimmed().startsWith(QLatin1Char('(')),
                   pb = b.trimmed().startsWith(QLatin1Char('('));
        const bool ma = a.trimmed().startsWith(QLatin1Char('-')),
                   mb = b.trimmed().startsWith(QLatin1Char('-'));
        return pa != pb && !ma && !mb && Casillas::Lee(a).Abs() == Casillas::Lee(b).Abs();
    };
    if (auto it = estado_.find(n); it != estado_.end() && it->texto != texto &&
                                   cifra.match(it->texto).hasMatch() && cifra.match(texto).hasMatch() &&
                                   misma(it->texto, texto)) {
        Muestra(n, texto);
        return;
    }
    FijaTexto(n, texto);
    if (auto it = estado_.find(n); it != estado_.end()) it->calculada = calculada && !texto.trimmed().isEmpty();
}

ModeloCasillas::Cascada::Cascada(ModeloCasillas& m) : m_(m), excepciones_(std::uncaught_exceptions()) {
    if (m_.cascadas_++ == 0) m_.sinEntrada_.emplace();
}

ModeloCasillas::Cascada::~Cascada() noexcept(false) {
    if (--m_.cascadas_ > 0) return;
    m_.sinEntrada_.reset();
    // A cascade cut by an error leaves what waits for the next one.
    if (std::uncaught_exceptions() > excepciones_) return;
    m_.CorrePendientes();
}

// While the queue is being run, a new step goes behind the older ones too:
// input let in by one of them must not overtake what came before it.
void ModeloCasillas::TrasCascada(std::function<void()> f) {
    if (!f) return;
    if (EnCascada() || vaciando_) pendientes_.append(std::move(f));
    else f();
}

// What a pending step writes sets off a cascade of its own; what that one
// leaves waiting goes behind the steps already queued.
void ModeloCasillas::CorrePendientes() {
    if (vaciando_) return;
    vaciando_ = true;
    struct Sale {
        bool& v;
        ~Sale() { v = false; }
    } sale{vaciando_};
    while (!pendientes_.isEmpty()) pendientes_.takeFirst()();
}


void ModeloCasillas::Vuelve(const Foto& foto) {
    for (auto it = foto.cbegin(); it != foto.cend(); ++it) {
        auto e = estado_.find(it.key());
        if (e == estado_.end() || *e == *it) continue;
        const bool texto = e->texto != it->texto;
        *e = *it;
        if (texto) emit textoCambiado(it.key(), it->texto);
        emit estadoCambiado(it.key());
    }
}

bool ModeloCasillas::Habilitada(int n) const { return estado_.value(n).habilitada; }
bool ModeloCasillas::Bloqueada(int n) const { return estado_.value(n).bloqueada; }
bool ModeloCasillas::FondoBlanco(int n) const { return estado_.value(n).blanco; }

void ModeloCasillas::FijaHabilitada(int n, bool si) {
    auto it = estado_.find(n);
    if (it == estado_.end() || it->habilitada == si) return;
    it->habilitada = si;
    emit estadoCambiado(n);
}

void ModeloCasillas::FijaBloqueada(int n, bool si) {
    auto it = estado_.find(n);
    if (it == estado_.end() || it->bloqueada == si) return;
    it->bloqueada = si;
    emit estadoCambiado(n);
}

void ModeloCasillas::FijaFondoBlanco(int n, bool si) {
    auto it = estado_.find(n);
    if (it == estado_.end() || it->blanco == si) return;
    it->blanco = si;
    emit estadoCambiado(n);
}

void ModeloCasillas::Descasilla(int n) {
    FijaTexto(n, QString());
    FijaHabilitada(n, false);
    FijaFondoBlanco(n, false);
    FijaBloqueada(n, true);
}

void ModeloCasillas::Habcasilla(int n) {
    FijaHabilitada(n, true);
    FijaFondoBlanco(n, true);
    FijaBloqueada(n, false);
}

void ModeloCasillas::LimpiaSinEventos() {
    for (auto it = estado_.begin(); it != estado_.end(); ++it) {
        if (it->texto.isEmpty()) continue;
        it->texto.clear();
        emit textoCambiado(it.key(), QString());
    }
}

Decimal ModeloCasillas::Valor(int n) const { return Casillas::Lee(Texto(n)); }

namespace Casillas {

Decimal Lee(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Decimal(0);
    static const QRegularExpression numero(
        QStringLiteral("^(-?)(\\d{1,3}(,\\d{3})+|\\d*)(\\.\\d*)?$"));
    static const QRegularExpression parentesis(
        QStringLiteral("^\\((\\d{1,3}(,\\d{3})+|\\d*)(\\.\\d*)?\\)$"));
    QString cuerpo;
    bool negativo = false;
    if (auto m = numero.match(t); m.hasMatch() && t != QLatin1String("-") && t != QLatin1String(".")) {
        negativo = !m.captured(1).isEmpty();
        cuerpo = t.mid(negativo ? 1 : 0);
    } else if (auto p = parentesis.match(t); p.hasMatch() && t.size() > 2) {
        negativo = true;
        cuerpo = t.mid(1, t.size() - 2);
    } else {
        return ValorPlano(t).RedondeaLejos(0);
    }
    cuerpo.remove(QLatin1Char(','));
    if (cuerpo.startsWith(QLatin1Char('.'))) cuerpo.prepend(QLatin1Char('0'));
    if (cuerpo.endsWith(QLatin1Char('.'))) cuerpo.chop(1);
    Decimal d;
    if (!Decimal::Lee(cuerpo, &d)) return Decimal(0);
    d = d.RedondeaLejos(0);
    return negativo ? -d : d;
}

Decimal ValorPlano(const QString& texto) {
    // Leading blanks, an optional sign, digits with at most one point.
    const QString t = texto;
    int i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
    QString num;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) num += t[i++];
    bool punto = false;
    bool digito = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit()) {
            num += t[i];
            digito = true;
        } else if (t[i] == QLatin1Char('.') && !punto) {
            num += t[i];
            punto = true;
        } else {
            break;
        }
    }
    if (!digito) return Decimal(0);
    if (num.endsWith(QLatin1Char('.'))) num.chop(1);
    if (num.startsWith(QLatin1Char('+'))) num.remove(0, 1);
    if (num.startsWith(QLatin1String("-."))) num.insert(1, QLatin1Char('0'));
    if (num.startsWith(QLatin1Char('.'))) num.prepend(QLatin1Char('0'));
    Decimal d;
    Decimal::Lee(num, &d);
    return d;
}

QString Formato(const Decimal& v, const char* patron) { return Vb::Formato(v, QString::fromLatin1(patron)); }

}  // namespace Casillas
