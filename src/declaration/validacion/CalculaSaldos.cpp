// Cross-checks of the trial balance against the casillas and the asset
// assistants: advice shown to the user, never a failure.
#include <optional>

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Validacion.h"
#include "Vb.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
using Suma = std::optional<Decimal>;

// Sum of a column over the accounts of a group; none when no account is there.
Suma SumaBalance(const char* columna, const QStringList& codigos) {
    QStringList marcas;
    QVariantList valores;
    for (const QString& c : codigos) {
        marcas << QStringLiteral("?");
        valores << c;
    }
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT %1 FROM TMPFQVUBALANCE WHERE codigo IN (%2)")
                                      .arg(QLatin1String(columna), marcas.join(QLatin1Char(','))),
                                  valores);
    Suma s;
    while (q.next()) s = s.value_or(Decimal()) + Vb::ValDec(Vb::Texto(q.value(0)));
    return s;
}

Suma SumaActivos(const char* columna, const QString& ruc, const QString& casilla) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT %1 FROM FQVGMOV_IME WHERE TIP_DOC_D=6 AND DOC_ID_D=? AND "
                                                 "PERIODO=? AND FORMULARIO=? AND CASILLA=?")
                                      .arg(QLatin1String(columna)),
                                  {ruc, sEjercicio, sCodFormulario, casilla});
    Suma s;
    while (q.next()) s = s.value_or(Decimal()) + Vb::ValDec(Vb::Texto(q.value(0)));
    return s;
}

bool Difieren(const Suma& a, const Suma& b) { return a && b && *a != *b; }

// i_valor of a casilla of the stored return; 0 without a row or value.
Decimal ObtengoCasilla(const QString& ruc, const QString& casilla) {
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND "
                                                 "PERIODO=? AND FORMULARIO=? AND CASILLA=?"),
                                  {ruc, sEjercicio, sCodFormulario, casilla});
    Decimal v;
    while (q.next()) v = Vb::ValDec(Vb::Texto(q.value(0)));
    return v;
}

QStringList Codigos(const char* lista) { return QString::fromLatin1(lista).split(QLatin1Char(',')); }

const char* const kFin = " Por favor verificar esta información para evitar inconsistencias";
const char* const kDetActivo = "-Detalle del Activo del Estado Financiero-Balance de Situación financiera";

struct Activo {
    const char* casilla;
    const char* codigos;
    const char* divisionarias;
    const char* detalle;
    const char* finInicial;  // the closing sentence of each test, as the system words it
    const char* finFinal;
    const char* espacio;     // the opening sentence of 380 has two blanks before "a los"
};
const Activo kActivos[] = {
    {"380", "31111,31112,31113,31121,31122,31123,31211,31212,31213,31214", "inversiones inmobiliarias",
     "Inversiones Inmobiliarias", ".", ".", "  "},
    {"381", "3211,3212,3221,3222,3223,3224,3225,3226,3227", "activos adquiridos en arrendamiento financiero",
     "Acti. adq. en arrendamiento finan.", ".", ".", " "},
    {"382",
     "33111,33112,33211,33212,33213,33221,33222,33223,33231,33232,33233,33241,33242,33243,33311,33312,33313,33411,"
     "33412,33421,33422,33511,33512,33521,33522,33611,33612,33621,33622,33631,33632,33691,33692,33711,33712,33721,"
     "33722,3381,3382,3383,3386,3387,3391,3392,3393,3394,33971,33981,33982,3399",
     "inmueble, maquinaria y equipo", "Inmuebles, maquinaria y equipo", ".", "", " "},
};
const char* const kVentas =
    "70111,70112,70121,70122,70131,70132,70141,70142,70151,70152,70211,70212,70221,70222,70231,70232,70241,70242,"
    "70251,70252,70311,70312,70321,70322,7041,7042";
const char* const kDevoluciones =
    "70911,70912,70913,70914,70915,70921,70922,70923,70924,70925,70931,70932,70933,70934,70935,70941,70942,70943,"
    "70944,70945,70951,70952,70961,70962";
}  // namespace

