#include "Anfitrion.h"

#include <QDir>

#include "Base.h"
#include "Esquema.h"
#include "Perfil.h"

namespace Anfitrion {

QString NombreBase() { return QStringLiteral("KV000.db"); }

bool CreaInstalacion(const QString& carpeta, const QString& usuario, QString* error) {
    QDir raiz(carpeta);
    if (!raiz.mkpath(QStringLiteral(".")) || !raiz.mkpath(QStringLiteral("RPT")) || !raiz.mkpath(QStringLiteral("TMP"))) {
        if (error) *error = QStringLiteral("No se pudo crear la carpeta %1").arg(carpeta);
        return false;
    }
    const QString ruta = raiz.filePath(NombreBase());
    if (!QFileInfo::exists(ruta)) {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) {
            if (error) *error = QStringLiteral("No se pudo crear la base de datos %1").arg(ruta);
            return false;
        }
    }
    BaseDatos base;
    ErrorSQL e;
    if (!base.Abre(ruta, &e)) {
        if (error) *error = e.texto;
        return false;
    }
    for (const Tabla& t : Esquema::TablasHost()) {
        if (base.HayFila(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                         {t.nombre}))
            continue;
        e = base.Ejecuta(Esquema::CreaTabla(t));
        if (e.Hay()) {
            if (error) *error = e.texto;
            return false;
        }
    }
    const QString sys = QDir(raiz.absolutePath()).absolutePath() + u'/';
    Perfil::EscribeValor(QStringLiteral("SysPath"), sys);
    Perfil::EscribeValor(QStringLiteral("DBPath"), sys);
    Perfil::EscribeValor(QStringLiteral("DBName"), NombreBase());
    Perfil::EscribeValor(QStringLiteral("SysUser"), usuario);
    return true;
}

}  // namespace Anfitrion
