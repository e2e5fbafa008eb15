// Collaboration contracts (kind "12"): a party of a contract a line; the
// contract goes to TMPFQVUCOLCAB, the party to TMPFQVUCOLDET.
#include "Globales.h"
#include "LineasDetalle.h"
#include "Utilitarios.h"
#include "Vb.h"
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

// More than two characters after the decimal point.
bool MasDeDosDecimales(const QString& t) {
    const qsizetype punto = t.indexOf(u'.');
    return punto >= 0 && t.size() - (punto + 1) > 2;
}

// Formats: 0 the full key columns; 1 the short line of an empty party name.
const std::vector<Regla<LineaColabora>>& Reglas() {
    using L = LineaColabora;
    using R = Regla<L>;
    static const std::vector<R> v = {
        R([](const L& l) { return l.c[0].isEmpty(); }, "El correlativo esta en blanco"),
        R([](const L& l) { return !Vb::EsNumero(l.c[0]); }, "El correlativo debe ser númerico"),
        R([](const L& l) { return l.c[1].isEmpty(); }, " Debe registrar la descripción del contrato."),
        R([](const L& l) { return !l.c[1].isEmpty() && !oUtilidad.TextoValido(l.c[1], true); },
          " Debe registrar correctamente la descripción del contrato."),
        // The type is stored as a byte: the whole field must be its number.
        R(
            [](const L& l) {
                return l.tipoDoc != QLatin1String("0") && l.tipoDoc != QLatin1String("1") &&
                       l.tipoDoc != QLatin1String("4") && l.tipoDoc != QLatin1String("6");
            },
            "El tipo de documento no es válido."),
        R([](const L& l) { return l.c[2].isEmpty(); }, "El tipo de documento esta en blanco", 0, true),
        R([](const L& l) { return l.c[3].isEmpty(); }, "El número de documento está en blanco"),
        R([](const L& l) { return !l.c[3].isEmpty() && !l.NumeroValido(); },
          "El número de documento es inválido"),
        R(
            [](const L& l) {
                return !l.c[3].isEmpty() && l.NumeroValido() && l.tipoDoc == QLatin1String("6") &&
                       !oUtilidad.ValidaRuc(l.c[3]);
            },
            "El número de RUC es inválido"),
        R(
            [](const L& l) {
                return !l.c[3].isEmpty() && l.NumeroValido() && l.tipoDoc == QLatin1String("1") &&
                       l.c[3].size() != 8;
            },
            "El Número de DNI debe ser de 8 dígitos"),
        R([](const L& l) { return l.c[4].isEmpty(); }, " Debe registrar la descripción del contrato.", 1),
        R([](const L& l) { return !l.c[4].isEmpty() && !oUtilidad.TextoValido(l.c[4], true); },
          " Debe registrar correctamente la descripción del contrato."),
        R([](const L& l) { return l.c[5].isEmpty(); }, "Debe registrar el Porcentaje de participación."),
        R([](const L& l) { return !l.c[5].isEmpty() && l.porcentaje > Decimal(100); },
          "La cantidad ingresada supera el máximo permitido."),
        R([](const L& l) { return !l.c[5].isEmpty() && l.porcentaje < Decimal(0); },
          "El Porcentaje no puede ser negativo."),
        R([](const L& l) { return !l.c[5].isEmpty() && l.porcentaje == Decimal(0); },
          "El Porcentaje no puede ser 0."),
        R(
            [](const L& l) {
                return !l.c[5].isEmpty() && l.porcentaje < Decimal(100) && MasDeDosDecimales(l.c[5]);
            },
            "El Porcentaje debe tener máximo 2 decimales."),
        R([](const L& l) { return !l.c[5].isEmpty() && l.c[5].size() > 6; },
          "El Porcentaje ingresado debe tener memos de 6 caracteres."),
        R(
            [](const L& l) {
                const Decimal t = ValorNumerico(l.c[6]);
                return (t != Decimal(0) && t != Decimal(1)) || l.c[6].size() > 1;
            },
            "El tipo debe ser   0 Operador o 1 Participe."),
    };
    return v;
}

