// The listings behind one casilla, 50 rows a sheet under a heading repeated on
// every sheet: the counterpart balances of a financial-statement casilla, the
// credits and legal norms, and the foreign-source tax credits.
#include <iterator>

#include "AjusteColumna.h"
#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "DetalleTabla.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Vb.h"

using namespace Anexo;

namespace {

constexpr int kFilasHoja = 50;

// A counterpart's document type may be one offered only among counterparts
// (flagged at position 88 of its row, not at 82); its name prints all the same.
QString DescTipoDocContraparte(const QString& codigo) {
    const QString nombre = DescTipoDoc044(codigo);
    if (!nombre.isEmpty() || codigo == QLatin1String("0") || codigo == QLatin1String("99")) return nombre;
    const QString buscado = Vb::Formato(codigo.trimmed(), QStringLiteral("00"));
    QSqlQuery q = Reporte::Consulta(QStringLiteral("SELECT Argumento, substr(Funcion, 32, 11) FROM PARAM "
                                                   "WHERE Numero = '044' AND substr(Funcion, 88, 1) = '1' "
                                                   "ORDER BY Argumento"),
                                    {});
    while (q.next())
        if (Vb::Formato(Vb::Texto(q.value(0)).trimmed(), QStringLiteral("00")) == buscado)
            return Vb::Texto(q.value(1)).trimmed();
    return QString();
}

QString Saldo(const QString& v) { return Der(Fmt(v, "###,###,###,###"), 15); }

void FilaCasilla(const Lamina& h, int y, const QSqlQuery& q) {
    h.T(250, y, Izq(DescTipoDocContraparte(Campo(q, "tipo_doc")), 12));
    h.T(2500, y, Izq(Campo(q, "nro_doc"), 15));
    const QString nombre = Campo(q, "tipo_des").trimmed() == QLatin1String("1")
                               ? (Campo(q, "des_apellido_p") + u' ' + Campo(q, "des_apellido_m") + u' ' +
                                  Campo(q, "des_nombres"))
                                     .left(30)
                               : Campo(q, "des_razon");
    h.T(4800, y, Izq(nombre, 30));
    h.M(9400, y, Saldo(Campo(q, "saldo")), 8800, 11200);
}

// The detail of a credit in its column: one line when it fits, else the
// lines it goes on over, whole.
QStringList DetalleCredito(const QSqlQuery& q) {
    const QString detalle = Campo(q, "det_credito");
    const int caben = AjusteColumna::Espacio(10100, 11800, 8) / AjusteColumna::Ancho(QStringLiteral("M"), 8);
    if (detalle.trimmed().size() <= caben) return {detalle};
    return AjusteColumna::Parte(detalle, caben);
}

int LineasCredito(const QSqlQuery& q) { return static_cast<int>(DetalleCredito(q).size()); }

void FilaCredito(const Lamina& h, int y, const QSqlQuery& q) {
    h.T(250, y, Izq(DescParam(QStringLiteral("833"), Campo(q, "tip_norma"), 20, 1), 20));
    h.T(2500, y, Izq(Campo(q, "num_norma"), 15));
    h.T(3500, y, Campo(q, "tipo").trimmed());
    h.T(4100, y, Saldo(Campo(q, "mto_base_cont")));
    h.T(6100, y, Saldo(Campo(q, "mto_base_trib")));
    h.T(8100, y, Saldo(Campo(q, "mto_credito")));
    const QStringList detalle = DetalleCredito(q);
    for (int i = 0; i < detalle.size(); ++i) h.T(10100, y + 270 * i, detalle[i]);
}

void FilaCreditoExterior(const Lamina& h, const Pos& p, const QSqlQuery& q) {
    for (int x2 : {11800, 2300, 4700, 7000, 9800}) h.C(200, p.t, x2, p.t + 540);
    h.T(250, p.y, Izq(DescParam(QStringLiteral("605"), u'0' + Campo(q, "tip_doc_ext"), 20, 1), 30));
    h.T(2500, p.y, Izq(Campo(q, "DOC_ID_EXT"), 20));
    h.T(4800, p.y, Izq(DescParam(QStringLiteral("976"), Campo(q, "cod_pais"), 21, 1), 30));
    h.T(7900, p.y, Saldo(Campo(q, "mto_impuesto")));
    h.T(9900, p.y, Der(Fmt(Campo(q, "mto_alicuota"), "###.#0"), 15));
}

using Cabecera = void (*)(short&, short&, short, short, short);
using Fila = void (*)(const Lamina&, const Pos&, const QSqlQuery&);
// The lines a row takes; none given: one each.
using Lineas = int (*)(const QSqlQuery&);

// Sheets of 50 lines, each under its heading; rows in the order of the
// table's key, a row of several lines whole on one sheet.
void Listado(short casilla, int primeraHoja, Cabecera cabecera, QSqlQuery& q, Fila fila, Lineas lineasFila = nullptr) {
    Lamina h{primeraHoja};
    Pos p;
    auto empieza = [&] {
        p.Reinicia();
        NuevaHoja(h.n);
        cabecera(p.t, p.y, 8, static_cast<short>(h.n), casilla);
        p.Avanza();
    };
    empieza();
    int lineas = 0;
    while (q.next()) {
        const int n = lineasFila ? lineasFila(q) : 1;
        if (lineas > 0 && lineas + n > kFilasHoja) {
            ++h.n;
            empieza();
            lineas = 0;
        }
        lineas += n;
        p.Avanza();
        fila(h, p, q);
        p.Avanza(270 * (n - 1));
    }
    iHojaReporte = static_cast<short>(h.n);
}

}  // namespace

