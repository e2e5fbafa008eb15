#include "Esquema.h"

int Tabla::Indice(const QString& columna) const {
    for (size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].nombre.compare(columna, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QStringList Tabla::Nombres() const {
    QStringList r;
    for (const auto& c : columnas) r << c.nombre;
    return r;
}

namespace Esquema {

const Tabla* Busca(const QString& nombre) {
    for (const auto* lista : {&TablasHost(), &TablasModulo()})
        for (const Tabla& t : *lista)
            if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

bool EsTabla(const QString& nombre) { return Busca(nombre) != nullptr; }

bool EsColumna(const QString& tabla, const QString& columna) {
    const Tabla* t = Busca(tabla);
    return t && t->TieneColumna(columna);
}

QString TipoSql(const Columna& c) {
    switch (c.tipo) {
        case TipoJet::Byte:
        case TipoJet::Integer:
        case TipoJet::Long:
        case TipoJet::Boolean: return QStringLiteral("INTEGER");
        case TipoJet::Single:
        case TipoJet::Double: return QStringLiteral("REAL");
        case TipoJet::Currency: return QStringLiteral("NUMERIC");
        case TipoJet::Date:
        case TipoJet::Text:
        case TipoJet::Memo: return QStringLiteral("TEXT COLLATE NOCASE");
    }
    return QStringLiteral("TEXT");
}

QString DefinicionColumna(const Columna& c, bool esClave) {
    QString d = c.nombre + u' ' + TipoSql(c);
    if (esClave || c.requerido) d += QStringLiteral(" NOT NULL");
    if (c.tipo == TipoJet::Text && c.tam > 0)
        d += QStringLiteral(" CONSTRAINT len_%1 CHECK(length(%1) <= %2)").arg(c.nombre).arg(c.tam);
    if (!c.permiteVacio && (c.tipo == TipoJet::Text || c.tipo == TipoJet::Memo))
        d += QStringLiteral(" CONSTRAINT zl_%1 CHECK(%1 <> '')").arg(c.nombre);
    return d;
}

QString CreaTabla(const Tabla& t) {
    QStringList partes;
    for (const Columna& c : t.columnas) {
        bool esClave = false;
        for (const QString& k : t.clave)
            if (k.compare(c.nombre, Qt::CaseInsensitive) == 0) esClave = true;
        partes << DefinicionColumna(c, esClave);
    }
    if (!t.clave.isEmpty())
        partes << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(t.nombre, t.clave.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nombre, partes.join(QStringLiteral(", ")));
}

}  // namespace Esquema
