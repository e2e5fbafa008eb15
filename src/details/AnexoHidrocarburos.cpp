#include "AnexoHidrocarburos.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"

using namespace Anexo;

namespace {

using T = Tecla;
using F = Forma;
using C = Carga;
using I = Inicio;

// Result before tax (15 profit / 16 loss), taxable income (20 / 21), net
// taxable income (24) and tax (27); box 17 (loss of other contracts) and box
// 23 (Amazonía) open by what the results hold.
const DefCascada& DefinicionCascada() {
    static const DefCascada d = [] {
        DefCascada c;
        c.resultados = {
            ResultadoAntesDeImpuesto(),
            {{{15, 1}, {16, -1}, {17, -1}, {18, 1}, {19, -1}},
             20,
             21,
             "######,###,###,##0",
             "(#########0)",
             "(######,###,###,##0)"},
        };
        c.netas = {{{{20, 1}, {21, -1}, {22, -1}, {23, -1}}, 24}};
        c.impuestos = {{24, 25, 26, 27}};
        c.reglas = {
            {17, {{16, Condicion::Cero}}, true},
            {23, {{20, Condicion::Positivo}}},
        };
        const Paso r0{TipoPaso::Resultado, 0}, r1{TipoPaso::Resultado, 1}, sistema{TipoPaso::Sistema},
            neta{TipoPaso::Neta, 0};
        c.pasos = {
            {{4}, {sistema}},
            {{8, 9, 10, 13, 14}, {r0}},
            {{11}, {{TipoPaso::Rei, 11}, r0}},
            {{12}, {{TipoPaso::Rei, 12}, r0}},
            {{15, 16}, {{TipoPaso::Regla, 0}, r1}},
            {{17, 18, 19}, {r1}},
            {{20}, {{TipoPaso::Regla, 1}, neta}},
            {{21}, {{TipoPaso::Regla, 1}, sistema, neta}},
            {{22}, {sistema, neta}},
            {{23}, {neta}},
            {{24, 25, 26}, {{TipoPaso::Impuesto, 0}}},
        };
        return c;
    }();
    return d;
}

const char* const kFaltaDeducciones =
    "Para ingresar a registrar las Deducciones debe primero ingresar el Número de Lote en Exploración y/o "
    "Explotación o Actividad";

}  // namespace

const DefCascada& Anexo::CascadaHidrocarburos() { return DefinicionCascada(); }

