#pragma once
// Runs one of the programs as the host does, in the test's own configuration
// (XDG_CONFIG_HOME of the test process), with its own runtime folder for the
// single-instance lock and a fixed clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStringList>

#include "ImprimeQString.h"
#include "TextoWin.h"

struct CorridaPrograma {
    int codigo = -1;
    QString errores;  // standard error: the messages of a run without a display
};

inline QString CarpetaRuntime(const QString& base) {
    const QString r = base + QStringLiteral("runtime");
    QDir().mkpath(r);
    QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return r;
}

inline CorridaPrograma CorrePrograma(const QString& programa, const QStringList& argumentos,
                                     const QString& runtime,
                                     const QString& ahora = QStringLiteral("2020-03-05T17:04:09")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ORV_AHORA"), ahora);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORV_BIN_DIR "/") + programa, argumentos);
    CorridaPrograma r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        ADD_FAILURE() << programa.toStdString() << " did not finish";
        return r;
    }
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.errores = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The bytes of a file, or a marker when it is missing.
inline QByteArray LeeBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// The bytes a file of these lines holds: Windows-1252, CR LF.
inline QByteArray BytesDe(const QStringList& lineas) {
    QByteArray b;
    for (const QString& l : lineas) b += TextoWin::Codifica(l) + "\r\n";
    return b;
}

// The command line of a return, as the host builds it.
inline QString LineaDe(const QString& ruc, const QString& periodo = QStringLiteral("201900"),
                       const QString& orden = QStringLiteral("00000042")) {
    return QStringLiteral("06") + ruc.leftJustified(15) + QStringLiteral("0QVZ") + periodo +
           QStringLiteral("1") + orden;
}
