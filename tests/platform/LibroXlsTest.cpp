// The .xls reader: workbook streams built record by record for what
// spreadsheet programs write only now and then (a string split between
// records, a formula's text result, the 95 format's code pages, a damaged
// stream), and workbooks saved by real programs.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <limits>
#include <vector>

#include "ImprimeQString.h"
#include "LibroXls.h"

namespace {

using Xls::Estado;
using Xls::Tipo;

QByteArray U8(int v) { return QByteArray(1, static_cast<char>(v)); }
QByteArray U16(int v) { return U8(v & 0xFF) + U8((v >> 8) & 0xFF); }
QByteArray U32(uint32_t v) { return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16)); }
QByteArray F64(double v) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);  // the machines we build on are little-endian, like the format
    return b;
}
QByteArray Latin1(const char* s) { return QByteArray(s); }
QByteArray Utf16(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += U16(c.unicode());
    return b;
}

QByteArray Reg(int id, const QByteArray& datos) { return U16(id) + U16(static_cast<int>(datos.size())) + datos; }
QByteArray Bof(int tipo, int version = 0x0600) {
    return Reg(0x0809, U16(version) + U16(tipo) + U16(0) + U16(0) + U32(0) + U32(0));
}
QByteArray Eof() { return Reg(0x000A, {}); }
// Row, column and format of a cell.
QByteArray Pos(int fila, int col, int xf = 0) { return U16(fila) + U16(col) + U16(xf); }
QByteArray Numero(int fila, int col, double v, int xf = 0) { return Reg(0x0203, Pos(fila, col, xf) + F64(v)); }
QByteArray LabelSst(int fila, int col, uint32_t i) { return Reg(0x00FD, Pos(fila, col) + U32(i)); }
QByteArray Xf(int ifmt) { return Reg(0x00E0, U16(0) + U16(ifmt) + QByteArray(16, '\0')); }
QByteArray Formato(int ifmt, const char* s) {
    return Reg(0x041E, U16(ifmt) + U16(static_cast<int>(std::strlen(s))) + U8(0) + Latin1(s));
}
// A formula's cached result: a number, or a kind (0 text, 1 logical, 2
// error, 3 empty) and its value.
QByteArray Formula(int fila, int col, const QByteArray& resultado, int xf = 0) {
    return Reg(0x0006, Pos(fila, col, xf) + resultado + U16(0) + U32(0) + U16(3) + QByteArray(3, '\x1E'));
}
QByteArray Resultado(int tipo, int valor) { return U8(tipo) + U8(0) + U8(valor) + QByteArray(3, '\0') + U16(0xFFFF); }

// A workbook stream: the globals, then one substream a sheet in the order
// of their entries, each entry pointing at its substream.
struct Libro {
    struct Hoja {
        QByteArray nombre;
        int tipo = 0;         // 0 worksheet, 2 chart
        QByteArray cuerpo;    // the records between the sheet's BOF and EOF
        int bof = 0x0010;
        bool posCorrecta = true;
    };
    int version = 0x0600;
    QByteArray globales;
    std::vector<Hoja> hojas;

    QByteArray Flujo() const {
        auto entradas = [&](const std::vector<uint32_t>& pos) {
            QByteArray e;
            for (size_t i = 0; i < hojas.size(); ++i) {
                const QByteArray nombre = version == 0x0600 ? U8(static_cast<int>(hojas[i].nombre.size())) + U8(0) + hojas[i].nombre
                                                            : U8(static_cast<int>(hojas[i].nombre.size())) + hojas[i].nombre;
                e += Reg(0x0085, U32(hojas[i].posCorrecta ? pos[i] : 7) + U8(0) + U8(hojas[i].tipo) + nombre);
            }
            return e;
        };
        std::vector<uint32_t> pos(hojas.size(), 0);
        uint32_t p = static_cast<uint32_t>((Bof(5, version) + globales + entradas(pos) + Eof()).size());
        QByteArray sub;
        for (size_t i = 0; i < hojas.size(); ++i) {
            pos[i] = p + static_cast<uint32_t>(sub.size());
            sub += Bof(hojas[i].bof, version) + hojas[i].cuerpo + Eof();
        }
        return Bof(5, version) + globales + entradas(pos) + Eof() + sub;
    }
};

