#include "DialogoDetalle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "OpcionSiNo.h"

void DialogoDetalle::Form_Load() {
    DialogoRegistro::Form_Load();
    if (!bHistorico) return;
    SoloLectura();
    bCambio = false;
}

void DialogoDetalle::SoloLectura() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setReadOnly(true);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
    for (OpcionSiNo* o : findChildren<OpcionSiNo*>()) o->setEnabled(false);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable()) b->setEnabled(false);
    if (CmdGrabar) CmdGrabar->hide();
}
