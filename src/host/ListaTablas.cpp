#include "ListaTablas.h"

#include <QDir>
#include <QFile>

static void IniciaRecursosAnfitrion() { Q_INIT_RESOURCE(anfitrion); }

namespace Anfitrion {

bool CopiaListaTablas(const QString& carpetaTmp, QString* error) {
    IniciaRecursosAnfitrion();
    const QString destino = QDir(carpetaTmp).filePath(QStringLiteral("envQVZ.txt"));
    if (QFileInfo::exists(destino)) return true;
    if (QFile::copy(QStringLiteral(":/anfitrion/envQVZ.txt"), destino)) {
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return true;
    }
    if (error) *error = QStringLiteral("No se pudo crear el archivo %1").arg(destino);
    return false;
}

}  // namespace Anfitrion
