#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ListasArchivos.h"
#include "Ventanas.h"
#include "importacion/ProcesoArchivo.h"

// The window every detail importer shares: a drive, a folder and a file
// list to pick the file, the results frame with its three counters, a
// progress bar, "&Aceptar" and "&Salir". It closes through "&Salir" or
// Escape, which does the same, never through its close box. While an import
// runs, "&Aceptar" is off and "&Salir" stops the import (nothing of it is
// written) and closes the window.
//
// A subclass sets its caption and file pattern in Form_Load (CargaListas)
// and runs its import from cmdTransferir_Click through Importa().
class VentanaImportacion : public Ventana {
    Q_OBJECT
public:
    explicit VentanaImportacion(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QLabel* Label1_1;
    ListaUnidades* Drive1;
    ListaCarpetas* DirDirectorio;
    ListaArchivos* flFiles;
    QLabel* lblTransferidos;
    QLabel* lblModificados;
    QLabel* lblRechazados;
    QProgressBar* ProgressBar1;
    QPushButton* cmdTransferir;
    QPushButton* cmCancelar;

    QString sUnidadAnterior;
    // Help topic of the window: set at load, and again when it is activated.
    int HelpContextID = 0;
    int iAyudaActivacion = 0;

    // Aceptar: "En el directorio no existen archivos a importar." when the
    // file list is empty; otherwise the subclass's import.
    void cmdTransferir_Click();
    void cmCancelar_Click();

    bool Importando() const { return importando_; }
    // The folder where the lists start: the root of the program's drive
    // (tests and the demo point it elsewhere before the window loads).
    static void FijaCarpetaInicial(const QString& carpeta);

    void reject() override;

protected:
    // Points the lists at the starting folder and sets the file pattern.
    void CargaListas(const QString& patron);
    // The subclass's import of the selected file.
    virtual void Transfiere() = 0;
    // Runs one import with the window's progress and cancel.
    Importacion::FinProceso Importa(const Importacion::Proceso& p, Importacion::TipoLinea& tipo);
    // Runs an import of the window's own kind: "&Aceptar" off, "&Salir"
    // stopping it, progress and cancel through the Avance it is given.
    void CorreImportacion(const std::function<void(Importacion::Avance&)>& trabajo);
    // The counters of the results frame.
    virtual void MuestraConteos(const Importacion::Conteos& c);
    // Whether "&Aceptar" refuses an empty file list; a window whose file
    // name is fixed looks for it on its own.
    virtual bool ExigeArchivoListado() const { return true; }
    // The process of the window's selected file, with its caption and folder.
    Importacion::Proceso ProcesoBase() const;

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void UnidadIlegible(const QString& unidad, int causa);
    class AvanceVentana;
    bool importando_ = false;
    bool cancelado_ = false;
};
