#include "Nombres.h"
#include "Grabacion.h"

#include <QSqlField>
#include <QSqlRecord>

#include "Asistentes.h"
#include "Control.h"
#include "Declaracion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

QVariantList Clave(const QString& ruc) { return {ruc, sEjercicio, sCodFormulario}; }

bool EsVacio(const QString& v) {
    const QString t = v.trimmed();
    return t.isEmpty() || v == QLatin1String("\t") || v == QLatin1String("\n") || v == QLatin1String("\r") ||
           t == QLatin1String("________");
}

QString Importe(const Decimal& d) { return Vb::Formato(d, QStringLiteral("###########0")); }

void Mensaje(const QString& texto, int estilo, const QString& titulo) { Mensajes::Muestra(texto, estilo, titulo); }
}  // namespace

bool ValorTalCual(const QString& c) {
    static const QStringList k = {"015", "207", "211", "221", "224", "225", "226", "580", "581",
                                  "582", "610", "686", "687", "721", "790", "812", "871"};
    const int n = c.toInt();
    return k.contains(c) || (c.size() == 3 && n >= 250 && n <= 263);
}

void Ejecuta(const QString& sql, const QVariantList& valores) {
    const ErrorSQL e = dbBase.Ejecuta(sql, valores);
    if (e.Hay()) throw Fallo{e};
}

QSqlQuery Consulta(const QString& sql, const QVariantList& valores) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(sql, valores, &e);
    if (e.Hay()) throw Fallo{e};
    return q;
}

QSqlRecord Editable(const QSqlRecord& r) {
    // The driver marks key columns read-only; a row being built sets them all.
    QSqlRecord e;
    for (int i = 0; i < r.count(); ++i) {
        QSqlField f = r.field(i);
        f.setReadOnly(false);
        e.append(f);
    }
    return e;
}

