#include "HojasPrevia.h"

#include <QSqlRecord>
#include <exception>

#include "AjusteColumna.h"
#include "Base.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Montos.h"
#include "Vb.h"

namespace {

// The casillas that pConsulta also keeps in a field of their own.
struct Copia {
    int casilla;
    QString HojasPrevia::*campo;
};
const Copia kCopias[] = {
    {5, &HojasPrevia::sNOrdenR},  {28, &HojasPrevia::sCas28},   {802, &HojasPrevia::sCas802},
    {803, &HojasPrevia::sCas803}, {804, &HojasPrevia::sCas804}, {807, &HojasPrevia::sCas807},
    {809, &HojasPrevia::sCas809}, {810, &HojasPrevia::sCas810}, {811, &HojasPrevia::sCas811},
    {814, &HojasPrevia::sCas814}, {815, &HojasPrevia::sCas815}, {820, &HojasPrevia::sCas820},
    {860, &HojasPrevia::sCas860},
};

const QString kImprimir = QStringLiteral("IMPRIMIR");

}  // namespace

// ---- commands and row forms ----

void HojasPrevia::Texto(int x, int y, const QString& t, bool negrita, int tam, int hoja) {
    pImpritext({QStringLiteral("pPos"), x, y, t, negrita, tam, hoja});
}

void HojasPrevia::Caja(int x1, int y1, int x2, int y2, int hoja) {
    pImpritext({QStringLiteral("pCuadro"), x1, y1, x2, y2, hoja});
}

void HojasPrevia::TextoEnCaja(int x, int y, const QString& t, bool negrita, int tam, int hoja, int derecha,
                              int arriba, int abajo) {
    const AjusteColumna::Bloque b =
        AjusteColumna::EnCaja(t, tam, y, AjusteColumna::Espacio(x, derecha, tam), arriba, abajo);
    for (const AjusteColumna::Renglon& r : b.renglones) Texto(x, r.y, r.texto, negrita, b.tam, hoja);
}

void HojasPrevia::Salto() { pImpritext({QStringLiteral("pNuevaHoja")}); }

QString HojasPrevia::Monto(int casilla) const { return MontoCelda(aCasillaPrevia[casilla]); }

void HojasPrevia::CabeceraValores(const QString& titulo, int& y, int& t, int hoja) {
    Texto(2600, y, titulo, hoja);
    Caja(150, t, 6000, t + 540, hoja);
    Texto(6400, y, QStringLiteral("Valor Histórico"), hoja);
    Caja(6000, t, 8500, t + 540, hoja);
    Texto(9000, y, QStringLiteral("Valor Ajustado"), hoja);
    Caja(8500, t, 11000, t + 540, hoja);
    y += 270;
    t += 270;
    Texto(6250, y, QStringLiteral("Al 31 Dic. de 2006"), hoja);
    Texto(8750, y, QStringLiteral("Al 31 Dic. de 2006"), hoja);
    y += 270;
    t += 270;
}

void HojasPrevia::FilaValores(const char* etiqueta, int historica, int ajustada, int y, int t, int hoja) {
    FilaValores(QString::fromUtf8(etiqueta), historica, Monto(historica), ajustada, Monto(ajustada), y, t,
                hoja);
}

void HojasPrevia::FilaValores(const QString& etiqueta, int primera, const QString& valor1, int segunda,
                              const QString& valor2, int y, int t, int hoja) {
    Texto(300, y, etiqueta, hoja);
    Caja(150, t, 6000, t + 270, hoja);
    Texto(6050, y, QString::number(primera), hoja);
    Caja(6000, t, 6400, t + 270, hoja);
    Texto(6500, y, valor1, hoja);
    Caja(6400, t, 8500, t + 270, hoja);
    if (segunda == 0) return;
    Texto(8550, y, QString::number(segunda), hoja);
    Caja(8500, t, 8900, t + 270, hoja);
    Texto(9000, y, valor2, hoja);
    Caja(8900, t, 11000, t + 270, hoja);
}

void HojasPrevia::FilaCasilla(const QString& etiqueta, int casilla, const QString& valor, int y, int t,
                              int hoja, int xEtiqueta, bool negrita) {
    Texto(xEtiqueta, y, etiqueta, negrita, iTamanoLetra, hoja);
    Caja(150, t, 11000, t + 270, hoja);
    Texto(8550, y, QStringLiteral("%1").arg(casilla, 3, 10, QLatin1Char('0')), hoja);
    Caja(8500, t, 8900, t + 270, hoja);
    Texto(9000, y, valor, hoja);
    Caja(8900, t, 11000, t + 270, hoja);
}

void HojasPrevia::Titulo(const QString& texto, bool negrita, int tam, int y, int t, int hoja) {
    Texto(300, y, texto, negrita, tam, hoja);
    Caja(150, t, 11000, t + 270, hoja);
}

// ---- queries ----

