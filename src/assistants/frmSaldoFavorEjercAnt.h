#pragma once
#include <QHash>

#include "VentanaAsistente.h"

class CajaImporte;
class QLabel;
class QPushButton;

// Casilla 127, the balance in favour of the previous exercise still unapplied:
// casilla 202 (the balance) less 203 and 204 (the parts applied in the
// exercise and in the next year), never below 0. The three casillas are rows
// of the stored return in DET, written at once on "Aceptar"; the declaration
// window puts them back when the user leaves the return without saving.
class frmSaldoFavorEjercAnt : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmSaldoFavorEjercAnt(QWidget* parent = nullptr);

    QString sTotal;  // casilla 127, in and out

    void Form_Load() override;
    void Aceptar();
    void Salir();
    CajaImporte* txtValor(int casilla) const { return cajas_.value(casilla); }

protected:
    // The close box leaves as "&Salir" does, so the casilla comes back in
    // its bracketed form.
    void reject() override { Salir(); }

private:
    void Calcula();
    void MensajeCierre();
    QHash<int, CajaImporte*> cajas_;
    QHash<int, QLabel*> rotulos_;
    QPushButton *aceptar_ = nullptr, *salir_ = nullptr;
};
