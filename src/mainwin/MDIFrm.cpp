#include "MDIFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "Base.h"
#include "BarraPrincipal.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "Mensajes.h"
#include "Pantalla.h"
#include "Rutinas.h"
#include "Ventanas.h"

namespace {

std::function<void()> g_fin;

struct Item {
    const char* nombre;
    const char* texto;  // "-" for a separator line
};
struct Menu {
    const char* nombre;
    const char* texto;
    std::vector<Item> items;
};

const std::vector<Menu>& Menus() {
    static const std::vector<Menu> m = {
        {"mnuDeclara",
         "&Declaraciones",
         {{"mnuNueva", "&Nueva"},
          {"mnuModificar", "&Modificar"},
          {"mnuEliminar", "&Eliminar"},
          {"rayita1", "-"},
          {"mnuImprimir", "&Imprimir"},
          {"rayita", "-"},
          {"mnuSalir", "&Salir"}}},
        {"mnuDeclarEnv",
         "Declaraciones &Enviadas",
         {{"mnuRegistrar", "&Registrar número de orden"},
          {"mnuEliminar1", "&Eliminar"},
          {"Raya1", "-"},
          {"Recuperar", "&Recuperar Declaración"},
          {"Raya2", "-"},
          {"mnuImprimir1", "&Imprimir"}}},
        {"mnuConsultas",
         "&Consultas",
         {{"mnuDocIdent", "&Bancos"}, {"mnupais", "&Paises"}, {"mnuUIT", "&UIT"}}},
        {"mnuayuda",
         "&Ayuda",
         {{"mnuContenido", "&Contenido"}, {"rayita2", "-"}, {"mnuAcercade", "Acerca &de ZOV"}}},
    };
    return m;
}

// Toolbar buttons: index, text, the menu item they act as ("" does nothing).
struct Boton {
    int indice;
    const char* texto;
    const char* item;
    QStyle::StandardPixmap icono;
};
const Boton kBotones[] = {
    {1, "Nueva", "mnuNueva", QStyle::SP_FileIcon},
    {2, "Modificar", "mnuModificar", QStyle::SP_FileDialogDetailedView},
    {3, "Eliminar", "mnuEliminar", QStyle::SP_TrashIcon},
    {4, "Imprimir", "mnuImprimir", QStyle::SP_DialogSaveButton},
    {5, "Salir", "mnuSalir", QStyle::SP_DialogCloseButton},
    {6, nullptr, "", QStyle::SP_CustomBase},
    {7, "Num. Orden", "mnuRegistrar", QStyle::SP_FileDialogContentsView},
    {8, nullptr, "", QStyle::SP_CustomBase},
    {9, nullptr, "", QStyle::SP_CustomBase},
    {10, "Ayuda", "mnuContenido", QStyle::SP_DialogHelpButton},
};

// Buttons over which the pointer leaves the taxpayer's name in the bar.
bool ConservaNombre(int indice) {
    return indice == 1 || indice == 2 || indice == 3 || indice == 4 || indice == 6 || indice == 8;
}

class Ocupado {
public:
    Ocupado() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Ocupado() { QApplication::restoreOverrideCursor(); }
};

void MuestraInicial() {
    Ventanas::Abierta d(QStringLiteral("Dialog_Inicial"));
    if (d.ventana()) Ventanas::MuestraModal(d.ventana());
}

}  // namespace

void MDIFrm::FijaFin(std::function<void()> fin) { g_fin = std::move(fin); }

