#include "VentanaAnexo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"

using namespace Anexo;
using Casillas::FormatoTexto;

namespace {

const QColor kCian(0, 255, 255);

}  // namespace

std::vector<CajaAnexo> Anexo::CajasBalanceYResultado() {
    return {
        {5, "Total Activo", "mto_tot_activo", Tecla::ConSigno, Forma::ConSigno},
        {6, "Total Pasivo", "mto_tot_pasivo", Tecla::Digitos, Forma::Plano},
        {7, "Total Patrimonio", "mto_tot_patrim", Tecla::ConSigno, Forma::ConSigno, Carga::ConSigno},
        {8, "Ventas Netas", "mto_vtas_netas", Tecla::Digitos, Forma::Plano},
        {9, "Costo de Ventas", "mto_cost_vntas", Tecla::Digitos, Forma::Parentesis, Carga::Parentesis},
        {10, "Otros Ingresos", "mto_otros_ingr", Tecla::Digitos, Forma::Plano},
        {11, "REI del ejercicio positivo", "mto_rei_positi", Tecla::Digitos, Forma::Plano},
        {12, "REI del ejercicio negativo", "mto_rei_negati", Tecla::Digitos, Forma::Parentesis,
         Carga::Parentesis},
    };
}

VentanaAnexo::VentanaAnexo(const DefAnexo& def, QWidget* parent)
    : DialogoEntrada(parent), def_(def), cascada_(*def.cascada, modelo_) {
    setWindowTitle(def_.titulo);
    config.ayuda = 1039;
    config.cargaConBandera = false;
    for (const CajaAnexo& c : def_.cajas)
        if (c.forma != Forma::Fecha) modelo_.Agrega(c.n);
    Construye();
    cascada_.cargando = [this] { return bCargando; };
    cascada_.confirmaExcluyentes = [this](int a, int b) { ConfirmaExcluyentes(a, Titulo(a), b, Titulo(b)); };
    // Every change of a box runs its part of the cascade and marks the annex changed.
    modelo_.FijaManejador([this](int n) {
        cascada_.Cambio(n);
        if (!bHistorico) bCambio = true;
    });
    connect(&modelo_, &ModeloCasillas::textoCambiado, this, [this](int n, const QString& t) {
        CajaImporte* e = cajas_.value(n);
        if (!e || e->text() == t) return;
        reflejando_ = true;
        e->setText(t);
        reflejando_ = false;
    });
    connect(&modelo_, &ModeloCasillas::estadoCambiado, this, [this](int n) {
        CajaImporte* e = cajas_.value(n);
        const CajaAnexo* c = Caja(n);
        if (!e || !c) return;
        e->setEnabled(modelo_.Habilitada(n));
        e->setReadOnly(modelo_.Bloqueada(n) || bHistorico);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, !modelo_.FondoBlanco(n)     ? palette().color(QPalette::Button)
                                   : c->inicio == Inicio::Cian ? kCian
                                                               : QColor(Qt::white));
        e->setPalette(p);
    });
    for (const CajaAnexo& c : def_.cajas) {
        if (c.forma == Forma::Fecha) continue;
        if (c.inicio == Inicio::Cian || c.inicio == Inicio::Bloqueada) modelo_.FijaBloqueada(c.n, true);
        if (c.inicio == Inicio::Bloqueada) modelo_.FijaFondoBlanco(c.n, false);
        if (c.inicio == Inicio::Calculada || c.inicio == Inicio::Apagada) {
            modelo_.FijaHabilitada(c.n, false);
            modelo_.FijaFondoBlanco(c.n, false);
        }
        // The state of a box whose model state did not change still shows.
        emit modelo_.estadoCambiado(c.n);
    }
}

VentanaAnexo::~VentanaAnexo() {
    modelo_.FijaManejador({});
    for (CajaImporte* e : std::as_const(cajas_)) e->disconnect(this);
    for (CajaFecha* f : {mkeFecFirma, mkeFecVigencia})
        if (f) f->removeEventFilter(this);
}

const CajaAnexo* VentanaAnexo::Caja(int n) const {
    for (const CajaAnexo& c : def_.cajas)
        if (c.n == n) return &c;
    return nullptr;
}

const AsistenteAnexo* VentanaAnexo::Asistente(int n) const {
    for (const AsistenteAnexo& a : def_.asistentes)
        if (a.caja == n) return &a;
    return nullptr;
}

QString VentanaAnexo::Titulo(int n) const {
    const CajaAnexo* c = Caja(n);
    return c ? QString::fromUtf8(c->titulo) : QString();
}

