// Partners, vehicles, ITF, amounts to pay, the accountant and the closing
// check of the legal representative's document.
#include <optional>

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Validacion.h"
#include "Vb.h"

using Validacion::ConSigno;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QString kVeh = S("Información Complementaria - Identificación de Vehículos");
const QString kSocios = S("Información Complementaria - 100 Principales Socios,asociados y otros : ");

// Sum of the partners' percentages of the return (only the consolidated row
// when `consolidado`); none when the return has no such row.
std::optional<Decimal> TotalSocios(const QString& ruc, bool consolidado) {
    QString sql = QStringLiteral(
        "SELECT porcentaje FROM TMPFQVGSOCIOS WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=?");
    if (consolidado) sql += QStringLiteral(" AND tipo_socio='05'");
    QSqlQuery q = dbBase.Consulta(sql, {ruc, sEjercicio, sCodFormulario});
    std::optional<Decimal> total;
    while (q.next()) total = total.value_or(Decimal()) + Vb::ValDec(Vb::Texto(q.value(0)));
    return total;
}

bool RucMal(const QString& texto) {
    return !ValidaNumDoc(QStringLiteral("06"), texto) || !oUtilidad.ValidaRuc(texto.trimmed());
}
}  // namespace

bool ValidacionDeclaracion::SociosVehiculos() {
    const int socios = v.FilasLista(QStringLiteral("dtaSocios"));
    if (socios > 101 &&
        Mal(S("Información complementaria - Socios :  Solo deben registrarse los 100 principales socios. Estan "
              "registrados ") +
            ConSigno(Decimal(socios))))
        return true;
    if (!AmbitoRenta()) return false;
    if (v.PestanaHabilitada(QStringLiteral("SSTab4"), 4)) {
        const bool autos = Sel(QStringLiteral("optAutos(1)"));
        if (Corre({{[&] { return SinRespuesta(QStringLiteral("optAutos")); },
                    kVeh + S(" : Indique si está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. "
                             "37° de la Ley.")}}))
            return true;
        const QString aviso = v.Mensaje_Vehiculos2(modo_);
        if (!aviso.trimmed().isEmpty() && Mal(aviso)) return true;
        if (Corre({
                {[&] { return autos && Vacia(876); },
                 kVeh + S(" : Debe ingresar los Ingresos Netos Anuales del ejercicio anterior.")},
                {[&] { return autos && Vacia(877); }, kVeh + S(": Debe ingresar la identificación de vehículos.")},
                {[&] { return autos && !Vacia(877) && !Validacion::cntVehVal(v.sRuc().trimmed()); },
                 kVeh + S(": Debe ingresar  ") + ConSigno(Monto(877)) +
                     S(" vehículos A2,A3 y A4 asignados a actividades de dirección, representación y administración ")},
            }))
            return true;
    }
    const QString ruc = RucValidacion();
    const std::optional<Decimal> total = TotalSocios(ruc, false);
    const std::optional<Decimal> consolidado = TotalSocios(ruc, true);
    const Decimal cien(100);
    return Corre({
        {[&] { return ruc.startsWith(QLatin1String("20")) && socios == 0; },
         kSocios + S("Debe consignar información de los principales socios, asociados, participacionistas y otros.")},
        {[&] { return total && total->RedondeaLejos(2) != cien; },
         kSocios + S("El Porcentaje de participación sobre el capital debe ser 100% en información de los principales "
                     "socios, asociados, participacionistas y otros.")},
        {[&] {
             return consolidado &&
                    (consolidado->RedondeaLejos(2) == cien || (*consolidado > Decimal(20) && socios < 101));
         },
         kSocios + S("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 principales socios o a quienes "
                     "representen el 80% de la participación.")},
    });
}

bool ValidacionDeclaracion::ItfDeudaContador() {
    const bool itf = AmbitoITF(), renta = AmbitoRenta();
    const bool pagos = Sel(QStringLiteral("OptITF(1)")) && itf;
    const QString contador = v.Texto(QStringLiteral("cboContador"));
    const bool ruc = contador.startsWith(QLatin1String("06")), dni = contador.startsWith(QLatin1String("01"));
    const QString c207 = v.Casilla(207);
    return Corre({
        {[&] { return pagos && Vacia(155); },
         S("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).")},
        {[&] { return pagos && !Vacia(155) && Vacia(156); },
         S("ITF: Debe Ingresar Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o "
           "Medios de Pago (Cas 156).")},
        {[&] { return pagos && !Vacia(155) && !Vacia(156) && Monto(156).Abs() > Monto(155).Abs(); },
         S("ITF: El monto ingresado en la casilla 156 no puede ser mayor que la casilla 155.")},
        {[&] { return renta && Monto(180) > Monto(146); },
         S("Determinación de la deuda: El  importe a pagar (casilla 180) , no puede ser mayor al saldo de la deuda "
           "tributaria (casilla 146).")},
        {[&] { return itf && Monto(181) > Monto(165); },
         S("Determinación de la deuda: El  importe a pagar (casilla 181) , no puede ser mayor al saldo de la deuda "
           "tributaria (casilla 165).")},
        {[&] { return ruc && Vacia(208); }, S("Información Complementaria : Debe ingresar el RUC del contador.")},
        {[&] { return ruc && !Vacia(208) && RucMal(v.Casilla(208)); },
         S("Información General : El RUC del Contador no es Válido.")},
        {[&] { return dni && !Vacia(207) && c207.size() != 8; },
         S("Información Complementaria - El DNI del contador debe ser de 8 dígitos.")},
        {[&] { return dni && Vacia(207); }, S("Información Complementaria - Debe ingresar el DNI del contador.")},
        {[&] {
             return (ruc || dni) && (v.Texto(QStringLiteral("TxtNombreA")).trimmed().isEmpty() ||
                                     v.Texto(QStringLiteral("TxtNombreN")).trimmed().isEmpty());
         },
         S("Información Complementaria - Debe ingresar el nombre y el apellido del contador")},
        {[&] {
             return (v.Marca(QStringLiteral("ChkRenta")) == 1 || Sel(QStringLiteral("OptRectifica(0)"))) &&
                    contador.isEmpty();
         },
         S("Información Complementaria - Debe ingresar el tipo de documento del contador")},
    });
}

// Runs after the message file is closed, in the collect-all mode only: it
// talks to the user directly and brings him to the box.
bool ValidacionDeclaracion::BloqueFinal() {
    if (!AmbitoRenta()) return true;
    const QString tipo = v.Texto(QStringLiteral("cboTipDocRepLegal"));
    const QString c226 = v.Casilla(226);
    const bool rucMal = tipo.startsWith(QLatin1String("06")) && !Vacia(226) && RucMal(c226);
    const bool dniMal = !rucMal && tipo.startsWith(QLatin1String("01")) && c226.size() != 8;
    if (!rucMal && !dniMal) return true;
    v.MuestraPestana(QStringLiteral("SSTab1"), 5);
    v.MuestraPestana(QStringLiteral("SSTab4"), 0);
    Mensajes::Muestra(rucMal ? S("El RUC no es Válido.") : S("El DNI o LE del representante legal debe ser de 8 dígitos."),
                      Msg::Critico, v.Caption());
    if (rucMal || v.CasillaHabilitada(226)) v.Foco(QStringLiteral("txtValor(226)"));
    return false;
}
