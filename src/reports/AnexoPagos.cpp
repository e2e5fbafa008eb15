// The casilla-assistant printer: its dispatch and the monthly payment sheets
// of casillas 131, 128 (with 130 and the previous year's balance) and 126.
#include <array>
#include <map>

#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "AsistentesImpresos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Vb.h"

using namespace Anexo;

namespace {

constexpr int kMeses = 16;  // January of the year to April of the next one

// Slot m (1..16): the twelve months of the exercise, then January to April.
int Anio(int m) { return static_cast<int>(Vb::Val(sEjercicio)) + (m > 12 ? 1 : 0); }
int Mes(int m) { return m > 12 ? m - 12 : m; }
QString Periodo(int m) {
    return QString::number(Anio(m)) + QStringLiteral("%1").arg(Mes(m), 2, 10, QLatin1Char('0'));
}
QString Etiqueta(int m) {
    return Vb::Formato(Decimal(Mes(m)), QStringLiteral("#00")) + QStringLiteral("-") +
           QString::number(Anio(m));
}

// The amounts of one assistant type, slot by slot: column -> formatted text,
// nothing for a slot without a row.
using Meses = std::array<std::map<QString, QString>, kMeses + 1>;

Meses LeeMeses(const char* tipo, std::initializer_list<const char*> columnas, bool recorta = false) {
    Meses meses;
    for (int m = 1; m <= kMeses; ++m) {
        QSqlQuery q = Lee(QStringLiteral("ACTA"), QStringLiteral(" AND PER_PAG=? AND TIPO_ASIST=?"),
                          {Periodo(m), QString::fromLatin1(tipo)});
        if (!q.next()) continue;
        for (const char* c : columnas) {
            const QString v = recorta ? Campo(q, c).trimmed() : Campo(q, c);
            meses[m][QString::fromLatin1(c)] = Fmt(v, "#,###,###,##0");
        }
    }
    return meses;
}

QString Importe(const Decimal& d) { return Vb::Formato(d, QStringLiteral("#,###,###,##0")); }
Decimal NoNegativo(const Decimal& d) { return d.EsNegativo() ? Decimal() : d; }

int NuevaHojaAsistente() {
    ++iHojaReporte;
    NuevaHoja(iHojaReporte);
    return iHojaReporte;
}

// The total line under a one-amount table ending at x2.
void TotalSimple(const Lamina& h, int y, int x2, const Decimal& total) {
    h.T(400, y, Izq(QStringLiteral("TOTAL"), 8), true);
    h.M(770, y, Der(Importe(total), 19), 1250, x2, true);
    h.C(300, y - 50, 1250, y + 220);
    h.C(300, y - 50, x2, y + 220);
}

// One-amount monthly table from slot `desde`: label, amount, and the boxes
// of the row. The total is that of the months listed, as the assistant
// totals the months it shows.
Decimal FilasSimples(const Lamina& h, const Meses& meses, const char* col, int desde, int y0, int x2) {
    Decimal total;
    for (int m = desde; m <= kMeses; ++m) {
        const QString monto =
            meses[m].count(QString::fromLatin1(col)) ? meses[m].at(QString::fromLatin1(col)) : QString();
        total += Entero(monto);
        const int y = y0 + 270 * (m - desde);
        h.T(400, y, Etiqueta(m));
        h.M(1300, y, Der(monto, 14), 1250, x2);
        h.C(300, y - 50, 1250, y + 220);
        h.C(300, y - 50, x2, y + 220);
    }
    return NoNegativo(total);
}

void Asistente131() {
    const Lamina h{NuevaHojaAsistente()};
    const Meses meses = LeeMeses("9", {"saluti"});
    Dibuja(h, {{"ASISTENTE DE LA CASILLA 131", 350, 890, {{300, 840, 3300, 1110}}, true},
               {"Pagos del ITAN", 370, 1160, {{300, 1110, 3300, 1380}}, true},
               {" Mes de", 350, 1430},
               {"  Pago", 335, 1700, {{300, 1380, 1250, 1920}}},
               {"    Monto", 1310, 1430},
               {"    Pago", 1310, 1700, {{1250, 1380, 3300, 1920}, {300, 1380, 3300, 1920}}}});
    // From April: the months the assistant shows.
    const Decimal total = FilasSimples(h, meses, "saluti", 4, 1970, 3300);
    TotalSimple(h, 5480, 3300, total);
}

void Asistente130(const Lamina& h) {
    const Meses meses = LeeMeses("8", {"saluti"});
    Dibuja(h, {{"ASISTENTE DE LA CASILLA 130", 350, 6830, {{300, 6780, 9400, 7050}}, true},
               {"Retenciones renta de tercera categoría", 370, 7100, {{300, 7050, 9400, 7320}}, true},
               {"  Mes", 350, 7370},
               {"Retención", 335, 7640, {{300, 7320, 1250, 7860}}},
               {"  Monto de", 1310, 7370},
               {" la Retención", 1310, 7640, {{1250, 7320, 2900, 7860}, {300, 7320, 2900, 7860}}}});
    const Decimal total = FilasSimples(h, meses, "saluti", 1, 7910, 2900);
    TotalSimple(h, 12230, 2900, total);
}

// The balance in favour carried from the previous exercise.
void SaldoAnterior(const Lamina& h) {
    const int anio = static_cast<int>(Vb::Val(sEjercicio));
    const QString previo = QString::number(anio - 1);
    h.T(300, 12770, QStringLiteral("Saldos a favor no aplicado del ejercicio anterior"), true, 9);
    h.C(150, 12720, 11000, 12990);
    const struct {
        QString texto;
        int casilla;
    } filas[] = {
        {QStringLiteral("Saldo a favor del ejercicio ") + previo, 202},
        {QStringLiteral("(-) Saldo a favor del ejercicio ") + previo +
             QStringLiteral(" aplicado en el ejercicio ") + QString::number(anio),
         203},
        {QStringLiteral("(-) Saldo a favor del ejercicio ") + previo +
             QStringLiteral(" aplicado en el ejercicio ") + QString::number(anio + 1),
         204},
        {QString(), 127},
    };
    int y = 13040;
    for (const auto& f : filas) {
        h.T(300, y, f.texto);
        h.C(150, y - 50, 11000, y + 220);
        h.T(8550, y, QString::number(f.casilla));
        h.C(8500, y - 50, 8900, y + 220);
        h.M(9000, y, Reporte::Monto(aValorCasilla[f.casilla]), 8900, 11000);
        h.C(8900, y - 50, 11000, y + 220);
        y += 270;
    }
}

void Asistente128() {
    const Lamina h{NuevaHojaAsistente()};
    const Meses meses = LeeMeses("4", {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r"});
    Dibuja(h, {{"XII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)",
                350,
                890,
                {{300, 840, 9800, 1110}},
                true},
               {"PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO %A",
                370,
                1160,
                {{300, 1110, 9800, 1380}},
                true},
               {" Mes de", 350, 1430},
               {"  Pago", 350, 1700, {{300, 1380, 1150, 1920}}},
               {"Utilización", 1250, 1430},
               {"saldo a favor", 1250, 1700, {{1150, 1380, 2600, 1920}}},
               {"Compensación", 2700, 1430},
               {"    SFMB", 2700, 1700, {{2600, 1380, 4050, 1920}}},
               {"Compensación", 4150, 1430},
               {"    ITAN", 4150, 1700, {{4050, 1380, 5500, 1920}, {5500, 1380, 6900, 1920}}},
               {"Otros ", 5600, 1430},
               {"Créditos", 5800, 1700, {{6900, 1380, 8400, 1920}}},
               {"Monto", 6950, 1430},
               {"Pagado", 6950, 1700, {{8400, 1380, 9800, 1920}}},
               {"Total", 8950, 1430, {{300, 1380, 9800, 1920}}}});

    Decimal total;
    for (int m = 1; m <= kMeses; ++m) {
        const auto& fila = meses[m];
        auto monto = [&](const char* c) {
            const auto i = fila.find(QString::fromLatin1(c));
            return i == fila.end() ? QString() : i->second;
        };
        Decimal suma;
        for (const char* c : {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r"})
            suma += Entero(monto(c));
        const QString totalFila = Importe(suma);
        total += Entero(totalFila);
        const int y = 1970 + 270 * (m - 1);
        h.T(400, y, Etiqueta(m));
        h.M(1150, y, Der(monto("saluti"), 14), 1150, 2600);
        h.M(2600, y, Der(monto("compen"), 14), 2600, 4050);
        h.M(4050, y, Der(monto("pago_iean"), 14), 4050, 5500);
        h.M(5450, y, Der(monto("otrcre"), 14), 5500, 6900);
        h.M(6900, y, Der(monto("pago_r"), 14), 6900, 8400);
        h.M(8350, y, Der(totalFila, 14), 8400, 9800);
        for (const auto& [x1, x2] :
             {std::pair{300, 1150}, {2600, 4050}, {5500, 6900}, {6900, 8400}, {8400, 9800}, {300, 9800}})
            h.C(x1, y - 50, x2, y + 220);
    }
    h.T(7000, 6290, Der(QStringLiteral("TOTAL IMPORTE"), 14), true);
    h.M(7820, 6290, Der(Importe(NoNegativo(total)), 19), 8400, 9800, true);
    h.C(300, 6240, 9800, 6510);

    Asistente130(h);
    SaldoAnterior(h);
}

void Asistente126() {
    const Lamina h{NuevaHojaAsistente()};
    const Meses meses = LeeMeses("7", {"saluti"}, true);
    Dibuja(h, {{"XI .-  ASISTENTE DE LA CASILLA 126 ", 350, 890, {{300, 840, 11000, 1110}}, true},
               {"(PAGOS A CUENTA DEL IMPUESTO A LA RENTA ACREDITADOS CONTRA EL ITAN) %A",
                370,
                1160,
                {{300, 1110, 11000, 1380}},
                true},
               {" Mes de", 350, 1430},
               {"  Pago", 350, 1700, {{300, 1380, 1250, 1920}}},
               {"Pago Efectivo", 1300, 1430},
               {"Total ", 3100, 1430, {{2900, 1380, 4950, 1920}, {300, 1380, 4950, 1920}}}});
    Decimal total;
    for (int m = 1; m <= kMeses; ++m) {
        const auto i = meses[m].find(QStringLiteral("saluti"));
        // A month without a row pays 0, shown in both columns.
        const QString pago = Importe(Entero(i == meses[m].end() ? QString() : i->second));
        const QString totalFila = Fmt(pago, "#,###,###,##0");
        total += Entero(totalFila);
        const int y = 1970 + 270 * (m - 1);
        h.T(400, y, Etiqueta(m));
        h.M(1300, y, Der(pago, 14), 1250, 2900);
        h.M(3250, y, Der(totalFila, 14), 2900, 4950);
        h.C(300, y - 50, 1250, y + 220);
        h.C(2900, y - 50, 4950, y + 220);
        h.C(300, y - 50, 4950, y + 220);
    }
    h.T(350, 6290, Der(QStringLiteral("TOTAL IMPORTE "), 14), true);
    h.M(2700, 6290, Der(Importe(NoNegativo(total)), 19), 2900, 4950, true);
    h.C(300, 6240, 4950, 6510);
}

}  // namespace

void ImprimeAsistenteCasilla(const QString& casilla, bool /*bAnexo332*/) {
    bHistoricoReporte = bHistoricoImpresion;
    // Casillas 380 to 383 start one line higher on their sheets.
    const bool alto = casilla == QLatin1String("380") || casilla == QLatin1String("381") ||
                      casilla == QLatin1String("382") || casilla == QLatin1String("383");
    const int dy = alto ? -270 : 0;
    if (casilla == QLatin1String("317") || casilla == QLatin1String("380") ||
        casilla == QLatin1String("381") || casilla == QLatin1String("382"))
        ImprimeMovimientoActivos(casilla, dy);
    else if (casilla == QLatin1String("328") || casilla == QLatin1String("383"))
        ImprimeDepreciacion(casilla, dy);
    else if (casilla == QLatin1String("417"))
        ImprimeSaldosFinales417();
    else if (casilla == QLatin1String("126"))
        Asistente126();
    else if (casilla == QLatin1String("128"))
        Asistente128();
    else if (casilla == QLatin1String("131"))
        Asistente131();
}

void ImprimeAsistenteDeclaracion(const DeclaracionAnexos& declaracion, const QString& casilla) {
    struct Apartado {
        QString ruc = sRucActual, correl = sCorrelActual;
        bool historico = bHistoricoImpresion, historicoReporte = bHistoricoReporte;
        std::array<QString, 900> valores = aValorCasilla;
        ~Apartado() {
            sRucActual = ruc;
            sCorrelActual = correl;
            bHistoricoImpresion = historico;
            bHistoricoReporte = historicoReporte;
            aValorCasilla = valores;
        }
    } apartado;
    sRucActual = declaracion.ruc;
    sCorrelActual = declaracion.correl;
    bHistoricoImpresion = declaracion.historico;
    aValorCasilla = declaracion.valores;
    ImprimeAsistenteCasilla(casilla, false);
}
