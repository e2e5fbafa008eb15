#include "AnexoMineria.h"

#include <QLabel>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "Vb.h"

using namespace Anexo;

namespace {

using T = Tecla;
using F = Forma;
using C = Carga;
using I = Inicio;

// Result before tax (15 profit / 16 loss), taxable income (19 / 20), net
// taxable income (23) and tax (26); boxes 22 and 27 open by what the results
// hold; the hidden credits group (270, 28 to 36) follows the tax.
const DefCascada& DefinicionCascada() {
    static const DefCascada d = [] {
        DefCascada c;
        c.resultados = {
            ResultadoAntesDeImpuesto(),
            {{{15, 1}, {16, -1}, {17, 1}, {18, -1}, {27, -1}},
             19,
             20,
             "###,###,###,##0",
             "(###########0)",
             "(###,###,###,##0)"},
        };
        c.netas = {{{{19, 1}, {20, -1}, {21, -1}, {22, -1}}, 23}};
        c.impuestos = {{23, 24, 25, 26}};
        c.reglas = {
            {27, {{16, Condicion::Cero}, {15, Condicion::NoNegativo}}},
            {22, {{19, Condicion::Positivo}}},
        };
        const Paso r0{TipoPaso::Resultado, 0}, r1{TipoPaso::Resultado, 1};
        c.pasos = {
            {{11}, {{TipoPaso::Rei, 11}, r0}},
            {{12}, {{TipoPaso::Rei, 12}, r0}},
            {{8, 9, 10, 13, 14}, {r0}},
            {{15, 16, 17, 18, 27}, {r1, {TipoPaso::Regla, 0}}},
            {{19, 20}, {{TipoPaso::Regla, 1}, {TipoPaso::Neta, 0}}},
            {{21, 22}, {{TipoPaso::Neta, 0}}},
            {{23, 24, 25}, {{TipoPaso::Impuesto, 0}}},
            {{26, 28, 29, 30}, {{TipoPaso::SubTotal}}},
            {{31, 32}, {{TipoPaso::SaldoItan}, {TipoPaso::SaldoFavor}}},
            {{33}, {{TipoPaso::SaldoFavor}}},
        };
        return c;
    }();
    return d;
}

const char* const kFaltaDeducciones =
    "Para ingresar a registrar las Deducciones debe primero ingresar el Número de Concesión ";

}  // namespace

const DefCascada& Anexo::CascadaMineria() { return DefinicionCascada(); }

