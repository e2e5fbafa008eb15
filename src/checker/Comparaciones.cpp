#include "Comparaciones.h"

#include <QSqlQuery>

#include "Base.h"
#include "Lectores.h"
#include "Vb.h"

namespace Comparacion {

namespace {

const QString kSinSemana = QStringLiteral("0");

Decimal ComoDecimal(double v) { return Decimal::DesdeDouble(v); }

void Anota(const ErrorSQL& e, const QString& que, QString* fallo) {
    if (e.Hay() && fallo->isEmpty()) *fallo = que + QStringLiteral(": ") + e.texto;
}

// Table and column names come from the checks' own table; checked all the same
// before they become SQL text.
bool Identificadores(const QString& tabla, const QString& columna, QString* fallo) {
    if (EsIdentificador(tabla) && (columna.isEmpty() || EsIdentificador(columna))) return true;
    *fallo = QStringLiteral("Nombre no válido: ") + tabla + u' ' + columna;
    return false;
}

// The rows of the return in a detail table.
QString Condicion() {
    return QStringLiteral(" WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND Formulario=?");
}
QVariantList Valores(const ClaveDeclaracion& k) {
    return {static_cast<int>(Vb::Val(k.tipo)), k.numero, k.anio, k.formulario};
}

Decimal SumaDetalleDe(const ClaveDeclaracion& k, const QString& tabla, const QString& columna,
                      const QString& casilla, QString* fallo) {
    ErrorSQL e;
    const auto s =
        SumaDetalle(k.tipo, k.numero, k.anio, k.formulario, kSinSemana, false, tabla, columna, casilla, &e);
    Anota(e, tabla + u'.' + columna, fallo);
    return ComoDecimal(s);
}

// The casilla text converted as a number; a text that is not one fails.
bool Convierte(const QString& casilla, const QString& valor, Decimal* n, QString* fallo) {
    if (Vb::EsNumero(valor)) {
        *n = Vb::ANumero(valor);
        return true;
    }
    *fallo = QStringLiteral("La casilla ") + casilla + QStringLiteral(" no tiene un número: ") + valor;
    return false;
}

QString Hallazgo(const QString& casilla, int* contador) {
    return LineaHallazgo(++*contador, QStringLiteral(") El valor de la casilla ") + casilla +
                                          QStringLiteral(" no coincide con el detalle."));
}

// The detail comparisons differ only in how the casilla's sum is formed.
using FormaSuma = Decimal (*)(const QString& casilla, const ClaveDeclaracion&, const QString& tabla,
                              const QString& columna, bool casillaVacia, QString* fallo);

QString ComparaDetalle(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                       const QString& columna, int* contador, QString* fallo, FormaSuma suma, bool redondea) {
    QString f;
    if (!Identificadores(tabla, columna, &f)) {
        *fallo = f;
        return QString();
    }
    const QString v = ValorCasilla(k, casilla, &f);
    if (!f.isEmpty()) {
        *fallo = f;
        return QString();
    }
    const Decimal s = suma(casilla, k, tabla, columna, v.isEmpty(), &f);
    if (!f.isEmpty()) {
        *fallo = f;
        return QString();
    }
    if (v.isEmpty()) return s > Decimal(0) ? Hallazgo(casilla, contador) : QString();
    Decimal n;
    if (!Convierte(casilla, v, &n, &f)) {
        *fallo = f;
        return QString();
    }
    const Decimal comparada = redondea ? s.Abs().RedondeaLejos(2).RedondeaLejos(0) : s.Abs();
    return comparada == n.Abs() ? QString() : Hallazgo(casilla, contador);
}

Decimal SumaSimple(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                   const QString& columna, bool, QString* fallo) {
    return SumaDetalleDe(k, tabla, columna, casilla, fallo);
}

// The detail sum plus, for a filled casilla, the absolute credits of its credit casilla.
Decimal SumaConCreditos(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                        const QString& columna, bool casillaVacia, QString* fallo) {
    const Decimal s1 = SumaDetalleDe(k, tabla, columna, casilla, fallo);
    if (casillaVacia || !fallo->isEmpty()) return s1;
    const QString credito = casilla == QLatin1String("103") ? QStringLiteral("546") : QStringLiteral("554");
    const Decimal s2 =
        SumaDetalleDe(k, QStringLiteral("FQVWCREDITOS"), QStringLiteral("mto_credito"), credito, fallo);
    return s1.Abs() + s2.Abs();
}

}  // namespace

QString LineaHallazgo(int contador, const QString& texto) {
    return QString::number(contador).rightJustified(3, u'0') + texto;
}

QString ValorCasilla(const ClaveDeclaracion& k, const QString& casilla, QString* fallo) {
    ErrorSQL e;
    const QString v =
        ValorCasillaSemana(casilla, k.tipo, k.numero, k.anio, k.formulario, kSinSemana, false, &e);
    Anota(e, QStringLiteral("Casilla ") + casilla, fallo);
    return v;
}

Decimal NumeroCasilla(const QString& valor) { return Vb::ValDec(valor).Abs(); }

Decimal SumaColumna(const ClaveDeclaracion& k, const QString& tabla, const QString& columna, QString* fallo) {
    if (!Identificadores(tabla, columna, fallo)) return Decimal();
    // Added here, exactly, rather than in floating point by the engine.
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla +
                                      Condicion() + QStringLiteral(" AND ") + columna +
                                      QStringLiteral("<>'' AND ") + columna + QStringLiteral(" IS NOT NULL"),
                                  Valores(k), &e);
    Anota(e, tabla + u'.' + columna, fallo);
    Decimal total;
    while (!e.Hay() && q.next()) total += Vb::ValDec(Vb::Texto(q.value(0)));
    return total;
}

