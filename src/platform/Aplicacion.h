#pragma once
#include <QApplication>
#include <functional>

#include "Decimal.h"

// The application object of the programs with windows. A run-time error of
// the system (ErrorEjecucion, such as an overflow) that no handler took is
// shown as the classic run-time shows it, and the program goes on with the
// next event instead of ending: what the user typed is still there to save.
class Aplicacion : public QApplication {
public:
    Aplicacion(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

    // Installs Qt's own Spanish texts (standard buttons, file and print
    // dialogs) in the application; false when they could not be read.
    static bool CargaTraducciones(QCoreApplication* app);

    // Runs f, showing a run-time error that reaches here; false when one did.
    static bool Protegido(const std::function<bool()>& f);
};
