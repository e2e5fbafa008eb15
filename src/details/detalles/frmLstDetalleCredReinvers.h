#pragma once
#include "VentanaLista.h"

// The credits of casillas 136, 125 and 129, the other additions and
// deductions behind boxes 546 and 554 of the casilla 103 and 105 assistants,
// and the other additions ("1") or deductions ("2") of one concession or
// block of a sector annex: one list window chosen by sCasilla.
class frmLstDetalleCredReinvers : public VentanaLista {
    Q_OBJECT
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sNumLote_Con MEMBER sNumLote_Con)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
public:
    explicit frmLstDetalleCredReinvers(QWidget* parent = nullptr);
    QString sNumAnexo, sNumLote_Con, sTipo;

protected:
    DefListaDetalle Definicion() override;
    void Prepara() override;

private:
    // Lists "1" and "2" work on the sector annexes' table.
    bool Otras() const;
};
