// Monthly payments: casilla 128 (kind "8", rows of tipo_asist "4"),
// casilla 131 (kind "9", "9") and casilla 126 (kind "10", "7"), a line per
// month of the work table TMPACTA.
#include "Globales.h"
#include "LineasDetalle.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"
#include "importacion/PagosMensuales.h"
#include "importacion/ReglasLinea.h"

namespace Importadores {

using Importacion::Campos;
using Importacion::EsEnteroEscrito;
using Importacion::EsNumeroEscrito;
using Importacion::Regla;
using Importacion::ValorNumerico;
namespace PagosMensuales = Importacion::PagosMensuales;

namespace {

struct LineaPago {
    const Campos& c;
    int tipo;                // 8, 9 or 10
    const Campos& escritos;  // the fields as the file holds them, for the report
};

bool PeriodoInvalido(const LineaPago& l) { return !PagosMensuales::PeriodoValido(l.tipo, l.c[0]); }

// A written figure that is no whole amount: a number with decimals or an
// exponent, or a text that begins with a figure that has decimals.
bool NoEsEntero(const QString& t) {
    if (EsEnteroEscrito(t)) return false;
    if (EsNumeroEscrito(t)) return true;
    const Decimal v = ValorNumerico(t);
    return v != Vb::Fix(v);
}

QString NoValido(const QString& campo) {
    return QStringLiteral("El importe ") + campo + QStringLiteral(" no es valido.");
}

// The columns the amounts of a kind's line fill, in field order from 2.
std::vector<const char*> Columnas(int tipo) {
    if (tipo != 8) return {"saluti"};
    return {"saluti", "compen", "pago_iean", "otrcre", "pago_r"};
}

// The amount checks take what the assistants read (PagosMensuales.h), the
// rule the payment archive windows apply too; each refusal is told with the
// kind's messages. A line of casilla 128 holds five amounts: its message
// names the field refused, by the caption of its column.
std::vector<Regla<LineaPago>> Reglas(int tipo) {
    using R = Regla<LineaPago>;
    std::vector<R> v;
    v.push_back(R(PeriodoInvalido, "El periodo no es valido"));
    const std::vector<const char*> columnas = Columnas(tipo);
    for (int k = 1; k <= static_cast<int>(columnas.size()); ++k) {
        const auto rechazado = [k](const LineaPago& l) {
            return !PagosMensuales::ImporteValido(l.tipo, l.c[k]);
        };
        const QString campo =
            QStringLiteral(" (campo %1, %2).")
                .arg(k + 1)
                .arg(QString::fromUtf8(PagosMensuales::Titulo(tipo, columnas[static_cast<size_t>(k - 1)])));
        const auto mensaje = [k, tipo, campo](const LineaPago& l) {
            const QString m = NoValido(l.escritos[k]);
            return tipo == 8 ? m.chopped(1) + campo : m;
        };
        if (tipo == 10) {
            v.push_back(R(rechazado, mensaje));
            continue;
        }
        // Kinds 8 and 9 tell a refused amount with the same message once or
        // twice: for a figure that is no whole amount ("1.5", "1E3") and for
        // a text that does not read as a number (a word; kind "9" a blank
        // amount too). Casilla 128's amount column shows the amount refused
        // (layout k).
        const int formato = tipo == 8 ? k : 0;
        v.push_back(R([k, rechazado](const LineaPago& l) { return rechazado(l) && NoEsEntero(l.c[k]); },
                      mensaje, formato));
        v.push_back(R(
            [k, rechazado](const LineaPago& l) {
                return rechazado(l) && (l.tipo == 9 || !l.c[k].isEmpty()) && !EsNumeroEscrito(l.c[k]);
            },
            mensaje, formato));
    }
    return v;
}

// An amount of a casilla 131 or 126 line as its saver writes it.
QString Saluti(const Campos& c) { return PagosMensuales::ImporteGuardado(c[1], QStringLiteral(" ")); }

// The columns of the amounts (the period has its own check), each counting
// the text it stores.
std::vector<Importacion::Destino> Destinos(int tipo) {
    std::vector<Importacion::Destino> v;
    int k = 1;
    for (const char* columna : Columnas(tipo)) {
        v.push_back({k + 1, "TMPACTA", columna, PagosMensuales::Titulo(tipo, columna),
                     [k](const Campos& c) { return PagosMensuales::ImporteGuardado(c[k], QString()); }});
        ++k;
    }
    return v;
}

class Pagos : public Importacion::TipoLinea {
public:
    explicit Pagos(int tipo) : tipo_(tipo), reglas_(Reglas(tipo)), largos_(Destinos(tipo)) {
        asist_ = tipo == 8 ? QStringLiteral("4") : tipo == 9 ? QStringLiteral("9") : QStringLiteral("7");
    }

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        const Campos escritos = c;
        if (tipo_ == 8)
            Importacion::QuitaSeparadoresMiles(c, {1, 2, 3, 4, 5});
        else
            Importacion::QuitaSeparadoresMiles(c, {1});
        // Layout 0: the first amount in the second column; k: amount k; each
        // as the file holds it.
        const auto columnas = [](const LineaPago& l, int fmt) {
            return Izq(l.escritos[0], 14) + Izq(l.escritos[fmt == 0 ? 1 : fmt], 20);
        };
        const bool valida =
            Importacion::AplicaReglas<LineaPago>(reglas_, LineaPago{c, tipo_, escritos}, columnas, informe);
        // A month of casilla 128 without amounts adds no row (GrabaLinea),
        // and is counted neither added nor refused.
        if (tipo_ == 8 && PagosMensuales::SinImportes(c)) bNuevo = false;
        if (!largos_.Revisa(c, Donde(), informe) || !valida) return false;
        // The month is refused when the casilla could not store the total
        // its months would make with it, in the words its assistant's
        // "&Aceptar" and "Importar Pagos a Cuenta" use; the months before it
        // stay.
        const QString excede =
            PagosMensuales::TotalExcedidoCon(PagosMensuales::CasillaDeTipo(asist_), c[0], Importes(c));
        if (excede.isEmpty()) return true;
        informe.InsertaLineaRep(columnas(LineaPago{c, tipo_, escritos}, 0) + excede);
        return false;
    }

