#pragma once
// A return whose every value stands at the limit of its column, for the
// measure of the printed sheets: whatever a user may type, the sheets must
// keep it inside the paper.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "Base.h"
#include <gtest/gtest.h>
#include "Esquema.h"
#include "Vb.h"

namespace AlLimite {

// Columns the reports select rows by, or look codes up with: they keep the
// values the fixture gave them, so that every sheet still prints.
inline bool Protegida(const Tabla& t, const Columna& c) {
    if (t.clave.contains(c.nombre, Qt::CaseInsensitive)) return true;
    static const char* const kPrefijos[] = {"casilla", "cas_", "per_pag", "tip", "ind_", "cod_", "clase", "correl",
                                            "nro_anexo", "semana", "cnumero", "estado", "idcasilla", "mes_",
                                            "fec_", "bcolibrad", "rectifica", "usuario", "plan", "indica"};
    for (const char* p : kPrefijos)
        if (c.nombre.startsWith(QLatin1String(p), Qt::CaseInsensitive)) return true;
    return false;
}

// A value as long as its column: a number keeps its sign (or turns negative
// when `negativos`, a minus being one more character to print) and fills the
// rest with nines; any other text, with letters. Codes of one or two
// characters (answers, kinds) stay as they are.
inline QString Estirado(const QString& valor, int tam, bool negativos = false) {
    if (valor.trimmed().size() <= 2 && !valor.isNull()) return valor;
    if (!valor.isNull() && Vb::EsNumero(valor))
        return negativos || valor.trimmed().startsWith(u'-') ? QStringLiteral("-") + QString(tam - 1, u'9')
                                                             : QString(tam, u'9');
    return QString(tam, u'M');
}

// Every text column of the rows of the return `ruc` in `tabla` (a sent
// copy's history rows too) stretched to its limit.
inline void EstiraTabla(const Tabla& t, const QString& ruc, bool negativos = false) {
    if (!t.TieneColumna(QStringLiteral("doc_id_d"))) return;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT rowid, * FROM ") + t.nombre + QStringLiteral(" WHERE doc_id_d = ?"),
                                  {ruc});
    std::vector<std::pair<qlonglong, QVariantList>> cambios;
    QStringList columnas;
    for (const Columna& c : t.columnas)
        if (c.tipo == TipoJet::Text && c.tam > 0 && !Protegida(t, c)) columnas << c.nombre;
    if (columnas.isEmpty()) return;
    while (q.next()) {
        QVariantList v;
        for (const QString& c : columnas) {
            const Columna& col = t.columnas[static_cast<size_t>(t.Indice(c))];
            const QVariant actual = q.record().value(c);
            // An amount, empty or short as a code, is a figure at its limit all the same.
            const bool monto = c.startsWith(QLatin1String("mto_"), Qt::CaseInsensitive);
            QString valor = actual.isNull() ? (monto ? QStringLiteral("0000") : QString()) : actual.toString();
            if (monto && valor.trimmed().size() <= 2) valor = valor.trimmed().startsWith(u'-') ? "-000" : "0000";
            v << Estirado(valor, col.tam, negativos);
        }
        cambios.push_back({q.value(0).toLongLong(), v});
    }
    QStringList asignaciones;
    for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
    for (auto& [fila, v] : cambios) {
        v << fila;
        const ErrorSQL e = dbBase.Ejecuta(QStringLiteral("UPDATE ") + t.nombre + QStringLiteral(" SET ") +
                                              asignaciones.join(u',') + QStringLiteral(" WHERE rowid = ?"),
                                          v);
        ASSERT_FALSE(e.Hay()) << t.nombre.toStdString() << ": " << e.texto.toStdString();
    }
}

// The whole return of `ruc`: its taxpayer's name, the casilla values, the
// header and the rows of every module table; every number negative when
// `negativos`.
inline void Estira(const QString& ruc, bool negativos = false) {
    for (const std::vector<Tabla>* lista : {&Esquema::TablasHost(), &Esquema::TablasModulo()})
        for (const Tabla& t : *lista) {
            if (t.nombre.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive)) continue;
            EstiraTabla(t, ruc, negativos);
        }
}

}  // namespace AlLimite
