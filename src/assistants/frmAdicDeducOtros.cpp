#include "frmAdicDeducOtros.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Rutinas.h"
#include "Vb.h"
#include "VentanaAsistente.h"
#include "casillas/DetCasillas.h"

using namespace Asistentes;

namespace {
const QString kClave =
    QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
constexpr const char* kLimite = "####,###,##0";
constexpr const char* kAdicion = "###,###,###,##0";
}  // namespace

frmAdicDeducOtros::frmAdicDeducOtros(QWidget* parent) : DialogoAdicDeduc(parent) {
    auto* v = new QVBoxLayout(this);
    lblBienes_ = new QLabel(this);
    lblBienes_->setObjectName(QStringLiteral("lblBienes"));
    QFont negrita = lblBienes_->font();
    negrita.setBold(true);
    lblBienes_->setFont(negrita);
    lblBienes_->setWordWrap(true);
    v->addWidget(lblBienes_);

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g1 = new QGridLayout(frame1);
    for (int i = 1; i <= 4; ++i) {
        lblEti_[i] = new QLabel(frame1);
        lblEti_[i]->setObjectName(QStringLiteral("lblEti(%1)").arg(i));
        lblEti_[i]->setFont(negrita);
        lblEti_[i]->setAlignment(Qt::AlignCenter);
        lblcosto_[i] = new QLabel(frame1);
        lblcosto_[i]->setObjectName(QStringLiteral("lblcosto(%1)").arg(i));
        limite_[i] = NuevaCaja(frame1, QStringLiteral("txtmonto1(%1)").arg(i),
                               {"###########0", 13, "#,###,###,##0", 13});
        connect(limite_[i], &QLineEdit::textChanged, this, &frmAdicDeducOtros::Recalcula);
        g1->addWidget(lblEti_[i], i, 0);
        g1->addWidget(lblcosto_[i], i, 1);
        g1->addWidget(limite_[i], i, 2);
    }
    PintaFondo(limite_[1], Fondo::Blanco);
    PintaFondo(limite_[2], Fondo::Cian);
    PintaFondo(limite_[3], Fondo::Boton);
    PintaFondo(limite_[4], Fondo::Boton);
    // The recreational expenses come only from their monthly detail.
    connect(limite_[2], &CajaImporte::KeyPress, this, [this](int* tecla) {
        const int k = *tecla;
        if (!Es731() || !(k == 13 || k == 8 || (k >= '0' && k <= '9'))) return;
        *tecla = 0;
        DetalleMensual(limite_[2], !bHistorico);
    });
    connect(limite_[2], &CajaImporte::DblClick, this, [this] {
        if (Es731()) DetalleMensual(limite_[2], !bHistorico);
    });
    v->addWidget(frame1);

    auto* fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("fraDeduccion"));
    auto* g = new QGridLayout(fra);
    const char* cabezas[] = {"BASE CONTABLE", "BASE TRIBUTARIA", "MONTO ADICION",
                             "                ELEGIR                Temporal / Permanente"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromLatin1(cabezas[i]), fra);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, 0, i == 3 ? 0 : i + 1);
    }
    auto* marcas = new QVBoxLayout;
    g->addLayout(marcas, 1, 0);
    for (int i = 0; i < 2; ++i) {
        elegir_[i] = new QCheckBox(i == 0 ? QStringLiteral("Temporal") : QStringLiteral("Permanente"), fra);
        elegir_[i]->setObjectName(QStringLiteral("ChkElegir(%1)").arg(i));
        marcas->addWidget(elegir_[i]);
        connect(elegir_[i], &QCheckBox::toggled, this, [this, i](bool marcado) {
            if (!marcado) return;
            if (elegir_[1 - i]->isChecked()) elegir_[1 - i]->setChecked(false);
            sTipo = i == 0 ? QStringLiteral("T") : QStringLiteral("P");
        });
    }
    for (int i = 0; i < 3; ++i) {
        // Worked out from the limits above: as many digits as they take.
        cajas_[i] = NuevaCaja(fra, QStringLiteral("txtmonto(%1)").arg(i), {"#########0", 13, "", 17});
        connect(cajas_[i], &QLineEdit::textChanged, this, &frmAdicDeducOtros::CambioAdicion);
        g->addWidget(cajas_[i], 1, i + 1);
    }
    connect(cajas_[2], &CajaImporte::LostFocus, this, [this] {
        // A zero amount of the recreational expenses shows as an empty box.
        const char* p = Es731() ? "#,###,###,###" : "#,###,###,##0";
        if (!cajas_[2]->text().isEmpty()) cajas_[2]->setText(Formatea(cajas_[2]->text(), p));
    });
    cajas_[0]->setEnabled(false);
    cajas_[1]->setEnabled(false);
    PintaFondo(cajas_[0], Fondo::Blanco);
    PintaFondo(cajas_[1], Fondo::Blanco);
    cajas_[2]->setReadOnly(true);
    PintaFondo(cajas_[2], Fondo::Boton);
    v->addWidget(fra);

    PieBotones(v);
    const QList<QWidget*> orden = {elegir_[0], elegir_[1], grabar_,    cancelar_, cajas_[2],
                                   limite_[4], limite_[3], limite_[2], limite_[1]};
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

    const int aviso = Msg::Exclamacion;
    auto lleno = [this] { return !(TodoVacio() && !elegir_[0]->isChecked() && !elegir_[1]->isChecked()); };
    reglas = {
        Regla::Prueba(
            [=, this] {
                if (!lleno() || !Blanca(limite_[1])) return QString();
                return Es731() ? QStringLiteral("Debe ingresar los ingresos brutos")
                               : QStringLiteral("Debe ingresar los gastos brutos");
            },
            {}, aviso),
        Regla::Prueba(
            [=, this] {
                if (!lleno() || !Blanca(limite_[2])) return QString();
                return Es731() ? QStringLiteral("Debe ingresar los gastos recreativos")
                               : QStringLiteral("Debe ingresar los gastos de representación");
            },
            {}, aviso),
        Regla::Prueba([=, this] { return lleno() && SinUit() ? MensajeUit() : QString(); }, {}, aviso),
        {[=, this] {
             return !elegir_[0]->isChecked() && !elegir_[1]->isChecked() &&
                    (!cajas_[0]->text().isEmpty() || !cajas_[1]->text().isEmpty() ||
                     !cajas_[2]->text().isEmpty());
         },
         QStringLiteral("Si ha ingresado algun monto debe elegir entre Temporal o Permanente"),
         {},
         aviso},
    };
}

