#include "importacion/PagosMensuales.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <utility>

#include "Ejecucion.h"
#include "Globales.h"
#include "Vb.h"
#include "casillas/EscritorCasillas.h"
#include "importacion/Importacion.h"

namespace Importacion::PagosMensuales {

namespace {
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

int TipoDeAsistente(const QString& tipoAsist) {
    if (tipoAsist == QLatin1String("4")) return 8;
    if (tipoAsist == QLatin1String("9")) return 9;
    if (tipoAsist == QLatin1String("7")) return 10;
    return 0;
}

bool PeriodoValido(int tipo, const QString& periodo) {
    const QString& p = periodo;
    if (p.size() > 6) return false;
    const QString anio = Vb::Left(p, 4);
    const QString mesTexto = Vb::Right(p, 2);
    // A month the assistants cannot show would be stored and never seen.
    if (mesTexto.size() != 2 || !Digito(mesTexto[0]) || !Digito(mesTexto[1])) return false;
    const int mes = mesTexto.toInt();
    const bool esY = anio == sEjercicio;
    // The next year is compared as a number; a year that is not one is not valid.
    const bool esSiguiente =
        EsNumeroEscrito(anio) && ValorNumerico(anio) == ValorNumerico(sEjercicio) + Decimal(1);
    // Month 00 has no row in any assistant: a row of it would be kept with the
    // return and counted where the assistant's total is compared, unseen.
    if (tipo == 10) return esY && mes >= 4 && mes <= 12;
    if (esY) return mes >= (tipo == 8 ? 1 : 4) && mes <= 12;
    if (esSiguiente) return mes >= 1 && mes <= 4;
    return false;
}

bool ImporteLeido(const QString& importe) { return EsEnteroEscrito(importe); }

bool ImporteValido(int tipo, const QString& importe) {
    if (importe.trimmed().isEmpty()) return tipo != 9;
    return ImporteLeido(importe);
}

const char* Titulo(int tipo, const char* columna) {
    const QLatin1String c(columna);
    if (c == QLatin1String("per_pag")) return "Periodo";
    if (tipo != 8) return c == QLatin1String("saluti") ? "Pago" : "";
    static const char* const kTitulos[][2] = {
        {"saluti", "Utilización del saldo a favor"},
        {"compen", "Compensación SFMB"},
        {"pago_iean", "Compensación ITAN"},
        {"pago_iean_r", "Compensación Ley 28843"},
        {"otrcre", "Otros créditos"},
        {"pago_r", "Monto pagado"},
    };
    for (const auto& t : kTitulos)
        if (c == QLatin1String(t[0])) return t[1];
    return "";
}

bool SinImportes(const QStringList& campos) {
    for (qsizetype k = 1; k < campos.size(); ++k)
        if (!campos[k].trimmed().isEmpty()) return false;
    return true;
}

QString ImporteGuardado(const QString& importe, const QString& blanco) {
    if (importe.trimmed().isEmpty()) return blanco;
    return Importacion::ImporteGuardado(importe);
}

namespace {
const std::pair<const char*, int> kCasillasDeTipo[] = {{"4", 128}, {"7", 126}, {"8", 130}, {"9", 131}};
}  // namespace

int CasillaDeTipo(const QString& tipoAsist) {
    for (const auto& [tipo, casilla] : kCasillasDeTipo)
        if (tipoAsist == QLatin1String(tipo)) return casilla;
    return 0;
}

QString TipoDeCasilla(int casilla) {
    for (const auto& [tipo, c] : kCasillasDeTipo)
        if (c == casilla) return QLatin1String(tipo);
    return QString();
}

namespace {

// The figure of the casilla's months with the month `periodo` holding
// `importes` in place of its row (no month replaced when `periodo` is "").
QString Figura(int casilla, const QString& periodo, const QStringList& importes) {
    const QString tipo = TipoDeCasilla(casilla);
    if (tipo.isEmpty()) return QString();
    // Casilla 128's months carry six amounts; the others one.
    const QString montos = casilla == 128
                               ? QStringLiteral("saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r")
                               : QStringLiteral("saluti");
    QStringList marcas;
    QVariantList valores = {tipo};
    const int anio = sEjercicio.toInt();
    for (int i = casilla == 131 ? 3 : 0; i < 16; ++i) {
        marcas << QStringLiteral("?");
        valores << QStringLiteral("%1%2").arg(anio + i / 12).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
    }
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT per_pag, ") + montos +
                                     QStringLiteral(" FROM TMPACTA WHERE tipo_asist = ? AND per_pag IN (") +
                                     marcas.join(u',') + u')',
                                 valores);
    bool hay = false;
    Decimal total;
    while (q.next()) {
        if (!periodo.isEmpty() && Vb::Texto(q.value(0)) == periodo) continue;
        hay = true;
        for (int k = 1; k < q.record().count(); ++k) total += Vb::ValDec(Vb::Texto(q.value(k)));
    }
    for (const QString& importe : importes) {
        hay = true;
        total += Vb::ValDec(importe);
    }
    if (!hay) return QString();
    if (total < Decimal(0)) total = Decimal(0);
    return Vb::Formato(total, QStringLiteral("(###,###,###,##0)"));
}

QString Excedido(int casilla, const QString& figura) {
    if (Casillas::ImporteCabe(figura)) return QString();
    return Casillas::MensajeImporteExcede(
        QStringLiteral("El total de la casilla ") + QString::number(casilla), figura);
}

}  // namespace

QString FiguraCasilla(int casilla) { return Figura(casilla, QString(), {}); }

QString TotalExcedido(int casilla) { return Excedido(casilla, FiguraCasilla(casilla)); }

QString TotalExcedidoCon(int casilla, const QString& periodo, const QStringList& importes) {
    return Excedido(casilla, Figura(casilla, periodo, importes));
}

}  // namespace Importacion::PagosMensuales