QString ValidacionDeclaracion::CalculaSaldos() {
    struct Aviso {
        bool avisa;
        QString frase, detalle;
    };
    std::vector<Aviso> avisos;
    const QString ruc = v.sRuc().trimmed();
    const auto vale = [this](int n) { return Vacia(n) ? Decimal() : Monto(n); };
    const Suma mercaderias = SumaBalance("cuenta_bal_a", Codigos("20111,20112,202,2031,2032,204,208"));
    avisos.push_back({mercaderias && *mercaderias != vale(368),
                      S("Sr. Contribuyente, la sumatoria de las divisionarias de mercaderías del balance de "
                        "comprobación no pueden ser diferentes al importe de la casilla 368.") + S(kFin),
                      S("368 Información de mercaderías") + S(kDetActivo)});
    for (const Activo& a : kActivos) {
        const QString cas = QLatin1String(a.casilla);
        const QStringList codigos = Codigos(a.codigos);
        const struct {
            const char* balance;
            const char* asistente;
            const char* saldos;
            const char* saldo;
            const char* fin;
            const char* espacio;
        } pares[] = {{"saldos_ini_d", "saldoini", "iniciales", "inicial", a.finInicial, a.espacio},
                     {"saldo_deudor", "saldofin", "finales", "final", a.finFinal, " "}};
        for (const auto& p : pares)
            avisos.push_back(
                {Difieren(SumaBalance(p.balance, codigos), SumaActivos(p.asistente, ruc, cas)),
                 S("Sr. Contribuyente, el importe de la sumatoria de saldos ") + S(p.saldos) +
                     S(" declarados en el asistente de la casilla ") + cas + S(", es diferente") + S(p.espacio) +
                     S("a los importes de las divisionarias de ") + S(a.divisionarias) +
                     S(" del balance de comprobación.") + S(kFin) + S(p.fin),
                 cas + S(" Información del saldo ") + S(p.saldo) + S(" de ") + S(a.detalle) + S(kDetActivo)});
    }
    const Suma capital = SumaBalance("cuenta_bal_p", Codigos("5011,5012,502"));
    avisos.push_back({capital && *capital != vale(414),
                      S("Sr. Contribuyente, el importe de la casilla 414, es diferente a los importes de las "
                        "divisionarias de capital del balance de comprobación.") + S(kFin) + S("."),
                      S("414 Información de capital-Detalle del Patrimonio del Estado Financiero-Balance de Situación "
                        "financiera")});
    const Suma ventas = SumaBalance("result_nat_g", Codigos(kVentas));
    const Suma devoluciones = SumaBalance("result_nat_p", Codigos(kDevoluciones));
    avisos.push_back({ventas && devoluciones && *ventas - *devoluciones != vale(461),
                      S("Sr. Contribuyente, el importe de la casilla 461 es diferente a las divisionarias de ventas "
                        "netas e ingresos por servicios del balance de comprobación.") + S(kFin),
                      S("461 Información de las Ventas netas o ingr. por servicios-Estado Financiero Ganancias y "
                        "Pérdidas")});
    const Suma descuentos = SumaBalance("result_nat_p", Codigos("7411,7412"));
    avisos.push_back({descuentos && *descuentos != vale(462).Abs(),
                      S("Sr. Contribuyente, la sumatoria de las divisionarias de descuentos, rebajas y bonificaciones "
                        "concedidas del balance de comprobación, no pueden ser diferentes  al importe de la casilla "
                        "462.") + S(kFin) + S("."),
                      S("462 Información de Des. rebajas y bonif. concedidas-Estado Financiero Ganancias y Pérdidas")});
    const Suma donaciones = SumaBalance("result_nat_p", Codigos("6591"));
    avisos.push_back({donaciones && !Vacia(227) && vale(227) > *donaciones,
                      S("Sr. Contribuyente, el importe de la divisionaria de donaciones del balance de comprobación es "
                        "menor  al importe de la donación registrada en la casilla 227.") + S(kFin) + S("."),
                      S("227 Importe de Donaciones registrado en la pestaña exonerac. y otros benef. De la pestaña de "
                        "identificación.")});
    const Suma sanciones = SumaBalance("result_nat_p", Codigos("65921,65922,65929"));
    avisos.push_back({sanciones && ObtengoCasilla(ruc, QStringLiteral("528")) < *sanciones,
                      S("Sr. Contribuyente, el importe de multas, recargos, intereses moratorios y sanciones del "
                        "asistente de la casilla 103 es diferente al importe registrado por sanciones administrativas "
                        "del balance de comprobación.") + S(kFin) + S("."),
                      S("Casilla 103  Sanciones de Adiciones del Impuesto a la Renta y el Importe de multas, recargos, "
                        "intereses moratorios y sanciones.")});
    QStringList frases, detalles;
    for (const Aviso& a : avisos) {
        if (!a.avisa) continue;
        frases << a.frase;
        detalles << a.detalle;
    }
    return Validacion::CombinaAvisos(frases, detalles);
}

namespace Validacion {

QString CombinaAvisos(const QStringList& frases, const QStringList& detalles) {
    if (frases.isEmpty()) return {};
    if (frases.size() == 1) return frases.first().trimmed();
    // The detail lines read from the last warning to the first.
    QString lineas;
    for (const QString& d : detalles) lineas = d + QLatin1Char('\n') + lineas;
    const QString texto = S("Sr. Contribuyente, existen diferencias entre la información reportada entre las "
                            "divisionarias correspondientes del balance de comprobación y las siguientes casillas: ") +
                          QLatin1Char('\n') + lineas +
                          S("Por favor verificar esta información para evitar inconsistencias.");
    if (texto.trimmed().size() < 1025) return texto;
    // Too long for one box: the opening sentence and five lines first.
    int corte = -1;
    for (int k = 0; k < 6; ++k)
        if ((corte = texto.indexOf(QLatin1Char('\n'), corte + 1)) < 0) return texto;
    Mensajes::Muestra(texto.left(corte + 1), Msg::Informacion);
    return texto.mid(corte + 1);
}

}  // namespace Validacion
