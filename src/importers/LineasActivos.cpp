// Fixed-asset movements (kind "6") and depreciation (kind "7"): a line per
// asset class, kept in the shared matrix the annex windows take over.
#include "Globales.h"
#include "LineasDetalle.h"
#include "Vb.h"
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
};

// A number written as its whole-number digits between parentheses, as the
// annexes show retirements; any other text unchanged.
QString Parentesis(const QString& t) {
    if (!EsNumeroEscrito(t)) return t;
    return Vb::Formato(ValorNumerico(t), QStringLiteral("(###########)"));
}

class Activos : public Importacion::TipoLinea {
public:
    explicit Activos(bool depreciacion) : depreciacion_(depreciacion) {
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
                reglas_.push_back(R(
                    [](const LineaActivo& l) {
                        return EsNumeroEscrito(l.c[2]) && ValorNumerico(l.c[2]) > Decimal(100);
                    },
                    "El porcentaje debe ser numérico menor o igual a 100"));
                continue;
            }
            reglas_.push_back(R([k](const LineaActivo& l) { return !EsEnteroEscrito(l.c[k]); },
                                [k](const LineaActivo& l) {
                                    return QStringLiteral("El importe ") + l.c[k] +
                                           QStringLiteral(" no es valido.");
                                },
                                segunda));
            reglas_.push_back(R(
                [k](const LineaActivo& l) {
                    return EsEnteroEscrito(l.c[k]) && ValorNumerico(l.c[k]) < Decimal(0);
                },
                "El importe no puede ser negativo ", 1 + k));
        }
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 9; ++col) antes_[r][col] = aImportaActivos[r][col];
    }

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        // The amounts; the depreciation percentage is no amount.
        if (depreciacion_)
            Importacion::QuitaSeparadoresMiles(c, {1, 3, 4, 5, 6, 7, 8, 9});
        else
            Importacion::QuitaSeparadoresMiles(c, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        const auto columnas = [](const LineaActivo& l, int fmt) {
            return Izq(l.c[0], 14) + Izq(fmt == 0 ? l.c[1] : l.c[fmt - 1], 20);
        };
        return Importacion::AplicaReglas<LineaActivo>(reglas_, LineaActivo{c}, columnas, informe);
    }

    void GrabaLinea(const Campos& c) override {
        // The class rounds half to even: 2.5 is row 2.
        const int r = static_cast<int>(Vb::CLng(ValorNumerico(c[0])));
        if (r < 1 || r > 10) return;
        for (int col = 1; col <= 7; ++col) aImportaActivos[r][col] = c[col];
        aImportaActivos[r][8] = depreciacion_ ? c[8] : Parentesis(c[8]);
        aImportaActivos[r][9] = Parentesis(c[9]);
    }

    void Descarta() override {
        for (int r = 1; r <= 10; ++r)
            for (int col = 1; col <= 9; ++col) aImportaActivos[r][col] = antes_[r][col];
    }

private:
    bool depreciacion_;
    std::vector<Regla<LineaActivo>> reglas_;
    QString antes_[11][10];
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaActivos(const QString& sTipo) {
    return std::make_unique<Activos>(sTipo == QLatin1String("7"));
}

}  // namespace Importadores
