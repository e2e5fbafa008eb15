#pragma once
#include "VentanaLista.h"

// Casilla 150: the investments in the Amazonía and their total. No window of
// this edition opens it.
class frmListDetInverAmazonia : public VentanaLista {
    Q_OBJECT
public:
    explicit frmListDetInverAmazonia(QWidget* parent = nullptr);

protected:
    DefListaDetalle Definicion() override;
    void Prepara() override;
};
