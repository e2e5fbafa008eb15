// Rentals (kind "11"): a rented good a line, added to TMPFQVUALQUILER.
#include "Globales.h"
#include "LineasDetalle.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"
#include "importacion/ReglasLinea.h"

namespace Importadores {

using Importacion::Campos;
using Importacion::CodigoEntero;
using Importacion::Regla;
using Importacion::ValorNumerico;

namespace {

struct LineaAlquiler {
    const Campos& c;
    TiposDocumento& tipos;
    QString tipoDoc;   // field 1 as a number ("" when it is not written with digits only)
    int bien = 0;      // field 4 as a number (0 when it is not written with digits only)
    Decimal clase;     // field 5 as a number
    bool montoEntero;  // field 3 is a number without a fractional part
    bool numeroValido;
};

bool ClaseEs(const LineaAlquiler& l, std::initializer_list<int> clases) {
    for (int k : clases)
        if (l.clase == Decimal(k)) return true;
    return false;
}

// Formats: 0 the document type as a number in 15; 1 field 1 as written in
// 15; 2 the type as a number in 17; 3 field 1 as written in 17.
const std::vector<Regla<LineaAlquiler>>& Reglas() {
    using L = LineaAlquiler;
    using R = Regla<L>;
    static const std::vector<R> v = [] {
        std::vector<R> r = {
            R([](const L& l) { return !l.tipos.Usable(l.tipoDoc, 97); }, "El tipo de documento no es válido.",
              0),
            R([](const L& l) { return l.c[0].isEmpty(); }, "El tipo de documento está en blanco", 1, true),
            R([](const L& l) { return l.c[1].isEmpty(); }, "El número de documento está en blanco", 0),
        };
        AgregaReglasNumero<L>(
            r, 1, [](const L& l) { return l.tipoDoc; }, [](const L& l) { return l.numeroValido; });
        r.insert(
            r.end(),
            {
                R([](const L& l) { return !l.montoEntero; },
                  "El monto del alquiler debe ser un numero entero.", 2),
                // The kind of good is stored as a byte: the whole field must be its number.
                R([](const L& l) { return l.bien < 1 || l.bien > 3 || l.c[3].size() > 2; },
                  "El tipo de bien debe ser 1, 2 o 3.", 3),
                R(
                    [](const L& l) {
                        return l.bien == 1 && (!ClaseEs(l, {1, 2, 3, 4}) || l.c[4].size() > 2);
                    },
                    "La descripción del bien debe ser 1, 2, 3 o 4.", 2),
                R([](const L& l) { return l.bien == 2 && !l.c[4].isEmpty(); },
                  "Para predios no se debe ingresar datos en el  campo 'Bien'", 2),
                R(
                    [](const L& l) {
                        return l.bien == 3 && (!ClaseEs(l, {1, 2}) || l.c[4].size() > 2);
                    },
                    "La descripción del bien debe ser 1 o 2 .", 2),
                R([](const L& l) { return l.bien == 2 && !l.c[5].isEmpty(); },
                  "Para predios no se debe ingresar este campo.", 2),
                R([](const L& l) { return l.bien == 1 && ClaseEs(l, {1}) && l.c[5].size() > 7; },
                  "El número de placa no puede ser de más de 7 caracteres.", 2),
                R(
                    [](const L& l) {
                        return l.bien == 1 && ClaseEs(l, {2, 3}) && l.c[5].size() > 10;
                    },
                    "El número de matrícula de las naves o aeronaves no puede ser de más de 10 caracteres.",
                    2),
                R(
                    [](const L& l) {
                        return (l.bien == 1 || l.bien == 2) && ClaseEs(l, {4}) && l.c[5].size() > 25;
                    },
                    "Para otros la identificación no puede ser de más de 25 caracteres.", 2),
                R([](const L& l) { return l.bien == 3 && ClaseEs(l, {1}) && l.c[5].size() > 50; },
                  "El número de Partida Registral de la concesión minera no puede ser de más de 50 "
                  "caracteres.",
                  2),
                R([](const L& l) { return l.bien == 3 && ClaseEs(l, {2}) && l.c[5].size() > 50; },
                  "La descripción no puede ser de más de 50 caracteres.", 2),
            });
        return r;
    }();
    return v;
}

class Alquileres : public Importacion::TipoLinea {
public:
    explicit Alquileres(const QString& sRuc) : sRuc_(sRuc) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        CodigoDeLetra(c[0]);
        Importacion::QuitaSeparadoresMiles(c, {2});
        const QString bien = CodigoEntero(c[3]);
        const QString tipoDoc = CodigoEntero(c[0]);
        const Decimal monto = Vb::ANumero(c[2]);
        LineaAlquiler l{c,
                        tipos_,
                        tipoDoc,
                        bien.size() <= 2 ? bien.toInt() : 0,
                        ValorNumerico(c[4]),
                        // A comma left is no thousands grouping.
                        !c[2].contains(u',') && Vb::EsNumero(c[2]) && monto == monto.Trunca(0),
                        tipos_.NumeroValido(tipoDoc, c[1])};
        // One lessor may rent several goods: each report line names its line
        // (a workbook's by the sheet's row) before its message.
        const QString donde = Donde() + QStringLiteral(": ");
        const auto columnas = [&donde](const LineaAlquiler& x, int fmt) {
            const QString tipo = fmt == 1 || fmt == 3 ? x.c[0] : x.tipoDoc;
            return Izq(x.tipos.Corto(tipo), fmt < 2 ? 15 : 17) + Izq(x.c[1], 20) + donde;
        };
        const bool valida = Importacion::AplicaReglas<LineaAlquiler>(Reglas(), l, columnas, informe);
        return largos_.Revisa(c, Donde(), informe) && valida;
    }

