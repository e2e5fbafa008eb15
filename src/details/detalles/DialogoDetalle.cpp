#include "DialogoDetalle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "OpcionSiNo.h"

// Closing hides the dialog, and the box that had the focus reacts to losing it
// (its formats, its handlers): by then the dialog's own parts are gone, so its
// controls no longer reach it.
DialogoDetalle::~DialogoDetalle() {
    for (QObject* c : findChildren<QObject*>()) QObject::disconnect(c, nullptr, this, nullptr);
}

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
