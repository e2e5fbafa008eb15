// Financial statements, income tax, debt and complementary-information sections.
#include <algorithm>

#include "Base.h"
#include "Globales.h"
#include "Parametros.h"
#include "Validacion.h"
#include "Vb.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

QList<int> Rango(std::initializer_list<std::pair<int, int>> tramos) {
    QList<int> r;
    for (const auto& [a, b] : tramos)
        for (int n = a; n <= b; ++n) r << n;
    return r;
}
const QList<int> kActivo1 = Rango({{300, 308}, {310, 311}, {313, 317}, {325, 329}});
const QList<int> kActivo2 = Rango({{359, 389}});
const QList<int> kPasivo1 = Rango({{331, 333}, {335, 341}});
const QList<int> kPasivo2 = Rango({{401, 411}});
const QList<int> kPatrimonio1 = Rango({{344, 350}, {352, 355}});
const QList<int> kPatrimonio2 = Rango({{414, 424}});
const QList<int> kResultados = {461, 462, 464, 468, 469, 472, 473, 475, 476, 477, 478, 480, 486, 490};

// One yes/no question of the complementary information and its register.
struct Miembro {
    int pestana;  // tab of SSTab4
    const char* opcion;
    const char* lista;
    const char* lista2;      // second list (research), or nullptr
    const char* sinRespuesta;  // nullptr: the question may stay unanswered
    const char* sinFilas;
    bool conAnio;            // the year stands between the two parts of each message
    const char* cola1;
    const char* cola2;
};
const Miembro kFamilia[] = {
    {7, "OptMermas", "dtaMermas", nullptr,
     "Información complementaria - Mermas : Indicar si ha deducido gastos por mermas en el ejercicio gravable ",
     "Información complementaria - Mermas : Sí ha deducido gastos por mermas en el ejercicio gravable ", true, ".",
     " debe registrarlos."},
    {7, "OptDesmedros", "dtaDesmedros", nullptr,
     "Información complementaria - Desmedros : Indicar si ha deducido gastos por desmedros en el ejercicio gravable ",
     "Información complementaria - Desmedros : Sí ha deducido gastos por desmedros en el ejercicio gravable ", true,
     ".", " debe registrarlos."},
    {9, "OptRegalias", "dtaRegalias", nullptr,
     "Información complementaria - Regalías : Indicar si ha devengado Regalías a Beneficiarios domiciliados durante "
     "el ejercicio ",
     "Información complementaria - Regalías : Si ha devengado Regalías a Beneficiarios domiciliados durante el "
     "ejercicio ",
     true, ".", " debe registrarlas."},
    {1, "optDesuso", "dtaDesuso", nullptr,
     "Información complementaria - desuso u obsolescencia : Indique si ha realizado deducciones por desuso u "
     "obsolescencia durante el ejercicio gravable ",
     "Información complementaria - desuso u obsolescencia  : Si ha realizado deducciones por desuso u obsolescencia "
     "durante el ejercicio gravable ",
     true, ".", " debe registrarlas."},
    {2, "OptPerdidaExtraord", "dtaPerdidasExtraord", nullptr,
     "Información complementaria - Pérdidas Extraordinarias : Indique si ha sufrido pérdidas extraordinarias por caso "
     "fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio ",
     "Información complementaria - Pérdidas Extraordinarias : Si ha sufrido pérdidas extraordinarias por caso "
     "fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el ejercicio ",
     true, ".", " debe registrarlas."},
    {6, "OptAlquileres", "dtaAlquileres", nullptr,
     "Información complementaria - Alquileres pagados : Indique si ha pagado alquiler por algún bien mueble o "
     "inmueble durante el ejercicio ",
     "Información complementaria - Alquileres pagados : Si ha pagado alquiler por algún bien mueble o inmueble "
     "durante el ejercicio ",
     true, ".", " debe registrarlos."},
    {14, "optRentasInternacionales", "dtaInternacional", nullptr,
     "Información complementaria - Rentas Internacionales : Debe informar si tiene RFE",
     "Información complementaria - Rentas Internacionales : Debe declarar información (al menos un registro) de la "
     "RFE obtenida en el período",
     false, "", ""},
    {8, "OptOperAdminFin", "dtaAdministradorOper", nullptr,
     "Información complementaria - Operaciones Financieras :  Indique si durante el ",
     "Información complementaria - Operaciones Financieras :  Si durante el ", true,
     " ha administrado operaciones financieras que correspondan a terceros.",
     " ha administrado operaciones financieras que correspondan a terceros debe registrarlas."},
    {8, "OptOperFinAdmin", "dtaOperAdministradas", nullptr,
     "Información complementaria - Operaciones Financieras :  Indique si durante el ",
     "Información complementaria - Operaciones Financieras :  Si durante el ", true,
     " le han administrado sus operaciones financieras.",
     " le han administrado sus operaciones financieras debe registrarlas."},
    {13, "Opttecno", "dtaDirecto", "dtaIndirecto", nullptr,
     "Información complementaria - Gastos de Investigación: Si indica que ha realizado gastos en proyectos de "
     "investigación científica, tecnológica e innovación tecnológica debe registrarlas ",
     false, "", ""},
};