// Recomputes the control number of one stored row from what it now holds.
void RecalculaControl(const QString& tabla, qlonglong id, int n) {
    QSqlQuery q = Consulta(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE rowid = ?"), {id});
    if (!q.next()) return;
    QSqlRecord r = Editable(q.record());
    const int u = r.count() - 1;
    r.setValue(u, QVariant());
    // The catalogue's last column names the statement only as a column the
    // schema gives the table.
    const QString columna = r.fieldName(u);
    if (!Nombres::EsTablaConocida(tabla)) throw Fallo{Nombres::ErrorTabla(tabla)};
    if (!Nombres::EsColumnaConocida(tabla, columna)) throw Fallo{Nombres::ErrorColumna(columna)};
    Ejecuta(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + columna + QStringLiteral(" = ? WHERE rowid = ?"),
            {CalculaControl(r, n, tabla), id});
}

bool GrabaCasilla(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo) {
    if (EsVacio(valor)) return false;
    const QString v = ValorTalCual(casilla) ? valor : Vb::Formato(valor, QStringLiteral("###########0"));
    const QVariantList clave = {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla};
    const QString donde = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND CASILLA = ?");
    QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM DET") + donde, clave);
    const QString idc = IdCasilla(casilla);
    if (id.isValid()) {
        Ejecuta(QStringLiteral("UPDATE DET SET i_valor = ?, idcasilla = ? WHERE rowid = ?"), {v, idc, id});
    } else {
        Ejecuta(QStringLiteral("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cnumero) "
                               "VALUES (6, ?, ?, ?, ?, ?, ?, '0')"),
                {ruc.trimmed(), periodo.trimmed(), sCodFormulario, casilla, v, idc});
        id = dbBase.Valor(QStringLiteral("SELECT rowid FROM DET") + donde, clave);
    }
    RecalculaControl(QStringLiteral("DET"), id.toLongLong(), 6);
    return true;
}

void GrabaVersionCasilla(const QString& formulario, const QString& ruc, const QString& periodo) {
    QSqlQuery q = Consulta(QStringLiteral("SELECT funcion FROM PARAM WHERE numero = '856' AND argumento = ?"), {formulario});
    if (!q.next()) return;
    const QString f = Vb::Texto(q.value(0));
    const QString cas = f.mid(19, 3);
    if (cas.trimmed().isEmpty()) return;
    GrabaCasilla(cas, f.mid(4, 10), ruc, periodo);
}

// ---- Header row (CAB) ----

// The header is written before the casilla rows: it counts a box only where
// they store it, so that a rectification's header says what its rows say.
QString SaldoDeuda(const VentanaGrabacion& v) {
    const auto caja = [&v](int n) { return CajaGrabada(v, n) ? v.Caja(n).trimmed() : QString(); };
    if (caja(180).isEmpty() && caja(181).isEmpty()) return {};
    return Importe(Casillas::Lee(caja(180)) + Casillas::Lee(caja(181)));
}

namespace {
bool EjecutaValidacion(VentanaGrabacion& v, const QString& modo) {
    // Without the whole-return check a return is never marked consistent.
    return v.ValidaDeclaracion ? v.ValidaDeclaracion(modo) : false;
}
}  // namespace

void GrabaCabecera(VentanaGrabacion& v) {
    const QVariantList clave = Clave(v.sRuc);
    QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM CAB") + kClave, clave);
    if (!id.isValid()) {
        Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, cNumero) VALUES (6, ?, ?, ?, '0')"), clave);
        id = dbBase.Valor(QStringLiteral("SELECT rowid FROM CAB") + kClave, clave);
    }
    const QString saldo = SaldoDeuda(v);
    const bool cheque = v.pago.formapago == QLatin1String("C");
    const QString sp = QStringLiteral(" ");
    const QVariantList pago = cheque ? QVariantList{v.pago.banco, v.pago.numcheque, saldo, sp}
                                     : QVariantList{sp, sp, sp, saldo.isEmpty() ? sp : saldo};
    const bool valida = EjecutaValidacion(v, QStringLiteral("2"));
    iEstadoGrabacion = valida ? 1 : 3;
    const QString rectifica = v.Elegida("OptRectifica", 1) ? "1" : v.Elegida("OptRectifica", 0) ? "0" : "";
    QVariantList vals = {v.hoy.toString(QStringLiteral("dd/MM/yyyy"))};
    vals << pago << (valida ? 0 : 9) << rectifica << id;
    Ejecuta(QStringLiteral("UPDATE CAB SET fec_pro = ?, bcolibrad = ?, nrocheque = ?, cheque = ?, Efectivo = ?, "
                           "estado = ?, rectifica = ? WHERE rowid = ?"),
            vals);
    RecalculaControl(QStringLiteral("CAB"), id.toLongLong(), 5);
}

// ---- Monthly rows (ACTA) ----