const DefAnexo& frmDetalleHidrocarburos::Definicion() {
    static const DefAnexo d = [] {
        DefAnexo a;
        a.titulo = QStringLiteral("Hidrocarburos - Anexo");
        a.marco = QStringLiteral("Anexo de Hidrocarburos");
        a.tabla = QStringLiteral("TMPFQVJHIDROCAR");
        a.columnaClave = QStringLiteral("nro_lote");
        a.tipo = QStringLiteral("H");
        a.picture = QStringLiteral("################0");
        a.cajas = {
            {0, "N°de Lote en Exploración y/o Explotación o Actividad", "nro_lote", T::Clave, F::Texto,
             C::TalCual, I::Normal, 0, 15},
            {1, "Descripción del Lote en Exploración y/o Explotación o Actividad", "des_activ_rel", T::Texto,
             F::Texto, C::TalCual, I::Normal, 0, 40},
            {2, "Fecha de Firma del Convenio", "fec_firma_conv", T::Digitos, F::Fecha},
            {3, "Fecha de Vigencia del Convenio", "fec_vigen_conv", T::Digitos, F::Fecha},
            {4, "Plazo de Duración del Convenio (Años)", "num_plazo_dura", T::Digitos, F::Texto, C::TalCual,
             I::Normal, 0, 2},
        };
        const std::vector<CajaAnexo> comunes = CajasBalanceYResultado();
        a.cajas.insert(a.cajas.end(), comunes.begin(), comunes.end());
        a.cajas.insert(
            a.cajas.end(),
            {
                {13, "Otros Gastos", "mto_otros_gast", T::Digitos, F::Parentesis, C::Parentesis},
                {14, "Distribución Legal de la Renta", "mto_dis_le_rta", T::Ninguna, F::Parentesis,
                 C::Parentesis, I::Cian},
                {15, "Resultado antes de Impto (Utilidad)", "mto_res_utilid", T::Ninguna, F::Plano,
                 C::TalCual, I::Calculada},
                {16, "Resultado antes de Impto (Pérdida)", "mto_res_perdid", T::Ninguna, F::Parentesis,
                 C::Parentesis, I::Calculada},
                {17, "Pérdida de otros contratos o activid. relacionad.", "mto_per_ot_cnt", T::Digitos,
                 F::Parentesis, C::Parentesis, I::Normal, 1},
                {18, "Adiciones", "mto_adiciones", T::Asistente, F::Plano, C::TalCual, I::Cian, 1},
                {19, "Deducciones", "mto_deduccione", T::Asistente, F::Parentesis, C::Parentesis, I::Cian, 1},
                {20, "Total Renta Imponible", "mto_tot_renta", T::Ninguna, F::Plano, C::TalCual, I::Bloqueada,
                 1},
                {21, "Total Pérdida ", "mto_tot_perdida", T::Ninguna, F::Parentesis, C::Parentesis,
                 I::Bloqueada, 1},
                {22, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", T::Digitos, F::Parentesis,
                 C::Parentesis, I::Normal, 1},
                {23, "Inversiones en la Amazonía", "mto_inv_amazon", T::Digitos, F::Parentesis, C::Parentesis,
                 I::Apagada, 1},
                {24, "Renta Neta Imponible", "mto_rta_neta_im", T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, 1},
                {25, "Tasa del Impto a la Renta aplicada", "tasa_imp_renta", T::Tasa, F::Tasa, C::TalCual,
                 I::Normal, 1, 6},
                {26, "Impuesto Mínimo a la Renta", "mto_imp_min_renta", T::Digitos, F::Plano, C::TalCual,
                 I::Normal, 1},
                {27, "Impuesto a la Renta", "mto_imp_renta", T::Ninguna, F::Plano, C::TalCual, I::Bloqueada,
                 1},
            });
        a.encabezados = {{5, "I - BALANCE GENERAL"}, {8, "II - ESTADO DE RESULTADO"}};
        a.ordenCarga = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
        a.ordenTab = a.ordenCarga;
        a.limpia = {0,  1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
        a.asistentes = {
            {18, "DetAdicionesMH", Valores::AdicDeduc,
             "Para ingresar a registrar las Adiciones debe primero ingresar el Número de Lote en Exploración "
             "y/o Explotación o Actividad",
             18},
            {19, "DetDeduccionesMH", Valores::AdicDeduc, kFaltaDeducciones, 19},
            {14, "frmpergan", Valores::Total, kFaltaDeducciones, 14},
        };
        a.existeAlAbrir =
            QStringLiteral("Ya se registró este Número de Lote en Exploración y/o Explotación o Actividad");
        a.cascada = &DefinicionCascada();
        return a;
    }();
    return d;
}

frmDetalleHidrocarburos::frmDetalleHidrocarburos(QWidget* parent) : VentanaAnexo(Definicion(), parent) {
    config.mensajeDuplicado = QStringLiteral("Ya se registró este lote.");
    config.primerControl = QStringLiteral("txtValor(0)");
    // The loss-carry indicator: never shown, carried from the stored row to the saved one.
    fraSistema = new QGroupBox(this);
    fraSistema->setObjectName(QStringLiteral("fraSistema"));
    auto* h = new QHBoxLayout(fraSistema);
    h->addWidget(new QLabel(QStringLiteral("Sistema de arrastre de pérdidas :"), fraSistema));
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optSistema[i] = new QRadioButton(i == 0 ? QStringLiteral("A") : QStringLiteral("B"), fraSistema);
        optSistema[i]->setObjectName(QStringLiteral("optSistema(%1)").arg(i));
        grupo->addButton(optSistema[i], i);
        h->addWidget(optSistema[i]);
    }
    fraSistema->hide();
    fraSistema->setEnabled(false);
    Calculo().sistemaPerdida = [this] { SistemaPerdida(); };
    DefineReglas();
}

