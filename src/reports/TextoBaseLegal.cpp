// The texts of the addition lines behind casilla 103: a description and,
// after a run of blanks, its legal basis, which begins with "Base". The blanks
// inside the long descriptions place the line breaks that the printers make
// at fixed character positions, so every text is kept exactly as it stands.

#include "Anexos.h"

std::array<std::array<QString, 2>, 101> aTextoAdicion;

namespace {

struct Pieza {
    int blancos = 0;              // blanks before the text
    const char* texto = nullptr;  // UTF-8; none after the last piece
};
struct Linea {
    int fila;
    Pieza piezas[3];
};

// Rows 2, 27, 28 and 33 to 35 hold no line.
const Linea kLineas[] = {
    {0,
     {{0, "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados"},
      {67, "Base Legal: inciso a) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {1,
     {{0, "Exceso de gasto de movilidad de trabajadores."},
      {126, "Base Legal: inciso a.1) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {3,
     {{0, "Depreciaciones en exceso del activo fijo"},
      {145, "Base Legal:inciso f)del artículo 37º,39º y 40º del TUO de la Ley del Impuesto a la Renta."}}},
    {4,
     {{0, "Regalías y retribuciones por servic, asistencia técnica, cesión en uso u otros de naturaleza"},
      {8, "similar a favor de beneficiarios no domiciliados que no cumplen con requisito exigido."},
      {155, "Base legal: inciso a.4) del artículo 37º del TUO de la Ley del Impuesto a la Renta"}}},
    {5,
     {{0, "Mermas y desmedros de existencias no sustentados"},
      {122, "Base Legal: inciso f) del artículo 37ºdel TUO de la Ley del Impuesto a la Renta"}}},
    {6,
     {{0, "Castigos por deudas incobrables que incumplen con los requisitos legales."},
      {82, "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {7,
     {{0, "Provisiones por deudas de cobranza dudosa que incumplen con los requisitos legales."},
      {82, "Base Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {8,
     {{0,
       "Bonificaciones, gratificaciones y retrib. acordados al personal no pagados en el ejercicio.  Base "
       "Legal: inciso i) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {9,
     {{0, "Exceso de gastos recreativos (0.5% de los ingresos netos; límite máximo de 40 UIT)."},
      {65, "Base Legal: inciso ll) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {10,
     {{0, "Exceso de remuneraciones al directorio (máximo 6% de la utilidad comercial)."},
      {79, "Base Legal: inciso m) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {11,
     {{0, "Exceso de valor de mercado de remuneraciones que corresponde a titular de EIRL,accionista,"},
      {10, "socios o asociados."},
      {111, "Base Legal: inciso n) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {12,
     {{0, "Exceso de valor de mercado de cónyuge, concubino o parientes hasta 4to. grado consanguinidad"},
      {9, "/2do. afinidad."},
      {97, "Base Legal: inciso ñ) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {13,
     {{0, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT)"},
      {15, "Base Legal: inciso q) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {14,
     {{0, "Exceso de viáticos cargados a gastos."},
      {140, "Base Legal: inciso r) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {15,
     {{0, "Gastos por premios, en dinero o en especie que no cumplen condiciones establecidas en la LIR."},
      {140, "Base Legal: inciso u) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {16,
     {{0, "Gastos o costos de segunda, cuarta o quinta categoría que no cumplen condiciones"},
      {20, "establecidas en la LIR y en el Rglamto."},
      {92, "Base Legal: inciso v) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {17,
     {{0, "Gastos incurridos en vehículos de las categorías A2, A3 y A4 que no cumplen condiciones"},
      {14, "establecidas en la LIR y en el Rglmto."},
      {76, "Base Legal: inciso w) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {18,
     {{0, "Exceso de gastos por donaciones otorgadas al SPN y entidades sin fines de lucro (máximo 10%"},
      {9, "de la renta neta de 3ra.)"},
      {105, "Base Legal: inciso x) del artículo 37º del TUO de la Ley del Impuesto a la Renta."}}},
    {19,
     {{0, "Exceso de gastos sustentados con Boleta de Venta."},
      {123, "Base Legal: penúltimo párrafo del artículo 37º del TUO de la Ley del Impuesto a la Renta"}}},
    {20,
     {{0, "Gastos personales y de sustento de contribuyente y sus familiares"},
      {97, "Base Legal: inciso a) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {21,
     {{0, "El Impuesto a la Renta"},
      {167, "Base Legal: inciso b) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {22,
     {{0, "Multas, recargos, intereses moratorios previstos en el Código Tributario y sanciones"},
      {16, "aplicadas por  el Sector Público"},
      {103, "Base Legal: inciso c) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {23,
     {{0, "Las donaciones y cualquier otro acto de liberalidad en dinero o en especie"},
      {85, "Base Legal: inciso d) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {24,
     {{0, "Sumas invertidas en la adquisición de bienes o costos posteriores incorporados al activo"},
      {66, "Base Legal: inciso e) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {25,
     {{0, "Asig. destinadas a la constitución de reservas o provisiones cuya deducción no admite la LIR."},
      {150, "Base Legal: inciso f) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {26,
     {{0, "Amortización de llaves, marcas, patentes, procedimientos de fabricación, juanillos y otros"},
      {10, "activos  intangibles similares."},
      {149, "Base Legal: inciso g) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {29,
     {{0, "Gastos cuya documentación sustentatoria no cumpla con requisitos y características"},
      {18, "establecidas en  Reg. Comp. Pago."},
      {99, "Base Legal: inciso j) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {30,
     {{0, "El IGV, el IPM y el ISC que graven el retiro de bienes."},
      {117, "Base Legal: inciso k) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {31,
     {{0, "Mayor depreciación como consecuencia de revaluaciones voluntarias."},
      {93, "Base Legal: inciso l) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {32,
     {{0, "Gastos provenientes de operaciones efectuadas con sujetos residentes de países o territorios"},
      {9, "de baja o nula imposición."},
      {104, "Base Legal: inciso m) del artículo 44º del TUO de la Ley del Impuesto a la Renta"}}},
    {36,
     {{0, "Impuesto a la Renta asumido por el contribuyente."},
      {124, "Base Legal: artículo 47º del TUO de la Ley del Impuesto a la Renta"}}},
    {37,
     {{0, "Gastos no devengados cargados a resultados."},
      {125, "Base Legal: inciso a) del artículo 57º del TUO de la Ley del Impuesto a la Renta"}}},
    {38,
     {{0, "Gastos de ejercicios anteriores."},
      {150, "Base Legal: artículo 57º del TUO de la Ley del Impuesto a la Renta"}}},
    {39,
     {{0,
       "Toda suma o entrega en especie que resulte renta gravable de la tercera categoría, en tanto "
       "signifique una disposición indirecta de dicha renta no susceptible de posterior control tributario, "
       "incluyendo las sumas cargadas a gastos e ingresos no declarados Base Legal: inciso g) Artículo 24-A° "
       "del TUO de la Ley del Impuesto a la Renta"}}},
    {40,
     {{0, "Comprobante de Pago de contribuyentes no habidos."},
      {113, "Base Legal: inciso j) Artículo 44° numeral i) del TUO de la Ley del Impuesto a la Renta"}}},
    {41,
     {{0, "Comprobante de Pago de contribuyentes que lo emitieron luego de la Baja del RUC."},
      {82, "Base Legal: inciso j) Artículo 44° numeral ii) del TUO de la Ley del Impuesto a la Renta"}}},
    {42,
     {{0, "Costos y/o gastos pagados sin utilizar los medios de pago a que se refiere la Ley del ITF."},
      {150, "Base Legal: artículo 8º del TUO de la Ley 28194"}}},
    {43,
     {{0, "Ajustes por aplicación de las normas de Precios de Transferencia."},
      {97, "Base Legal: artículo 32º-A del TUO de la Ley del Impuesto a la Renta"}}},
    {44, {{0, "Adiciones por depreciación acelerada – Ley 30264"}}},
    {45,
     {{0, "Agregados según lo señalado en el artículo 63º para empresas de construcción o similares."},
      {57, "Base Legal: artículo 63º del TUO de la Ley del Impuesto a la Renta"}}},
    {46,
     {{0, "Adiciones por arrendamiento financiero"},
      {138, "Base Legal: Decreto Legislativo Nº 299 y normas modificatorias"}}},
    {47, {{0, "Adición por Renta Internacional"}}},
    {48, {{0, "Adición por  Transparencia Fiscal Internacional Atribuida"}}},
    {49, {{0, "Otros"}}},
};

}  // namespace

void TextoBaseLegal() {
    for (const Linea& l : kLineas) {
        QString texto;
        for (const Pieza& p : l.piezas)
            if (p.texto) texto += QString(p.blancos, QLatin1Char(' ')) + QString::fromUtf8(p.texto);
        aTextoAdicion[static_cast<size_t>(l.fila)][0] = texto;
    }
}
