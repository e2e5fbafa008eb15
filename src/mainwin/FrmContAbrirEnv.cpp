#include "CursorOcupado.h"
#include "FrmContAbrirEnv.h"
#include "ColumnasGrilla.h"
#include "Rutinas.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Contexto.h"
#include "Globales.h"
#include "Listas.h"
#include "ListasDeclaracion.h"
#include "Mensajes.h"

namespace {
enum Modo { Registrar, Eliminar, Recuperar, Ninguno };

Modo ModoActual() {
    if (bRecuperar) return Recuperar;
    if (iOpcionMenu == 1) return Registrar;
    if (iOpcionMenu == 3) return Eliminar;
    return Ninguno;
}

struct TextosModo {
    const char* boton;
    const char* etiqueta;
    const char* titulo;
};
const TextosModo kModos[] = {
    {"&Registrar",
     "Seleccione la Declaración en la que desea registrar el número de orden asignado por TAVRO :",
     "Registrar número de orden"},
    {"&Eliminar", "Seleccione la Declaración que desea eliminar :", "Eliminar Declaraciones Enviadas"},
    {"&Recuperar", "Seleccione la Declaración que desea recuperar :", "Recuperar Declaraciones Enviadas"},
};

void MuestraError(const ErrorSQL& e) {
    Mensajes::Muestra(e.texto + QStringLiteral("\n ") + QString::number(e.numero), Msg::Critico,
                      QStringLiteral("Error"));
}
}  // namespace

FrmContAbrirEnv::FrmContAbrirEnv(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmContAbrirEnv"));
    setWindowTitle(QStringLiteral("Registrar número de orden"));
    Frame1 = new QGroupBox(QStringLiteral("Declaraciones Enviadas"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Seleccione la Declaración que desea actualizar :"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    Label1->setWordWrap(true);
    grdContrib = new Grilla(Frame1);
    grdContrib->setObjectName(QStringLiteral("grdContrib"));
    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(Label1);
    marco->addWidget(grdContrib);
    const char* textos[3] = {"&Modificar", "&Salir", "&Visualizar"};
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (int i : {2, 0, 1}) {
        CmdOpciones[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        CmdOpciones[i]->setObjectName(QStringLiteral("CmdOpciones(%1)").arg(i));
        connect(CmdOpciones[i], &QPushButton::clicked, this, [this, i] { CmdOpciones_Click(i); });
        botones->addWidget(CmdOpciones[i]);
    }
    CmdOpciones[2]->setVisible(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(botones);
    resize(613, 302);  // 9195 x 4530 twips
    connect(grdContrib, &Grilla::DobleClick, this, [this] { CmdOpciones_Click(0); });
    connect(grdContrib, &Grilla::CambioFila, this, &FrmContAbrirEnv::FilaCambiada);
}

void FrmContAbrirEnv::Form_Load() {
    PreparaVentana(this, 1040);
    const Modo m = ModoActual();
    if (m != Ninguno) {
        CmdOpciones[0]->setText(QString::fromUtf8(kModos[m].boton));
        Label1->setText(QString::fromUtf8(kModos[m].etiqueta));
        setWindowTitle(QString::fromUtf8(kModos[m].titulo));
    }
    CmdOpciones[2]->setVisible(m == Recuperar);
    Activa();
    grdContrib->setEnabled(Filas() > 0);
    // Wide enough for the grid's columns without scrolling, as the list of
    // working returns, and centred at that width.
    AnchoParaColumnas(this, grdContrib);
    CentraForm(this);
    PunteroNormal();
}

void FrmContAbrirEnv::Activa() {
    const auto c = ListasDeclaracion::ConsultaEnviadas();
    const ErrorSQL e = CargaLista(grdContrib, c.sql, c.valores,
                                  {{"RUC", 2249},
                                   {"Razón Social", 4763},
                                   {"Periodo", 1402},
                                   {"Formulario", 1667},
                                   {"N. Orden", 1455},
                                   {"Fecha Env.", 1720},
                                   {"Control", 1402},
                                   {"Correl", 1138}});
    grdContrib->setColumnHidden(7, true);
    if (e.Hay()) MuestraError(e);
    if (grdContrib->isEnabled()) grdContrib->setFocus();
    if (Filas() > 0) grdContrib->FijaFilaActual(std::min<long>(lPosicionFila, Filas() - 1));
}

QString FrmContAbrirEnv::Valor(int columna) const { return TextoColumna(grdContrib, columna); }

void FrmContAbrirEnv::CmdOpciones_Click(int indice) {
    if (indice == 1) {
        MuestraSinMarca(QString(), QString());
        accept();
        return;
    }
    if (Filas() == 0) return;
    const Modo m = ModoActual();
    if (indice == 2)
        AbreCopia(false);
    else if (m == Registrar)
        AbreCopia(true);
    else if (m == Recuperar)
        Recupera();
    else if (m == Eliminar)
        Elimina();
}

void FrmContAbrirEnv::AbreCopia(bool deshabilita) {
    if (deshabilita) setEnabled(false);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    lPosicionFila = grdContrib->FilaActual();
    AbreDeclaracion(1, {Valor(0).trimmed(), Valor(1).trimmed(), true, Valor(7), Valor(6).trimmed()});
    setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    Activa();
}

void FrmContAbrirEnv::Recupera() {
    setEnabled(false);
    lPosicionFila = grdContrib->FilaActual();
    {
        Ventanas::Abierta recuperar(QStringLiteral("FrmRecuperar"));
        if (recuperar.ventana())
            Ventanas::MuestraModal(recuperar.ventana());
        else
            Mensajes::Informacion(Ventanas::TextoNoDisponible(QStringLiteral("FrmRecuperar")));
    }
    setEnabled(true);
    Activa();
}

void FrmContAbrirEnv::Elimina() {
    if (Mensajes::Muestra(QStringLiteral("¿Confirma que va a eliminar la declaración seleccionada?"),
                          Msg::SiNo | Msg::Pregunta | Msg::Defecto2, windowTitle()) != Msg::RSi)
        return;
    const QString ruc = Valor(0), correl = Valor(7);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const ErrorSQL e = ListasDeclaracion::EliminaCopiaEnviada(ruc, correl);
    QGuiApplication::restoreOverrideCursor();
    if (e.Hay()) MuestraError(e);
    lPosicionFila = 0;
    Activa();
}

void FrmContAbrirEnv::FilaCambiada() {
    if (!isEnabled()) return;
    MuestraSinMarca(Valor(0).trimmed(), Valor(1).trimmed());
}
