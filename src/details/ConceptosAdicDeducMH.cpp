// The legal concepts of the additions and deductions of a concession or block.
#include "AsistenteAdicDeducMH.h"

#define LIR " del TUO de la Ley del Impuesto a la Renta"

namespace Anexo {

const DefConceptos& ConceptosAdiciones() {
    static const DefConceptos d = [] {
        DefConceptos c;
        c.tabla = QStringLiteral("TMPFQVRADMINH");
        c.prefijo = QStringLiteral("mto_adicion_");
        c.columnaTotal = QStringLiteral("mto_adicion_tot");
        c.cantidad = 44;
        c.otros = 26;
        c.casillaLista = QStringLiteral("1");
        c.asistente = QStringLiteral(" - Asistente de Cálculo de Adiciones - Anexo ");
        c.encabezado = QStringLiteral("Tipo de Adición");
        c.etiquetaTotal = QStringLiteral("Total Adiciones :");
        c.cajaPagina2 = 12;
        c.paginas = {
            {
                {16,
                 "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
                 "Base Legal: inciso a) del artículo 37º" LIR "."},
                {28, "Exceso de gasto de movilidad de trabajadores.",
                 "Base Legal: inciso a.1) del artículo 37º" LIR "."},
                {29,
                 "Exceso de gasto por aporte voluntario con fin previsional de los trabajadores "
                 "dependientes.",
                 "Base Legal: inciso a.2) del artículo 37º" LIR "."},
                {30,
                 "Exceso de gasto en proyectos de investigación científica, tecnológica e innovación "
                 "tecnológica.",
                 "Base Legal: inciso a.3) del artículo 37º" LIR "."},
                {1, "Depreciaciones en exceso del activo fijo",
                 "Base Legal: inciso f) del artículo 37º, 39º y 40º" LIR "."},
                {2, "Mermas y desmedros de existencias no sustentados.",
                 "Base Legal: inciso f) del artículo 37º" LIR},
                {17, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
                 "Base Legal: inciso i) del artículo 37º" LIR "."},
                {18, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
                 "Base Legal: inciso i) del artículo 37º" LIR "."},
                {31,
                 "Bonificaciones, gratificaciones y retribuciones acordados al personal no pagados en el "
                 "ejercicio.",
                 "Base Legal: inciso l) del artículo 37º" LIR},
                {32, "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT).",
                 "Base Legal: inciso ll) del artículo 37º" LIR "."},
                {19, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
                 "Base Legal : Inc. m) del Artículo 37" LIR "  e Inc. l) del Artículo 21 del Reglamento"},
                {33,
                 "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL, "
                 "accionista, socios o "
                 "asociados.",
                 "Base Legal: inciso n) del artículo 37º" LIR "."},
                {34,
                 "Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado "
                 "consanguinidad/2do. "
                 "afinidad.",
                 "Base Legal: inciso ñ) del artículo 37º" LIR "."},
                {20, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
                 "Base Legal : Inc. q) del Artículo 37" LIR "  e Inc. m)  del Artículo 21 del Reglamento"},
                {21, "Exceso de viaticos cargados a gastos.",
                 "Base Legal: inciso r) del artículo 37º" LIR "."},
                {35,
                 "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la "
                 "LIR.",
                 "Base Legal: inciso u) del artículo 37º" LIR "."},
            },
            {
                {36,
                 "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones "
                 "establecidas en la "
                 "LIR y en el Reglamto.",
                 "Base Legal: inciso v) del artículo 37º" LIR "."},
                {37,
                 "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones "
                 "establecidas "
                 "en la LIR y en el Reglamento.",
                 "Base Legal: inciso w) del artículo 37º" LIR "."},
                {38,
                 "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo "
                 "10% de la "
                 "renta neta de 3ra.)",
                 "Base Legal: inciso x) del artículo 37º" LIR "."},
                {22, "Exceso de gastos sustentados con Boleta de Venta.",
                 "Base Legal: penúltimo párrafo del artículo 37º" LIR},
                {6, "Gastos Personales y de sustento del contribuyente y sus familiares.",
                 "Base Legal: inciso a) del artículo 44º" LIR},
                {7, "El Impuesto a la Renta.", "Base Legal: inciso b) del artículo 44º" LIR},
                {8,
                 "Multas, recargos, intereses moratorios previstos en el Código Tributario y sanciones "
                 "aplicadas por "
                 "el Sector Público",
                 "Base Legal: inciso c) del artículo 44º" LIR},
                {9, "Las donaciones y cualquier otro acto de liberalidad en dinero o en especie",
                 "Base Legal: inciso d) del artículo 44º" LIR},
                {10,
                 "Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo",
                 "Base Legal: inciso e) del artículo 44º" LIR},
                {11,
                 "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no "
                 "admite la "
                 "LIR.",
                 "Base Legal: inciso f) del artículo 44º" LIR},
                {4,
                 "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros "
                 "activos "
                 "intangibles similares.",
                 "Base Legal: inciso g) del artículo 44º" LIR},
                {12,
                 "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
                 "Base Legal : Inc. h) del Artículo 44" LIR},
                {39, "Pérdida originada en la venta de valores adquiridos con beneficio tributario.",
                 "Base Legal: inciso i) del artículo 44º" LIR},
                {13,
                 "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. "
                 "establecidas en el "
                 "Regl. de Comp. de Pago.",
                 "Base Legal : Inc j) del Artículo 44" LIR},
            },
            {
                {14, "El IGV, el IPM y el ISC que graven el retiro de bienes.",
                 "Base Legal: inciso k) del artículo 44º" LIR},
                {0, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
                 "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta"},
                {40,
                 "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o "
                 "territorios de "
                 "baja o nula imposición.",
                 "Base Legal: inciso m) del artículo 44º" LIR},
                {41,
                 "Pérdidas originadas en la venta de acciones recibidas por reexpresión de capital producto "
                 "del "
                 "ajuste por inflación..",
                 "Base Legal: inciso p) del artículo 44º" LIR},
                {42,
                 "Pérdidas de capital originadas en la enajenación de valores mobiliarios conforme a los "
                 "supuestos "
                 "establecidos en la LIR.",
                 "Base Legal: inciso r) del artículo 44º" LIR},
                {43,
                 "Gastos por la diferencia entre el valor nominal del crédito originado entre vinculados y "
                 "el valor "
                 "de transferencia a 3ros. que asuman el riesgo crediticio del deudor.",
                 "Base Legal: inciso s) del artículo 44º" LIR},
                {15, "Impuesto a la Renta asumido por el contribuyente.", "Base Legal: artículo 47º" LIR},
                {23, "Gastos no devengados cargados a resultados.",
                 "Base Legal: inciso a) del artículo 57º" LIR},
                {24, "Gastos de ejercicios anteriores.", "Base Legal :  Inc. a) del Artículo 57" LIR},
                {25,
                 "Costos y/o gastos pagados sin utilizar los \"medios de pago\" a que se refiere la Ley del "
                 "ITF",
                 "Base Legal: artículo 8º del TUO de la Ley 28194"},
                {27, "Ajustes por aplicación de las normas de precios de transferencia",
                 "Base Legal: artículo 32º-A" LIR},
                {5,
                 "Agregados según lo señalado en el artículo 63º para empresas de construcción o similares.",
                 "Base Legal: artículo 63º" LIR},
                {3, "Adiciones por arrendamiento financiero.",
                 "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias"},
                {26, "Otros", nullptr},
            },
        };
        for (const auto& p : c.paginas)
            for (const Concepto& k : p) c.ordenTab.push_back(k.caja);
        return c;
    }();
    return d;
}

const DefConceptos& ConceptosDeducciones() {
    static const DefConceptos d = [] {
        DefConceptos c;
        c.tabla = QStringLiteral("TMPFQVRDEMINH");
        c.prefijo = QStringLiteral("mto_deduc_");
        c.columnaTotal = QStringLiteral("mto_deduc_tot");
        c.cantidad = 10;
        c.otros = 7;
        c.casillaLista = QStringLiteral("2");
        c.asistente = QStringLiteral(" - Asistente de Cálculo de Deducciones - Anexo ");
        c.encabezado = QStringLiteral("Tipo de Deducción");
        c.etiquetaTotal = QStringLiteral("Total Deducciones :");
        c.paginas = {{
            {4, "Dividendos Percibidos.", "Artículo 24-B" LIR},
            {5, "Ingresos financieros exonerados.", "Base Legal : Inc. a) del Artículo 37" LIR},
            {9,
             "Deducción por intereses de deuda en la parte que exceda el monto de intereses exonerados o "
             "inafectos.",
             "Base Legal: inciso a) del artículo 37º" LIR "."},
            {6, "Deducciones por personal empleado con discapacidad.",
             "Base Legal: inciso z) del artículo 37º" LIR "."},
            {2,
             "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros "
             "activos "
             "intangibles similares.",
             "Base Legal: inciso g) del artículo 44º" LIR},
            {3, "Deducciones según lo señalado en el artículo 63º para empresas de construcción o similares.",
             "Base Legal: artículo 63º" LIR},
            {8, "Ajustes por aplicación de las normas de precios de transferencia",
             "Base legal: Artículo 32 A" LIR},
            {1, "Deducciones por arrendamiento financiero",
             "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias"},
            {0, "Depreciaciones de Activo Fijo",
             "Base Legal: inciso f) del artículo 37°, 39° y 40°" LIR " y artículo 22° del Rgmto."},
            {7, "Otros", nullptr},
        }};
        for (const Concepto& k : c.paginas.front()) c.ordenTab.push_back(k.caja);
        return c;
    }();
    return d;
}

}  // namespace Anexo

#undef LIR
