#pragma once
#include "VentanaLista.h"

// Casilla 278: the companies that took part in a reorganisation with the
// declarant; the casilla receives how many there are.
class frmListaDetEmpReorg : public VentanaLista {
    Q_OBJECT
public:
    explicit frmListaDetEmpReorg(QWidget* parent = nullptr);
    void Form_Load() override;

protected:
    DefListaDetalle Definicion() override;
    void Prepara() override;
    QString Resultado() override;

private:
    void Cuenta();
    QLineEdit* TxtTotalEmpresas;
};