QSqlQuery HojasPrevia::Consulta(const QString& sql, const QVariantList& valores) {
    ErrorSQL e;
    QSqlQuery q = dbBase.Consulta(sql, valores, &e);
    if (e.Hay()) throw ErrorDeBase(e);
    return q;
}

QString HojasPrevia::Campo(const QSqlQuery& q, const char* columna) {
    const QSqlRecord r = q.record();
    const int i = r.indexOf(QString::fromLatin1(columna));
    if (i < 0) throw ErrorPrevia{3265, DescripcionJet(3265)};
    // A column without a value prints as an empty text.
    return Vb::Texto(q.value(i));
}

QString HojasPrevia::Filtro(const QString& ruc, const QString& periodo, const QString& formulario,
                            QVariantList* valores) const {
    *valores = {ruc, periodo, formulario};
    QString f = QStringLiteral(" WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND PERIODO=? AND FORMULARIO=?");
    if (bHistorico) {
        f += QStringLiteral(" AND CORREL=?");
        valores->append(sCorrel);
    }
    return f;
}

// ---- the load and the page run ----

int HojasPrevia::CuentaNoDomiciliados() {
    QVariantList v;
    const QString tabla = bHistorico ? QStringLiteral("HFQVUNODOMIC") : QStringLiteral("FQVUNODOMIC");
    QSqlQuery q = Consulta(QStringLiteral("SELECT count(*) AS NoDomic FROM ") + tabla +
                               Filtro(sRuc, sEjercicio, sCodFormulario, &v),
                           v);
    return q.next() ? q.value(0).toInt() : 0;
}

short HojasPrevia::NumeroHojas(int noDomiciliados, bool anexos) {
    // The list runs on to a new sheet before its 14th, 38th, 62nd and 86th row.
    int extra = 0;
    for (int umbral : {14, 38, 62, 86})
        if (noDomiciliados >= umbral) ++extra;
    // The annexes take the six sheets the page run prints: Annexes I and II,
    // then the printed assistants of casillas 317, 328, 417 and 128, one
    // sheet each.
    return static_cast<short>(extra + (anexos ? 5 + 2 + 4 : 5));
}

void HojasPrevia::pConsulta() {
    QVariantList v;
    const QString filtro = Filtro(sRuc, sPeriodo, sFormulario, &v);
    if (bHistorico) {
        QSqlQuery q = Consulta(QStringLiteral("SELECT norden FROM HCAB") + filtro, v);
        if (q.next()) sNroOrden = Campo(q, "norden");
    }
    const QString sql = QStringLiteral("SELECT Casilla, i_valor FROM ") +
                        (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) + filtro;
    QSqlQuery q = Consulta(sql + QStringLiteral(" ORDER BY Casilla"), v);
    while (q.next()) {
        const Decimal n = Vb::ValDec(Campo(q, "Casilla")).RedondeaPar(0);
        if (n < Decimal(-32768) || n > Decimal(32767)) LanzaErrorPrevia(6);
        const int c = static_cast<int>(n.AEntero());
        if (c >= 900) continue;
        if (c < 1) LanzaErrorPrevia(9);
        const QString valor = Campo(q, "i_valor");
        aCasillaPrevia[c] = valor;
        for (const Copia& k : kCopias)
            if (k.casilla == c) this->*k.campo = valor;
    }
}

bool HojasPrevia::pCargar() {
    ErrorPrevia error;
    try {
        pConsulta();
        pHoja1();
        pHoja2();
        pHoja3();
        pHoja4();
        pHoja5();
        if (bAnexo) {
            Salto();
            ReporteAnexos1();
            AsistentesCasilla();
        }
        pImpritext({QStringLiteral("Fin")});
        if (sObjetoPrevia == kImprimir) TerminaDocumento();
    } catch (const ErrorPrevia& e) {
        error = e;
    } catch (const ErrorEjecucion& e) {
        // A value past its type (an amount "1e99" formatted for its cell) stops
        // the run like a failed command.
        error = {e.numero, e.descripcion};
    } catch (const FalloSQL& f) {
        error = ErrorDeBase(f.error);
    } catch (const std::exception& e) {
        error = {-1, QString::fromLocal8Bit(e.what())};
    }
    if (error.numero != 0) {
        // What was drawn stays; the spool file and the printer's document
        // this run opened are closed with it, so the next run starts its own.
        CierraTrabajo();
        const bool impresora = error.numero == 482 || error.numero == 484;
        Mensajes::Muestra((impresora ? QStringLiteral("Error - ") : QString()) + error.descripcion,
                          Msg::Critico);
        return false;
    }
    Eventos::DejaPasar();
    if (sObjetoPrevia == kImprimir)
        Mensajes::Muestra(QStringLiteral("La impresión del Reporte ha sido finalizada."), Msg::Informacion,
                          QStringLiteral("Reporte Formulario Renta Anual Tercera Categoría 2006"));
    return true;
}

bool HojasPrevia::pImprimir() {
    iTamanoLetra = 8;
    sObjetoPrevia = kImprimir;
    pCargar();
    return iOpcion == 2;
}