    void GrabaLinea(const Campos& c) override {
        // The next correlative after the highest of the whole work table:
        // read once, then counted, since only this import adds rows now.
        if (correl_ < 0) correl_ = Vb::ValDec(Vb::Texto(maximo_.Valor({}))).AEntero();
        ++correl_;
        // The amount is a whole number: its digits are what "##############0" writes.
        // The good's class is stored in two digits, as the rental dialog writes it.
        const QString clase =
            c[4].isEmpty() ? QString() : QStringLiteral("%1").arg(ValorNumerico(c[4]).AEntero(), 2, 10, QLatin1Char('0'));
        agrega_.Ejecuta({sRuc_, sEjercicio, sCodFormulario, correl_, CodigoEntero(c[0]).toInt(),
                         c[1].toUpper(), Vb::ANumero(c[2]).Texto(), CodigoEntero(c[3]).toInt(), clase,
                         c[5].toUpper()});
    }

    void Descarta() override { correl_ = -1; }

private:
    QString sRuc_;
    TiposDocumento tipos_;
    // The identification of the good has its limits by kind and class above.
    const Importacion::LargosColumnas largos_{
        {{2, "TMPFQVUALQUILER", "nro_doc", "Número de Documento",
          [](const Campos& c) { return c[1].toUpper(); }},
         {3, "TMPFQVUALQUILER", "mto_alquiler", "Monto anual del alquiler", [](const Campos& c) {
              // A whole number is written as its digits; anything else is refused above.
              return Vb::EsNumero(c[2]) ? Vb::ANumero(c[2]).Texto() : QString();
          }}}};
    long long correl_ = -1;
    Importacion::Sentencia maximo_{QStringLiteral("SELECT max(correl_pred) FROM TMPFQVUALQUILER")};
    Importacion::Sentencia agrega_{
        QStringLiteral("INSERT INTO TMPFQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, "
                       "tipo_doc, nro_doc, "
                       "mto_alquiler, tip_bien, des_bien, des_identificacion, cod_ubigeo, tip_via, des_via, "
                       "tip_zona, des_zona, "
                       "numero, kilometro, manzana, interior, departamento, lote, referencia, cnumero) "
                       "VALUES (6, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, '', '', '', '', '', '', '', '', '', '', '', '', '000000')")};
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaAlquileres(const QString& sRuc) {
    return std::make_unique<Alquileres>(sRuc);
}

}  // namespace Importadores