long long CuentaFilas(const ClaveDeclaracion& k, const QString& tabla, QString* fallo) {
    if (!Identificadores(tabla, QString(), fallo)) return 0;
    ErrorSQL e;
    const QVariant v =
        dbBase.Valor(QStringLiteral("SELECT COUNT(*) AS sTot FROM ") + tabla + Condicion(), Valores(k), &e);
    Anota(e, tabla, fallo);
    return e.Hay() ? 0 : v.toLongLong();
}

QString ComparaCasillaExacta(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                             const QString& columna, int* contador, QString* fallo) {
    return ComparaDetalle(casilla, k, tabla, columna, contador, fallo, SumaSimple, false);
}

QString ComparaCasilla(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                       const QString& columna, int* contador, QString* fallo) {
    return ComparaDetalle(casilla, k, tabla, columna, contador, fallo, SumaSimple, true);
}

QString ComparaCasillaCreditos(const QString& casilla, const ClaveDeclaracion& k, const QString& tabla,
                               const QString& columna, int* contador, QString* fallo) {
    return ComparaDetalle(casilla, k, tabla, columna, contador, fallo, SumaConCreditos, false);
}

QString ComparaCasillaSuma(const QString& primera, const QString& segunda, const QString& tercera,
                           const ClaveDeclaracion& k, int* contador, QString* fallo) {
    QString f;
    const QString v1 = ValorCasilla(k, primera, &f);
    const QString v2 = ValorCasilla(k, segunda, &f);
    const QString v3 = ValorCasilla(k, tercera, &f);
    if (!f.isEmpty()) {
        *fallo = f;
        return QString();
    }
    if (v1 == QLatin1String("0") || v1.isEmpty()) return QString();
    if (NumeroCasilla(v2) + NumeroCasilla(v3) == NumeroCasilla(v1)) return QString();
    return LineaHallazgo(++*contador, QStringLiteral(") El valor de la casilla ") + primera +
                                          QStringLiteral(" no coincide con la suma de la casilla ") +
                                          segunda + QStringLiteral(" y ") + tercera);
}

Decimal TotalActa(const ClaveDeclaracion& k, const QString& tipoAsistente, QString* fallo) {
    ErrorSQL e;
    const auto t = LeeActa(k.tipo, k.numero, k.anio, k.formulario, kSinSemana, false, tipoAsistente, &e);
    Anota(e, QStringLiteral("ACTA ") + tipoAsistente, fallo);
    return ComoDecimal(t);
}

long long FilasActa(const ClaveDeclaracion& k, const QString& tipoAsistente, QString* fallo) {
    ErrorSQL e;
    const auto n = CuentaActa(k.tipo, k.numero, k.anio, k.formulario, kSinSemana, false, tipoAsistente, &e);
    Anota(e, QStringLiteral("ACTA ") + tipoAsistente, fallo);
    return static_cast<long long>(n);
}

}  // namespace Comparacion