void GrabaMensuales(VentanaGrabacion& v, const QString& ruc) {
    const int anio = sEjercicio.toInt();
    // Every one of the sixteen periods carries factor 1, as the assistants write it.
    for (int i = 1; i <= 16; ++i) {
        const QString per = QString::number(i <= 12 ? anio : anio + 1) + QStringLiteral("%1").arg(i <= 12 ? i : i - 12, 2, 10, QLatin1Char('0'));
        Ejecuta(QStringLiteral("UPDATE TMPACTA SET factor = 1 WHERE per_pag = ?"), {per});
    }
    Ejecuta(QStringLiteral("DELETE FROM ACTA") + kClave, Clave(ruc));
    if (!v.DeclaraRenta()) return;
    static const QStringList kMontos = {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r", "factor"};
    QSqlQuery q =
        Consulta(QStringLiteral("SELECT per_pag, tipo_asist, saluti, compen, otrcre, pago_r, pago_iean, "
                                "pago_iean_r, factor FROM TMPACTA"));
    while (q.next()) {
        const QVariantList k = {ruc, sEjercicio, sCodFormulario, q.value(0), q.value(1)};
        const QString donde = kClave + QStringLiteral(" AND per_pag = ? AND tipo_asist = ?");
        QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM ACTA") + donde, k);
        if (!id.isValid()) {
            Ejecuta(QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist) VALUES (6, ?, ?, ?, ?, ?)"), k);
            id = dbBase.Valor(QStringLiteral("SELECT rowid FROM ACTA") + donde, k);
        }
        QVariantList vals;
        for (int c = 2; c < 9; ++c) vals << Vb::Texto(q.value(c));
        vals << id;
        Ejecuta(QStringLiteral("UPDATE ACTA SET ") + kMontos.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE rowid = ?"), vals);
        RecalculaControl(QStringLiteral("ACTA"), id.toLongLong(), 5);
    }
    GrabaCasilla(QStringLiteral("284"), QString::number(CompensadoLey28843()), v.sRuc, sEjercicio);
}

qint64 CompensadoLey28843() {
    QSqlQuery q = Consulta(
        QStringLiteral("SELECT pago_iean_r FROM TMPACTA WHERE trim(tipo_asist) = '4' ORDER BY rowid"));
    qint64 suma = 0;
    // The running sum itself is rounded, halves to even, after each addition.
    while (q.next()) suma = Vb::CLng(Decimal(suma) + Decimal::DesdeDouble(Vb::Val(Vb::Texto(q.value(0)))));
    return suma;
}

// ---- Sent copy: the order number only ----

namespace {
bool GrabaOrden(VentanaGrabacion& v) {
    const QString orden = v.TxtNumOrdenE[0].trimmed(), c806 = v.TxtNumOrdenE[1].trimmed();
    if (!oUtilidad.ValidaNumeroOrden(v.sNumControl, orden, c806)) {
        Mensaje(QStringLiteral("Número de Orden Ingresado No corresponde a la declaración enviada."), Msg::Informacion, v.titulo);
        return false;
    }
    const QString ruc = v.RucVentana();
    const QString k = kClave + QStringLiteral(" AND CORREL = ?");
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario, v.sCorrel};
    const QVariant cab = dbBase.Valor(QStringLiteral("SELECT rowid FROM HCAB") + k, clave);
    if (cab.isValid()) {
        const double n = Vb::Val(orden);
        Ejecuta(QStringLiteral("UPDATE HCAB SET norden = ? WHERE rowid = ?"), {n == 0 ? QVariant() : QVariant(n), cab});
        // The header changed after its control number was computed.
        RecalculaControl(QStringLiteral("HCAB"), cab.toLongLong(), 5);
    }
    const QVariant det = dbBase.Valor(QStringLiteral("SELECT rowid FROM HDET") + k + QStringLiteral(" AND CASILLA = '806'"), clave);
    if (!det.isValid() && !c806.isEmpty()) {
        Ejecuta(QStringLiteral("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor, idcasilla, estado, cnumero) "
                               "VALUES (6, ?, ?, ?, ?, '806', ?, '01', 0, '0')"),
                clave + QVariantList{c806});
        const QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM HDET") + k + QStringLiteral(" AND CASILLA = '806'"), clave);
        RecalculaControl(QStringLiteral("HDET"), id.toLongLong(), 7);
    } else if (det.isValid() && c806.isEmpty()) {
        Ejecuta(QStringLiteral("DELETE FROM HDET WHERE rowid = ?"), {det});
    } else if (det.isValid()) {
        Ejecuta(QStringLiteral("UPDATE HDET SET i_valor = ? WHERE rowid = ?"), {c806, det});
        RecalculaControl(QStringLiteral("HDET"), det.toLongLong(), 7);
    }
    return true;
}

void MuestraFallo(const Fallo& f) {
    Mensajes::Muestra(QStringLiteral("Error Número : ") + QString::number(f.error.numero) + QLatin1Char('\n') + f.error.texto,
                      Msg::Critico, QStringLiteral("Error al Ejecutar Sentencia SQL"));
}
}  // namespace

// ---- "Grabar" ----

namespace {
// A save stopped by its own check, already told: its transaction goes back.
struct Detenida {};

// The steps of a working return after its checks; all inside one transaction.
void GrabaDeclaracion(VentanaGrabacion& v, const QString& ruc) {
    LimpiaSecciones(v, ruc);
    // The sections ruled out are blank now and the totals that followed
    // them worked out again: what is stored is checked once more before the
    // first row is written.
    if (!ImportesCaben(v)) throw Detenida{};
    GrabaCabecera(v);
    GrabaCasillas(v);
    GrabaMensuales(v, ruc);
    GrabaTablasDetalle(v, ruc);
    GrabaTablasAnexas(v, ruc);
    if (v.SoloITF()) BorraAnexosDeclaracion(ruc);
    LimpiaMineriaFinal(v);
}
}  // namespace

bool Grabar(VentanaGrabacion& v) {
    if (v.bHistorico) {
        try {
            Transaccion t;
            if (!t.Activa()) throw Fallo{t.Error()};
            if (!GrabaOrden(v)) return false;
            if (!t.Confirma()) throw Fallo{t.Error()};
        } catch (const Fallo& f) {
            MuestraFallo(f);
            return false;
        }
        Mensaje(QStringLiteral("El número de orden fue registrado satisfactoriamente."), Msg::Exclamacion, QStringLiteral("Mensaje"));
        sUbigeoZona.clear();
        if (v.Cierra) v.Cierra();
        return true;
    }
    if (!ChequeosGrabacion(v)) return false;
    // Before anything is written: an amount that does not fit is told by its casilla.
    try {
        if (!ImportesCaben(v)) return false;
    } catch (const Fallo& f) {
        MuestraFallo(f);
        return false;
    }
    const QString ruc = v.RucVentana();
    // The assistants are checked against what this save stores, and the
    // return marked inconsistent, inside the save's own transaction: a save
    // cut short between the two would leave new details marked consistent.
    const bool revisaAsistentes = !v.sRuc.trimmed().isEmpty() && !v.Elegida("OptMineria", 1) && !v.Elegida("OptHidrocarburos", 1);
    RevisionAsistentes asistentes;
    try {
        Transaccion t;
        // Run outside its transaction, a save cut short would stay half-written.
        if (!t.Activa()) throw Fallo{t.Error()};
        GrabaDeclaracion(v, ruc);
        if (revisaAsistentes) asistentes = RevisaAsistentes(v.sRuc);
        if (!asistentes.acuerdan) {
            // Only estado changes here; the row's control number follows it.
            Ejecuta(QStringLiteral("UPDATE CAB SET estado = 9") + kClave, Clave(v.sRuc));
            const QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM CAB") + kClave, Clave(v.sRuc));
            if (id.isValid()) RecalculaControl(QStringLiteral("CAB"), id.toLongLong(), 5);
        }
        // The engine's own reason, numbered: a full disk, a read-only file, a lock.
        if (!t.Confirma()) throw Fallo{t.Error()};
    } catch (const Fallo& f) {
        MuestraFallo(f);
        return false;
    } catch (const Detenida&) {
        return false;
    }
    MensajeOrdenPago(v);
    MensajeVehiculos704(v);
    if (v.ObtengoCasillas103y105) v.ObtengoCasillas103y105();
    v.AlgunCambio = false;
    if (v.tabBalanceVisible && v.CalculaSaldos) {
        const QString s = v.CalculaSaldos();
        if (!s.trimmed().isEmpty()) Mensaje(s, Msg::Informacion, QString());
    }
    MuestraAsistentes(asistentes);
    if (!asistentes.acuerdan) iEstadoGrabacion = 3;
    if (iEstadoGrabacion == 3)
        Mensaje(QStringLiteral("La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser enviada a TAVRO."),
                Msg::Exclamacion, v.titulo);
    else
        Mensaje(QStringLiteral("Toda la información de la declaración fue grabada satisfactoriamente."), Msg::Informacion, v.titulo);
    iEstadoGrabacion = 1;
    return true;
}

}  // namespace Grabacion
