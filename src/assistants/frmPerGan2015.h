#pragma once
#include "DetallePartes.h"

class QLineEdit;

// An income casilla of the income statement (461, 475, 476) split into its
// Peruvian-source and foreign-source parts, or the financial income of 473 in
// a two-by-two grid with its totals. The parts live in the declaration
// window's casilla matrix until the return is saved.
class frmPerGan2015 : public DetallePartes {
    Q_OBJECT
public:
    explicit frmPerGan2015(QWidget* parent = nullptr);

    void Form_Load() override;
    void Aceptar() override;

    QLineEdit* TxtTotal(int i) const { return totales_[i]; }

private:
    void CalculaTotales();
    bool Es473() const { return nCas == 473; }
    QLineEdit* totales_[5] = {};
    QLabel* lblCas_[10] = {};
    QLabel* lbl473_[6] = {};
    QLabel* lbltitulo_[3] = {};
    QLabel* lblBienes_ = nullptr;
};
