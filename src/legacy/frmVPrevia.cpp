#include "frmVPrevia.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "CursorOcupado.h"
#include "Mensajes.h"

namespace {
// The window's design, in twips.
constexpr int kAncho = 9510, kAlto = 6345;
constexpr int kAltoBarra = 360;
constexpr int kAltoHsb = 255, kAnchoVsb = 235;
}  // namespace

SuperficiePrevia::SuperficiePrevia(QWidget* padre, const MotorPrevia* motor, int hoja)
    : QWidget(padre), motor_(motor), hoja_(hoja) {
    setFixedSize(MotorPrevia::kAnchoHoja / MotorPrevia::kTwipsPorPixel,
                 MotorPrevia::kAltoHoja / MotorPrevia::kTwipsPorPixel);
}

const QImage& SuperficiePrevia::Imagen() {
    // What was drawn at the load stays: the picture is drawn once.
    if (imagen_.isNull()) imagen_ = motor_->Imagen(hoja_);
    return imagen_;
}

void SuperficiePrevia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Imagen());
}

frmVPrevia::frmVPrevia(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("frmVPrevia"));
    setWindowTitle(QStringLiteral("Vista Preliminar del Impuesto a la Renta"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(kAncho), Px(kAlto));

    picFondo_ = new QWidget(this);
    picFondo_->setObjectName(QStringLiteral("picFondo"));
    picFondo_->setAutoFillBackground(true);
    QPalette gris = picFondo_->palette();
    gris.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    picFondo_->setPalette(gris);
    picFondo_->setGeometry(0, 0, Px(9252), Px(5760));

    hsbPrevia_ = new QScrollBar(Qt::Horizontal, this);
    hsbPrevia_->setObjectName(QStringLiteral("hsbPrevia"));
    hsbPrevia_->setRange(0, 2000);
    hsbPrevia_->setSingleStep(200);
    hsbPrevia_->setPageStep(200);
    hsbPrevia_->setGeometry(0, Px(5760), Px(9252), Px(kAltoHsb));
    connect(hsbPrevia_, &QScrollBar::valueChanged, this, [this] { hsbPrevia_Change(); });

    vsbPic_ = new QScrollBar(Qt::Vertical, this);
    vsbPic_->setObjectName(QStringLiteral("vsbPic"));
    vsbPic_->setRange(0, 10000);
    vsbPic_->setSingleStep(500);
    vsbPic_->setPageStep(500);
    vsbPic_->setGeometry(Px(9260), 0, Px(kAnchoVsb), Px(5772));
    connect(vsbPic_, &QScrollBar::valueChanged, this, [this] { vsbPic_Change(); });

    tlbPrevia_ = new QToolBar(this);
    tlbPrevia_->setObjectName(QStringLiteral("tlbPrevia"));
    tlbPrevia_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbPrevia_->setIconSize(QSize(16, 16));
    boton1_ = new QWidget(tlbPrevia_);
    boton1_->setObjectName(QStringLiteral("tlbPrevia(1)"));
    tlbPrevia_->addWidget(boton1_);
    const struct {
        const char* texto;
        QStyle::StandardPixmap icono;
    } kBotones[] = {{"Pag Anterior", QStyle::SP_ArrowLeft},
                    {"Pag Sgt", QStyle::SP_ArrowRight},
                    {"Imprimir", QStyle::SP_FileIcon},
                    {"Salir", QStyle::SP_DialogCloseButton}};
    for (int i = 2; i <= 5; ++i) {
        QAction* a = tlbPrevia_->addAction(style()->standardIcon(kBotones[i - 2].icono),
                                           QString::fromUtf8(kBotones[i - 2].texto));
        a->setObjectName(QStringLiteral("tlbPrevia(%1)").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { tlbPrevia_ButtonClick(i); });
        botones_[i - 2] = a;
    }
    txtPag_ = new QLineEdit(tlbPrevia_);
    txtPag_->setObjectName(QStringLiteral("txtPag"));
    txtPag_->setReadOnly(true);
    txtPag_->setFrame(false);
    txtPag_->setFocusPolicy(Qt::NoFocus);
    txtPag_->setToolTip(QStringLiteral("Número de Paginas"));
    QPalette p = txtPag_->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    txtPag_->setPalette(p);
    txtPag_->resize(Px(615) + 10, Px(kAltoBarra) - 4);
    tlbPrevia_->setGeometry(0, height() - Px(kAltoBarra), width(), Px(kAltoBarra));
}

void frmVPrevia::Form_Load() {
    CursorOcupado ocupado;
    move(0, Px(100));
    HelpContextID = bHistorico ? 1023 : 1022;
    int noDomiciliados = 0;
    try {
        noDomiciliados = CuentaNoDomiciliados();
    } catch (const ErrorPrevia& e) {
        // The sheets are drawn all the same; the list's own query reports again.
        Mensajes::Muestra(e.descripcion, Msg::Critico);
    }
    iNumHojas = NumeroHojas(noDomiciliados, bAnexo);
    txtPag_->setText(QStringLiteral("1/%1").arg(iNumHojas));
    sObjetoPrevia = QStringLiteral("Picprevia");
    pCargar();
    CreaPictures();
    pMostrar(1);
}

