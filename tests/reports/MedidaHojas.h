#pragma once
// What the pages of a print show, measured on the printer's pages (the PDF
// file stands for the printer): everything drawn inside the printable area
// and at least 5 mm from every edge of the paper; no sheet shrunk more than
// the largest layout of its orientation needs; on A4 no text smaller than
// 4.8 points; every text at the size of the others of its row unless it is a
// value at its column's limit; every value whole inside its own cell
// (nothing cut, nothing over or touching a rule of its row or past the
// table, a figure that takes two lines broken at a group separator); no
// caption over a rule of its row; no text over a text of another row; and
// no two texts of a line closer than a blank with no rule between them.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AjusteColumna.h"
#include "Marcado.h"
#include "Paginas.h"

namespace MedidaHojas {

// The smallest size a text may print at on A4.
constexpr double kMenorImpreso = 4.8;
constexpr double kHolgura = 10;  // twips a glyph's side may touch a rule by
// Twips of white a text's ink keeps from a rule between rows: an accent or
// a descender that touches the rule reads as part of it.
constexpr double kAireRenglon = 20;

// A value stretched to its column's limit: letters or nines (AlLimite).
inline bool EsDato(const QString& t) {
    return t.contains(QLatin1String("MMM")) || t.contains(QLatin1String("999")) ||
           t.contains(QLatin1String("9,99"));
}

// Only digits, signs, separators and parentheses: a figure.
inline bool EsCifra(const QString& t) {
    static const QRegularExpression soloCifra(QStringLiteral(R"(^[-\d,.()%]*\d[-\d,.()%]*$)"));
    return soloCifra.match(t.trimmed()).hasMatch();
}

// A value at its column's limit, or a figure of fifteen digits or more (a
// total of such values): it may print smaller than its row to fit.
inline bool EnSuLimite(const QString& t) {
    if (EsDato(t)) return true;
    if (!EsCifra(t)) return false;
    int cifras = 0;
    for (QChar c : t)
        if (c.isDigit()) ++cifras;
    return cifras >= 15;
}

// A figure printed whole: a sign or parentheses, groups of three after the
// first, decimals; nothing cut at either end.
inline bool CifraEntera(const QString& t) {
    static const QRegularExpression cifra(QStringLiteral(R"(^\(?-?(\d{1,3}(,\d{3})*|\d+)(\.\d+)?\)?%?$)"));
    return !EsCifra(t) || cifra.match(t.trimmed()).hasMatch();
}

inline QFont FuenteDe(const LineaMarcado& l) {
    QFont f(Paginas::FamiliaReporte());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(l.tamano * 20);
    f.setBold(l.negrita);
    return f;
}

// A text as it shows on its sheet, in twips: from its first character that
// is not a blank to its last one. `r` spans the line's height; `ajustada`
// the ink of its glyphs alone, descenders and accents included.
struct Tinta {
    QRectF r, ajustada;
    bool dato = false;  // a value of the return, not a caption of the sheet
};

inline Tinta TintaDe(const LineaMarcado& l) {
    const QRectF e = Paginas::Extension(l);
    if (e.isNull() || l.tipo != LineaMarcado::Texto) return {};
    qsizetype blancos = 0;
    while (blancos < l.texto.size() && l.texto[blancos] == u' ') ++blancos;
    qsizetype usados = l.texto.size();
    while (usados > 0 && l.texto[usados - 1] == u' ') --usados;
    const double caracter = e.width() / static_cast<double>(usados);
    // The ink of the first and the last character, not their cells.
    const QFontMetricsF m(FuenteDe(l));
    const double izquierda = e.left() + blancos * caracter + std::max(0.0, m.leftBearing(l.texto[blancos]));
    const double derecha = e.right() - std::max(0.0, m.rightBearing(l.texto[usados - 1]));
    const QRectF glifos = m.tightBoundingRect(l.texto.mid(blancos, usados - blancos));
    const double base = e.top() + m.ascent();
    return {QRectF(QPointF(izquierda, e.top()), QPointF(derecha, e.bottom())),
            QRectF(QPointF(izquierda, base + glifos.top()), QPointF(derecha, base + glifos.bottom())),
            EsDato(l.texto)};
}

// A rule between two columns: the left or right edge of a box, or a box
// without width, over the heights it spans; and a rule between two rows.
struct Regla {
    double x, arriba, abajo;
};
struct Renglon {
    double y, desde, hasta;
};

class Medida {
public:
    Medida() {
        Paginas::FijaTestigo(
            [this](const LineaMarcado& l, const QRectF& cubre, const Paginas::PaginaImpresa& p) {
                ++dibujadas_;
                hojas_[l.hoja].push_back(l);
                escalas_[l.hoja] = p.escala;
                paginas_[l.hoja] = p;
                if (l.tipo == LineaMarcado::Texto && l.tamano * p.escala < kMenorImpreso - 1e-9) {
                    std::ostringstream o;
                    o << "sheet " << l.hoja << " text " << l.x << ',' << l.y << " size " << l.tamano
                      << " prints at " << l.tamano * p.escala << " pt: \"" << l.texto.toStdString() << '"';
                    pequenos_[l.hoja].push_back(o.str());
                }
                auto describe = [&](std::ostringstream& o) {
                    o << "sheet " << l.hoja << (l.tipo == LineaMarcado::Cuadro ? " box " : " text ") << l.x
                      << ',' << l.y;
                    if (l.tipo == LineaMarcado::Cuadro)
                        o << '-' << l.x2 << ',' << l.y2;
                    else
                        o << " size " << l.tamano << " \"" << l.texto.toStdString() << '"';
                };
                // A rule is a box without height: its corners tell, not its area.
                const QRectF a = p.imprimible.adjusted(-0.5, -0.5, 0.5, 0.5);
                if (!Contiene(a, cubre)) {
                    std::ostringstream o;
                    describe(o);
                    o << " ends at " << cubre.right() << ',' << cubre.bottom() << " of "
                      << p.imprimible.right() << ',' << p.imprimible.bottom();
                    fuera_[l.hoja].push_back(o.str());
                }
                const double b = Paginas::kBlancoMm * p.pixelesPorMm;
                if (!Contiene(p.papel.adjusted(b - 0.5, b - 0.5, 0.5 - b, 0.5 - b), cubre)) {
                    std::ostringstream o;
                    describe(o);
                    o << " leaves " << (cubre.left() - p.papel.left()) / p.pixelesPorMm << ", "
                      << (cubre.top() - p.papel.top()) / p.pixelesPorMm << ", "
                      << (p.papel.right() - cubre.right()) / p.pixelesPorMm << " and "
                      << (p.papel.bottom() - cubre.bottom()) / p.pixelesPorMm
                      << " mm to the left, top, right and bottom";
                    orilla_[l.hoja].push_back(o.str());
                }
            });
    }
    ~Medida() { Paginas::FijaTestigo({}); }
    Medida(const Medida&) = delete;
    Medida& operator=(const Medida&) = delete;