MDIFrm::MDIFrm() {
    setObjectName(QStringLiteral("MDIFrm"));
    // The close box and the system menu stay; no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreaMenus();
    CreaBarraHerramientas();
    auto* picture2 = new QWidget(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setAutoFillBackground(true);
    QPalette pal = picture2->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picture2->setPalette(pal);
    auto* fondo = new QLabel(picture2);
    fondo->setObjectName(QStringLiteral("imgFondo"));
    fondo->setAlignment(Qt::AlignCenter);
    fondo->setText(QStringLiteral("<span style='font-size:40pt;font-weight:bold;color:#8a8a8a'>ZOV</span>"));
    auto* l = new QVBoxLayout(picture2);
    l->addWidget(fondo);
    setCentralWidget(picture2);
    for (QWidget* w : {static_cast<QWidget*>(picture2), static_cast<QWidget*>(fondo)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    BarradeEstadoZOV1 = new BarradeEstadoZOV(this);
    BarradeEstadoZOV1->setObjectName(QStringLiteral("BarradeEstadoZOV1"));
    BarradeEstadoZOV1->setFixedHeight(24);  // 360 twips
    BarradeEstadoZOV1->HazPrincipal();
    setStatusBar(BarradeEstadoZOV1);
}

MDIFrm::~MDIFrm() = default;

void MDIFrm::CreaMenus() {
    for (const Menu& m : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.texto));
        menu->setObjectName(QString::fromLatin1(m.nombre));
        for (const Item& it : m.items) {
            QAction* a = QString::fromLatin1(it.texto) == QLatin1String("-")
                             ? menu->addSeparator()
                             : menu->addAction(QString::fromUtf8(it.texto));
            a->setObjectName(QString::fromLatin1(it.nombre));
            const QString nombre = a->objectName();
            if (!a->isSeparator()) connect(a, &QAction::triggered, this, [this, nombre] { Ejecuta(nombre); });
        }
    }
    // A top-level command without items.
    QAction* verificar = menuBar()->addAction(QStringLiteral("&Verificar Versión"));
    verificar->setObjectName(QStringLiteral("Verificar"));
    connect(verificar, &QAction::triggered, this, [this] { Ejecuta(QStringLiteral("Verificar")); });
}

void MDIFrm::CreaBarraHerramientas() {
    tlbMenu = new QToolBar(this);
    tlbMenu->setObjectName(QStringLiteral("tlbMenu"));
    tlbMenu->setMovable(false);
    tlbMenu->setFloatable(false);
    constexpr int kLadoIcono = 16;
    tlbMenu->setIconSize(QSize(kLadoIcono, kLadoIcono));
    tlbMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbMenu->setMouseTracking(true);
    tlbMenu->installEventFilter(this);
    BarraPrincipal::DibujaEnFranjas(tlbMenu);
    addToolBar(Qt::TopToolBarArea, tlbMenu);
    for (const Boton& b : kBotones) {
        QAction* a = b.texto ? tlbMenu->addAction(BarraPrincipal::Icono(this, b.icono, kLadoIcono), QString::fromUtf8(b.texto))
                             : tlbMenu->addSeparator();
        a->setObjectName(QStringLiteral("tlbMenu(%1)").arg(b.indice));
        a->setToolTip(QString());
        const int i = b.indice;
        if (b.texto) connect(a, &QAction::triggered, this, [this, i] { tlbMenu_ButtonClick(i); });
        if (QWidget* w = tlbMenu->widgetForAction(a)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);  // for its hint text; its moves reach the toolbar
        }
    }
}

bool MDIFrm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ToolTip) return true;  // no hint text anywhere
    if (e->type() != QEvent::MouseMove) return QMainWindow::eventFilter(o, e);
    if (o->parent() == tlbMenu) return false;
    if (o != tlbMenu) {
        BlanqueaNombre();
        return false;
    }
    // Over the toolbar the name stays only within the span of certain buttons.
    const int x = static_cast<QMouseEvent*>(e)->position().toPoint().x();
    for (const Boton& b : kBotones) {
        if (!ConservaNombre(b.indice)) continue;
        const QWidget* w = tlbMenu->widgetForAction(
            tlbMenu->findChild<QAction*>(QStringLiteral("tlbMenu(%1)").arg(b.indice)));
        if (w && x >= w->x() && x <= w->x() + w->width()) return false;
    }
    BlanqueaNombre();
    return false;
}

void MDIFrm::Form_Load() {
    sCodFormulario = QString::fromLatin1(kCodFormulario);
    sEjercicio = QString::fromLatin1(kEjercicio);
    setWindowTitle(InicioMorvel::TituloPrincipal());
    UbicaForm(this, 0, 0, 7320, 9720);
    // The lists it opens are centred over it: it is as large as the widest
    // of them (the working returns, 840 x 300 pixels) with room around it.
    resize(size().expandedTo(QSize(PixelesDeTwips(13500), PixelesDeTwips(8100))));
    FijaVentanaPrincipal(this);
    Mensajes::FijaTituloPrograma(QStringLiteral("Declaración Pago Anual Impuesto a la Renta"));
    Pantalla::Ajusta(this);
    show();
    {
        Ocupado o;
        LeeIni();
        AbreBase();  // ends the program when the database cannot be opened
    }
    ActualizaBarra(QString(), QString(), sEjercicio, sCodFormulario);
    InicioMorvel::IniciaVersion();
    InicioMorvel::GrabaDocumentos044();
    bRecuperar = false;
}