bool frmAdicDeducOtros::Blanca(const QLineEdit* c) const { return c->text().trimmed().isEmpty(); }

bool frmAdicDeducOtros::TodoVacio() const {
    for (int i = 1; i <= 4; ++i)
        if (!Blanca(limite_[i])) return false;
    for (CajaImporte* c : cajas_)
        if (!Blanca(c)) return false;
    return true;
}

bool frmAdicDeducOtros::SinUit() const { return !(Monto(uit) > Decimal(0)); }

QString frmAdicDeducOtros::MensajeUit() const {
    return QStringLiteral("No se ha registrado el valor de la UIT del ejercicio ") + sEjercicio +
           QStringLiteral(": no se puede calcular el límite");
}

void frmAdicDeducOtros::Form_Load() {
    limite_[2]->setReadOnly(true);
    const bool es731 = Es731();
    const QStringList costos = {
        es731 ? QStringLiteral("Ingresos Netos") : QStringLiteral("Ingresos Brutos"),
        es731 ? QStringLiteral("Gastos de Recreativos") : QStringLiteral("Gastos de Representación"),
        QStringLiteral("Límite del 0.5% o 40 UIT"), QStringLiteral("Exceso al límite")};
    const int fila = static_cast<int>(Vb::Val(sCasilla));
    for (int i = 1; i <= 4; ++i) {
        lblEti_[i]->setText(QString::number(PrimeraCelda() + i - 1));
        lblcosto_[i]->setText(costos[i - 1]);
    }
    const QString c1 = aDetCasillas2(fila, PrimeraCelda());
    // A cell holds what the box showed, or the stored plain digits of a
    // reopened return: either way the box shows its separators.
    limite_[1]->FijaImporte(c1.isEmpty() ? sCas100 : c1);
    for (int i = 2; i <= 4; ++i) limite_[i]->FijaImporte(aDetCasillas2(fila, PrimeraCelda() + i - 1));
    if (!es731) {
        limite_[2]->setReadOnly(false);
        PintaFondo(limite_[2], Fondo::Blanco);
    }
    lblBienes_->setText(sEtiqueta);
    DialogoAdicDeduc::Form_Load();
    if (bHistorico) {
        grabar_->hide();
        for (int i = 1; i <= 4; ++i) limite_[i]->setReadOnly(true);
        for (QCheckBox* c : elegir_) c->setEnabled(false);
    }
    if (SinUit()) Aviso(MensajeUit(), Msg::Exclamacion);
}

