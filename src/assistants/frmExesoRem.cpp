#include "frmExesoRem.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"

using namespace Asistentes;

namespace {
const QString kClave = QStringLiteral(
    " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"
    " AND cas_adi = ? AND cas_det = ?");
constexpr const char* kMonto = "#,###,###,##0";
}  // namespace

frmExesoRem::frmExesoRem(QWidget* parent) : VentanaAsistente(parent) {
    setWindowTitle(QStringLiteral("Detalle de la Casilla 103"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("MES"), this), 0, 0);
    encabezado_ = new QLabel(QStringLiteral("BASE CONTABLE"), this);
    encabezado_->setObjectName(QStringLiteral("lblA131(16)"));
    g->addWidget(encabezado_, 0, 1);
    const char* nombres[] = {"ENERO", "FEBRERO", "MARZO",     "ABRIL",   "MAYO",      "JUNIO",
                             "JULIO", "AGOSTO",  "SETIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    for (int m = 1; m <= 12; ++m) {
        g->addWidget(new QLabel(QString::fromLatin1(nombres[m - 1]), this), m, 0);
        // Month boxes always hold plain digits: no reformatting.
        auto* c = NuevaCaja(this, QStringLiteral("TxtMontoBase(%1)").arg(m), {"", 13, "", 13});
        meses_[m] = c;
        g->addWidget(c, m, 1);
        connect(c, &CajaImporte::GotFocus, this, [this] { total_->setText(CalcularMonto()); });
        connect(c, &CajaImporte::KeyPress, this, [this](int*) { total_->setText(CalcularMonto()); });
        connect(c, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t.isEmpty())
                total_->setText(QString());
            else
                total_->setText(Es716() ? CalcularPromedios() : CalcularMonto());
        });
        connect(c, &CajaImporte::LostFocus, this, [this] {
            if (Es716()) total_->setText(CalcularPromedios());
        });
    }
    g->addWidget(new QLabel(QStringLiteral("TOTAL"), this), 13, 0);
    total_ = NuevoTotal(this, QStringLiteral("TxtTotal"));
    g->addWidget(total_, 13, 1);
    fraPro_ = new QFrame(this);
    fraPro_->setObjectName(QStringLiteral("fraPro"));
    auto* gp = new QGridLayout(fraPro_);
    promedio_ = NuevoTotal(fraPro_, QStringLiteral("txtProIng"));
    totalPromedio_ = NuevoTotal(fraPro_, QStringLiteral("txtTotalProIng"));
    gp->addWidget(new QLabel(QStringLiteral("Promedio de Ingresos"), fraPro_), 0, 0);
    gp->addWidget(promedio_, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Total (Promedio * 12)"), fraPro_), 1, 0);
    gp->addWidget(totalPromedio_, 1, 1);
    fraPro_->hide();
    v->addWidget(fraPro_);
    const auto botones = PieBotones(v, {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                        {"cmdCerrar", "&Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cerrar_ = botones[1];
}

int frmExesoRem::Casilla() const { return static_cast<int>(Vb::Val(sCasilla)); }
bool frmExesoRem::EsVehiculo() const { return Casilla() == 715 || Casilla() == 716; }

void frmExesoRem::Form_Load() {
    const int c = Casilla();
    if (c == 731)
        setWindowTitle(QStringLiteral("Exceso de gastos recreativos "));
    else if (c == 539)
        setWindowTitle(QStringLiteral("Exceso de remuneraciones al Directorio "));
    if (EsVehiculo()) {
        setWindowTitle(QStringLiteral("Detalle de ingresos "));
        encabezado_->setText(QStringLiteral("Importe de Ingresos"));
        sNumAnexo = QStringLiteral("706");
        fraPro_->setVisible(c == 716);
    }
    CargaDatos();
    if (Es716()) TotIni = totalPromedio_->text();
    if (bHistorico) grabar_->hide();
    FijaAyuda(1069);
}

void frmExesoRem::CargaDatos() {
    if (EsVehiculo()) sTipo = QStringLiteral("V");
    cargado_ = Decimal(0);
    try {
        QSqlQuery q =
            ConsultaOFalla(QStringLiteral("SELECT mes_base, mto_base_mes FROM TMPFQVTDETBAS") + kClave +
                               QStringLiteral(" AND tipo = ? AND mes_base BETWEEN 1 AND ? ORDER BY mes_base"),
                           {sRuc, sEjercicio, sCodFormulario, sNumAnexo, sCasilla, sTipo, UltimoMes()});
        while (q.next()) {
            const int m = q.value(0).toInt();
            const QString valor = Vb::Texto(q.value(1));
            if (m <= 12) {
                meses_[m]->setText(valor);
                cargado_ += Monto(valor);
            } else {
                (m == 13 ? promedio_ : totalPromedio_)->setText(valor);
            }
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

QString frmExesoRem::CalcularMonto() const {
    Decimal suma;
    for (int m = 1; m <= 12; ++m) suma += Monto(Formatea(meses_[m]->text(), "#########0"));
    return Formatea(suma.Abs(), kMonto);
}

QString frmExesoRem::CalcularPromedios() {
    Decimal suma;
    int conMonto = 0;
    for (int m = 1; m <= 12; ++m) {
        const Decimal v = Monto(Formatea(meses_[m]->text(), "#########0"));
        suma += v;
        if (!v.EsCero()) ++conMonto;
    }
    if (conMonto == 0) {
        promedio_->setText(QStringLiteral("0"));
        totalPromedio_->setText(QStringLiteral("0"));
    } else {
        // Twelve times the average as shown, in whole soles.
        promedio_->setText(Formatea(suma.Abs() / Decimal(conMonto), kMonto));
        totalPromedio_->setText(Formatea(Monto(promedio_->text()) * Decimal(12), kMonto));
    }
    return Formatea(suma.Abs(), kMonto);
}

bool frmExesoRem::MesesVacios() const {
    for (int m = 1; m <= 12; ++m)
        if (!meses_[m]->text().trimmed().isEmpty()) return false;
    return true;
}

bool frmExesoRem::valida() {
    if (MesesVacios()) return true;
    for (int m = 1; m <= 12; ++m)
        if (meses_[m]->text().trimmed().isEmpty()) {
            Mensajes::Muestra(
                EsVehiculo() ? QStringLiteral("Debe ingresar importe de ingresos en todos los meses, en caso "
                                              "contrario consigne 0.")
                             : QStringLiteral("Debe ingresar la base contable para todos los meses"),
                Msg::Critico);
            return false;
        }
    return true;
}

QString frmExesoRem::TextoMes(int m) const {
    if (m <= 12) return meses_[m]->text();
    return (m == 13 ? promedio_ : totalPromedio_)->text();
}

void frmExesoRem::GrabaDatos() {
    if (EsVehiculo()) sTipo = QStringLiteral("V");
    const QVariantList clave = {sRuc, sEjercicio, sCodFormulario, sNumAnexo.trimmed(), sCasilla};
    // Every month emptied removes the detail, whatever the total box shows.
    if (total_->text().isEmpty() || MesesVacios()) {
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVTDETBAS") + kClave + QStringLiteral(" AND tipo = ?"),
                      clave + QVariantList{sTipo});
        return;
    }
    // A month's row is found whatever its kind, and takes the current one.
    for (int m = 1; m <= UltimoMes(); ++m) {
        const QString t = TextoMes(m);
        if (t.isEmpty()) continue;
        const QString valor = Formatea(t, "#########0");
        const QString donde = kClave + QStringLiteral(" AND semana = 0 AND mes_base = ?");
        if (ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVTDETBAS") + donde, clave + QVariantList{m})
                .isValid())
            EjecutaOFalla(
                QStringLiteral("UPDATE TMPFQVTDETBAS SET tipo = ?, mto_base_mes = ?, cnumero = '0'") + donde,
                QVariantList{sTipo, valor} + clave + QVariantList{m});
        else
            EjecutaOFalla(QStringLiteral(
                              "INSERT INTO TMPFQVTDETBAS (tip_doc_d, doc_id_d, periodo, formulario, cas_adi, "
                              "cas_det, semana, tipo, mes_base, mto_base_mes, cnumero) "
                              "VALUES (6, ?, ?, ?, ?, ?, 0, ?, ?, ?, '0')"),
                          clave + QVariantList{sTipo, m, valor});
    }
}

void frmExesoRem::Aceptar() {
    if (!valida()) return;
    if (!EjecutaEnTransaccion([this] { GrabaDatos(); })) return;
    if (MesesVacios())
        sTotalBase = QString();
    else
        sTotalBase = Es716() ? totalPromedio_->text() : total_->text();
    accept();
}

void frmExesoRem::Cancelar() {
    sTotalBase = Es716() ? TotIni : Formatea(cargado_, "################");
    done(QDialog::Rejected);
}

void frmExesoRem::reject() { Cancelar(); }