Libro UnaHoja(const QByteArray& globales, const QByteArray& cuerpo, int version = 0x0600) {
    Libro l;
    l.version = version;
    l.globales = globales;
    l.hojas.push_back({"Hoja1", 0, cuerpo});
    return l;
}

Xls::Hoja Lee(const QByteArray& flujo) {
    Xls::Hoja h;
    EXPECT_EQ(Xls::LeeFlujo(flujo, &h), Estado::Leido);
    return h;
}

TEST(LibroXlsFlujo, SharedStringsCrossIntoTheirContinueRecords) {
    const QString largo = QStringLiteral("abcde") + QStringLiteral("ŁÓDŹ!");
    // The SST: its counts, "Hola", then the first five characters of a
    // string of ten; the CONTINUE goes on with a flags byte that turns the
    // characters into two bytes each.
    const QByteArray sst = Reg(0x00FC, U32(4) + U32(4) + U16(4) + U8(0) + "Hola" + U16(10) + U8(0) + "abcde");
    // Then a formatted string whose header starts a record (no flags byte
    // of its own there) and whose formatting runs go on into the next
    // record, which also holds a string with phonetic data.
    const QByteArray c1 = Reg(0x003C, U8(1) + Utf16(QStringLiteral("ŁÓDŹ!")) + U16(2) + U8(0x08) + U16(1) + "xy" + U16(0));
    const QByteArray c2 = Reg(0x003C, U16(0) + U16(3) + U8(0x04) + U32(3) + "fin" + "abc");
    // Empty CONTINUE records between strings and after the last one.
    const QByteArray vacios = Reg(0x003C, {}).repeated(20000);
    const Xls::Hoja h =
        Lee(UnaHoja(sst + c1 + vacios + c2 + vacios,
                    LabelSst(0, 0, 0) + LabelSst(0, 1, 1) + LabelSst(1, 0, 2) + LabelSst(1, 1, 3))
                .Flujo());
    EXPECT_EQ(h.Lee(0, 0).texto, "Hola");
    EXPECT_EQ(h.Lee(0, 1).texto, largo);
    EXPECT_EQ(h.Lee(1, 0).texto, "xy");
    EXPECT_EQ(h.Lee(1, 1).texto, "fin");
    EXPECT_EQ(h.Filas(), 2u);
}

// A cell's own string may go on into CONTINUE records too, each with its
// flags byte.
TEST(LibroXlsFlujo, CellStringsGoOnIntoTheirContinueRecords) {
    const QByteArray cuerpo = Reg(0x0204, Pos(0, 0) + U16(9) + U8(0) + "corto") + Reg(0x003C, {}) +
                              Reg(0x003C, U8(1) + Utf16(QStringLiteral("_Ñu!"))) +
                              Reg(0x00D6, Pos(0, 1) + U16(4) + U8(0) + "ab") +
                              Reg(0x003C, U8(0) + "cd" + U16(0)) + Numero(0, 2, 5);
    const Xls::Hoja h = Lee(UnaHoja({}, cuerpo).Flujo());
    EXPECT_EQ(h.Lee(0, 0).texto, QStringLiteral("corto_Ñu!"));
    EXPECT_EQ(h.Lee(0, 1).texto, "abcd");
    EXPECT_EQ(h.Lee(0, 2).texto, "5");
}

