#pragma once
#include <QMainWindow>
#include <QToolBar>
#include <functional>

#include "BarradeEstadoZOV.h"

// Morvel's main window, its only modeless one: its menus and toolbar open
// every other window modally; its status bar shows the current return.
class MDIFrm : public QMainWindow {
    Q_OBJECT
public:
    MDIFrm();
    ~MDIFrm() override;
    // The rest of the start-up: constants, configuration, database, version,
    // the identity-document rows of parameter 044.
    void Form_Load();

    // Menu commands, by the menu item's name ("mnuNueva", "mnuSalir", ...).
    void Ejecuta(const QString& item);
    // Toolbar button by its index (1 to 10).
    void tlbMenu_ButtonClick(int indice);
    // "&Salir": deletes the two parameter 044 rows, then closes.
    void mnuSalir_Click();
    void MostrarHelp();
    void EstadoMenu(bool) {}
    void FormLoaded();

    // How the program ends once the window has gone; tests replace it.
    static void FijaFin(std::function<void()> fin);

    BarradeEstadoZOV* BarradeEstadoZOV1;
    QToolBar* tlbMenu;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaMenus();
    void CreaBarraHerramientas();
    void BlanqueaNombre() { BarradeEstadoZOV1->setRazonsocial(QString()); }
    void AbreLista(const QString& clase, const std::function<void(QDialog*)>& prepara = {});
    void AbreEnviadas(short modo, bool recuperar);
    void AbreConsulta(short modo);
    void AbreTrabajo(int opcion);
    void Imprime(bool enviadas);
    bool cerrado_ = false;
};
