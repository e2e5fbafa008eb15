#include "FrmRecuperar.h"

#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Contexto.h"
#include "FrmContAbrirEnv.h"
#include "Globales.h"
#include "ListasDeclaracion.h"
#include "Mensajes.h"

namespace {
FrmContAbrirEnv* Lista() { return Ventanas::Actual<FrmContAbrirEnv>(QStringLiteral("FrmContAbrirEnv")); }
}  // namespace

FrmRecuperar::FrmRecuperar(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmRecuperar"));
    setWindowTitle(QStringLiteral("Recuperar Declaración"));
    auto* marco = new QGroupBox(QStringLiteral("Datos Origen"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QFormLayout(marco);
    auto caja = [&](const char* nombre, const char* etiqueta, int largo) {
        auto* c = new QLineEdit(marco);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setMaxLength(largo);
        c->setReadOnly(true);
        c->setEnabled(false);
        c->setMinimumWidth(largo > 11 ? 300 : 120);
        f->addRow(QString::fromUtf8(etiqueta), c);
        return c;
    };
    TxtRuc = caja("TxtRuc", "RUC :", 11);
    TxtRazon = caja("TxtRazon", "Razon Social :", 40);
    TxtNOrden = caja("TxtNOrden", "Nro de Orden :", 11);
    TxtFechaE = caja("TxtFechaE", "Fecha de Envío :", 11);
    CmdGrabar = new QPushButton(QStringLiteral("&Recuperar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(CmdGrabar);
    b->addWidget(CmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addLayout(b);
    connect(CmdGrabar, &QPushButton::clicked, this, &FrmRecuperar::CmdGrabar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmRecuperar::Form_Load() {
    PreparaVentana(this, 0);
    const FrmContAbrirEnv* lista = Lista();
    if (!lista) return;
    TxtRuc->setText(lista->Valor(0).trimmed());
    TxtRazon->setText(lista->Valor(1).trimmed());
    TxtNOrden->setText(lista->Valor(4).trimmed());
    TxtFechaE->setText(lista->Valor(5).trimmed());
}

void FrmRecuperar::CmdGrabar_Click() {
    const FrmContAbrirEnv* lista = Lista();
    if (!lista) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ErrorSQL e;
    const auto r = ListasDeclaracion::RecuperaDeclaracion(sCodFormulario, TxtRuc->text().trimmed(),
                                                          sEjercicio, lista->Valor(7).trimmed(), &e);
    QGuiApplication::restoreOverrideCursor();
    if (r == ListasDeclaracion::Recuperacion::Fallida)
        Mensajes::Muestra(e.texto + QStringLiteral("\n ") + QString::number(e.numero), Msg::Critico,
                          QStringLiteral("Error"));
    Mensajes::Muestra(r == ListasDeclaracion::Recuperacion::Hecha
                          ? QStringLiteral("Se termino de recuperar la información satisfactoriamente.")
                          : QStringLiteral("No se recupero la información."),
                      Msg::Exclamacion, windowTitle());
}
