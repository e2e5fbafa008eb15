// Representation expenses (kind "3") and exports (kind "5").
#include <QRegularExpression>

#include "Globales.h"
#include "LineasDetalle.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"
#include "importacion/ReglasLinea.h"

namespace Importadores {

using Importacion::Campos;
using Importacion::EsEnteroEscrito;
using Importacion::Regla;
using Importacion::ValorNumerico;

namespace {

// An amount's width is that of the form it is stored in (field k + 1).
std::function<QString(const Campos&)> Importe(int k) {
    return [k](const Campos& c) { return Importacion::ImporteGuardado(c[k]); };
}

// ---------------------------------------------------------------- kind "3"

struct LineaGasto {
    const Campos& c;
    const Campos& escritos;  // the fields as the file holds them, for the report
    const QString& ruc;
    TiposDocumento& tipos;
    bool NumeroValido() const { return tipos.NumeroValido(QStringLiteral("6"), c[0]); }
};

// A refusal names the field by its number and quotes its value as the file
// holds it, before the message's final period: "... entero (campo 3:
// "12.5")."; `resto` follows the message (the character a name refuses).
std::function<QString(const LineaGasto&)> Citado(const char* mensaje, int campo,
                                                 std::function<QString(const LineaGasto&)> resto = {}) {
    const QString m = QString::fromUtf8(mensaje);
    return [m, campo, resto](const LineaGasto& l) {
        const QString valor = l.escritos[campo - 1];
        QString cita = QStringLiteral("campo %1").arg(campo);
        if (!valor.isEmpty()) cita += QStringLiteral(": \"") + valor + u'"';
        const bool punto = m.endsWith(u'.');
        return (punto ? m.chopped(1) : m) + QStringLiteral(" (") + cita + QStringLiteral(").") +
               (resto ? resto(l) : QString());
    };
}

class Gastos : public Importacion::TipoLinea {
public:
    explicit Gastos(const QString& sRuc) : sRuc_(sRuc) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int& iModificados, Importacion::Informe& informe) override {
        using R = Regla<LineaGasto>;
        static const std::vector<R> kDatos = {
            R([](const LineaGasto& l) { return l.c[0].isEmpty(); },
              Citado("El número de documento está en blanco", 1)),
            R(
                [](const LineaGasto& l) {
                    return !l.c[0].isEmpty() && l.NumeroValido() && !oUtilidad.ValidaRuc(l.c[0]);
                },
                Citado("El número de RUC es inválido", 1)),
            R(
                [](const LineaGasto& l) {
                    return !l.c[0].isEmpty() && l.NumeroValido() && l.c[0].trimmed() == l.ruc.trimmed();
                },
                Citado("El RUC no puede ser igual al RUC del Contribuyente.", 1)),
            R([](const LineaGasto& l) { return !l.c[0].isEmpty() && !l.NumeroValido(); },
              Citado("El número de documento es inválido", 1)),
            R([](const LineaGasto& l) { return l.c[1].isEmpty(); },
              Citado(" Falta ingresar la Razón Social.", 2)),
            R([](const LineaGasto& l) { return !l.c[1].isEmpty() && !oUtilidad.TextoValido(l.c[1], true); },
              Citado("La Razón Social tiene caracteres no válidos.", 2,
                     [](const LineaGasto& l) { return CaracterNoAdmitido(l.c[1], 2); })),
        };
        static const std::vector<R> kImporte = {
            R([](const LineaGasto& l) { return !EsEnteroEscrito(l.c[2]); },
              Citado("El importe de gasto debe ser un numero entero.", 3)),
            R([](const LineaGasto& l) { return ValorNumerico(l.c[2]) <= Decimal(0); },
              Citado("El importe de gasto debe ser mayor a cero.", 3)),
        };
        const Campos escritos = c;
        Importacion::QuitaSeparadoresMiles(c, {2});
        const LineaGasto l{c, escritos, sRuc_, tipos_};
        const auto columnas = [this](const LineaGasto& x, int) {
            return Izq(tipos_.Corto(QStringLiteral("6")), 17) + Izq(x.c[0], 20);
        };
        // Several lines may be refused for one RUC: each refusal names its
        // line (a workbook's by the sheet's row) before its message.
        const QString donde = Donde() + QStringLiteral(": ");
        const auto rechazo = [&columnas, &donde](const LineaGasto& x, int f) {
            return columnas(x, f) + donde;
        };
        const bool datos = Importacion::AplicaReglas<LineaGasto>(kDatos, l, rechazo, informe);
        const bool caben = largos_.Revisa(c, Donde(), informe);
        // The key is looked up only for a line whose RUC and name passed: a
        // known RUC is then updated, even when its amount is refused.
        if (datos && caben) {
            bNuevo = !Existe(c);
            if (!bNuevo) {
                ++iModificados;
                informe.InsertaLineaRep(
                    columnas(l, 0) +
                    QStringLiteral(
                        "Ya existe el tipo y número de documento. Se está actualizando el existente"));
            }
        }
        const bool importe = Importacion::AplicaReglas<LineaGasto>(kImporte, l, rechazo, informe);
        return datos && caben && importe;
    }