const DefAnexo& frmDetalleMineras::Definicion() {
    static const DefAnexo d = [] {
        DefAnexo a;
        a.titulo = QStringLiteral("Mineras - Anexo");
        a.marco = QStringLiteral("Anexo de Mineras");
        a.tabla = QStringLiteral("TMPFQVRMINERIA");
        a.columnaClave = QStringLiteral("nro_concesion");
        a.tipo = QStringLiteral("M");
        a.picture = QStringLiteral("###########0");
        a.cajas = {
            {0, "Nro. Código de la Inversión Estabilizada o U.E.A.", "nro_concesion", T::Clave, F::Texto,
             C::TalCual, I::Normal, 0, 15},
            {1, "Nombre de la Inversión Estabilizada o U.E.A.", "des_activ_rel", T::Texto, F::Texto,
             C::TalCual, I::Normal, 0, 40},
            {2, "Fecha de Firma del Convenio", "fec_firma_conv", T::Digitos, F::Fecha, C::TalCual, I::Normal,
             0, 0, 0, 12},
            {3, "Fecha de Vigencia del Convenio", "fec_vigen_conv", T::Digitos, F::Fecha, C::TalCual,
             I::Normal, 0, 0, 0, 13},
            {4, "Plazo Duración del Convenio (Años)", "num_plazo_dura", T::Digitos, F::Texto, C::TalCual,
             I::Normal, 0, 2, 0, 14},
        };
        const std::vector<CajaAnexo> comunes = CajasBalanceYResultado();
        a.cajas.insert(a.cajas.end(), comunes.begin(), comunes.end());
        a.cajas.insert(
            a.cajas.end(),
            {
                {13, "Otros Gastos", "mto_otros_gast", T::Digitos, F::Parentesis, C::Parentesis, I::Normal, 0,
                 19, 20},
                {14, "Distribución Legal de la Renta", "mto_dis_le_rta", T::Ninguna, F::Parentesis,
                 C::Parentesis, I::Cian, 1},
                {15, "Resultado antes de Impto (Utilidad)", "mto_res_utilid", T::Ninguna, F::Plano,
                 C::TalCual, I::Calculada, 1},
                {16, "Resultado antes de Impto (Pérdida)", "mto_res_perdid", T::Ninguna, F::Parentesis,
                 C::Parentesis, I::Calculada, 1},
                {27, "Pérdida de otras Concesiones Estab. UEA", "mto_perdid_con", T::Digitos, F::Parentesis,
                 C::Parentesis, I::Normal, 1},
                {17, "Adiciones", "mto_adiciones", T::Asistente, F::Plano, C::TalCual, I::Cian, 1},
                {18, "Deducciones", "mto_deduccione", T::Asistente, F::Parentesis, C::Parentesis, I::Cian, 1},
                {19, "Total Renta Imponible", "mto_tot_renta", T::Ninguna, F::Plano, C::TalCual, I::Calculada,
                 1},
                {20, "Total Pérdida ", "mto_tot_perdida", T::Ninguna, F::Parentesis, C::Parentesis,
                 I::Calculada, 1},
                {21, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", T::Digitos, F::Parentesis,
                 C::Parentesis, I::Normal, 1},
                {22, "Inversiones en la Amazonía", "mto_inv_amazon", T::Digitos, F::Parentesis, C::Parentesis,
                 I::Normal, 1},
                {23, "Renta Neta Imponible", "mto_rta_neta_im", T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, 1},
                {24, "Tasa del Impto a la Renta aplicada  (%)", "tasa_imp_renta", T::Tasa, F::Tasa,
                 C::TalCual, I::Normal, 1, 6},
                {25, "Impuesto Mínimo a la Renta (de corresponder)", "mto_imp_min_renta", T::Digitos,
                 F::Plano, C::TalCual, I::Normal, 1},
                {26, "Impuesto a la Renta", "mto_imp_renta", T::Ninguna, F::Plano, C::TalCual, I::Calculada,
                 1},
                // The credits group: never shown nor stored; the checks read it.
                {270, "Otros Créditos s/der.Devolución ", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {28, "Saldo a favor del ejercicio anterior", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {29, "Pagos a cuenta", nullptr, T::Ninguna, F::Plano, C::TalCual, I::Calculada, -1},
                {30, "Otros Créditos c/der.Devolución ", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {31, "Sub - total", nullptr, T::Ninguna, F::Plano, C::TalCual, I::Calculada, -1},
                {32, "Pagos ITAN contra impto regularización", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {33, "Saldo de ITAN no aplicado como crédito ", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {34, "Saldo a favor del Fisco", nullptr, T::Ninguna, F::Plano, C::TalCual, I::Calculada, -1},
                {35, "Saldo a favor del Contribuyente", nullptr, T::Ninguna, F::Plano, C::TalCual,
                 I::Calculada, -1},
                {36, "Actualización del Saldo", nullptr, T::Ninguna, F::Plano, C::TalCual, I::Calculada, -1},
            });
        a.encabezados = {{5, "I - BALANCE GENERAL"}, {8, "II - ESTADO DE RESULTADO"}};
        a.ordenCarga = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
        a.ordenTab = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 24, 25};
        a.ultimas = {27};
        // In screen order, so that no result is recomputed from a box still to be emptied.
        a.limpia = {0,  1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 27,
                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33};
        a.asistentes = {
            {17, "DetAdicionesMH", Valores::AdicDeduc,
             "Para ingresar a registrar las Adiciones debe primero ingresar el Número de Concesión ", 17},
            {18, "DetDeduccionesMH", Valores::AdicDeduc, kFaltaDeducciones, 18},
            {14, "frmpergan", Valores::Total, kFaltaDeducciones, 19},
            {13, "frmMinOtros", Valores::Total,
             "Para ingresar a registrar otros gastos debe primero ingresar el Número de Concesión ", 14},
        };
        a.existeAlAbrir = QStringLiteral("Ya se registró este Número de Concesión ");
        a.cascada = &DefinicionCascada();
        return a;
    }();
    return d;
}

frmDetalleMineras::frmDetalleMineras(QWidget* parent) : VentanaAnexo(Definicion(), parent) {
    config.mensajeDuplicado = QStringLiteral("Ya se registró esta concesión.");
    config.primerControl = QStringLiteral("txtValor(0)");
    DefineReglas();
}

void frmDetalleMineras::Prepara() {
    lblTab2(0)->setText(QStringLiteral("Anexo ") + sNumAnexo +
                        QStringLiteral(" Vinculadas  con Inversiones Estabilizadas"));
    if (bSinConvenio) {
        sNumAnexo = QStringLiteral("0");
        lblTab2(0)->setText(
            QStringLiteral(" Anexo de Concesiones no vinculadas con Inversiones Estabilizadas "));
        MuestraConvenio(false);
    } else {
        Rotulo(0)->setText(QStringLiteral("N° de Código de la Inversión Estabilizada o UEA "));
        Rotulo(1)->setText(QStringLiteral("Nombre de la Inversión Estabilizada o UEA"));
    }
}

void frmDetalleMineras::MuestraConvenio(bool ver) {
    for (QWidget* w : std::initializer_list<QWidget*>{mkeFecFirma, mkeFecVigencia, txtValor(4), lblTab2(12),
                                                      lblTab2(13), lblTab2(14)})
        w->setVisible(ver);
}

int frmDetalleMineras::CuentaTotMineras() {
    try {
        return ValorOFalla(
                   QStringLiteral("SELECT count(*) FROM TMPFQVRMINERIA WHERE tip_doc_d = 6 AND doc_id_d = ? "
                                  "AND periodo = ? AND formulario = ?"),
                   {sRuc, sEjercicio, sCodFormulario})
            .toInt();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return 0;
    }
}

void frmDetalleMineras::LimpiaRegistro() {
    if (sNumAnexo != QLatin1String("0")) {
        sNumAnexo = Siguiente(sNumAnexo);
    } else {
        // After the annex of the concessions not linked come the linked ones.
        sNumAnexo = ConBlanco(CuentaTotMineras());
        MuestraConvenio(true);
        for (QWidget* w : std::initializer_list<QWidget*>{mkeFecFirma, mkeFecVigencia, txtValor(4)})
            w->setEnabled(true);
        bSinConvenio = false;
    }
    LimpiaCajas();
    lblTab2(0)->setText(QStringLiteral("Anexo ") + sNumAnexo +
                        QStringLiteral(" vinculadas con Inversiones estabilizadas."));
}

void frmDetalleMineras::DefineReglas() {
    auto vinculado = [this] { return Vb::Val(sNumAnexo.trimmed()) != 0 && !bSinConvenio; };
    auto firma = [this] { return mkeFecFirma->Texto(); };
    auto vigencia = [this] { return mkeFecVigencia->Texto(); };
    auto enRango = [](const QString& f) {
        return oUtilidad.FechaEnRango(f, QStringLiteral("01/01/1950"), QStringLiteral("31/12/") + sEjercicio);
    };
    auto esFecha = [](const QString& f) { return Vb::LeeFechaDMA(f).isValid(); };
    auto parcial = [esFecha](const QString& f) {
        return f.contains(u'_') && f != CajaFecha::TextoVacio() && !esFecha(f);
    };
    const QString foco0 = QStringLiteral("txtValor(0)");
    reglas = {
        {[this] { return Vacia(0) || Vacia(1); },
         QStringLiteral("Debe registrar el código y nombre de la Inversión Estabilizada"), foco0,
         Msg::Critico, true},
        {[=, this] {
             return vinculado() && !firma().contains(u'_') && (!esFecha(firma()) || !enRango(firma()));
         },
         QStringLiteral("La Fecha de firma del contrato no es Válida")},
        {[=, this] { return vinculado() && parcial(firma()); },
         QStringLiteral("La Fecha de firma del contrato no es válida ")},
        {[=, this] { return vinculado() && !vigencia().contains(u'_') && !esFecha(vigencia()); },
         QStringLiteral("La Fecha de vigencia del contrato no es Válida")},
        {[=, this] {
             return vinculado() && !vigencia().contains(u'_') && esFecha(vigencia()) && !enRango(vigencia());
         },
         QStringLiteral("La Fecha de vigencia No es Válida ")},
        {[=, this] { return vinculado() && parcial(vigencia()); },
         QStringLiteral("La Fecha de vigencia del contrato no es válida ")},
        {[=, this] { return vinculado() && ClaveFecha(vigencia()) < ClaveFecha(firma()); },
         QStringLiteral("La fecha de vigencia debe ser mayor a la de firma.")},
        {[=, this] { return vinculado() && !Vacia(4) && (Plano(Texto(4)) == 0 || Plano(Texto(4)) > 99); },
         QStringLiteral("El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99."),
         QStringLiteral("txtValor(4)"), Msg::Critico, true},
        {[this] {
             for (int n : {8, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 27, 28, 29, 30, 31, 32})
                 if (!Vacia(n)) return false;
             return true;
         },
         QStringLiteral("Debe registrar Información en el Estado de Ganancias y Pérdidas.")},
        {[this] {
             return A(19) > Decimal(0) && !A(22).EsCero() && A(19) * Decimal(2) < A(22).Abs() * Decimal(10);
         },
         QStringLiteral("El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la "
                        "Renta Imponible.")},
        {[this] { return Vacia(24); },
         QStringLiteral("Debe registrar la tasa del impuesto a la renta aplicada."),
         QStringLiteral("txtValor(24)")},
        {[this] { return Plano(Texto(24)) > 100; },
         QStringLiteral("La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100"),
         QStringLiteral("txtValor(24)")},
        {[this] { return Vacia(34); }, QStringLiteral("Debe registrar datos en el balance."), foco0,
         Msg::Critico, true},
        {[this] { return Vacia(5) || Vacia(6) || Vacia(7); },
         QStringLiteral("Debe registrar Activo, pasivo y patrimonio."), QStringLiteral("txtValor(5)")},
        {[this] { return A(6) + A(7) != A(5); },
         QStringLiteral("El Activo debe ser igual al pasivo más patrimonio."), QStringLiteral("txtValor(5)")},
        Regla::Prueba(
            [this] {
                if (!(A(20) < Decimal(0)) || A(27).Abs() <= A(20).Abs()) return QString();
                return QStringLiteral(
                           "La pérdida de otras Concesiones Estabilizadas UEA no puede ser mayor S/  ") +
                       (A(27).Abs() - A(20).Abs()).Texto();
            },
            QStringLiteral("txtValor(27)"), Msg::Critico, true),
        {[this] { return A(20) < Decimal(0) && !A(27).EsCero(); },
         QStringLiteral(
             "Debe considerar las pérdidas de otras Concesiones Estabilizadas UEA como cero S/  0.00"),
         QStringLiteral("txtValor(27)"), Msg::Critico, true},
    };
}
