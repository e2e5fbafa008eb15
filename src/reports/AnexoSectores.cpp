// The hydrocarbon and mining annexes: one sheet per block or mining row, its
// agreement, balance sheet, income statement and income tax in one column.
#include <vector>

#include "Anexos.h"
#include "ApoyoAnexos.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ReporteDeclaracion.h"
#include "Vb.h"

using namespace Anexo;

namespace {

enum class Regla { Clave, Descripcion, Fecha, Plazo, Monto, Titulo };
struct Renglon {
    const char* etiqueta;
    const char* columna;
    Regla regla;
};
struct Sector {
    const char* tabla;
    const char* titulo;
    bool nuloEnBlanco;  // a Null date or duration writes 16 blanks (else nothing)
    std::vector<Renglon> renglones;
};

// The rows both annexes share from the balance sheet on; `perdidaOtros` adds
// the hydrocarbons' loss of other contracts and `minimo` names the minimum tax.
std::vector<Renglon> Renglones(const char* clave, const char* etiquetaClave, bool perdidaOtros,
                               const char* minimo) {
    std::vector<Renglon> r = {
        {etiquetaClave, clave, Regla::Clave},
        {"Descripción de la actividad relacionada:", "des_activ_rel", Regla::Descripcion},
        {"Fecha de firma del convenio", "fec_firma_conv", Regla::Fecha},
        {"Fecha de vigencia del convenio", "fec_vigen_conv", Regla::Fecha},
        {"Plazo de duración del convenio (Años)", "num_plazo_dura", Regla::Plazo},
        {"I.-BALANCE GENERAL", nullptr, Regla::Titulo},
        {"Total Activo", "mto_tot_activo", Regla::Monto},
        {"Total Pasivo", "mto_tot_pasivo", Regla::Monto},
        {"Total Patrimonio", "mto_tot_patrim", Regla::Monto},
        {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, Regla::Titulo},
        {"Ventas Netas", "mto_vtas_netas", Regla::Monto},
        {"Costo de Ventas", "mto_cost_vntas", Regla::Monto},
        {"Otros Ingresos", "mto_otros_ingr", Regla::Monto},
        {"REI del ejercicio positivo", "mto_rei_positi", Regla::Monto},
        {"REI del ejercicio negativo", "mto_rei_negati", Regla::Monto},
        {"Otros Gastos", "mto_otros_gast", Regla::Monto},
        {"Distribución Legal de la renta", "mto_dis_le_rta", Regla::Monto},
        {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", Regla::Monto},
        {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", Regla::Monto},
    };
    if (perdidaOtros)
        r.push_back({"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", Regla::Monto});
    const std::vector<Renglon> resto = {
        {"Adiciones", "mto_adiciones", Regla::Monto},
        {"Deducciones", "mto_deduccione", Regla::Monto},
        {"Total renta imponible", "mto_tot_renta", Regla::Monto},
        {"Total pérdida", "mto_tot_perdida", Regla::Monto},
        {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", Regla::Monto},
        {"Inversiones en la Amazonía", "mto_inv_amazon", Regla::Monto},
        {"Renta Neta imponible", "mto_rta_neta_im", Regla::Monto},
        {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", Regla::Monto},
        {minimo, "mto_imp_min_renta", Regla::Monto},
        {"Impuesto a la Renta", "mto_imp_renta", Regla::Monto},
    };
    r.insert(r.end(), resto.begin(), resto.end());
    return r;
}

const Sector& Hidrocarburos() {
    static const Sector s{"FQVJHIDROCAR", "Anexo de Hidrocarburos", true,
                          Renglones("nro_lote", "N° de Lote en Exploración y/o Explotación", true,
                                    "Impuesto Minimo a la Renta")};
    return s;
}

const Sector& Mineria() {
    static const Sector s{"FQVRMINERIA", "Anexo de Minería", false,
                          Renglones("nro_concesion", "N° de Código de la Inversión Estabilizada o UEA ",
                                    false, "Impuesto Mínimo a la Renta (de corresponder)")};
    return s;
}

// Writes the value of one row; false when the row has no value box.
bool EscribeValor(const Lamina& h, int y, const Renglon& r, const QSqlQuery& q, bool nuloEnBlanco) {
    if (r.regla == Regla::Titulo) return false;
    const QVariant crudo = q.value(QString::fromLatin1(r.columna));
    const QString texto = Vb::Texto(crudo);
    switch (r.regla) {
        case Regla::Clave:
            h.T(6500, y, Der(texto, 16));
            break;
        case Regla::Descripcion:
            h.T(4700, y, Izq(texto.left(30), 30));
            return false;
        case Regla::Fecha:
        case Regla::Plazo:
            if (!crudo.isNull() || nuloEnBlanco) {
                const QString fecha = r.regla == Regla::Fecha ? Vb::IsoADma(texto) : QString();
                h.T(6500, y, Der(fecha.isEmpty() ? texto : fecha, 16));
            }
            break;
        case Regla::Monto:
            if (!crudo.isNull()) h.T(6500, y, Reporte::Monto(texto));
            break;
        case Regla::Titulo:
            break;
    }
    return true;
}

void ImprimeSector(const Sector& s) {
    bHistoricoReporte = bHistoricoImpresion;
    Lamina h{iHojaReporte + 1};
    auto empieza = [&] {
        NuevaHoja(h.n);
        h.T(300, 350, QString::fromUtf8(s.titulo), true);
    };
    empieza();
    // One row per annex; the key's order keeps each annex's blocks together.
    QSqlQuery q = Lee(QString::fromLatin1(s.tabla), QStringLiteral(" ORDER BY nro_anexo, ") +
                                                        QString::fromLatin1(s.renglones.front().columna));
    bool primera = true;
    while (q.next()) {
        if (!primera) {
            ++h.n;
            empieza();
        }
        primera = false;
        Pos p;
        p.Reinicia(620);
        for (const Renglon& r : s.renglones) {
            h.T(300, p.y, QString::fromUtf8(r.etiqueta));
            h.C(150, p.t, 8500, p.t + 270);
            if (EscribeValor(h, p.y, r, q, s.nuloEnBlanco)) h.C(6400, p.t, 8500, p.t + 270);
            p.Avanza();
        }
    }
    iHojaReporte = static_cast<short>(h.n);
}

}  // namespace

void ImprimeAnexoHidrocarburos() { ImprimeSector(Hidrocarburos()); }
void ImprimeAnexoMineria() { ImprimeSector(Mineria()); }