    // The month's row of the kind is replaced, and a month of casilla 128
    // without amounts only loses its row, as "Importar Pagos a Cuenta" leaves
    // it; the deletion belongs to the import's transaction, so a refused file
    // leaves the months as they were.
    void GrabaLinea(const Campos& c) override {
        borra_.Ejecuta({asist_, c[0]});
        if (tipo_ == 8 && PagosMensuales::SinImportes(c)) return;
        if (tipo_ == 8) {
            QVariantList v = {c[0]};
            for (const QString& importe : Importes(c)) v << importe;
            agrega8_.Ejecuta(v);
            return;
        }
        agrega_.Ejecuta({c[0], Saluti(c), asist_});
    }

private:
    // The amounts of an accepted line as its row stores them.
    QStringList Importes(const Campos& c) const {
        QStringList v;
        for (int k = 1; k <= static_cast<int>(Columnas(tipo_).size()); ++k)
            v << PagosMensuales::ImporteGuardado(c[k], QString());
        return v;
    }

    int tipo_;
    QString asist_;
    std::vector<Regla<LineaPago>> reglas_;
    Importacion::LargosColumnas largos_;
    Importacion::Sentencia borra_{QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist=? AND per_pag=?")};
    Importacion::Sentencia agrega8_{QStringLiteral(
        "INSERT INTO TMPACTA (per_pag, saluti, compen, pago_iean, otrcre, pago_r, tipo_asist, factor) "
        "VALUES (?, ?, ?, ?, ?, ?, '4', 1)")};
    Importacion::Sentencia agrega_{
        QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES (?, ?, ?, 1)")};
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaPagos(const QString& sTipo) {
    return std::make_unique<Pagos>(sTipo.toInt());
}

}  // namespace Importadores
