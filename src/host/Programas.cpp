#include "Programas.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "Base.h"
#include "Globales.h"
#include "Perfil.h"

namespace Anfitrion {

QString LineaDeclaracion(const QString& ruc, const QString& numeroOrden) {
    const QString orden = numeroOrden.trimmed().isEmpty() ? QStringLiteral("0") : numeroOrden.trimmed();
    return QStringLiteral("06") + ruc.trimmed().leftJustified(15, u' ', true) +
           QString::fromLatin1(kCodFormulario) + QString::fromLatin1(kEjercicio) + QStringLiteral("00") +
           QStringLiteral("1") + orden.rightJustified(8, u'0', true);
}

bool LineaDeDeclaracion(BaseDatos& base, const QString& ruc, const QString& correl, QString* linea,
                        QString* error) {
    const QVariantList clave = {ruc, QString::fromLatin1(kEjercicio), QString::fromLatin1(kCodFormulario)};
    const QString donde = QStringLiteral(" WHERE doc_id_d=? AND tip_doc_d=6 AND periodo=? AND formulario=?");
    QString orden;
    if (correl.trimmed().isEmpty()) {
        if (!base.HayFila(QStringLiteral("SELECT 1 FROM CAB") + donde, clave)) {
            if (error) *error = QStringLiteral("No existe una declaración grabada para el RUC %1").arg(ruc);
            return false;
        }
    } else {
        QSqlQuery q =
            base.Consulta(QStringLiteral("SELECT norden FROM HCAB") + donde + QStringLiteral(" AND correl=?"),
                          clave + QVariantList{correl.trimmed()});
        if (!q.next()) {
            if (error) *error = QStringLiteral("No existe el envío %1 del RUC %2").arg(correl.trimmed(), ruc);
            return false;
        }
        if (!q.value(0).isNull()) orden = QString::number(q.value(0).toLongLong());
    }
    if (linea) *linea = LineaDeclaracion(ruc, orden);
    return true;
}

QString RutaPrograma(const QString& carpeta, const QString& nombre) {
    const QFileInfo f(QDir(carpeta).filePath(nombre));
    return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
}

int EjecutaYEspera(const QString& programa, const QStringList& argumentos, QString* error) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    // The programs choose their own folder (SysPath); start them from theirs.
    p.setWorkingDirectory(QFileInfo(programa).absolutePath());
    p.start(programa, argumentos);
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        if (error) *error = QStringLiteral("%1: %2").arg(programa, p.errorString());
        return -1;
    }
    return p.exitCode();
}

bool Lanza(const QString& programa, const QStringList& argumentos, QString* error) {
    if (QProcess::startDetached(programa, argumentos)) return true;
    if (error) *error = QStringLiteral("No se pudo iniciar %1").arg(programa);
    return false;
}

QString RutaBaseIni() {
    return ConSeparador(Perfil::LeeValor(QStringLiteral("DBPath"))) +
           Perfil::LeeValor(QStringLiteral("DBName"));
}

}  // namespace Anfitrion
