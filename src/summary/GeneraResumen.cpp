#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Bancos.h"
#include "Base.h"
#include "Globales.h"
#include "LineaRep.h"
#include "Programa.h"
#include "Resumen.h"
#include "Spool.h"
#include "TextoWin.h"
#include "Vb.h"

using namespace LineaRep;

namespace Resumen {

QString FalloRegistro(const ErrorSQL& e) {
    return QStringLiteral("Registro del reporte: ") + QStringLiteral("Error Número : %1").arg(e.numero) + u'\n' +
           e.texto;
}

namespace {

// The CAB condition as the trace shows it; the query itself binds the values.
QString TextoConsultaCab(int tipo, const QString& numero, const QString& periodo, const QString& form) {
    return QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d=") +
           (tipo < 0 ? QString() : QStringLiteral(" ")) + QString::number(tipo) +
           QStringLiteral(" AND Doc_id_d='") + numero + QStringLiteral("' ") +
           QStringLiteral(" AND PERIODO='") + periodo + QStringLiteral("' AND Formulario='") + form +
           QStringLiteral("'");
}

const QString kConsultaCab =
    QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND Formulario=?");

// Adds the run's line to Trace.txt; a failure goes to the run's list.
void GrabaTrace(const QString& texto, QStringList* fallos) {
    const QString ruta = ConSeparador(sSysPath) + QStringLiteral("Trace.txt");
    TextoWin::ArchivoTexto a;
    if (a.Abre(ruta, true)) a.EscribeLinea(texto);
    if (!a.EstaAbierto() || !a.Cierra()) fallos->append(Programa::NoSePudo(QStringLiteral("escribir"), ruta, a.Fallo()));
}

QString NombreContribuyente(int tipo, const QString& numero, QStringList* fallos) {
    ErrorSQL e;
    const QVariant v = dbBase.Valor(
        QStringLiteral("SELECT Nombre FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?"), {tipo, numero}, &e);
    if (e.Hay()) fallos->append(QStringLiteral("Razón social: ") + e.texto);
    return Vb::Texto(v).trimmed();
}

QString AbrevTipoDoc(int tipo, QStringList* fallos) {
    ErrorSQL e;
    const QVariant v =
        dbBase.Valor(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento=?"),
                     {QString::number(tipo)}, &e);
    if (e.Hay()) fallos->append(QStringLiteral("Tipo de documento: ") + e.texto);
    if (!v.isValid()) return QStringLiteral("RUC");
    return Vb::Mid(Vb::Texto(v), 32, 12).trimmed();
}

// The four amounts of the return; a value that is not a number leaves its
// amount as it was.
void LeeMontos(int tipo, const QString& numero, const QString& periodo, const QString& form, Montos* m,
               QStringList* fallos) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral(
            "SELECT CASILLA, I_VALOR FROM DET WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? "
            "AND FORMULARIO=? AND (CASILLA='146' or CASILLA='180' or CASILLA='165' or CASILLA='181')"),
        {tipo, numero, periodo, form}, &e);
    if (e.Hay()) {
        fallos->append(QStringLiteral("Casillas: ") + e.texto);
        return;
    }
    while (q.next()) {
        const QString valor = Vb::Texto(q.value(1));
        if (!Vb::EsNumero(valor)) continue;
        const Decimal d = Vb::ANumero(valor).RedondeaPar(4);
        switch (static_cast<int>(Vb::Val(Vb::Texto(q.value(0))))) {
            case 146:
                m->renta = d;
                break;
            case 180:
                m->pagoRenta = d;
                break;
            case 165:
                m->itf = d;
                break;
            case 181:
                m->pagoItf = d;
                break;
            default:
                break;
        }
    }
}

// Registers the report under the command line's document type (its two
// characters, stored as a number) and the untrimmed document number; the
// name is checked to be the spool's eight digits and ".PRN" before it names
// a file.
QString RegistraReporte(ReporteSpool* reporte, const QString& codRep, const QString& tipDoc, const QString& docId,
                        const QDateTime& ahora, QStringList* fallos) {
    if (!reporte->Registra(codRep, static_cast<int>(Vb::Val(tipDoc)), docId, sRutaReportes, ahora)) {
        fallos->append(FalloRegistro(reporte->Error()));
        return QString();
    }
    static const QRegularExpression kNombre(QStringLiteral("^[0-9]{8}\\.PRN$"));
    if (!kNombre.match(reporte->Archivo()).hasMatch()) {
        fallos->append(QStringLiteral("Registro del reporte: ") + reporte->Archivo());
        reporte->Descarta();
        return QString();
    }
    return reporte->Archivo();
}

}  // namespace