void frmVPrevia::CreaPictures() {
    const int n = static_cast<int>(picPrevia().size());
    for (int i = 0; i < n; ++i) {
        auto* s = new SuperficiePrevia(picFondo_, this, i);
        s->setObjectName(QStringLiteral("picPrevia(%1)").arg(i));
        s->hide();
        pictures_.push_back(s);
    }
    vacia_ = new SuperficiePrevia(picFondo_, this, -1);
    vacia_->setObjectName(QStringLiteral("picVacia"));
    vacia_->hide();
}

void frmVPrevia::pMostrar(int Nrohoja) {
    // Every picture but the spare one beyond the last sheet drawn.
    const int dibujadas = static_cast<int>(pictures_.size()) - 1;
    mostrada_ = vacia_;
    for (int i = 0; i < dibujadas; ++i) {
        if (i == Nrohoja - 1) {
            pictures_[i]->move(0, 0);
            pictures_[i]->show();
            mostrada_ = pictures_[i];
        } else {
            pictures_[i]->hide();
        }
    }
    // A sheet the count announces but no sheet procedure drew shows empty.
    if (vacia_) {
        vacia_->setVisible(mostrada_ == vacia_);
        if (mostrada_ == vacia_) vacia_->move(0, 0);
    }
    iHojaMostrada = static_cast<short>(Nrohoja);
    hsbPrevia_->setValue(0);
    vsbPic_->setValue(0);
}

void frmVPrevia::pCuadre() {
    if (!mostrada_) return;
    const int alto = Tw(mostrada_->height());
    vsbPic_->setMaximum(alto - (Tw(vsbPic_->height()) - 1000));
    hsbPrevia_->setMaximum(Tw(picFondo_->width()) > 11000 ? 0 : 2000);
    const int libre = (picFondo_->width() - mostrada_->width()) / 2;
    mostrada_->move(libre > 0 ? libre : 0, mostrada_->y());
}

void frmVPrevia::hsbPrevia_Change() {
    if (mostrada_) mostrada_->move(-Px(hsbPrevia_->value()), mostrada_->y());
}

void frmVPrevia::vsbPic_Change() {
    if (mostrada_) mostrada_->move(mostrada_->x(), -Px(vsbPic_->value()));
}

void frmVPrevia::MuestraPagina() {
    txtPag_->setText(QStringLiteral("%1/%2").arg(iHojaMostrada).arg(iNumHojas));
}

void frmVPrevia::tlbPrevia_ButtonClick(int indice) {
    switch (indice) {
        case 2:
            if (iHojaMostrada > 1) {
                pMostrar(iHojaMostrada - 1);
                pCuadre();
            }
            MuestraPagina();
            break;
        case 3:
            if (iHojaMostrada < iNumHojas) {
                pMostrar(iHojaMostrada + 1);
                pCuadre();
            }
            MuestraPagina();
            break;
        case 4:
            if (pImprimir()) close();
            break;
        case 5:
            close();
            break;
        default:
            break;
    }
}

void frmVPrevia::resizeEvent(QResizeEvent* e) {
    Ventana::resizeEvent(e);
    // The window's outer size, borders and title included, as the layout
    // rules measure it.
    const int W = Tw(width()) + 100, H = Tw(height()) + 400;
    const int barra = kAltoBarra, hsb = kAltoHsb, vsb = kAnchoVsb;
    vsbPic_->setGeometry(Px(W - (vsb + 100)), 0, Px(vsb), Px(H - (barra + hsb + 400)));
    picFondo_->resize(Px(W - (vsb + 200)), Px(H - (barra + hsb + 400)));
    hsbPrevia_->setGeometry(0, Px(H - (barra + hsb + 400)), Px(W - (vsb + 100)), Px(hsb));
    tlbPrevia_->setGeometry(0, height() - Px(barra), width(), Px(barra));
    pCuadre();
    Acomoda();
}

void frmVPrevia::showEvent(QShowEvent* e) {
    Ventana::showEvent(e);
    Acomoda();
}

void frmVPrevia::Acomoda() {
    // The placeholder moves the buttons towards the middle, never so far that
    // a button or the page box would leave the bar; the page box stands to
    // the right of "Salir".
    int botones = 0, alto2 = Px(kAltoBarra);
    for (int i = 0; i < 4; ++i) {
        QWidget* b = tlbPrevia_->widgetForAction(botones_[i]);
        if (!b) continue;
        botones += b->sizeHint().width() + 2;
        if (i == 0) alto2 = b->sizeHint().height();
    }
    const int libre = tlbPrevia_->width() - botones - txtPag_->width() - 24;
    boton1_->setFixedWidth(qBound(0, tlbPrevia_->width() / 2 - 2 * alto2, qMax(0, libre)));
    if (tlbPrevia_->layout()) tlbPrevia_->layout()->activate();
    if (QWidget* boton5 = tlbPrevia_->widgetForAction(botones_[3]))
        txtPag_->move(qMin(boton5->x() + Px(1000), tlbPrevia_->width() - txtPag_->width() - 2),
                      (tlbPrevia_->height() - txtPag_->height()) / 2);
}
