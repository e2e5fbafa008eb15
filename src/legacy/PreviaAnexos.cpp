// The annex sheets of the preview: the assistants of casillas 103 (Annex I,
// additions, on two sheets) and 105 (Annex II, deductions, below Annex I's
// total on its second sheet), then the printed assistants of casillas 317,
// 328, 417 and 128, one sheet each.
#include <array>
#include <vector>

#include "AsistentesImpresos.h"
#include "Escritor.h"
#include "Globales.h"
#include "HojasPrevia.h"
#include "Marcado.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

// A row of an annex: the slot of its amount and its label lines, the
// description first and then the legal basis.
struct RenglonAnexo {
    int slot;
    std::vector<const char*> lineas;
};

const RenglonAnexo kAdiciones1[] = {
    {0,
     {"Mayor depreciación como consecuencia de revaluaciones ", "voluntarias.",
      "Base Legal : Inc. I) del Artículo 44"}},
    {1,
     {"Depreciaciones de activo fijo en exceso.",
      "Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del ",
      "Imp. a la Renta y Artículo 22 del Reglamento"}},
    {2,
     {"Mermas y desmedros de existencias no sustentados.",
      "Base Legal:Inc f) del Artículo 37 de la Ley del Imp.a la Renta"}},
    {3, {"Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"}},
    {4,
     {"La amortización de llaves, marcas,patentes,procedimientos de ",
      "fabricación, juanillos y otros activos intangibles similares.",
      "Base Legal:Inc.g) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {5,
     {"Agregados para lo señalado en el Artículo 63 en empresas de ", "construcción o similares.",
      "Base Legal : Artículo 63 de la Ley del Imp. a la Renta"}},
    {6,
     {"Gastos Personales y de sustento del contribuyente y sus famil.",
      "Base Legal:Inc.a) del Artículo 44 de la Ley de Imp.a la Renta"}},
    {7, {"El Impuesto a la Renta.", "Base Legal:Inc.b) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {8,
     {"Multas, recargos, intereses moratorios y sanciones.",
      "Base Legal:Inc.c) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {9,
     {"Donaciones y cualquier acto de liberalidad.",
      "Base Legal:Inc.d) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {10,
     {"Sumas Invertidas en adquisición de bienes o mejoras de ", "carácter permanente cargado a gastos.",
      "Base Legal : Inc. e) del Artículo 44 y Artículo 41 ", "de la Ley del Imp. a la Renta"}},
    {11,
     {"Las asignaciones destinadas a la constitución de reservas o",
      "provisiones cuya deducción no admite la Ley del Imp.a la Renta",
      "Base Legal:Inc.f) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {12,
     {"Parte que exceda el porcentaje usual de comisiones ", "mercantiles originadas en el exterior",
      "Base Legal:Inc.h) del Artículo 44 de la ley del Imp.a la Renta"}},
    {13,
     {"Gastos cuya documentación sustentatoria no cumpla con los ",
      "requisitos y caract. establecidas en el Regl. de Comp. de Pago",
      "Base Legal:Inc j) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {14,
     {"El Impuesto General a las Ventas que grava el retiro de bienes",
      "Base Legal:Inc k) del Artículo 44 de la Ley del Imp.a la Renta"}},
    {15,
     {"Impuesto a la Renta de Terceros asumido por el contribuyente.",
      "Base Legal : Artículo 47 de la Ley del Imp. a la Renta"}},
    {16,
     {"La parte de los intereses que no excede el monto de ", "los ingresos por intereses exonerados.",
      "Base Legal:Inc.a) del Artículo 37 de la Ley del Imp.a la Renta"}},
    {17,
     {"Castigos por deudas incobrables que incumplen con", "los requisitos legales.",
      "Base Legal : Inc. i) del Artículo 37 de la Ley del ",
      "Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"}},
    {18,
     {"Provisiones por deudas de cobranza dudosa que incumplen con ", "los requisitos legales.",
      "Base Legal : Inc. i) del Artículo 37 de la Ley del  ",
      "Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"}},
};

const RenglonAnexo kAdiciones2[] = {
    {19,
     {"Exceso de remuneraciones al Directorio(6% de la ", "utilidad comercial)",
      "Base Legal : Inc. m) del Artículo 37 de la Ley del Imp.",
      "a la Renta e Inc. l) del Artículo 21 del Reglamento"}},
    {20,
     {"Exceso de gastos de Representación (0.5% ingresos  brutos,", "límite 40 UIT)",
      "Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la ",
      "Renta e Inc. m) del Artículo 21 del Reglamento"}},
    {21,
     {"Exceso de viáticos cargados a gastos.", "Base Legal : Inc. r) del Artículo 37 de la Ley del ",
      "Imp. a la Renta y  Artículo 21 del Reglamento"}},
    {22,
     {"Exceso de Gastos sustentados con boleta de venta.",
      "Base Legal : Artículo 37 de la Ley de Imp. a la Renta e ", "Inc. ñ) del Artículo 21 del Reglamento"}},
    {23,
     {"Gastos no devengados cargados a resultados.",
      "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"}},
    {24,
     {"Gastos de ejercicios anteriores.", "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta"}},
    {25, {"Otros"}},
};

const RenglonAnexo kDeducciones[] = {
    {0,
     {"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40 de la ",
      "Ley del Imp. a la Renta y Artículo 22 del Reglamento"}},
    {1,
     {"Deducciones por arrendamiento financiero.",
      "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"}},
    {2,
     {"La amortización de llaves, marcas,patentes,procedimientos de",
      "fabricación,juanillos y otros activos intangibles similares.",
      "Base Legal :  Inc. g) del Artículo 44 de la Ley del",
      "Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento"}},
    {3,
     {"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.",
      "Base Legal : Artículo 63 de la Ley del Imp. a la ", "Renta  y Artículo 36 del Reglamento"}},
    {4, {"Dividendos percibidos.", "Base Legal:Inc.a) del Artículo 25 de la Ley del Imp.a la Renta"}},
    {5,
     {"Ingresos financieros exonerados neto.", "Base Legal : Artículo 37 de la Ley del Imp. a la Renta ",
      "e Inc. p) del Artículo 21 del Reglamento"}},
    {6, {"Otros"}},
};

}  // namespace

// The working state of one call of ReporteAnexos1.
struct HojasPrevia::EstadoAnexo {
    std::array<QString, 52> aAnexo;
    Decimal dTotalAdiciones;
    Decimal dTotalDeducciones;
    int iPosY = 350;
    int iPosYCuadro = 300;
    int iHoja = 0;
};

void HojasPrevia::CargaAnexo(const QString& condicion, int base, EstadoAnexo& a, Decimal* total) {
    QVariantList v;
    sSql = QStringLiteral("SELECT Casilla, i_valor FROM ") +
           (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) +
           Filtro(sRuc.trimmed(), sEjercicio, sCodFormulario, &v) + condicion;
    QSqlQuery q = Consulta(sSql, v);
    while (q.next()) {
        const Decimal n = Vb::ValDec(Campo(q, "Casilla")).RedondeaPar(0) - Decimal(base);
        if (n < Decimal(-32768) || n > Decimal(32767)) LanzaErrorPrevia(6);
        const int k = static_cast<int>(n.AEntero());
        const QString valor = Campo(q, "i_valor");
        if (k >= 0 && k < static_cast<int>(a.aAnexo.size()))
            a.aAnexo[k] = Vb::Formato(valor, QStringLiteral("#,###,###,##0"));
        *total += Vb::ValDec(Vb::Formato(valor, QStringLiteral("#########0")));
    }
}

void HojasPrevia::CabeceraAnexo(const QString& titulo, EstadoAnexo& a) {
    Texto(300, a.iPosY, titulo, true, 9, a.iHoja);
    Caja(150, a.iPosYCuadro, 11000, a.iPosYCuadro + 270, a.iHoja);
    a.iPosY += 270;
    a.iPosYCuadro += 270;
    // A rule on the lower edge of the title's box.
    Caja(150, a.iPosYCuadro, 11000, a.iPosYCuadro, a.iHoja);
    ColumnaMonto(a);
}

void HojasPrevia::ColumnaMonto(EstadoAnexo& a) {
    Texto(9400, a.iPosY, QStringLiteral("    Monto"), true, iTamanoLetra, a.iHoja);
    Caja(8900, a.iPosYCuadro, 11000, a.iPosYCuadro + 270, a.iHoja);
    a.iPosY += 270;
    a.iPosYCuadro += 270;
}

void HojasPrevia::FilaAnexo(const std::vector<const char*>& lineas, const QString& monto, EstadoAnexo& a,
                            bool avanza) {
    const int n = static_cast<int>(lineas.size());
    const int alto = n == 1 ? 540 : 270 * n;
    int i = 0;
    for (const char* l : lineas) Texto(300, a.iPosY + 270 * i++, QString::fromUtf8(l), a.iHoja);
    Caja(150, a.iPosYCuadro, 11000, a.iPosYCuadro + alto, a.iHoja);
    // A total wider than its box goes on in a second line inside it.
    TextoEnCaja(9000, a.iPosY, oUtilidad.AlineaDerecha(Vb::Formato(monto, QStringLiteral("###,###,###,##0")), 16),
                false, iTamanoLetra, a.iHoja, 11000, a.iPosYCuadro, a.iPosYCuadro + alto);
    Caja(8900, a.iPosYCuadro, 11000, a.iPosYCuadro + alto, a.iHoja);
    if (!avanza) return;
    a.iPosY += alto;
    a.iPosYCuadro += alto;
}

void HojasPrevia::ReporteAnexos1() {
    EstadoAnexo a;
    a.iHoja = iUltimaHoja + 1;
    // The additions: the casillas of the rows below and 590, which counts
    // only in the total. Casilla 546 is Annex II's first deduction, and 427
    // to 442 are this edition's adjusted balance sheet: neither is an addition.
    CargaAnexo(QStringLiteral(" AND ((val(CASILLA) >= 520 AND val(CASILLA) <= 545) OR val(CASILLA) = 590)"),
               520, a, &a.dTotalAdiciones);
    CabeceraAnexo(
        QStringLiteral("I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)"), a);
    const int ultima = static_cast<int>(std::size(kAdiciones1)) - 1;
    for (int i = 0; i <= ultima; ++i)
        FilaAnexo(kAdiciones1[i].lineas, a.aAnexo[kAdiciones1[i].slot], a, i < ultima);

    // The second sheet of Annex I: the amount column's heading, the last
    // rows and the total.
    a.iHoja = iUltimaHoja + 2;
    a.iPosY = 350;
    a.iPosYCuadro = 300;
    Salto();
    ColumnaMonto(a);
    for (const RenglonAnexo& f : kAdiciones2) FilaAnexo(f.lineas, a.aAnexo[f.slot], a, true);
    FilaAnexo({"TOTAL ADICIONES"}, a.dTotalAdiciones.Texto(), a, true);

    // Annex II, below Annex I's total.
    a.dTotalAdiciones = Decimal();
    a.dTotalDeducciones = Decimal();
    for (int k = 0; k < 26; ++k) a.aAnexo[k].clear();
    CargaAnexo(QStringLiteral(" AND val(CASILLA) >= 546 AND val(CASILLA) <= 552"), 546, a,
               &a.dTotalDeducciones);
    CabeceraAnexo(
        QStringLiteral("II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)"),
        a);
    for (const RenglonAnexo& f : kDeducciones) FilaAnexo(f.lineas, a.aAnexo[f.slot], a, true);
    FilaAnexo({"TOTAL DEDUCCIONES"}, a.dTotalDeducciones.Texto(), a, true);
}

void HojasPrevia::AsistentesCasilla() {
    // The report annexes' own printer writes them, for the return this
    // window shows (never the return of a print job, which may be another
    // taxpayer's), keyed as Annexes I and II are. Its lines are kept apart
    // from any report being written and drawn here as the next sheets, so
    // they show on screen and go to the printer and the spool file with the rest.
    DeclaracionAnexos declaracion{sRuc.trimmed(), bHistorico, sCorrel, aCasillaPrevia};
    QStringList lineas;
    {
        Escritor::CapturaReporte captura;
        iHojaReporte = static_cast<short>(iUltimaHoja + 2);
        for (const char* casilla : {"317", "328", "417", "128"})
            if (!ImprimeAsistenteDe(declaracion, QString::fromLatin1(casilla))) return;
        lineas = captura.Lineas();
    }
    for (const QString& linea : lineas) {
        const LineaMarcado l = Marcado::LeeLinea(linea);
        if (l.tipo == LineaMarcado::Texto)
            Texto(l.x, l.y, l.texto, l.negrita, l.tamano, l.hoja);
        else if (l.tipo == LineaMarcado::Cuadro)
            Caja(l.x, l.y, l.x2, l.y2, l.hoja);
        else if (l.tipo == LineaMarcado::NuevaHoja)
            Salto();
    }
}