void MDIFrm::AbreLista(const QString& clase, const std::function<void(QDialog*)>& prepara) {
    Ventanas::Abierta v(clase);
    if (!v.ventana()) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return;
    }
    if (prepara) prepara(v.ventana());
    Ventanas::MuestraModal(v.ventana());
}

void MDIFrm::AbreEnviadas(short modo, bool recuperar) {
    iOpcionMenu = modo;
    bRecuperar = recuperar;
    {
        Ocupado o;
        AbreLista(QStringLiteral("FrmContAbrirEnv"));
    }
    bRecuperar = false;
}

void MDIFrm::AbreConsulta(short modo) {
    iOpcionMenu = modo;
    BlanqueaNombre();
    AbreLista(QStringLiteral("FrmConsultas"));
}

void MDIFrm::AbreTrabajo(int opcion) {
    AbreLista(QStringLiteral("FrmContAbrir"), [opcion](QDialog* d) { d->setProperty("iOpcion", opcion); });
}

void MDIFrm::Imprime(bool enviadas) {
    BlanqueaNombre();
    bHistoricoImpresion = enviadas;
    AbreImpresion(bHistoricoImpresion);
}

void MDIFrm::Ejecuta(const QString& item) {
    using Accion = void (*)(MDIFrm*);
    static const QHash<QString, Accion> kAcciones = {
        {"mnuNueva",
         [](MDIFrm* w) {
             MuestraInicial();
             iOpcionMenu = 0;
             w->BlanqueaNombre();
             Ocupado o;
             AbreDeclaracion(0);
         }},
        {"mnuModificar",
         [](MDIFrm* w) {
             MuestraInicial();
             w->BlanqueaNombre();
             iOpcionMenu = 1;
             w->AbreTrabajo(1);
         }},
        {"mnuEliminar",
         [](MDIFrm* w) {
             w->BlanqueaNombre();
             w->AbreTrabajo(3);
         }},
        {"mnuImprimir", [](MDIFrm* w) { w->Imprime(false); }},
        {"mnuImprimir1", [](MDIFrm* w) { w->Imprime(true); }},
        {"mnuRegistrar",
         [](MDIFrm* w) {
             w->BlanqueaNombre();
             w->AbreEnviadas(1, false);
         }},
        {"mnuEliminar1",
         [](MDIFrm* w) {
             w->BlanqueaNombre();
             w->AbreEnviadas(3, false);
         }},
        {"Recuperar", [](MDIFrm* w) { w->AbreEnviadas(1, true); }},
        {"mnuDocIdent", [](MDIFrm* w) { w->AbreConsulta(1); }},
        {"mnupais", [](MDIFrm* w) { w->AbreConsulta(2); }},
        {"mnuUIT", [](MDIFrm* w) { w->AbreConsulta(3); }},
        {"mnuAcercade",
         [](MDIFrm* w) {
             Ocupado o;
             w->AbreLista(QStringLiteral("frmAcercade"));
         }},
        {"mnuContenido", [](MDIFrm* w) { w->MostrarHelp(); }},
        {"Verificar", [](MDIFrm*) { InicioMorvel::AbreVersion(); }},
        {"mnuSalir", [](MDIFrm* w) { w->mnuSalir_Click(); }},
    };
    if (const Accion a = kAcciones.value(item)) a(this);
}

void MDIFrm::tlbMenu_ButtonClick(int indice) {
    for (const Boton& b : kBotones)
        if (b.indice == indice && *b.item) Ejecuta(QString::fromLatin1(b.item));
}

void MDIFrm::MostrarHelp() {
    BlanqueaNombre();
    InicioMorvel::MostrarHelp();
}

void MDIFrm::mnuSalir_Click() {
    InicioMorvel::BorraDocumentos044();
    dbBase.Cierra();
    close();
}

void MDIFrm::FormLoaded() {
    const auto ventanas = QApplication::topLevelWidgets();
    for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
}

void MDIFrm::closeEvent(QCloseEvent* e) {
    e->accept();
    if (cerrado_) return;
    cerrado_ = true;
    // The close box keeps the parameter 044 rows for the next start to update.
    dbBase.Cierra();
    FormLoaded();
    if (g_fin)
        g_fin();
    else
        QApplication::quit();
}
