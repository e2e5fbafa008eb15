#include "ImportaPagos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>

#include "ControlesSinMenu.h"
#include "ConvierteExcel.h"
#include "CursorOcupado.h"
#include "DescomprimeZip.h"
#include "Globales.h"
#include "ListasArchivos.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "TextoWin.h"
#include "importacion/Importacion.h"

using SinMenu::Ubica;

namespace {

QString g_carpetaPrograma;

// The messages of a drive change that failed, by the error it gave; %1 is
// the drive letter.
struct ErrorUnidad {
    int numero;
    std::vector<const char*> lineas;
};
const std::vector<ErrorUnidad>& ErroresUnidad() {
    static const std::vector<ErrorUnidad> t = {
        {5, {"Llamada a función equivocada.", "Siga correctamente los pasos que se le indica.",
             "Intente nuevamente por favor."}},
        {53, {"Archivo no existente.", "Intente nuevamente por favor."}},
        {57, {"Driver esta protegido contra escritura.", "Retire el disquete , desprotéjalo y coloquelo en el driver .",
              "Intente nuevamente por favor."}},
        {61, {"El disquete del Driver %1 esta lleno.", "Retire el disquete y cámbielo por otro disquete en blanco.",
              "Intente nuevamente por favor."}},
        {68, {"Driver %1 seleccionado no esta disponible.", "Esta seleccionando un driver que no existe.",
              "Intente nuevamente por favor."}},
        {70, {"El disquete %1 esta protegido contra escritura. ", "Verifique la correcta disposición del disquete.",
              "Intente nuevamente por favor."}},
        {71, {"El disquete no esta listo. Verifique."}},
        {76, {"Ruta de Directorio no encontrado en Driver:%1", "Verifique el correcto colocado del disquete.",
              "Intente nuevamente por favor."}},
    };
    return t;
}

// The causes this system gives for a folder it cannot list (errno), by the
// error of the table above they are: a full disk, a device that is not
// there or holds no medium, a failing device, a missing or denied folder.
struct CausaError {
    int causa;
    int numero;
};
const CausaError kCausasUnidad[] = {
    {EINVAL, 5},     {ENOENT, 53},   {EIO, 57},    {ENOSPC, 61},  {EDQUOT, 61},
    {ENXIO, 68},     {ENODEV, 68},   {EACCES, 70}, {EPERM, 70},   {EROFS, 70},
    {ENOMEDIUM, 71}, {ENOTCONN, 71}, {ESTALE, 71}, {ENOTDIR, 76}, {ELOOP, 76},
};

// The lines a load left out: the first twenty, and how many more; a
// workbook's by their rows.
QString TextoOmitidas(const QStringList& omitidas, bool libro) {
    constexpr int kMostradas = 20;
    QString t = (libro ? QStringLiteral("No se importaron estas filas de la hoja:\n")
                       : QStringLiteral("No se importaron estas líneas del archivo:\n")) +
                omitidas.mid(0, kMostradas).join(u'\n');
    if (omitidas.size() > kMostradas)
        t += (libro ? QStringLiteral("\n... y %1 filas más.") : QStringLiteral("\n... y %1 líneas más."))
                 .arg(omitidas.size() - kMostradas);
    return t;
}

// The message of a drive that failed with a cause, naming the drive as the
// list shows it; a cause outside the table gives its own number and the
// system's text for it (the text Qt's files give for that error number).
QString MensajeUnidad(int causa, const QString& unidad) {
    int numero = 0;
    for (const CausaError& c : kCausasUnidad)
        if (c.causa == causa) numero = c.numero;
    QStringList l;
    for (const ErrorUnidad& e : ErroresUnidad())
        if (e.numero == numero)
            for (const char* x : e.lineas) l << QString::fromUtf8(x).replace(QStringLiteral("%1"), unidad);
    if (l.isEmpty())
        l << QStringLiteral("Error tecnico: ") + (causa >= 0 ? QStringLiteral(" ") : QString()) +
                 QString::number(causa)
          << qt_error_string(causa) << QStringLiteral("Intente nuevamente por favor.");
    return l.join(u'\n');
}

}  // namespace

void ImportadorPagos::FijaCarpetaPrograma(const QString& carpeta) { g_carpetaPrograma = carpeta; }

QString ImportadorPagos::CarpetaPrograma() {
    return g_carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_carpetaPrograma;
}

ImportadorPagos::ImportadorPagos(const Variante& v, QWidget* parent) : Ventana(parent), v_(v) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(v.titulo));
    ConstruyeControles();
}

