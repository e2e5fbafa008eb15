// Sheet three of the preview: the determination of the income tax, the
// credits against it, the tax debt and the payment form.
#include "Bancos.h"
#include "Globales.h"
#include "HojasPrevia.h"
#include "Utilitarios.h"

namespace {

struct Fila {
    enum Forma { Titulo, Subtitulo, Casilla };
    Forma forma;
    const char* texto;
    int casilla;
};

const Fila kDeterminacion[] = {
    {Fila::Titulo, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA", 0},
    {Fila::Casilla, "Utilidad antes del impuesto", 100},
    {Fila::Casilla, "Pérdida del ejercicio", 101},
    {Fila::Casilla, "(+) Adiciones para determinar la renta imponible", 103},
    {Fila::Casilla, "(-) Deducciones para determinar la renta imponible", 105},
    {Fila::Casilla, "Renta neta del ejercicio", 106},
    {Fila::Casilla, "Pérdida del ejercicio", 107},
    {Fila::Casilla, "(-) Pérdida tributaria compensable de ejercicios anteriores", 108},
    {Fila::Casilla, "Inversión en la Amazonía", 150},
    {Fila::Casilla, "Renta Neta Imponible", 110},
    {Fila::Casilla, "Pérdida tributaria del ejercicio", 111},
    {Fila::Casilla, "Impuesto a la Renta", 113},
};

// Casillas 124 and 129 have lines of their own after casilla 130, with the
// labels this edition's return gives them, so no value hides another.
const Fila kCreditos[] = {
    {Fila::Titulo, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA", 0},
    {Fila::Subtitulo, "Créditos sin devolución", 0},
    {Fila::Casilla, "(-) Crédito por impuesto a la Renta de fuente extranjera", 123},
    {Fila::Casilla, "(-) Crédito por reinversiones", 136},
    {Fila::Casilla, "(-) Otros créditos sin derecho a devolución", 125},
    {Fila::Casilla, "SUBTOTAL (Cas. 113 - (123+136+125))", 504},
    {Fila::Subtitulo, "Créditos con devolución", 0},
    {Fila::Casilla, "(-) Saldo a favor del ejercicio anterior", 127},
    {Fila::Casilla, "(-) Pagos a cuenta mensuales del ejercicio", 128},
    {Fila::Casilla, "(-) Otros créditos con derecho a devolución", 130},
    {Fila::Casilla, "Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)", 124},
    {Fila::Casilla, "(-) Otros créditos con derecho a devolución", 129},
};

const Fila kDeuda[] = {
    {Fila::Casilla, "(+) Actualización del saldo", 140},
    {Fila::Casilla, "Total Deuda Tributaria (Cas. 139 + 140)", 505},
    {Fila::Casilla, "(-) Saldo a favor del exportador", 141},
    {Fila::Casilla, "(-) Pagos realizados antes de presentar este formulario", 144},
    {Fila::Casilla, "(+) Interés moratorio", 145},
    {Fila::Casilla, "SALDO DE LA DEUDA TRIBUTARIA (Cas. 505 - 141 - 144 + 145)", 146},
};

}  // namespace

void HojasPrevia::pHoja3() {
    const int h = 2;
    int y = 350, t = 300;
    Salto();
    // Sections 2 and 3: a row after another, one empty row after each section.
    for (const auto* seccion : {&kDeterminacion, &kCreditos}) {
        bool primera = true;
        for (const Fila& f : *seccion) {
            if (!primera) {
                y += 270;
                t += 270;
            }
            primera = false;
            const QString texto = QString::fromUtf8(f.texto);
            if (f.forma == Fila::Titulo)
                Titulo(texto, true, 9, y, t, h);
            else if (f.forma == Fila::Subtitulo)
                Titulo(texto, false, iTamanoLetra, y, t, h);
            else
                FilaCasilla(texto, f.casilla, Monto(f.casilla), y, t, h);
        }
        y += 540;
        t += 540;
    }

    // Section 4: the balance to settle, three lines in a grid of cells.
    Titulo(QStringLiteral("4.- DEUDA TRIBUTARIA"), true, 9, y, t, h);
    y += 270;
    t += 270;
    const int y1 = y, c1 = t;
    Texto(300, y1, QStringLiteral(" SALDO POR"), h);
    Caja(150, c1, 1500, c1 + 810, h);
    Texto(1600, y1, QStringLiteral(" A FAVOR DEL"), h);
    Caja(1500, c1, 3200, c1 + 540, h);
    Texto(3300, y1, QStringLiteral("1.- Devolución"), h);
    Caja(3200, c1, 7200, c1 + 540, h);
    Texto(7250, y1 + 100, QStringLiteral("137"), h);
    Caja(7200, c1, 7600, c1 + 540, h);
    Texto(7550, y1 + 100, oUtilidad.AlineaDerecha(aCasillaPrevia[137], 5), h);
    Caja(7600, c1, 8500, c1 + 540, h);
    Texto(8550, y1 + 100, QStringLiteral("138"), h);
    Caja(8500, c1, 8900, c1 + 540, h);
    Texto(9000, y1 + 100, Monto(138), h);
    Caja(8900, c1, 11000, c1 + 540, h);
    Texto(300, y1 + 270, QStringLiteral("REGULARIZAR"), h);
    Texto(1600, y1 + 270, QStringLiteral("CONTRIBUYENTE"), h);
    Texto(3300, y1 + 270, QStringLiteral("2.- Aplicación contra futuros pagos"), h);
    y = y1 + 540;
    t = c1 + 540;
    Texto(1600, y, QStringLiteral(" A FAVOR DEL FISCO"), h);
    Caja(1500, t, 8500, t + 270, h);
    Texto(8550, y, QStringLiteral("139"), h);
    Caja(8500, t, 8900, t + 270, h);
    Texto(9000, y, Monto(139), h);
    Caja(8900, t, 11000, t + 270, h);

    for (const Fila& f : kDeuda) {
        y += 270;
        t += 270;
        FilaCasilla(QString::fromUtf8(f.texto), f.casilla, Monto(f.casilla), y, t, h);
    }
    y += 270;
    t += 270;
    FilaCasilla(QStringLiteral("IMPORTE A PAGAR"), 180, Monto(180), y, t, h, 3300, true);

    // The payment form: a cell marked for cash or for a cheque.
    y += 270;
    t += 270;
    Texto(300, y, QStringLiteral("Forma de Pago"), h);
    Caja(150, t, 6000, t + 270, h);
    Caja(6000, t, 6400, t + 270, h);
    Texto(6500, y, QStringLiteral("EFECTIVO"), h);
    Caja(6400, t, 8500, t + 270, h);
    Caja(8500, t, 8900, t + 270, h);
    Texto(9000, y, QStringLiteral("CHEQUE"), h);
    Caja(8900, t, 11000, t + 270, h);
    if (!fCargaPago()) {
        Texto(6050, y, QStringLiteral(" X "), h);
        return;
    }
    Texto(8550, y, QStringLiteral(" X "), h);
    y += 270;
    t += 270;
    Texto(300, y, QStringLiteral("Número de Cheque"), h);
    Caja(150, t, 6000, t + 270, h);
    Texto(8550, y, QStringLiteral("012"), h);
    Caja(8500, t, 8900, t + 270, h);
    Texto(9000, y, oUtilidad.AlineaDerecha(sNroCheque, 16), h);
    Caja(8900, t, 11000, t + 270, h);
    y += 270;
    t += 270;
    Texto(300, y, QStringLiteral("Banco"), h);
    Caja(150, t, 6000, t + 270, h);
    Texto(6050, y, QStringLiteral("015"), h);
    Caja(6000, t, 6400, t + 270, h);
    Texto(6500, y, oUtilidad.AlineaDerecha(sCodBanco, 16), h);
    Caja(6400, t, 8500, t + 270, h);
    const QString banco = GetBanco(sCodBanco);
    Texto(9000, y, oUtilidad.AlineaDerecha(banco, 16), h);
    Caja(8500, t, 11000, t + 270, h);
}

bool HojasPrevia::fCargaPago() {
    // Each reading starts afresh, so a header that lost its bank since an
    // earlier run is not shown with that run's bank.
    sCodBanco.clear();
    sNroCheque.clear();
    QVariantList v;
    const QString sql = QStringLiteral("SELECT bcolibrad, nrocheque FROM ") +
                        (bHistorico ? QStringLiteral("HCAB") : QStringLiteral("CAB")) +
                        Filtro(sRuc, sPeriodo, sFormulario, &v);
    QSqlQuery q = Consulta(sql, v);
    if (q.next() && !q.value(0).isNull() && Campo(q, "bcolibrad") != QLatin1String(" ")) {
        sCodBanco = Campo(q, "bcolibrad");
        sNroCheque = Campo(q, "nrocheque");
    }
    return !sCodBanco.isEmpty();
}

QString HojasPrevia::GetBanco(const QString& pCodBanco) {
    sSql = QStringLiteral("SELECT * FROM PARAM WHERE Numero='004' AND Argumento=?");
    return DescBanco(pCodBanco);
}
