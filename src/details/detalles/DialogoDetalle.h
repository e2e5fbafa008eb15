#pragma once
#include "registros/DialogoRegistro.h"

// The entry dialogs of the casilla details and of the declaration window's
// detail grids: the register frame, and, for a sent copy, the row only shown.
class DialogoDetalle : public DialogoRegistro {
    Q_OBJECT
public:
    void Form_Load() override;

protected:
    using DialogoRegistro::DialogoRegistro;
    // A sent copy: nothing can be typed or chosen, the save button is gone,
    // and "&Salir" leaves without a question.
    virtual void SoloLectura();
};