ImportadorPagos::~ImportadorPagos() = default;

void ImportadorPagos::ConstruyeControles() {
    setFixedSize(PixelesDeTwips(6135), PixelesDeTwips(4350));
    Frame1 = new QGroupBox(QStringLiteral("Archivo"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Ubica(Frame1, 120, 120, 5895, 2580);
    Label1[3] = SinMenu::Etiqueta(
        Frame1, "Label1(3)",
        QStringLiteral("Seleccione la unidad y el directorio desde el que desea importar la información"), 240, 240,
        5535, 390);
    Label1[3]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label1[3]->setWordWrap(true);
    // The instruction takes two lines of today's fonts: the lists start a
    // little lower than on the old form, and end where they ended.
    Label1[4] = SinMenu::Etiqueta(Frame1, "Label1(4)", QStringLiteral("Unidades de Disco :"), 240, 660);
    Label1[5] = SinMenu::Etiqueta(Frame1, "Label1(5)", QStringLiteral("Directorios :"), 2520, 660);
    Label1[0] = SinMenu::Etiqueta(Frame1, "Label1(0)", QStringLiteral("Archivos a Importar :"), 240, 1260);
    Label1[1] = Label1[2] = nullptr;
    DrvLst = new ListaUnidades(Frame1);
    DrvLst->setObjectName(QStringLiteral("DrvLst"));
    Ubica(DrvLst, 240, 900, 2055, 315);
    DirList = new ListaCarpetas(Frame1);
    DirList->setObjectName(QStringLiteral("DirList"));
    Ubica(DirList, 2520, 900, 3135, 1485);
    flListaFiles = new ListaArchivos(Frame1);
    flListaFiles->setObjectName(QStringLiteral("flListaFiles"));
    flListaFiles->setEnabled(false);
    Ubica(flListaFiles, 240, 1500, 2055, 885);

    Frame3 = new QGroupBox(QStringLiteral("Espere un momento..."), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Ubica(Frame3, 120, 2760, 5895, 975);
    lblbar1 = SinMenu::Etiqueta(Frame3, "lblbar1", QString(), 240, 240, 5415, 255);
    pbar1 = new QProgressBar(Frame3);
    pbar1->setObjectName(QStringLiteral("pbar1"));
    pbar1->setTextVisible(false);
    Ubica(pbar1, 240, 480, 5460, 255);
    Frame3->hide();

    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    for (QPushButton* b : {CmdGrabar, CmdCancelar}) b->setAutoDefault(false);
    Ubica(CmdGrabar, 840, 3840, 1575, 375);
    Ubica(CmdCancelar, 3720, 3840, 1575, 375);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

    // The drive the user picks, also one the list cannot take: its change
    // says why it failed.
    connect(DrvLst, &QComboBox::activated, this, [this](int i) { CambiaUnidad(DrvLst->itemText(i)); });
    connect(DirList, &ListaCarpetas::Cambio, this, [this] { CambiaCarpeta(); });
    DrvLst->installEventFilter(this);
    DirList->installEventFilter(this);
}

void ImportadorPagos::Form_Load() {
    CursorOcupado ocupado;
    flListaFiles->FijaPattern(Patron());
    const QString carpeta = CarpetaPrograma();
    DrvLst->FijaUnidad(carpeta);
    DirList->FijaPath(carpeta);
    CambiaCarpeta();
    Frame3->hide();
    setProperty("HelpContextID", 1051);
}

// ---- the lists ----

void ImportadorPagos::CambiaUnidad(const QString& unidad) {
    int causa = ListaUnidades::Causa(unidad);
    if (causa == 0 && DirList->FijaPath(unidad)) return;
    // The drive cannot be read: say why, and go back to the folder still shown.
    if (causa == 0) causa = ListaUnidades::Causa(unidad);
    if (causa == 0) causa = EIO;
    {
        CursorOcupado ocupado;
        Mensajes::Muestra(MensajeUnidad(causa, unidad), Msg::Aceptar | Msg::Critico, windowTitle());
    }
    DrvLst->FijaUnidad(DirList->Path());
}

void ImportadorPagos::CambiaCarpeta() {
    flListaFiles->FijaPath(DirList->Path());
    // Without the taxpayer's name there is no file of theirs to list.
    if (flListaFiles->Pattern().isEmpty()) flListaFiles->clear();
    EligeArchivo();
}

// The list is for showing: the taxpayer's file, the one it can hold, is the current one.
void ImportadorPagos::EligeArchivo() {
    if (flListaFiles->count() > 0) flListaFiles->Selecciona(flListaFiles->item(0)->text());
}

bool ImportadorPagos::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && (obj == DrvLst || obj == DirList)) {
        const int codigo = Teclas::Codigo(static_cast<QKeyEvent*>(ev));
        if (codigo == 13) PasaTab(QStringLiteral("TAB"));
        if (codigo == ' ' && obj == DirList) CambiaCarpeta();
    }
    return Ventana::eventFilter(obj, ev);
}

// ---- the accept ----

QString ImportadorPagos::CarpetaTemporal() {
    if (!temporal_) temporal_ = std::make_unique<QTemporaryDir>();
    return temporal_->path();
}

// An error shown with the normal pointer, also in the middle of the accept;
// without the caption the program's title stands on it.
void ImportadorPagos::Avisa(const QString& texto, bool conTitulo) {
    const bool ocupado = QApplication::overrideCursor() != nullptr;
    if (ocupado) QApplication::restoreOverrideCursor();
    Mensajes::Muestra(texto, Msg::Aceptar | Msg::Critico, conTitulo ? windowTitle() : QString());
    if (ocupado) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ImportadorPagos::Paso(int valor, const QString& texto) {
    pbar1->setValue(valor);
    if (!texto.isNull()) lblbar1->setText(texto);
}

void ImportadorPagos::CmdGrabar_Click() {
    // One import at a time: a click while one runs does nothing.
    if (importando_) return;
    iOpcionMenu = 0;
    const QString elegido = flListaFiles->FileName();
    if (elegido.isEmpty()) {
        Mensajes::Muestra(QStringLiteral("No se ha encontrado el archivo de información"), Msg::Aceptar | Msg::Exclamacion,
                          windowTitle());
        lblbar1->clear();
        return;
    }
    importando_ = true;
    cancelado_ = false;
    CmdGrabar->setEnabled(false);
    std::optional<CursorOcupado> ocupado(std::in_place);
    Frame3->show();
    pbar1->setRange(0, 8);
    Paso(1, QStringLiteral("Verificando y descomprimiendo archivo zip"));
    Frame3->repaint();
    Eventos::DejaPasar();
    filasLibro_.clear();
    const QString archivo = cancelado_ ? QString() : Prepara(elegido);
    if (!archivo.isEmpty()) {
        const bool importado = TransfiereArchivo(archivo) && !cancelado_;
        ocupado.reset();
        const bool libro = !filasLibro_.isEmpty();
        if (importado) {
            Mensajes::Muestra(QStringLiteral("La importación ha terminado satisfactoriamente"),
                              Msg::Aceptar | Msg::Informacion, windowTitle());
            if (!omitidas_.isEmpty())
                Mensajes::Muestra(TextoOmitidas(omitidas_, libro), Msg::Aceptar | Msg::Exclamacion,
                                  windowTitle());
        } else if (NingunaTomada() && !cancelado_) {
            // Nothing was imported: no success, and the months kept are said.
            QString t = libro ? QStringLiteral("No se importó ninguna fila de la hoja")
                              : QStringLiteral("No se importó ninguna línea del archivo");
            t += QStringLiteral(": se conservan los meses que había.");
            if (!omitidas_.isEmpty()) t += u'\n' + TextoOmitidas(omitidas_, libro);
            Mensajes::Muestra(t, Msg::Aceptar | Msg::Exclamacion, windowTitle());
        }
        bImportado = importado;
        pbar1->setValue(0);
        lblbar1->clear();
        Frame3->setTitle(QString());
    }
    // What was unpacked or converted goes with its private folder.
    temporal_.reset();
    CmdGrabar->setEnabled(true);
    importando_ = false;
    if (cancelado_) {
        ocupado.reset();
        Mensajes::Muestra(Importacion::MensajeCancelada(), Msg::Aceptar | Msg::Informacion, windowTitle());
        done(QDialog::Rejected);
    }
}

void ImportadorPagos::CmdCancelar_Click() {
    // During an import "&Salir" stops it (nothing of it is kept); the window
    // closes when the import has ended.
    if (importando_) {
        cancelado_ = true;
        return;
    }
    done(QDialog::Rejected);
}

// ---- the twins ----

namespace {
const ImportadorPagos::Variante kPagosACuenta{
    "Importar Pagos a Cuenta", "_PC.ZIP", "4", 7, {"per_pag", "saluti", "compen", "pago_iean", "pago_iean_r", "otrcre", "pago_r"}};
const ImportadorPagos::Variante kPagosItan{"Importar Pagos del ITAN", "_ITAN.ZIP", "9", 2, {"per_pag", "saluti"}};
}  // namespace

FrmImportar::FrmImportar(QWidget* parent) : ImportadorPagos(kPagosACuenta, parent) {}

QString FrmImportar::Patron() const {
    const QString nombre = sCodFormulario + sEjercicio + sRucActual + QStringLiteral("128");
    return nombre + QStringLiteral(".TXT;") + nombre + QStringLiteral(".xls");
}

namespace {
// A line of casilla 128's workbook (period, balance in favour, SFMB, ITAN,
// other credits, amount paid) in the payments file's layout, whose fifth
// field, pago_iean_r, that workbook does not hold: it stays empty.
QString LineaPagosACuenta(const QString& linea) {
    QStringList campos = linea.split(u'|');
    campos.insert(4, QString());
    return campos.join(u'|');
}
}  // namespace

// The text file is read where it lies. The workbook the list offers bears
// casilla 128's name: it is read as casilla 128's assistant reads it, into
// the window's private folder, in the payments file's layout.
QString FrmImportar::Prepara(const QString& elegido) {
    const QString ruta = QDir(DirList->Path()).filePath(elegido);
    if (!elegido.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return ruta;
    const QString texto = QDir(CarpetaTemporal()).filePath(QStringLiteral("pagos.txt"));
    // Its refused amounts are named by the sheet's columns, the law's
    // compensation by none.
    columnasLibro_ = ColumnasLibro(QStringLiteral("8")).insert(4, u' ');
    TextoWin::ArchivoTexto salida;
    QString error;
    if (salida.Abre(texto) && LineasLibro(
                                  ruta, QStringLiteral("8"),
                                  [&](const QString& l, int fila) {
                                      salida.EscribeLinea(LineaPagosACuenta(l));
                                      filasLibro_ << fila;
                                  },
                                  &error)) {
        if (salida.Cierra()) return texto;
    }
    if (error.isEmpty())
        error =
            salida.Fallo().Mensaje() + QStringLiteral(": no se puede escribir el archivo temporal ") + texto;
    Avisa(error);
    return QString();
}

frmImportAnticipo::frmImportAnticipo(QWidget* parent) : ImportadorPagos(kPagosItan, parent) {}

// A RUC that is not eleven digits names no archive of a taxpayer: the list stays empty.
QString frmImportAnticipo::Patron() const {
    static const QRegularExpression once(QStringLiteral("^[0-9]{11}$"));
    return once.match(sRucActual).hasMatch() ? KeyNombreArchivo(sRucActual) : QString();
}

// The archive's one payment file, named like it with ".001", is unpacked
// into the window's private folder, never among the program's files.
QString frmImportAnticipo::Prepara(const QString& elegido) {
    const QString archivo = QDir(DirList->Path()).filePath(elegido);
    const QString miembro = elegido.left(elegido.size() - 4) + QStringLiteral(".001");
    QString ruta;
    FalloArchivo fallo;
    const Zip::Resultado r = Zip::ExtraeMiembro(archivo, miembro, CarpetaTemporal(), &ruta, &fallo);
    if (r == Zip::Resultado::Extraido) {
        pbar1->setValue(2);
        lblbar1->setText(QStringLiteral("Verificando archivos descomprimidos"));
        return ruta;
    }
    QString causa;
    switch (r) {
        case Zip::Resultado::ArchivoIlegible:
            causa = QStringLiteral("El archivo %1 no es un archivo zip o está dañado.").arg(elegido);
            break;
        case Zip::Resultado::SinMiembro:
            causa = QStringLiteral("El archivo %1 no contiene el archivo de pagos %2.").arg(elegido, miembro);
            break;
        case Zip::Resultado::MiembroDanado:
            causa = QStringLiteral("El archivo de pagos %1 del archivo %2 está dañado.").arg(miembro, elegido);
            break;
        case Zip::Resultado::MiembroGrande:
            causa = QStringLiteral(
                        "El archivo de pagos %1 del archivo %2 es más grande que cualquier archivo de pagos.")
                        .arg(miembro, elegido);
            break;
        default:
            causa = fallo.Mensaje() + QStringLiteral(": no se pudo escribir el archivo de pagos en la carpeta temporal.");
            break;
    }
    Avisa(QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!.\n") + causa);
    return QString();
}
