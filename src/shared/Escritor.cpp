#include "Escritor.h"

#include <memory>

#include "AjusteColumna.h"
#include "Globales.h"
#include "TextoWin.h"

short iLineaReporte = 0;
short iPaginaReporte = 0;
short iHojaReporte = 0;
short iPosY = 0;
short iAnchoReporte = 0;
QString sDestino;
QString sMargenReporte;
QString sRazonActual;

namespace {

std::unique_ptr<TextoWin::ArchivoTexto> g_archivo;
Escritor::CapturaReporte* g_captura = nullptr;
FalloArchivo g_fallo;
std::function<QDateTime()> g_reloj;

const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

void Escribe(const QString& linea) {
    if (g_captura)
        g_captura->Agrega(linea);
    else if (g_archivo)
        g_archivo->EscribeLinea(linea);
}

QString Blancos(int n) { return QString(qMax(0, n), QLatin1Char(' ')); }

// A title centred in the 82 columns of the header, as the header builds it:
// n + 5 blanks, the title, n blanks, padded to 82 when shorter.
QString Centrado(const QString& titulo) {
    const int n = (82 - static_cast<int>(titulo.size())) / 2;
    QString s = Blancos(n + 5) + titulo + Blancos(n);
    if (s.size() < 82) s += Blancos(82 - s.size());
    return s;
}

QString Sobrescribe(QString s, int desde, const QString& texto) {  // desde 0-based
    if (s.size() < desde + texto.size()) s += Blancos(desde + texto.size() - s.size());
    s.replace(desde, texto.size(), texto);
    return s;
}

}  // namespace

