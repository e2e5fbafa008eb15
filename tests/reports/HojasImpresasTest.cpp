// Every sheet of every report on the paper: a return whose every value stands
// at the limit of its column is printed through each road that prints (the
// PDF file stands for the printer), and everything drawn on a page (every
// box, every text to its last character) lies inside the page's printable
// area; on A4 no text prints smaller than the portrait sheets' smallest,
// every value lies whole inside its own cell: nothing cut, nothing over the
// next column or past the table; and no caption runs over a rule of its row.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <sstream>

#include "AlLimite.h"
#include "ApoyoDialogo.h"
#include "DatosAnexos.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "ListadosReporte.h"
#include "Paginas.h"
#include "PaginasPdf.h"
#include "LineaDeclaracion.h"
#include "LineasDetalle.h"
#include "Programa.h"
#include "RegistraImportadores.h"
#include "Reportes.h"
#include "Resumen.h"

namespace {

// The smallest size a text may print at: the portrait sheets' smallest
// fitted text, 5 points, on the printable area of A4.
constexpr double kMenorImpreso = 4.79;

// A text as it shows on its sheet, in twips: from its first character that
// is not a blank to its last one.
struct Tinta {
    QRectF r;
    bool dato = false;  // a value of the return, not a caption of the sheet
};

// A value stretched to its column's limit: letters or nines (AlLimite).
bool EsDato(const QString& t) {
    return t.contains(QLatin1String("MMM")) || t.contains(QLatin1String("999")) ||
           t.contains(QLatin1String("9,99"));
}

// A figure printed whole: a sign or parentheses, groups of three after the
// first, decimals; nothing cut at either end.
bool CifraEntera(const QString& t) {
    static const QRegularExpression cifra(QStringLiteral(R"(^\(?-?(\d{1,3}(,\d{3})*|\d+)(\.\d+)?\)?%?$)"));
    static const QRegularExpression soloCifra(QStringLiteral(R"(^[-\d,.()%]*\d[-\d,.()%]*$)"));
    const QString s = t.trimmed();
    return !soloCifra.match(s).hasMatch() || cifra.match(s).hasMatch();
}

Tinta TintaDe(const LineaMarcado& l) {
    const QRectF e = Paginas::Extension(l);
    if (e.isNull() || l.tipo != LineaMarcado::Texto) return {};
    qsizetype blancos = 0;
    while (blancos < l.texto.size() && l.texto[blancos] == u' ') ++blancos;
    qsizetype usados = l.texto.size();
    while (usados > 0 && l.texto[usados - 1] == u' ') --usados;
    const double caracter = e.width() / static_cast<double>(usados);
    // The ink of the first and the last character, not their cells.
    QFont f(Paginas::FamiliaReporte());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(l.tamano * 20);
    f.setBold(l.negrita);
    const QFontMetricsF m(f);
    const double izquierda = e.left() + blancos * caracter + std::max(0.0, m.leftBearing(l.texto[blancos]));
    const double derecha = e.right() - std::max(0.0, m.rightBearing(l.texto[usados - 1]));
    return {QRectF(QPointF(izquierda, e.top()), QPointF(derecha, e.bottom())), EsDato(l.texto)};
}

// A rule between two columns: the left or right edge of a box, or a box
// without width, over the heights it spans.
struct Regla {
    double x, arriba, abajo;
};

// What the pages of a print showed: anything past their printable area, any
// text printed smaller than the smallest a sheet may hold, and any value
// that runs over a rule of its table (into the next column or past the
// table's edge) or is cut.
class Medida {
public:
    Medida() {
        Paginas::FijaTestigo(
            [this](const LineaMarcado& l, const QRectF& cubre, const QRectF& imprimible, double escala) {
                ++dibujadas_;
                hojas_[l.hoja].push_back(l);
                if (l.tipo == LineaMarcado::Texto && l.tamano * escala < kMenorImpreso) {
                    std::ostringstream o;
                    o << "sheet " << l.hoja << " text " << l.x << ',' << l.y << " size " << l.tamano << " prints at "
                      << l.tamano * escala << " pt: \"" << l.texto.toStdString() << '"';
                    pequenos_.push_back(o.str());
                }
                // A rule is a box without height: its corners tell, not its area.
                const QRectF a = imprimible.adjusted(-0.5, -0.5, 0.5, 0.5);
                if (cubre.left() >= a.left() && cubre.top() >= a.top() && cubre.right() <= a.right() &&
                    cubre.bottom() <= a.bottom())
                    return;
                std::ostringstream o;
                o << "sheet " << l.hoja << (l.tipo == LineaMarcado::Cuadro ? " box " : " text ") << l.x << ','
                  << l.y;
                if (l.tipo == LineaMarcado::Cuadro) o << '-' << l.x2 << ',' << l.y2;
                else o << " size " << l.tamano << " \"" << l.texto.toStdString() << '"';
                o << " ends at " << cubre.right() << ',' << cubre.bottom() << " of " << imprimible.right() << ','
                  << imprimible.bottom();
                fuera_.push_back(o.str());
            });
    }
    ~Medida() { Paginas::FijaTestigo({}); }
    int Dibujadas() const { return dibujadas_; }
    std::string Fuera() const { return Une(fuera_); }
    bool Dentro() const { return fuera_.empty(); }
    // Texts printed smaller than the smallest a sheet may hold.
    std::string Pequenos() const { return Une(pequenos_); }
    // Texts that run over a rule of their table, and figures cut short.
    std::string FueraDeSuCaja() const {
        std::vector<std::string> v;
        for (const auto& [hoja, lineas] : hojas_) Cajas(hoja, lineas, &v);
        return Une(v);
    }

