#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QComboBox;

// Fillers of combo boxes and grid value lists from the parameter rows. A combo
// carries the code of each choice inside the item text (no item data):
// code-first items are read back from the left, code-last items from their
// last ten characters.

// One extra condition on the parameter rows of a filler. Built only from
// these fields, so no caller's text ever becomes SQL.
struct CondicionParam {
    enum class Campo { Argumento, ValArgumento, Funcion };  // Funcion: mid(Funcion, inicio, largo)
    enum class Operador { Igual, Distinto, En, NoEn, EsNumerico };
    Campo campo = Campo::Argumento;
    Operador operador = Operador::Igual;
    QVariantList valores;
    int inicio = 0, largo = 0;

    // val(Argumento) IN (numbers)
    static CondicionParam ValArgumentoEn(const QList<int>& numeros);
    // Argumento NOT IN (codes)
    static CondicionParam ArgumentoNoEn(const QStringList& codigos);
    // isnumeric(Argumento)
    static CondicionParam ArgumentoNumerico();
    // mid(Funcion, inicio, largo) = valor
    static CondicionParam FuncionIgual(int inicio, int largo, const QString& valor);
};
using FiltroParam = QList<CondicionParam>;

// Document types of parameter 044 whose usage flag at `posicion` is "1", in
// their display order; types 2 and 3 are never listed. Item: code ("01",
// "101"), "  -  ", name padded to 60, length, data type, length type.
void CargaComboTipoDoc(QComboBox* combo, int posicion, bool elementoBlanco);            // short names
void CargaComboTipoDocLargo(QComboBox* combo, int posicion, bool elementoBlanco);       // long names
void CargaComboTipoDocSin07(QComboBox* combo, int posicion, bool elementoBlanco);       // without 07
void CargaComboTipoDocSin101y102(QComboBox* combo, int posicion, bool elementoBlanco);  // without 101, 102
// Long names with types 2 and 3 offered, and never 99 (the consolidated type).
void CargaComboTipoDocSin99(QComboBox* combo, int posicion, bool elementoBlanco);

// Rows of list `numero`, text = Funcion from `desde` for `largo` characters,
// ordered by the code (orden 1) or the text (2). primeroDetalle: the text
// padded to 170 then the code; otherwise the code padded to 15, 5 blanks, text.
void CargaComboFuncion(QComboBox* combo, const QString& numero, const FiltroParam& filtro, int largo,
                       int desde, bool primeroDetalle, bool elementoBlanco, int orden);
// As CargaComboFuncion; without primeroDetalle the code goes last, after 300 blanks.
void CargaComboCodigoOculto(QComboBox* combo, const QString& numero, const FiltroParam& filtro, int largo,
                            int desde, bool primeroDetalle, bool elementoBlanco, int orden);
// Rows whose code matches a pattern ("*" any text, "?" one character), plus
// the filter. Item: code padded to 12, 5 blanks, text.
void CargaComboLike(QComboBox* combo, const QString& numero, const QString& patron, int largo, int desde,
                    bool elementoBlanco, int orden, const FiltroParam& filtro = {});
// Adds (without emptying) "code text" items ordered by code.
void CargaComboOrden(QComboBox* combo, const QString& numero, int largo, int desde);
// Adds an empty item and the rows filtered by a Funcion range equal to
// `patron` or, when both filter numbers are 0, by the whole Funcion matching
// the pattern. orden 0 means 2 and is written back.
void CargaComboParam(QComboBox* combo, const QString& numero, const QString& patron, int inicio, int largo,
                     int filtroInicio, int filtroLargo, short& orden);

// Selects the first item whose first n characters read as the same number as
// `valor`; the last item stays selected when none does.
void UbicaComboNumero(QComboBox* combo, const QString& valor, int n);
// Selects the first item whose last ten characters, trimmed, begin with the
// trimmed code (n characters); the last item stays selected when none does.
void UbicaComboCodigo(QComboBox* combo, const QString& codigo, int n);

// Value lists of grid columns: (stored value, text shown).
using ListaValores = QList<QPair<QString, QString>>;
// One item per row of list `numero`, ordered by the numeric code; the stored
// value is the code, or its numeric value when numerico.
ListaValores CargaListaParam(const QString& numero, int inicio, int largo, bool numerico);
// Every document type: numeric code and short name.
ListaValores CargaListaTipoDoc();
// One item per row of a table's cod_ubigeo (repeats included) with its names.
ListaValores CargaListaUbigeo(const QString& tabla);

// The query of the RUC taxpayers of CONT that the current user may see.
struct ConsultaSQL {
    QString sql;
    QVariantList valores;
};
ConsultaSQL CargaComboRuc(const QString& formulario);
