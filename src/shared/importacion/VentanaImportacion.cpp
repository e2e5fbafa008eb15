#include "importacion/VentanaImportacion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyle>
#include <cerrno>

#include "Archivos.h"
#include "Mensajes.h"
#include "Rutinas.h"

namespace {
QString g_carpetaInicial;

QRect Twips(int x, int y, int ancho, int alto) {
    return QRect(PixelesDeTwips(x), PixelesDeTwips(y), PixelesDeTwips(ancho), PixelesDeTwips(alto));
}

QString Conteo(int n, const char* texto) { return QString::number(n) + QString::fromUtf8(texto); }

// The longest name the importers list: form, year, RUC and kind.
const QString kNombreMasLargo = QStringLiteral("0QVZ2019") + QString(11, u'0') + QStringLiteral("ALQUILERES.TXT");
}  // namespace

// Progress of the window's import: the bar follows the bytes read, the
// counters the lines, and pending input runs so that "&Salir" can stop it.
class VentanaImportacion::AvanceVentana : public Importacion::Avance {
public:
    explicit AvanceVentana(VentanaImportacion* v) : v_(v) {}
    void Inicia(qint64 total) override {
        total_ = total;
        v_->ProgressBar1->setRange(0, 1000);
        v_->ProgressBar1->setValue(0);
    }
    void Avanza(qint64 hecho, const Importacion::Conteos& c) override {
        v_->ProgressBar1->setValue(total_ > 0 ? static_cast<int>(hecho * 1000 / total_) : 1000);
        if (c.adicionados + c.modificados + c.rechazados > 0) v_->MuestraConteos(c);
        Eventos::DejaPasar();
    }
    bool Cancelado() override { return v_->cancelado_; }

private:
    VentanaImportacion* v_;
    qint64 total_ = 0;
};

void VentanaImportacion::FijaCarpetaInicial(const QString& carpeta) { g_carpetaInicial = carpeta; }

