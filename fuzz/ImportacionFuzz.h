#pragma once
// What the import-line harnesses share: one installation in a temporary
// folder (host tables, the installer's reference rows, the two letter-coded
// document types), dbBase open on it, and one import of the input's lines
// through the whole headless path: the shape pass, then the lines through
// the kind's checks and saver, inside a unit of work that is always rolled
// back so that every input meets the same tables.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Anfitrion.h"
#include "EntradaFuzz.h"
#include "Base.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "Instalador.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "importacion/Importacion.h"

namespace ImportacionFuzz {

struct InformeMudo : Importacion::Informe {
    void InsertaLineaRep(const QString&) override {}
};

// The installation, once; the application object is a QApplication (on the
// offscreen platform unless told otherwise), so that a harness can build the
// window an import runs in. Our driver deletes it at the end of its run,
// after the connection and any window a harness hands to
// OrvFuzzAlTerminar (its hooks run last first), so that nothing hanging from
// it is reported as leaked; under libFuzzer it lives as long as the process.
inline QString Inicia() {
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        if (OrvFuzzAlTerminar) OrvFuzzAlTerminar([] { delete QCoreApplication::instance(); });
    }
    static QTemporaryDir dir;
    static GrabadorMensajes mensajes;
    static bool listo = false;
    if (!listo) {
        qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("cfg")).toLocal8Bit());
        const QString sys = QDir(dir.path()).filePath(QStringLiteral("sys"));
        if (!Anfitrion::CreaInstalacion(sys, QStringLiteral("ADMIN"))) abort();
        if (!dbBase.Abre(QDir(sys).filePath(Anfitrion::NombreBase()))) abort();
        if (!Instalador::Instala(dbBase)) abort();
        sCodFormulario = QString::fromLatin1(kCodFormulario);
        sEjercicio = QString::fromLatin1(kEjercicio);
        InicioMorvel::GrabaDocumentos044();
        // Closed while Qt's SQL registry still stands, whatever way the run ends.
        if (OrvFuzzAlTerminar) OrvFuzzAlTerminar([] { dbBase.Cierra(); });
        else std::atexit([] { dbBase.Cierra(); });
        listo = true;
    }
    return dir.filePath(QStringLiteral("entrada.txt"));
}

// Writes the bytes as a user's file; its path.
inline QString Escribe(const uint8_t* data, size_t size) {
    const QString ruta = Inicia();
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return ruta;
}

// Writes the bytes as a user's file and imports them with the kind.
inline void Importa(const uint8_t* data, size_t size, Importacion::TipoLinea& tipo, int campos, bool alMenos,
                    int tamano) {
    const QString ruta = Escribe(data, size);
    Importacion::LectorLineas lector;
    if (!lector.Abre(ruta)) abort();
    const auto forma = Importacion::RevisaForma(lector, {campos, alMenos});
    Transaccion siempreDeshecha;
    InformeMudo informe;
    // Lines of any shape go through the checks too: the shape pass guards
    // the windows, the checks must hold on their own.
    Importacion::ImportaLineas(lector, campos, tipo, informe, nullptr, tamano);
    (void)forma;
}

}  // namespace ImportacionFuzz
