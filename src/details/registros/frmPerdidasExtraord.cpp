#include "frmPerdidasExtraord.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Globales.h"
#include "Llenado.h"
#include "OpcionSiNo.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
OpcionSiNo* Par(const char* nombre, QWidget* padre) {
    return new OpcionSiNo(QString::fromLatin1(nombre), QStringLiteral("No"), QStringLiteral("Si"), padre);
}
}  // namespace

QLabel* frmPerdidasExtraord::Etiqueta(int n, const QString& texto) {
    auto* l = new QLabel(texto, marco);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(n));
    l->setWordWrap(true);
    return l;
}

frmPerdidasExtraord::frmPerdidasExtraord(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Detalle de Pérdidas Extraordinarias"), QStringLiteral("Pérdidas Extraordinarias"), parent) {
    marco->setObjectName(QStringLiteral("Frame25"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mkePerdidaExtraord = Fecha(QStringLiteral("mkePerdidaExtraord"));
    OptPerdidaExtraorIndem = Par("OptPerdidaExtraorIndem", marco);
    OptPerdExtraorHInutil = Par("OptPerdExtraorHInutil", marco);
    OptPerdidaExtraorHecho = Par("OptPerdidaExtraorHecho", marco);
    mkeFecResolJudic = Fecha(QStringLiteral("mkeFecResolJudic"));
    cboIdentifJuzgado = Lista(QStringLiteral("cboIdentifJuzgado"));
    for (int i = 0; i < 2; ++i) txtValor[i] = Monto(QStringLiteral("txtValor(%1)").arg(i));
    Renglon(QStringLiteral("Fecha de la Pérdida Extraord. :"), mkePerdidaExtraord);
    const struct {
        int etiqueta;
        const char* texto;
        const char* marcoNombre;
        OpcionSiNo* par;
    } preguntas[] = {{79, "¿La Pérdida está cubierta por indemnizaciones o seguros?", "Frame47", OptPerdidaExtraorIndem},
                     {81, "¿Es inútil ejercitar acción judicial por el hecho delictuoso?", "Frame2", OptPerdExtraorHInutil},
                     {80, "¿El hecho delictuoso ha sido probado judicialmente ?", "Frame48", OptPerdidaExtraorHecho}};
    for (const auto& p : preguntas) {
        QLabel* l = Etiqueta(p.etiqueta, QString::fromUtf8(p.texto));
        auto* f = new QGroupBox(marco);
        f->setObjectName(QString::fromLatin1(p.marcoNombre));
        f->setFlat(true);
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(p.par);
        RenglonEtiqueta(l, f);
    }
    RenglonEtiqueta(Etiqueta(73, QStringLiteral("Fecha de Resolución Judicial :")), mkeFecResolJudic);
    RenglonEtiqueta(Etiqueta(74, QStringLiteral("Identificación del Juzgado :")), cboIdentifJuzgado);
    RenglonEtiqueta(Etiqueta(77, QStringLiteral("Importe de las pérdidas en S/ :")), nullptr);
    RenglonEtiqueta(Etiqueta(75, QStringLiteral("Por Caso Fortuito o Fuerza Mayor :")), txtValor[0]);
    RenglonEtiqueta(Etiqueta(76, QStringLiteral("Por delitos cometidos por dependientes o terceros :")), txtValor[1]);
    Botones();
    // The judicial part waits for "No" to the futility question.
    SinPrueba();
    for (int i = 0; i < 2; ++i) OptPerdidaExtraorHecho->Boton(i)->setEnabled(false);
    findChild<QLabel*>(QStringLiteral("Label1(80)"))->setEnabled(false);
    connect(OptPerdidaExtraorIndem, &OpcionSiNo::Click, this, [this](int) { Seguro_Click(); });
    connect(OptPerdExtraorHInutil, &OpcionSiNo::Click, this, [this](int i) { Inutil_Click(i); });
    connect(OptPerdidaExtraorHecho, &OpcionSiNo::Click, this, [this](int i) { Probado_Click(i); });
    for (int i = 0; i < 2; ++i) connect(txtValor[i], &QLineEdit::textChanged, this, [this, i] { Importe_Change(i); });
    config.ayuda = 1076;
    config.primerControl = QStringLiteral("mkePerdidaExtraord");
    MarcaCambios({{"txtValor(0)", Evento::Tecla}, {"txtValor(1)", Evento::Tecla}, {"OptPerdExtraorHInutil", Evento::Eleccion, true},
                  {"OptPerdidaExtraorHecho", Evento::Eleccion, true}});
    const auto inutilNo = [this] { return OptPerdExtraorHInutil->Indice() == 0; };
    const auto probado = [this, inutilNo] { return inutilNo() && OptPerdidaExtraorHecho->Indice() == 1; };
    const auto enAnio = [](const QString& f) {
        return oUtilidad.FechaEnRango(f, QStringLiteral("01/01/") + sEjercicio, QStringLiteral("31/12/") + sEjercicio);
    };
    const auto tresNo = [this] {
        return OptPerdidaExtraorIndem->Indice() == 0 && OptPerdExtraorHInutil->Indice() == 0 && OptPerdidaExtraorHecho->Indice() == 0;
    };
    const auto lleno = [this](int i) { return !txtValor[i]->text().trimmed().isEmpty(); };
    reglas = {
        {[this] { return mkePerdidaExtraord->Texto().contains(u'_'); },
         QStringLiteral("Registre correctamente la fecha de pérdida extraordinaria."), QStringLiteral("mkePerdidaExtraord")},
        {[this, enAnio] { return !mkePerdidaExtraord->EsFecha() || !enAnio(mkePerdidaExtraord->Texto()); },
         QStringLiteral("La Fecha de pérdida extraordinaria registrada no es Válida."), QStringLiteral("mkePerdidaExtraord")},
        {[this] { return OptPerdidaExtraorIndem->Indice() < 0; },
         QStringLiteral("Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.")},
        {[this] { return OptPerdExtraorHInutil->Indice() < 0; },
         QStringLiteral("Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial.")},
        {[this, inutilNo] { return inutilNo() && OptPerdidaExtraorHecho->Indice() < 0; },
         QStringLiteral("Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.")},
        {[this, probado] {
             return probado() && !oUtilidad.FechaEnRango(mkeFecResolJudic->Texto(), mkePerdidaExtraord->Texto(), Vb::FechaDMA(hoy));
         },
         QStringLiteral("La fecha de resolución judicial no es válida."), QStringLiteral("mkeFecResolJudic")},
        {[this, probado, enAnio] { return probado() && !enAnio(mkeFecResolJudic->Texto()); },
         QStringLiteral("La Fecha de resolución judicial registrada no es Válida."), QStringLiteral("mkeFecResolJudic")},
        {[this, probado] { return probado() && cboIdentifJuzgado->currentText().trimmed().isEmpty(); },
         QStringLiteral("Debe seleccionar la identificación del juzgado."), QStringLiteral("cboIdentifJuzgado")},
        {[tresNo, lleno] { return !tresNo() && !lleno(0) && !lleno(1); }, QStringLiteral("Registre uno de los dos importes."),
         QStringLiteral("txtValor(0)")},
        {[lleno] { return lleno(0) && lleno(1); }, QStringLiteral("Registre solo uno de los dos importes."), QStringLiteral("txtValor(0)")},
        {[this, lleno] { return lleno(0) && Vb::ValDec(txtValor[0]->text().trimmed()).EsCero(); },
         QStringLiteral("El importe debe ser mayor a 0 ."), QStringLiteral("txtValor(0)")},
        {[this, lleno] { return lleno(1) && Vb::ValDec(txtValor[1]->text().trimmed()).EsCero(); },
         QStringLiteral("El importe debe ser mayor a 0 ."), QStringLiteral("txtValor(1)")},
    };
}

void frmPerdidasExtraord::LlenaCombos() {
    CargaComboFuncion(cboIdentifJuzgado, QStringLiteral("836"), {}, 20, 1, true, true, 1);
    cboIdentifJuzgado->setCurrentIndex(-1);
    AnchoCombo(this, cboIdentifJuzgado, 20);
}

// The proof answered "No" (or not asked): no resolution date, no court.
void frmPerdidasExtraord::SinPrueba() {
    mkeFecResolJudic->FijaTexto(QString());
    Bloquea(mkeFecResolJudic);
    cboIdentifJuzgado->setCurrentIndex(-1);
    Bloquea(cboIdentifJuzgado);
    for (int n : {73, 74, 80}) findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(n))->setEnabled(false);
}

void frmPerdidasExtraord::Seguro_Click() { PasoImportes(); }

void frmPerdidasExtraord::Inutil_Click(int i) {
    auto* l80 = findChild<QLabel*>(QStringLiteral("Label1(80)"));
    if (i == 0) {
        l80->setEnabled(true);
        for (int b = 0; b < 2; ++b) OptPerdidaExtraorHecho->Boton(b)->setEnabled(true);
    } else {
        l80->setEnabled(false);
        SinPrueba();
        OptPerdidaExtraorHecho->FijaValor(QString());
        for (int b = 0; b < 2; ++b) OptPerdidaExtraorHecho->Boton(b)->setEnabled(false);
    }
    PasoImportes();
}

void frmPerdidasExtraord::Probado_Click(int i) {
    if (i == 1) {
        for (QWidget* c : {static_cast<QWidget*>(mkeFecResolJudic), static_cast<QWidget*>(cboIdentifJuzgado)}) {
            c->setEnabled(true);
            Fondo(c, true);
        }
        for (int n : {73, 74, 80}) findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(n))->setEnabled(true);
    } else {
        SinPrueba();
    }
    PasoImportes();
}

