#include "Semillas.h"

#include "Base.h"
#include "Esquema.h"

namespace Semillas {

QString Registro(int largo, const std::vector<std::pair<int, QString>>& campos) {
    QString r(largo, u' ');
    for (const auto& [pos, texto] : campos)
        for (int i = 0; i < texto.size() && pos - 1 + i < largo; ++i) r[pos - 1 + i] = texto[i];
    return r;
}

namespace {

using Campos = std::vector<std::pair<int, QString>>;

void Param(std::vector<Fila>& f, const char* numero, const QString& argumento, const QString& funcion,
           const char* correl = "") {
    f.push_back({QStringLiteral("PARAM"),
                 {QStringLiteral("Numero"), QStringLiteral("Argumento"), QStringLiteral("Funcion"),
                  QStringLiteral("Correl_param")},
                 {QString::fromLatin1(numero), argumento, funcion, QString::fromLatin1(correl)}});
}

// Users: tipo "0" sees every taxpayer, any other tipo only its own ones.
void Usuarios(std::vector<Fila>& f) {
    const char* filas[][3] = {
        {"ADMIN", "ADMINISTRADOR DEL SISTEMA", "0"},
        {"JPEREZ", "JUAN PEREZ QUISPE", "1"},
        {"MROJAS", "MARIA ROJAS HUAMAN", "1"},
    };
    for (const auto& u : filas)
        f.push_back({QStringLiteral("CLAVES"),
                     {QStringLiteral("Usuario"), QStringLiteral("Nombre"), QStringLiteral("tipo")},
                     {QString::fromLatin1(u[0]), QString::fromLatin1(u[1]), QString::fromLatin1(u[2])}});
}

// Taxpayers: companies (RUC prefix 20) with a valid check digit, spread over
// the users so that the visibility rule shows in the lists.
void Contribuyentes(std::vector<Fila>& f) {
    const char* filas[][3] = {
        {"20102345674", "COMERCIAL ANDINA S.A.C.", "ADMIN"},
        {"20501234568", "INDUSTRIAS DEL ORIENTE S.A.", "JPEREZ"},
        {"20603456786", "SERVICIOS AMAZONICOS E.I.R.L.", "JPEREZ"},
        {"20487654320", "CONSTRUCTORA PACIFICO S.A.A.", "MROJAS"},
    };
    for (const auto& c : filas)
        f.push_back({QStringLiteral("CONT"),
                     {QStringLiteral("TIP_DOC_D"), QStringLiteral("DOC_ID_D"), QStringLiteral("NOMBRE"),
                      QStringLiteral("USUARIO"), QStringLiteral("Tipo_Ingreso")},
                     {QStringLiteral("6"), QString::fromLatin1(c[0]), QString::fromLatin1(c[1]),
                      QString::fromLatin1(c[2]), QStringLiteral("3")}});
}

// Message texts the module reads by code: 8 when an entry dialog lacks the
// surname and name of a person, 39 when the ubigeo dialog is accepted empty.
void Errores(std::vector<Fila>& f) {
    const char* filas[][2] = {
        {"0008", "Ingrese Apellidos y Nombres"},
        {"0039", "Debe seleccionar un Ubigeo"},
    };
    for (const auto& e : filas)
        f.push_back({QStringLiteral("ERROR"),
                     {QStringLiteral("CodError"), QStringLiteral("DescError")},
                     {QString::fromLatin1(e[0]), QString::fromUtf8(e[1])}});
}

// Identity-document types, 130-character records: long name 1-30, short name
// 32-43, code 44, length 46-47, flags 49-54, order 56-57, usage flags 59-103,
// a digit at 126, data type at 128 ("0" alphanumeric), length kind at 130
// ("1" exact). The same rows the installer keeps up to date; 97 and 98 are
// host rows that the installer only rewrites where they exist.
void TiposDocumento(std::vector<Fila>& f) {
    struct T {
        const char *arg, *correl, *largo, *corto, *cod, *lon, *f6, *orden, *f45, *d126, *tipo, *clase;
    };
    const T filas[] = {
        {"-", "001", "SIN DOCUMENTO", "", "", "15", "000000", "00",
         "000000000000100000000000000000000000000000000", "0", "0", "1"},
        {"0", "015", "OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15",
         "000000000000000000000000001011101111001000011", "1", "0", "0"},
        {"1", "002", "DOC. NACIONAL DE IDENTIDAD", "DNI", "2", "08", "111110", "03",
         "111111111111111111111111110111110111111111011", "1", "5", "1"},
        {"10", "003", "AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09",
         "010000011001000000100000000000000000000000000", "1", "0", "1"},
        {"11", "014", "PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10",
         "010000011001000000100000000000010111000011011", "1", "0", "0"},
        {"12", "013", "DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14",
         "000000001010000000100000000000000000000000000", "1", "0", "0"},
        {"13", "005", "TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13",
         "100111000110000000100000000000000000000000000", "1", "0", "1"},
        {"14", "017", "TRABAJADOR MENOR DE EDAD", "MENOR EDAD", "1", "15", "010001", "13",
         "100111000110000000100000000000000000000000000", "1", "0", "1"},
        {"15", "018", "INTERDICTO", "INTERDICTO", "1", "15", "010001", "13",
         "100111000110000000100000000000000000000000000", "1", "0", "1"},
        {"2", "006", "CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05",
         "111111111111111111111111110111110111001000000", "1", "0", "0"},
        {"3", "007", "CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06",
         "111111111111111111111111110111110111001000000", "1", "0", "0"},
        {"4", "008", "CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07",
         "111111111111111111111111111111111111111111011", "1", "0", "0"},
        {"5", "009", "LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11",
         "000000000000000000000100000000000000000000000", "0", "0", "0"},
        {"6", "010", "REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01",
         "000001000001100111011111010111110111111100111", "0", "5", "1"},
        {"7", "011", "PASAPORTE", "PASAPORTE", "6", "12", "111111", "08",
         "111111111111111111111111111111111111111111011", "1", "0", "0"},
        {"8", "012", "DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04",
         "111111111111000000100000000100010111000000000", "1", "5", "1"},
        {"80", "000", "SIN RUC", "SIN RUC", "", "15", "000000", "00",
         "000000000000000000000000000000000000000000100", "0", "0", "1"},
        {"97", "000", "TRABAJADOR ESPECIAL ONP S.VAL.", "TRAB. ONP(S)", "2", "08", "111110", "03",
         "1111111111111111111111101101100101111001110", "1", "5", "1"},
        {"98", "000", "TRABAJADOR ESPECIAL ONP", "TRAB. ONP", "2", "08", "111110", "03",
         "1111111111111111111111101101100101111001110", "1", "5", "1"},
        {"99", "016", "CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16",
         "000000000000000000000000000001000000101000100", "1", "0", "0"},
    };
    for (const T& t : filas) {
        const Campos c = {{1, QString::fromLatin1(t.largo)},  {32, QString::fromLatin1(t.corto)},
                          {44, QString::fromLatin1(t.cod)},   {46, QString::fromLatin1(t.lon)},
                          {49, QString::fromLatin1(t.f6)},    {56, QString::fromLatin1(t.orden)},
                          {59, QString::fromLatin1(t.f45)},   {126, QString::fromLatin1(t.d126)},
                          {128, QString::fromLatin1(t.tipo)}, {130, QString::fromLatin1(t.clase)}};
        Param(f, "044", QString::fromLatin1(t.arg), Registro(130, c), t.correl);
    }
}

// Ubigeo: departments (030) and provinces (031) as a name in 1-26 and two
// ten-character zone masks at 27-36 and 38-47; districts (001) as a name in
// 1-31 and the masks at 60-69 and 71-80. The first mask marks the Amazonía
// zones the declaration window lets the user pick.
const char* const kNinguna = "0000000000";
void Ubigeo(std::vector<Fila>& f) {
    const char* deps[][3] = {
        {"01", "AMAZONAS", "0100000000"},
        {"02", "ANCASH", kNinguna},
        {"03", "APURIMAC", kNinguna},
        {"04", "AREQUIPA", kNinguna},
        {"05", "AYACUCHO", kNinguna},
        {"06", "CAJAMARCA", kNinguna},
        {"07", "CALLAO", kNinguna},
        {"08", "CUSCO", kNinguna},
        {"09", "HUANCAVELICA", kNinguna},
        {"10", "HUANUCO", "1000000000"},
        {"11", "ICA", kNinguna},
        {"12", "JUNIN", kNinguna},
        {"13", "LA LIBERTAD", kNinguna},
        {"14", "LAMBAYEQUE", kNinguna},
        {"15", "LIMA", kNinguna},
        {"16", "LORETO", "0100000000"},
        {"17", "MADRE DE DIOS", "0100000000"},
        {"18", "MOQUEGUA", kNinguna},
        {"19", "PASCO", kNinguna},
        {"20", "PIURA", kNinguna},
        {"21", "PUNO", kNinguna},
        {"22", "SAN MARTIN", "0100000000"},
        {"23", "TACNA", kNinguna},
        {"24", "TUMBES", kNinguna},
        {"25", "UCAYALI", "1000000000"},
    };
    for (const auto& d : deps)
        Param(f, "030", QString::fromLatin1(d[0]),
              Registro(47, {{1, QString::fromUtf8(d[1])}, {27, QString::fromLatin1(d[2])}, {38, kNinguna}}),
              "000");

    const char* provs[][3] = {
        {"0401", "AREQUIPA", kNinguna},
        {"0701", "CALLAO", kNinguna},
        {"0801", "CUSCO", kNinguna},
        {"0809", "LA CONVENCION", kNinguna},
        {"1001", "HUANUCO", "1000000000"},
        {"1501", "LIMA", kNinguna},
        {"1502", "BARRANCA", kNinguna},
        {"1505", "CAÑETE", kNinguna},
        {"1506", "HUARAL", kNinguna},
        {"1601", "MAYNAS", "0100000000"},
        {"1602", "ALTO AMAZONAS", "0100000000"},
        {"1603", "LORETO", "0100000000"},
        {"1604", "MARISCAL RAMON CASTILLA", "0100000000"},
        {"1605", "REQUENA", "0100000000"},
        {"1606", "UCAYALI", "0100000000"},
        {"1607", "DATEM DEL MARAÑON", "0100000000"},
        {"1702", "MANU", "0100000000"},
        {"2112", "SANDIA", kNinguna},
        {"2304", "JORGE BASADRE", kNinguna},
        {"2402", "CONTRALMIRANTE VILLAR", kNinguna},
        {"2501", "CORONEL PORTILLO", "1000000000"},
    };
    for (const auto& p : provs)
        Param(f, "031", QString::fromLatin1(p[0]),
              Registro(47, {{1, QString::fromUtf8(p[1])}, {27, QString::fromLatin1(p[2])}, {38, kNinguna}}),
              "000");

    const char* dists[][3] = {
        {"040101", "AREQUIPA", kNinguna},
        {"070101", "CALLAO", kNinguna},
        {"080101", "CUSCO", kNinguna},
        {"100101", "HUANUCO", "1000000000"},
        {"150101", "LIMA", kNinguna},
        {"150104", "BARRANCO", kNinguna},
        {"150113", "JESUS MARIA", kNinguna},
        {"150114", "LA MOLINA", kNinguna},
        {"150116", "LINCE", kNinguna},
        {"150122", "MIRAFLORES", kNinguna},
        {"150130", "SAN BORJA", kNinguna},
        {"150131", "SAN ISIDRO", kNinguna},
        {"150140", "SANTIAGO DE SURCO", kNinguna},
        {"150141", "SURQUILLO", kNinguna},
        {"150201", "BARRANCA", kNinguna},
        {"150501", "SAN VICENTE DE CAÑETE", kNinguna},
        {"150601", "HUARAL", kNinguna},
        {"160101", "IQUITOS", "0100000000"},
        {"160108", "PUNCHANA", "0100000000"},
        {"160112", "BELEN", "0100000000"},
        {"160113", "SAN JUAN BAUTISTA", "0100000000"},
        {"160201", "YURIMAGUAS", "0100000000"},
        {"160301", "NAUTA", "0100000000"},
        {"160401", "RAMON CASTILLA", "0100000000"},
        {"160501", "REQUENA", "0100000000"},
        {"160601", "CONTAMANA", "0100000000"},
        {"170201", "MANU", "0100000000"},
        {"250101", "CALLERIA", "1000000000"},
    };
    for (const auto& d : dists)
        Param(f, "001", QString::fromLatin1(d[0]),
              Registro(80, {{1, QString::fromUtf8(d[1])}, {60, QString::fromLatin1(d[2])}, {71, kNinguna}}),
              "000");
}

// Banks, 61-character records: name 1-37, short name 38-49, then the host's
// own marks. "00" stands for no bank; the banks look-up leaves it out.
void Bancos(std::vector<Fila>& f) {
    const char* filas[][3] = {
        {"00", "NINGUNO", "NINGUNO"},
        {"02", "BANCO DE CREDITO DEL PERU", "BCP"},
        {"03", "BANCO INTERNACIONAL DEL PERU", "INTERBANK"},
        {"11", "BBVA CONTINENTAL", "CONTINENTAL"},
        {"18", "BANCO DE LA NACION", "NACION"},
        {"38", "BANCO INTERAMERICANO DE FINANZAS", "BANBIF"},
    };
    for (const auto& b : filas)
        Param(f, "004", QString::fromLatin1(b[0]),
              Registro(61, {{1, QString::fromLatin1(b[1])},
                            {38, QString::fromLatin1(b[2])},
                            {50, QStringLiteral("15")},
                            {53, QStringLiteral("1")},
                            {55, QStringLiteral("2")},
                            {57, QStringLiteral("3")},
                            {59, QStringLiteral("110")}}));
}

// UIT by the date from which it holds; the installer writes the same rows.
void Uit(std::vector<Fila>& f) {
    const char* filas[][3] = {
        {"19920101", "000", "00001040.00"}, {"20040101", "011", "00003200.00"},
        {"20050101", "012", "00003300.00"}, {"20060101", "013", "00003400.00"},
        {"20070101", "014", "00003450.00"}, {"20080101", "000", "00003500.00"},
        {"20090101", "000", "00003550.00"}, {"20100101", "000", "00003600.00"},
        {"20110101", "000", "00003600.00"}, {"20120101", "000", "00003650.00"},
        {"20130101", "000", "00003700.00"}, {"20140101", "000", "00003800.00"},
        {"20150101", "000", "00003850.00"}, {"20160101", "000", "00003950.00"},
        {"20170101", "000", "00004050.00"}, {"20180101", "000", "00004150.00"},
        {"20190101", "000", "00004200.00"},
    };
    for (const auto& u : filas) Param(f, "404", QString::fromLatin1(u[0]), QString::fromLatin1(u[2]), u[1]);
}

// Countries by the administration's four-digit code; the name from 1.
void Paises(std::vector<Fila>& f) {
    const char* filas[][2] = {
        {"9023", "ALEMANIA"},  {"9063", "ARGENTINA"},   {"9097", "BOLIVIA"},        {"9105", "BRASIL"},
        {"9149", "CANADA"},    {"9169", "COLOMBIA"},    {"9211", "CHILE"},          {"9215", "CHINA"},
        {"9239", "ECUADOR"},   {"9245", "ESPAÑA"},      {"9249", "ESTADOS UNIDOS"}, {"9275", "FRANCIA"},
        {"9386", "ITALIA"},    {"9399", "JAPON"},       {"9493", "MEXICO"},         {"9580", "PANAMA"},
        {"9589", "PERU"},      {"9628", "REINO UNIDO"}, {"9767", "SUIZA"},          {"9845", "URUGUAY"},
        {"9850", "VENEZUELA"},
    };
    for (const auto& p : filas) Param(f, "976", QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
}

// Way types (058) and zone types (059): the printed abbreviation in 1-3, the
// name from 6; code "12" has its name from 1.
void ViasYZonas(std::vector<Fila>& f) {
    const char* vias[][3] = {
        {"01", "AV.", "AVENIDA"}, {"02", "JR.", "JIRON"},     {"03", "CAL", "CALLE"}, {"04", "PJE", "PASAJE"},
        {"05", "ALM", "ALAMEDA"}, {"06", "MAL", "MALECON"},   {"07", "OVA", "OVALO"}, {"08", "PQE", "PARQUE"},
        {"09", "PLZ", "PLAZA"},   {"10", "CAR", "CARRETERA"}, {"11", "BLK", "BLOCK"}, {"12", "", "OTROS"},
    };
    const char* zonas[][3] = {
        {"01", "URB", "URBANIZACION"},
        {"02", "P.J", "PUEBLO JOVEN"},
        {"03", "U.V", "UNIDAD VECINAL"},
        {"04", "C.H", "CONJUNTO HABITACIONAL"},
        {"05", "A.H", "ASENTAMIENTO HUMANO"},
        {"06", "COO", "COOPERATIVA"},
        {"07", "RES", "RESIDENCIAL"},
        {"08", "Z.I", "ZONA INDUSTRIAL"},
        {"09", "GRU", "GRUPO"},
        {"10", "CAS", "CASERIO"},
        {"11", "FND", "FUNDO"},
        {"12", "", "OTROS"},
    };
    auto texto = [](const char* abrev, const char* nombre) {
        if (!*abrev) return QString::fromLatin1(nombre);
        return Registro(5, {{1, QString::fromLatin1(abrev)}}) + QString::fromLatin1(nombre);
    };
    for (const auto& v : vias) Param(f, "058", QString::fromLatin1(v[0]), texto(v[1], v[2]));
    for (const auto& z : zonas) Param(f, "059", QString::fromLatin1(z[0]), texto(z[1], z[2]));
}

std::vector<Fila> Construye() {
    std::vector<Fila> f;
    Usuarios(f);
    Contribuyentes(f);
    Errores(f);
    TiposDocumento(f);
    Ubigeo(f);
    Bancos(f);
    Uit(f);
    Paises(f);
    ViasYZonas(f);
    return f;
}

}  // namespace

const std::vector<Fila>& Filas() {
    static const std::vector<Fila> kFilas = Construye();
    return kFilas;
}

bool Siembra(BaseDatos& base, QString* error) {
    Transaccion tr(base);
    if (!tr.Activa()) {
        if (error) *error = TextoErrorSQL(tr.Error());
        return false;
    }
    for (const Fila& fila : Filas()) {
        // Table and column names are our own constants; every value is bound.
        // Only a key clash is passed over (the row is there already): a value
        // that breaks a column's rule must fail loudly, not vanish.
        QStringList marcas;
        QVariantList valores;
        for (const QString& v : fila.valores) {
            marcas << QStringLiteral("?");
            valores << v;
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT DO NOTHING")
                                .arg(fila.tabla, fila.columnas.join(u','), marcas.join(u','));
        const ErrorSQL e = base.Ejecuta(sql, valores);
        if (e.Hay()) {
            if (error) *error = TextoErrorSQL(e);
            return false;
        }
    }
    if (tr.Confirma()) return true;
    if (error) *error = TextoErrorSQL(tr.Error());
    return false;
}

}  // namespace Semillas
