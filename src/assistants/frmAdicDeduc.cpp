#include "frmAdicDeduc.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Base.h"
#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Rutinas.h"
#include "Vb.h"
#include "VentanaAsistente.h"

using namespace Asistentes;

namespace {
const QString kClave =
    QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
}  // namespace

frmAdicDeduc::frmAdicDeduc(QWidget* parent) : DialogoAdicDeduc(parent) {
    auto* v = new QVBoxLayout(this);
    lblBienes_ = new QLabel(this);
    lblBienes_->setObjectName(QStringLiteral("lblBienes"));
    lblBienes_->setWordWrap(true);
    v->addWidget(lblBienes_);
    fraDeduccion_ = new QFrame(this);
    fraDeduccion_->setObjectName(QStringLiteral("fraDeduccion"));
    auto* g = new QGridLayout(fraDeduccion_);
    auto* cabeza = new QLabel(QStringLiteral("                ELEGIR                Temporal / Permanente"),
                              fraDeduccion_);
    cabeza->setObjectName(QStringLiteral("Label1(3)"));
    g->addWidget(cabeza, 0, 0);
    const char* titulos[] = {"BASE CONTABLE", "BASE TRIBUTARIA", "MONTO ADICION"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(titulos[i]), fraDeduccion_);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 0, i + 1);
        if (i == 2) etiquetaMonto_ = l;
    }
    auto* marcas = new QVBoxLayout;
    g->addLayout(marcas, 1, 0);
    for (int i = 0; i < 2; ++i) {
        elegir_[i] =
            new QCheckBox(i == 0 ? QStringLiteral("Temporal") : QStringLiteral("Permanente"), fraDeduccion_);
        elegir_[i]->setObjectName(QStringLiteral("ChkElegir(%1)").arg(i));
        marcas->addWidget(elegir_[i]);
        connect(elegir_[i], &QCheckBox::toggled, this, [this, i](bool marcado) { Elige(i, marcado); });
    }
    for (int i = 0; i < 3; ++i) {
        cajas_[i] =
            NuevaCaja(fraDeduccion_, QStringLiteral("TxtMonto(%1)").arg(i), {"#########0", 10, "", 13});
        connect(cajas_[i], &CajaImporte::LostFocus, this, [this, i] {
            if (!cajas_[i]->text().isEmpty()) cajas_[i]->setText(Formatea(cajas_[i]->text(), PictureCaja(i)));
        });
        connect(cajas_[i], &QLineEdit::textChanged, this, &frmAdicDeduc::CambioCaja);
        g->addWidget(cajas_[i], 1, i + 1);
    }
    cajas_[2]->setReadOnly(true);
    PintaFondo(cajas_[2], Fondo::Boton);
    connect(cajas_[0], &CajaImporte::DblClick, this, [this] {
        if (Es539()) DetalleMensual(cajas_[0]);
    });
    v->addWidget(fraDeduccion_);
    PieBotones(v);
    setTabOrder(elegir_[0], elegir_[1]);
    setTabOrder(elegir_[1], cajas_[0]);
    setTabOrder(cajas_[0], cajas_[1]);
    setTabOrder(cajas_[1], grabar_);
    setTabOrder(grabar_, cancelar_);
    setTabOrder(cancelar_, cajas_[2]);

    // The checks of "&Aceptar", in order; W is "Adición" or "Deducción".
    auto ninguno = [this] { return !elegir_[0]->isChecked() && !elegir_[1]->isChecked(); };
    auto perm = [this] { return elegir_[1]->isChecked(); };
    // "Temporal" with an empty accounting base of 539 is stored at once.
    auto temp = [this] { return elegir_[0]->isChecked() && !(Es539() && Vacia(0)); };
    auto valor = [this](int i) { return Monto(cajas_[i]->text()); };
    const int aviso = Msg::Exclamacion;
    reglas = {
        {[=, this] { return ninguno() && (!Vacia(0) || !Vacia(1) || !Vacia(2)); },
         QStringLiteral("Si ha ingresado algun monto debe elegir entre Temporal o Permanente"),
         {},
         aviso},
        {[=, this] { return perm() && Vacia(1); },
         QStringLiteral("Debe ingresar Base Tributaria"),
         {},
         aviso},
        Regla::Prueba(
            [=, this] {
                return perm() && Vacia(2) ? QStringLiteral("No se ha registrado Monto ") + Palabra()
                                          : QString();
            },
            {}, aviso),
        Regla::Prueba(
            [=, this] {
                return perm() && valor(2).EsCero()
                           ? QStringLiteral("Monto ") + Palabra() + QStringLiteral(" debe ser mayor a 0")
                           : QString();
            },
            {}, aviso),
        {[=, this] { return perm() && valor(1).EsCero() && !Es539(); },
         QStringLiteral("Monto Tributario debe ser mayor a 0"),
         {},
         aviso},
        {[=, this] { return elegir_[0]->isChecked() && Vacia(0) && !Es539(); },
         QStringLiteral("Debe ingresar Base Contable"),
         {},
         aviso},
        {[=, this] { return temp() && Vacia(1); },
         QStringLiteral("Debe ingresar Base Tributaria"),
         {},
         aviso},
        Regla::Prueba(
            [=, this] {
                const bool falla = temp() && (Vacia(2) || (valor(0).EsCero() && valor(1).EsCero()));
                return falla ? QStringLiteral("Monto ") + Palabra() + QStringLiteral(" debe ser mayor a Cero")
                             : QString();
            },
            {}, aviso),
    };
}

