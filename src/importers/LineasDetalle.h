#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "Parametros.h"
#include "Utilitarios.h"
#include "importacion/FilaPorClave.h"
#include "importacion/Importacion.h"
#include "importacion/InformeImportacion.h"
#include "importacion/ReglasLinea.h"

// The nine kinds of detail file of the generic importer: their files,
// report and caption, and the checks and saver of their lines. Headless: the
// window, the tests and the fuzz harnesses use the same kinds.
namespace Importadores {

struct DefinicionTipo {
    const char* sTipo;
    int campos;  // fields (and separators) of a line
    const char* codigoReporte;
    const char* caption;  // "" keeps the window's own caption; "K" the casilla caption
    const char* texto;    // ending of the text file's name ("GASTOSREP.TXT"; "" = casilla + ".TXT")
    const char* libro;    // ending of the workbook's name
    bool cierra;          // the window closes after one import (and its grid is refreshed)
    const char* grilla;   // the declaration window's grid to refresh
    bool asistente;       // an assistant or annex opens it and takes what it kept
};

// The kind's row of the table, nullptr for an unknown kind.
const DefinicionTipo* BuscaTipo(const QString& sTipo);

// File names: form code, year, RUC and the kind's ending (or the casilla).
QString NombreTexto(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla);
QString NombreLibro(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla);
// The window's caption for the kind; "" keeps the design caption.
QString CaptionTipo(const DefinicionTipo& d, const QString& sCasilla);
// The report's title and column heading for the kind.
Importacion::CabeceraInforme CabeceraTipo(const QString& sTipo, const QString& sCasilla);

// The checks and saver of one kind's lines for the return of sRuc.
std::unique_ptr<Importacion::TipoLinea> CreaTipoDetalle(const QString& sTipo, const QString& sRuc,
                                                        const QString& sCasilla);

// ---- shared by the kinds ----

// The keyed-row writer, report columns and letter-coded types of the core.
using Importacion::CodigoDeLetra;
using Importacion::FilaPorClave;
using Importacion::Izq;

// The checks of a document number against its type, as the rentals, the
// contracts and the partners make them: field `campo`, the type as a number,
// and whether the number suits the type.
template <class L>
void AgregaReglasNumero(std::vector<Importacion::Regla<L>>& v, int campo, std::function<QString(const L&)> tipo,
                        std::function<bool(const L&)> valido, int formato = 0) {
    using R = Importacion::Regla<L>;
    v.push_back(R([=](const L& l) { return !l.c[campo].isEmpty() && !valido(l); },
                  "El número de documento es inválido", formato));
    v.push_back(R(
        [=](const L& l) {
            return !l.c[campo].isEmpty() && valido(l) && tipo(l) == QLatin1String("6") &&
                   !oUtilidad.ValidaRuc(l.c[campo]);
        },
        "El número de RUC es inválido", formato));
    v.push_back(R(
        [=](const L& l) {
            return !l.c[campo].isEmpty() && valido(l) && tipo(l) == QLatin1String("1") && l.c[campo].size() != 8;
        },
        "El Número de DNI debe ser de 8 dígitos", formato));
}

// A percentage written as the percentage boxes let one be typed: digits and
// at most one point ("12.5", "100", ".5"). A sign, a "%", a thousands
// separator or an exponent makes it none ("12.50%", "1,5", "1E1"): the
// windows would read another figure, or none, from it.
bool EsPorcentajeEscrito(const QString& t);

// Whether a percentage below 100 has more than two decimals: the characters
// after its first "."; `todoSinPunto`: one written without a point counts
// all its characters (the partners' rule, which refuses "050").
bool DecimalesDeMas(const QString& t, const Decimal& valor, bool todoSinPunto);

// The checks of how a percentage that its range lets through is written:
// one the percentage boxes would read as another figure, or none ("12.5%",
// "+50", "1,5"), is told so with the same words for every percentage of an
// import (the range's own messages tell the others). `conCero`: 0 is in
// the range (the depreciation rate).
template <class L>
void AgregaReglasEscritura(std::vector<Importacion::Regla<L>>& v, int campo,
                           std::function<Decimal(const L&)> valor, bool conCero) {
    using R = Importacion::Regla<L>;
    const auto malEscrito = [=](const L& l) {
        const Decimal x = valor(l);
        return !l.c[campo].isEmpty() && !EsPorcentajeEscrito(l.c[campo]) &&
               (conCero ? x >= Decimal(0) : x > Decimal(0)) && x <= Decimal(100);
    };
    v.push_back(R([=](const L& l) { return malEscrito(l) && l.c[campo].contains(u'%'); },
                  "El Porcentaje debe ser un número, sin el signo %."));
    v.push_back(R([=](const L& l) { return malEscrito(l) && !l.c[campo].contains(u'%'); },
                  "El Porcentaje debe ser un número."));
}

// A share of participation (contracts and partners) as it is stored: its
// figure with two decimals ("12.5" and "12.50" are "12.50", "100" is
// "100.00"), as the entry dialogs and the annexes keep percentages.
QString PorcentajeGuardado(const QString& t);

// The checks of a written percentage of participation (contracts and
// partners), field `campo` when it is not empty: at most 100, not negative,
// not 0, written as a percentage box takes it, at most two decimals, at
// most six characters. The depreciation rate of the fixed-asset kind takes
// the same writing (LineasActivos.cpp).
template <class L>
void AgregaReglasPorcentaje(std::vector<Importacion::Regla<L>>& v, int campo,
                            std::function<Decimal(const L&)> valor, bool todoSinPunto = false) {
    using R = Importacion::Regla<L>;
    v.push_back(R([=](const L& l) { return !l.c[campo].isEmpty() && valor(l) > Decimal(100); },
                  "La cantidad ingresada supera el máximo permitido."));
    v.push_back(R([=](const L& l) { return !l.c[campo].isEmpty() && valor(l) < Decimal(0); },
                  "El Porcentaje no puede ser negativo."));
    v.push_back(R([=](const L& l) { return !l.c[campo].isEmpty() && valor(l) == Decimal(0); },
                  "El Porcentaje no puede ser 0."));
    AgregaReglasEscritura<L>(v, campo, valor, false);
    v.push_back(R(
        [=](const L& l) {
            return EsPorcentajeEscrito(l.c[campo]) && DecimalesDeMas(l.c[campo], valor(l), todoSinPunto);
        },
        "El Porcentaje debe tener máximo 2 decimales."));
    v.push_back(R([=](const L& l) { return l.c[campo].size() > 6; },
                  "El Porcentaje ingresado debe tener memos de 6 caracteres."));
}

// What a name's refusal adds when a character of field `campo` (from 1) is
// not one the name boxes take (Utilitarios::TextoValido): the first such
// character, so that the user can find it (" El campo 5 tiene el carácter
// "–", que un nombre no admite."); a character the report cannot show, or
// one that shows as a blank, by its code (U+00A0). "" when every one is taken.
QString CaracterNoAdmitido(const QString& nombre, int campo);

// Per-kind builders (one file each).
std::unique_ptr<Importacion::TipoLinea> CreaGastos(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaExportaciones(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaActivos(const QString& sTipo);
// After a fixed-asset file whose every line was accepted: the annex takes
// every class, the ones the file left out emptied.
void TomaTodasLasClases();
std::unique_ptr<Importacion::TipoLinea> CreaPagos(const QString& sTipo);
std::unique_ptr<Importacion::TipoLinea> CreaAlquileres(const QString& sRuc);
std::unique_ptr<Importacion::TipoLinea> CreaColabora(const QString& sRuc);

}  // namespace Importadores
