#include "Resumen.h"

#include "AjusteColumna.h"
#include "LineaRep.h"
#include "Vb.h"

using namespace LineaRep;

namespace Resumen {

QString PeriodoConsulta(const QString& periodo) {
    return periodo.right(2) == QLatin1String("00") ? periodo.left(4) : periodo;
}

QString PeriodoImpreso(const QString& periodo) {
    if (periodo.right(2) == QLatin1String("00")) return periodo.left(4);
    return periodo.right(2) + u'/' + periodo.left(4);
}

QString FormatoMonto(const Decimal& v) { return Vb::Formato(v, QStringLiteral("###,###,###,##0")); }
QString SumaMontos(const Decimal& a, const Decimal& b) { return FormatoMonto(a + b); }

QStringList LineasCabecera(const QString& fechaHoy, const QString& horaAhora) {
    return {QStringLiteral("<!font!>Courier New<!/font!>"),
            QStringLiteral("<!nHojas!>1<!/nHojas!>"),
            QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
            QStringLiteral("<!Color!>&H80000005&<!/Color!>"),
            QStringLiteral("pPos|300|350|") + fechaHoy + QStringLiteral("|False|10|0|"),
            QStringLiteral("pPos|5500|350|Pag. 01/01|False|10|0|"),
            QStringLiteral("pPos|300|600|") + horaAhora + QStringLiteral("|false|10|0|"),
            QStringLiteral("pPos|1300|1100|Resumen de declaración generada - Formulario 0QVZ|false|10|0|")};
}

QString LineaPos(const LineaResumen& l) {
    // A line past the sheet's right edge (a long name) is written smaller, whole.
    const AjusteColumna::Texto a = AjusteColumna::Ajusta(l.texto, 10, AjusteColumna::Espacio(300, 11800, 10));
    return QStringLiteral("pPos|300|%1|").arg(l.y) + a.texto + QStringLiteral("|False|%1|0|").arg(a.tam);
}

namespace {

QString Etiqueta(const char* nombre, int ancho) {
    return QString::fromLatin1(nombre).leftJustified(ancho - 2) + QStringLiteral(": ");
}

// The payment lines: cash, cheque with bank and number, or cash when both
// are empty. A Null column is neither filled nor empty.
std::vector<LineaResumen> LineasPago(const DatosResumen& d, int ancho) {
    const QVariant efe = d.cab.value(QStringLiteral("Efectivo"));
    const QVariant che = d.cab.value(QStringLiteral("Cheque"));
    const bool efeLleno = !efe.isNull() && !efe.toString().trimmed().isEmpty();
    const bool cheLleno = !che.isNull() && !che.toString().trimmed().isEmpty();
    std::vector<LineaResumen> r;
    if (efeLleno) r.push_back({2500, Etiqueta("FORMA DE PAGO", ancho) + QStringLiteral("EFECTIVO")});
    if (cheLleno) {
        const QString banco = Vb::Texto(d.cab.value(QStringLiteral("BCOLIBRAD"))).trimmed();
        r.push_back({2500, Etiqueta("FORMA DE PAGO", ancho) + QStringLiteral("CHEQUE")});
        r.push_back({2750, Etiqueta("BANCO", ancho) + banco + QStringLiteral(" - ") + d.bancoNombre});
        r.push_back({3000, Etiqueta("NUMERO CHEQUE", ancho) +
                               Vb::Texto(d.cab.value(QStringLiteral("nrocheque"))).trimmed()});
    }
    if (!efe.isNull() && !che.isNull() && !efeLleno && !cheLleno)
        r.push_back({2500, Etiqueta("FORMA DE PAGO", ancho) + QStringLiteral("EFECTIVO")});
    return r;
}

}  // namespace

std::vector<LineaResumen> LineasCuerpo(const DatosResumen& d, bool reporte) {
    const int ancho = reporte ? 18 : 17;
    const int colRes = reporte ? 21 : 17, colPago = reporte ? 18 : 16;
    const Montos& m = d.montos;
    const bool rectifica = Vb::Val(Vb::Texto(d.cab.value(QStringLiteral("Rectifica")))) != 0;
    std::vector<LineaResumen> r = {
        {1500, Etiqueta("DOCUMENTO", ancho) + d.abrevTipo + QStringLiteral("  ") + d.numero},
        {1750, Etiqueta("RAZON SOCIAL", ancho) + d.nombre},
        {2000, Etiqueta("FORMULARIO", ancho) + d.formulario +
                   QStringLiteral("-ZOV RENTA TERCERA CATEGORIA ") + d.periodo.left(4)},
        {2250, Etiqueta("PERIODO", ancho) + PeriodoImpreso(d.periodo)},
    };
    for (const LineaResumen& p : LineasPago(d, ancho)) r.push_back(p);
    r.push_back({3250, Etiqueta("RECTIFICATORIA", ancho) +
                           (rectifica ? QStringLiteral("SI") : QStringLiteral("NO"))});
    if (!reporte) r.push_back({0, QString()});
    // A result as wide as its column (the widest figure a casilla holds has
    // 19 characters, a total 21) would run into the payment beside it: the
    // column widens, for the three rows and the heading alike, to keep a blank.
    const QString resultados[] = {FormatoMonto(m.renta), FormatoMonto(m.itf), SumaMontos(m.renta, m.itf)};
    int anchoRes = colRes;
    for (const QString& f : resultados) anchoRes = qMax(anchoRes, static_cast<int>(f.size()) + 1);
    const QString pago = QString(anchoRes - colRes, u' ') + QStringLiteral("MONTO PAGO");
    r.push_back({3750, (reporte ? QStringLiteral("TRIBUTO          IMP.RESULT.     ")
                                : QStringLiteral("TRIBUTO    IMP.RESULT.     ")) +
                           pago});
    r.push_back({4000, QStringLiteral("Renta ") + RellenaDerecha(resultados[0], anchoRes) +
                           RellenaDerecha(FormatoMonto(m.pagoRenta), colPago)});
    r.push_back({4250, QStringLiteral("ITF   ") + RellenaDerecha(resultados[1], anchoRes) +
                           RellenaDerecha(FormatoMonto(m.pagoItf), colPago)});
    r.push_back({4500, QStringLiteral("TOTAL ") + RellenaDerecha(resultados[2], anchoRes) +
                           RellenaDerecha(SumaMontos(m.pagoRenta, m.pagoItf), colPago)});
    if (!reporte) r.push_back({0, QString()});
    r.push_back(
        {5000, QStringLiteral("NC ") + d.numeroOrden + QStringLiteral("  Fec.Generación: ") + d.fechaHoy});
    return r;
}

}  // namespace Resumen
