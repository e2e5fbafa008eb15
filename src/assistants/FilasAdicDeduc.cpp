// The rows of the additions (casilla 103) and deductions (casilla 105)
// assistants: box, casilla, the dialog that fills it, the row's text, its
// legal basis and the description handed to the dialog.
#include "AsistenteAdicDeduc.h"

namespace FilasAdicDeduc {

// Additions, page by page in screen order. The international rows of 748
// and 749 are kept but never shown.
const std::vector<FilaAdicDeduc>& Adiciones() {
    static const std::vector<FilaAdicDeduc> k = {
        {1, 16, 536, "frmAdicDeduc",
         "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
         "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados."},
        {1, 31, 727, "frmAdicDeduc", "Exceso de gasto de movilidad de trabajadores.",
         "Base Legal: inciso a.1) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de gasto de movilidad de trabajadores."},
        {1, 1, 521, "frmAdicDeduc", "Depreciaciones en exceso del activo fijo",
         "Base Legal: inciso f) del artículo 37º, 39º y 40º del TUO de la Ley del Impuesto a la Renta.",
         "Depreciaciones en exceso del activo fijo"},
        {1, 33, 294, "frmAdicDeduc",
         "Regalías y retribuciones por servicios, asistencia técnica, cesión en uso u otros de naturaleza "
         "similar a favor de beneficiarios no domiciliados que no cumplen con requisito exigido.",
         "Base legal: inciso a.4) del artículo 37º del TUO de la Ley del Impuesto a la Renta",
         "Regalías y retribuciones por servicios, asistencia técnica, cesión en uso u otros de naturaleza "
         "similar a favor de beneficiarios no domiciliados que no cumplen con requisito exigido."},
        {1, 2, 522, "frmAdicDeduc", "Mermas y desmedros de existencias no sustentados.",
         "Base Legal: inciso f) del artículo 37º del TUO de la Ley del Impuesto a la Renta",
         "Mermas y desmedros de existencias no sustentados"},
        {1, 17, 537, "frmAdicDeduc",
         "Castigos por deudas incobrables que incumplen con los requisitos legales.",
         "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Castigos por deudas incobrables que incumplen con los requisitos legales"},
        {1, 18, 538, "frmAdicDeduc",
         "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
         "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales"},
        {1, 34, 730, "frmAdicDeduc",
         "Bonificaciones, gratificaciones y retribuciones acordados al personal no pagados en el ejercicio.",
         "Base Legal: inciso l) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Bonificaciones, gratificaciones y retribuciones acordados al personal no pagados en el ejercicio."},
        {1, 35, 731, "frmAdicDeducOtros",
         "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT).",
         "Base Legal: inciso ll) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT)."},
        {1, 19, 539, "frmAdicDeduc", "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
         "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del "
         "Artículo 21 del Reglamento",
         "Exceso de remuneraciones al Directorio (6% de la utilidad comercial)"},
        {1, 36, 732, "frmAdicDeduc",
         "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL, accionista, socios "
         "o asociados.",
         "Base  Legal: inciso n) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL, accionista, socios "
         "o asociados."},
        {1, 37, 733, "frmAdicDeduc",
         "Exceso de valor de mercado de remuneraciones que corresponden al cónyuge, concubino o parientes "
         "hasta 4to. grado consanguinidad/2do. afinidad.",
         "Base Legal: inciso ñ) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado consanguinidad/2do. "
         "afinidad."},
        {1, 20, 540, "frmAdicDeducOtros",
         "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
         "Base Legal: inciso q) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT)"},
        {1, 21, 541, "frmAdicDeduc", "Exceso de viaticos cargados a gastos.",
         "Base Legal: inciso r) del artículo 37º del TUO de la Ley del Impuesto a la Renta",
         "Exceso de viaticos cargados a gastos"},
        {1, 38, 734, "frmAdicDeduc",
         "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR.",
         "Base Legal: inciso u) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR."},
        {2, 39, 735, "frmAdicDeduc",
         "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones establecidas en "
         "la LIR y en el Reglamto.",
         "Base Legal: inciso v) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones establecidas en "
         "la LIR y en el Reglamto."},
        {2, 40, 736, "frmAdicDeduc",
         "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones "
         "establecidas en la LIR y en el Reglamento.",
         "Base Legal: inciso w) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones "
         "establecidas en la LIR y en el Reglamento."},
        {2, 41, 737, "frmAdicDeduc",
         "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10% de la "
         "renta neta de 3ra.)",
         "Base Legal: inciso x) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10% de la "
         "renta neta de 3ra.)"},
        {2, 22, 542, "frmAdicDeduc", "Exceso de gastos sustentados con Boleta de Venta.",
         "Base Legal: penúltimo párrafo del artículo 37º del TUO de la Ley del Impuesto a la Renta",
         "Exceso de Gastos sustentados con boleta de venta"},
        {2, 6, 526, "frmAdicDeduc", "Gastos Personales y de sustento del contribuyente y sus familiares.",
         "Base Legal : Inc. a) del Artículo 44 del TUO de la Ley del Impuesto a la Renta",
         "Gastos Personales y de sustento del contribuyente y sus familiares"},
        {2, 7, 527, "frmAdicDeduc", "El Impuesto a la Renta.",
         "Base Legal: inciso b) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "El Impuesto a la Renta"},
        {2, 8, 528, "frmAdicDeduc", "Multas, recargos, intereses moratorios y sanciones.",
         "Base Legal :  Inc. c) del Artículo 44 del TUO de la Ley del Impuesto a la Renta",
         "Multas, recargos, intereses moratorios y sanciones"},
        {2, 9, 529, "frmAdicDeduc",
         "Las donaciones y cualquier otro acto de liberalidad en dinero o en especie",
         "Base Legal: inciso d) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Las Donaciones y cualquier otro acto de liberalidad en dinero o en especie"},
        {2, 10, 530, "frmAdicDeduc",
         "Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo",
         "Base Legal: inciso e) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Sumas Invertidas en la adquisición de bienes o mejoras de carácter permanente cargado a gastos"},
        {2, 11, 531, "frmAdicDeduc",
         "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la "
         "LIR.",
         "Base Legal: inciso f) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la "
         "Ley del Imp. a la Renta"},
        {2, 4, 524, "frmAdicDeduc",
         "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos "
         "intangibles similares.",
         "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
         "intangibles similares"},
        {2, 13, 533, "frmAdicDeduc",
         "Gastos cuya documentación sustentatoria no cumpla con requisitos y características establecidas en "
         "Reg. Comp. Pago.",
         "Base Legal: inciso j) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el "
         "Regl. de Comp. de Pago"},
        {3, 14, 534, "frmAdicDeduc", "El IGV, el IPM y el ISC que graven el retiro de bienes.",
         "Base Legal: inciso k) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "El IGV, el IPM y el ISC que graven el retiro de bienes."},
        {3, 0, 520, "frmAdicDeduc", "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
         "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta",
         "Mayor depreciación como consecuencia de revaluaciones voluntarias"},
        {3, 43, 739, "frmAdicDeduc",
         "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios de "
         "baja o nula imposición.",
         "Base Legal: inciso m) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios de "
         "baja o nula imposición."},
        {3, 15, 535, "frmAdicDeduc", "Impuesto a la Renta asumido por el contribuyente.",
         "Base Legal : Artículo 47 del TUO de la Ley del Impuesto a la Renta",
         "Impuesto a la Renta asumido por el contribuyente"},
        {3, 23, 543, "frmAdicDeduc", "Gastos no devengados cargados a resultados.",
         "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta",
         "Gastos no devengados cargados a resultados"},
        {3, 24, 544, "frmAdicDeduc", "Gastos de ejercicios anteriores.",
         "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta",
         "Gastos de ejercicios anteriores"},
        {3, 47, 744, "frmAdicDeduc",
         "Toda suma o entrega en especie que resulte renta gravable de la tercera categoría, en tanto "
         "signifique una disposición indirecta de dicha renta no susceptible de posterior control "
         "tributario, incluyendo las sumas cargadas a gastos e ingresos no declarados",
         "Base Legal: inciso g) Artículo 24-A°\ndel TUO de la Ley del Impuesto a la Renta",
         "Toda suma o entrega en especie que resulte renta gravable de la tercera categoría"},
        {3, 48, 745, "frmAdicDeduc", "Comprobante de Pago de contribuyentes no habidos.",
         "Base Legal: inciso j) Artículo 44° numeral i) del TUO de la Ley del Impuesto a la Renta",
         "Comprobante de Pago de contribuyentes no habidos."},
        {3, 49, 746, "frmAdicDeduc",
         "Comprobante de Pago de contribuyentes que lo emitieron luego de la Baja del RUC.",
         "Base Legal: inciso j) Artículo 44° numeral ii) del TUO de la Ley del Impuesto a la Renta.",
         "Comprobante de Pago de contribuyentes que lo emitieron luego de la Baja del RUC."},
        {4, 25, 545, "frmAdicDeduc",
         "Costos y/o gastos pagados sin utilizar los \"medios de pago\" a que se refiere la Ley del ITF.",
         "Base legal: artículo 8° de la Ley 28194",
         "Costos y/o gastos pagados sin utilizar los \"medios de pago\" a que se refiere la Ley del ITF."},
        {4, 27, 590, "frmAdicDeduc", "Ajustes por aplicación de las normas de Precios de Transferencia",
         "Base Legal: artículo 32º-A del TUO de la Ley del Impuesto a la Renta",
         "Ajustes por aplicación de las normas de Precios de Transferencia"},
        {4, 50, 747, "frmAdicDeduc", "Adiciones por depreciación acelerada - Ley 30264", "",
         "Adiciones por depreciación acelerada - Ley 30264"},
        {4, 5, 525, "frmAdicDeduc",
         "Agregados según lo señalado en el artículo 63º para empresas de construcción o similares.",
         "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta",
         "Agregados según lo señalado en el Artídulo 63 en empresas de construcción o similares"},
        {4, 3, 523, "frmAdicDeduc", "Adiciones por arrendamiento financiero.",
         "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias",
         "Adiciones por arrendamiento financiero"},
        {4, 26, 546, "frmAnexo136", "Otros", "", ""},
        {4, 51, 748, "frmAdicDeduc", "Adición por Renta Internacional", "",
         "Adición por Renta Internacional"},
        {4, 52, 749, "frmAdicDeduc", "Adición por Transparencia Fiscal Internacional Atribuida", "",
         "Adición por Transparencia Fiscal Internacional Atribuida"},
    };
    return k;
}

// Deductions in screen order; 751 and 752 are kept but never shown.
const std::vector<FilaAdicDeduc>& Deducciones() {
    static const std::vector<FilaAdicDeduc> k = {
        {1, 4, 551, "frmAdicDeduc", "Dividendos percibidos",
         "Base Legal: artículo 24º-B  del TUO de la Ley del Impuesto a la Renta.", "Dividendos Percibidos"},
        {1, 5, 552, "frmAdicDeduc", "Ingresos financieros exonerados.",
         "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta",
         "Ingresos financieros exonerados"},
        {1, 9, 743, "frmAdicDeduc",
         "Deducción por intereses de deuda en la parte que exceda el monto de intereses exonerados o "
         "inafectos.",
         "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Deducción por intereses de deuda en la parte que exceda el monto de intereses exonerados o "
         "inafectos."},
        {1, 6, 553, "frmAdicDeduc", "Deducciones por personal empleado con discapacidad.",
         "Base Legal: inciso z) del artículo 37º del TUO de la Ley del Impuesto a la Renta.",
         "Deducciones por personal con discapacidad empleado"},
        {1, 2, 549, "frmAdicDeduc",
         "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros activos "
         "intangibles similares.",
         "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta",
         "La amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros "
         "activos intangibles similares"},
        {1, 3, 550, "frmAdicDeduc",
         "Deducciones según lo señalado en el artículo 63º para empresas de construcción o similares.",
         "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta",
         "Deducciones  para lo señalado en el Artículo 63 en empresas de construcción o similares"},
        {1, 8, 600, "frmAdicDeduc", "Ajustes por aplicación de las normas de precios de transferencia",
         "Base legal: Artículo 32 A del TUO de la Ley del Impuesto a la Renta",
         "Ajustes por aplicación de las normas de precios de transferencia"},
        {1, 1, 548, "frmAdicDeduc", "Deducciones por arrendamiento financiero",
         "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias",
         "Deducciones por arrendamiento financiero"},
        {1, 10, 750, "frmAdicDeduc", "Deducción por depreciación acelerada - Ley 30264", "",
         "Deducción por depreciación acelerada - Ley 30264"},
        {1, 0, 547, "frmAdicDeduc", "Depreciaciones de activo fijo.",
         "Base Legal : Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta y Artículo "
         "22 del Reglamento",
         "Depreciaciones de activo fijo"},
        {1, 7, 554, "frmAnexo136", "Otros", "", ""},
        {1, 11, 751, "frmAdicDeduc", "Deducción por Renta Internacional", "",
         "Deducción por Renta Internacional"},
        {1, 12, 752, "frmAdicDeduc", "Deducción por  Transparencia Fiscal Internacional Atribuida", "",
         "Deducción por  Transparencia Fiscal Internacional Atribuida"},
    };
    return k;
}

}  // namespace FilasAdicDeduc