QString Texto(const char* parte, bool conAnio, const char* cola) {
    return conAnio ? S(parte) + sEjercicio + S(cola) : S(parte);
}
}  // namespace

bool ValidacionDeclaracion::EstadosFinancieros() {
    const bool plan1 = Sel(QStringLiteral("OptPlan(1)")), plan2 = Sel(QStringLiteral("OptPlan(2)"));
    const auto blancas = [this](const QList<int>& cs) {
        return std::all_of(cs.begin(), cs.end(), [this](int n) { return Vacia(n); });
    };
    const QString activo = S("Estados Financieros - Activo : Debe registrar valores en el Activo ");
    const QString pasivo =
        S("Estados Financieros - Pasivo y Patrimonio : Debe registrar valores en el Pasivo y Patrimonio ");
    const QString resultado = S("Estados Financieros-Pasivo y Patrimonio : Si existe la casilla %1 ó %2 debe existir "
                                "información en el Estado de Ganancias y Perdidas");
    const QString total = S("Estados Financieros-Pasivo y Patrimonio : El Total Activo debe ser igual a Total Pasivo "
                            "+ Patrimonio  (Histórico)");
    // The save writes "0" into 461, 473, 475 and 476 when they are blank
    // (the checker, too, reads a zero there as nothing declared): a return
    // whose income statement holds nothing else has none.
    const bool sinResultados = std::all_of(kResultados.begin(), kResultados.end(), [this](int n) {
        return Vacia(n) || ((n == 461 || n == 473 || n == 475 || n == 476) && v.Casilla(n).trimmed() == QLatin1String("0"));
    });
    if (Corre({
            {[&] { return plan1 && blancas(kActivo1); }, activo},
            {[&] { return plan2 && blancas(kActivo2); }, activo},
            {[&] { return plan1 && (blancas(kPasivo1) || blancas(kPatrimonio1)); }, pasivo},
            {[&] { return plan2 && (blancas(kPasivo2) || blancas(kPatrimonio2)); }, pasivo},
            {[&] { return plan1 && (!Vacia(354) || !Vacia(355)) && sinResultados; }, resultado.arg(354).arg(355)},
            {[&] { return plan2 && (!Vacia(423) || !Vacia(424)) && sinResultados; }, resultado.arg(423).arg(424)},
            {[&] { return plan1 && Monto(330) != Monto(358); }, total},
            {[&] { return plan2 && Monto(390) != Monto(426); }, total},
            {[&] {
                 const QString c348 = v.Casilla(348);
                 return (Sel(QStringLiteral("OptTipoCont(1)")) || Sel(QStringLiteral("OptInafectacion(1)")) ||
                         Sel(QStringLiteral("OptDomiciliado(0)"))) &&
                        !c348.isEmpty() && c348 != QLatin1String("0");
             },
             S("Estados Financieros-Pasivo y Patrimonio : No debe existir información en la Casilla 348")},
            {[&] { return DetalleBajoTresUIT(); },
             plan1 ? S("Estados Financieros - Revisar los asistentes de las casillas 301, 303, 304, 335, 337. Existe "
                       "información ingresada que debe ser mayor a 3 UIT.")
                   : S("Estados Financieros - Revisar los asistentes de las casillas 361, 362, 364, 365, 367, 404, "
                       "405, 407, 408. Existe información ingresada que debe ser mayor a 3 UIT.")},
            {[&] { return sinResultados; },
             S("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas")},
            {[&] {
                 return !Sel(QStringLiteral("OptMineria(1)")) && !Sel(QStringLiteral("OptHidrocarburos(1)")) &&
                        Vacia(113) && !v.CasillaBloqueada(113);
             },
             S("Impuesto a la Renta : Debe ingresar valor en la casilla 113")},
        }))
        return true;
    return false;
}

