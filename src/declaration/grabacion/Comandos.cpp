#include <memory>
#include <vector>
#include "Globales.h"
#include "Grabacion.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "casillas/DetCasillas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "validacion/Validacion.h"

namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

// A check that stops the save: the tab shown before its message (SSTab1, then
// SSTab4 when given) and the control that gets the focus after it.
struct Chequeo {
    std::function<bool(const VentanaGrabacion&)> falla;
    const char* mensaje;
    int pestana1 = 0;
    int pestana4 = -1;
    const char* foco = nullptr;
    bool focoSiHabilitada = false;  // casilla box: only when it is enabled
};

bool RucInvalido(const QString& t) { return !ValidaNumDoc(QStringLiteral("06"), t) || !oUtilidad.ValidaRuc(t); }

Decimal Monto(const VentanaGrabacion& v, int n) { return Casillas::Lee(v.Caja(n)); }
}  // namespace

bool ChequeosGrabacion(VentanaGrabacion& v) {
    static const std::vector<Chequeo> kNueva = {
        {[](const VentanaGrabacion& w) { return w.CmbRuc.left(11).trimmed().isEmpty(); }, "Debe seleccionar un Contribuyente.", 0, -1,
         "CmbRuc"},
        {[](const VentanaGrabacion& w) { return w.CmbEjercicio.left(4).trimmed().isEmpty(); }, "Debe seleccionar el ejercicio.", 0, -1,
         "CmbEjercicio"},
        {[](const VentanaGrabacion& w) { return w.Opcion("OptITF") < 0 && w.optITFHabilitado; },
         "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago."},
        {[](const VentanaGrabacion& w) { return w.Opcion("OptPlan") != 1 && w.Opcion("OptPlan") != 2; }, "Seleccione el Plan Contable utilizado."},
        {[](const VentanaGrabacion& w) { return w.sDeclaracionNueva == QLatin1String("N"); },
         "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.", 0, -1,
         "CmbRuc"},
    };
    static const std::vector<Chequeo> kPersonas = {
        {[](const VentanaGrabacion& w) {
             const QString t = w.Caja(208).trimmed();
             return !t.isEmpty() && RucInvalido(t);
         },
         "El RUC del contador no es Válido.", 5, 0, "txtValor(208)"},
        {[](const VentanaGrabacion& w) {
             const QString t = w.Caja(226).trimmed();
             return w.cboTipDocRepLegal.left(2) == QLatin1String("06") && !t.isEmpty() && RucInvalido(t);
         },
         "El RUC no es Válido.", 5, 0, "txtValor(226)"},
        {[](const VentanaGrabacion& w) { return w.cboTipDocRepLegal.left(2) == QLatin1String("01") && w.Caja(226).size() != 8; },
         "El DNI o LE debe ser de 8 dígitos.", 5, 0, "txtValor(226)", true},
    };
    static const std::vector<Chequeo> kFinal = {
        {[](const VentanaGrabacion& w) { return w.Opcion("OptITF") < 0 && w.optITFHabilitado; }, "Debe indicar si tiene saldo por regularizar del ITF"},
        {[](const VentanaGrabacion& w) { return w.Elegida("OptRectifica", 1) && !w.ChkRenta && !w.ChkITF; },
         "Ingrese el concepto que está rectificando"},
    };
    auto pasa = [&](const std::vector<Chequeo>& lista) {
        for (const Chequeo& c : lista)
            if (c.falla(v)) {
                v.Pestana(QStringLiteral("SSTab1"), c.pestana1);
                if (c.pestana4 >= 0) v.Pestana(QStringLiteral("SSTab4"), c.pestana4);
                Mensajes::Muestra(QString::fromUtf8(c.mensaje), Msg::Critico, v.titulo);
                if (c.foco && (!c.focoSiHabilitada || (v.modelo && v.modelo->Habilitada(226)))) v.PonFoco(QLatin1String(c.foco));
                return false;
            }
        return true;
    };
    if (v.iAccion == 0 && !pasa(kNueva)) return false;
    if (v.DeclaraRenta() && !pasa(kPersonas)) return false;
    return pasa(kFinal);
}

// ---- Notices after a save ----