void ImprimeAnexoCasilla(short casilla) {
    bHistoricoReporte = bHistoricoImpresion;
    QSqlQuery q = Lee(QStringLiteral("FQVGCASEF"),
                      QStringLiteral(" AND val(CASILLA) = ? ORDER BY tipo_doc, nro_doc"), {casilla});
    Listado(casilla, iHojaReporte + 1, CabeceraAnexoCasilla, q,
            [](const Lamina& h, const Pos& p, const QSqlQuery& r) { FilaCasilla(h, p.y, r); });
}

void ImprimeAnexoCreditos(short casilla) {
    bHistoricoReporte = bHistoricoImpresion;
    if (casilla == 123) {
        QSqlQuery q =
            Lee(QStringLiteral("FQVURTAFTEEXT"),
                QStringLiteral(" AND val(CASILLA) = 123 ORDER BY tip_doc_ext, doc_id_ext, cod_pais"));
        Listado(casilla, iHojaReporte + 1, CabeceraAnexoCreditos, q, FilaCreditoExterior);
        return;
    }
    // The lines "Otros" of the additions and deductions assistants keep their
    // credits under casillas 546 and 554.
    const int seleccion = casilla == 103 ? 546 : casilla == 105 ? 554 : casilla;
    QSqlQuery q =
        Lee(QStringLiteral("FQVWCREDITOS"),
            QStringLiteral(" AND val(CASILLA) = ? ORDER BY val(correl_norma), tip_norma, num_norma"),
            {seleccion});
    // From the excess details on the counter stays one below the sheet in use.
    Listado(casilla, iHojaReporte + (casilla == 103 ? 2 : 1), CabeceraAnexoCreditos, q,
            [](const Lamina& h, const Pos& p, const QSqlQuery& r) { FilaCredito(h, p.y, r); }, LineasCredito);
}

void CabeceraAnexoCasilla(short& t, short& y, short tam, short hoja, short casilla) {
    const Lamina h{hoja};
    h.T(250, y - 270, QStringLiteral("Anexo Casilla ") + QString::number(casilla), true, tam);
    for (int x2 : {11200, 2300, 4700, 8800}) h.C(200, t, x2, t + 540);
    h.T(250, y, QStringLiteral("Tipo de documento"), false, tam);
    h.T(2500, y, QStringLiteral("Número de documento"), false, tam);
    h.T(4800, y, QStringLiteral("Nombre o Razón Social"), false, tam);
    h.T(9100, y, QStringLiteral("Saldo al 31/12/") + sEjercicio, false, tam);
}

