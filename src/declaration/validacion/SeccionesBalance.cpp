// Domicile and Amazonía, trial balance and loss compensation sections.
#include "Base.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Lectores.h"
#include "Mensajes.h"
#include "Validacion.h"
#include "Vb.h"
#include "balance/BalanceComprobacion.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QString kAmaz = S("Identificación-Régimen de la Amazonía y Frontera : ");
const QString kBal = S("Balance de comprobación: ");
const QString kRes = S("Balance de Comprobación - Resultados del ejercicio : ");

}  // namespace

bool ValidacionDeclaracion::DomicilioAmazonia() {
    const bool pestana = v.PestanaVisible(QStringLiteral("SSTab2"), 4);
    const bool regimen = Sel(QStringLiteral("OptLeyAmazonia(1)")) || Sel(QStringLiteral("OptUbicAmazonia(1)"));
    const bool registro = pestana && regimen && !Sel(QStringLiteral("OptDomFiscal(0)"));
    const auto blanco = [this](const char* c) { return v.Texto(QLatin1String(c)).trimmed().isEmpty(); };
    return Corre({
        {[&] { return SinRespuesta(QStringLiteral("OptDomiciliado")); },
         S("Identificación- Datos generales : Indique la condición de domicilio.")},
        {[&] { return pestana && regimen && !SinRespuesta(QStringLiteral("OptZona")) && blanco("TxtUbigeo"); },
         kAmaz + S("Registre el Ubigeo")},
        {[&] { return v.Habilitado(QStringLiteral("Frame21")) && pestana && SinRespuesta(QStringLiteral("OptUbicAmazonia")); },
         kAmaz + S("Señale si esta ubicado en la amazonía")},
        {[&] {
             return pestana && SinRespuesta(QStringLiteral("OptLeyAmazonia")) && Sel(QStringLiteral("OptUbicAmazonia(0)"));
         },
         kAmaz + S("Señale si esta ubicado en la amazonia")},
        {[&] { return pestana && regimen && SinRespuesta(QStringLiteral("OptDomFiscal")); },
         kAmaz + S("Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde "
                   "tiene su administración y contabilidad.")},
        {[&] {
             return pestana && regimen && v.Habilitado(QStringLiteral("OptDomFiscal(0)")) &&
                    v.Habilitado(QStringLiteral("OptDomFiscal(1)")) && Sel(QStringLiteral("OptDomFiscal(1)")) &&
                    SinRespuesta(QStringLiteral("OptZona"));
         },
         kAmaz + S("Indique la zona a la que corresponde la ubicación de su domicilio.")},
        {[&] { return registro && blanco("TxtOfReg"); }, kAmaz + S("Ingrese la oficina registral de registros publicos")},
        {[&] { return registro && blanco("TxtFicha"); }, kAmaz + S("Ingrese el tomo o ficha de registros publicos")},
        {[&] { return registro && blanco("TxtFolio"); }, kAmaz + S("Ingrese el folio de registros publicos")},
        {[&] { return registro && blanco("TxtAsiento"); }, kAmaz + S("Ingrese el asiento de registros publicos")},
        {[&] { return registro && blanco("TxtActFijAmazonia"); },
         kAmaz + S("Ingrese el monto de activos fijos ubicados en la amazonía")},
    });
}

bool ValidacionDeclaracion::BalanceComprobacion() {
    if (!v.PestanaVisible(QStringLiteral("SSTab3"), 3)) return false;
    bool existe = false;
    Balance::Totales t{};
    try {
        existe = Balance::ExisteBalance();
        t = Balance::TotalesBalance();
    } catch (const FalloSQL& f) {
        // A trial balance that cannot be read cannot be checked: the return is not consistent.
        MuestraFallo(f);
        return true;
    }
    if (!existe && Mal(kBal + S("Debe ingresar información en el balance de comprobación histórico"))) return true;
    const auto dh = [&](int par, const char* d, const char* h) {
        return S(d) + t[2 * par].Texto() + S(h) + t[2 * par + 1].Texto();
    };
    const auto difiere = [&](int par) { return t[2 * par] != t[2 * par + 1]; };
    const Decimal activo = t[10] + Monto(240), pasivo = t[11] + Monto(241);
    const Decimal perdidas = t[12] + Monto(242), ganancias = t[13] + Monto(243);
    if (Corre({
            {[&] { return difiere(0); },
             kBal + dh(0, "El total saldos iniciales no son iguales. Debe = ", " y Haber = ")},
            {[&] { return difiere(1); },
             kBal + dh(1, "Los totales de movimientos del ejercicio . Debe = ", " y Haber = ")},
            {[&] { return difiere(2); },
             kBal + dh(2, "Los totales de sumas del mayor no son iguales. Debe = ", " y Haber = ")},
            {[&] { return difiere(3); },
             kBal + S("Los totales de Saldos al 31/12/") + sEjercicio +
                 dh(3, " no son iguales. Deudor = ", " y Acreedor = ")},
            {[&] { return difiere(4); },
             kBal + dh(4, "El total transferencias y cancelaciones no son iguales. Debe = ", " Haber = ")},
            {[&] { return activo != pasivo; },
             kBal + S("El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = ") +
                 activo.Texto() + S(" Pasivo = ") + pasivo.Texto()},
            {[&] { return perdidas != ganancias; },
             kBal + S("El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. "
                      "Pérdidas = ") +
                 perdidas.Texto() + S(" Ganancias = ") + ganancias.Texto()},
            {[&] { return Monto(241) != Monto(242); },
             kRes + S("Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas.")},
            {[&] { return Monto(241) != Monto(492); },
             kRes + S("Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del ejercicio utilidad "
                      "del Estado de Ganancias y de Pérdidas.)")},
            {[&] { return Monto(240) != Monto(243); },
             kRes + S("Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias.")},
            {[&] { return Monto(240).Abs() != Monto(493).Abs(); },
             kRes + S("Cuentas de Balance-Activo debe ser igual a la Casilla 493 (Resultado del ejercicio pérdida "
                      "del Estado de Ganancias y de Pérdidas)")},
        }))
        return true;
    // Advice only: shown in every mode, never a failure of the run.
    sMensajeValida = CalculaSaldos();
    if (!sMensajeValida.trimmed().isEmpty()) Mensajes::Muestra(sMensajeValida, Msg::Informacion);
    return false;
}

bool ValidacionDeclaracion::CompensacionPerdidas() {
    if (Sel(QStringLiteral("OptMineria(1)")) || Sel(QStringLiteral("OptHidrocarburos(1)"))) return false;
    // The system saved last counts, not a choice made in the assistant since.
    const QString c781 =
        ValorCasilla(QStringLiteral("781"), v.sRuc(), sEjercicio, sCodFormulario, v.bHistorico(), v.sCorrel())
            .trimmed();
    // A stored text that is not a number belongs to neither system.
    if (!c781.isEmpty() && !Vb::EsNumero(c781)) return false;
    const Decimal sistema = Vb::ValDec(c781);
    const Decimal renta = Monto(106), compensa = Monto(108).Abs();
    return Corre({
        {[&] { return sistema.EsCero() && renta > Decimal(0) && renta < compensa && Monto(107) <= Decimal(0); },
         S("El Total de Compensación de Pérdida NO puede ser mayor a la Renta Neta")},
        {[&] { return sistema == Decimal(1) && renta > Decimal(0) && renta / Decimal(2) < compensa; },
         S("Impuesto a la Renta : El Total de Compensación de Pérdida NO puede ser mayor al 50% de la Renta Neta")},
    });
}
