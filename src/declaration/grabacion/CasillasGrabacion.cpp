#include <QStringList>

#include "Ejecucion.h"
#include "Globales.h"
#include "Grabacion.h"
#include "Mensajes.h"
#include "Vb.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/DetCasillas.h"
#include "casillas/EscritorCasillas.h"
#include "importacion/PagosMensuales.h"

// The casilla rows of a save: the DET rows of the return that the window
// rewrites are deleted, then every box, answer and identification value is
// written through GrabaCasilla, and the assistant groups come back from the
// casilla work table.
namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

// DET rows that the clearing delete keeps (ranges from, to).
const QList<QPair<int, int>>& RangosConservados() {
    static const QList<QPair<int, int>> k = {{294, 294}, {202, 204}, {250, 264}, {318, 319}, {321, 324}, {395, 397}, {495, 497},
                                             {510, 559}, {590, 590}, {594, 597}, {600, 609}, {611, 619}, {621, 629}, {631, 639},
                                             {656, 659}, {694, 697}, {727, 752}, {833, 838}, {841, 842}, {861, 868}, {881, 894},
                                             {896, 899}};
    return k;
}

bool EsITF(int n) { return n == 143 || (n >= 155 && n <= 165) || n == 181 || n == 565; }

// Answers: option array, casilla, code of each element ("" = not stored).
struct Respuesta {
    const char* control;
    const char* casilla;
    QStringList codigos;
};
const QStringList kSiNo = {"0", "1"};

const std::vector<Respuesta>& RespuestasRenta() {
    static const std::vector<Respuesta> k = {
        {"OptBeneficiosTrib", "802", kSiNo}, {"OptTipoCont", "803", kSiNo},      {"OptConvEstab", "804", kSiNo},
        {"OptDomiciliado", "807", kSiNo},    {"OptUbicAmazonia", "809", kSiNo},  {"OptLeyAmazonia", "810", kSiNo},
        {"OptDomFiscal", "860", kSiNo},      {"OptZona", "811", kSiNo},          {"OptActEco", "821", kSiNo},
        {"OptInafectacion", "217", kSiNo},   {"OptDonaciones", "819", kSiNo},    {"OptContMonExt", "813", kSiNo},
        {"OptDecPagMonExt", "816", {"", "1", "2"}}, {"OptMineria", "822", kSiNo}, {"OptHidrocarburos", "820", kSiNo},
        {"OptReorganizacion", "823", kSiNo}, {"OptItan", "824", kSiNo},          {"OptItanAnexo", "825", kSiNo},
        {"OptMermas", "874", kSiNo},         {"OptDesmedros", "873", kSiNo},     {"OptRegalias", "875", kSiNo},
        {"OptOperFinAdmin", "218", kSiNo},   {"OptOperAdminFin", "219", kSiNo},  {"OptPerdidaExtraord", "827", kSiNo},
        {"optDesuso", "830", kSiNo},         {"OptAlquileres", "829", kSiNo},    {"optRentasInternacionales", "840", kSiNo},
        {"Opttecno", "780", kSiNo},
    };
    return k;
}

const std::vector<Respuesta>& RespuestasSiempre() {
    static const std::vector<Respuesta> k = {
        {"OpRegRenta", "213", {"", "1", "2"}}, {"OptITF", "878", kSiNo}, {"OptPlan", "870", {"", "1", "2"}},
        {"OptColab", "292", kSiNo},            {"Optmetodo", "293", {"A", "B"}},
    };
    return k;
}

// Matrix rows: trigger box, matrix, row, casillas written.
struct GrupoMatriz {
    int caja;
    MatrizCasillas* matriz;
    int fila;
    QList<int> casillas;
};

