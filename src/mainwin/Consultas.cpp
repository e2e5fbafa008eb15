#include "CursorOcupado.h"
#include "Consultas.h"

#include <QFile>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "Base.h"
#include "Contexto.h"
#include "Globales.h"
#include "ImprimeInconsistencias.h"
#include "InicioMorvel.h"
#include "Listas.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "TextoWin.h"

namespace ConsultasMorvel {
namespace {
const Modo kModos[] = {
    {"Bancos",
     "SELECT substr(ARGUMENTO,1,2) AS codigo, substr(FUNCION,1,36) AS descrip FROM PARAM"
     " WHERE NUMERO='004' AND TRIM(ARGUMENTO)<>'00'",
     "Código", "Descripción"},
    {"Paises",
     "SELECT substr(ARGUMENTO,1,4) AS codigo, substr(FUNCION,1,36) AS descrip FROM PARAM"
     " WHERE NUMERO='976' ORDER BY 2",
     "Código", "Descripción"},
    {"UIT",
     "SELECT substr(ARGUMENTO,7,2) || '/' || substr(ARGUMENTO,5,2) || '/' || substr(ARGUMENTO,1,4) AS codigo,"
     " val(substr(FUNCION,1,12)) AS descrip FROM PARAM WHERE NUMERO='404' ORDER BY 1 DESC",
     "Fecha", "Valor"},
};
}  // namespace

const Modo* ModoConsulta(int modo) { return (modo >= 1 && modo <= 3) ? &kModos[modo - 1] : nullptr; }
}  // namespace ConsultasMorvel

namespace {
QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto = QString()) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}
}  // namespace

// ---------------------------------------------------------------- FrmConsultas

FrmConsultas::FrmConsultas(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmConsultas"));
    setWindowTitle(QStringLiteral("Consultas"));
    grdBancos = new Grilla(this);
    grdBancos->setObjectName(QStringLiteral("grdBancos"));
    CmdSalir = Boton(this, "CmdSalir", "&Salir");
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(CmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdBancos);
    l->addLayout(b);
    resize(471, 276);  // 7065 x 4140 twips
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmConsultas::Form_Load() {
    PreparaVentana(this, 1036);
    const ConsultasMorvel::Modo* m = ConsultasMorvel::ModoConsulta(iOpcionMenu);
    if (!m) return;
    setWindowTitle(QString::fromUtf8(m->titulo));
    sSql = QString::fromUtf8(m->sql);
    const ErrorSQL e = CargaLista(grdBancos, sSql, {}, {{m->col0, 1200}, {m->col1, 5200}});
    if (e.Hay())
        Mensajes::Muestra(QString::number(e.numero) + u'\n' + e.texto, Msg::Critico, QStringLiteral("Error"));
    grdBancos->setEnabled(Filas() > 0);
    if (grdBancos->isEnabled()) grdBancos->setFocus();
}

QString FrmConsultas::Texto(int fila, int columna) const {
    return grdBancos->Modelo()->data(grdBancos->Modelo()->index(fila, columna), Qt::EditRole).toString();
}

// ---------------------------------------------------------------- FrmConsist

FrmConsist::FrmConsist(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmConsist"));
    setWindowTitle(QStringLiteral("Inconsistencias detectadas"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* etiqueta =
        Etiqueta(this, "Label1",
                 QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"));
    TxtPreliminar = new QPlainTextEdit(this);
    TxtPreliminar->setObjectName(QStringLiteral("TxtPreliminar"));
    TxtPreliminar->setReadOnly(true);
    TxtPreliminar->setFrameStyle(QFrame::NoFrame);
    // A message longer than the list is wide goes on in the next line, so
    // that each one is read whole without scrolling sideways; a word too long
    // for a line (a path, a long figure) is broken where the line ends.
    TxtPreliminar->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtPreliminar->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TxtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(8.25);
    TxtPreliminar->setFont(f);
    cmdImprimir = Boton(this, "cmdImprimir", "&Imprimir");
    CmdGrabar = Boton(this, "CmdGrabar", "&Aceptar");
    // Enter accepts the list; it prints only from its own button.
    CmdGrabar->setDefault(true);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdImprimir);
    b->addWidget(CmdGrabar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(etiqueta);
    l->addWidget(TxtPreliminar);
    l->addLayout(b);
    resize(620, 400);
    connect(cmdImprimir, &QPushButton::clicked, this, [] { Inconsistencias::ImprimeInconsistencias(); });
    connect(CmdGrabar, &QPushButton::clicked, this, [this] {
        sRespuesta = QStringLiteral("A");
        accept();
    });
}

void FrmConsist::Form_Load() {
    QFile f(sArchivoSalida);
    if (f.open(QIODevice::ReadOnly)) TxtPreliminar->setPlainText(TextoWin::Decodifica(f.readAll()));
}

// ---------------------------------------------------------------- frmAcercade

frmAcercade::frmAcercade(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("frmAcercade"));
    setWindowTitle(QStringLiteral("Acerca de ZOV "));
    txtVersion = Etiqueta(this, "txtVersion");
    Text1 = Etiqueta(this, "Text1");
    Text2 = Etiqueta(this, "Text2", QStringLiteral("ZOV"));
    Text3 = Etiqueta(this, "Text3", QStringLiteral("Actualización al"));
    QFont grande = Text2->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    Text2->setFont(grande);
    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    cmdAceptar = Boton(this, "cmdAceptar", "&Aceptar");
    auto* l = new QVBoxLayout(this);
    for (QWidget* w :
         {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1), static_cast<QWidget*>(linea),
          static_cast<QWidget*>(txtVersion), static_cast<QWidget*>(Text3)})
        l->addWidget(w);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAceptar);
    l->addLayout(b);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAcercade::Form_Load() {
    txtVersion->setText(QStringLiteral("Versión 1.0"));
    PunteroNormal();
    Text1->setText(QStringLiteral("Renta Anual ") + sEjercicio + QStringLiteral(" 3ra Categoría e ITF"));
    Text3->setText(Text3->text() + u' ' + DescParam(QStringLiteral("856"), sCodFormulario, 10, 5));
    // Its size follows its texts: it is centred once they are written.
    PreparaVentana(this, 1037);
}

// ---------------------------------------------------------------- Dialog_Inicial

Dialog_Inicial::Dialog_Inicial(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("Dialog_Inicial"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 =
        Etiqueta(this, "Label1",
                 QStringLiteral("Para  un  adecuado  registro  de   su  información,  le  sugerimos revisar "
                                "previamente las ayudas del ZOV, presionando la tecla F1."));
    Label1->setWordWrap(true);
    auto* icono = Etiqueta(this, "Image1");
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    OKButton = Boton(this, "OKButton", "Aceptar");
    auto* fila = new QHBoxLayout;
    fila->addWidget(icono);
    fila->addWidget(Label1, 1);
    fila->addWidget(OKButton);
    setLayout(fila);
    setFixedSize(492, 98);  // 7380 x 1470 twips
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void Dialog_Inicial::Form_Load() {
    PreparaVentana(this, 1022);
    setWindowTitle(InicioMorvel::TituloPrincipal());
}
