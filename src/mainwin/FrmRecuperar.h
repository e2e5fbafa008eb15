#pragma once
#include <QLineEdit>
#include <QPushButton>

#include "Ventanas.h"

// Shows which sent copy will be brought back and brings it back into the
// working tables. It reads the current row of the open list of sent copies.
class FrmRecuperar : public Ventana {
    Q_OBJECT
public:
    explicit FrmRecuperar(QWidget* parent = nullptr);
    void Form_Load() override;
    void CmdGrabar_Click();

    QLineEdit* TxtRuc;
    QLineEdit* TxtRazon;
    QLineEdit* TxtNOrden;
    QLineEdit* TxtFechaE;
    QPushButton* CmdGrabar;
    QPushButton* CmdCancelar;
};
