#include "Anfitrion.h"

#include <QDir>

#include "Base.h"
#include "Esquema.h"
#include "ListaTablas.h"
#include "Perfil.h"
#include "Semillas.h"

namespace Anfitrion {

QString NombreBase() { return QStringLiteral("KV000.db"); }

namespace {

bool Falla(QString* error, const QString& texto) {
    if (error) *error = texto;
    return false;
}

// Creates the host tables that are missing; an existing table is left as it is.
bool CreaTablas(BaseDatos& base, QString* error) {
    for (const Tabla& t : Esquema::TablasHost()) {
        if (base.HayFila(
                QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                {t.nombre}))
            continue;
        const ErrorSQL e = base.Ejecuta(Esquema::CreaTabla(t));
        if (e.Hay()) return Falla(error, TextoErrorSQL(e));
    }
    return true;
}

// KV000.INI as the programs read it; folder values end in "/".
void EscribeIni(const QString& sysPath, const QString& usuario) {
    const std::pair<const char*, QString> claves[] = {
        {"SysPath", sysPath},     {"SysVersion", QStringLiteral("1.0")},   {"DBPath", sysPath},
        {"DBName", NombreBase()}, {"SysMenu", QStringLiteral("MENU.INI")}, {"SysUser", usuario},
    };
    for (const auto& [clave, valor] : claves) Perfil::EscribeValor(QString::fromLatin1(clave), valor);
}

}  // namespace

bool CreaInstalacion(const QString& carpeta, const QString& usuario, QString* error) {
    QDir raiz(carpeta);
    if (!raiz.mkpath(QStringLiteral(".")) || !raiz.mkpath(QStringLiteral("RPT")) ||
        !raiz.mkpath(QStringLiteral("TMP")))
        return Falla(error, QStringLiteral("No se pudo crear la carpeta %1").arg(carpeta));
    const QString ruta = raiz.filePath(NombreBase());
    if (!QFileInfo::exists(ruta)) {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly))
            return Falla(error, QStringLiteral("No se pudo crear la base de datos %1").arg(ruta));
    }
    {
        BaseDatos base;
        ErrorSQL e;
        if (!base.Abre(ruta, &e)) return Falla(error, TextoErrorSQL(e));
        if (!CreaTablas(base, error) || !Semillas::Siembra(base, error)) return false;
        // Leave one self-contained file behind: copies of the installation
        // (the tests' template) must not depend on a write-ahead log.
        base.Ejecuta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (!CopiaListaTablas(raiz.filePath(QStringLiteral("TMP")), error)) return false;
    EscribeIni(QDir(raiz.absolutePath()).absolutePath() + u'/', usuario);
    return true;
}

QString TextoSinBase(const QString& ruta, const ErrorSQL& e) {
    return QStringLiteral("No se pudo abrir la base de datos ") + ruta + u'\n' + TextoErrorSQL(e);
}

}  // namespace Anfitrion