void CabeceraAnexoCreditos(short& t, short& y, short tam, short hoja, short casilla) {
    const Lamina h{hoja};
    if (casilla == 103 || casilla == 105) {
        // The title ends inside its box.
        const AjusteColumna::Texto titulo = AjusteColumna::Ajusta(
            casilla == 103 ? QStringLiteral("III.- DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103(Adiciones "
                                            "para determinar la Renta Imponible)")
                           : QStringLiteral("IV.-DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105(Deducciones "
                                            "para determinar la Renta Imponible)"),
            9, AjusteColumna::Espacio(300, 11800, 9));
        h.T(300, y, titulo.texto, true, titulo.tam);
        h.C(200, t, 11800, t + 270);
        t = static_cast<short>(t + 270);
        y = static_cast<short>(y + 270);
    } else {
        h.T(250, y - 270, QStringLiteral("Anexo Casilla ") + QString::number(casilla), true, tam);
    }
    if (casilla == 123) {
        for (int x2 : {11800, 2300, 4700, 7000, 9800}) h.C(200, t, x2, t + 540);
        h.T(250, y, QStringLiteral("Tipo de documento"), false, tam);
        h.T(2400, y, QStringLiteral("Número de documento"), false, tam);
        h.T(4800, y, QStringLiteral("País"), false, tam);
        h.T(7100, y, QStringLiteral("Monto del Impuesto"), false, tam);
        h.T(9900, y, QStringLiteral("Monto de la "), false, tam);
        h.T(9900, y + 270, QStringLiteral("   alicuota"), false, tam);
        return;
    }
    const int reglas[] = {200, 2300, 3300, 3900, 5900, 7900, 9900, 11800};
    for (int x2 : {11800, 2300, 3300, 3900, 5900, 7900, 9900}) h.C(200, t, x2, t + 540);
    const struct {
        int x;
        const char* texto;
    } titulos[] = {{250, "Tipo de norma"},        {2400, "Número"},          {3400, "Tipo"},
                   {4000, "Base Contable"},       {6000, "Base Tributaria"}, {8000, "Monto Adición"},
                   {10000, "Detalle del crédito"}};
    // Each heading in the cell of its column, at the sheet's size.
    for (size_t i = 0; i < std::size(titulos); ++i)
        AgregaEncabezado(titulos[i].x, y, QString::fromUtf8(titulos[i].texto), false, tam, hoja, reglas[i],
                         reglas[i + 1]);
}

void CabeceraOtrasAdicDeduc(short& t, short& y, short tam, short hoja) {
    const Lamina h{hoja};
    h.T(300, y, QStringLiteral("OTRAS ADICIONES Y DEDUCCIONES DE MINERIA E HIDROCARBUROS"), true, 9);
    h.C(200, t, 11200, t + 270);
    t = static_cast<short>(t + 270);
    y = static_cast<short>(y + 270);
    for (int x2 : {11200, 2300, 3900, 6700, 9400}) h.C(200, t, x2, t + 540);
    const struct {
        int x;
        const char* texto;
    } titulos[] = {{250, "Concesión"},
                   {2400, "Tipo Adi/Ded"},
                   {4000, "Tipo de norma"},
                   {6800, "Número"},
                   {9500, "Monto"}};
    for (size_t i = 0; i < std::size(titulos); ++i) {
        const int siguiente = i + 1 < std::size(titulos) ? titulos[i + 1].x : 11800;
        const AjusteColumna::Texto c = AjusteColumna::Ajusta(QString::fromUtf8(titulos[i].texto), tam,
                                                             AjusteColumna::Espacio(titulos[i].x, siguiente, tam));
        h.T(titulos[i].x, y, c.texto, false, c.tam);
    }
}