namespace {
bool CondicionCompleta(const VentanaGrabacion& v) {
    return v.Elegida("OptRectifica", 0) || (v.Elegida("OptRectifica", 1) && v.ChkRenta && v.ChkITF);
}
double ValorDe(const QString& tabla, const QString& ruc, const QString& casilla) {
    return Vb::Val(Vb::Texto(dbBase.Valor(QStringLiteral("SELECT i_valor FROM ") + tabla + kClave + QStringLiteral(" AND casilla = ?"),
                                          {ruc.trimmed(), sEjercicio, sCodFormulario, casilla})));
}
}  // namespace

void MensajeOrdenPago(const VentanaGrabacion& v) {
    if (!CondicionCompleta(v)) return;
    const bool renta = Monto(v, 180) < Monto(v, 146), itf = Monto(v, 181) < Monto(v, 165);
    const QString base = QStringLiteral("La TAVRO le podrá notificar una Orden de Pago por la diferencia ");
    QString cola;
    if (renta && itf) cola = QStringLiteral("            de Renta de Tercera Categoría e ITF en su buzón RIX.");
    else if (renta) cola = QStringLiteral("               de Renta de Tercera Categoría en su buzón RIX.");
    else if (itf) cola = QStringLiteral("             de ITF en su buzón RIX.");
    if (!cola.isEmpty()) Mensajes::Muestra(base + cola, Msg::Informacion, v.titulo);
}

void MensajeVehiculos704(const VentanaGrabacion& v) {
    if (!v.Elegida("optAutos", 1) || !CondicionCompleta(v)) return;
    if (ValorDe(QStringLiteral("DET"), v.sRuc, QStringLiteral("736")) < ValorDe(QStringLiteral("TMPFQVWDET"), v.sRuc, QStringLiteral("704")))
        Mensajes::Muestra(QStringLiteral("Sr. Contribuyente, el importe del asistente de la casilla 103 correspondiente a gastos incurridos en "
                                         "vehículos de las categorías A2, A3 y A4 para determinar la renta imponible es menor a la informada "
                                         "en la casilla 704. Por favor verificar esta información para evitar inconsistencias."),
                          Msg::Informacion, QString());
}

// ---- "Validar" ----

void UsaValidacion(VentanaGrabacion& v, VistaValidacion& vista) {
    auto val = std::make_shared<ValidacionDeclaracion>(vista);
    v.ValidaDeclaracion = [val](const QString& modo) { return val->ValidaDeclaracion(modo); };
    v.CalculaSaldos = [val] { return val->CalculaSaldos(); };
}

void Validar(VentanaGrabacion& v) {
    sRespuesta.clear();
    if (!v.ValidaDeclaracion || !v.ValidaDeclaracion(QStringLiteral("0"))) return;
    MensajeOrdenPago(v);
    MensajeVehiculos704(v);
    // A check that stops "Validar" brings its tab to the front, then tells why.
    auto falla = [&](int pestana, const char* m, const char* foco = nullptr) {
        v.Pestana(QStringLiteral("SSTab1"), pestana);
        Mensajes::Muestra(QString::fromUtf8(m), Msg::Critico, v.titulo);
        if (foco) v.PonFoco(QLatin1String(foco));
    };
    if (v.iAccion == 0) {
        if (v.Opcion("OptITF") < 0 && v.optITFHabilitado)
            return falla(0, "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago.");
        if (v.Opcion("OpRegRenta") != 1 && v.Opcion("OpRegRenta") != 2) return falla(0, "Debe elegir el régimen de renta.");
        if (v.sDeclaracionNueva == QLatin1String("N"))
            return falla(0, "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.",
                         "CmbRuc");
    }
    if (v.pago.formapago == QLatin1String("C")) {
        const QString b = v.pago.banco.trimmed(), c = v.pago.numcheque;
        if (b.isEmpty() || v.pago.banco == QLatin1String("XX")) {
            if (v.MuestraControl) v.MuestraControl(QStringLiteral("frame1(4)"));
            return falla(4, "Ingrese el banco.");
        }
        if (c == QLatin1String("0") || c.isEmpty()) return falla(4, "Debe ingresar el número de cheque.");
        if (Vb::EsNumero(c) && Vb::Val(c) == 0) return falla(4, "Número de cheque no es válido.");
    }
    if (iErrorValida == 1) {
        if (iEstadoGrabacion == 3) sRespuesta = QStringLiteral("A");
        else if (v.MuestraConsistencias) v.MuestraConsistencias();
    }
    if (sRespuesta != QLatin1String("A")) {
        Mensajes::Muestra(QStringLiteral("La información de la declaración no presenta inconsistencias."), Msg::Exclamacion, v.titulo);
        if (iEstadoGrabacion == 3 && v.Cierra) v.Cierra();
    }
    iEstadoGrabacion = 2;
}

