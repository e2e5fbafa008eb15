// The annex pass of a report printed "Con Anexos", and what its printers share.
#include "Anexos.h"

#include "AjusteColumna.h"
#include "ApoyoAnexos.h"
#include "Conteos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace Anexo {

QSqlQuery Lee(const QString& tabla, const QString& resto, const QVariantList& valores) {
    QVariantList v;
    const QString filtro = Reporte::Filtro(&v);
    v[0] = sRucActual.trimmed();
    v += valores;
    sSql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(tabla) + filtro + resto;
    return Reporte::Consulta(sSql, v);
}

void NuevaHoja(int hoja) { AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, hoja); }

QString Der(const QString& texto, int ancho) { return oUtilidad.AlineaDerecha(texto, ancho); }
QString Izq(const QString& texto, int ancho) { return oUtilidad.AlineaIzquierda(texto, ancho); }
QString Fmt(const QString& valor, const char* picture) {
    return Vb::Formato(valor, QString::fromLatin1(picture));
}
QString Campo(const QSqlQuery& q, const char* columna) { return Reporte::Campo(q, columna); }

void Dibuja(const Lamina& h, const std::vector<Trazo>& trazos, int dy) {
    for (const Trazo& t : trazos) {
        if (t.texto) {
            const QString texto = QString::fromUtf8(t.texto).replace(QStringLiteral("%A"), sEjercicio);
            // A text ends inside the boxes drawn around it.
            int derecha = 0;
            for (const Caja& c : t.cajas)
                if (c.x1 <= t.x && t.x < c.x2 && c.y1 <= t.y && t.y < c.y2)
                    derecha = derecha == 0 ? c.x2 : qMin(derecha, c.x2);
            const AjusteColumna::Texto a =
                derecha == 0 ? AjusteColumna::Texto{texto, t.tam}
                             : AjusteColumna::Ajusta(texto, t.tam, AjusteColumna::Espacio(t.x, derecha, t.tam));
            h.T(t.x, t.y + dy, a.texto, t.negrita, a.tam);
        }
        for (const Caja& c : t.cajas) h.C(c.x1, c.y1 + dy, c.x2, c.y2 + dy);
    }
}

const std::vector<LineaDeduccion>& LineasDeduccion() {
    static const std::vector<LineaDeduccion> l = {
        {{"Dividendos percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta"}, 4, 5},
        {{"Ingresos financieros exonerados.", "Base Legal: inciso a) del artículo 37º del TUO de la Ley del ",
          "Impuesto a la Renta "},
         5,
         6},
        {{"Deducción por intereses de deuda en la parte que exceda el monto de intereses",
          "exonerados o inafectos. ",
          "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
         9,
         10},
        {{"Deducciones por personal con discapacidad empleado.",
          "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta."},
         6,
         7},
        {{"La amortización de llaves, marcas,patentes,procedimientos de",
          "fabricación,juanillos y otros activos intangibles similares.",
          "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta",
          "e Inc. a) del Artículo 25 del Reglamento"},
         2,
         3},
        {{"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.",
          "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta ",
          "y Artículo 36 del Reglamento"},
         3,
         4},
        {{"Ajustes por aplicación de las normas de Precios de Transferencia",
          "Base Legal: Artículo 32 A del TUO de la Ley del Impuesto a la Renta."},
         8,
         9},
        {{"Deducciones por arrendamiento financiero.",
          "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"},
         1,
         2},
        {{"Deducción por depreciación acelerada - Ley 30264"}, 10, 0},
        {{"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40  ",
          "del TUO de la Ley del Impuesto a la Renta y Artículo 22 del Reglamento"},
         0,
         1},
        {{"Otros"}, 7, 8},
    };
    return l;
}

QStringList Lineas(const std::vector<const char*>& lineas) {
    QStringList l;
    for (const char* t : lineas) l << QString::fromUtf8(t);
    return l;
}

QStringList LineasAdicion(const QString& t, bool enTresTramos) {
    const int p = static_cast<int>(t.indexOf(QStringLiteral("Base"))) + 1;  // 1-based, 0: none
    if (p == 0) return {t.trimmed(), QString()};
    const QString descripcion = t.left(p - 1).trimmed();
    const QString base = t.mid(p - 1).trimmed();
    if (descripcion.size() <= 100) return {descripcion, base};
    if (descripcion.size() < 200 || !enTresTramos)
        return {t.left(100).trimmed(), t.mid(100, p - 101).trimmed(), base};
    return {t.left(90).trimmed(), t.mid(90, 90).trimmed(), t.mid(180, p - 181).trimmed(), base};
}

void Lamina::M(int x, int y, const QString& monto, int izquierda, int derecha, bool negrita) const {
    AgregaEnCelda(x, y, monto, negrita, 8, n, izquierda, derecha, y - 50, y + 220);
}

void FilaMonto(const Lamina& h, const Pos& p, const QStringList& lineas, const QString& monto, int xMonto,
               int xCaja, int derecha) {
    const int alto = 270 * static_cast<int>(lineas.size());
    for (int k = 0; k < lineas.size(); ++k) h.T(300, p.y + 270 * k, lineas[k]);
    h.C(150, p.t, derecha, p.t + alto);
    // An amount wider than its column would cross the box's rules: it stays
    // inside the box, smaller, or on a second line of it.
    h.M(xMonto, p.y, monto, xCaja, derecha);
    h.C(xCaja, p.t, derecha, p.t + alto);
}

Decimal Entero(const QString& texto) {
    const QString redondeado = Fmt(texto.trimmed(), "#########0");
    return Vb::EsNumero(redondeado) ? Vb::ANumero(redondeado) : Decimal();
}

}  // namespace Anexo

namespace {

bool MontoNoCero(int casilla) { return !Anexo::Entero(aValorCasilla[casilla]).EsCero(); }

}  // namespace

void ImprimeAnexos() {
    ++iHojaReporte;
    Anexo::NuevaHoja(iHojaReporte);
    AgregaLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));

    ImprimeAsistentesAdicDeduc();

    const bool plan1 = aValorCasilla[870] == QLatin1String("1");
    const bool anexo332 = MontoNoCero(332) || MontoNoCero(333);
    const QStringList activos = plan1 ? QStringList{"317", "328"} : QStringList{"380", "381", "382", "383"};
    for (const QString& c : activos) ImprimeAsistenteCasilla(c, anexo332);
    for (const char* c : {"126", "128", "131"}) ImprimeAsistenteCasilla(QString::fromLatin1(c), anexo332);

    for (short c : CasillasAnexoCasilla())
        if (CuentaRegistrosCasilla(c) > 0) ImprimeAnexoCasilla(c);
    for (short c : {123, 136, 125})
        if (CuentaRegistrosCasilla(c) > 0) ImprimeAnexoCreditos(c);

    if (CuentaAnexoHidrocarburos() > 0) ImprimeAnexoHidrocarburos();
    if (CuentaAnexoMineria() > 0) ImprimeAnexoMineria();
    if (CuentaAdicionesConcesion() > 0) ImprimeAdicionesConcesion();
    if (CuentaDeduccionesConcesion() > 0) ImprimeDeduccionesConcesion();
    if (CuentaDistribucionLegal() > 0) ImprimeDistribucionLegal();
    if (CuentaOtrasAdicDeduc() > 0) ImprimeOtrasAdicDeduc();
}
