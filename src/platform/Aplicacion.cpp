#include "Aplicacion.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Mensajes.h"

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) { CargaTraducciones(this); }

bool Aplicacion::CargaTraducciones(QCoreApplication* app) {
    // The system speaks Spanish: so must Qt's own dialogs and buttons.
    auto* qt = new QTranslator(app);
    if (!qt->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return app->installTranslator(qt);
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    return Protegido([&] { return QApplication::notify(receptor, evento); });
}

bool Aplicacion::Protegido(const std::function<bool()>& f) {
    try {
        return f();
    } catch (const ErrorEjecucion& e) {
        Mensajes::ErrorEjecucion(e);
        return false;
    }
}
