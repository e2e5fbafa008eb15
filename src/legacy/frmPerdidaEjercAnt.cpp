#include "frmPerdidaEjercAnt.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CajaImporte.h"
#include "ControlesSinMenu.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"

using SinMenu::Ubica;

namespace {

// The year box: four digits, "_" where none is typed yet.
class CajaAnho : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (Teclas::Codigo(e) == 13) PasaTab(QStringLiteral("TAB"));
        QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

frmPerdidaEjercAnt::frmPerdidaEjercAnt(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Pérdida tributaria compensable de Ejercicios anteriores"));
    setFixedSize(PixelesDeTwips(4815), PixelesDeTwips(2295));
    Frame1 = new QGroupBox(QStringLiteral("Año e Importe"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Ubica(Frame1, 120, 60, 4575, 1575);
    SinMenu::Etiqueta(Frame1, "Label3", QStringLiteral("Año :"), 240, 360);
    MkeAnho = new CajaAnho(Frame1);
    MkeAnho->setObjectName(QStringLiteral("MkeAnho"));
    MkeAnho->setInputMask(QStringLiteral("9999;_"));
    Ubica(MkeAnho, 960, 300, 735, 315);
    auto* l4 = SinMenu::Etiqueta(Frame1, "Label4", QStringLiteral("Importe de la pérdida consignada en la DDJJ Anual : "),
                                 240, 780, 2775, 480);
    l4->setWordWrap(true);
    txtImporte = SinMenu::Caja(Frame1, "txtImporte", 3000, 840, 1455, 315);
    txtImporte->setAlignment(Qt::AlignRight);
    // Shown without separators while edited, with them once left.
    txtImporte->FijaFormatos(QStringLiteral("###########0"), QStringLiteral("###,###,###,##0"));
    // 12 characters until the box is first left, 15 from then on.
    txtImporte->setMaxLength(12);
    connect(txtImporte, &CajaImporte::LostFocus, this, [this] { txtImporte->setMaxLength(15); });
    connect(MkeAnho, &QLineEdit::textChanged, this, [this] { CompruebaAnho(); });

    SinMenu::CreaBotones(this, cmdAccion, {"&Aceptar", "&Salir"});
    Ubica(cmdAccion[0], 1200, 1740, 1095, 375);
    Ubica(cmdAccion[1], 2520, 1740, 1095, 375);
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void frmPerdidaEjercAnt::Form_Load() {
    CentraForm(this);
    if (sModoPerdida == QLatin1String("1")) MkeAnho->setEnabled(false);
    Eventos::DejaPasar();
}

void frmPerdidaEjercAnt::changeEvent(QEvent* e) {
    Ventana::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Activa();
}

// Each activation: a new entry starts on the year; a loss shown for change
// writes its year and amount into the boxes again.
void frmPerdidaEjercAnt::Activa() {
    if (sModoPerdida != QLatin1String("1")) {
        MkeAnho->setFocus();
    } else {
        txtImporte->setFocus();
        MkeAnho->setText(sAnhoPerdida);
        txtImporte->setText(Vb::Formato(sImportePerdida, QStringLiteral("###########0")));
    }
    Eventos::DejaPasar();
}

bool frmPerdidaEjercAnt::AnhoValido() const {
    const QString t = MkeAnho->displayText();
    if (t.contains(u'_')) return false;
    const double anho = Vb::Val(t);
    return anho >= 1950 && anho <= Vb::Val(sEjercicio);
}

void frmPerdidaEjercAnt::CompruebaAnho() {
    // The check waits until the four positions are typed.
    if (MkeAnho->displayText().contains(u'_') || AnhoValido()) return;
    Mensajes::Muestra(QStringLiteral("El año no es válido."), Msg::Aceptar | Msg::Critico, windowTitle());
    MkeAnho->setFocus();
}

void frmPerdidaEjercAnt::Aceptar() {
    if (!AnhoValido()) {
        Mensajes::Muestra(QStringLiteral("El año no es válido."), Msg::Aceptar | Msg::Critico, windowTitle());
        if (MkeAnho->isEnabled()) MkeAnho->setFocus();
        return;
    }
    sAnhoPerdida = MkeAnho->displayText();
    sImportePerdida = Vb::Formato(txtImporte->text(), QStringLiteral("###########0"));
    done(QDialog::Accepted);
}