// A detail row (not the consolidated one) of the plan's casillas below 3 UIT.
bool ValidacionDeclaracion::DetalleBajoTresUIT() const {
    // The UIT of the exercise as the window loads it; without one there is no
    // bound to compare with, so the rows are not judged.
    const QString uit = ObtieneUIT(sEjercicio).trimmed();
    if (!Vb::EsNumero(uit)) return false;
    const Decimal minimo = Decimal(3) * Vb::ValDec(uit);
    const char* casillas = Sel(QStringLiteral("OptPlan(1)"))
                               ? " AND casilla IN ('301','303','304','335','337')"
                               : " AND casilla IN ('361','362','364','365','367','404','405','407','408')";
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT saldo FROM TMPFQVGCASEF WHERE tip_doc_d=6 AND doc_id_d=? "
                                                 "AND periodo=? AND formulario=?") +
                                      QLatin1String(casillas) + QStringLiteral(" AND tipo_doc <> 99"),
                                  {RucValidacion(), sEjercicio, sCodFormulario});
    while (q.next()) {
        // A null, empty or non-numeric saldo holds no amount to judge.
        const QString saldo = Vb::Texto(q.value(0)).trimmed();
        if (saldo.isEmpty() || !Vb::EsNumero(saldo)) continue;
        if (Vb::ValDec(saldo) < minimo) return true;
    }
    return false;
}

bool ValidacionDeclaracion::DeudaComplementaria() {
    const bool inafecto = Sel(QStringLiteral("OptInafectacion(1)"));
    const bool renta = AmbitoRenta(), itf = AmbitoITF();
    const QString pago = v.FormaPago();
    if (Corre({
            {[&] { return !inafecto && pago != QLatin1String("C") && pago != QLatin1String("E"); },
             S("Determinación de la Deuda : Indique la forma de pago.")},
            {[&] { return renta && !inafecto && Vacia(180); },
             S("Determinación de la Deuda : Ingrese el importe a pagar (casilla 180)")},
            {[&] { return itf && v.CasillaHabilitada(181) && Vacia(181); },
             S("Determinación de la Deuda : Ingrese el importe a pagar (casilla 181)")},
            {[&] { return renta && (Vacia(225) || Vacia(226)); },
             S("Información Complementaria : Ingrese los datos del Representante Legal")},
            {[&] { return renta && Monto(138).Abs() > Decimal(0) && Vacia(137); },
             S("Determinación de la Deuda : Tiene saldo a favor, indique la opción en la casilla 137")},
            {[&] { return renta && !v.Casilla(478).isEmpty() && v.Casilla(477).isEmpty(); },
             S("Estados Financieros-Estado de Ganancias y Pérdidas : Si ingresa información en las casilla 478 debe "
               "ingresar también la casilla 477.")},
        }))
        return true;
    if (v.PestanaHabilitada(QStringLiteral("SSTab1"), 5)) {
        for (const Miembro& m : kFamilia) {
            if (!v.PestanaHabilitada(QStringLiteral("SSTab4"), m.pestana)) continue;
            const QString opt = QLatin1String(m.opcion);
            if (m.sinRespuesta && SinRespuesta(opt) && Mal(Texto(m.sinRespuesta, m.conAnio, m.cola1))) return true;
            const bool sinFilas = v.FilasLista(QLatin1String(m.lista)) == 0 &&
                                  (!m.lista2 || v.FilasLista(QLatin1String(m.lista2)) == 0);
            if (Sel(opt + QStringLiteral("(1)")) && sinFilas && Mal(Texto(m.sinFilas, m.conAnio, m.cola2)))
                return true;
        }
    }
    return Corre({
        {[&] {
             // Answers a rectification of the ITF alone does not store.
             return !SoloITF() && Sel(QStringLiteral("optIns(1)")) && !Sel(QStringLiteral("optSistema(0)")) &&
                    !Sel(QStringLiteral("optSistema(1)"));
         },
         S("Información complementaria - Información General : Si ha  marcado que ha obtenido Pérdida del ejercicio "
           "por instrumentos financieros derivados con fines distintos a los de cobertura debe seleccionar el arrastre "
           "de pérdidas del ejercicio ") +
             sEjercicio + S(".")},
    });
}