TEST(LibroXlsFlujo, FormulasGiveTheResultTheSheetShowed) {
    const QString texto = QStringLiteral("Peña ") + QStringLiteral("Łódź");
    const QByteArray cuerpo =
        Formula(0, 0, F64(8999.6 + 0.4)) +
        // A text result: a shared formula's record comes before the STRING,
        // whose characters go on in a CONTINUE of two-byte characters.
        Formula(0, 1, Resultado(0, 0)) + Reg(0x04BC, QByteArray(8, '\0')) +
        Reg(0x0207, U16(texto.size()) + U8(0) + "Pe\xF1" "a ") + Reg(0x003C, U8(1) + Utf16(QStringLiteral("Łódź"))) +
        Formula(1, 0, Resultado(1, 1)) + Formula(1, 1, Resultado(1, 0)) + Formula(1, 2, Resultado(2, 0x07)) +
        Formula(1, 3, Resultado(2, 0x2A)) + Formula(1, 4, Resultado(3, 0)) +
        // A text result whose STRING never comes stays empty.
        Formula(2, 0, Resultado(0, 0)) + Numero(2, 1, 5) + Reg(0x0207, U16(3) + U8(0) + "mal") +
        Numero(3, 0, std::numeric_limits<double>::infinity()) + Reg(0x0205, Pos(3, 1) + U8(1) + U8(0)) +
        Reg(0x0205, Pos(3, 2) + U8(0x17) + U8(1));
    const Xls::Hoja h = Lee(UnaHoja({}, cuerpo).Flujo());
    struct Caso {
        int fila, col;
        Tipo tipo;
        QString texto;
    };
    const std::vector<Caso> casos = {
        {0, 0, Tipo::Numero, "9000"},     {0, 1, Tipo::Texto, texto},      {1, 0, Tipo::Logico, "VERDADERO"},
        {1, 1, Tipo::Logico, "FALSO"},    {1, 2, Tipo::Error, "#DIV/0!"},   {1, 3, Tipo::Error, "#N/A"},
        {1, 4, Tipo::Vacia, ""},          {2, 0, Tipo::Texto, ""},          {2, 1, Tipo::Numero, "5"},
        {3, 0, Tipo::Error, "#NUM!"},     {3, 1, Tipo::Logico, "VERDADERO"}, {3, 2, Tipo::Error, "#REF!"},
    };
    for (const Caso& c : casos) {
        const Xls::Celda x = h.Lee(c.fila, c.col);
        EXPECT_EQ(x.tipo, c.tipo) << c.fila << "," << c.col;
        EXPECT_EQ(x.texto, c.texto) << c.fila << "," << c.col;
    }
}

TEST(LibroXlsFlujo, PackedNumbersAndTheirRuns) {
    auto rk = [](int fila, int col, uint32_t v) { return Reg(0x027E, Pos(fila, col) + U32(v)); };
    auto alto = [](double v) {  // the high half of a double, as RK keeps it
        uint64_t b;
        std::memcpy(&b, &v, 8);
        return static_cast<uint32_t>(b >> 32);
    };
    const QByteArray cuerpo = rk(0, 0, (1234u << 2) | 2) + rk(0, 1, (12345u << 2) | 3) +
                              rk(0, 2, static_cast<uint32_t>(-7 * 4) | 2) + rk(0, 3, alto(2.5)) + rk(0, 4, alto(1.5) | 1) +
                              Reg(0x00BD, Pos(1, 1, 0) + U32((5u << 2) | 2) + U16(0) + U32((6u << 2) | 2) + U16(2));
    const Xls::Hoja h = Lee(UnaHoja({}, cuerpo).Flujo());
    const QStringList esperado = {"1234", "123.45", "-7", "2.5", "0.015"};
    for (int c = 0; c < esperado.size(); ++c) EXPECT_EQ(h.Lee(0, c).texto, esperado[c]) << c;
    EXPECT_EQ(h.Lee(1, 0).tipo, Tipo::Vacia);
    EXPECT_EQ(h.Lee(1, 1).texto, "5");
    EXPECT_EQ(h.Lee(1, 2).texto, "6");
    EXPECT_EQ(h.Lee(1, 3).tipo, Tipo::Vacia);
}

// A number in a cell whose format is `formato` (a format of the workbook,
// or the built-in one of that index when `formato` is empty).
struct CasoFormato {
    const char* formato;
    int indice;
    double valor;
    bool base1904;
    Tipo tipo;
    const char* texto;
};
void PrintTo(const CasoFormato& c, std::ostream* os) { *os << (c.formato ? c.formato : "") << " #" << c.indice; }