    // Sheets by their number; no sheet named stands for every sheet.
    using Hojas = std::set<int>;

    int Dibujadas() const { return dibujadas_; }
    std::string Fuera(const Hojas& hojas = {}) const { return Une(fuera_, hojas); }
    bool Dentro() const { return fuera_.empty(); }
    // What comes closer than 5 mm to an edge of the paper.
    std::string Orilla(const Hojas& hojas = {}) const { return Une(orilla_, hojas); }
    // Texts printed smaller than the smallest a sheet may hold.
    std::string Pequenos(const Hojas& hojas = {}) const { return Une(pequenos_, hojas); }
    // The scale each sheet printed at, by its sheet number.
    const std::map<int, double>& Escalas() const { return escalas_; }
    // The sheets on which a text holding `texto` is drawn.
    Hojas HojasCon(const QString& texto) const {
        Hojas h;
        for (const auto& [hoja, lineas] : hojas_)
            for (const LineaMarcado& l : lineas)
                if (l.tipo == LineaMarcado::Texto && l.texto.contains(texto)) h.insert(hoja);
        return h;
    }
    // The texts drawn on those sheets, in their order.
    QStringList Textos(const Hojas& hojas = {}) const {
        QStringList t;
        for (const auto& [hoja, lineas] : hojas_)
            if (Incluye(hojas, hoja))
                for (const LineaMarcado& l : lineas)
                    if (l.tipo == LineaMarcado::Texto) t << l.texto;
        return t;
    }
    // Sheets printed smaller than the widest and longest layout of their
    // orientation needs: something on them runs past where any sheet ends,
    // and shrinks every text of the sheet with it.
    std::string Reducidas(const Hojas& hojas = {}) const {
        std::map<int, std::vector<std::string>> v;
        constexpr double kTwipsPorMm = 1440.0 / 25.4;
        for (const auto& [hoja, p] : paginas_) {
            const QSizeF mayor = Paginas::HojaReporte(p.papel.width() > p.papel.height());
            const double b = Paginas::kBlancoMm * p.pixelesPorMm;
            const QRectF area = p.papel.adjusted(b, b, -b, -b).intersected(p.imprimible);
            const double porPixel = kTwipsPorMm / p.pixelesPorMm;
            const double minima = std::min(
                {1.0, area.width() * porPixel / mayor.width(), area.height() * porPixel / mayor.height()});
            if (p.escala < minima - 2e-3) {
                std::ostringstream o;
                o << "sheet " << hoja << " prints at " << p.escala << ", below the " << minima
                  << " of the largest sheet of its orientation";
                v[hoja].push_back(o.str());
            }
        }
        return Une(v, hojas);
    }
    // Texts smaller than the others of their row (the texts of one weight
    // drawn at the same y, most of which give its size; a bold title may
    // stand beside a label of another size): only a value at its column's
    // limit shrinks to fit.
    std::string FueraDeTamano(const Hojas& hojas = {}) const {
        std::map<int, std::vector<std::string>> v;
        for (const auto& [hoja, lineas] : hojas_) {
            std::map<std::pair<int, bool>, std::map<int, int>> tamanos;  // (y, bold) -> size -> texts
            for (const LineaMarcado& l : lineas)
                if (!TintaDe(l).r.isNull()) ++tamanos[{l.y, l.negrita}][l.tamano];
            for (const LineaMarcado& l : lineas) {
                const Tinta t = TintaDe(l);
                if (t.r.isNull() || EnSuLimite(l.texto)) continue;
                int fila = 0, veces = 0;
                for (const auto& [tam, n] : tamanos[{l.y, l.negrita}])
                    if (n >= veces) fila = tam, veces = n;
                if (l.tamano < fila)
                    Informa(hoja, l, t,
                            "prints at " + std::to_string(l.tamano) + " pt in a row of " +
                                std::to_string(fila) + " pt",
                            &v[hoja]);
            }
        }
        return Une(v, hojas);
    }
    // Texts that run over or touch a rule of their table, figures cut short
    // or broken inside a digit group, texts over a text of another row, and
    // texts of one line that run into each other.
    std::string FueraDeSuCaja(const Hojas& hojas = {}) const {
        std::map<int, std::vector<std::string>> v;
        for (const auto& [hoja, lineas] : hojas_) {
            if (!Incluye(hojas, hoja)) continue;
            Cajas(hoja, lineas, &v[hoja]);
            Encimadas(hoja, lineas, &v[hoja]);
            Juntas(hoja, lineas, &v[hoja]);
        }
        return Une(v, hojas);
    }
    // Everything the sheets show that they should not.
    std::string Hallazgos(const Hojas& hojas = {}) const {
        return Fuera(hojas) + Orilla(hojas) + Pequenos(hojas) + Reducidas(hojas) + FueraDeTamano(hojas) +
               FueraDeSuCaja(hojas);
    }

private:
    static bool Contiene(const QRectF& a, const QRectF& c) {
        return c.left() >= a.left() && c.top() >= a.top() && c.right() <= a.right() &&
               c.bottom() <= a.bottom();
    }
    static bool Incluye(const Hojas& hojas, int hoja) { return hojas.empty() || hojas.count(hoja) > 0; }
    static std::string Une(const std::map<int, std::vector<std::string>>& v, const Hojas& hojas) {
        std::string s;
        for (const auto& [hoja, hallazgos] : v)
            if (Incluye(hojas, hoja))
                for (const std::string& f : hallazgos) s += f + '\n';
        return s;
    }
    // The line of text that continues `l` in its box: at its x and size,
    // right below it.
    static const LineaMarcado* Siguiente(const std::vector<LineaMarcado>& lineas, const LineaMarcado& l) {
        const double alto = Paginas::Extension(l).height();
        for (const LineaMarcado& o : lineas)
            if (o.tipo == LineaMarcado::Texto && o.x == l.x && o.tamano == l.tamano && o.y > l.y &&
                o.y <= l.y + alto + 5)
                return &o;
        return nullptr;
    }
    static bool Anterior(const std::vector<LineaMarcado>& lineas, const LineaMarcado& l) {
        for (const LineaMarcado& o : lineas)
            if (o.tipo == LineaMarcado::Texto && o.x == l.x && o.tamano == l.tamano && o.y < l.y &&
                l.y <= o.y + Paginas::Extension(o).height() + 5)
                return true;
        return false;
    }
    // A value as its lines spell it, from its first.
    static QStringList Lineas(const std::vector<LineaMarcado>& lineas, const LineaMarcado& l) {
        QStringList t{l.texto.trimmed()};
        for (const LineaMarcado* o = Siguiente(lineas, l); o; o = Siguiente(lineas, *o))
            t << o->texto.trimmed();
        return t;
    }
    static void Informa(int hoja, const LineaMarcado& l, const Tinta& t, const std::string& que,
                        std::vector<std::string>* v) {
        std::ostringstream o;
        o << "sheet " << hoja << " text " << l.x << ',' << l.y << " size " << l.tamano << " \""
          << l.texto.toStdString() << "\" (" << t.r.left() << " to " << t.r.right() << ") " << que;
        v->push_back(o.str());
    }

