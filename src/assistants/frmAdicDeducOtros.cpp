#include "frmAdicDeducOtros.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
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
const QString kTabla = QStringLiteral("TMPFQVLADICDEDUC");
const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
constexpr const char* kLimite = "####,###,##0";
constexpr const char* kAdicion = "###,###,###,##0";
}  // namespace

frmAdicDeducOtros::frmAdicDeducOtros(QWidget* parent) : DialogoEntrada(parent) {
    setWindowTitle(QStringLiteral("Adiciones y Deducciones"));
    config.accionNuevo = -1;
    config.ayuda = 1069;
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
        limite_[i] = NuevaCaja(frame1, QStringLiteral("txtmonto1(%1)").arg(i), {"###########0", 13, "#,###,###,##0", 13});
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
        AbreDetalleMensual();
    });
    connect(limite_[2], &CajaImporte::DblClick, this, [this] {
        if (Es731()) AbreDetalleMensual();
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
        adicion_[i] = NuevaCaja(fra, QStringLiteral("txtmonto(%1)").arg(i), {"#########0", 10, "", 13});
        connect(adicion_[i], &QLineEdit::textChanged, this, &frmAdicDeducOtros::CambioAdicion);
        g->addWidget(adicion_[i], 1, i + 1);
    }
    connect(adicion_[2], &CajaImporte::LostFocus, this, [this] {
        // A zero amount of the recreational expenses shows as an empty box.
        const char* p = Es731() ? "#,###,###,###" : "#,###,###,##0";
        if (!adicion_[2]->text().isEmpty()) FijaTexto(adicion_[2], Formatea(adicion_[2]->text(), p));
    });
    adicion_[0]->setEnabled(false);
    adicion_[1]->setEnabled(false);
    PintaFondo(adicion_[0], Fondo::Blanco);
    PintaFondo(adicion_[1], Fondo::Blanco);
    adicion_[2]->setReadOnly(true);
    PintaFondo(adicion_[2], Fondo::Boton);
    v->addWidget(fra);

    auto* b = new QHBoxLayout;
    v->addLayout(b);
    b->addStretch();
    grabar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    grabar_->setObjectName(QStringLiteral("CmdGrabar"));
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    for (QPushButton* p : {grabar_, cancelar_}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    connect(grabar_, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cancelar_, &QPushButton::clicked, this, &frmAdicDeducOtros::Cancelar);
    const QList<QWidget*> orden = {elegir_[0], elegir_[1], grabar_, cancelar_, adicion_[2],
                                   limite_[4], limite_[3], limite_[2], limite_[1]};
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

    const int aviso = Msg::Exclamacion;
    auto lleno = [this] { return !(TodoVacio() && !elegir_[0]->isChecked() && !elegir_[1]->isChecked()); };
    reglas = {
        Regla::Prueba([=, this] {
            if (!lleno() || !Blanca(limite_[1])) return QString();
            return Es731() ? QStringLiteral("Debe ingresar los ingresos brutos") : QStringLiteral("Debe ingresar los gastos brutos");
        }, {}, aviso),
        Regla::Prueba([=, this] {
            if (!lleno() || !Blanca(limite_[2])) return QString();
            return Es731() ? QStringLiteral("Debe ingresar los gastos recreativos")
                           : QStringLiteral("Debe ingresar los gastos de representación");
        }, {}, aviso),
        Regla::Prueba([=, this] { return lleno() && SinUit() ? MensajeUit() : QString(); }, {}, aviso),
        {[=, this] {
             return !elegir_[0]->isChecked() && !elegir_[1]->isChecked() &&
                    (!adicion_[0]->text().isEmpty() || !adicion_[1]->text().isEmpty() || !adicion_[2]->text().isEmpty());
         },
         QStringLiteral("Si ha ingresado algun monto debe elegir entre Temporal o Permanente"), {}, aviso},
    };
}

bool frmAdicDeducOtros::Blanca(const QLineEdit* c) const { return c->text().trimmed().isEmpty(); }

bool frmAdicDeducOtros::TodoVacio() const {
    for (int i = 1; i <= 4; ++i)
        if (!Blanca(limite_[i])) return false;
    for (CajaImporte* c : adicion_)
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
    const QStringList costos = {es731 ? QStringLiteral("Ingresos Netos") : QStringLiteral("Ingresos Brutos"),
                                es731 ? QStringLiteral("Gastos de Recreativos") : QStringLiteral("Gastos de Representación"),
                                QStringLiteral("Límite del 0.5% o 40 UIT"), QStringLiteral("Exceso al límite")};
    const int fila = static_cast<int>(Vb::Val(sCasilla));
    for (int i = 1; i <= 4; ++i) {
        lblEti_[i]->setText(QString::number(PrimeraCelda() + i - 1));
        lblcosto_[i]->setText(costos[i - 1]);
    }
    const QString c1 = aDetCasillas2(fila, PrimeraCelda());
    FijaTexto(limite_[1], c1.isEmpty() ? sCas100 : c1);
    for (int i = 2; i <= 4; ++i) FijaTexto(limite_[i], aDetCasillas2(fila, PrimeraCelda() + i - 1));
    if (!es731) {
        limite_[2]->setReadOnly(false);
        PintaFondo(limite_[2], Fondo::Blanco);
    }
    lblBienes_->setText(sEtiqueta);
    DialogoEntrada::Form_Load();
    if (bHistorico) {
        grabar_->hide();
        for (int i = 1; i <= 4; ++i) limite_[i]->setReadOnly(true);
        for (QCheckBox* c : elegir_) c->setEnabled(false);
    }
    if (SinUit()) Aviso(MensajeUit(), Msg::Exclamacion);
}

void frmAdicDeducOtros::Recalcula() {
    if (!adicion_[2]) return;
    auto vacia = [this] {
        for (int i : {3, 4}) limite_[i]->setText(QString());
        for (CajaImporte* c : adicion_) c->setText(QString());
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
    adicion_[0]->setText(Formatea(gasto, kAdicion));
    adicion_[1]->setText(Formatea((gasto - Monto(Formatea(limite_[4]->text(), "###########0"))).Abs(), kAdicion));
    adicion_[2]->setText(Formatea(exceso, kAdicion));
}

void frmAdicDeducOtros::CambioAdicion() {
    if (!adicion_[2]) return;
    if (!elegir_[0]->isChecked() && !elegir_[1]->isChecked() && adicion_[0]->text().isEmpty() && adicion_[1]->text().isEmpty())
        adicion_[2]->setText(QString());
}

void frmAdicDeducOtros::AbreDetalleMensual() {
    const QVariant r = AbreDetalle(sRuc, static_cast<short>(iAccion), QStringLiteral("frmExesoRem"), QString(), sCasilla,
                                   bHistorico, sCorrel, {QStringLiteral("103"), sTipo});
    // A sent copy only looks at its months.
    if (r.isValid() && !bHistorico) limite_[2]->setText(Vb::Texto(r));
    Eventos::DejaPasar();
    Eventos::DejaPasar();
    PasaTab(QStringLiteral("TAB"));
}

DialogoEntrada::Registro frmAdicDeducOtros::DefRegistro() {
    Registro r;
    r.tabla = kTabla;
    r.claves = {{QStringLiteral("anexo"), [this] { return sNumAnexo.trimmed(); }},
                {QStringLiteral("casilla"), [this] { return sCasilla; }}};
    auto base = [this](int i) {
        return TextoColumna(adicion_[i]->text().isEmpty() ? QString() : Formatea(adicion_[i]->text(), "#########0"));
    };
    r.datos = {{QStringLiteral("tipo"),
                [this] { return TextoColumna(elegir_[0]->isChecked() ? QStringLiteral("T") : elegir_[1]->isChecked() ? QStringLiteral("P") : QString()); }},
               {QStringLiteral("mto_base_cont"), [base] { return base(0); }},
               {QStringLiteral("mto_base_trib"), [base] { return base(1); }},
               {QStringLiteral("mto_adic_deduc"), [this] { return TextoColumna(Formatea(adicion_[2]->text(), "##########")); }}};
    r.cnumero = QStringLiteral("0");
    return r;
}

void frmAdicDeducOtros::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const QString tipo = Vb::Texto(r.value(QStringLiteral("tipo")));
    if (tipo == QLatin1String("T")) elegir_[0]->setChecked(true);
    else if (tipo == QLatin1String("P")) elegir_[1]->setChecked(true);
    FijaTexto(adicion_[0], Vb::Texto(r.value(QStringLiteral("mto_base_cont"))));
    FijaTexto(adicion_[1], Vb::Texto(r.value(QStringLiteral("mto_base_trib"))));
    FijaTexto(adicion_[2], Vb::Texto(r.value(QStringLiteral("mto_adic_deduc"))));
    if (adicion_[2]->text().trimmed().isEmpty()) adicion_[2]->setText(QStringLiteral("0"));
}

void frmAdicDeducOtros::GrabaRegistro() {
    const QVariantList clave = {sRuc, sEjercicio, sCodFormulario};
    if (!adicion_[2]->text().isEmpty()) {
        Upsert(DefRegistro());
        // The monthly rows of this row carry the kind chosen now.
        EjecutaOFalla(QStringLiteral("UPDATE TMPFQVTDETBAS SET tipo = ?") + kClave +
                          QStringLiteral(" AND cas_adi = ? AND cas_det = ? AND semana = 0"),
                      QVariantList{sTipo} + clave + QVariantList{sNumAnexo, sCasilla});
        return;
    }
    EjecutaOFalla(QStringLiteral("DELETE FROM ") + kTabla + kClave + QStringLiteral(" AND anexo = ? AND casilla = ?"),
                  clave + QVariantList{sNumAnexo.trimmed(), sCasilla});
}

// The limit block goes back to the declaration window once the row is stored.
void frmAdicDeducOtros::DespuesDeGrabar() {
    const int fila = static_cast<int>(Vb::Val(sCasilla));
    for (int i = 1; i <= 4; ++i) aDetCasillas2.Fija(fila, PrimeraCelda() + i - 1, limite_[i]->text());
    sTotal = adicion_[2]->text();
}

void frmAdicDeducOtros::Cancelar() {
    sTotal = ValorInicial(TotIni);
    done(QDialog::Rejected);
}

void frmAdicDeducOtros::keyPressEvent(QKeyEvent* e) {
    if (!Asistentes::PulsaConEnter(this, e)) DialogoEntrada::keyPressEvent(e);
}

// The window opens on the choice of kind.
void frmAdicDeducOtros::showEvent(QShowEvent* e) {
    DialogoEntrada::showEvent(e);
    if (elegir_[0]->isEnabled()) elegir_[0]->setFocus();
}
