#include "Parametros.h"

#include "Base.h"
#include "Globales.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

QString FuncionTipoDoc(const QString& argumento) {
    return Vb::Texto(dbBase.Valor(
        QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento=?"), {argumento}));
}

}  // namespace

QString DescParam(const QString& numero, const QString& argumento, int largo, int inicio) {
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral(
            "SELECT Argumento, mid(Funcion, ?, ?) AS Func FROM PARAM WHERE Numero=? AND Argumento=?"),
        {inicio, largo, numero, argumento});
    if (!q.next()) return QString();
    const QString func = Vb::Texto(q.value(1));
    // Type 0's short name is never shown as a name.
    if (numero == QLatin1String("044") && func.trimmed() == QLatin1String("OTROS")) return QString();
    return func;
}

bool ExisteArgumento(const QString& numero, const QString& argumento) {
    return dbBase.HayFila(QStringLiteral("SELECT Argumento FROM PARAM WHERE Numero=? AND Argumento=?"),
                          {numero, argumento.trimmed()});
}

QString DescTipoDoc(const QString& codigo, int tipo) {
    const QString f = FuncionTipoDoc(codigo.trimmed());
    return tipo == 1 ? Vb::Mid(f, 1, 30) : Vb::Mid(f, 32, 11);
}

bool ValidaUsoTipoDoc(const QString& codigo, int posicion) {
    const QString c = codigo.trimmed();
    if (c == QLatin1String("2") || c == QLatin1String("3")) return false;
    QString sql = QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento=?");
    QVariantList valores = {c};
    if (posicion > 0) {
        sql += QStringLiteral(" AND mid(Funcion, ?, 1)='1'");
        valores << posicion;
    }
    return dbBase.HayFila(sql, valores);
}

namespace {

bool UsoTipoDoc(const QString& funcion, int posicion) {
    return posicion <= 0 || Vb::Mid(funcion, posicion, 1) == QLatin1String("1");
}

using ReglaNumero = TiposDocumento::ReglaNumero;

ReglaNumero LeeRegla(const QString& f) {
    if (f.isEmpty()) return {};
    return {true, static_cast<int>(Vb::Val(Vb::Mid(f, 46, 2))), Vb::Val(Vb::Mid(f, 130, 1)) != 0,
            Vb::Val(Vb::Mid(f, 128, 1)) != 0};
}

bool NumeroValidoPara(const ReglaNumero& r, const QString& numero) {
    if (!r.existe) return false;
    const int largo = numero.trimmed().size();
    const bool largoOk = r.exacto ? largo == r.largo : largo <= r.largo;
    return largoOk && (r.numerico ? oUtilidad.EsNumerico(numero) : oUtilidad.EsAlfanumerico(numero));
}

}  // namespace

bool ValidaNumDoc(const QString& tipo, const QString& numero) {
    if (tipo.trimmed().isEmpty() || numero.trimmed().isEmpty()) return false;
    return NumeroValidoPara(LeeRegla(FuncionTipoDoc(Vb::ValDec(tipo).Texto())), numero);
}

const QString& TiposDocumento::Funcion(const QString& argumento) {
    auto it = funcion_.find(argumento);
    if (it == funcion_.end()) it = funcion_.insert(argumento, FuncionTipoDoc(argumento));
    return it.value();
}

QString TiposDocumento::Corto(const QString& codigo) { return Vb::Mid(Funcion(codigo.trimmed()), 32, 11); }

bool TiposDocumento::Usable(const QString& codigo, int posicion) {
    const QString c = codigo.trimmed();
    if (c == QLatin1String("2") || c == QLatin1String("3") || c.isEmpty()) return false;
    const QString& f = Funcion(c);
    return !f.isEmpty() && UsoTipoDoc(f, posicion);
}

bool TiposDocumento::NumeroValido(const QString& tipo, const QString& numero) {
    if (tipo.trimmed().isEmpty() || numero.trimmed().isEmpty()) return false;
    auto it = reglas_.find(tipo);
    if (it == reglas_.end()) it = reglas_.insert(tipo, LeeRegla(Funcion(Vb::ValDec(tipo).Texto())));
    return NumeroValidoPara(it.value(), numero);
}

QString ObtieneUIT(const QString& anio) {
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral(
            "SELECT mid(Argumento,1,4) AS PER, trim(Funcion) AS UIT FROM PARAM WHERE Numero='404' AND "
            "mid(Argumento,1,4) <= ? ORDER BY mid(Argumento,1,4)"),
        {anio});
    QString uit;
    bool hay = false;
    while (q.next()) {
        uit = Vb::Texto(q.value(1));
        hay = true;
    }
    if (!hay) return QString();
    return Vb::ValDec(uit).Texto();
}

QString ObtieneUITPeriodo(const QString& anio) { return ObtieneUIT(anio); }

QVariant TotalPorcentajeSocios() {
    const QVariant total = dbBase.Valor(
        QStringLiteral(
            "SELECT sum(val(ifnull(porcentaje,''))) AS total FROM TMPFQVGSOCIOS WHERE PERIODO=? AND "
            "FORMULARIO=?"),
        {sEjercicio, sCodFormulario});
    if (total.isNull()) return 0;
    return Vb::Formato(Vb::ValDec(total.toString()), QStringLiteral("####0.00"));
}

int PosicionUltima(const QString& texto, const QString& caracter) {
    if (caracter.size() != 1) return 0;
    return static_cast<int>(texto.lastIndexOf(caracter.at(0))) + 1;
}