    // A text's own box is the cell its rules make: the rules that cross its
    // line, or, for a value listed under a heading of boxes and no rule of
    // its own, the rules of the nearest row of boxes above it.
    void Cajas(int hoja, const std::vector<LineaMarcado>& lineas, std::vector<std::string>* v) const {
        std::vector<Regla> reglas;
        std::vector<Renglon> renglones;
        std::vector<QRectF> cajas;
        for (const LineaMarcado& l : lineas) {
            if (l.tipo != LineaMarcado::Cuadro) continue;
            const QRectF r = Paginas::Extension(l);
            if (r.width() > 0) {
                renglones.push_back({r.top(), r.left(), r.right()});
                if (r.height() > 0) renglones.push_back({r.bottom(), r.left(), r.right()});
            }
            if (r.height() <= 0) continue;
            reglas.push_back({r.left(), r.top(), r.bottom()});
            if (r.width() > 0) {
                reglas.push_back({r.right(), r.top(), r.bottom()});
                cajas.push_back(r);
            }
        }
        for (const LineaMarcado& l : lineas) {
            const Tinta t = TintaDe(l);
            if (t.r.isNull()) continue;
            auto informa = [&](const std::string& que) { Informa(hoja, l, t, que, v); };
            if (t.dato && !Anterior(lineas, l)) {
                const QStringList partes = Lineas(lineas, l);
                if (!CifraEntera(l.texto) && !CifraEntera(partes.join(QString()))) informa("is cut");
                // A figure on two lines breaks after a group separator (or
                // between two figures), never between two digits.
                if (partes.size() > 1 && EsCifra(partes.join(QString())))
                    for (qsizetype i = 0; i + 1 < partes.size(); ++i)
                        if (!partes[i].isEmpty() && !partes[i + 1].isEmpty() && partes[i].back().isDigit() &&
                            (partes[i + 1].front().isDigit() || partes[i + 1].front() == u',' ||
                             partes[i + 1].front() == u'.'))
                            informa("breaks inside a digit group: \"" +
                                    partes.join(QStringLiteral("\" over \"")).toStdString() + '"');
            }
            // No text, caption or value, runs over or touches a rule between two rows.
            const QRectF& g = t.ajustada;
            for (const Renglon& r : renglones)
                if (r.y > g.top() - kAireRenglon && r.y < g.bottom() + kAireRenglon &&
                    r.desde < g.right() - kHolgura && r.hasta > g.left() + kHolgura)
                    informa((r.y > g.top() && r.y < g.bottom() ? "runs over the rule at y "
                                                               : "touches the rule at y ") +
                            std::to_string(static_cast<int>(r.y)));
            const double medio = t.r.center().y();
            auto cruza = [&](double x) { return x > t.r.left() + kHolgura && x < t.r.right() - kHolgura; };
            // A caption of the sheet's layout keeps inside the rules of its row.
            if (!t.dato) {
                for (const Regla& r : reglas)
                    if (medio >= r.arriba && medio <= r.abajo && cruza(r.x))
                        informa("runs over the rule at x " + std::to_string(static_cast<int>(r.x)));
                continue;
            }
            // The rules of the value's own row: the boxes around it.
            bool izquierda = false, derecha = false;
            for (const Regla& r : reglas) {
                if (medio < r.arriba || medio > r.abajo) continue;
                izquierda = izquierda || r.x <= t.r.left() + kHolgura;
                derecha = derecha || r.x >= t.r.right() - kHolgura;
                if (cruza(r.x)) informa("runs over the rule at x " + std::to_string(static_cast<int>(r.x)));
            }
            if (izquierda && derecha) continue;
            // Listed under a heading of boxes, with no box of its own: it
            // overprints no other text and stays between the outer rules of
            // the nearest row of heading cells above it.
            for (const LineaMarcado& o : lineas) {
                if (&o == &l) continue;
                const QRectF otra = TintaDe(o).r;
                if (otra.isNull()) continue;
                const QRectF comun = otra.intersected(t.r);
                if (comun.width() > kHolgura && comun.height() > 0.3 * std::min(otra.height(), t.r.height()))
                    informa("overprints \"" + o.texto.trimmed().toStdString() + "\" at x " +
                            std::to_string(o.x));
            }
            double fondo = -1;
            for (const QRectF& c : cajas)
                if (c.bottom() <= t.r.top() + kHolgura && c.left() <= t.r.left() + kHolgura &&
                    c.right() > t.r.left() + kHolgura)
                    fondo = std::max(fondo, c.bottom());
            if (fondo < 0) continue;
            double desde = 1e9, hasta = -1e9;
            for (const QRectF& c : cajas)
                if (std::abs(c.bottom() - fondo) <= 30) {
                    desde = std::min(desde, c.left());
                    hasta = std::max(hasta, c.right());
                }
            if (t.r.right() > hasta + kHolgura)
                informa("runs past the table's edge at x " + std::to_string(static_cast<int>(hasta)));
        }
    }

