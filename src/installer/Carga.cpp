#include "Carga.h"

#include <QFile>

#include "Base.h"
#include "Sentencias.h"

namespace Instalador {

namespace {

const QString kFormulario = QStringLiteral("0QVZ");
constexpr int kCuentasPrimeraParte = 992;

void GrabaParam(BaseDatos& base, const QString& numero, const QString& argumento, const QString& funcion,
                const QString& correlDado, bool soloSiExiste) {
    // A list without a correlative writes an empty text, not Null (a null
    // QString binds as Null).
    const QString correl = correlDado.isNull() ? QStringLiteral("") : correlDado;
    const bool existe = base.HayFila(QStringLiteral("SELECT 1 FROM PARAM WHERE Numero = ? AND Argumento = ?"),
                                     {numero, argumento});
    if (existe)
        EjecutaSentencia(
            base,
            QStringLiteral(
                "UPDATE PARAM SET Funcion = ?, Correl_param = ? WHERE Numero = ? AND Argumento = ?"),
            {funcion, correl, numero, argumento});
    else if (!soloSiExiste)
        EjecutaSentencia(
            base,
            QStringLiteral(
                "INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES (?, ?, ?, ?)"),
            {numero, argumento, funcion, correl});
}

void GrabaReporte(BaseDatos& base, const QString& codigo, const QString& descripcion) {
    if (base.HayFila(QStringLiteral("SELECT 1 FROM Reportes WHERE CodRep = ?"), {codigo}))
        EjecutaSentencia(base, QStringLiteral("UPDATE Reportes SET DescRep = ? WHERE CodRep = ?"),
                         {descripcion, codigo});
    else
        EjecutaSentencia(base,
                         QStringLiteral("INSERT INTO Reportes (CodRep, DescRep, Activo) VALUES (?, ?, 1)"),
                         {codigo, descripcion});
}

void GrabaCuenta(BaseDatos& base, const QString& codigo, const QString& descripcion, const QString& indica) {
    const QString plan = QStringLiteral("2");
    if (base.HayFila(
            QStringLiteral("SELECT 1 FROM FQVLBALCUEN WHERE formulario = ? AND plan = ? AND codigo = ?"),
            {kFormulario, plan, codigo}))
        EjecutaSentencia(base,
                         QStringLiteral("UPDATE FQVLBALCUEN SET descrip = ?, indica = ? WHERE plan = ? AND "
                                        "codigo = ? AND formulario = ?"),
                         {descripcion, indica, plan, codigo, kFormulario});
    else
        EjecutaSentencia(
            base,
            QStringLiteral(
                "INSERT INTO FQVLBALCUEN (formulario, plan, codigo, descrip, indica) VALUES (?, ?, ?, ?, ?)"),
            {kFormulario, plan, codigo, descripcion, indica});
}

// Accounts `desde` to `hasta` (1-based, both included) of the chart file:
// "codigo|indica|descrip".
void CargaCuentas(BaseDatos& base, int desde, int hasta) {
    const QStringList lineas = LineasDatos(QStringLiteral("cuentas.txt"));
    Transaccion tx(base);
    for (int i = desde; i <= std::min(hasta, int(lineas.size())); ++i) {
        const QString& l = lineas[i - 1];
        GrabaCuenta(base, l.section(u'|', 0, 0), l.section(u'|', 2), l.section(u'|', 1, 1));
    }
    tx.Confirma();
}

// Lines of a parameter script: "P|numero|argumento|correl|funcion" (upsert),
// "T|..." (update only where present), "D|numero|argumento" (delete),
// "R|codigo|descripcion" (report name). Funcion is the rest of the line, blanks included.
void EjecutaGuion(BaseDatos& base, const QString& archivo) {
    Transaccion tx(base);
    for (const QString& l : LineasDatos(archivo)) {
        const QChar op = l.at(0);
        if (op == u'P' || op == u'T')
            GrabaParam(base, l.section(u'|', 1, 1), l.section(u'|', 2, 2), l.section(u'|', 4),
                       l.section(u'|', 3, 3), op == u'T');
        else if (op == u'D')
            EjecutaSentencia(base, QStringLiteral("DELETE FROM PARAM WHERE Numero = ? AND Argumento = ?"),
                             {l.section(u'|', 1, 1), l.section(u'|', 2, 2)});
        else if (op == u'R')
            GrabaReporte(base, l.section(u'|', 1, 1), l.section(u'|', 2));
    }
    tx.Confirma();
}

}  // namespace

QStringList LineasDatos(const QString& nombre) {
    QFile f(QStringLiteral(":/installer/data/") + nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString& l : r)
        if (l.endsWith(u'\r')) l.chop(1);
    while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QString NombreListaEnvio() { return QStringLiteral("env") + kFormulario.mid(1) + QStringLiteral(".txt"); }

void CargaPlanCuentas(BaseDatos& base) {
    EjecutaSentencia(base, QStringLiteral("DELETE FROM FQVLBALCUEN WHERE formulario = ?"), {kFormulario});
    CargaCuentas(base, 1, kCuentasPrimeraParte);
}

void CargaPlanCuentas2(BaseDatos& base) { CargaCuentas(base, kCuentasPrimeraParte + 1, 1 << 30); }

void CargaParametrosPaises(BaseDatos& base) { EjecutaGuion(base, QStringLiteral("paises.txt")); }

void CargaParametros(BaseDatos& base) { EjecutaGuion(base, QStringLiteral("parametros.txt")); }

}  // namespace Instalador