// ---- "Salir" ----

namespace {
void ChequeaCasilla113(VentanaGrabacion& v) {
    if (v.bHistorico || iOpcionMenu != 1 || !v.Elegida("OptTipoCont", 0) || v.SoloITF()) return;
    // Such a return stores no 113, whatever the load computes into its box.
    if (SinRentaOrdinaria(v)) return;
    const QString ruc = v.TxtNumRuc.trimmed();
    const QString mostrado = Vb::Formato(v.Caja(113), QStringLiteral("###########0"));
    const QVariant g = dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET") + kClave + QStringLiteral(" AND casilla = '113'"),
                                    {ruc, sEjercicio, sCodFormulario});
    const QString guardado = g.isValid() ? Vb::Formato(Vb::Texto(g), QStringLiteral("###########0")) : QString();
    if (guardado == mostrado) return;
    Transaccion t;
    const QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM CAB") + kClave, {ruc, sEjercicio, sCodFormulario});
    if (!id.isValid()) return;
    Ejecuta(QStringLiteral("UPDATE CAB SET estado = 9 WHERE rowid = ?"), {id});
    RecalculaControl(QStringLiteral("CAB"), id.toLongLong(), 5);
    t.Confirma();
}

// The assistants' matrices and the accountant's phones and e-mail pieces.
void LimpiaArreglos(VentanaGrabacion& v) {
    aDetCasillas.Limpia();
    aDetCasillas2.Limpia();
    v.txtTelCon[0].clear();
    v.txtTelCon[1].clear();
    if (v.BorrarArray) v.BorrarArray();
}

void BorraNoCompletada(const VentanaGrabacion& v) {
    const QVariantList clave = {v.CmbRuc.left(11).trimmed(), sEjercicio, sCodFormulario};
    const QVariant c = dbBase.Valor(QStringLiteral("SELECT cNumero FROM CAB") + kClave, clave);
    if (!c.isValid() || Vb::Texto(c) != QLatin1String("0")) return;
    Transaccion t;
    // The depreciation annex writes its stored table at once, as the movements annex does.
    for (const char* tabla : {"CAB", "DET", "ACTA", "FQVLADICDEDUC", "FQVGMOV_IME", "FQVGMOVDA_IME"})
        Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(tabla) + kClave, clave);
    t.Confirma();
}
}  // namespace

bool Salir(VentanaGrabacion& v) {
    const short estado = iEstadoGrabacion;
    iEstadoGrabacion = 3;
    // The window stays open: as if leaving had not been asked for.
    auto sigue = [&] {
        iEstadoGrabacion = estado;
        return false;
    };
    try {
        ChequeaCasilla113(v);
        if (!bRecuperar && v.AlgunCambio) {
            const int r = Mensajes::Muestra(QStringLiteral("¿La declaración ha sido modificada, desea guardar los cambios?"),
                                            Msg::SiNo | Msg::Pregunta, v.titulo);
            if (r == Msg::RSi) {
                // A save stopped by a check or an error keeps the window open with its changes.
                if (!Grabar(v)) return sigue();
                sUbigeoZona.clear();
                LimpiaArreglos(v);
                return true;
            }
        }
        // The work since the last save is dropped, that save kept whole:
        // what windows wrote into the stored tables meanwhile goes back.
        // The stored tax is then checked against the one shown, as before.
        if (v.ReponeGuardadas) {
            v.ReponeGuardadas();
            ChequeaCasilla113(v);
        }
        BorraNoCompletada(v);
    } catch (const Fallo& f) {
        Mensajes::Muestra(QStringLiteral("Error Número : ") + QString::number(f.error.numero) + QLatin1Char('\n') + f.error.texto,
                          Msg::Critico, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        return sigue();
    }
    ActualizaBarra(QString(), QString(), sEjercicio, sCodFormulario);
    sUbigeoZona.clear();
    LimpiaArreglos(v);
    return true;
}

}  // namespace Grabacion
