#include "frmPerGan.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Vb.h"
#include "casillas/DetCasillas.h"

using namespace Asistentes;

namespace {
const char* const kTextos[] = {"Participación de los Trabajadores", "Participación Comunidad Laboral",
                               "Participación Patrimonial de los Trabajadores",
                               "Investigación Científica y Tecnológica",
                               "Distribución Legal de la Renta Neta, ACM "};
const QStringList kColumnas = {QStringLiteral("mto_tra"), QStringLiteral("mto_com"), QStringLiteral("mto_pat"),
                               QStringLiteral("mto_inv"), QStringLiteral("mto_dis")};
}  // namespace

frmPerGan::frmPerGan(QWidget* parent) : DetallePartes({"#########0", 10, "#,###,###,##0", 13}, parent) {
    auto* v = new QVBoxLayout(this);
    Encabezado(v);
    auto* bienes = new QLabel(this);
    bienes->setObjectName(QStringLiteral("lblBienes"));
    bienes->hide();
    for (int i = 0; i < 10; ++i) lblCas_[i] = Etiqueta(QStringLiteral("lblCas(%1)").arg(i));
    for (int r = 0; r < 5; ++r) {
        rejilla_->addWidget(lblCas_[r], r, 0);
        rejilla_->addWidget(lblCas_[5 + r], r, 1);
        rejilla_->addWidget(cajas_[r], r, 2);
        connect(cajas_[r], &QLineEdit::textChanged, this, &frmPerGan::CalculaTotal);
    }
    rejilla_->setColumnStretch(1, 1);
    rejilla_->addWidget(Etiqueta(QStringLiteral("Label1(0)"), QStringLiteral("Total")), 5, 1, Qt::AlignRight);
    total_ = NuevoTotal(fraDeduccion_, QStringLiteral("TxtTotal"));
    rejilla_->addWidget(total_, 5, 2);
    Cuerpo(v);
}

QVariantList frmPerGan::Clave() const { return ClaveConcesion(sRuc, sNumAnexo, sNumLote_Con); }

void frmPerGan::Form_Load() {
    FijaAyuda(1056);
    if (Es477()) {
        for (int i : {2, 3, 4, 7, 8, 9}) lblCas_[i]->hide();
        for (int i : {2, 3, 4}) cajas_[i]->hide();
        setWindowTitle(QStringLiteral("Enajenación de Valores y Bienes Muebles"));
        for (QLabel* l : lblTip_) l->hide();
        cajas_[0]->FijaImporte(aDetCasillas(477, 432));
        cajas_[1]->FijaImporte(aDetCasillas(477, 433));
        lblCas_[5]->setText(QStringLiteral("Ingresos Afectos"));
        lblCas_[6]->setText(QStringLiteral("Ingresos Exonerados"));
        lblCas_[0]->setText(QStringLiteral("432"));
        lblCas_[1]->setText(QStringLiteral("433"));
    } else {
        for (int i = 0; i < 5; ++i) {
            lblCas_[i]->setText(QString::number(434 + i));
            lblCas_[5 + i]->setText(QString::fromUtf8(kTextos[i]));
        }
        setWindowTitle(QStringLiteral("Distribución Legal de la Renta"));
        if (!EsAnexo()) {
            // A cell holds what the box showed, or the stored plain digits of
            // a reopened return: either way the box shows its separators.
            for (int i = 0; i < 5; ++i) cajas_[i]->FijaImporte(aDetCasillas(486, 434 + i));
        } else {
            for (int i = 0; i < 5; ++i) lblCas_[i]->setText(QString());
            try {
                CargaDistribucion();
            } catch (const FalloSQL& f) {
                MuestraFallo(f);
            }
        }
    }
    if (bHistorico) SoloLectura();
}

void frmPerGan::CargaDistribucion() {
    QSqlQuery q = ConsultaOFalla(
        QStringLiteral("SELECT mto_tra, mto_com, mto_pat, mto_inv, mto_dis, mto_tot FROM TMPFQVJDISLEG") +
            kClaveConcesion,
        Clave());
    if (!q.next()) return;
    auto muestra = [](QLineEdit* c, const QString& v) {
        if (v.isEmpty()) return;
        c->setText(Formatea(Monto(v).Abs(), "#####,###,###,##0"));
    };
    for (int i = 0; i < 5; ++i) muestra(cajas_[i], Vb::Texto(q.value(i)));
    // The stored total stands until a part changes.
    const QString tot = Vb::Texto(q.value(5));
    total_->setText(tot.isEmpty() ? QString() : Formatea(Monto(tot).Abs(), "#####,###,###,##0"));
}

void frmPerGan::CalculaTotal() {
    if (!total_) return;
    bool vacio = true;
    Decimal suma;
    for (int i = 0; i < Partes(); ++i) {
        vacio = vacio && cajas_[i]->text().isEmpty();
        suma += Monto(Formatea(cajas_[i]->text(), "#########0"));
    }
    total_->setText(vacio ? QString() : Formatea(suma, "#,###,###,##0"));
}

void frmPerGan::GrabaDistribucion() {
    GrabaFilaConcesion(QStringLiteral("TMPFQVJDISLEG"), kColumnas, Clave(),
                       {cajas_[0], cajas_[1], cajas_[2], cajas_[3], cajas_[4]}, total_->text());
}

void frmPerGan::Aceptar() {
    if (EsAnexo()) {
        if (!EjecutaEnTransaccion([this] { GrabaDistribucion(); })) return;
    } else if (Es477()) {
        aDetCasillas.Fija(477, 432, cajas_[0]->text());
        aDetCasillas.Fija(477, 433, cajas_[1]->text());
    } else {
        for (int i = 0; i < 5; ++i) aDetCasillas.Fija(486, 434 + i, cajas_[i]->text());
    }
    sTotal = total_->text();
    if (Es477() && sTotal.isEmpty()) sTotal = QStringLiteral("0");
    accept();
}