namespace {

// What both files are written from.
struct Corrida {
    const LineaDeclaracion& l;
    int tipo;
    QString numero, periodo, hoy, hora, traza;
    Resultado r;
};

// The report file: a header and a body for each CAB row of the key. Answers
// the first row's data, with the amounts as the last row left them.
bool EscribeReporte(Corrida& c, DatosResumen* primero) {
    const QString ruta = sRutaReportes + c.r.archivoReporte;
    sDestino = QStringLiteral("ARCHIVO");
    const bool abierto = !c.r.archivoReporte.isEmpty() && iCanalReporte.Abre(ruta);
    if (!c.r.archivoReporte.isEmpty() && !abierto)
        c.r.fallos.append(Programa::NoSePudo(QStringLiteral("crear"), ruta, iCanalReporte.Fallo()));
    GrabaTrace(c.traza, &c.r.fallos);
    ErrorSQL e;
    QSqlQuery cab = dbBase.Consulta(kConsultaCab, {c.tipo, c.numero, c.periodo, c.l.Formulario}, &e);
    if (e.Hay()) c.r.fallos.append(QStringLiteral("Cabecera: ") + e.texto);
    DatosResumen d;
    d.numero = c.numero;
    d.formulario = c.l.Formulario;
    d.periodo = c.l.Periodo;
    d.numeroOrden = c.l.NumeroOrden;
    d.fechaHoy = c.hoy;
    bool hayFila = false;
    while (!e.Hay() && cab.next()) {
        d.cab = cab.record();
        d.abrevTipo = AbrevTipoDoc(c.tipo, &c.r.fallos);
        d.nombre = NombreContribuyente(c.tipo, c.numero, &c.r.fallos);
        d.bancoNombre = DescBanco(Vb::Texto(d.cab.value(QStringLiteral("BCOLIBRAD"))).trimmed());
        LeeMontos(c.tipo, c.numero, c.periodo, c.l.Formulario, &d.montos, &c.r.fallos);
        if (abierto) {
            for (const QString& x : LineasCabecera(c.hoy, c.hora)) EscribeLineaRep(x);
            for (const LineaResumen& x : LineasCuerpo(d, true)) EscribeLineaRep(LineaPos(x));
        }
        if (!hayFila) *primero = d;
        hayFila = true;
    }
    primero->montos = d.montos;
    if (abierto && !iCanalReporte.Cierra())
        c.r.fallos.append(Programa::NoSePudo(QStringLiteral("escribir"), ruta, iCanalReporte.Fallo()));
    return hayFila;
}

// The flow-text file describes the first CAB row only.
void EscribeTextoCorrido(Corrida& c, const DatosResumen* primero) {
    const QString ruta = sRutaReportes + c.r.base + QStringLiteral(".PRN");
    sDestino = QStringLiteral("ARCHIVO");
    const bool abierto = iCanalReporte.Abre(ruta);
    if (!abierto) c.r.fallos.append(Programa::NoSePudo(QStringLiteral("crear"), ruta, iCanalReporte.Fallo()));
    GrabaTrace(c.traza, &c.r.fallos);
    if (abierto && primero)
        for (const LineaResumen& x : LineasCuerpo(*primero, false)) EscribeLineaRep(x.texto);
    if (abierto && !iCanalReporte.Cierra())
        c.r.fallos.append(Programa::NoSePudo(QStringLiteral("escribir"), ruta, iCanalReporte.Fallo()));
}

}  // namespace

Resultado GeneraResumen(const LineaDeclaracion& l, ReporteSpool* reporte) {
    const QDateTime ahora = Programa::Ahora();
    Corrida c{l,
              l.TipoNumero(),
              l.NumeroRecortado(),
              PeriodoConsulta(l.Periodo),
              Vb::FechaDMA(ahora.date()),
              ahora.time().toString(QStringLiteral("HH:mm:ss")),
              QString(),
              Resultado()};
    c.traza = TextoConsultaCab(c.tipo, c.numero, c.periodo, l.Formulario);
    c.r.archivoReporte = RegistraReporte(reporte, QString::fromLatin1(kCodReporte), l.TipoDocumento,
                                         l.NumeroDocumento, ahora, &c.r.fallos);
    DatosResumen primero;
    const bool hayFila = EscribeReporte(c, &primero);
    c.r.base = l.Formulario + l.Periodo + l.Indicador + l.NumeroOrden;
    EscribeTextoCorrido(c, hayFila ? &primero : nullptr);
    return c.r;
}

}  // namespace Resumen
