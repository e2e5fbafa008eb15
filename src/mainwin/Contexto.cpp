#include "Contexto.h"

#include <QApplication>
#include <QMainWindow>
#include <QShortcut>
#include <QWidget>

#include "InicioMorvel.h"

void PreparaVentana(QWidget* ventana, int idAyuda, bool centra) {
    ventana->setProperty("HelpContextID", idAyuda);
    if (!ventana->property("atajoAyuda").toBool()) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), ventana);
        QObject::connect(f1, &QShortcut::activated, [] { InicioMorvel::MostrarHelp(); });
        ventana->setProperty("atajoAyuda", true);
    }
    if (!centra) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIFrm") && w != ventana) {
            const QRect m = w->geometry();
            ventana->move(m.x() + (m.width() - ventana->width()) / 2, m.y() + (m.height() - ventana->height()) / 2);
            return;
        }
}
