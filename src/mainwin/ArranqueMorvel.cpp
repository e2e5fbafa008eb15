#include "ArranqueMorvel.h"

#include <QDir>
#include <QFontDatabase>
#include <thread>

#include "Base.h"
#include "Consultas.h"
#include "FrmContAbrir.h"
#include "FrmContAbrirEnv.h"
#include "FrmRecuperar.h"
#include "InstanciaUnica.h"
#include "MDIFrm.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "Ventanas.h"
#include "cWindows.h"

namespace Arranque {

namespace {
Candado g_candado;

// The database the load will open: a relative path names a file of the
// program folder, which the load makes the current one.
QString BaseDeLaCarga() {
    const QString ruta = RutaBaseIni();
    if (ruta.isEmpty() || QDir::isAbsolutePath(ruta)) return ruta;
    QString sistema = Perfil::LeeValor(QStringLiteral("SysPath"));
    sistema.replace(u'\\', u'/');
    return QDir(sistema).absoluteFilePath(ruta);
}
}  // namespace

Comprobacion Comprobacion::Impedida(const QString& mensaje) {
    Comprobacion c(false);
    c.impedimento = mensaje;
    return c;
}

void FijaCandado(Candado c) { g_candado = std::move(c); }

void InstalaEscritorio() {
    static InstanciaUnica unica(QStringLiteral("morvel"));
    FijaCandado([]() -> Comprobacion {
        if (!unica.Adquiere()) return false;
        // Each user has a runtime folder of his own; the work tables belong
        // to the database, and one copy edits them, whoever runs it. Only
        // where there is no lock at all (no database yet, which the load
        // reports, or one this user may not write, in a folder he may not
        // write either) is this user's own copy the one check. A file
        // standing where the lock file beside the database goes refuses the
        // start, and the message names it.
        static InstanciaPorBase porBase(QStringLiteral("morvel"), BaseDeLaCarga());
        switch (porBase.Adquiere()) {
            case InstanciaPorBase::Estado::Tomada:
            case InstanciaPorBase::Estado::SinCandado:
                return true;
            case InstanciaPorBase::Estado::OtraCopia:
                return false;
            case InstanciaPorBase::Estado::Impedida:
                break;
        }
        return Comprobacion::Impedida(
            QStringLiteral("No se pudo usar el archivo de bloqueo ") + porBase.Ruta() + QStringLiteral(": ") +
            porBase.Motivo() +
            QStringLiteral(".\nSin él no se puede comprobar si la aplicación ya se encuentra en ejecución "
                           "con otro usuario. Corrija ese archivo o sus permisos y vuelva a ejecutar el "
                           "módulo."));
    });
}

MDIFrm* Main() {
    if (!cWindows().CorreApp(QStringLiteral("ZOV"))) {
        Mensajes::Muestra(QStringLiteral("Debe ejecutar este módulo desde el Orvanto"), Msg::Critico,
                          QStringLiteral("Error al ejecutar el módulo"));
        return nullptr;
    }
    const Comprobacion copia = g_candado ? g_candado() : Comprobacion(false);
    if (!copia.impedimento.isEmpty()) {
        Mensajes::Muestra(copia.impedimento, Msg::Critico, QStringLiteral("Error al ejecutar el módulo"));
        return nullptr;
    }
    if (!copia.unica) {
        Mensajes::Muestra(QStringLiteral("La Aplicación ya se encuentra en ejecución"), Msg::Informacion,
                          QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
        return nullptr;
    }
    // Two slow first steps of the load are taken ahead on worker threads
    // while the main window is built, each finished before its turn comes:
    // the list of the system's fonts (fontconfig reads its configuration
    // and caches), which the window's first text waits for, and the opening
    // of the database, where SQLite reads the whole schema, which the load
    // takes over when it reaches it (it reads KV000.INI again then, and
    // opens anew if the path has changed).
    std::jthread fuentes([] { QFontDatabase::families(); });
    dbBase.PreparaApertura(RutaBaseIni());
    auto* ventana = new MDIFrm;
    fuentes.join();
    ventana->Form_Load();
    return ventana;
}

}  // namespace Arranque

void RegistraMainwinVentanas() {
    Ventanas::Registra(QStringLiteral("FrmContAbrir"), [] { return new FrmContAbrir; });
    Ventanas::Registra(QStringLiteral("FrmContAbrirEnv"), [] { return new FrmContAbrirEnv; });
    Ventanas::Registra(QStringLiteral("FrmRecuperar"), [] { return new FrmRecuperar; });
    Ventanas::Registra(QStringLiteral("FrmConsultas"), [] { return new FrmConsultas; });
    Ventanas::Registra(QStringLiteral("FrmConsist"), [] { return new FrmConsist; });
    Ventanas::Registra(QStringLiteral("frmAcercade"), [] { return new frmAcercade; });
    Ventanas::Registra(QStringLiteral("Dialog_Inicial"), [] { return new Dialog_Inicial; });
}
