#include "DefModulo.h"

namespace Esquema {

namespace Def {

std::vector<Columna> Columnas(const char* definicion) {
    std::vector<Columna> r;
    const QStringList partes = QString::fromLatin1(definicion).split(u' ', Qt::SkipEmptyParts);
    for (const QString& p : partes) {
        const QString nombre = p.section(u':', 0, 0);
        const QString tipo = p.section(u':', 1);
        Columna c;
        c.nombre = nombre;
        switch (tipo.at(0).toLatin1()) {
            case 'B':
                c.tipo = TipoJet::Byte;
                break;
            case 'I':
                c.tipo = TipoJet::Integer;
                break;
            case 'L':
                c.tipo = TipoJet::Long;
                break;
            case 'D':
                c.tipo = TipoJet::Double;
                break;
            case 'F':
                c.tipo = TipoJet::Date;
                break;
            default:
                c.tipo = TipoJet::Text;
                c.tam = tipo.mid(1).toInt();
                break;
        }
        r.push_back(c);
    }
    return r;
}

QStringList Nombres(const char* lista) { return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts); }

Tabla Crea(const QString& nombre, const char* columnas, const char* clave) {
    return Tabla{nombre, Columnas(columnas), Nombres(clave)};
}

Tabla Renombra(Tabla t, const QString& nombre) {
    t.nombre = nombre;
    return t;
}

Tabla Historia(const Tabla& t, const QString& trasColumna, const QString& trasClave) {
    Tabla h = Renombra(t, QStringLiteral("H") + t.nombre);
    Columna correl;
    correl.nombre = QStringLiteral("correl");
    correl.tipo = TipoJet::Text;
    correl.tam = 3;
    h.columnas.insert(h.columnas.begin() + t.Indice(trasColumna) + 1, correl);
    if (!h.clave.isEmpty()) {
        const int k = trasClave.isEmpty() ? int(h.clave.size()) - 1 : int(h.clave.indexOf(trasClave));
        h.clave.insert(k + 1, correl.nombre);
    }
    return h;
}

Tabla SinColumna(Tabla t, const QString& columna) {
    t.columnas.erase(t.columnas.begin() + t.Indice(columna));
    return t;
}

}  // namespace Def

// The module's own tables, created by the installer: 125 tables.
const std::vector<Tabla>& TablasModulo() {
    static const std::vector<Tabla> kTablas = [] {
        std::vector<Tabla> v;
        Def::TablasDonaciones(v);
        Def::TablasBalance(v);
        Def::TablasMineria(v);
        Def::TablasRegistros(v);
        Def::TablasCasillas(v);
        return v;
    }();
    return kTablas;
}

}  // namespace Esquema