void frmAdicDeducOtros::Recalcula() {
    if (!cajas_[2]) return;
    auto vacia = [this] {
        for (int i : {3, 4}) limite_[i]->setText(QString());
        for (CajaImporte* c : cajas_) c->setText(QString());
    };
    if (Blanca(limite_[1]) && Blanca(limite_[2])) {
        vacia();
        return;
    }
    // Without the UIT of the exercise the limit cannot be worked out.
    if (SinUit()) {
        vacia();
        return;
    }
    const Decimal ingresos = Monto(Formatea(limite_[1]->text(), "############"));
    const Decimal gasto = Monto(Formatea(limite_[2]->text(), "############"));
    const Decimal porcentaje = ingresos * Decimal::DesdeRaw(Decimal::Escala() / 200);  // 0.5 %
    const Decimal tope = Monto(uit) * Decimal(40);
    const Decimal limite = tope >= porcentaje ? porcentaje : tope;
    const Decimal exceso = gasto - limite > Decimal(0) ? gasto - limite : Decimal(0);
    limite_[3]->setText(Formatea(limite, kLimite));
    limite_[4]->setText(exceso > Decimal(0) ? Formatea(exceso, kLimite) : QStringLiteral("0"));
    cajas_[0]->setText(Formatea(gasto, kAdicion));
    cajas_[1]->setText(
        Formatea((gasto - Monto(Formatea(limite_[4]->text(), "###########0"))).Abs(), kAdicion));
    cajas_[2]->setText(Formatea(exceso, kAdicion));
}

void frmAdicDeducOtros::CambioAdicion() {
    if (!cajas_[2]) return;
    if (!elegir_[0]->isChecked() && !elegir_[1]->isChecked() && cajas_[0]->text().isEmpty() &&
        cajas_[1]->text().isEmpty())
        cajas_[2]->setText(QString());
}

void frmAdicDeducOtros::CargaRegistro() {
    if (CargaFila() && cajas_[2]->text().trimmed().isEmpty()) cajas_[2]->setText(QStringLiteral("0"));
}

void frmAdicDeducOtros::GrabaRegistro() {
    DialogoAdicDeduc::GrabaRegistro();
    if (cajas_[2]->text().isEmpty()) return;
    // The monthly rows of this row carry the kind chosen now.
    EjecutaOFalla(QStringLiteral("UPDATE TMPFQVTDETBAS SET tipo = ?") + kClave +
                      QStringLiteral(" AND cas_adi = ? AND cas_det = ? AND semana = 0"),
                  {sTipo, sRuc, sEjercicio, sCodFormulario, sNumAnexo, sCasilla});
}

// The limit block goes back to the declaration window once the row is stored.
void frmAdicDeducOtros::DespuesDeGrabar() {
    const int fila = static_cast<int>(Vb::Val(sCasilla));
    for (int i = 1; i <= 4; ++i) aDetCasillas2.Fija(fila, PrimeraCelda() + i - 1, limite_[i]->text());
    DialogoAdicDeduc::DespuesDeGrabar();
}

// The window opens on the choice of kind.
void frmAdicDeducOtros::showEvent(QShowEvent* e) {
    DialogoAdicDeduc::showEvent(e);
    if (elegir_[0]->isEnabled()) elegir_[0]->setFocus();
}
