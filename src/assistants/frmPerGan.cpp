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
const char* const kColumnas[] = {"mto_tra", "mto_com", "mto_pat", "mto_inv", "mto_dis"};
// An annex's row is keyed by its annex and its concession or block number,
// so a mining concession and a hydrocarbon block typed alike keep their own rows.
const QString kClave = QStringLiteral(
    " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"
    " AND nro_anexo = ? AND num_conc_lote = ?");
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

QVariantList frmPerGan::Clave() const {
    return {sRuc, sEjercicio, sCodFormulario, Vb::ValDec(sNumAnexo.trimmed()).AEntero(), sNumLote_Con};
}

void frmPerGan::Form_Load() {
    FijaAyuda(1056);
    if (Es477()) {
        for (int i : {2, 3, 4, 7, 8, 9}) lblCas_[i]->hide();
        for (int i : {2, 3, 4}) cajas_[i]->hide();
        setWindowTitle(QStringLiteral("Enajenación de Valores y Bienes Muebles"));
        for (QLabel* l : lblTip_) l->hide();
        cajas_[0]->setText(aDetCasillas(477, 432));
        cajas_[1]->setText(aDetCasillas(477, 433));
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
            for (int i = 0; i < 5; ++i) cajas_[i]->setText(aDetCasillas(486, 434 + i));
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
            kClave,
        Clave());
    if (!q.next()) return;
    auto muestra = [](QLineEdit* c, const QString& v) {
        if (v.isEmpty()) return;
        c->setMaxLength(17);
        FijaTexto(c, Formatea(Monto(v).Abs(), "#####,###,###,##0"));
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
    bool vacio = true;
    for (CajaImporte* c : cajas_) vacio = vacio && c->text().isEmpty();
    if (vacio) {
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVJDISLEG") + kClave, Clave());
        return;
    }
    auto importe = [](const QString& t) {
        return TextoColumna(t.isEmpty() ? QString() : Formatea(t, "###########0"));
    };
    QVariantList datos;
    for (CajaImporte* c : cajas_) datos << importe(c->text());
    datos << importe(total_->text());
    if (ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVJDISLEG") + kClave, Clave()).isValid()) {
        QStringList asignaciones;
        for (const char* c : kColumnas) asignaciones << QString::fromLatin1(c) + QStringLiteral(" = ?");
        asignaciones << QStringLiteral("mto_tot = ?");
        EjecutaOFalla(
            QStringLiteral("UPDATE TMPFQVJDISLEG SET ") + asignaciones.join(QStringLiteral(", ")) + kClave,
            datos + Clave());
    } else {
        EjecutaOFalla(
            QStringLiteral("INSERT INTO TMPFQVJDISLEG (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, "
                           "num_conc_lote, mto_tra, mto_com, mto_pat, mto_inv, mto_dis, mto_tot) "
                           "VALUES (6, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            Clave() + datos);
    }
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
