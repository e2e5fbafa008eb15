#pragma once
#include "importacion/VentanaImportacion.h"

// The detail importer: one window for the nine kinds of detail file, chosen
// by its opener through sTipo. Its result bEstado is True when the last
// import that ran to its end added every line without a refusal or an update;
// for the kinds an assistant or annex opens (6 to 10), True once an import
// of this opening kept a line, so that the opener takes what was kept.
class frmImportarGastoPresent : public VentanaImportacion {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(bool bEstado MEMBER bEstado)
public:
    explicit frmImportarGastoPresent(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sRuc;
    QString sCasilla;
    QString sCorrel;
    QString sTipo;
    bool bEstado = false;

    // The import of the selected file (the driver of one Aceptar).
    void ProcesaArchivo();

protected:
    void Transfiere() override;
};