namespace Escritor {

bool AbreReporte(const QString& ruta) {
    CierraReporte();
    auto archivo = std::make_unique<TextoWin::ArchivoTexto>();
    if (!archivo->Abre(ruta)) {
        g_fallo = archivo->Fallo();
        return false;
    }
    g_archivo = std::move(archivo);
    iLineaReporte = 0;
    iPaginaReporte = 0;
    iHojaReporte = 0;
    iPosY = 0;
    return true;
}

bool CierraReporte() {
    if (!g_archivo) return true;
    const bool ok = g_archivo->Cierra();
    if (!ok) g_fallo = g_archivo->Fallo();
    g_archivo.reset();
    return ok;
}

bool ReporteAbierto() { return g_archivo != nullptr; }

CapturaReporte::CapturaReporte()
    : anterior_(g_captura),
      linea_(iLineaReporte),
      pagina_(iPaginaReporte),
      hoja_(iHojaReporte),
      posY_(iPosY),
      ancho_(iAnchoReporte) {
    g_captura = this;
}

CapturaReporte::~CapturaReporte() {
    g_captura = anterior_;
    iLineaReporte = linea_;
    iPaginaReporte = pagina_;
    iHojaReporte = hoja_;
    iPosY = posY_;
    iAnchoReporte = ancho_;
}

FalloArchivo CausaFallo() { return g_fallo.Hay() ? g_fallo : Archivos::Causa(0); }

void FijaReloj(std::function<QDateTime()> reloj) { g_reloj = std::move(reloj); }

QDateTime Ahora() { return g_reloj ? g_reloj() : QDateTime::currentDateTime(); }

int LineasPorHoja(int ancho) {
    if (ancho >= 150) return 64;
    if (ancho < 83) return 85;
    return 83;
}

QString TextoSeguro(const QString& texto) {
    QString s = texto;
    s.replace(QLatin1Char('|'), QChar(0x00A6));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

}  // namespace Escritor

void AgregaPos(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja) {
    if (texto == kNuevaHoja) {
        Escribe(kNuevaHoja);
        return;
    }
    if (texto.startsWith(QLatin1String("<!"))) {
        if (iPaginaReporte <= 1) Escribe(texto);
        return;
    }
    Escribe(QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
                .arg(x)
                .arg(y)
                .arg(Escritor::TextoSeguro(texto), bNegrita ? QStringLiteral("True") : QStringLiteral("False"))
                .arg(iTamano)
                .arg(iHoja));
}

void AgregaCuadro(int x1, int y1, int x2, int y2, int iHoja) {
    Escribe(QStringLiteral("pCuadro|%1|%2|%3|%4|%5|").arg(x1).arg(y1).arg(x2).arg(y2).arg(iHoja));
}

void AgregaEnCaja(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja, int derecha, int arriba,
                  int abajo) {
    const AjusteColumna::Bloque b =
        AjusteColumna::EnCaja(texto, iTamano, y, AjusteColumna::Espacio(x, derecha, iTamano), arriba, abajo);
    for (const AjusteColumna::Renglon& r : b.renglones) AgregaPos(x, r.y, r.texto, bNegrita, b.tam, iHoja);
}

void AgregaEnCelda(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja, int izquierda,
                   int derecha, int arriba, int abajo) {
    qsizetype blancos = 0;
    while (blancos < texto.size() && texto[blancos] == u' ') ++blancos;
    const int caracter = AjusteColumna::Ancho(QStringLiteral("0"), iTamano);
    const int fin = AjusteColumna::Espacio(0, derecha, iTamano);
    // A glyph's side bearing keeps a text that starts a few twips before a
    // rule clear of it.
    constexpr int kRoce = 10;
    if (x + caracter * blancos + kRoce >= izquierda && x + AjusteColumna::Ancho(texto, iTamano) <= fin) {
        AgregaPos(x, y, texto, bNegrita, iTamano, iHoja);
        return;
    }
    // A text that starts after its cell's left rule moves towards it, in the
    // largest size at which it then fits the cell.
    if (blancos == 0 && izquierda < x) {
        for (int t = iTamano; t >= AjusteColumna::kTamMinimo; --t) {
            const int xa = AjusteColumna::Espacio(0, derecha, t) - AjusteColumna::Ancho(texto, t);
            if (xa >= izquierda + AjusteColumna::Ancho(QStringLiteral("0"), t) / 2) {
                AgregaPos(qMin(x, xa), y, texto, bNegrita, t, iHoja);
                return;
            }
        }
    }
    // Smaller from its x, keeping what aligns it where it still fits.
    const AjusteColumna::Texto a0 = AjusteColumna::Ajusta(texto, iTamano, AjusteColumna::Espacio(x, derecha, iTamano));
    qsizetype quedan = 0;
    while (quedan < a0.texto.size() && a0.texto[quedan] == u' ') ++quedan;
    if (a0.texto.trimmed() == texto.trimmed() &&
        AjusteColumna::Ancho(a0.texto, a0.tam) <= AjusteColumna::Espacio(x, derecha, iTamano) &&
        x + AjusteColumna::Ancho(QStringLiteral("0"), a0.tam) * quedan + kRoce >= izquierda) {
        AgregaPos(x, y, a0.texto, bNegrita, a0.tam, iHoja);
        return;
    }
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty()) return;
    // A text that starts inside its cell keeps its x.
    const int desde = x >= izquierda ? x : izquierda + caracter / 2;
    const int ancho = AjusteColumna::Espacio(desde, derecha, iTamano);
    const AjusteColumna::Texto a = AjusteColumna::Ajusta(limpio, iTamano, ancho);
    if (a.texto == limpio && AjusteColumna::Ancho(a.texto, a.tam) <= ancho) {
        const bool aLaDerecha = blancos > 0;
        const int xa = aLaDerecha ? AjusteColumna::Espacio(0, derecha, a.tam) - AjusteColumna::Ancho(a.texto, a.tam)
                                  : desde;
        AgregaPos(xa, y, a.texto, bNegrita, a.tam, iHoja);
        return;
    }
    AgregaEnCaja(desde, y, limpio, bNegrita, iTamano, iHoja, derecha, arriba, abajo);
}

