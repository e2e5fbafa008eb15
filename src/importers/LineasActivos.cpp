// Fixed-asset movements (kind "6") and depreciation (kind "7"): a line per
// asset class, kept in the shared matrix the annex windows take over.
#include "Globales.h"
#include "LineasDetalle.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"
#include "importacion/ReglasLinea.h"

namespace Importadores {

using Importacion::Campos;
using Importacion::EsEnteroEscrito;
using Importacion::EsNumeroEscrito;
using Importacion::Regla;
using Importacion::ValorNumerico;

namespace {

struct LineaActivo {
    const Campos& c;
    const Campos& escritos;  // the fields as the file holds them, for the report
};

// A number written as its whole-number digits between parentheses, as the
// annexes show retirements, a zero as "(0)" (an empty pair would be stored
// as that text); any other text unchanged.
QString Parentesis(const QString& t) {
    if (!EsNumeroEscrito(t)) return t;
    return Vb::Formato(ValorNumerico(t), QStringLiteral("(##########0)"));
}

// What the annex stores of an imported amount once it is in its box: the
// whole number's digits (a retirement is kept negative: the sign is the
// destination's reserved character). Anything else is refused by the checks
// or stored as the annex reads it.
QString Guardado(const QString& t) {
    if (t.trimmed().isEmpty() || !EsEnteroEscrito(t)) return QString();
    return Vb::Formato(ValorNumerico(t).Abs(), QStringLiteral("#########0"));
}

// The annex columns fields 2 to 10 of a line end in, with the captions of
// the annex's headings (the depreciation rate has its own checks).
struct Columna {
    const char* nombre;
    const char* titulo;
};
const std::vector<Columna>& ColumnasAnexo(bool depreciacion) {
    static const std::vector<Columna> kDepreciacion = {
        {"saldoini", "Saldo inicial"},
        {nullptr, nullptr},
        {"CarDPSaldoIni", "Cargo de saldos iniciales"},
        {"CarDPCompMej", "Cargo de compras, mejoras y aportes"},
        {"CarDPCosto", "Cargo de costo"},
        {"CarDPIncMayorVal", "Cargo del incremento por el mayor valor"},
        {"CarDPIncRevVol", "Cargo del incremento por revaluación voluntaria"},
        {"CarDPOtras", "Otros cargos"},
        {"RetVentas", "Retiro por ventas y otros"}};
    static const std::vector<Columna> kMovimientos = {
        {"saldoini", "Saldo inicial"},
        {"AdiCompMej", "Compras y mejoras"},
        {"AdiAportes", "Aportes"},
        {"AdiCosto", "Costo"},
        {"AdiIncMayorVal", "Incremento por el mayor valor"},
        {"AdiIncRevVol", "Incremento por revaluación voluntaria"},
        {"AdiOtras", "Otras adiciones"},
        {"RetVentas", "Retiros por ventas"},
        {"RetOtros", "Otros retiros"}};
    return depreciacion ? kDepreciacion : kMovimientos;
}

std::vector<Importacion::Destino> Destinos(bool depreciacion) {
    const char* tabla = depreciacion ? "FQVGMOVDA_IME" : "FQVGMOV_IME";
    const std::vector<Columna>& columnas = ColumnasAnexo(depreciacion);
    std::vector<Importacion::Destino> v;
    for (int k = 0; k < 9; ++k) {
        const Columna& c = columnas[static_cast<size_t>(k)];
        if (!c.nombre) continue;
        const int campo = k + 2;
        const bool retiro = QLatin1String(c.nombre).startsWith(QLatin1String("Ret"));
        v.push_back({campo, tabla, c.nombre, c.titulo,
                     [campo](const Campos& l) { return Guardado(l[campo - 1]); }, retiro ? 1 : 0});
    }
    return v;
}

// An amount's refusal names field `campo` by its number and the caption of
// its column in the annex, as casilla 128's import names its amounts: before
// the message's final period, or after it ("El importe 2.5 no es valido
// (campo 4, Cargo de saldos iniciales).").
QString ConCampo(const QString& mensaje, int campo, const char* titulo) {
    const QString cita = QStringLiteral("(campo %1, %2)").arg(campo).arg(QString::fromUtf8(titulo));
    if (mensaje.endsWith(u'.')) return mensaje.chopped(1) + u' ' + cita + u'.';
    return mensaje + (mensaje.endsWith(u' ') ? QString() : QStringLiteral(" ")) + cita;
}

class Activos : public Importacion::TipoLinea {
public:
    explicit Activos(bool depreciacion) : depreciacion_(depreciacion), largos_(Destinos(depreciacion)) {
        using R = Regla<LineaActivo>;
        // Formats: 0 = field 2 in the second column; 1 + k = field k + 1.
        reglas_.push_back(R(
            [](const LineaActivo& l) {
                // A class that is not a number cannot be a row of the matrix.
                if (!EsNumeroEscrito(l.c[0])) return true;
                const Decimal v = ValorNumerico(l.c[0]);
                return v < Decimal(1) || v > Decimal(10);
            },
            "El valor del primer campo debe ser >=1 y <=9"));
        for (int k = 1; k <= 9; ++k) {
            const int segunda = depreciacion_ ? 0 : 1 + k;
            if (depreciacion_ && k == 2) {
                // The rate is written as the annex's rate box takes it, as
                // every percentage of an import is: blank, 0 and a fraction
                // pass; "12.5%", a sign or a word would be read as another
                // rate, or none, and is told so as the other percentages are.
                const auto tasa = [](const LineaActivo& l) { return l.c[2]; };
                reglas_.push_back(R(
                    [tasa](const LineaActivo& l) {
                        return !tasa(l).isEmpty() && ValorNumerico(tasa(l)) > Decimal(100);
                    },
                    "El porcentaje debe ser numérico menor o igual a 100"));
                // A negative rate is told as a negative share is.
                reglas_.push_back(R(
                    [tasa](const LineaActivo& l) {
                        return !tasa(l).isEmpty() && ValorNumerico(tasa(l)) < Decimal(0);
                    },
                    "El Porcentaje no puede ser negativo."));
                AgregaReglasEscritura<LineaActivo>(
                    reglas_, 2, [](const LineaActivo& l) { return ValorNumerico(l.c[2]); }, true);
                reglas_.push_back(R(
                    [tasa](const LineaActivo& l) {
                        return EsPorcentajeEscrito(tasa(l)) &&
                               DecimalesDeMas(tasa(l), ValorNumerico(tasa(l)), false);
                    },
                    "El Porcentaje debe tener máximo 2 decimales."));
                reglas_.push_back(R([tasa](const LineaActivo& l) { return tasa(l).size() > 6; },
                                    "El Porcentaje ingresado debe tener memos de 6 caracteres."));
                continue;
            }
            // An amount's refusal names its field: the line holds eight or nine.
            const char* titulo = ColumnasAnexo(depreciacion_)[static_cast<size_t>(k - 1)].titulo;
            reglas_.push_back(R([k](const LineaActivo& l) { return !EsEnteroEscrito(l.c[k]); },
                                [k, titulo](const LineaActivo& l) {
                                    return ConCampo(QStringLiteral("El importe ") + l.escritos[k] +
                                                        QStringLiteral(" no es valido."),
                                                    k + 1, titulo);
                                },
                                segunda));
            reglas_.push_back(R(
                [k](const LineaActivo& l) {
                    return EsEnteroEscrito(l.c[k]) && ValorNumerico(l.c[k]) < Decimal(0);
                },
                [k, titulo](const LineaActivo&) {
                    return ConCampo(QStringLiteral("El importe no puede ser negativo "), k + 1, titulo);
                },
                1 + k));
        }
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= kTomaActivos; ++col) antes_[r][col] = aImportaActivos[r][col];
    }

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        const Campos escritos = c;
        // The amounts; the depreciation percentage is no amount, but a figure.
        if (depreciacion_) {
            Importacion::QuitaSeparadoresMiles(c, {1, 3, 4, 5, 6, 7, 8, 9});
            Importacion::LeeCifras(c, {2});
        } else {
            Importacion::QuitaSeparadoresMiles(c, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        }
        // The report shows the values as the file holds them.
        const auto columnas = [](const LineaActivo& l, int fmt) {
            return Izq(l.escritos[0], 14) + Izq(fmt == 0 ? l.escritos[1] : l.escritos[fmt - 1], 20);
        };
        const bool valida =
            Importacion::AplicaReglas<LineaActivo>(reglas_, LineaActivo{c, escritos}, columnas, informe);
        return largos_.Revisa(c, Donde(), informe) && valida;
    }