class FormatoXls : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoXls, ShowsTheNumberAsItsFormatDoes) {
    const CasoFormato& c = GetParam();
    QByteArray globales;
    if (c.base1904) globales += Reg(0x0022, U16(1));
    if (c.formato) globales += Formato(c.indice, c.formato);
    globales += Xf(0) + Xf(c.indice);
    const Xls::Hoja h = Lee(UnaHoja(globales, Numero(0, 0, c.valor, 1) + Numero(0, 1, c.valor, 5)).Flujo());
    const Xls::Celda x = h.Lee(0, 0);
    EXPECT_EQ(x.tipo, c.tipo);
    EXPECT_EQ(x.texto.toStdString(), c.texto);
    EXPECT_EQ(h.Lee(0, 1).tipo, Tipo::Numero);  // a format the workbook does not hold
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, FormatoXls,
    ::testing::Values(
        CasoFormato{nullptr, 14, 43539, false, Tipo::Fecha, "15/03/2019"},
        CasoFormato{nullptr, 22, 43539.4375, false, Tipo::FechaHora, "15/03/2019 10:30"},
        CasoFormato{nullptr, 20, 0.4375, false, Tipo::Hora, "10:30"},
        CasoFormato{nullptr, 21, 0.4375, false, Tipo::Hora, "10:30:00"},
        CasoFormato{nullptr, 4, 1234.5, false, Tipo::Numero, "1234.5"},
        CasoFormato{"DD/MM/YYYY", 164, 43539.99, false, Tipo::Fecha, "15/03/2019"},
        CasoFormato{"[$-280A]d\\-mmm\\-yy;@", 165, 43539, false, Tipo::Fecha, "15/03/2019"},
        CasoFormato{"yyyy-mm-dd hh:mm", 166, 43539.75, false, Tipo::FechaHora, "15/03/2019 18:00"},
        CasoFormato{"mm:ss", 167, 0.5, false, Tipo::Hora, "12:00:00"},
        CasoFormato{"[h]:mm", 168, 0.25, false, Tipo::Hora, "06:00"},
        CasoFormato{"[mm]:ss", 175, 0.5, false, Tipo::Hora, "12:00:00"},
        CasoFormato{"h AM/PM", 169, 0.75, false, Tipo::Hora, "18:00"},
        // A time shown without seconds gives none; a quoted "s" shows none.
        CasoFormato{"hh:mm", 192, 0, false, Tipo::Hora, "00:00"},
        CasoFormato{"hh:mm\" hs\"", 193, 0.5, false, Tipo::Hora, "12:00"},
        CasoFormato{"hh:mm:ss", 194, 0.4375, false, Tipo::Hora, "10:30:00"},
        CasoFormato{"mmmm", 170, 43539, false, Tipo::Fecha, "15/03/2019"},
        CasoFormato{"#,##0 \"días\"", 171, 45, false, Tipo::Numero, "45"},
        CasoFormato{"[Red]#,##0.00;\\d0", 172, -3.25, false, Tipo::Numero, "-3.25"},
        CasoFormato{"General", 173, 1e20, false, Tipo::Numero, "1E+20"},
        CasoFormato{"dd/mm/yyyy", 174, -1, false, Tipo::Numero, "-1"},  // no day before the first
        CasoFormato{nullptr, 14, 42077, true, Tipo::Fecha, "15/03/2019"},
        CasoFormato{nullptr, 14, 0, true, Tipo::Fecha, "01/01/1904"},
        CasoFormato{nullptr, 14, 59, false, Tipo::Fecha, "28/02/1900"},
        CasoFormato{nullptr, 14, 60, false, Tipo::Fecha, "29/02/1900"},
        CasoFormato{nullptr, 14, 61, false, Tipo::Fecha, "01/03/1900"},
        CasoFormato{nullptr, 22, 43539.999999, false, Tipo::FechaHora, "16/03/2019 00:00"},
        // An integer format of zeros pads a whole number with them; one with
        // a fraction, which the sheet would round, is given as it is.
        CasoFormato{"00000000", 176, 1234567, false, Tipo::Numero, "01234567"},
        CasoFormato{"000", 177, 7, false, Tipo::Numero, "007"},
        CasoFormato{"00000000", 178, -42, false, Tipo::Numero, "-00000042"},
        CasoFormato{"[Blue]00000;[Red]-00000", 179, 123, false, Tipo::Numero, "00123"},
        CasoFormato{"00000000", 180, 1234567.6, false, Tipo::Numero, "1234567.6"},
        CasoFormato{"00000000", 181, 123456789, false, Tipo::Numero, "123456789"},
        CasoFormato{"\"DNI \"00000000", 182, 1234567, false, Tipo::Numero, "1234567"},
        CasoFormato{"#,##0", 183, 45000, false, Tipo::Numero, "45000"},
        // A percentage gives the figure shown, without its sign.
        CasoFormato{nullptr, 9, 0.2, false, Tipo::Numero, "20"},
        CasoFormato{nullptr, 10, 0.1234, false, Tipo::Numero, "12.34"},
        CasoFormato{"0%", 184, 0.2, false, Tipo::Numero, "20"},
        CasoFormato{"0.00%", 185, 0.125, false, Tipo::Numero, "12.5"},
        CasoFormato{"0%", 186, 0.145, false, Tipo::Numero, "15"},
        CasoFormato{"0%", 187, 0.125, false, Tipo::Numero, "13"},
        CasoFormato{"#,##0.0%;[Red]-#,##0.0%", 188, -1.5, false, Tipo::Numero, "-150"},
        CasoFormato{"0.00%", 189, 1e20, false, Tipo::Numero, "1E+22"},
        CasoFormato{"0\\%", 190, 20, false, Tipo::Numero, "20"},  // a literal "%": no hundredfold
        CasoFormato{"0\"%\"", 191, 20, false, Tipo::Numero, "20"}));

