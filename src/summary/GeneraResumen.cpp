#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Base.h"
#include "Bancos.h"
#include "Globales.h"
#include "LineaRep.h"
#include "Programa.h"
#include "Resumen.h"
#include "Spool.h"
#include "TextoWin.h"
#include "Vb.h"

namespace Resumen {

namespace {

// The CAB condition as the trace shows it; the query itself binds the values.
QString TextoConsultaCab(int tipo, const QString& numero, const QString& periodo, const QString& form) {
    return QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d=") + (tipo < 0 ? QString() : QStringLiteral(" ")) +
           QString::number(tipo) + QStringLiteral(" AND Doc_id_d='") + numero + QStringLiteral("' ") +
           QStringLiteral(" AND PERIODO='") + periodo + QStringLiteral("' AND Formulario='") + form +
           QStringLiteral("'");
}

const QString kConsultaCab = QStringLiteral(
    "SELECT * FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? AND Formulario=?");

bool GrabaTrace(const QString& texto) {
    TextoWin::ArchivoTexto a;
    if (!a.Abre(ConSeparador(sSysPath) + QStringLiteral("Trace.txt"), true)) return false;
    a.EscribeLinea(texto);
    return a.Cierra();
}

QString NombreContribuyente(int tipo, const QString& numero, QStringList* fallos) {
    ErrorSQL e;
    const QVariant v = dbBase.Valor(QStringLiteral("SELECT Nombre FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?"),
                                    {tipo, numero}, &e);
    if (e.Hay()) fallos->append(QStringLiteral("Razón social: ") + e.texto);
    return Vb::Texto(v).trimmed();
}

QString AbrevTipoDoc(int tipo, QStringList* fallos) {
    ErrorSQL e;
    const QVariant v = dbBase.Valor(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento=?"),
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
        QStringLiteral("SELECT CASILLA, I_VALOR FROM DET WHERE Tip_doc_d=? AND Doc_id_d=? AND PERIODO=? "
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
            case 146: m->renta = d; break;
            case 180: m->pagoRenta = d; break;
            case 165: m->itf = d; break;
            case 181: m->pagoItf = d; break;
            default: break;
        }
    }
}

// Registers the report under the command line's document type (its two
// characters, stored as a number) and the untrimmed document number; the
// name is checked to be the spool's eight digits and ".PRN" before it names
// a file.
QString RegistraSpool(const QString& codRep, const QString& tipDoc, const QString& docId, const QDateTime& ahora,
                      QStringList* fallos) {
    ErrorSQL e;
    const QString nombre = ::RegistraSpool(codRep, static_cast<int>(Vb::Val(tipDoc)), docId, &e, ahora);
    static const QRegularExpression kNombre(QStringLiteral("^[0-9]{8}\\.PRN$"));
    if (e.Hay() || !kNombre.match(nombre).hasMatch()) {
        fallos->append(QStringLiteral("Registro del reporte: ") + (e.Hay() ? e.texto : nombre));
        return QString();
    }
    return nombre;
}

}  // namespace

Resultado GeneraResumen(const LineaDeclaracion& l) {
    Resultado r;
    const int tipo = l.TipoNumero();
    const QString numero = l.NumeroRecortado();
    const QString periodo = PeriodoConsulta(l.Periodo);
    const QDateTime ahora = Programa::Ahora();
    const QString hoy = Vb::FechaDMA(ahora.date());
    const QVariantList clave = {tipo, numero, periodo, l.Formulario};
    const QString traza = TextoConsultaCab(tipo, numero, periodo, l.Formulario);

    DatosResumen d;
    d.numero = numero;
    d.formulario = l.Formulario;
    d.periodo = l.Periodo;
    d.numeroOrden = l.NumeroOrden;
    d.fechaHoy = hoy;

    // The report file, one header and body per CAB row of the key.
    r.archivoReporte =
        RegistraSpool(QString::fromLatin1(kCodReporte), l.TipoDocumento, l.NumeroDocumento, ahora, &r.fallos);
    sDestino = QStringLiteral("ARCHIVO");
    const bool reporteAbierto = !r.archivoReporte.isEmpty() && iCanalReporte.Abre(sRutaReportes + r.archivoReporte);
    if (!r.archivoReporte.isEmpty() && !reporteAbierto)
        r.fallos.append(QStringLiteral("No se pudo crear ") + sRutaReportes + r.archivoReporte);
    if (!GrabaTrace(traza)) r.fallos.append(QStringLiteral("No se pudo escribir Trace.txt"));
    ErrorSQL e;
    QSqlQuery cab = dbBase.Consulta(kConsultaCab, clave, &e);
    if (e.Hay()) r.fallos.append(QStringLiteral("Cabecera: ") + e.texto);
    bool primera = true;
    DatosResumen primerCab;
    while (!e.Hay() && cab.next()) {
        d.cab = cab.record();
        d.abrevTipo = AbrevTipoDoc(tipo, &r.fallos);
        d.nombre = NombreContribuyente(tipo, numero, &r.fallos);
        d.bancoNombre = DescBanco(Vb::Texto(d.cab.value(QStringLiteral("BCOLIBRAD"))).trimmed());
        LeeMontos(tipo, numero, periodo, l.Formulario, &d.montos, &r.fallos);
        if (reporteAbierto) {
            for (const QString& c : LineasCabecera(hoy, ahora.time().toString(QStringLiteral("HH:mm:ss"))))
                EscribeLineaRep(c);
            for (const LineaResumen& x : LineasCuerpo(d, true)) EscribeLineaRep(LineaPos(x));
        }
        if (primera) primerCab = d;
        primera = false;
    }
    if (reporteAbierto && !iCanalReporte.Cierra())
        r.fallos.append(QStringLiteral("No se pudo escribir ") + sRutaReportes + r.archivoReporte);

    // The flow-text file describes the first row, with the amounts gathered above.
    r.base = l.Formulario + l.Periodo + l.Indicador + l.NumeroOrden;
    const QString flujo = sRutaReportes + r.base + QStringLiteral(".PRN");
    sDestino = QStringLiteral("ARCHIVO");
    const bool flujoAbierto = iCanalReporte.Abre(flujo);
    if (!flujoAbierto) r.fallos.append(QStringLiteral("No se pudo crear ") + flujo);
    if (!GrabaTrace(traza)) r.fallos.append(QStringLiteral("No se pudo escribir Trace.txt"));
    if (flujoAbierto && !primera) {
        primerCab.montos = d.montos;
        for (const LineaResumen& x : LineasCuerpo(primerCab, false)) EscribeLineaRep(x.texto);
    }
    if (flujoAbierto && !iCanalReporte.Cierra()) r.fallos.append(QStringLiteral("No se pudo escribir ") + flujo);
    return r;
}

}  // namespace Resumen
