#pragma once
#include "Ventanas.h"

class QPushButton;
class QWidget;
class UbigeoZOV;

// The ubigeo dialog. It takes and returns its values through the shared
// variables of Globales.h: detail mode (bUbigeoDetalle true) through
// sUbigeoCodigo and sUbigeoDescripcion, zone mode through sZonaUbigeo and
// sUbigeoZona. "&Aceptar" with nothing picked shows the host's message 39 and
// keeps the dialog open; "&Cancelar" changes nothing.
class frmUbigeo : public Ventana {
    Q_OBJECT
public:
    explicit frmUbigeo(QWidget* parent = nullptr);
    void Form_Load() override;

    UbigeoZOV* UbigeoZOV1;
    QPushButton* cmdAccion[2];

    // The one handler of both buttons: 0 "&Aceptar", 1 "&Cancelar".
    void cmdAccion_Click(int index);
};

// Creates the dialog, loads it, gives it `caption` when not empty (the zone
// caller's "Ubigeo Zona " + zone), centres it on the caller's window (the
// active one when none is given), shows it modally and releases it.
void MuestraUbigeo(const QString& caption = QString(), QWidget* llamador = nullptr);