// Three "No" answers leave nothing to declare; any "Si" opens both amounts.
void frmPerdidasExtraord::PasoImportes() {
    const bool tresNo = OptPerdidaExtraorIndem->Indice() == 0 && OptPerdExtraorHInutil->Indice() == 0 &&
                        OptPerdidaExtraorHecho->Indice() == 0;
    if (tresNo) {
        for (CajaImporte* c : txtValor) {
            c->clear();
            Fondo(c, false);
            c->setReadOnly(true);
        }
        return;
    }
    if (txtValor[0]->text().trimmed().isEmpty() && txtValor[1]->text().trimmed().isEmpty())
        for (CajaImporte* c : txtValor) {
            Fondo(c, true);
            c->setReadOnly(false);
        }
}

// The two amounts exclude each other.
void frmPerdidasExtraord::Importe_Change(int i) {
    CajaImporte* otra = txtValor[1 - i];
    if (!txtValor[i]->text().isEmpty()) {
        otra->setEnabled(false);
        otra->clear();
        Fondo(otra, false);
        otra->setReadOnly(true);
    } else {
        otra->setEnabled(true);
        Fondo(otra, true);
        otra->setReadOnly(false);
    }
}

void frmPerdidasExtraord::GrabaRegistro() {
    if (EsNuevo())
        sNumPerdida = QString::number(SiguienteNumero(QStringLiteral("TMPFQVGPEREXTRA"), QStringLiteral("num_corr_perd")));
    const bool inutilNo = OptPerdExtraorHInutil->Indice() == 0;
    const bool probado = inutilNo && OptPerdidaExtraorHecho->Indice() == 1;
    const auto monto = [this](int i) {
        const QString t = txtValor[i]->text().trimmed();
        return t.isEmpty() ? QString() : Vb::Formato(t, QStringLiteral("###########0"));
    };
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGPEREXTRA");
    r.claves = {{QStringLiteral("num_corr_perd"), [this] { return sNumPerdida.toLongLong(); }}};
    r.datos = {
        {QStringLiteral("fec_perd_extra"), [this] { return FechaIso(mkePerdidaExtraord); }},
        {QStringLiteral("ind_perd_cub"), [this] { return OptPerdidaExtraorIndem->Indice() == 0 ? QStringLiteral("0") : QStringLiteral("1"); }},
        {QStringLiteral("ind_hech_inut"), [inutilNo] { return inutilNo ? QStringLiteral("0") : QStringLiteral("1"); }},
        {QStringLiteral("ind_hech_delic"),
         [this, inutilNo] {
             if (!inutilNo) return QString();
             return OptPerdidaExtraorHecho->Indice() == 0 ? QStringLiteral("0") : QStringLiteral("1");
         }},
        {QStringLiteral("fec_res_judic"), [this, probado] { return probado ? FechaIso(mkeFecResolJudic) : QVariant(); }},
        {QStringLiteral("ind_ident_juz"), [this, probado] { return probado ? cboIdentifJuzgado->CodigoFinal() : QString(); }},
        {QStringLiteral("mto_caso_fort"), [monto] { return monto(0); }},
        {QStringLiteral("mto_del_comet"), [monto] { return monto(1); }}};
    Upsert(r);
}