TEST(LibroXlsFlujo, ReadsTheFirstWorksheetInTabOrder) {
    Libro l;
    // A chart sheet first; then the first worksheet, whose entry points at
    // the wrong place (its substream is found by its place); a chart inside
    // it with a number of its own; then the second worksheet.
    l.hojas.push_back({"Grafico", 2, Numero(0, 0, 1), 0x0020});
    l.hojas.push_back({"Primera", 0, Numero(0, 0, 2) + Bof(0x0020) + Numero(0, 0, 99) + Eof() + Numero(0, 1, 3), 0x0010, false});
    l.hojas.push_back({"Segunda", 0, Numero(0, 0, 4)});
    const Xls::Hoja h = Lee(l.Flujo());
    EXPECT_EQ(h.Nombre(), "Primera");
    EXPECT_EQ(h.Lee(0, 0).texto, "2");
    EXPECT_EQ(h.Lee(0, 1).texto, "3");
    EXPECT_EQ(h.Celdas(), 2u);
}

// Texts of the 95 format are bytes in the workbook's code page.
struct CasoPagina {
    int pagina;
    QByteArray bytes;
    QString texto;
};
void PrintTo(const CasoPagina& c, std::ostream* os) { *os << c.pagina; }

class PaginaXls : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(PaginaXls, DecodesTheTextsOfThe95Format) {
    const CasoPagina& c = GetParam();
    const QByteArray label = Reg(0x0204, Pos(0, 0) + U16(static_cast<int>(c.bytes.size())) + c.bytes);
    const QByteArray string = Reg(0x0207, U16(static_cast<int>(c.bytes.size())) + c.bytes);
    Libro l = UnaHoja(Reg(0x0042, U16(c.pagina)), label + Formula(0, 1, Resultado(0, 0)) + string, 0x0500);
    l.hojas[0].nombre = c.bytes;
    const Xls::Hoja h = Lee(l.Flujo());
    EXPECT_EQ(h.Lee(0, 0).texto, c.texto);
    EXPECT_EQ(h.Lee(0, 1).texto, c.texto);
    EXPECT_EQ(h.Nombre(), c.texto);
}

INSTANTIATE_TEST_SUITE_P(Paginas, PaginaXls,
                         ::testing::Values(CasoPagina{1252, "Pe\xF1" "a \x96 \x80", QStringLiteral("Peña – €")},
                                           CasoPagina{1251, "\xCF\xF0\xE8", QStringLiteral("При")},
                                           CasoPagina{850, "\xA5\x61", QStringLiteral("Ña")},
                                           CasoPagina{10000, "\x96", QStringLiteral("ñ")},
                                           CasoPagina{1200, Utf16(QStringLiteral("Peña")), QStringLiteral("Peña")},
                                           CasoPagina{1200, "Hola", QStringLiteral("Hola")},
                                           CasoPagina{1200, QByteArray(), QString()}));

// Streams that are not a workbook the reader can give, each refused.
struct CasoRechazo {
    const char* nombre;
    QByteArray flujo;
    Estado estado;
};
void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class RechazoXls : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoXls, RefusesAndKeepsNothing) {
    const CasoRechazo& c = GetParam();
    Xls::Hoja h;
    EXPECT_EQ(Xls::LeeFlujo(c.flujo, &h), c.estado);
    EXPECT_EQ(h.Celdas(), 0u);
    EXPECT_EQ(h.Filas(), 0u);
}

