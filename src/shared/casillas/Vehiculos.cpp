// The vehicle-expense casillas 701 to 704, from the vehicle register of the
// open return and the vehicle counts of casillas 710 and 711.
#include <QSqlQuery>

#include "Base.h"
#include "CalculoDeclaracion.h"
#include "Control.h"
#include "Globales.h"
#include "LimiteVehiculos.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Vb.h"

using namespace Casillas;

namespace {

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

Decimal Numero(const QVariant& v) { return Vb::ValDec(Vb::Texto(v)); }

// Sum of a column of the register over its rows with a flag, Null as 0.
Decimal Suma(const QString& ruc, const QString& columna, const QString& flag, const QString& valor) {
    return Numero(dbBase.Valor(QStringLiteral("SELECT sum(val(") + columna + QStringLiteral(")) FROM TMPFQVWvehic") + kClave +
                                   QStringLiteral(" AND ") + flag + QStringLiteral(" = ?"),
                               {ruc, sEjercicio, sCodFormulario, valor}));
}

Decimal ValorDet(const QString& ruc, const char* casilla) {
    return Numero(dbBase.Valor(QStringLiteral("SELECT i_valor FROM TMPFQVWDET") + kClave + QStringLiteral(" AND casilla = ?"),
                               {ruc, sEjercicio, sCodFormulario, QString::fromLatin1(casilla)}));
}

}  // namespace

int CalculoDeclaracion::CntMaxVeh() {
    sUIT = ObtieneUITPeriodo(QString::number(sEjercicio.toInt() - 1));
    const Decimal i = Vb::ValDec(FormatoTexto(m.Texto(876).trimmed(), QStringLiteral("###############")));
    return MaximoVehiculos(i, Vb::ValDec(sUIT));
}

void CalculoDeclaracion::CalculaCasVeh() {
    const QString ruc = sRuc.trimmed();
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    const long long identificados =
        dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic") + kClave + QStringLiteral(" AND ind_ded_gasto = '1'"), clave)
            .toLongLong();
    const int k = CntMaxVeh();
    m.FijaTexto(701, QString::number(identificados < k ? identificados : k));
    const Decimal t = ValorDet(ruc, "710");
    const Decimal a = Vb::ValDec(FormatoTexto(m.Texto(701).trimmed(), QStringLiteral("###############")));
    m.FijaTexto(702, t.EsCero() ? QString() : Vb::Formato(a / t * Decimal(100), QStringLiteral("##0.#0")));
    const Decimal r = ValorDet(ruc, "711");
    if (!r.EsCero()) m.FijaTexto(877, r.Texto());
    const Decimal g1 = Suma(ruc, QStringLiteral("mto_gasto"), QStringLiteral("ind_ded_gasto"), QStringLiteral("1"));
    const Decimal d1 = Suma(ruc, QStringLiteral("mto_dep"), QStringLiteral("ind_ded_gasto"), QStringLiteral("1"));
    const Decimal p = Vb::ValDec(m.Texto(702).trimmed());
    const Decimal maximo = p * (g1 - d1) / Decimal(100);
    m.FijaTexto(703, Formato(maximo, kMonto));
    const Decimal g0 = Suma(ruc, QStringLiteral("mto_gasto"), QStringLiteral("ind_ded_gasto"), QStringLiteral("0"));
    const Decimal s = Suma(ruc, QStringLiteral("mto_gasto_sus"), QStringLiteral("ind_sustitucion"), QStringLiteral("1")) -
                      Suma(ruc, QStringLiteral("mto_dep_sus"), QStringLiteral("ind_sustitucion"), QStringLiteral("1"));
    m.FijaTexto(704, Formato(s + g0 + (g1 - d1) - maximo, kMonto));
    if (FormatoTexto(m.Texto(704), QStringLiteral("###############")).size() > 15) {
        m.TrasCascada([] { Mensajes::Muestra(QStringLiteral("La adición por exceso de gastos demasiado grande"), Msg::Critico); });
        m.FijaTexto(704, QString());
    }
    for (int c : {701, 702, 703, 704}) GrabaCasillaTmpVeh(QString::number(c), m.Texto(c), sRuc, sEjercicio);
}

bool CalculoDeclaracion::GrabaCasillaTmpVeh(const QString& casilla, const QString& valor, const QString& ruc,
                                            const QString& periodo) {
    if (valor.trimmed().isEmpty() || valor == QLatin1String("\t") || valor == QLatin1String("\n") ||
        valor == QLatin1String("\r") || valor.trimmed() == QLatin1String("________"))
        return false;
    const QString iValor = Vb::Formato(valor, casilla == QLatin1String("702") ? QStringLiteral("##0.#0")
                                                                                 : QStringLiteral("###########0"));
    const QVariantList clave = {ruc.trimmed(), periodo, sCodFormulario, casilla};
    const bool existe = dbBase.HayFila(QStringLiteral("SELECT 1 FROM TMPFQVWDET") + kClave + QStringLiteral(" AND casilla = ?"), clave);
    QVariant semana = 0, estado = 0;
    QString doc = ruc, per = sEjercicio;
    if (existe) {
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT doc_id_d, periodo, semana FROM TMPFQVWDET") + kClave +
                                          QStringLiteral(" AND casilla = ?"),
                                      clave);
        q.next();
        doc = Vb::Texto(q.value(0));
        per = Vb::Texto(q.value(1));
        semana = q.value(2);
    }
    const QVariantList fila = {6, doc, per, sCodFormulario, semana, casilla, iValor, QStringLiteral("01"), estado, QString()};
    const QString control = CalculaControl(fila, 6);
    if (existe)
        dbBase.Ejecuta(QStringLiteral("UPDATE TMPFQVWDET SET i_valor = ?, idcasilla = '01', estado = 0, cnumero = ?") + kClave +
                           QStringLiteral(" AND casilla = ?"),
                       {iValor, control, ruc.trimmed(), periodo, sCodFormulario, casilla});
    else
        dbBase.Ejecuta(QStringLiteral("INSERT INTO TMPFQVWDET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, "
                                      "i_valor, idcasilla, estado, cnumero) VALUES (6, ?, ?, ?, 0, ?, ?, '01', 0, ?)"),
                       {doc, per, sCodFormulario, casilla, iValor, control});
    return true;
}

bool CalculoDeclaracion::cntVehVal() {
    const QVariantList clave = {sRuc.trimmed(), sEjercicio, sCodFormulario};
    const long long v = dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic") + kClave, clave).toLongLong();
    const long long w =
        dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic") + kClave + QStringLiteral(" AND ind_sustitucion = '1'"), clave)
            .toLongLong();
    return ValorDet(sRuc.trimmed(), "711") == Decimal(v + w);
}