VentanaImportacion::VentanaImportacion(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The file list shows its longest name whole: the window grows by what
    // the list lacks, the folder list and the buttons move right by as much.
    const int lista = fontMetrics().horizontalAdvance(kNombreMasLargo) + 2 * 8 +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int extra = qMax(0, lista - PixelesDeTwips(2775));
    const auto Ancha = [extra](QRect r) { return r.adjusted(0, 0, extra, 0); };
    const auto Movida = [extra](QRect r) { return r.translated(extra, 0); };
    setFixedSize(PixelesDeTwips(6135) + extra, PixelesDeTwips(6435));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Ancha(Twips(120, 60, 5925, 885)));
    Label1_1 =
        new QLabel(QStringLiteral("Seleccione la unidad y el directorio desde el que se desea importar la "
                                  "información :"),
                   Frame2);
    Label1_1->setObjectName(QStringLiteral("Label1(1)"));
    Label1_1->setWordWrap(true);
    Label1_1->setGeometry(Twips(225, 225, 4830, 555));

    Frame1 = new QGroupBox(QStringLiteral("Directorio :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Ancha(Twips(150, 1065, 5820, 2985)));
    Drive1 = new ListaUnidades(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Ancha(Twips(120, 345, 2775, 315)));
    DirDirectorio = new ListaCarpetas(Frame1);
    DirDirectorio->setObjectName(QStringLiteral("DirDirectorio"));
    DirDirectorio->setGeometry(Movida(Twips(3000, 360, 2655, 2340)));
    flFiles = new ListaArchivos(Frame1);
    flFiles->setObjectName(QStringLiteral("flFiles"));
    flFiles->setGeometry(Ancha(Twips(120, 840, 2775, 1845)));

    Frame3 = new QGroupBox(QStringLiteral("Resultados de la Importación"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(Ancha(Twips(150, 4185, 5775, 1275)));
    lblTransferidos = new QLabel(QStringLiteral("0          Registros Transferidos"), Frame3);
    lblTransferidos->setObjectName(QStringLiteral("lblTransferidos"));
    lblTransferidos->setGeometry(Twips(255, 300, 3015, 255));
    lblModificados = new QLabel(QStringLiteral("0          Registros Modificados"), Frame3);
    lblModificados->setObjectName(QStringLiteral("lblModificados"));
    lblModificados->setGeometry(Twips(240, 600, 3015, 255));
    lblRechazados = new QLabel(QStringLiteral("0          Registros Rechazados"), Frame3);
    lblRechazados->setObjectName(QStringLiteral("lblRechazados"));
    lblRechazados->setGeometry(Twips(240, 900, 3015, 255));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Ancha(Twips(150, 5565, 5775, 240)));
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    cmdTransferir = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdTransferir->setObjectName(QStringLiteral("cmdTransferir"));
    cmdTransferir->setGeometry(Movida(Twips(3000, 5940, 1305, 375)));
    cmCancelar = new QPushButton(QStringLiteral("&Salir"), this);
    cmCancelar->setObjectName(QStringLiteral("cmCancelar"));
    cmCancelar->setGeometry(Movida(Twips(4560, 5940, 1305, 375)));

    // Enter opens a folder in the folder list; it must not also start an import.
    cmdTransferir->setAutoDefault(false);
    cmCancelar->setAutoDefault(false);
    connect(cmdTransferir, &QPushButton::clicked, this, [this] { cmdTransferir_Click(); });
    connect(cmCancelar, &QPushButton::clicked, this, [this] { cmCancelar_Click(); });
    connect(DirDirectorio, &ListaCarpetas::Cambio, this, [this](const QString& c) { flFiles->FijaPath(c); });
    connect(Drive1, &ListaUnidades::Cambio, this, [this](const QString& u) {
        if (DirDirectorio->FijaPath(u))
            sUnidadAnterior = u;
        else
            UnidadIlegible(u, ListaUnidades::Causa(u));
    });
    connect(Drive1, &ListaUnidades::Fallo, this,
            [this](const QString& u, int causa) { UnidadIlegible(u, causa); });
}

// A drive that cannot be read: its cause, as the system tells a file's
// failure, and the drive list back on the drive shown before.
void VentanaImportacion::UnidadIlegible(const QString& unidad, int causa) {
    Mensajes::Muestra(QStringLiteral("No se puede leer la unidad %1.\n").arg(unidad) +
                          Archivos::Causa(causa != 0 ? causa : EIO, unidad).Mensaje(),
                      Msg::Aceptar, windowTitle());
    Drive1->FijaUnidad(sUnidadAnterior);
}

void VentanaImportacion::CargaListas(const QString& patron) {
    sUnidadAnterior = Drive1->Unidad();
    const QString inicio = g_carpetaInicial.isEmpty()
                               ? ListaUnidades::RaizDe(QCoreApplication::applicationDirPath())
                               : g_carpetaInicial;
    Drive1->FijaUnidad(inicio);
    DirDirectorio->FijaPath(inicio);
    flFiles->FijaPattern(patron);
    flFiles->FijaPath(DirDirectorio->Path());
}

void VentanaImportacion::cmdTransferir_Click() {
    if (importando_) return;
    if (ExigeArchivoListado() && flFiles->count() == 0) {
        Mensajes::Error(QStringLiteral("En el directorio no existen archivos a importar."), windowTitle());
        return;
    }
    Transfiere();
}

void VentanaImportacion::cmCancelar_Click() {
    if (importando_) cancelado_ = true;
    done(QDialog::Rejected);
}

void VentanaImportacion::reject() {
    // Escape does what "&Salir" does: it stops a running import and closes
    // the window. The close box does not close it.
    cmCancelar_Click();
}

bool VentanaImportacion::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && iAyudaActivacion != 0) HelpContextID = iAyudaActivacion;
    return Ventana::event(e);
}

void VentanaImportacion::closeEvent(QCloseEvent* e) {
    if (importando_) cancelado_ = true;
    e->ignore();
}

Importacion::Proceso VentanaImportacion::ProcesoBase() const {
    Importacion::Proceso p;
    p.titulo = windowTitle();
    p.seleccionado = flFiles->FileName();
    p.carpeta = DirDirectorio->Path();
    return p;
}

void VentanaImportacion::CorreImportacion(const std::function<void(Importacion::Avance&)>& trabajo) {
    importando_ = true;
    cancelado_ = false;
    cmdTransferir->setEnabled(false);
    // Each import starts from an empty bar, whatever the last one left.
    ProgressBar1->setValue(0);
    MuestraConteos({});
    AvanceVentana avance(this);
    trabajo(avance);
    cmdTransferir->setEnabled(true);
    importando_ = false;
}

Importacion::FinProceso VentanaImportacion::Importa(const Importacion::Proceso& p,
                                                    Importacion::TipoLinea& tipo) {
    Importacion::FinProceso fin;
    CorreImportacion([&](Importacion::Avance& avance) {
        fin = Importacion::ProcesaArchivo(p, tipo, &avance);
        if (fin.final != Importacion::Final::Detenido) MuestraConteos(fin.conteos);
        ProgressBar1->setValue(fin.final == Importacion::Final::Detenido ? 0 : ProgressBar1->maximum());
    });
    return fin;
}

void VentanaImportacion::MuestraConteos(const Importacion::Conteos& c) {
    lblTransferidos->setText(Conteo(c.adicionados, "  Registros Adicionados."));
    lblRechazados->setText(Conteo(c.rechazados, "  Registros Rechazados."));
    lblModificados->setText(Conteo(c.modificados, "  Registros Modificados."));
    Frame3->repaint();
}
