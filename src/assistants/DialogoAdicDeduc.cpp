#include "DialogoAdicDeduc.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlRecord>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Rutinas.h"
#include "Vb.h"
#include "VentanaAsistente.h"

using namespace Asistentes;

namespace {
const QString kTabla = QStringLiteral("TMPFQVLADICDEDUC");
}

DialogoAdicDeduc::DialogoAdicDeduc(QWidget* parent) : DialogoEntrada(parent) {
    setWindowTitle(QStringLiteral("Adiciones y Deducciones"));
    config.accionNuevo = -1;  // one row per casilla: never a "new row" duplicate check
    config.ayuda = 1069;
}

DialogoEntrada::Registro DialogoAdicDeduc::DefRegistro() {
    Registro r;
    r.tabla = kTabla;
    r.claves = {{QStringLiteral("anexo"), [this] { return sNumAnexo.trimmed(); }},
                {QStringLiteral("casilla"), [this] { return sCasilla; }}};
    auto base = [this](int i) {
        const QString t = cajas_[i]->text();
        return TextoColumna(t.trimmed().isEmpty() ? QString() : Formatea(t, "#########0"));
    };
    auto tipo = [this] {
        if (elegir_[0]->isChecked()) return QStringLiteral("T");
        return elegir_[1]->isChecked() ? QStringLiteral("P") : QStringLiteral("");
    };
    r.datos = {{QStringLiteral("tipo"), tipo},
               {QStringLiteral("mto_base_cont"), [base] { return base(0); }},
               {QStringLiteral("mto_base_trib"), [base] { return base(1); }},
               // An amount of 0 is kept as an empty text.
               {QStringLiteral("mto_adic_deduc"),
                [this] { return TextoColumna(Formatea(cajas_[2]->text(), "##########")); }}};
    r.cnumero = QStringLiteral("0");
    return r;
}

bool DialogoAdicDeduc::CargaFila() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return false;
    const QString tipo = Vb::Texto(r.value(QStringLiteral("tipo")));
    if (tipo == QLatin1String("T"))
        elegir_[0]->setChecked(true);
    else if (tipo == QLatin1String("P"))
        elegir_[1]->setChecked(true);
    const char* columnas[] = {"mto_base_cont", "mto_base_trib", "mto_adic_deduc"};
    // Each amount as the box shows one the user typed and left.
    for (int i = 0; i < 3; ++i) {
        const QString v = Vb::Texto(r.value(QString::fromLatin1(columnas[i])));
        cajas_[i]->setText(v.trimmed().isEmpty() ? v : Formatea(v, PictureCaja(i)));
    }
    return true;
}

void DialogoAdicDeduc::GrabaRegistro() {
    if (!cajas_[2]->text().isEmpty()) {
        Upsert(DefRegistro());
        return;
    }
    EjecutaOFalla(
        QStringLiteral("DELETE FROM ") + kTabla +
            QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"
                           " AND anexo = ? AND casilla = ?"),
        {sRuc, sEjercicio, sCodFormulario, sNumAnexo.trimmed(), sCasilla});
}

QString DialogoAdicDeduc::Mostrado(const QLineEdit* caja, const QString& texto) const {
    if (texto.trimmed().isEmpty()) return texto;
    for (int i = 0; i < 3; ++i)
        if (cajas_[i] == caja) return Formatea(texto, PictureCaja(i));
    const auto* c = qobject_cast<const CajaImporte*>(caja);
    return c && !c->FormatoSinFoco().isEmpty() ? Formatea(texto, c->FormatoSinFoco().toLatin1().constData())
                                               : texto;
}

void DialogoAdicDeduc::DespuesDeGrabar() { sTotal = cajas_[2]->text(); }

void DialogoAdicDeduc::Cancelar() {
    sTotal = ValorInicial(TotIni);
    done(QDialog::Rejected);
}

void DialogoAdicDeduc::keyPressEvent(QKeyEvent* e) {
    if (!PulsaConEnter(this, e)) DialogoEntrada::keyPressEvent(e);
}

void DialogoAdicDeduc::PieBotones(QBoxLayout* v) {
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
    connect(cancelar_, &QPushButton::clicked, this, &DialogoAdicDeduc::Cancelar);
}

void DialogoAdicDeduc::DetalleMensual(QLineEdit* caja, bool toma) {
    const QVariant r = AbreDetalle(sRuc, static_cast<short>(iAccion), QStringLiteral("frmExesoRem"),
                                   QString(), sCasilla, bHistorico, sCorrel, {QStringLiteral("103"), sTipo});
    // A detail that is not available hands nothing back: the box keeps its
    // amount. The total shows as the box shows an amount once left, whether
    // or not the focus comes back to it as the detail closes.
    if (r.isValid() && toma) caja->setText(Mostrado(caja, Vb::Texto(r)));
    Eventos::DejaPasar();
    Eventos::DejaPasar();
    PasaTab(QStringLiteral("TAB"));
}
