// Collaboration contracts (kind "12"): a party of a contract a line; the
// contract goes to TMPFQVUCOLCAB, the party to TMPFQVUCOLDET.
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

struct LineaColabora {
    const Campos& c;
    TiposDocumento& tipos;
    QString tipoDoc;  // field 3 as a number: "" when not written with digits only, "0" when empty
    Decimal porcentaje;
    bool NumeroValido() const { return tipos.NumeroValido(tipoDoc, c[3]); }
};

// Formats: 0 the full key columns; 1 the short line of an empty party name.
const std::vector<Regla<LineaColabora>>& Reglas() {
    using L = LineaColabora;
    using R = Regla<L>;
    static const std::vector<R> v = [] {
        std::vector<R> r = {
            R([](const L& l) { return l.c[0].isEmpty(); }, "El correlativo esta en blanco"),
            R([](const L& l) { return !Vb::EsNumero(l.c[0]); }, "El correlativo debe ser númerico"),
            R([](const L& l) { return l.c[1].isEmpty(); }, " Debe registrar la descripción del contrato."),
            R([](const L& l) { return !l.c[1].isEmpty() && !oUtilidad.TextoValido(l.c[1], true); },
              [](const L& l) {
                  return QStringLiteral(" Debe registrar correctamente la descripción del contrato.") +
                         CaracterNoAdmitido(l.c[1], 2);
              }),
            // The type is stored as a byte: the whole field must be its number.
            R(
                [](const L& l) {
                    return l.tipoDoc != QLatin1String("0") && l.tipoDoc != QLatin1String("1") &&
                           l.tipoDoc != QLatin1String("4") && l.tipoDoc != QLatin1String("6");
                },
                "El tipo de documento no es válido."),
            R([](const L& l) { return l.c[2].isEmpty(); }, "El tipo de documento esta en blanco", 0, true),
            R([](const L& l) { return l.c[3].isEmpty(); }, "El número de documento está en blanco"),
        };
        AgregaReglasNumero<L>(
            r, 3, [](const L& l) { return l.tipoDoc; }, [](const L& l) { return l.NumeroValido(); });
        r.insert(r.end(),
                 {
                     // The party's name is told as the party's, as the entry of a
                     // participant calls it, not as the contract's description.
                     R([](const L& l) { return l.c[4].isEmpty(); },
                       " Debe registrar los nombres o razón social del participante.", 1),
                     R([](const L& l) { return !l.c[4].isEmpty() && !oUtilidad.TextoValido(l.c[4], true); },
                       [](const L& l) {
                           return QStringLiteral(
                                      " Debe registrar correctamente los nombres o razón social del "
                                      "participante.") +
                                  CaracterNoAdmitido(l.c[4], 5);
                       }),
                     R([](const L& l) { return l.c[5].isEmpty(); },
                       "Debe registrar el Porcentaje de participación."),
                 });
        AgregaReglasPorcentaje<L>(r, 5, [](const L& l) { return l.porcentaje; });
        r.push_back(R(
            [](const L& l) {
                const Decimal t = ValorNumerico(l.c[6]);
                return (t != Decimal(0) && t != Decimal(1)) || l.c[6].size() > 1;
            },
            "El tipo debe ser   0 Operador o 1 Participe."));
        return r;
    }();
    return v;
}

class Colabora : public Importacion::TipoLinea {
public:
    explicit Colabora(const QString& sRuc) : sRuc_(sRuc) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        Importacion::LeeCifras(c, {5});
        const QString tipo = c[2].isEmpty() ? QStringLiteral("0") : CodigoEntero(c[2]);
        const LineaColabora l{c, tipos_, tipo, ValorNumerico(c[5])};
        const auto columnas = [](const LineaColabora& x, int fmt) {
            if (fmt == 1) return Izq(x.c[0], 15) + Izq(x.c[1], 20);
            return Izq(x.c[0], 5) + Izq(x.c[1], 20) + u' ' + Izq(x.tipos.Corto(x.tipoDoc), 8) + u' ' +
                   x.c[3] + u' ';
        };
        const bool valida = Importacion::AplicaReglas<LineaColabora>(Reglas(), l, columnas, informe);
        return largos_.Revisa(c, Donde(), informe) && valida;
    }

    void GrabaLinea(const Campos& c) override {
        const QVariantList contrato = {sRuc_, sEjercicio, sCodFormulario, c[0]};
        contratos_.Graba(contrato, {Importacion::MayusculasCortadas(c[1], 100)});
        partes_.Graba(contrato + QVariantList{CodigoEntero(c[2]).toInt(), c[3], c[6]},
                      {Importacion::MayusculasCortadas(c[4], 100), PorcentajeGuardado(c[5])});
    }

private:
    QString sRuc_;
    TiposDocumento tipos_;
    // The names are cut to their columns; the percentage and the role have
    // their own length checks above.
    const Importacion::LargosColumnas largos_{{{1, "TMPFQVUCOLCAB", "cod_contrato", "Correlativo Contrato"},
                                               {4, "TMPFQVUCOLDET", "nro_doc", "Número de Documento"}}};
    const QStringList fijas_ = {QStringLiteral("tip_doc_d=6"), QStringLiteral("semana=0")};
    const QStringList clave_ = {QStringLiteral("doc_id_d"), QStringLiteral("periodo"),
                                QStringLiteral("formulario"), QStringLiteral("cod_contrato")};
    FilaPorClave contratos_{
        QStringLiteral("TMPFQVUCOLCAB"), fijas_, clave_, {QStringLiteral("des_contrato")}};
    FilaPorClave partes_{
        QStringLiteral("TMPFQVUCOLDET"),
        fijas_,
        clave_ + QStringList{QStringLiteral("tipo_doc"), QStringLiteral("nro_doc"), QStringLiteral("tipo")},
        {QStringLiteral("des_razon"), QStringLiteral("por_participacion")}};
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaColabora(const QString& sRuc) {
    return std::make_unique<Colabora>(sRuc);
}

}  // namespace Importadores
