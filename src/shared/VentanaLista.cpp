#include "VentanaLista.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "Grilla.h"
#include "Vb.h"

VentanaLista::VentanaLista(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* v = new QVBoxLayout(this);
    fraGrid = new QGroupBox(this);
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    auto* fv = new QVBoxLayout(fraGrid);
    grdDetalleCasilla = new Grilla(fraGrid);
    grdDetalleCasilla->setObjectName(QStringLiteral("grdDetalleCasilla"));
    fv->addWidget(grdDetalleCasilla, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    Label12 = new QLabel(fraGrid);
    Label12->setObjectName(QStringLiteral("Label12"));
    lblTotal = new QLabel(fraGrid);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setFrameShape(QFrame::Box);
    lblTotal->setMinimumWidth(140);
    pie->addWidget(Label12);
    pie->addWidget(lblTotal);
    fv->addLayout(pie);
    v->addWidget(fraGrid, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* textos[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Salir"};
    for (int i = 0; i < 4; ++i) {
        cmdAccion[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdAccion[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion[i]->setAutoDefault(false);
        botones->addWidget(cmdAccion[i]);
    }
    botones->addStretch();
    v->addLayout(botones);
    resize(500, 288);
}

void VentanaLista::Form_Load() {
    lista_ = new ListaDetalle(Definicion(), this, grdDetalleCasilla, {cmdAccion[0], cmdAccion[1], cmdAccion[2], cmdAccion[3]});
    lista_->otraAccion = [this](int i) {
        if (i == 3) Salir();
    };
    lista_->FijaCajaTotal(total_ ? total_ : lblTotal);
    Prepara();
    lista_->Enlaza();
    if (bHistorico)
        for (int i = 0; i < 3; ++i) cmdAccion[i]->setEnabled(false);
}

QString VentanaLista::Resultado() {
    const QString t = lista_ ? lista_->Total() : QString();
    return t.isEmpty() ? QString() : Vb::Formato(t, formatoResultado);
}

void VentanaLista::Salir() {
    AntesDeSalir();
    sTotal = Resultado();
    accept();
}

void VentanaLista::reject() { Salir(); }

QLineEdit* VentanaLista::CajaTotal(const QString& nombre) {
    auto* caja = new CajaImporte(fraGrid);
    caja->setObjectName(nombre);
    caja->FijaFormatos(QString(), QString());
    caja->setEnabled(false);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setMinimumWidth(lblTotal->minimumWidth());
    delete fraGrid->layout()->replaceWidget(lblTotal, caja);  // the label's item is ours to free
    lblTotal->hide();
    total_ = caja;
    return caja;
}