    // No text's glyphs touch those of another text, of its row or another.
    static void Encimadas(int hoja, const std::vector<LineaMarcado>& lineas, std::vector<std::string>* v) {
        std::vector<std::pair<const LineaMarcado*, Tinta>> textos;
        for (const LineaMarcado& l : lineas) {
            const Tinta t = TintaDe(l);
            if (!t.r.isNull() && t.ajustada.height() > 0) textos.push_back({&l, t});
        }
        std::sort(textos.begin(), textos.end(), [](const auto& a, const auto& b) {
            return a.second.ajustada.top() < b.second.ajustada.top();
        });
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j) {
                const auto& [a, ta] = textos[i];
                const auto& [b, tb] = textos[j];
                if (tb.ajustada.top() >= ta.ajustada.bottom()) break;
                const QRectF comun = ta.ajustada.intersected(tb.ajustada);
                if (comun.width() > 0 && comun.height() > 0)
                    Informa(hoja, *a, ta,
                            "overprints \"" + b->texto.trimmed().toStdString() + "\" of the row at y " +
                                std::to_string(b->y),
                            v);
            }
    }

    // Two texts of one line with less white between them than a blank of
    // the smaller one, and no rule between them: they read as one word.
    static void Juntas(int hoja, const std::vector<LineaMarcado>& lineas, std::vector<std::string>* v) {
        std::vector<Regla> reglas;
        for (const LineaMarcado& l : lineas) {
            if (l.tipo != LineaMarcado::Cuadro) continue;
            const QRectF r = Paginas::Extension(l);
            if (r.height() <= 0) continue;
            reglas.push_back({r.left(), r.top(), r.bottom()});
            if (r.width() > 0) reglas.push_back({r.right(), r.top(), r.bottom()});
        }
        std::vector<std::pair<const LineaMarcado*, Tinta>> textos;
        for (const LineaMarcado& l : lineas) {
            const Tinta t = TintaDe(l);
            if (!t.r.isNull()) textos.push_back({&l, t});
        }
        for (const auto& [a, ta] : textos)
            for (const auto& [b, tb] : textos) {
                if (a == b || tb.r.left() < ta.r.right()) continue;
                const double comun =
                    std::min(ta.r.bottom(), tb.r.bottom()) - std::max(ta.r.top(), tb.r.top());
                if (comun < 0.5 * std::min(ta.r.height(), tb.r.height())) continue;
                const double blanco =
                    AjusteColumna::Ancho(QStringLiteral("0"), std::min(a->tamano, b->tamano));
                const double hueco = tb.r.left() - ta.r.right();
                if (hueco >= blanco) continue;
                const double medio =
                    (std::max(ta.r.top(), tb.r.top()) + std::min(ta.r.bottom(), tb.r.bottom())) / 2;
                bool separadas = false;
                for (const Regla& r : reglas)
                    separadas = separadas || (r.x >= ta.r.right() && r.x <= tb.r.left() &&
                                              medio >= r.arriba && medio <= r.abajo);
                if (!separadas)
                    Informa(hoja, *a, ta,
                            "runs into \"" + b->texto.trimmed().toStdString() + "\" at x " +
                                std::to_string(b->x) + " (" + std::to_string(static_cast<int>(hueco)) +
                                " twips apart)",
                            v);
            }
    }

    int dibujadas_ = 0;
    std::map<int, std::vector<std::string>> fuera_, orilla_, pequenos_;
    std::map<int, std::vector<LineaMarcado>> hojas_;
    std::map<int, double> escalas_;
    std::map<int, Paginas::PaginaImpresa> paginas_;
};

}  // namespace MedidaHojas