void frmDetalleHidrocarburos::Form_Load() {
    bCargando = true;
    VentanaAnexo::Form_Load();
    bCargando = false;
}

void frmDetalleHidrocarburos::Prepara() {
    lblTab2(0)->setText(QStringLiteral("Anexo ") + sNumAnexo);
    Calculo().bActivaPerdOtrCont = bActivaPerdOtrCont;
    if (!bActivaPerdOtrCont) Cierra(17);
}

QString frmDetalleHidrocarburos::IndicadorSistema() const {
    if (optSistema[0]->isChecked()) return QStringLiteral("A");
    if (optSistema[1]->isChecked()) return QStringLiteral("B");
    return QString("");
}

void frmDetalleHidrocarburos::CargaIndicador(const QString& indicador) {
    if (indicador == QLatin1String("A")) optSistema[0]->setChecked(true);
    if (indicador == QLatin1String("B")) optSistema[1]->setChecked(true);
}

void frmDetalleHidrocarburos::QuitaIndicador() {
    // An exclusive group keeps one button on; unchecking both needs it open for a moment.
    optSistema[0]->group()->setExclusive(false);
    for (QRadioButton* o : optSistema) {
        o->setChecked(false);
        o->setEnabled(false);
    }
    optSistema[0]->group()->setExclusive(true);
    fraSistema->setEnabled(false);
}

void frmDetalleHidrocarburos::SistemaPerdida() {
    auto noCero = [this](int n) {
        return !Vb::ValDec(Casillas::FormatoTexto(Texto(n), QStringLiteral("############0.#0"))).EsCero();
    };
    const QString v = mkeFecVigencia->Texto();
    const QString anio = sEjercicio;
    const QDate vigencia = Vb::LeeFechaDMA(v);
    const QString fin =
        vigencia.isValid() ? Vb::FechaDMA(vigencia.addYears(static_cast<int>(Plano(Texto(4))))) : QString();
    auto entre = [](const QString& f, const char* desde, const QString& hasta) {
        return oUtilidad.FechaEnRango(f, QString::fromLatin1(desde), hasta);
    };
    const bool finEnAnio =
        oUtilidad.FechaEnRango(fin, QStringLiteral("01/01/") + anio, QStringLiteral("31/12/") + anio);
    const bool antigua = entre(v, "01/01/1950", QStringLiteral("30/12/2003"));
    bool queda = false;
    if (noCero(22))
        queda = !Vacia(4) && antigua && finEnAnio;
    else if (noCero(21))
        queda = entre(v, "31/12/2003", QStringLiteral("01/01/2500")) || (antigua && finEnAnio);
    if (!queda) {
        QuitaIndicador();
        return;
    }
    fraSistema->setEnabled(true);
    for (QRadioButton* o : optSistema) o->setEnabled(true);
}

void frmDetalleHidrocarburos::LimpiaRegistro() {
    LimpiaCajas();
    sNumAnexo = Siguiente(sNumAnexo);
    lblTab2(0)->setText(QStringLiteral("Anexo ") + sNumAnexo);
    QuitaIndicador();
}