    void GrabaLinea(const Campos& c) override {
        filas_.Graba(Clave(c),
                     {Importacion::MayusculasCortadas(c[1], 100), Importacion::ImporteGuardado(c[2])});
    }

private:
    QVariantList Clave(const Campos& c) const { return {sRuc_, sEjercicio, sCodFormulario, c[0]}; }
    bool Existe(const Campos& c) { return filas_.Existe(Clave(c)); }

    QString sRuc_;
    TiposDocumento tipos_;
    // The name is cut to its column; the RUC is checked for what it is.
    const Importacion::LargosColumnas largos_{{{3, "TMPFQVTGASREP", "mto_anual", "Monto Anual", Importe(2)}}};
    FilaPorClave filas_{QStringLiteral("TMPFQVTGASREP"),
                        {QStringLiteral("tip_doc_d=6"), QStringLiteral("semana=0"), QStringLiteral("tipo_doc=6")},
                        {QStringLiteral("doc_id_d"), QStringLiteral("periodo"), QStringLiteral("formulario"),
                         QStringLiteral("nro_doc")},
                        {QStringLiteral("des_razon"), QStringLiteral("mto_anual")}};
};

// ---------------------------------------------------------------- kind "5"

struct LineaExporta {
    const Campos& c;
};

// A DAM that a sheet held as a number comes with an exponent
// ("1.18201940123457E+17"): a number keeps 15 digits, so the last ones of
// the DAM are lost. Its digits as the sheet shows them (15, then zeros), or
// "" for any other text.
QString CifrasDeNumeroLargo(const QString& t) {
    static const QRegularExpression e(QStringLiteral("^([1-9])(?:\\.([0-9]+))?E\\+([0-9]{2})$"));
    const QRegularExpressionMatch m = e.match(t);
    if (!m.hasMatch()) return QString();
    const QString cifras = m.captured(1) + m.captured(2);
    const int largo = m.captured(3).toInt() + 1;
    if (largo <= 15 || largo < cifras.size()) return QString();
    return cifras + QString(largo - cifras.size(), u'0');
}

class Exportaciones : public Importacion::TipoLinea {
public:
    explicit Exportaciones(const QString& sRuc) : sRuc_(sRuc) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int& iModificados, Importacion::Informe& informe) override {
        using R = Regla<LineaExporta>;
        // The invoice number is widened to eight digits between the two
        // invoice checks: the rules up to it, then the rest.
        static const std::vector<R> kAntes = {
            R([](const LineaExporta& l) { return l.c[0].isEmpty(); }, "La Fecha de embarque está en blanco"),
            R([](const LineaExporta& l) { return !FechaEnEjercicio(l.c[0], sEjercicio); },
              "La Fecha de embarque no es válida."),
            R([](const LineaExporta& l) { return !CifrasDeNumeroLargo(l.c[1]).isEmpty(); },
              "El número de DAM se guardó como número y perdió cifras: regístrelo como texto."),
            R(
                [](const LineaExporta& l) {
                    return CifrasDeNumeroLargo(l.c[1]).isEmpty() && !oUtilidad.EsNumerico(l.c[1]);
                },
                "El número de DAM solo puede tener caracter numericos"),
            R(
                [](const LineaExporta& l) {
                    return CifrasDeNumeroLargo(l.c[1]).isEmpty() && l.c[1].size() != 18;
                },
                "La longitud del número de DAM debe ser de 18 caracteres numericos"),
            R([](const LineaExporta& l) { return !EsEnteroEscrito(l.c[2]); },
              "El importe de la DAM debe ser un numero entero."),
            R([](const LineaExporta& l) { return ValorNumerico(l.c[2]) <= Decimal(0); },
              "El importe de la DAM debe ser mayor a cero."),
            R([](const LineaExporta& l) { return !oUtilidad.EsNumerico(l.c[3]); },
              "El número de factura solo puede tener caracteres numericos"),
        };
        static const std::vector<R> kDespues = {
            R([](const LineaExporta& l) { return l.c[3].size() != 8; },
              "La longitud del número de Factura debe ser de 8 caracteres numericos"),
            R([](const LineaExporta& l) { return !EsEnteroEscrito(l.c[4]); },
              "El importe de la factura debe ser un numero entero."),
            R([](const LineaExporta& l) { return ValorNumerico(l.c[4]) <= Decimal(0); },
              "El importe de la factura debe ser mayor a cero."),
        };
        Importacion::QuitaSeparadoresMiles(c, {2, 4});
        const LineaExporta l{c};
        // A DAM held as a number is shown with its digits, as the sheet shows it.
        const auto columnas = [](const LineaExporta& x, int) {
            const QString cifras = CifrasDeNumeroLargo(x.c[1]);
            return Izq(x.c[0], 14) + Izq(cifras.isEmpty() ? x.c[1] : cifras, 20);
        };
        const bool antes = Importacion::AplicaReglas<LineaExporta>(kAntes, l, columnas, informe);
        c[3] = Vb::Formato(c[3], QStringLiteral("00000000"));
        const bool despues = Importacion::AplicaReglas<LineaExporta>(kDespues, l, columnas, informe);
        const bool caben = largos_.Revisa(c, Donde(), informe);
        if (!antes || !despues || !caben) return false;
        bNuevo = !Existe(c);
        if (!bNuevo) {
            ++iModificados;
            informe.InsertaLineaRep(
                Izq(c[0], 12) + QStringLiteral("  ") + Izq(c[1], 20) +
                QStringLiteral(" Ya existe la DAM y Factura. Se está actualizando el existente"));
        }
        return true;
    }