const std::vector<GrupoMatriz>& GruposMatriz() {
    // 430, 431 and 676-685 are loaded into the matrices too, so they are
    // written back with the rest rather than lost on every save.
    static const std::vector<GrupoMatriz> k = {
        {476, &aDetCasillas2, 476, {674, 675}},
        {476, &aDetCasillas, 476, {430, 431}},
        {477, &aDetCasillas, 477, {432, 433}},
        {103, &aDetCasillas2, 731, {692, 693, 694, 695}},
        {103, &aDetCasillas2, 540, {696, 697, 698, 699}},
        {103, &aDetCasillas2, 539, {688, 689, 690, 691}},
        {473, &aDetCasillas2, 473, {650, 651, 652, 653, 654, 655, 657, 658}},
        {475, &aDetCasillas2, 475, {672, 673}},
        {461, &aDetCasillas2, 461, {670, 671}},
        {486, &aDetCasillas, 486, {434, 435, 436, 437, 438}},
        {464, &aDetCasillas2, 464, {676, 677, 678, 679, 680, 681, 682, 683, 684, 685}},
    };
    return k;
}

QList<int> Rango(int a, int b) {
    QList<int> r;
    for (int i = a; i <= b; ++i) r << i;
    return r;
}

QString Tres(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// DET rows of the group deleted, then the work table's rows of the group appended.
void CopiaGrupo(const QString& ruc, const QList<int>& casillas) {
    const QString cond = CondicionCasillas(casillas);
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + cond, clave);
    Ejecuta(QStringLiteral("INSERT INTO DET SELECT * FROM TMPFQVWDET") + kClave + cond, clave);
}
}  // namespace

const QList<int>& CasillasItf() { return CalculoDeclaracion::CasillasITF(); }

bool CajaGrabada(const VentanaGrabacion& v, int n) {
    if (v.Opcion("OptRectifica") < 0) return false;
    if (!v.Elegida("OptRectifica", 1)) return true;
    // With neither concept ticked nothing is chosen yet: every box is
    // stored, as the window holds it (such a return is not consistent).
    return EsITF(n) ? v.ChkITF || !v.ChkRenta : v.ChkRenta || !v.ChkITF;
}

bool GrupoConCifras(int caja) {
    for (const GrupoMatriz& g : GruposMatriz())
        if (g.caja == caja)
            for (int c : g.casillas)
                if (!(*g.matriz)(g.fila, c).trimmed().isEmpty()) return true;
    return false;
}

void VaciaGrupos(int caja) {
    for (const GrupoMatriz& g : GruposMatriz())
        if (g.caja == caja)
            for (int c : g.casillas) g.matriz->Fija(g.fila, c, QString());
}

