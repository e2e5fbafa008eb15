#pragma once
#include "importacion/VentanaImportacion.h"

// The partners importer: the list of the principal partners of the return
// from its text file or workbook. sRegActuales counts the partners
// registered so far; the window stays open for further imports.
class frmImportarSocios : public VentanaImportacion {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sRegActuales MEMBER sRegActuales)
public:
    explicit frmImportarSocios(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sRuc;
    QString sRegActuales;

    void ProcesaArchivo();

protected:
    void Transfiere() override;
};