void frmPerdidasExtraord::CargaRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGPEREXTRA");
    r.claves = {{QStringLiteral("num_corr_perd"), [this] { return sNumPerdida; }}};
    const QSqlRecord f = LeeRegistro(r);
    if (!f.isEmpty()) {
        const auto texto = [&f](const char* c) { return Vb::Texto(f.value(QString::fromLatin1(c))).trimmed(); };
        mkePerdidaExtraord->FijaTexto(Vb::IsoADma(texto("fec_perd_extra")));
        OptPerdidaExtraorIndem->FijaValor(texto("ind_perd_cub") == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
        const bool inutilNo = texto("ind_hech_inut") == QLatin1String("0");
        OptPerdExtraorHInutil->FijaValor(inutilNo ? QStringLiteral("0") : QStringLiteral("1"));
        if (inutilNo) {
            const bool probado = texto("ind_hech_delic") != QLatin1String("0");
            OptPerdidaExtraorHecho->FijaValor(probado ? QStringLiteral("1") : QStringLiteral("0"));
            if (probado) {
                mkeFecResolJudic->FijaTexto(Vb::IsoADma(texto("fec_res_judic")));
                UbicaComboCodigo(cboIdentifJuzgado, texto("ind_ident_juz"), 1);
            }
        }
        txtValor[0]->setText(texto("mto_caso_fort"));
        txtValor[1]->setText(texto("mto_del_comet"));
    }
    // The answers' behaviour raises the flag as it runs; a loaded loss is unchanged.
    bCambio = false;
}

void frmPerdidasExtraord::LimpiaRegistro() {
    bCargando = true;
    mkePerdidaExtraord->FijaTexto(QString());
    OptPerdidaExtraorIndem->FijaValor(QString());
    findChild<QLabel*>(QStringLiteral("Label1(80)"))->setEnabled(false);
    SinPrueba();
    OptPerdidaExtraorHecho->FijaValor(QString());
    for (int b = 0; b < 2; ++b) OptPerdidaExtraorHecho->Boton(b)->setEnabled(false);
    OptPerdExtraorHInutil->FijaValor(QString());
    for (CajaImporte* c : txtValor) c->clear();
    bCargando = false;
    bCambio = false;
}
