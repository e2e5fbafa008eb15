#pragma once
#include "VentanaLista.h"

// Casilla 123: the credits for income tax paid abroad and their total.
class frmLstDetFuenteExt : public VentanaLista {
    Q_OBJECT
public:
    explicit frmLstDetFuenteExt(QWidget* parent = nullptr);

protected:
    DefListaDetalle Definicion() override;
    void Prepara() override;
};
