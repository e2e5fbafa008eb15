#include "frmPreview.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>

#include "EstadoImpresion.h"
#include "Globales.h"
#include "Impresion.h"
#include "Mensajes.h"
#include "TrabajoImpresion.h"

namespace {
constexpr int kAnchoHoja = 18000;  // twips
constexpr int kAltoHoja = 15000;
}  // namespace

SuperficiePagina::SuperficiePagina(QWidget* padre, const HojaPantalla* hoja, const QColor& fondo)
    : QWidget(padre), hoja_(hoja) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, fondo);
    setPalette(p);
}

void SuperficiePagina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    Paginas::EscalaTwips(p);
    for (const LineaMarcado& l : hoja_->lineas) Paginas::Dibuja(p, l);
}

frmPreview::frmPreview(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Presentación Preliminar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Escala(9510) + 24, Escala(5760) + 40);

    tlbPrevia_ = new QToolBar(this);
    tlbPrevia_->setObjectName(QStringLiteral("tlbPrevia"));
    const char* etiquetas[] = {"", "Pag Anterior", "Pag Sgt", "Imprimir", "Salir"};
    for (int i = 1; i <= 5; ++i) {
        QAction* a = tlbPrevia_->addAction(QString::fromUtf8(etiquetas[i - 1]));
        a->setObjectName(QStringLiteral("tlbPrevia(%1)").arg(i));
        a->setToolTip(a->text());
        if (i == 1) a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, i] { tlbPrevia_ButtonClick(i); });
    }
    tlbPrevia_->setGeometry(0, 0, width(), 28);

    picFondo_ = new QWidget(this);
    picFondo_->setObjectName(QStringLiteral("picFondo"));
    picFondo_->setAutoFillBackground(true);
    QPalette p = picFondo_->palette();
    p.setColor(QPalette::Window, Qt::white);
    picFondo_->setPalette(p);
    picFondo_->setGeometry(0, 28, width() - 18, height() - 28 - 18);

    for (int i = 0; i < 2; ++i) {
        vsbPic_[i] = new QScrollBar(Qt::Vertical, this);
        vsbPic_[i]->setObjectName(QStringLiteral("vsbPic(%1)").arg(i));
        vsbPic_[i]->setRange(0, 11000);
        vsbPic_[i]->setSingleStep(i == 0 ? 400 : 350);
        connect(vsbPic_[i], &QScrollBar::valueChanged, this, [this, i] { vsbPic_Change(i); });
    }
    vsbPic_[0]->setGeometry(width() - 18, 28, 18, height() - 28 - 18);
    vsbPic_[1]->hide();
    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    HScroll1_->setRange(0, 8000);
    HScroll1_->setSingleStep(45);
    HScroll1_->setGeometry(0, height() - 18, width() - 18, 18);
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
}

void frmPreview::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sObject = QStringLiteral("PresPrevia");
    pDesencripta(sRut, QStringLiteral("PresPrevia"));
    pMostrar(0);
    QApplication::restoreOverrideCursor();
}

void frmPreview::pDesencripta(const QString& sNombreArchivo, const QString& sTipo) {
    const bool pantalla = sTipo == QLatin1String("PresPrevia");
    if (!pantalla) sObject = QStringLiteral("IMPRIMIR");
    impresoOk_ = false;
    // Only report files of the report folder are opened.
    const QString ruta = Trabajo::RutaReporte(sNombreArchivo);
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        Mensajes::Error(QStringLiteral("Archivo Físico del Reporte no Existe."), QStringLiteral("Error al Imprimir"));
        if (pantalla) CreaSuperficies();
        return;
    }
    const RangoPaginas rango{bRangoPaginas, iPagDesde, iPagHasta};
    if (pantalla) {
        Paginas::CargaPantalla(ruta, rango, &doc_);
        CreaSuperficies();
        return;
    }
    // The job carries the return's name in the printer's queue.
    const QString nombre = Impresion::NombreDocumento(sCodFormulario, sEjercicio, sRucActual);
    Impresion::Resultado r = Impresion::ImprimeArchivo(ruta, rango, nombre);
    iNroHoja = 0;
    impresoOk_ = r.Ok();
    Impresion::ReportaFallo(r);
    if (r.estado == Impresion::Estado::SinImpresora) {
        // Nothing went to paper: a written PDF says so itself, not as a print.
        r = Impresion::OfrecePdf(ruta, rango, nombre);
        if (r.estado != Impresion::Estado::Cancelado) Impresion::ReportaFallo(r);
    }
}

void frmPreview::CreaSuperficies() {
    for (SuperficiePagina* s : picPrevia_) delete s;
    picPrevia_.clear();
    for (size_t i = 0; i < doc_.hojas.size(); ++i) {
        auto* s = new SuperficiePagina(picFondo_, &doc_.hojas[i], doc_.fondo);
        s->setObjectName(QStringLiteral("picPrevia(%1)").arg(i));
        s->setGeometry(-Escala(100), 0, Escala(kAnchoHoja), Escala(kAltoHoja));
        s->hide();
        picPrevia_.push_back(s);
    }
    iHojasCargadas = static_cast<short>(picPrevia_.size());
    iNroHoja = 0;
}

void frmPreview::pMostrar(int Nrohoja) {
    int nueva = iNroHoja;
    if (Nrohoja == 0) nueva = 0;
    if (Nrohoja == -2 && iNroHoja > 0) nueva = iNroHoja - 1;
    if (Nrohoja == -1 && iNroHoja + 1 < iHojasCargadas) nueva = iNroHoja + 1;
    iNroHoja = static_cast<short>(nueva);
    for (int i = 0; i < static_cast<int>(picPrevia_.size()); ++i) {
        if (i == iNroHoja) {
            picPrevia_[i]->move(picPrevia_[i]->x(), 0);
            picPrevia_[i]->show();
        } else {
            picPrevia_[i]->hide();
        }
    }
    vsbPic_[0]->setValue(0);
    vsbPic_[1]->setValue(0);
}

SuperficiePagina* frmPreview::SuperficieVisible() const {
    if (iNroHoja < 0 || iNroHoja >= static_cast<int>(picPrevia_.size())) return nullptr;
    return picPrevia_[iNroHoja];
}

void frmPreview::vsbPic_Change(int indice) {
    if (SuperficiePagina* s = SuperficieVisible()) s->move(s->x(), -Escala(vsbPic_[0]->value()));
    const int v = vsbPic_[indice]->value();
    for (QScrollBar* b : vsbPic_) {
        if (b->value() != v) b->setValue(v);
    }
}

void frmPreview::HScroll1_Change() {
    if (SuperficiePagina* s = SuperficieVisible()) s->move(-Escala(HScroll1_->value()) - Escala(100), s->y());
}

void frmPreview::tlbPrevia_ButtonClick(int indice) {
    switch (indice) {
    case 2: pMostrar(-2); break;
    case 3: pMostrar(-1); break;
    case 4: {
        const short mostrada = iNroHoja;
        pDesencripta(sRut, QStringLiteral("IMPRIMIR"));
        iNroHoja = mostrada;
        // Success is told only when the printer accepted the job.
        if (impresoOk_)
            Mensajes::Muestra(QStringLiteral("Reporte se imprimió satisfactoriamente."), Msg::Informacion, windowTitle());
        if (bRangoPaginas) close();
        break;
    }
    case 5: close(); break;
    default: break;
    }
}
