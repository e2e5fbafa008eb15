#include "Retorno.h"

#include "Esquema.h"

namespace {
int g_contador = 0;

QVariant ValorDistinto(const Columna& c) {
    ++g_contador;
    switch (c.tipo) {
        case TipoJet::Text:
        case TipoJet::Memo:
            return QString::number(g_contador).right(c.tam > 0 ? c.tam : 10);
        case TipoJet::Date:
            return QStringLiteral("2019-01-01");
        default:
            return g_contador % 100 + 1;
    }
}
}  // namespace

ErrorSQL InsertaFila(const QString& tabla, const Valores& valores) {
    const Tabla* t = Esquema::Busca(tabla);
    if (!t) return ErrorSQL{3078, QStringLiteral("tabla desconocida ") + tabla};
    Valores todos = {{"tip_doc_d", 6}, {"doc_id_d", kRucPrueba}, {"periodo", "2019"}, {"formulario", "0QVZ"}};
    for (const auto& v : valores) todos.push_back(v);
    QStringList cols, marcas;
    QVariantList vals;
    for (const auto& v : todos) {
        cols << QString::fromLatin1(v.first);
        marcas << QStringLiteral("?");
        vals << v.second;
    }
    // Key and required columns the test leaves out get distinct values.
    for (const Columna& c : t->columnas)
        if ((t->clave.contains(c.nombre, Qt::CaseInsensitive) || c.requerido || !c.permiteVacio) &&
            !cols.contains(c.nombre, Qt::CaseInsensitive)) {
            cols << c.nombre;
            marcas << QStringLiteral("?");
            vals << ValorDistinto(c);
        }
    return dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + t->nombre + QStringLiteral(" (") +
                              cols.join(u',') + QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                          vals);
}

ErrorSQL InsertaCasilla(const QString& casilla, const QString& valor) {
    return InsertaFila(QStringLiteral("DET"), {{"semana", 0},
                                               {"casilla", casilla},
                                               {"i_valor", valor},
                                               {"idcasilla", "01"},
                                               {"estado", 0},
                                               {"cnumero", "000000"}});
}

ErrorSQL InsertaActa(const QString& mes, const QString& tipo, const Valores& montos) {
    Valores v = {{"per_pag", QStringLiteral("2019") + mes}, {"tipo_asist", tipo}, {"cNumero", "000000"}};
    for (const auto& m : montos) v.push_back(m);
    return InsertaFila(QStringLiteral("ACTA"), v);
}