void frmDetalleHidrocarburos::DefineReglas() {
    auto firma = [this] { return mkeFecFirma->Texto(); };
    auto vigencia = [this] { return mkeFecVigencia->Texto(); };
    // The three failures of a date box, in order: not a date, out of range, partly typed.
    auto fecha = [](const QString& f, const QString& invalida, const QString& rango, const QString& parcial) {
        const bool esFecha = Vb::LeeFechaDMA(f).isValid();
        if (!f.contains(u'_')) {
            if (!esFecha) return invalida;
            if (!oUtilidad.FechaEnRango(f, QStringLiteral("01/01/1950"),
                                        QStringLiteral("31/12/") + sEjercicio))
                return rango;
            return QString();
        }
        return f != CajaFecha::TextoVacio() && !esFecha ? parcial : QString();
    };
    const QString foco5 = QStringLiteral("txtValor(5)"), foco17 = QStringLiteral("txtValor(17)"),
                  foco25 = QStringLiteral("txtValor(25)");
    reglas = {
        {[this] { return Vacia(0) || Vacia(1); },
         QStringLiteral("Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la "
                        "Descripción del Lote "
                        "en Exploración y/o Explotación o Actividad."),
         QStringLiteral("txtValor(0)"), Msg::Critico, true},
        Regla::Prueba([=, this] {
            return fecha(firma(), QStringLiteral("La Fecha de firma del contrato no es Válida"),
                         QStringLiteral("La Fecha de firma del contrato no es válida "),
                         QStringLiteral("La Fecha de firma del contrato no es válida "));
        }),
        Regla::Prueba([=, this] {
            return fecha(vigencia(), QStringLiteral("La Fecha de vigencia del contrato no es Válida"),
                         QStringLiteral("La Fecha de vigencia No es Válida "),
                         QStringLiteral("La Fecha de vigencia del contrato no es válida "));
        }),
        {[=, this] { return ClaveFecha(vigencia()) < ClaveFecha(firma()); },
         QStringLiteral("La fecha de vigencia debe ser mayor a la de firma.")},
        {[this] { return !Vacia(4) && (Plano(Texto(4)) == 0 || Plano(Texto(4)) > 99); },
         QStringLiteral("El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99."),
         QStringLiteral("txtValor(4)"), Msg::Critico, true},
        {[this] {
             for (int n : {8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 22, 23})
                 if (!Vacia(n)) return false;
             return true;
         },
         QStringLiteral("Debe registrar Información en el Estado de Ganancias y Pérdidas.")},
        {[this] {
             const Decimal r = A(20), i = A(23).Abs();
             return r > Decimal(0) && i > Decimal(0) && r * Decimal(2) < i * Decimal(10);
         },
         QStringLiteral("El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la "
                        "Renta Imponible.")},
        {[this] { return Vacia(25); },
         QStringLiteral("Debe registrar la tasa del impuesto a la renta aplicada."), foco25},
        {[this] { return Plano(Texto(25)) > 100; },
         QStringLiteral("La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100"), foco25},
        {[this] { return Vacia(27); }, QStringLiteral("Debe registrar datos en el balance."),
         QStringLiteral("txtValor(27)")},
        {[this] { return Vacia(5) || Vacia(6) || Vacia(7); },
         QStringLiteral("Debe registrar Activo, pasivo y patrimonio."), foco5},
        {[this] { return A(6) + A(7) != A(5); },
         QStringLiteral("El Activo debe ser igual al pasivo más patrimonio."), foco5},
        // Without a loss the loss of other contracts is not looked at.
        Regla::Prueba(
            [this] {
                const Decimal d = A(17).Abs() - A(21).Abs();
                if (!(A(21) < Decimal(0)) || d <= Decimal(0)) return QString();
                return QStringLiteral(
                           "La Pérdida de otros contratos o activid. Relacionada no puede ser mayor S/  ") +
                       d.Texto();
            },
            foco17, Msg::Critico, true),
        {[this] { return A(21) < Decimal(0) && !A(17).EsCero(); },
         QStringLiteral(
             "Debe considerar las pérdidas de otros contratos o activid. Relacionadas como cero S/  0.00"),
         foco17, Msg::Critico, true},
    };
}
