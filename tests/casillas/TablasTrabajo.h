#pragma once
#include <ostream>
#include <QString>
#include "Base.h"
#include "Esquema.h"

// The work tables the casilla routines read, created by the test when the
// installed schema does not hold them yet.
namespace TablasTrabajo {

inline void Crea(const QString& nombre, const QString& como) {
    if (Esquema::Busca(nombre) || dbBase.HayFila(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {nombre}))
        return;
    const Tabla* base = Esquema::Busca(como);
    ASSERT_NE(base, nullptr) << como.toStdString();
    Tabla t = *base;
    t.nombre = nombre;
    ASSERT_FALSE(dbBase.Ejecuta(Esquema::CreaTabla(t)).Hay()) << nombre.toStdString();
}

inline void CreaActivos(const QString& nombre) {
    if (dbBase.HayFila(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"), {nombre})) return;
    ASSERT_FALSE(dbBase
                     .Ejecuta(QStringLiteral("CREATE TABLE ") + nombre +
                              QStringLiteral(" (tip_doc_d INTEGER, doc_id_d TEXT, periodo TEXT, formulario TEXT, "
                                             "casilla TEXT, claseact TEXT, saldofin TEXT)"))
                     .Hay());
}

inline void CreaTodas() {
    Crea(QStringLiteral("TMPFQVWDET"), QStringLiteral("DET"));
    Crea(QStringLiteral("TMPACTA"), QStringLiteral("ACTA"));
    CreaActivos(QStringLiteral("FQVGMOV_IME"));
    CreaActivos(QStringLiteral("FQVGMOVDA_IME"));
}

}  // namespace TablasTrabajo

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