    void GrabaLinea(const Campos& c) override {
        // The class rounds half to even: 2.5 is row 2.
        const int r = static_cast<int>(Vb::CLng(ValorNumerico(c[0])));
        if (r < 1 || r > 10) return;
        // Each amount in the one form an import stores ("+2500" is 2500); the
        // depreciation rate (field 3 of kind "7") is a percentage, kept as written.
        for (int col = 1; col <= 7; ++col)
            aImportaActivos[r][col] =
                depreciacion_ && col == 2 ? c[col] : Importacion::ImporteGuardado(c[col]);
        aImportaActivos[r][8] = depreciacion_ ? Importacion::ImporteGuardado(c[8]) : Parentesis(c[8]);
        aImportaActivos[r][9] = Parentesis(c[9]);
        aImportaActivos[r][kTomaActivos] = QStringLiteral("1");
    }

    void Descarta() override {
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= kTomaActivos; ++col) aImportaActivos[r][col] = antes_[r][col];
    }

private:
    bool depreciacion_;
    Importacion::LargosColumnas largos_;
    std::vector<Regla<LineaActivo>> reglas_;
    QString antes_[11][kTomaActivos + 1];
};

}  // namespace

void TomaTodasLasClases() {
    for (int r = 1; r <= 10; ++r) aImportaActivos[r][kTomaActivos] = QStringLiteral("1");
}

std::unique_ptr<Importacion::TipoLinea> CreaActivos(const QString& sTipo) {
    return std::make_unique<Activos>(sTipo == QLatin1String("7"));
}

}  // namespace Importadores