// Casilla 539 shows a zero base or amount as an empty box.
const char* frmAdicDeduc::PictureCaja(int i) const {
    return (Es539() && i != 1) ? "#,###,###,###" : "#,###,###,##0";
}

QString frmAdicDeduc::Palabra() const {
    return sNumAnexo.trimmed() == QLatin1String("103") ? QStringLiteral("Adición")
                                                       : QStringLiteral("Deducción");
}

bool frmAdicDeduc::Vacia(int i) const { return cajas_[i]->text().trimmed().isEmpty(); }

void frmAdicDeduc::Form_Load() {
    const QString anexo = sNumAnexo.trimmed();
    if (anexo == QLatin1String("103")) {
        setWindowTitle(QStringLiteral("Adiciones - Asistente Casilla ") + sNumAnexo);
        etiquetaMonto_->setText(QStringLiteral("MONTO ADICION"));
    } else if (anexo == QLatin1String("105")) {
        setWindowTitle(QStringLiteral("Deducciones - Asistente Casilla ") + sNumAnexo);
        etiquetaMonto_->setText(QStringLiteral("MONTO DEDUCCION"));
    }
    lblBienes_->setText(sTipoAdicDeduc);
    DialogoAdicDeduc::Form_Load();
    if (bHistorico) {
        grabar_->hide();
        fraDeduccion_->setEnabled(false);
    }
    // The international rows are permanent differences only.
    const int c = static_cast<int>(Vb::Val(sCasilla));
    if (c == 748 || c == 749 || c == 751 || c == 752) {
        elegir_[0]->setEnabled(false);
        elegir_[1]->setChecked(true);
    }
}

QString frmAdicDeduc::CalcularMonto() const {
    auto lee = [this](int i) { return Vacia(i) ? QString() : Formatea(cajas_[i]->text(), "#########0"); };
    const QString a = lee(0), b = lee(1);
    if (!a.isEmpty() && !b.isEmpty()) return Formatea((Monto(a) - Monto(b)).Abs(), "#,###,###,##0");
    return a.isEmpty() ? b : a;
}

// A kind ticked: the boxes it opens and closes; then, when the user ticked
// it, what the other kind held goes (a stored row keeps its boxes and its
// monthly detail).
void frmAdicDeduc::Elige(int i, bool marcado) {
    if (!marcado) return;  // clearing a kind leaves the boxes as they are
    QCheckBox* otra = elegir_[1 - i];
    if (otra->isChecked()) otra->setChecked(false);
    CajaImporte *base = cajas_[0], *monto = cajas_[2];
    sTipo = i == 0 ? QStringLiteral("T") : QStringLiteral("P");
    if (i == 0) {
        base->setEnabled(true);
        PintaFondo(base, Fondo::Blanco);
    } else {
        PintaFondo(base, Fondo::Boton);
        base->setEnabled(false);
    }
    if (Es539()) {
        PintaFondo(base, Fondo::Cian);
        base->setReadOnly(true);
        if (i == 1) {
            base->setEnabled(true);
            cajas_[1]->setEnabled(true);
            cajas_[1]->setReadOnly(false);
            PintaFondo(cajas_[1], Fondo::Blanco);
        }
    }
    if (bCargando) return;
    if (i == 0) {
        monto->setText(CalcularMonto());
        if (Es539()) {
            base->setText(QString());
            BorraDetalleBase(QStringLiteral("103"), sCasilla, QStringLiteral("P"));
        }
        return;
    }
    base->setText(QString());
    monto->setText(base->text());
    if (Es539()) BorraDetalleBase(QStringLiteral("103"), sCasilla, QStringLiteral("T"));
}

void frmAdicDeduc::CambioCaja() {
    CajaImporte *base = cajas_[0], *monto = cajas_[2];
    if (elegir_[0]->isChecked()) {
        monto->setText(CalcularMonto());
    } else if (elegir_[1]->isChecked()) {
        PintaFondo(base, Fondo::Blanco);
        monto->setText(CalcularMonto());
        if (Es539()) {
            PintaFondo(base, Fondo::Cian);
            base->setReadOnly(true);
        }
    } else if (base->text().isEmpty() && cajas_[1]->text().isEmpty()) {
        monto->setText(QString());
    }
}

// The monthly rows kept for the other kind of difference go at once.
void frmAdicDeduc::BorraDetalleBase(const QString& casAdi, const QString& casDet, const QString& tipo) {
    EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVTDETBAS") + kClave +
                   QStringLiteral(" AND cas_adi = ? AND cas_det = ? AND tipo = ?"),
               {sRuc, sEjercicio, sCodFormulario, casAdi, casDet, tipo});
}