QString CondicionCasillas(const QList<int>& casillas) {
    QStringList l;
    for (int n : casillas) l << QLatin1Char('\'') + Tres(n) + QLatin1Char('\'');
    return QStringLiteral(" AND CASILLA IN (") + l.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool ImportesCaben(VentanaGrabacion& v) {
    const auto avisa = [&v](const QString& que, const QString& valor, int caja) {
        Mensajes::Muestra(Casillas::MensajeImporteExcede(que, valor), Msg::Critico, v.titulo);
        if (caja > 0) v.PonFoco(QStringLiteral("txtValor(%1)").arg(caja));
        return false;
    };
    // The boxes, as GrabaCasillas stores them: an amount without separators,
    // a figure kept as it stands (the coefficients, worked out with their
    // separators and decimals) with every character it shows.
    for (int n : Casillas::ListaCasillas()) {
        if ((n >= 250 && n <= 264) || !CajaGrabada(v, n)) continue;
        const QString picture = ValorTalCual(Tres(n)) ? QString() : QStringLiteral("###########0");
        if (!Casillas::ImporteCabe(v.Caja(n).trimmed(), picture))
            return avisa(QStringLiteral("La casilla ") + Tres(n), v.Caja(n), n);
    }
    // The header's debt, the sum of two boxes.
    if (const QString deuda = SaldoDeuda(v); !Casillas::ImporteCabe(deuda))
        return avisa(QStringLiteral("La deuda a pagar (casillas 180 y 181)"),
                     Vb::Formato(deuda, QStringLiteral("###,###,###,###,##0")), 180);
    if (!v.DeclaraRenta()) return true;
    // What the assistants of a box worked out, stored with the box.
    for (const GrupoMatriz& g : GruposMatriz()) {
        if (v.Caja(g.caja).trimmed().isEmpty()) continue;
        for (int c : g.casillas) {
            const QString valor = (*g.matriz)(g.fila, c).trimmed();
            if (!ValorTalCual(Tres(c)) && !Casillas::ImporteCabe(valor))
                return avisa(QStringLiteral("La casilla ") + Tres(c) +
                                 QStringLiteral(" (del asistente de la casilla ") + Tres(g.caja) + u')',
                             valor, g.caja);
        }
    }
    // The monthly rows, stored with the return: their casilla shows their
    // total when the return opens again, and must hold it, whatever road
    // ("Importar Pagos a Cuenta" among them) brought them.
    for (int casilla : {126, 128, 130, 131}) {
        QString excede;
        try {
            excede = Importacion::PagosMensuales::TotalExcedido(casilla);
        } catch (const FalloSQL& f) {
            throw Fallo{f.error};
        }
        if (!excede.isEmpty()) {
            Mensajes::Muestra(excede, Msg::Critico, v.titulo);
            v.PonFoco(QStringLiteral("txtValor(%1)").arg(casilla));
            return false;
        }
    }
    const QString ley = QString::number(CompensadoLey28843());
    if (!Casillas::ImporteCabe(ley))
        return avisa(QStringLiteral("La casilla 284 de las compensaciones Ley 28843 de la casilla 128"),
                     Vb::Formato(ley, QStringLiteral("###,###,###,###,##0")), 128);
    return true;
}

void GrabaCasillas(VentanaGrabacion& v) {
    const QString ruc = v.sRuc, anio = sEjercicio;
    auto graba = [&](const QString& c, const QString& valor) { GrabaCasilla(c, valor, ruc, anio); };
    auto opcion = [&](const Respuesta& r) {
        const int i = v.Opcion(QLatin1String(r.control));
        if (i >= 0 && i < r.codigos.size()) graba(QLatin1String(r.casilla), r.codigos[i]);
    };
    const QVariantList clave = {ruc, anio, sCodFormulario};
    // 1. Everything but the kept ranges is rewritten below.
    QStringList conserva;
    for (const auto& r : RangosConservados())
        conserva << QStringLiteral("(val(CASILLA) < %1 OR val(CASILLA) > %2)").arg(r.first).arg(r.second);
    Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + QStringLiteral(" AND (") + conserva.join(QStringLiteral(" AND ")) + QLatin1Char(')'), clave);
    const bool rectifica = v.Elegida("OptRectifica", 1), renta = v.DeclaraRenta();
    // 2, 3. A rectification keeps only what its concepts cover.
    if (rectifica && !v.ChkRenta)
        Ejecuta(QStringLiteral("DELETE FROM DET") + kClave +
                    QStringLiteral(" AND ((val(CASILLA) < 155 OR val(CASILLA) > 165) AND val(CASILLA) <> 565 AND val(CASILLA) <> 181)"),
                clave);
    if (rectifica && v.ChkRenta && !v.ChkITF)
        for (int n : CasillasItf()) v.FijaCaja(n, QString());
    // 4. The boxes.
    for (int n : Casillas::ListaCasillas()) {
        if (n >= 250 && n <= 264) continue;
        if (CajaGrabada(v, n)) graba(Tres(n), v.Caja(n).trimmed());
    }
    // 5. Hidden Amazonía tab: its answers and boxes are not stored.
    if (renta && !v.tabAmazoniaVisible) {
        for (const char* o : {"OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"}) v.opciones.remove(QLatin1String(o));
        for (QString* t : {&v.TxtUbigeo, &v.TxtOfReg, &v.TxtFicha, &v.TxtFolio, &v.TxtAsiento, &v.TxtActFijAmazonia}) t->clear();
    }
    // 6. Identification.
    graba("002", v.sRuc);
    graba("801", v.TxtRazon.left(15));
    if (v.Opcion("OptRectifica") >= 0) graba("805", rectifica ? "1" : "0");
    graba("207", v.Caja(207));
    graba("871", rectifica ? QString(v.ChkRenta ? "1" : "0") + (v.ChkITF ? "1" : "0") : QStringLiteral("0"));
    graba("005", rectifica ? "1" : "0");
    graba("007", sEjercicio);
    if (v.txtmail.size() <= 45)
        for (int p = 0; p < 3; ++p) graba(Tres(580 + p), v.txtmail.mid(15 * p, 15));
    // 7. Accountant's phones and e-mails.
    Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + CondicionCasillas(Rango(250, 263)), clave);
    for (int p = 0; p < 6; ++p) {
        graba(Tres(252 + p), v.txtcorreo[0].mid(15 * p, 15));
        graba(Tres(258 + p), v.txtcorreo[1].mid(15 * p, 15));
    }
    graba("250", v.txtTelCon[0]);
    graba("251", v.txtTelCon[1]);
    // 8. Answers.
    if (renta) {
        for (const Respuesta& r : RespuestasRenta()) opcion(r);
        graba("199", v.cboBeneficiosTrib);
        graba("210", v.cboBaseLegalExonera);
        graba("812", v.TxtUbigeo.trimmed());
        graba("221", v.cboBaseLegalInafecta);
        graba("233", v.cboTipoReorganizacion);
        const QString f = v.mkeFechaReorganiza;  // "dd/mm/yyyy"
        graba("239", f.right(4).trimmed() + f.mid(3, 2) + f.left(2).trimmed());
        graba("826", v.chkItanPagos[0] ? "1" : "0");
        graba("828", v.chkItanPagos[1] ? "1" : "0");
        if (v.Elegida("OptMineria", 1) && v.Opcion("optArrastreMin") >= 0) graba("444", kSiNo.value(v.Opcion("optArrastreMin")));
        if (v.Elegida("OptHidrocarburos", 1) && v.Opcion("optArrastreHid") >= 0) graba("444", kSiNo.value(v.Opcion("optArrastreHid")));
        graba("781", sCasilla781);
    }
    // 9. Always.
    for (const Respuesta& r : RespuestasSiempre()) opcion(r);
    graba("137", v.Caja(137));
    // 10.
    if (renta) {
        if (v.frameArrastre2005Visible && v.Opcion("OptArrastre2005") >= 0) graba("880", kSiNo.value(v.Opcion("OptArrastre2005")));
        graba("280", v.TxtOfReg.trimmed());
        graba("281", v.TxtFicha.trimmed());
        graba("282", v.TxtFolio.trimmed());
        graba("283", v.TxtAsiento.trimmed());
        graba("223", v.TxtActFijAmazonia.trimmed());
    }
    // 11. Payment and version.
    graba("599", v.pago.formapago);
    graba("012", v.pago.numcheque);
    if (v.pago.formapago == QLatin1String("C")) graba("015", v.pago.banco);
    graba("721", "1.0");
    GrabaVersionCasilla(sCodFormulario, v.sRuc, sEjercicio);
    if (!renta) return;
    // 12. Names, matrices and the last answers.
    graba("815", v.TxtNombreA.left(15));
    graba("814", v.TxtNombreN.left(15));
    graba("817", v.txtApellidoRL.left(15));
    graba("818", v.txtNombreRL.left(15));
    // An empty box has no detail: rows of it kept from an earlier save would
    // bring the box back as a stored zero.
    for (const GrupoMatriz& g : GruposMatriz())
        if (!v.Caja(g.caja).trimmed().isEmpty())
            for (int c : g.casillas) graba(Tres(c), (*g.matriz)(g.fila, c).trimmed());
        else
            Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + CondicionCasillas(g.casillas), clave);
    if (v.Opcion("optAutos") >= 0) graba("895", kSiNo.value(v.Opcion("optAutos")));
    if (v.Opcion("optIns") >= 0) graba("661", kSiNo.value(v.Opcion("optIns")));
    if (v.Opcion("optSistema") >= 0) graba("662", v.Opcion("optSistema") == 1 ? "B" : "A");
    for (int n : {461, 473, 475, 476})
        if (v.Caja(n).trimmed().isEmpty()) graba(Tres(n), "0");
    // 13. Assistant casillas from the work table.
    if (!v.Caja(464).trimmed().isEmpty()) CopiaGrupo(v.RucVentana(), Rango(755, 778) + Rango(791, 797) + Rango(591, 597) + Rango(511, 516));
    if (v.Elegida("optAutos", 1)) CopiaGrupo(v.RucVentana(), Rango(701, 716));
    if (!v.Caja(108).trimmed().isEmpty())
        CopiaGrupo(v.RucVentana(), Rango(881, 894) + Rango(896, 899) + Rango(861, 868) + Rango(833, 838) + Rango(841, 842));
}

}  // namespace Grabacion
