#include "FilasCasilla.h"

#include <QSqlQuery>

#include "Base.h"
#include "Control.h"
#include "EntradaCasillas.h"
#include "Globales.h"
#include "Mensajes.h"
#include "ModeloCasillas.h"
#include "Vb.h"

namespace Casillas {

QMap<int, QString> aCasillas103;
QMap<int, QString> aCasillas105;
QMap<int, QString> aCasillas127;

namespace {
const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// Casillas whose value is stored as it stands, not as a whole amount.
bool SinFormato(const QString& c) {
    static const QStringList k = {"015", "207", "211", "221", "224", "225", "226", "580", "581",
                                  "582", "610", "686", "687", "721", "790", "812", "871"};
    const int n = c.toInt();
    return k.contains(c) || (n >= 250 && n <= 263 && c.size() == 3);
}
}  // namespace

bool GrabaCasilla(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo) {
    if (valor.trimmed().isEmpty() || valor == QLatin1String("\t") || valor == QLatin1String("\n") ||
        valor == QLatin1String("\r") || valor.trimmed() == QLatin1String("________"))
        return false;
    const QString iValor = SinFormato(casilla) ? valor : FormatoTexto(valor, QStringLiteral("###########0"));
    const int n = static_cast<int>(Vb::Val(casilla));
    const QString id = (n == 180 || n == 181) ? QStringLiteral("05") : QStringLiteral("01");
    const QVariantList clave = {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla};
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT tip_doc_d, doc_id_d, periodo, formulario, semana, estado FROM DET") +
                                      kClave + QStringLiteral(" AND casilla = ?"),
                                  clave);
    if (q.next()) {
        const QVariantList fila = {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4),
                                   casilla,    iValor,     id,         q.value(5), QString()};
        dbBase.Ejecuta(QStringLiteral("UPDATE DET SET i_valor = ?, idcasilla = ?, cnumero = ?") + kClave +
                           QStringLiteral(" AND casilla = ?"),
                       {iValor, id, CalculaControl(fila, 6), ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla});
    } else {
        // semana and estado take the table's defaults, as a new row does.
        const QVariantList fila = {6, ruc.trimmed(), periodo.trimmed(), sCodFormulario, 0, casilla, iValor, id, 0, QString()};
        dbBase.Ejecuta(QStringLiteral("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                                      "idcasilla, estado, cnumero) VALUES (6, ?, ?, ?, 0, ?, ?, ?, 0, ?)"),
                       {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla, iValor, id, CalculaControl(fila, 6)});
    }
    return true;
}

double ObtengoCasilla(const QString& casilla, const QString& ruc) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT i_valor FROM DET") + kClave + QStringLiteral(" AND casilla = ?"),
                                  {ruc.trimmed(), sEjercicio, sCodFormulario, casilla});
    double v = 0;
    while (q.next()) v = Vb::Val(Vb::Texto(q.value(0)));
    return v;
}

bool EnConjunto103(int n) {
    return (n >= 520 && n <= 546) || n == 590 || n == 294 || (n >= 727 && n <= 742) || (n >= 744 && n <= 749);
}

bool EnConjunto105(int n) { return (n >= 547 && n <= 554) || n == 600 || n == 743 || (n >= 750 && n <= 752); }

bool EnConjunto127(int n) { return n >= 202 && n <= 204; }

namespace {
void Obtengo(QMap<int, QString>& foto, bool (*conjunto)(int), const QString& ruc) {
    foto.clear();
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT casilla, i_valor FROM DET") + kClave,
                                  {ruc, sEjercicio, sCodFormulario});
    while (q.next()) {
        const int n = static_cast<int>(Vb::Val(Vb::Texto(q.value(0))));
        if (conjunto(n) && !q.value(1).isNull()) foto[n] = Vb::Texto(q.value(1));
    }
}

void Restaura(const QMap<int, QString>& foto, bool (*conjunto)(int), const QString& ruc) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT casilla FROM DET") + kClave, {ruc, sEjercicio, sCodFormulario});
    QStringList borrar;
    while (q.next())
        if (conjunto(static_cast<int>(Vb::Val(Vb::Texto(q.value(0)))))) borrar << Vb::Texto(q.value(0));
    for (const QString& c : borrar)
        dbBase.Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + QStringLiteral(" AND casilla = ?"),
                       {ruc, sEjercicio, sCodFormulario, c});
    for (auto it = foto.begin(); it != foto.end(); ++it)
        if (!it.value().trimmed().isEmpty())
            GrabaCasilla(QStringLiteral("%1").arg(it.key(), 3, 10, QLatin1Char('0')), it.value(), ruc, sEjercicio);
}
}  // namespace

void ObtengoCas103(const QString& ruc) { Obtengo(aCasillas103, EnConjunto103, ruc); }
void ObtengoCas105(const QString& ruc) { Obtengo(aCasillas105, EnConjunto105, ruc); }
void ObtengoCas127(const QString& ruc) { Obtengo(aCasillas127, EnConjunto127, ruc); }

void CuadroCasilla103105(const QString& ruc) {
    Transaccion t;
    Restaura(aCasillas103, EnConjunto103, ruc);
    Restaura(aCasillas105, EnConjunto105, ruc);
    Restaura(aCasillas127, EnConjunto127, ruc);
    t.Confirma();
}

QString ComparaCasAsis(const QString& primero, const QString& segundo, const QString& tercero) {
    if (primero == QLatin1String("0") || primero.isEmpty()) return QString();
    auto lee = [](const QString& t) { return Lee(t.isEmpty() ? QStringLiteral("0") : t).Abs(); };
    if (lee(segundo) + lee(tercero) == lee(primero)) return QString();
    const QString m = QStringLiteral("Estados Financieros: El valor de la casilla ") + primero +
                      QStringLiteral(" no coincide con la suma de la casilla ") + segundo + QStringLiteral(" y ") + tercero;
    Eventos::DejaPasar();
    return m;
}

}  // namespace Casillas
