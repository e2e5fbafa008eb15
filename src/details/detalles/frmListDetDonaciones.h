#pragma once
#include "VentanaLista.h"

// Casilla 227: the donations of the open return, their total, and on leaving
// the reminder of the legal limit of each kind of donation present.
class frmListDetDonaciones : public VentanaLista {
    Q_OBJECT
public:
    explicit frmListDetDonaciones(QWidget* parent = nullptr);

    // The reminder of a donation type ("" for a type without one).
    static QString Recordatorio(const QString& tipo);

protected:
    DefListaDetalle Definicion() override;
    void Prepara() override;
    void AntesDeSalir() override;
};
