// Monthly payments: casilla 128 (kind "8", rows of tipo_asist "4"),
// casilla 131 (kind "9", "9") and casilla 126 (kind "10", "7"), a line per
// month of the work table TMPACTA.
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

struct LineaPago {
    const Campos& c;
    int tipo;  // 8, 9 or 10
};

bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }

// "El periodo no es valido", at most once a line: the first test that
// fails. A period is the year (its first four characters) and the month
// (its last two, written as two digits).
bool PeriodoInvalido(const LineaPago& l) {
    const QString& p = l.c[0];
    if (p.size() > 6) return true;
    const QString anio = Vb::Left(p, 4);
    const QString mesTexto = Vb::Right(p, 2);
    // A month the assistants cannot show would be stored and never seen.
    if (mesTexto.size() != 2 || !Digito(mesTexto[0]) || !Digito(mesTexto[1])) return true;
    const int mes = mesTexto.toInt();
    const bool esY = anio == sEjercicio;
    // The next year is compared as a number; a year that is not one is not valid.
    const bool esSiguiente =
        EsNumeroEscrito(anio) && ValorNumerico(anio) == ValorNumerico(sEjercicio) + Decimal(1);
    if (l.tipo == 10) return !esY || mes < 4 || mes > 12;
    if (esY) return mes < (l.tipo == 8 ? 0 : 4) || mes > 12;
    if (esSiguiente) return mes < 0 || mes > 4;
    return true;
}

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

std::vector<Regla<LineaPago>> Reglas(int tipo) {
    using R = Regla<LineaPago>;
    std::vector<R> v;
    v.push_back(R(PeriodoInvalido, "El periodo no es valido"));
    const int ultimo = tipo == 8 ? 5 : 1;
    for (int k = 1; k <= ultimo; ++k) {
        const auto mensaje = [k](const LineaPago& l) { return NoValido(l.c[k]); };
        if (tipo == 10) {
            v.push_back(R([k](const LineaPago& l) { return !EsEnteroEscrito(l.c[k]); }, mensaje));
            continue;
        }
        // Kinds 8 and 9 also refuse what does not read as a number, with the
        // same message: the first check takes the figures that are no whole
        // amount ("1.5", "1.5 soles"), so that a word is told once. Casilla
        // 128's amount column shows the amount refused (layout k).
        const int formato = tipo == 8 ? k : 0;
        v.push_back(R([k](const LineaPago& l) { return NoEsEntero(l.c[k]); }, mensaje, formato));
        if (tipo == 8)
            v.push_back(R([k](const LineaPago& l) { return !l.c[k].isEmpty() && !EsNumeroEscrito(l.c[k]); },
                          mensaje, formato));
        if (tipo == 9) v.push_back(R([k](const LineaPago& l) { return !EsNumeroEscrito(l.c[k]); }, mensaje));
    }
    return v;
}

// The amount of a casilla 131 or 126 line as its saver writes it.
QString Saluti(const Campos& c) {
    return c[1].trimmed().isEmpty() ? QStringLiteral(" ") : Vb::Formato(c[1], QStringLiteral("#########0"));
}

// The columns of the amounts (the period has its own check).
std::vector<Importacion::Destino> Destinos(int tipo) {
    if (tipo != 8) return {{2, "TMPACTA", "saluti", Saluti}};
    return {{2, "TMPACTA", "saluti"},
            {3, "TMPACTA", "compen"},
            {4, "TMPACTA", "pago_iean"},
            {5, "TMPACTA", "otrcre"},
            {6, "TMPACTA", "pago_r"}};
}

class Pagos : public Importacion::TipoLinea {
public:
    explicit Pagos(int tipo) : tipo_(tipo), reglas_(Reglas(tipo)), largos_(Destinos(tipo)) {
        asist_ = tipo == 8 ? QStringLiteral("4") : tipo == 9 ? QStringLiteral("9") : QStringLiteral("7");
    }

    bool ValidaLinea(Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) override {
        bNuevo = true;
        if (tipo_ == 8)
            Importacion::QuitaSeparadoresMiles(c, {1, 2, 3, 4, 5});
        else
            Importacion::QuitaSeparadoresMiles(c, {1});
        // Layout 0: the first amount in the second column; k: amount k.
        const auto columnas = [](const LineaPago& l, int fmt) {
            return Izq(l.c[0], 14) + Izq(l.c[fmt == 0 ? 1 : fmt], 20);
        };
        const bool valida = Importacion::AplicaReglas<LineaPago>(reglas_, LineaPago{c, tipo_}, columnas, informe);
        return largos_.Revisa(c, iLinea, informe) && valida;
    }

    // The month's row of the kind is replaced; the deletion belongs to the
    // import's transaction, so a refused file leaves the months as they were.
    void GrabaLinea(const Campos& c) override {
        borra_.Ejecuta({asist_, c[0]});
        if (tipo_ == 8) {
            agrega8_.Ejecuta({c[0], c[1], c[2], c[3], c[4], c[5]});
            return;
        }
        agrega_.Ejecuta({c[0], Saluti(c), asist_});
    }

private:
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
