#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "Decimal.h"
#include "importacion/LectorLineas.h"

// The import core: what every importer of user files shares (the detail
// importers, the partners importer, the counterpart balances, the trial
// balance, the archive importers). Headless: the windows only show it.
//
// An import file is a text file of lines whose every field is followed by
// "|". An import runs in passes over the file (LectorLineas holds one line
// at a time, so memory does not grow with the file, and keeps a private copy
// of what the first pass read, which the later passes read):
//   1. RevisaForma: the shape of every line, before anything is written;
//      the first bad line stops the import with its message.
//   2. ImportaLineas: each line split into its trimmed fields (SeparaCampos),
//      handed to a kind's checks and saver (TipoLinea), inside ONE
//      transaction on dbBase. Every accepted line is saved and every refused
//      line reported; a failure of a saver, of the file or of the commit, or
//      a cancelled import, writes nothing.
// The problems of the lines go to an Informe (the print-markup error report
// of InformeImportacion.h, or a list of the caller's own).
//
// Progress and cancel go through Avance: a window connects it to its
// QProgressBar and lets pending input run, so that its Salir can cancel.
//
// Typical use (see src/importers for the detail and partners importers):
//   Importacion::LectorLineas lector;
//   if (!lector.Abre(ruta)) ...;
//   const auto forma = Importacion::RevisaForma(lector, {3, false}, &avance);
//   if (forma.falla != Importacion::FallaForma::Ninguna) ... show its message
//   if (forma.lineas == 0) ... "no data"
//   MiTipo tipo(...);            // implements TipoLinea
//   MiInforme informe(...);      // implements Informe
//   const auto r = Importacion::ImportaLineas(lector, 3, tipo, informe, &avance);
//   if (r.estado == Importacion::Estado::Error) ... r.error
namespace Importacion {

// The fields of one line, element k-1 holding field k (trimmed); the kinds'
// checks may rewrite elements (a letter code turned into its number).
using Campos = QStringList;

// Where the problems of the lines go: one text per problem.
class Informe {
public:
    virtual ~Informe() = default;
    virtual void InsertaLineaRep(const QString& texto) = 0;
};

// One kind of import line: its checks and its saver.
class TipoLinea {
public:
    virtual ~TipoLinea() = default;
    // Checks one line. Every problem is written to the informe; false when
    // the line must not be saved. bNuevo: true for a line that adds a row,
    // false for one that updates an existing row, in which case the check
    // also adds 1 to iModificados and writes its notice.
    virtual bool ValidaLinea(Campos& aCampos, bool& bNuevo, int& iModificados, Informe& informe) = 0;
    // Before an accepted line is saved: false ends the pass there, the line
    // unsaved (a limit of rows). The lines before it are kept.
    virtual bool Admite(bool /*bNuevo*/, int /*iModificados*/) { return true; }
    // Saves an accepted line (adds or updates its row). A database failure
    // throws FalloSQL (Ejecucion.h); the import then writes nothing.
    virtual void GrabaLinea(const Campos& aCampos) = 0;
    // The import ends without keeping its rows: undo what the saver keeps
    // outside the database (a shared matrix, a counter).
    virtual void Descarta() {}

