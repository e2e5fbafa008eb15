#include "FrmContAbrir.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Contexto.h"
#include "Globales.h"
#include "Listas.h"
#include "ListasDeclaracion.h"
#include "Mensajes.h"
#include "Rutinas.h"

namespace {
struct TextosModo {
    int modo;
    const char* boton;
    const char* etiqueta;
    const char* titulo;
};
const TextosModo kModos[] = {
    {1, "&Modificar", "Seleccione la Declaración que desea modificar :", "Modificar Declaraciones"},
    {3, "&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones"},
};
}  // namespace

FrmContAbrir::FrmContAbrir(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmContAbrir"));
    setWindowTitle(QStringLiteral("Actualizar Declaraciones"));
    Frame1 = new QGroupBox(QStringLiteral("Declaraciones Registradas"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Seleccione la Declaración que desea actualizar :"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    grdContrib = new Grilla(Frame1);
    grdContrib->setObjectName(QStringLiteral("grdContrib"));
    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(Label1);
    marco->addWidget(grdContrib);
    const char* textos[2] = {"&Modificar", "&Salir"};
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (int i = 0; i < 2; ++i) {
        CmdOpciones[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        CmdOpciones[i]->setObjectName(QStringLiteral("CmdOpciones(%1)").arg(i));
        connect(CmdOpciones[i], &QPushButton::clicked, this, [this, i] { CmdOpciones_Click(i); });
        botones->addWidget(CmdOpciones[i]);
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(botones);
    resize(840, 300);
    MuestraEstados(grdContrib, 4);
    connect(grdContrib, &Grilla::DobleClick, this, [this] { CmdOpciones_Click(0); });
    connect(grdContrib, &Grilla::CambioFila, this, &FrmContAbrir::FilaCambiada);
}

void FrmContAbrir::Form_Load() {
    PreparaVentana(this, 1039);
    for (const TextosModo& m : kModos)
        if (m.modo == iOpcion) {
            CmdOpciones[0]->setText(QString::fromUtf8(m.boton));
            Label1->setText(QString::fromUtf8(m.etiqueta));
            setWindowTitle(QString::fromUtf8(m.titulo));
        }
    pCargadatos();
    // Wide enough for the grid's five columns without scrolling.
    AnchoParaColumnas(this, grdContrib);
}

void FrmContAbrir::pCargadatos() {
    const auto c = ListasDeclaracion::ConsultaTrabajo();
    const ErrorSQL e = CargaLista(
        grdContrib, c.sql, c.valores,
        {{"RUC", 2196}, {"Razón Social", 4445}, {"Periodo", 1931}, {"Formulario", 2064}, {"Estado", 1005}});
    // Reported once, so that a list that cannot load never holds the user in messages.
    if (e.Hay())
        Mensajes::Muestra(QString::number(e.numero) + u'\n' + e.texto, Msg::Critico, QStringLiteral("Error"));
    // A remembered row beyond the list (a return gone meanwhile) falls on the last one.
    if (Filas() > 0) grdContrib->FijaFilaActual(std::min<long>(lPosicionFila, Filas() - 1));
}

QString FrmContAbrir::Valor(int columna) const { return TextoColumna(grdContrib, columna); }

void FrmContAbrir::CmdOpciones_Click(int indice) {
    if (indice == 1) {
        ActualizaBarra(QString(), QString(), sEjercicio, sCodFormulario);
        accept();
        return;
    }
    if (Filas() == 0) return;
    if (iOpcion == 1) Modifica();
    if (iOpcion == 3) Elimina();
}

void FrmContAbrir::Modifica() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    AbreDeclaracion(1, {Valor(0).trimmed(), Valor(1).trimmed(), false});
    lPosicionFila = grdContrib->FilaActual();
    QGuiApplication::restoreOverrideCursor();
    pCargadatos();
}

void FrmContAbrir::Elimina() {
    const QString pregunta =
        QStringLiteral("¿Confirma que va a eliminar la declaración de\r\n\r\n") + Valor(1).trimmed() + u'?';
    if (Mensajes::Muestra(pregunta, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, windowTitle()) != Msg::RSi)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const ErrorSQL e = ListasDeclaracion::EliminaDeclaracion(Valor(0));
    QGuiApplication::restoreOverrideCursor();
    if (e.Hay())
        Mensajes::Muestra(QString::number(e.numero) + u'\n' + e.texto, Msg::Critico, QStringLiteral("Error"));
    lPosicionFila = 0;
    pCargadatos();
}

void FrmContAbrir::FilaCambiada() {
    if (!isEnabled()) return;
    ActualizaBarra(Valor(0).trimmed(), Valor(1).trimmed(), sEjercicio, sCodFormulario);
}