class Colabora : public Importacion::TipoLinea {
public:
    explicit Colabora(const QString& sRuc) : sRuc_(sRuc) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        const QString tipo = c[2].isEmpty() ? QStringLiteral("0") : CodigoEntero(c[2]);
        const LineaColabora l{c, tipos_, tipo, ValorNumerico(c[5])};
        const auto columnas = [](const LineaColabora& x, int fmt) {
            if (fmt == 1) return Izq(x.c[0], 15) + Izq(x.c[1], 20);
            return Izq(x.c[0], 5) + Izq(x.c[1], 20) + u' ' + Izq(x.tipos.Corto(x.tipoDoc), 8) + u' ' +
                   x.c[3] + u' ';
        };
        return Importacion::AplicaReglas<LineaColabora>(Reglas(), l, columnas, informe);
    }

    void GrabaLinea(const Campos& c) override {
        const QVariantList contrato = {sRuc_, sEjercicio, sCodFormulario, c[0]};
        const QString descripcion = Importacion::MayusculasCortadas(c[1], 100);
        if (existeContrato_.Valor(contrato).isValid())
            actualizaContrato_.Ejecuta(QVariantList{descripcion} + contrato);
        else
            agregaContrato_.Ejecuta(contrato + QVariantList{descripcion});
        const QVariantList parte = contrato + QVariantList{CodigoEntero(c[2]).toInt(), c[3], c[6]};
        const QVariantList valores = {Importacion::MayusculasCortadas(c[4], 100), c[5]};
        if (existeParte_.Valor(parte).isValid())
            actualizaParte_.Ejecuta(valores + parte);
        else
            agregaParte_.Ejecuta(parte + valores);
    }

private:
    QString sRuc_;
    TiposDocumento tipos_;
    Importacion::Sentencia existeContrato_{QStringLiteral(
        "SELECT 1 FROM TMPFQVUCOLCAB WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=? AND "
        "semana=0 AND cod_contrato=?")};
    Importacion::Sentencia agregaContrato_{
        QStringLiteral("INSERT INTO TMPFQVUCOLCAB (tip_doc_d, doc_id_d, periodo, formulario, semana, "
                       "cod_contrato, des_contrato, "
                       "cnumero) VALUES (6, ?, ?, ?, 0, ?, ?, '000000')")};
    Importacion::Sentencia actualizaContrato_{QStringLiteral(
        "UPDATE TMPFQVUCOLCAB SET des_contrato=?, cnumero='000000' WHERE tip_doc_d=6 AND doc_id_d=? "
        "AND periodo=? AND formulario=? AND semana=0 AND cod_contrato=?")};
    Importacion::Sentencia existeParte_{QStringLiteral(
        "SELECT 1 FROM TMPFQVUCOLDET WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=? AND "
        "semana=0 AND cod_contrato=? AND tipo_doc=? AND nro_doc=? AND tipo=?")};
    Importacion::Sentencia agregaParte_{QStringLiteral(
        "INSERT INTO TMPFQVUCOLDET (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_contrato, "
        "tipo_doc, "
        "nro_doc, tipo, des_razon, por_participacion, cnumero) VALUES (6, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, "
        "'000000')")};
    Importacion::Sentencia actualizaParte_{QStringLiteral(
        "UPDATE TMPFQVUCOLDET SET des_razon=?, por_participacion=?, cnumero='000000' WHERE tip_doc_d=6 "
        "AND doc_id_d=? AND periodo=? AND formulario=? AND semana=0 AND cod_contrato=? AND tipo_doc=? AND "
        "nro_doc=? "
        "AND tipo=?")};
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaColabora(const QString& sRuc) {
    return std::make_unique<Colabora>(sRuc);
}

}  // namespace Importadores