    // Measures the values alone, not the captions around them.
    void SoloValores() { rotulos_ = false; }

private:
    static std::string Une(const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& f : v) s += f + '\n';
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
    static QString Seguido(const std::vector<LineaMarcado>& lineas, const LineaMarcado& l) {
        QString t = l.texto.trimmed();
        for (const LineaMarcado* o = Siguiente(lineas, l); o; o = Siguiente(lineas, *o)) t += o->texto.trimmed();
        return t;
    }
    // A text's own box is the cell its rules make: the rules that cross its
    // line, or, for a value listed under a heading of boxes and no rule of
    // its own, the rules of the nearest row of boxes above it.
    void Cajas(int hoja, const std::vector<LineaMarcado>& lineas, std::vector<std::string>* v) const {
        std::vector<Regla> reglas;
        std::vector<QRectF> cajas;
        for (const LineaMarcado& l : lineas) {
            if (l.tipo != LineaMarcado::Cuadro) continue;
            const QRectF r = Paginas::Extension(l);
            if (r.height() <= 0) continue;
            reglas.push_back({r.left(), r.top(), r.bottom()});
            if (r.width() > 0) {
                reglas.push_back({r.right(), r.top(), r.bottom()});
                cajas.push_back(r);
            }
        }
        constexpr double kHolgura = 10;  // twips a glyph's side may touch a rule by
        for (const LineaMarcado& l : lineas) {
            const Tinta t = TintaDe(l);
            if (t.r.isNull()) continue;
            auto informa = [&](const std::string& que) {
                std::ostringstream o;
                o << "sheet " << hoja << " text " << l.x << ',' << l.y << " size " << l.tamano << " \""
                  << l.texto.toStdString() << "\" (" << t.r.left() << " to " << t.r.right() << ") " << que;
                v->push_back(o.str());
            };
            if (t.dato && !CifraEntera(l.texto) && !Anterior(lineas, l) && !CifraEntera(Seguido(lineas, l)))
                informa("is cut");
            const double medio = t.r.center().y();
            auto cruza = [&](double x) { return x > t.r.left() + kHolgura && x < t.r.right() - kHolgura; };
            // A caption of the sheet's layout keeps inside the rules of its row.
            if (!t.dato) {
                if (!rotulos_) continue;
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
                    informa("overprints \"" + o.texto.trimmed().toStdString() + "\" at x " + std::to_string(o.x));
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

    int dibujadas_ = 0;
    bool rotulos_ = true;
    std::vector<std::string> fuera_, pequenos_;
    std::map<int, std::vector<LineaMarcado>> hojas_;
};

// Every test runs on a return whose numbers stand at their limit as typed,
// and again with every number negative.
class HojasImpresas : public ConAnexos, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ConAnexos::SetUp();
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        sSysUser = QStringLiteral("ADMIN");
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("hojas.pdf"));
        bRangoPaginas = false;
        // One unit of work: thousands of rows, one commit.
        Transaccion t;
        SiembraDeclaracion("EMPRESA");
        for (const char* correl : {"", "001"}) {
            LlenaAnexos(correl, *correl ? "1" : "2");
            // Each listing fills its first sheet.
            for (const CasoListado& c : Casos())
                for (int i = 0; i < c.tamanos[1].filas; ++i)
                    Fila(c.tabla, Une(c.valores, {{c.numera, QString::number(1000 + i)}}), correl);
            // Every casilla of the sections holds a value; the answers the
            // sections open on, and the texts of the complementary section.
            for (int k = 1; k <= 899; ++k)
                Ejecuta(QStringLiteral("INSERT OR IGNORE INTO %1DET (tip_doc_d, doc_id_d, periodo, formulario, %2 "
                                       "semana, casilla, i_valor) VALUES (6, ?, '2019', '0QVZ', %3 0, ?, ?)")
                            .arg(*correl ? "H" : "", *correl ? "correl," : "", *correl ? "'001'," : ""),
                        {kRucReporte, QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')), Texto(k)});
        }
        AlLimite::Estira(QString::fromLatin1(kRucReporte), GetParam());
        ASSERT_TRUE(t.Confirma()) << t.Error().texto.toStdString();
    }
    // What a print's pages showed, whole: on the paper, at a legible size,
    // each text inside its own box.
    static void EsperaLegible(const Medida& m) {
        EXPECT_TRUE(m.Dentro()) << m.Fuera();
        EXPECT_EQ(m.Pequenos(), "");
        EXPECT_EQ(m.FueraDeSuCaja(), "");
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        ConAnexos::TearDown();
    }
    // The value a casilla starts from before it is stretched.
    static QString Texto(int casilla) {
        if ((casilla >= 252 && casilla <= 263) || (casilla >= 814 && casilla <= 818)) return QStringLiteral("texto");
        if (casilla == 819 || casilla == 332 || casilla == 137) return QStringLiteral("1");
        return QStringLiteral("1000");
    }
    // Prints the preview; the sheets it counts.
    static int ImprimePrevia(bool historico) {
        HojasPrevia p;
        p.sRuc = QString::fromLatin1(kRucReporte);
        p.sPeriodo = sEjercicio;
        p.sFormulario = sCodFormulario;
        p.sRaSoc = dbBase.Valor(QStringLiteral("SELECT NOMBRE FROM CONT WHERE DOC_ID_D = ?"), {kRucReporte}).toString();
        p.sCodReporte = QStringLiteral("RPJ105");
        p.bHistorico = historico;
        p.sCorrel = historico ? QStringLiteral("001") : QString();
        p.sControl = historico ? dbBase.Valor(QStringLiteral("SELECT control FROM HCAB")).toString() : QString();
        p.bAnexo = true;
        p.pImprimir();
        return HojasPrevia::NumeroHojas(p.CuentaNoDomiciliados(), true);
    }
};

// quirrin's summary of the return, as the host would print it.
TEST_P(HojasImpresas, ElResumen) {
    sRutaReportes = sRutaRpt + u'/';
    LineaDeclaracion l;
    l.TipoDocumento = QStringLiteral("06");
    l.NumeroDocumento = QString::fromLatin1(kRucReporte).leftJustified(15);
    l.Formulario = sCodFormulario;
    l.Periodo = QStringLiteral("201900");
    l.Indicador = QStringLiteral("1");
    l.NumeroOrden = QStringLiteral("00000042");
    ReporteSpool reporte;
    const Resumen::Resultado r = Resumen::GeneraResumen(l, &reporte);
    ASSERT_TRUE(r.fallos.isEmpty()) << r.fallos.join('\n').toStdString();
    ASSERT_TRUE(reporte.Confirma());
    Medida m;
    EXPECT_TRUE(Impresion::ImprimeArchivo(reporte.Ruta(), RangoPaginas{}).Ok());
    EXPECT_GT(m.Dibujadas(), 15);
    EsperaLegible(m);
}

// The error report of every import, its lines refusing values far past
// their columns.
TEST_P(HojasImpresas, LosInformesDeImportacion) {
    RegistraImportadoresVentanas();
    const QString carpeta = Carpeta() + QStringLiteral("datos");
    QDir().mkpath(carpeta);
    VentanaImportacion::FijaCarpetaInicial(carpeta);
    const QString n15(15, u'9'), m100(100, u'M');
    // Each kind's fields: first far past their columns, then each at the width
    // of its column with a value the kind refuses (a refusal repeats values).
    struct Tipo {
        const char* tipo;  // "" for the partners
        const char* casilla;
        int campos;
        QStringList limite;
    } tipos[] = {
        {"3", "", 3, {"99999999999", m100, n15}},
        {"5", "", 5, {"99/99/9999", QString(18, u'9'), n15, "99999999", n15}},
        {"6", "317", 10, QStringList{"99"} + QStringList(9, n15)},
        {"7", "328", 10, QStringList{"99"} + QStringList(9, n15)},
        {"8", "128", 6, QStringList{"209999"} + QStringList(5, n15)},
        {"9", "131", 2, {"209999", n15}},
        {"10", "126", 2, {"209999", n15}},
        {"11", "", 6, {"9", n15, n15, "99", "99", QString(50, u'M')}},
        {"12", "", 7, {"9999999999", m100, "9", n15, m100, "999.99", "9"}},
        {"", "", 8, {"9", "9", n15, QString(40, u'M'), "99/99/9999", "9999", "999.99", "99/99/9999"}},
    };
    const QString ruc = QString::fromLatin1(kRucReporte);
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.tipo);
        const QString archivo =
            *t.tipo ? Importadores::NombreTexto(*Importadores::BuscaTipo(QString::fromLatin1(t.tipo)), ruc,
                                                QString::fromLatin1(t.casilla))
                    : QStringLiteral("0QVZ2019") + ruc + QStringLiteral("SOCIOS.TXT");
        QFile f(carpeta + u'/' + archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (char c : {'M', '9'}) {
            for (int i = 0; i < t.campos; ++i) f.write(QByteArray(300, c) + '|');
            f.write("\r\n");
        }
        f.write((t.limite.join(u'|') + QStringLiteral("|\r\n")).toLatin1());
        f.close();
        QString visto;
        Ventanas::FijaMostrador([&](QDialog* d) {
            if (auto* w = qobject_cast<VentanaImportacion*>(d)) {
                TransfiereArchivo(w, archivo);
                return;
            }
            visto = d->property("sRut").toString();
        });
        mensajes_->Limpia();
        if (*t.tipo)
            AbreDetalle(ruc, 0, QStringLiteral("frmImportarGastoPresent"), QString::fromLatin1(t.casilla), QString(),
                        false, QString(), {QStringLiteral("0"), QString::fromLatin1(t.tipo)});
        else
            AbreDetalle(ruc, 0, QStringLiteral("frmImportarSocios"), QString(), QString(), false, QString(),
                        {QStringLiteral("0")});
        Ventanas::FijaMostrador([](QDialog*) {});
        ASSERT_FALSE(visto.isEmpty()) << mensajes_->Textos().toStdString();
        Medida m;
        EXPECT_TRUE(Impresion::ImprimeArchivo(QDir(sRutaRpt).filePath(visto), RangoPaginas{}).Ok());
        EXPECT_GT(m.Dibujadas(), 9);
        EsperaLegible(m);
    }
    VentanaImportacion::FijaCarpetaInicial(QString());
}

TEST_P(HojasImpresas, LaDeclaracionConAnexos) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "sent copy" : "working copy");
        Medida m;
        mensajes_->Limpia();
        ImprimeConDialogo(historico, 1, true);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_GT(m.Dibujadas(), 1000);
        EsperaLegible(m);
    }
}

TEST_P(HojasImpresas, LaVistaDeLaEdicionAnterior) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "sent copy" : "working copy");
        Medida m;
        // The preview's captions come from its own drawer, outside these
        // reports; its values are measured like every other sheet's.
        m.SoloValores();
        mensajes_->Limpia();
        QFile::remove(Carpeta() + QStringLiteral("hojas.pdf"));
        const int hojas = ImprimePrevia(historico);
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La impresión del Reporte ha sido finalizada."));
        // Every sheet it counts is printed (the list of 23 non-domiciled rows takes two).
        EXPECT_EQ(static_cast<int>(PaginasPdf(Carpeta() + QStringLiteral("hojas.pdf")).size()), hojas);
        EXPECT_EQ(hojas, 12);
        EXPECT_GT(m.Dibujadas(), 1000);
        EsperaLegible(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Signos, HojasImpresas, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Negativos" : "ComoSeEscriben");
                         });

}  // namespace
