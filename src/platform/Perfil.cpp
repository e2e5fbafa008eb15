#include "Perfil.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "TextoWin.h"

namespace Perfil {

QString CarpetaConfiguracion() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir(base).filePath(QStringLiteral("orvanto"));
}

QString RutaIni() { return QDir(CarpetaConfiguracion()).filePath(QStringLiteral("KV000.INI")); }

namespace {

bool EsSeccion(const QString& linea, QString* nombre) {
    const QString t = linea.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']')) return false;
    *nombre = t.mid(1, t.size() - 2).trimmed();
    return true;
}

}  // namespace

QString LeeValor(const QString& clave, const QString& seccion, const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QStringList lineas = TextoWin::Decodifica(f.readAll()).split(u'\n');
    bool dentro = false;
    for (QString linea : lineas) {
        if (linea.endsWith(u'\r')) linea.chop(1);
        QString nombre;
        if (EsSeccion(linea, &nombre)) {
            dentro = nombre.compare(seccion, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!dentro) continue;
        const int igual = linea.indexOf(u'=');
        if (igual < 0) continue;
        if (linea.left(igual).trimmed().compare(clave, Qt::CaseInsensitive) != 0) continue;
        // The profile reader copies at most 254 characters, then blanks are trimmed.
        return linea.mid(igual + 1).left(254).trimmed();
    }
    return QString();
}

bool EscribeValor(const QString& clave, const QString& valor, const QString& seccion,
                  const QString& archivo) {
    QStringList lineas;
    {
        QFile f(archivo);
        if (f.open(QIODevice::ReadOnly)) {
            lineas = TextoWin::Decodifica(f.readAll()).split(u'\n');
            for (QString& l : lineas)
                if (l.endsWith(u'\r')) l.chop(1);
            if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
        }
    }
    int inicio = -1, fin = lineas.size();
    for (int i = 0; i < lineas.size(); ++i) {
        QString nombre;
        if (EsSeccion(lineas[i], &nombre)) {
            if (inicio >= 0) {
                fin = i;
                break;
            }
            if (nombre.compare(seccion, Qt::CaseInsensitive) == 0) inicio = i;
        }
    }
    const QString nueva = clave + u'=' + valor;
    if (inicio < 0) {
        lineas << (u'[' + seccion + u']') << nueva;
    } else {
        bool hecho = false;
        for (int i = inicio + 1; i < fin; ++i) {
            const int igual = lineas[i].indexOf(u'=');
            if (igual >= 0 && lineas[i].left(igual).trimmed().compare(clave, Qt::CaseInsensitive) == 0) {
                // A key that already reads so is not written again (the
                // programs rewrite some keys at every start).
                if (lineas[i] == nueva) return true;
                lineas[i] = nueva;
                hecho = true;
                break;
            }
        }
        if (!hecho) {
            int pos = fin;
            while (pos > inicio + 1 && lineas[pos - 1].trimmed().isEmpty()) --pos;
            lineas.insert(pos, nueva);
        }
    }
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    // A write the disk has no room for leaves the file as it was.
    return Archivos::Reemplaza(
        archivo, TextoWin::Codifica(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), nullptr);
}

}  // namespace Perfil