void VentanaAnexo::Form_Load() {
    DialogoEntrada::Form_Load();
    if (NumeroRegistro().isEmpty()) sNumAnexo = Siguiente(sNumAnexo);
    Prepara();
    if (!bActivaRei)
        for (int n : {11, 12}) Cierra(n);
    if (bHistorico) SoloLectura();
}

QString VentanaAnexo::ConBlanco(long numero) { return QStringLiteral(" ") + QString::number(numero); }

QString VentanaAnexo::Siguiente(const QString& numero) {
    return ConBlanco(static_cast<long>(Vb::Val(numero.trimmed())) + 1);
}

double VentanaAnexo::Plano(const QString& texto) { return Vb::Val(texto.trimmed()); }

QString VentanaAnexo::ClaveFecha(const QString& fecha) {
    return Vb::Mid(fecha, 7, 4) + Vb::Mid(fecha, 4, 2) + Vb::Mid(fecha, 1, 2);
}

void VentanaAnexo::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (!r.isEmpty()) {
        FijaTexto(0, NumeroRegistro());
        for (int n : def_.ordenCarga) {
            const CajaAnexo* c = Caja(n);
            if (!c || !c->columna || n == 0) continue;
            const QVariant valor = r.value(QString::fromLatin1(c->columna));
            if (c->forma == Forma::Fecha) {
                (n == 2 ? mkeFecFirma : mkeFecVigencia)
                    ->FijaTexto(valor.isNull() ? QString() : Vb::IsoADma(Vb::Texto(valor)));
                continue;
            }
            const QString t = Vb::Texto(valor);
            QString texto = t;
            if (!t.trimmed().isEmpty() && c->carga != Carga::TalCual) {
                const Decimal v = Casillas::Lee(t);
                texto = c->carga == Carga::Parentesis || v.EsNegativo()
                            ? Vb::Formato(v.Abs(), QStringLiteral("(#####,###,###,##0)"))
                            : Vb::Formato(v, QStringLiteral("#######,###,###,##0"));
            }
            FijaTexto(n, texto);
        }
        CargaIndicador(Vb::Texto(r.value(QStringLiteral("ind_sistema"))));
    }
    // The concession or block of a stored annex cannot change.
    modelo_.FijaHabilitada(0, false);
    modelo_.FijaFondoBlanco(0, false);
}

DialogoEntrada::Registro VentanaAnexo::DefRegistro() {
    Registro r;
    r.tabla = def_.tabla;
    r.claves = {{def_.columnaClave, [this] { return EsNuevo() ? Texto(0) : NumeroRegistro(); }}};
    r.soloNuevo = {
        {QStringLiteral("nro_anexo"), [this] { return static_cast<int>(Vb::Val(sNumAnexo.trimmed())); }}};
    for (const CajaAnexo& c : def_.cajas) {
        if (!c.columna || c.n == 0) continue;
        const int n = c.n;
        std::function<QVariant()> valor;
        if (c.forma == Forma::Fecha) {
            valor = [this, n] { return FechaIso(n == 2 ? mkeFecFirma : mkeFecVigencia); };
        } else if (n == 1) {
            valor = [this] { return Texto(1); };
        } else {
            const QString picture = c.forma == Forma::Tasa ? QStringLiteral("##0.00") : def_.picture;
            valor = [this, n, picture]() -> QVariant {
                const QString t = Texto(n);
                return t.trimmed().isEmpty() ? QString("") : FormatoTexto(t, picture);
            };
        }
        r.datos.push_back({QString::fromLatin1(c.columna), valor});
    }
    r.datos.push_back({QStringLiteral("ind_sistema"), [this] { return IndicadorSistema(); }});
    return r;
}

bool VentanaAnexo::ChequeosGrabacion() {
    // nro_anexo is a byte: an annex past 255 could not be told from the others.
    if (EsNuevo() && Vb::Val(sNumAnexo.trimmed()) > 255) {
        Aviso(QStringLiteral("No se puede registrar más de 255 anexos."));
        return false;
    }
    return true;
}