    void GrabaLinea(const Campos& c) override {
        filas_.Graba(Clave(c), {Vb::DmaAIso(c[0]), Importacion::ImporteGuardado(c[2]),
                                Importacion::ImporteGuardado(c[4])});
    }

private:
    QVariantList Clave(const Campos& c) const { return {sRuc_, sEjercicio, sCodFormulario, c[1], c[3]}; }
    bool Existe(const Campos& c) { return filas_.Existe(Clave(c)); }

    QString sRuc_;
    // The DAM and the invoice have their exact lengths checked above.
    const Importacion::LargosColumnas largos_{
        {{3, "TMPFQVUEXPORTA", "mto_dam", "Importe de la DAM", Importe(2)},
         {5, "TMPFQVUEXPORTA", "mto_factura", "Importe de la Factura", Importe(4)}}};
    FilaPorClave filas_{QStringLiteral("TMPFQVUEXPORTA"),
                        {QStringLiteral("tip_doc_d=6")},
                        {QStringLiteral("doc_id_d"), QStringLiteral("periodo"), QStringLiteral("formulario"),
                         QStringLiteral("num_dam"), QStringLiteral("num_factura")},
                        {QStringLiteral("fec_embarque"), QStringLiteral("mto_dam"), QStringLiteral("mto_factura")}};
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaGastos(const QString& sRuc) {
    return std::make_unique<Gastos>(sRuc);
}
std::unique_ptr<Importacion::TipoLinea> CreaExportaciones(const QString& sRuc) {
    return std::make_unique<Exportaciones>(sRuc);
}

}  // namespace Importadores