    // The line being checked and saved, from 1 (ImportaLineas sets it), for
    // the report lines that name their line.
    qint64 iLinea = 0;
    // For the lines of a workbook, the sheet's row of each (line n in
    // element n-1); empty for a text file.
    QVector<int> filasLibro;
    // How the report names the current line: "Línea n" of a text file, or
    // "Fila r", the row the sheet shows, for a line of a workbook.
    QString Donde() const;
};

struct Conteos {
    int adicionados = 0;
    int modificados = 0;
    int rechazados = 0;
    // The lines saved, whether they added a row, updated one or only took
    // one away (a month of casilla 128 without amounts).
    int tomados = 0;
};

// Progress of a pass. Every call may let pending input run.
class Avance {
public:
    virtual ~Avance() = default;
    // A pass starts over a file of `total` bytes.
    virtual void Inicia(qint64 /*total*/) {}
    // `hecho` bytes read; the counts so far (zero in the shape pass).
    virtual void Avanza(qint64 /*hecho*/, const Conteos& /*conteos*/) {}
    // Asked between lines: true stops the import, which then writes nothing.
    virtual bool Cancelado() { return false; }
};

// ---- Pass 1: the shape of every line ----

struct Forma {
    int separadores = 0;   // "|" a line holds
    bool alMenos = false;  // true: more separators pass (the rest is not read)
};

enum class FallaForma {
    Ninguna,
    SinSeparadorFinal,  // the trimmed line does not end in "|"
    NumeroCampos,       // not the number of separators the kind wants
    Cancelada,
    Lectura,  // the file, or the copy of it, cannot be read or written
};

struct ResultadoForma {
    FallaForma falla = FallaForma::Ninguna;
    qint64 lineas = 0;  // lines read (up to the bad one)
    qint64 linea = 0;   // the bad line, from 1
};

// Reads the whole file (which also decides its encoding) and stops at the
// first line that fails. An empty line fails the end test.
ResultadoForma RevisaForma(LectorLineas& lector, const Forma& forma, Avance* avance = nullptr);

// The standard texts of the two shape failures.
QString MensajeForma(FallaForma falla);

// What an import that was stopped, or that failed once it had begun to
// write, says besides its own message: nothing of the file was kept.
QString MensajeNadaGrabado();
QString MensajeCancelada();

// ---- Pass 2: the lines ----

// Splits a line into its first `n` fields, trimmed, into aCampos (resized to
// at least `tamano` elements; the others are emptied). A missing separator
// leaves the rest of the line in the last field it reaches.
void SeparaCampos(const QString& linea, int n, Campos& aCampos, int tamano = 0);

// The first of the first `n` fields (from 1) that holds a control character
// (NUL, a tab, any C0 or C1 control, DEL); 0 when none does. No column of
// the system takes one.
int CampoConControl(const Campos& aCampos, int n);

// What a workbook's conversion writes in place of a "|" inside a cell (the
// control character FS), so that the line is refused naming the "|".
constexpr char16_t kBarraDeCelda = 0x1C;

// Why field k (from 1), which holds a control character, refuses its line:
// "el campo k contiene un carácter de control.", or, for a "|" of a
// workbook's cell, that it holds the "|" that separates the fields.
QString MotivoControl(const QString& campo, int k);

enum class Estado {
    Terminado,  // every line read; the accepted lines kept
    Limitado,   // TipoLinea::Admite ended the pass; the lines before it kept
    Cancelado,  // Avance::Cancelado: nothing written
    Error,      // a saver, the file or the commit failed: nothing written; see `error`
};

struct ResultadoImportacion {
    Estado estado = Estado::Terminado;
    Conteos conteos;
    bool guardado = false;  // the transaction was committed
    int numeroError = 0;    // Estado::Error: the number and text to show
    QString error;
};

// Runs every line through the kind in one transaction on dbBase (a savepoint
// when the caller holds one). A refused line never stops the pass: the
// accepted lines are kept and the refused ones reported. A line whose fields
// hold a control character is refused by the core ("Línea n: ..."), as is a
// line whose number overflows. A failure inside ValidaLinea (a look-up) is
// handed to `falloValidacion` and the line counts as refused. A saver's or
// the file's failure, or a cancel, rolls back and calls TipoLinea::Descarta.
// A rule of the tables that the engine still finds broken (the kinds check
// the widths first, LargosColumnas.h) is told in the system's words, with
// its line (ErrorDelSistema).
ResultadoImportacion ImportaLineas(LectorLineas& lector, int campos, TipoLinea& tipo, Informe& informe,
                                   Avance* avance = nullptr, int tamanoCampos = 21,
                                   const std::function<void(int, const QString&)>& falloValidacion = {});

// A statement prepared once on dbBase and run for many lines, straight on
// the engine (an import runs it once or twice a line). Values are bound by
// position: null, integers, reals and texts. A failure throws FalloSQL
// (Ejecucion.h), as every saver's failures do.
class Sentencia {
public:
    explicit Sentencia(const QString& sql);
    ~Sentencia();
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    // Runs an action statement.
    void Ejecuta(const QVariantList& valores);
    // First column of the first row; an invalid QVariant without a row.
    QVariant Valor(const QVariantList& valores);
    // First column of every row.
    QVariantList Columna(const QVariantList& valores);

private:
    void Prepara(const QVariantList& valores);
    [[noreturn]] void Falla(int codigo);
    QVariant Lee(int columna) const;

    QString sql_;
    void* stmt_ = nullptr;
    void* db_ = nullptr;
};

// ---- Pieces the kinds' rules share ----

// Numeric value: the number the beginning of the text spells (blanks
// skipped; 0 when it spells none).
Decimal ValorNumerico(const QString& texto);
// Reads as a number: the whole trimmed text is a number.
bool EsNumeroEscrito(const QString& texto);
// Whole number: the whole trimmed text is an optional sign and digits. A
// blank field counts as a whole number of value 0 (each kind says on its own
// what a blank field means).
bool EsEnteroEscrito(const QString& texto);
// A figure (an amount, a percentage) with the minus sign a spreadsheet
// program writes in a text file read as "-": Gnumeric writes a negative
// number shown through a format as "−300" (U+2212 MINUS SIGN) in UTF-8, and
// as "–300" in Windows-1252, which has no minus sign (byte 0x96, U+2013 EN
// DASH). Any other text unchanged. Every figure an import reads from a file
// passes through here, SinSeparadoresMiles included.
QString CifraLeida(const QString& texto);
// The same on the fields of a line given by their index.
void LeeCifras(Campos& aCampos, std::initializer_list<int> indices);
// An amount as the checks read it (CifraLeida), and when it is written with
// correct thousands groups, as spreadsheets export a formatted number
// ("45,000", "-1,234,567", "1,500.50"), as the plain number ("45000"); the
// groups of any other text stay, so that "45,00", "4,5000" or ",450" are
// refused by the checks.
QString SinSeparadoresMiles(const QString& texto);
// The same on the fields of a line given by their index.
void QuitaSeparadoresMiles(Campos& aCampos, std::initializer_list<int> indices);
// The one form a whole amount is stored in, whichever way it was written:
// its digits without leading zeros, a minus when it is negative ("+2500" is
// "2500", "007" is "7", "-0" is "0", "-007" is "-7"); a blank gives "". Any
// other text (one the checks refuse) is given back unchanged.
QString ImporteGuardado(const QString& texto);
// A code written with digits only (leading zeros allowed), as the text of its
// number ("06" gives "6"); "" when the text is not such a code.
QString CodigoEntero(const QString& texto);
// The first `n` characters of the text in upper case.
QString MayusculasCortadas(const QString& texto, int n);

}  // namespace Importacion