Libro SinHojas() {
    Libro l = UnaHoja({}, {});
    l.hojas[0].tipo = 2;
    l.hojas[0].bof = 0x0020;
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Rechazos, RechazoXls,
    ::testing::Values(
        CasoRechazo{"Vacio", {}, Estado::NoEsLibro},
        CasoRechazo{"Cifrado", UnaHoja(Reg(0x002F, U16(1) + QByteArray(52, '\x11')), Numero(0, 0, 1)).Flujo(),
                    Estado::Protegido},
        CasoRechazo{"SinBof", Numero(0, 0, 1) + UnaHoja({}, {}).Flujo(), Estado::NoEsLibro},
        CasoRechazo{"VersionAntigua", UnaHoja({}, Numero(0, 0, 1), 0x0400).Flujo(), Estado::NoEsLibro},
        CasoRechazo{"SinHojaDeCalculo", SinHojas().Flujo(), Estado::NoEsLibro},
        CasoRechazo{"RegistroMasLargoQueElFlujo",
                    UnaHoja({}, Numero(0, 0, 1) + U16(0x0203) + U16(0xFFFF) + "abc").Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"HojaSinFin", UnaHoja({}, Numero(0, 0, 1)).Flujo().chopped(4), Estado::NoEsLibro},
        CasoRechazo{"HojaCortada", UnaHoja({}, Numero(0, 0, 1)).Flujo().chopped(7), Estado::NoEsLibro},
        CasoRechazo{"Grande", QByteArray(Xls::kTamanoMaximo + 1, '\0'), Estado::Grande},
        // A string longer than its record and the CONTINUE records after it:
        // the workbook is damaged, never read with an empty cell.
        CasoRechazo{"LabelLargo", UnaHoja({}, Reg(0x0204, Pos(0, 0) + U16(9) + U8(0) + "corto")).Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"LabelLargo95", UnaHoja({}, Reg(0x0204, Pos(0, 0) + U16(9) + "corto"), 0x0500).Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"RstringLargo",
                    UnaHoja({}, Reg(0x00D6, Pos(0, 0) + U16(9) + U8(0) + "corto") + Reg(0x003C, U8(0) + "ab"))
                        .Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"StringLargo",
                    UnaHoja({}, Formula(0, 0, Resultado(0, 0)) + Reg(0x0207, U16(9) + U8(0) + "cor") +
                                    Reg(0x003C, U8(0) + "to") + Reg(0x003C, {}))
                        .Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{
            "SstLargo",
            UnaHoja(Reg(0x00FC, U32(1) + U32(1) + U16(9) + U8(0) + "corto"), LabelSst(0, 0, 0)).Flujo(),
            Estado::NoEsLibro},
        CasoRechazo{"SstCortado",
                    UnaHoja(Reg(0x00FC, U32(2) + U32(2) + U16(4) + U8(0) + "Hola" + U16(6) + U8(0) + "abc"),
                            LabelSst(0, 0, 0))
                        .Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"SstSinCuentas", UnaHoja(Reg(0x00FC, U32(1)), {}).Flujo(), Estado::NoEsLibro},
        CasoRechazo{"CadenaQueElSstNoTiene",
                    UnaHoja(Reg(0x00FC, U32(1) + U32(1) + U16(4) + U8(0) + "Hola"),
                            LabelSst(0, 0, 0) + LabelSst(1, 0, 1))
                        .Flujo(),
                    Estado::NoEsLibro},
        CasoRechazo{"CadenaSinSst", UnaHoja({}, LabelSst(0, 0, 0)).Flujo(), Estado::NoEsLibro}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(LibroXlsFlujo, EveryCutOfAGoodStreamIsRefused) {
    const QByteArray sst = Reg(0x00FC, U32(1) + U32(1) + U16(6) + U8(0) + "abc") + Reg(0x003C, U8(1) + Utf16("def"));
    const QByteArray flujo =
        UnaHoja(sst + Formato(164, "dd/mm/yyyy") + Xf(0) + Xf(164),
                LabelSst(0, 0, 0) + Numero(0, 1, 43539, 1) + Formula(0, 2, Resultado(0, 0)) + Reg(0x0207, U16(2) + U8(0) + "ok"))
            .Flujo();
    ASSERT_EQ(Lee(flujo).Lee(0, 0).texto, "abcdef");
    for (qsizetype n = 0; n < flujo.size(); ++n) {
        Xls::Hoja h;
        EXPECT_NE(Xls::LeeFlujo(flujo.left(n), &h), Estado::Leido) << n;
    }
}

// Workbooks saved by spreadsheet programs: texts past what the written
// text file can hold, and the dates of a workbook counted from 1904.
struct CasoArchivo {
    const char* archivo;
    unsigned fila, col;
    Tipo tipo;
    QString texto;
};
void PrintTo(const CasoArchivo& c, std::ostream* os) { *os << c.archivo << " " << c.fila << "," << c.col; }

class ArchivoXls : public ::testing::TestWithParam<CasoArchivo> {};

TEST_P(ArchivoXls, HoldsWhatTheProgramShowed) {
    const CasoArchivo& c = GetParam();
    Xls::Hoja h;
    ASSERT_EQ(Xls::AbreLibro(QStringLiteral(ORV_FIXTURES_DIR "/libros/") + c.archivo, &h), Estado::Leido);
    EXPECT_EQ(h.Nombre(), "Hoja1");
    const Xls::Celda x = h.Lee(c.fila, c.col);
    EXPECT_EQ(x.tipo, c.tipo);
    EXPECT_EQ(x.texto, c.texto);
}

const QString kLodz = QStringLiteral("Łódź ñandú ").repeated(1000);
const QString kAb = QStringLiteral("ab").repeated(5000);

INSTANTIATE_TEST_SUITE_P(
    Archivos, ArchivoXls,
    ::testing::Values(
        // A shared string of two-byte characters over three records.
        CasoArchivo{"propios/libreoffice/textos.xls", 5, 1, Tipo::Texto, kLodz},
        CasoArchivo{"propios/gnumeric/textos.xls", 5, 1, Tipo::Texto, kLodz},
        // A formula's text result over two records (Gnumeric keeps one).
        CasoArchivo{"propios/libreoffice/textos.xls", 6, 1, Tipo::Texto, kAb},
        CasoArchivo{"propios/gnumeric/textos.xls", 6, 1, Tipo::Texto, kAb.left(8221)},
        CasoArchivo{"propios/libreoffice/textos.xls", 7, 1, Tipo::Texto, QStringLiteral("GRÚA ŁÓDŹ")},
        CasoArchivo{"propios/gnumeric/textos.xls", 7, 1, Tipo::Texto, QStringLiteral("GRÚA ŁÓDŹ")},
        CasoArchivo{"propios/gnumeric/acentos95.xls", 4, 1, Tipo::Texto,
                    QStringLiteral("Concesión «Señor de Ñaña» – lote 7")},
        CasoArchivo{"propios/libreoffice/fechas1904.xls", 6, 1, Tipo::Fecha, QStringLiteral("02/01/1904")},
        CasoArchivo{"propios/gnumeric/fechas1904.xls", 6, 1, Tipo::Fecha, QStringLiteral("02/01/1904")},
        CasoArchivo{"propios/gnumeric/fechas1904.xls", 8, 1, Tipo::Hora, QStringLiteral("10:30:05")}));

TEST(LibroXlsArchivo, TellsAMissingFileFromAProtectedOrForeignOne) {
    Xls::Hoja h;
    EXPECT_EQ(Xls::AbreLibro(QStringLiteral(ORV_FIXTURES_DIR "/libros/no-existe.xls"), &h), Estado::NoSeAbre);
    EXPECT_EQ(Xls::AbreLibro(QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/libreoffice/protegido.xls"), &h),
              Estado::Protegido);
    EXPECT_EQ(Xls::AbreLibro(QStringLiteral(ORV_FIXTURES_DIR "/libros/README.md"), &h), Estado::NoEsLibro);
    // The container holds no workbook stream.
    QFile f(QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/libreoffice/acentos.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    const qsizetype i = b.indexOf(Utf16(QStringLiteral("Workbook")));
    ASSERT_GE(i, 0);
    b[i] = 'X';
    EXPECT_EQ(Xls::LeeContenedor(b, &h), Estado::NoEsLibro);
    EXPECT_EQ(h.Celdas(), 0u);
}

}  // namespace