void AgregaEncabezado(int x, int y, const QString& texto, bool bNegrita, int iTamano, int iHoja,
                      int izquierda, int derecha) {
    const int caracter = AjusteColumna::Ancho(QStringLiteral("0"), iTamano);
    qsizetype blancos = 0;
    while (blancos < texto.size() && texto[blancos] == u' ') ++blancos;
    const int inicio = x + static_cast<int>(blancos) * caracter;
    const QString palabras = texto.mid(blancos);
    const int ancho = AjusteColumna::Ancho(palabras, iTamano);
    if (inicio + ancho <= AjusteColumna::Espacio(0, derecha, iTamano)) {
        AgregaPos(x, y, texto, bNegrita, iTamano, iHoja);
        return;
    }
    const int roce = caracter / 8;
    const int desde = qMin(inicio, izquierda + roce), hasta = derecha - roce;
    if (hasta - desde >= ancho) {
        AgregaPos(qMin(inicio, qMax(desde, (izquierda + derecha - ancho) / 2)), y, palabras, bNegrita,
                  iTamano, iHoja);
        return;
    }
    const AjusteColumna::Texto a = AjusteColumna::Ajusta(palabras, iTamano, hasta - desde);
    AgregaPos(desde, y, a.texto, bNegrita, a.tam, iHoja);
}

void AgregaLinea(const QString& texto) {
    if (texto.startsWith(QLatin1String("<!"))) {
        // Tag lines fill no sheet: counting them would break a long
        // declaration report, whose sheets carry orientation tags, into
        // sheets with an error-report header.
        if (iPaginaReporte <= 1) Escribe(texto);
        return;
    }
    iPosY = static_cast<short>(iPosY + 175);
    Escribe(QStringLiteral("pPos|10|%1|%2|False|8|%3|")
                .arg(iPosY)
                .arg(Escritor::TextoSeguro(texto))
                .arg(iPaginaReporte - 1));
    ++iLineaReporte;
    if (iLineaReporte >= Escritor::LineasPorHoja(iAnchoReporte)) {
        iLineaReporte = 0;
        ++iHojaReporte;
        ++iPaginaReporte;
        Escribe(kNuevaHoja);
        CabeceraErrores();
    }
}

QString RellenaIzquierda(const QString& texto, int ancho) {
    if (texto.size() >= ancho) return texto;
    return texto + Blancos(qMin(80, ancho - static_cast<int>(texto.size())));
}

QString RellenaDerecha(const QString& texto, int ancho) {
    if (texto.size() >= ancho) return texto;
    return Blancos(qMin(80, ancho - static_cast<int>(texto.size()))) + texto;
}

void CabeceraErrores() {
    iAnchoReporte = 82;
    const QDateTime ahora = Escritor::Ahora();
    const QString fecha = ahora.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = ahora.time().toString(QStringLiteral("hh:mm:ss"));
    const QString pagina = QStringLiteral("Pag:") + QString::number(iPaginaReporte);
    iPosY = 0;
    AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    AgregaLinea(QStringLiteral("<!nHojas!>1<!/nHojas!>"));
    AgregaLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    AgregaLinea(QStringLiteral("<!Color!>&H80000005&<!/Color!>"));
    iLineaReporte = 1;

    const QString titulo = QStringLiteral("ZOV RENTA ") + sEjercicio + QStringLiteral(" - ") + sCodFormulario;
    const QString linea4 = sMargenReporte + Sobrescribe(Centrado(titulo), 0, QStringLiteral("TAVRO")) + Blancos(5);
    const QString tituloRep = QStringLiteral("REPORTE DE ERRORES DE TRANSFERENCIA - PERIODO ") + sEjercicio.mid(4, 2) +
                              QStringLiteral("/") + sEjercicio.left(4);
    QString l5 = Sobrescribe(Centrado(tituloRep), 0, fecha) + Blancos(4);
    l5 = Sobrescribe(l5, 90 - pagina.size(), pagina);
    const QString linea6 = sMargenReporte + Sobrescribe(Centrado(QString()), 0, hora);
    QString linea9 = sMargenReporte + QStringLiteral("CONTRIBUYENTE:  ") + sRucActual + Blancos(2) + sRazonActual;
    if (linea9.size() < 110) linea9 += Blancos(110 - linea9.size());
    const QString raya = Blancos(15) + QString(91, QLatin1Char('_'));

    const QString lineas[] = {QString(),
                              QString(),
                              QString(),
                              linea4,
                              sMargenReporte + l5,
                              linea6,
                              QString(),
                              QString(),
                              linea9,
                              raya,
                              Blancos(20) + QStringLiteral("PERIODO                  DESCRIPCION DEL ERROR  "),
                              raya};
    for (const QString& l : lineas) AgregaLinea(l);
}