void VentanaAnexo::SalirSinGrabar() {
    // The assistants' rows of an annex left unsaved go, unless its box holds their total.
    const QVariantList v = {sRuc, sEjercicio, sCodFormulario, static_cast<int>(Vb::Val(sNumAnexo.trimmed())),
                            Texto(0)};
    const QString donde = QStringLiteral(
        " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? "
        "AND nro_anexo = ? AND num_conc_lote = ?");
    for (const AsistenteAnexo& a : def_.asistentes) {
        if (a.valores != Valores::AdicDeduc || !Vacia(a.caja)) continue;
        const QString tabla = QLatin1String(a.clave) == QLatin1String("DetAdicionesMH")
                                  ? QStringLiteral("TMPFQVRADMINH")
                                  : QStringLiteral("TMPFQVRDEMINH");
        try {
            EjecutaOFalla(QStringLiteral("DELETE FROM ") + tabla + donde, v);
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
    }
}

void VentanaAnexo::LimpiaCajas() {
    bCargando = true;
    for (int n : def_.limpia) FijaTexto(n, QString());
    for (CajaFecha* f : {mkeFecFirma, mkeFecVigencia}) f->FijaTexto(QString());
    Abre(0);
    bCargando = false;
    bCambio = false;
}

void VentanaAnexo::Calcular_Util_Perd() { cascada_.AplicaResultado(def_.cascada->resultados.at(0)); }
void VentanaAnexo::CalcularTot_RtaImp_Perd() { cascada_.AplicaResultado(def_.cascada->resultados.at(1)); }
void VentanaAnexo::CalcularRenta_Neta_Imponible() { cascada_.AplicaNeta(def_.cascada->netas.at(0)); }
void VentanaAnexo::CalcularImpuesto_a_la_Renta() { cascada_.AplicaImpuesto(def_.cascada->impuestos.at(0)); }

void VentanaAnexo::ConfirmaExcluyentes(int a, const QString& etiquetaA, int b, const QString& etiquetaB) {
    if (A(a).EsCero() || A(b).EsCero()) return;
    const QString pregunta = QStringLiteral("Las casillas ") + etiquetaA + QStringLiteral(" y ") + etiquetaB +
                             QStringLiteral(" son excluyentes.") + u'\n' +
                             QStringLiteral("¿Desea registrar información en la casilla ") + etiquetaA +
                             QStringLiteral("?.");
    const bool si = Mensajes::Muestra(pregunta, Msg::SiNo | Msg::Pregunta, windowTitle()) == Msg::RSi;
    FijaTexto(si ? b : a, QString());
    if (CajaImporte* e = cajas_.value(si ? a : b)) e->setFocus();
}

void VentanaAnexo::AbreAsistente(int caja, bool pruebaDuplicado) {
    const AsistenteAnexo* a = Asistente(caja);
    if (!a) return;
    if (Vacia(0)) {
        Aviso(QString::fromUtf8(a->faltaNumero));
        return;
    }
    try {
        if (pruebaDuplicado && EsNuevo() && !bHistorico && ExisteRegistro()) {
            Aviso(def_.existeAlAbrir);
            return;
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    // The assistants keep their rows under this number, which must fit the annex's.
    if (Vb::Val(sNumAnexo.trimmed()) > 255) {
        Aviso(QStringLiteral("No se puede registrar más de 255 anexos."));
        return;
    }
    // From now on the rows opened belong to this concession or block.
    modelo_.FijaHabilitada(0, false);
    modelo_.FijaFondoBlanco(0, false);
    QVariantList datos;
    if (a->valores == Valores::AdicDeduc)
        datos = {sNumAnexo, Texto(0), def_.tipo};
    else
        datos = {Texto(caja), sNumAnexo, Texto(0), def_.tipo};
    const QVariant r = AbreDetalle(sRuc, static_cast<short>(iAccion), QString::fromLatin1(a->clave),
                                   QString(), QString(), bHistorico, sCorrel, datos);
    // The box takes the result as it shows an amount it holds, whether or
    // not the focus comes back to it as the assistant closes: a deduction
    // shows and is stored in parentheses on every road, and a focus that
    // comes back later shows the box's focus picture of the same amount.
    FijaTexto(caja, Muestra(*Caja(caja), Vb::Texto(r)));
    Eventos::DejaPasar();
    CajaImporte* foco = cajas_.value(a->foco);
    if (foco && foco->isEnabled()) foco->setFocus();
    Eventos::DejaPasar();
    PasaTab(QStringLiteral("TAB"));
}

void VentanaAnexo::SoloLectura() {
    // A sent copy is shown, never changed; its assistants still open to be read.
    for (CajaImporte* e : std::as_const(cajas_)) e->setReadOnly(true);
    for (CajaFecha* f : {mkeFecFirma, mkeFecVigencia}) f->setReadOnly(true);
    CmdGrabar->hide();
    bCambio = false;
}
