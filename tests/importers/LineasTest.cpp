// The line checks of the nine kinds: for each kind a table of lines and the
// exact report lines they give.
#include "ApoyoImportacion.h"
#include "Globales.h"
#include "LineasDetalle.h"
#include "LineasSocios.h"
#include "importacion/LargosColumnas.h"

namespace {

QString Col(const QString& t, int n) { return t.leftJustified(n, u' ', true); }
// Short names of the seeded document types (the cases are built before any
// database is open).
QString Corto(const QString& tipo) {
    if (tipo == QLatin1String("6")) return QStringLiteral("RUC");
    if (tipo == QLatin1String("1")) return QStringLiteral("DNI");
    if (tipo == QLatin1String("2")) return QStringLiteral("CARNET FFPP");
    if (tipo == QLatin1String("0")) return QStringLiteral("OTROS");
    return QString();
}

const QString R1 = QStringLiteral("20456789014");
const QString kDam = QStringLiteral("123456789012345678");
const QString kMalNombre = QStringLiteral(" Debe registrar correctamente la descripción del contrato.");
// A party's name is told as the party's, not as the contract's description.
const QString kMalParticipante =
    QStringLiteral(" Debe registrar correctamente los nombres o razón social del participante.");
// What a refused name adds: the field and the character refused.
QString Caracter(int campo, const char* dicho) {
    return QStringLiteral(" El campo %1 tiene el carácter %2, que un nombre no admite.")
        .arg(campo)
        .arg(QString::fromUtf8(dicho));
}

struct Caso {
    const char* sTipo;
    QString linea;
    bool valida;
    QStringList lineas;  // without the key columns: (key columns, message) are built by the case
};

std::ostream& operator<<(std::ostream& os, const Caso& c) {
    return os << c.sTipo << " " << c.linea.toStdString();
}

class Lineas : public PruebaImportacion, public ::testing::WithParamInterface<Caso> {};

TEST_P(Lineas, DaLasLineasDelInforme) {
    const Caso& c = GetParam();
    auto tipo = Importadores::CreaTipoDetalle(c.sTipo, kRuc, QStringLiteral("128"));
    ASSERT_TRUE(tipo);
    const Revision r = Revisa(*tipo, c.linea, Importadores::BuscaTipo(c.sTipo)->campos);
    EXPECT_EQ(r.valida, c.valida);
    EXPECT_EQ(r.lineas, c.lineas);
}

// Key columns of each kind's report lines.
// A representation expense's refusal names its line.
QString G3(const QString& f1) { return Col(Corto("6"), 17) + Col(f1, 20) + QStringLiteral("Línea 1: "); }
QString G5(const QString& f1, const QString& f2) { return Col(f1, 14) + Col(f2, 20); }
// A rentals line names its line: one lessor may rent several goods.
QString G11(const QString& tipo, const QString& f2, int w) {
    return Col(Corto(tipo), w) + Col(f2, 20) + QStringLiteral("Línea 1: ");
}
QString G12(const QString& f1, const QString& f2, const QString& tipo, const QString& f4) {
    return Col(f1, 5) + Col(f2, 20) + u' ' + Col(Corto(tipo), 8) + u' ' + f4 + u' ';
}

// A refusal of a representation expense names its line, and the field by
// its number with its value as the file holds it.
std::vector<Caso> CasosGastos() {
    const QString l = R1 + QStringLiteral("|EMPRESA UNO|");
    const QString ruc = QStringLiteral(" (campo 1");
    const QString razon = QStringLiteral(" (campo 2");
    const QString monto = QStringLiteral(" (campo 3");
    const QString entero = QStringLiteral("El importe de gasto debe ser un numero entero");
    const QString mayor = QStringLiteral("El importe de gasto debe ser mayor a cero");
    return {
        {"3", l + "1500|", true, {}},
        {"3", "|EMPRESA|1500|", false, {G3("") + "El número de documento está en blanco" + ruc + ")."}},
        {"3",
         "20456789010|EMPRESA|10|",
         false,
         {G3("20456789010") + "El número de RUC es inválido" + ruc + ": \"20456789010\")."}},
        {"3",
         kRuc + "|EMPRESA|10|",
         false,
         {G3(kRuc) + "El RUC no puede ser igual al RUC del Contribuyente" + ruc + ": \"" + kRuc + "\")."}},
        {"3",
         "ABC|EMPRESA|10|",
         false,
         {G3("ABC") + "El número de documento es inválido" + ruc + ": \"ABC\")."}},
        {"3", R1 + "||10|", false, {G3(R1) + " Falta ingresar la Razón Social" + razon + ")."}},
        // A name refused names the first character it may not hold.
        {"3",
         R1 + "|EMPRESA@UNO|10|",
         false,
         {G3(R1) + "La Razón Social tiene caracteres no válidos" + razon + ": \"EMPRESA@UNO\")." +
          Caracter(2, "\"@\"")}},
        {"3",
         R1 + "|EMPRESA \u2013 UNO|10|",
         false,
         {G3(R1) + "La Razón Social tiene caracteres no válidos" + razon + ": \"EMPRESA \u2013 UNO\")." +
          Caracter(2, "\"\u2013\"")}},
        {"3", l + "12.5|", false, {G3(R1) + entero + monto + ": \"12.5\")."}},
        {"3", l + "0|", false, {G3(R1) + mayor + monto + ": \"0\")."}},
        {"3", l + "-3|", false, {G3(R1) + mayor + monto + ": \"-3\")."}},
        {"3", l + "|", false, {G3(R1) + mayor + monto + ")."}},
        // A whole number is a sign and digits, or digits in correct thousands
        // groups; letters or a comma elsewhere are not.
        {"3", l + "1,500|", true, {}},
        {"3", l + "1,234,567|", true, {}},
        {"3", l + "45,00|", false, {G3(R1) + entero + monto + ": \"45,00\")."}},
        {"3",
         l + ",450|",
         false,
         {G3(R1) + entero + monto + ": \",450\").", G3(R1) + mayor + monto + ": \",450\")."}},
        {"3", l + "15abc|", false, {G3(R1) + entero + monto + ": \"15abc\")."}},
        {"3", l + " +15 |", true, {}},
    };
}

std::vector<Caso> CasosExportaciones() {
    const QString d = QStringLiteral("15/03/2019|") + kDam;
    return {
        {"5", d + "|1000|123|1000|", true, {}},
        {"5",
         "|" + kDam + "|1|1|1|",
         false,
         {G5("", kDam) + "La Fecha de embarque está en blanco",
          G5("", kDam) + "La Fecha de embarque no es válida."}},
        // Shipping dates lie in the exercise year.
        {"5",
         "15/03/2015|" + kDam + "|1|1|1|",
         false,
         {G5("15/03/2015", kDam) + "La Fecha de embarque no es válida."}},
        {"5", "31/12/2019|" + kDam + "|1|1|1|", true, {}},
        {"5",
         "31/02/2019|" + kDam + "|1|1|1|",
         false,
         {G5("31/02/2019", kDam) + "La Fecha de embarque no es válida."}},
        {"5",
         "15/03/2019|1234567890123456AB|1|1|1|",
         false,
         {G5("15/03/2019", "1234567890123456AB") + "El número de DAM solo puede tener caracter numericos"}},
        // A DAM a sheet held as a number: shown with its digits, and why it is refused.
        {"5",
         "15/03/2019|1.18201940123457E+17|1|1|1|",
         false,
         {G5("15/03/2019", "118201940123457000") +
          "El número de DAM se guardó como número y perdió cifras: regístrelo como texto."}},
        {"5",
         "15/03/2019|12345678901234567|1|1|1|",
         false,
         {G5("15/03/2019", "12345678901234567") +
          "La longitud del número de DAM debe ser de 18 caracteres numericos"}},
        {"5",
         d + "|12.5|1|1|",
         false,
         {G5("15/03/2019", kDam) + "El importe de la DAM debe ser un numero entero."}},
        {"5", d + "|0|1|1|", false, {G5("15/03/2019", kDam) + "El importe de la DAM debe ser mayor a cero."}},
        {"5",
         d + "|1|123456789|1|",
         false,
         {G5("15/03/2019", kDam) + "La longitud del número de Factura debe ser de 8 caracteres numericos"}},
        {"5",
         d + "|1|12A|1|",
         false,
         {G5("15/03/2019", kDam) + "El número de factura solo puede tener caracteres numericos",
          G5("15/03/2019", kDam) + "La longitud del número de Factura debe ser de 8 caracteres numericos"}},
        {"5",
         d + "|1|1|-1|",
         false,
         {G5("15/03/2019", kDam) + "El importe de la factura debe ser mayor a cero."}},
        {"5", d + "|45,000|123|1,234,567|", true, {}},
        {"5",
         d + "|4,5000|1|1|",
         false,
         {G5("15/03/2019", kDam) + "El importe de la DAM debe ser un numero entero."}},
        {"5",
         d + "|1|1|1x|",
         false,
         {G5("15/03/2019", kDam) + "El importe de la factura debe ser un numero entero."}},
    };
}

std::vector<Caso> CasosActivos() {
    const QString ceros = QStringLiteral("0|0|0|0|0|0|0|");
    // An amount's refusal names its field by number and caption.
    return {
        {"6", "1|100|200|" + ceros, true, {}},
        {"6", "10|100|200|" + ceros, true, {}},
        {"6", "2.5|100|200|" + ceros, true, {}},
        {"6",
         "11|100|200|" + ceros,
         false,
         {G5("11", "100") + "El valor del primer campo debe ser >=1 y <=9"}},
        {"6", "0|100|200|" + ceros, false, {G5("0", "100") + "El valor del primer campo debe ser >=1 y <=9"}},
        // A class that is not a number is refused, not left to fail the save.
        {"6",
         "abc|100|200|" + ceros,
         false,
         {G5("abc", "100") + "El valor del primer campo debe ser >=1 y <=9"}},
        {"6", "|100|200|" + ceros, false, {G5("", "100") + "El valor del primer campo debe ser >=1 y <=9"}},
        {"6",
         "2|100|2.5|" + ceros,
         false,
         {G5("2", "2.5") + "El importe 2.5 no es valido (campo 3, Compras y mejoras)."}},
        {"6",
         "2|100|-3|" + ceros,
         false,
         {G5("2", "-3") + "El importe no puede ser negativo (campo 3, Compras y mejoras)"}},
        {"6",
         "2|100|abc|" + ceros,
         false,
         {G5("2", "abc") + "El importe abc no es valido (campo 3, Compras y mejoras)."}},
        {"6", "2|||||||||", true, {}},
        {"6", "2|45,000|1,234,567|" + ceros, true, {}},
        {"6",
         "2|45,00|" + ceros + "0|",
         false,
         {G5("2", "45,00") + "El importe 45,00 no es valido (campo 2, Saldo inicial)."}},
        // A refused amount is quoted as the file holds it, thousands and all.
        {"6",
         "2|2,500.00|" + ceros + "0|",
         false,
         {G5("2", "2,500.00") + "El importe 2,500.00 no es valido (campo 2, Saldo inicial)."}},
        // The minus sign of a spreadsheet program is a minus sign, and the
        // report shows it as written.
        {"6",
         "2|100|\u2212300|" + ceros,
         false,
         {G5("2", "\u2212300") + "El importe no puede ser negativo (campo 3, Compras y mejoras)"}},
        // A value as wide as its column, or wider, keeps a blank before the message.
        {"6",
         "2|100|1234567890123456789.5|" + ceros,
         false,
         {Col("2", 14) + "1234567890123456789.5 El importe 1234567890123456789.5 no es valido (campo 3, "
                         "Compras y mejoras)."}},
        {"7",
         "1|100|150|" + ceros,
         false,
         {G5("1", "100") + "El porcentaje debe ser numérico menor o igual a 100"}},
        {"7", "1|100|12.5|" + ceros, true, {}},
        // The rate written with its sign is told as every percentage is.
        {"7",
         "1|100|12.5%|" + ceros,
         false,
         {G5("1", "100") + "El Porcentaje debe ser un número, sin el signo %."}},
        {"7", "1|100|+5|" + ceros, false, {G5("1", "100") + "El Porcentaje debe ser un número."}},
        // A negative rate is told as a negative share is.
        {"7", "1|100|\u22125|" + ceros, false, {G5("1", "100") + "El Porcentaje no puede ser negativo."}},
        {"7", "1|100|-5|" + ceros, false, {G5("1", "100") + "El Porcentaje no puede ser negativo."}},
        {"7", "1|100|100|" + ceros, true, {}},
        {"7",
         "1|100|10|2.5|0|0|0|0|0|0|",
         false,
         {G5("1", "100") + "El importe 2.5 no es valido (campo 4, Cargo de saldos iniciales)."}},
        {"7",
         "1|100|10|-2|0|0|0|0|0|0|",
         false,
         {G5("1", "-2") + "El importe no puede ser negativo (campo 4, Cargo de saldos iniciales)"}},
        // What the annex would store must fit its column: fifteen digits do;
        // a retirement is stored negative, so fifteen digits of it do not.
        {"6", "1|123456789012345|" + ceros + "0|", true, {}},
        {"6",
         "1|0|" + ceros + "123456789012345|",
         false,
         {"Línea 1: el campo 10 (Otros retiros) tiene 15 caracteres; admite hasta 14."}},
        {"6", "1|0|" + ceros + "12345678901234|", true, {}},
        {"7",
         "1|100|10|0|0|0|0|0|0|1,234,567,890,123,456|",
         false,
         {"Línea 1: el campo 10 (Retiro por ventas y otros) tiene 16 caracteres; admite hasta 14."}},
        {"7",
         "1|100|10|1,234,567,890,123,456|0|0|0|0|0|0|",
         false,
         {"Línea 1: el campo 4 (Cargo de saldos iniciales) tiene 16 caracteres; admite hasta 15."}},
    };
}

std::vector<Caso> CasosPagos() {
    const QString ok = QStringLiteral("|100|0|0|0|500|");
    const QString p = QStringLiteral("El periodo no es valido");
    return {
        {"8", "201901" + ok, true, {}},
        {"8", "201912" + ok, true, {}},
        // Month 00 has no row in the assistant: it is refused, not stored unseen.
        {"8", "201900" + ok, false, {G5("201900", "100") + p}},
        {"8", "202000" + ok, false, {G5("202000", "100") + p}},
        {"8", "202004" + ok, true, {}},
        {"8", "202005" + ok, false, {G5("202005", "100") + p}},
        {"8", "201813" + ok, false, {G5("201813", "100") + p}},
        {"8", "2019011" + ok, false, {G5("2019011", "100") + p}},
        // A year that is not a number is refused with the period message.
        {"8", "abcd01" + ok, false, {G5("abcd01", "100") + p}},
        {"8", "|100|0|0|0|0|", false, {G5("", "100") + p}},
        // The month is two digits: a period the assistant could never show is refused.
        {"8", "20191a" + ok, false, {G5("20191a", "100") + p}},
        // A word is told once; a figure with decimals followed by letters
        // twice. Each names the field refused, by its column's caption.
        {"8",
         "201901|abc|0|0|0|0|",
         false,
         {G5("201901", "abc") + "El importe abc no es valido (campo 2, Utilización del saldo a favor)."}},
        {"8",
         "201901|0|12abc|0|0|0|",
         false,
         {G5("201901", "12abc") + "El importe 12abc no es valido (campo 3, Compensación SFMB)."}},
        {"8",
         "201901|0|0|15/03/2019|0|0|",
         false,
         {G5("201901", "15/03/2019") + "El importe 15/03/2019 no es valido (campo 4, Compensación ITAN)."}},
        {"8",
         "201901|1e3|0|0|0|0|",
         false,
         {G5("201901", "1e3") + "El importe 1e3 no es valido (campo 2, Utilización del saldo a favor)."}},
        {"8",
         "201901|1.5|0|0|0|0|",
         false,
         {G5("201901", "1.5") + "El importe 1.5 no es valido (campo 2, Utilización del saldo a favor)."}},
        {"8",
         "201901|0|0|0|(100)|0|",
         false,
         {G5("201901", "(100)") + "El importe (100) no es valido (campo 5, Otros créditos)."}},
        {"8",
         "201901|1|0|0|0|1.5x|",
         false,
         {G5("201901", "1.5x") + "El importe 1.5x no es valido (campo 6, Monto pagado).",
          G5("201901", "1.5x") + "El importe 1.5x no es valido (campo 6, Monto pagado)."}},
        {"8", "201901||||-5||", true, {}},
        {"8", "201901|-0|+0|007|0|-5|", true, {}},
        {"8", "201901|12,500|0|-1,000|0|1,234,567|", true, {}},
        {"8", "201901|12,500|0|\u22121,000|0|\u20137|", true, {}},
        {"8",
         "201901|2,500.00|0|0|0|0|",
         false,
         {G5("201901", "2,500.00") +
          "El importe 2,500.00 no es valido (campo 2, Utilización del saldo a favor)."}},
        {"8",
         "201901|0|0|0|0|\u22121.5|",
         false,
         {G5("201901", "\u22121.5") + "El importe \u22121.5 no es valido (campo 6, Monto pagado)."}},
        {"8",
         "201901|4,5000|0|0|0|0|",
         false,
         {G5("201901", "4,5000") +
          "El importe 4,5000 no es valido (campo 2, Utilización del saldo a favor)."}},
        {"9", "201904|100|", true, {}},
        {"9", "202004|100|", true, {}},
        {"9", "201903|100|", false, {G5("201903", "100") + p}},
        {"9", "202000|100|", false, {G5("202000", "100") + p}},
        {"9", "202005|100|", false, {G5("202005", "100") + p}},
        {"9", "201904||", false, {G5("201904", "") + "El importe  no es valido."}},
        {"9", "201904|abc|", false, {G5("201904", "abc") + "El importe abc no es valido."}},
        {"9",
         "201904|1.5x|",
         false,
         {G5("201904", "1.5x") + "El importe 1.5x no es valido.",
          G5("201904", "1.5x") + "El importe 1.5x no es valido."}},
        {"9", "201904|-7|", true, {}},
        {"9", "201904|12,500|", true, {}},
        {"10", "201904|,450|", false, {G5("201904", ",450") + "El importe ,450 no es valido."}},
        {"10", "201904|100|", true, {}},
        {"10", "201912||", true, {}},
        {"10", "202001|100|", false, {G5("202001", "100") + p}},
        {"10", "201903|100|", false, {G5("201903", "100") + p}},
        {"10", "201905|abc|", false, {G5("201905", "abc") + "El importe abc no es valido."}},
    };
}

std::vector<Caso> CasosAlquileres() {
    const QString l = QStringLiteral("6|") + R1 + QStringLiteral("|");
    return {
        {"11", l + "1500|1|1|ABC123|", true, {}},
        {"11", "A|X1234567|100|2|||", true, {}},
        {"11", "06|" + R1 + "|100|01|4|" + QString(25, u'X') + "|", true, {}},
        {"11", l + "-100|2|||", true, {}},
        {"11", l + "12,500|2|||", true, {}},
        {"11", l + "\u22122,500.00|2|||", true, {}},
        {"11",
         l + "45,00|2|||",
         false,
         {G11("6", R1, 17) + "El monto del alquiler debe ser un numero entero."}},
        {"11",
         "2|12345678|100|2|||",
         false,
         {G11("2", "12345678", 15) + "El tipo de documento no es válido."}},
        {"11",
         "|12345678|100|2|||",
         false,
         {G11("", "12345678", 15) + "El tipo de documento no es válido.",
          G11("", "12345678", 15) + "El tipo de documento está en blanco"}},
        {"11", "1||100|2|||", false, {G11("1", "", 15) + "El número de documento está en blanco"}},
        {"11", "1|1234567|100|2|||", false, {G11("1", "1234567", 15) + "El número de documento es inválido"}},
        {"11",
         "6|20456789010|100|2|||",
         false,
         {G11("6", "20456789010", 15) + "El número de RUC es inválido"}},
        {"11",
         l + "1500.50|2|||",
         false,
         {G11("6", R1, 17) + "El monto del alquiler debe ser un numero entero."}},
        {"11", l + "|2|||", false, {G11("6", R1, 17) + "El monto del alquiler debe ser un numero entero."}},
        {"11", l + "100|001|1|ABC|", false, {G11("6", R1, 17) + "El tipo de bien debe ser 1, 2 o 3."}},
        // Codes stored as bytes are read whole: "1x" is no kind of good, "6abc" no type.
        {"11", l + "100|1x|1|ABC|", false, {G11("6", R1, 17) + "El tipo de bien debe ser 1, 2 o 3."}},
        {"11",
         "6abc|" + R1 + "|100|2|||",
         false,
         {G11("", R1, 15) + "El tipo de documento no es válido.",
          G11("", R1, 15) + "El número de documento es inválido"}},
        {"11",
         l + "100|1|5|ABC|",
         false,
         {G11("6", R1, 17) + "La descripción del bien debe ser 1, 2, 3 o 4."}},
        {"11",
         l + "100|2|1||",
         false,
         {G11("6", R1, 17) + "Para predios no se debe ingresar datos en el  campo 'Bien'"}},
        {"11", l + "100|3|3|X|", false, {G11("6", R1, 17) + "La descripción del bien debe ser 1 o 2 ."}},
        {"11",
         l + "100|2||LOTE 5|",
         false,
         {G11("6", R1, 17) + "Para predios no se debe ingresar este campo."}},
        {"11",
         l + "100|1|1|ABCDEFGH|",
         false,
         {G11("6", R1, 17) + "El número de placa no puede ser de más de 7 caracteres."}},
        {"11",
         l + "100|1|2|ABCDEFGHIJK|",
         false,
         {G11("6", R1, 17) +
          "El número de matrícula de las naves o aeronaves no puede ser de más de 10 caracteres."}},
        {"11",
         l + "100|1|4|" + QString(26, u'X') + "|",
         false,
         {G11("6", R1, 17) + "Para otros la identificación no puede ser de más de 25 caracteres."}},
        {"11",
         l + "100|3|1|" + QString(51, u'X') + "|",
         false,
         {G11("6", R1, 17) +
          "El número de Partida Registral de la concesión minera no puede ser de más de 50 caracteres."}},
        {"11",
         l + "100|3|2|" + QString(51, u'X') + "|",
         false,
         {G11("6", R1, 17) + "La descripción no puede ser de más de 50 caracteres."}},
    };
}

std::vector<Caso> CasosColabora() {
    const QString p = QStringLiteral("|6|") + R1 + QStringLiteral("|SOCIO UNO|");
    const QString k = QStringLiteral("1|CONTRATO UNO");
    const auto g = [](const QString& f1, const QString& tipo = QStringLiteral("6")) {
        return G12(f1, "CONTRATO UNO", tipo, R1);
    };
    return {
        {"12", k + p + "50|0|", true, {}},
        {"12", k + p + "050|1|", true, {}},
        {"12", k + p + "33.33|a|", true, {}},
        {"12",
         "|CONTRATO UNO" + p + "50|0|",
         false,
         {g("") + "El correlativo esta en blanco", g("") + "El correlativo debe ser númerico"}},
        {"12",
         "1|CONTRATO UNO||" + R1 + "|SOCIO|50|0|",
         false,
         {G12("1", "CONTRATO UNO", "0", R1) + "El tipo de documento esta en blanco"}},
        {"12",
         "1|CONTRATO UNO|6x|" + R1 + "|SOCIO|50|0|",
         false,
         {G12("1", "CONTRATO UNO", "", R1) + "El tipo de documento no es válido.",
          G12("1", "CONTRATO UNO", "", R1) + "El número de documento es inválido"}},
        {"12",
         "1|CONTRATO UNO|6|" + R1 + "||50|0|",
         false,
         {Col("1", 15) + Col("CONTRATO UNO", 20) +
          " Debe registrar los nombres o razón social del participante."}},
        {"12", k + p + "|0|", false, {g("1") + "Debe registrar el Porcentaje de participación."}},
        {"12", k + p + "33.333|0|", false, {g("1") + "El Porcentaje debe tener máximo 2 decimales."}},
        {"12", k + p + "100.5|0|", false, {g("1") + "La cantidad ingresada supera el máximo permitido."}},
        {"12",
         k + p + "33.3333|0|",
         false,
         {g("1") + "El Porcentaje debe tener máximo 2 decimales.",
          g("1") + "El Porcentaje ingresado debe tener memos de 6 caracteres."}},
        {"12", k + p + "abc|0|", false, {g("1") + "El Porcentaje no puede ser 0."}},
        {"12", k + p + "-5|0|", false, {g("1") + "El Porcentaje no puede ser negativo."}},
        {"12", k + p + "\u22125|0|", false, {g("1") + "El Porcentaje no puede ser negativo."}},
        // A contract number as wide as its column keeps a blank after it.
        {"12",
         "12345|CONTRATO UNO" + p + "50|2|",
         false,
         {"12345 " + Col("CONTRATO UNO", 20) + " " + Col("RUC", 8) + " " + R1 + " " +
          "El tipo debe ser   0 Operador o 1 Participe."}},
        {"12", k + p + "50|2|", false, {g("1") + "El tipo debe ser   0 Operador o 1 Participe."}},
        // What a spreadsheet's autocorrection types is no character of a
        // name: the report names it, and a character it cannot show (or a
        // blank that is not the space) by its code.
        {"12",
         "1|CONSORCIO \u2013 NORTE" + p + "50|0|",
         false,
         {G12("1", "CONSORCIO \u2013 NORTE", "6", R1) + kMalNombre + Caracter(2, "\"\u2013\"")}},
        {"12",
         k + "|6|" + R1 + "|SOCIO \u2018UNO\u2019|50|0|",
         false,
         {g("1") + kMalParticipante + Caracter(5, "\"\u2018\"")}},
        {"12",
         k + "|6|" + R1 + "|\u201CSOCIO\u201D UNO|50|0|",
         false,
         {g("1") + kMalParticipante + Caracter(5, "\"\u201C\"")}},
        {"12",
         k + "|6|" + R1 + "|SOCIO\u00A0UNO|50|0|",
         false,
         {g("1") + kMalParticipante + Caracter(5, "U+00A0")}},
        {"12",
         k + "|6|" + R1 + "|SOCIO \u2192 UNO|50|0|",
         false,
         {g("1") + kMalParticipante + Caracter(5, "U+2192")}},
        {"12", k + p + "50|01|", false, {g("1") + "El tipo debe ser   0 Operador o 1 Participe."}},
    };
}

INSTANTIATE_TEST_SUITE_P(Gastos, Lineas, ::testing::ValuesIn(CasosGastos()));
INSTANTIATE_TEST_SUITE_P(Exportaciones, Lineas, ::testing::ValuesIn(CasosExportaciones()));
INSTANTIATE_TEST_SUITE_P(Activos, Lineas, ::testing::ValuesIn(CasosActivos()));
INSTANTIATE_TEST_SUITE_P(Pagos, Lineas, ::testing::ValuesIn(CasosPagos()));
INSTANTIATE_TEST_SUITE_P(Alquileres, Lineas, ::testing::ValuesIn(CasosAlquileres()));
INSTANTIATE_TEST_SUITE_P(Colabora, Lineas, ::testing::ValuesIn(CasosColabora()));

}  // namespace

namespace {

// Every column a kind names for the widths of its fields is a sized text
// column of the schema: a misspelt one would leave its field unchecked.
TEST_F(PruebaImportacion, EveryKindsColumnsAreKnownWithTheirWidths) {
    for (const char* sTipo : {"3", "5", "6", "7", "8", "9", "10", "11", "12"})
        ASSERT_TRUE(Importadores::CreaTipoDetalle(QString::fromLatin1(sTipo), kRuc, QStringLiteral("317")));
    QString regActuales = QStringLiteral("0");
    ASSERT_TRUE(Importadores::CreaSocios(kRuc, regActuales, QString()));
    EXPECT_EQ(Importacion::DestinosSinTamano(), QStringList());
}

}  // namespace
