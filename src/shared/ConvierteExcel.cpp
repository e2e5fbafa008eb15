#include "ConvierteExcel.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "Globales.h"
#include "LibroXls.h"
#include "TextoWin.h"
#include "Vb.h"
#include "importacion/Importacion.h"

namespace {

// How a cell becomes a field.
enum class Conv {
    Texto,           // trimmed text
    Primeros,        // the first n characters, then trimmed
    SegundoTercero,  // the second and third characters, then trimmed
    Numero,          // a number written plainly; anything else as the sheet shows it
    Periodo,         // "mm/yyyy" -> "yyyymm"
    BanderaTexto,    // two fields: the by-names flag and the text (counterpart balances)
};
enum class Generado { Nada, CodigoFila, Mes };
enum class Extra { Nada, NoIniciaSeparadores, NoTotal };

struct Col {
    char letra;
    Conv conv;
    int n = 0;
};

struct Plantilla {
    const char* id;
    char col0;  // first column of the range
    int fila0;  // first row of the range (1-based, as the sheet numbers them)
    int filas;  // rows of the range
    Generado generado;
    std::vector<Col> cols;
    int umbral;  // a line is written when longer than this
    Extra extra;
};

// The same conversion for a run of columns ("BCDEFG").
std::vector<Col> Columnas(const char* letras, Conv conv) {
    std::vector<Col> v;
    for (const char* l = letras; *l; ++l) v.push_back({*l, conv});
    return v;
}

const std::vector<Plantilla>& Plantillas() {
    using C = Conv;
    using G = Generado;
    // clang-format off
    static const std::vector<Plantilla> t = {
        {"1", 'A', 4, 101, G::Nada,
         {{'A', C::Primeros, 2}, {'B', C::Primeros, 2}, {'C', C::Texto}, {'D', C::Texto}, {'E', C::Texto},
          {'F', C::Primeros, 4}, {'G', C::Texto}, {'H', C::Texto}}, 8, Extra::Nada},
        {"2", 'B', 4, 16, G::Nada, Columnas("BCDEFG", C::Texto), 6, Extra::Nada},
        {"3", 'A', 4, 65532, G::Nada, {{'A', C::Texto}, {'B', C::Texto}, {'C', C::Numero}}, 3, Extra::Nada},
        {"4", 'A', 4, 65532, G::Nada,
         {{'A', C::Primeros, 2}, {'B', C::Texto}, {'C', C::BanderaTexto}, {'D', C::Texto}, {'E', C::Texto},
          {'F', C::Texto}, {'G', C::Numero}}, 9, Extra::NoIniciaSeparadores},
        {"5", 'A', 4, 65532, G::Nada,
         {{'A', C::Texto}, {'B', C::Texto}, {'C', C::Numero}, {'D', C::Texto}, {'E', C::Numero}}, 5, Extra::NoTotal},
        {"6", 'B', 6, 10, G::CodigoFila, Columnas("BCDEFGHIJ", C::Numero), 11, Extra::Nada},
        {"7", 'B', 6, 10, G::CodigoFila, Columnas("BCDEFGHIK", C::Numero), 11, Extra::Nada},
        {"8", 'B', 4, 16, G::Mes,
         {{'B', C::Texto}, {'C', C::Numero}, {'D', C::Numero}, {'E', C::Numero}, {'F', C::Numero}}, 9, Extra::Nada},
        {"9", 'A', 4, 13, G::Nada, {{'A', C::Periodo}, {'B', C::Numero}}, 8, Extra::Nada},
        {"10", 'A', 4, 10, G::Nada, {{'A', C::Periodo}, {'B', C::Numero}}, 8, Extra::Nada},
        {"11", 'A', 4, 65532, G::Nada,
         {{'A', C::Primeros, 2}, {'B', C::Texto}, {'C', C::Numero}, {'D', C::Primeros, 2}, {'E', C::SegundoTercero},
          {'F', C::Texto}}, 6, Extra::Nada},
        {"12", 'A', 4, 65532, G::Nada,
         {{'A', C::Texto}, {'B', C::Texto}, {'C', C::Primeros, 2}, {'D', C::Texto}, {'E', C::Texto}, {'F', C::Texto},
          {'G', C::Primeros, 1}}, 7, Extra::Nada},
    };
    // clang-format on
    return t;
}

using Xls::Celda;
using Xls::Hoja;

// A number column: a number as the sheet shows it (plain, or the figure of
// its percent or zero-padded format). Anything else the cell holds is handed
// to the kind's checks as the sheet shows it, trimmed, so that they decide on
// it as they do on the same text in a text file: "45,000" is the amount
// 45000; "1,500.50", a word, an amount shown as a date ("15/03/2023") or a
// time, or the error of a formula that could not work it out refuses its
// line. Only an empty cell gives an empty field.
QString Numero(const Celda& c) { return c.tipo == Xls::Tipo::Vacia ? QString() : c.texto.trimmed(); }

// A field goes into a line of the text file, whose lines end in CR LF and
// whose fields end in "|", in Windows-1252. A line break or a "|" inside a
// cell would cut its line or shift its fields, and a control character that
// the code page lacks (C1) would come out as "?": each of them is written as
// a control character that the checks refuse (a "|" as the one whose report
// line names it, the others as SUB), so that the line is refused with its
// report line and the other lines import. The other control characters go
// through as they are, refused the same way. The minus sign of a text cell
// ("−300", U+2212), which the code page lacks too, is written as the dash it
// holds in its place (0x96), which the checks read as the minus sign, as
// they do in a text file a spreadsheet program saved in Windows-1252.
QString Campo(QString t) {
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        if (u == 0x2212)
            c = QChar(0x2013);
        else if (u == u'|')
            c = QChar(Importacion::kBarraDeCelda);
        else if (u == u'\r' || u == u'\n' || (u >= 0x80 && u <= 0x9F))
            c = QChar(0x1A);
    }
    return t;
}

QString Periodo(const Celda& c) {
    // A month typed as mm/yyyy is stored by the spreadsheet as a date: its
    // year and month are the period (its day would otherwise take the
    // month's place).
    if (c.fecha.isValid()) return c.fecha.toString(QStringLiteral("yyyyMM"));
    const QString t = c.texto.trimmed();
    return Vb::Right(t, 4) + Vb::Left(t, 2);
}

QString CodigoFila(int lugar) {  // 1, 2, 10, then 3 to 9
    if (lugar == 3) return QStringLiteral("10");
    return QString::number(lugar <= 2 ? lugar : lugar - 1);
}

QString Mes(int lugar) {
    const int anio = static_cast<int>(Vb::Val(sEjercicio));
    if (lugar <= 12) return sEjercicio + QStringLiteral("%1").arg(lugar, 2, 10, QLatin1Char('0'));
    return QString::number(anio + 1) + QStringLiteral("%1").arg(lugar - 12, 2, 10, QLatin1Char('0'));
}

QString Linea(const Plantilla& p, const Hoja& hoja, unsigned fila, int lugar) {
    auto celda = [&](char letra) { return hoja.Lee(fila, static_cast<unsigned>(letra - 'A')); };
    QString l;
    if (p.generado == Generado::Mes) l = Mes(lugar) + u'|';
    for (const Col& col : p.cols) {
        const Celda c = celda(col.letra);
        switch (col.conv) {
            case Conv::Texto:
                l += Campo(c.texto.trimmed());
                break;
            case Conv::Primeros:
                l += Campo(c.texto.left(col.n).trimmed());
                break;
            case Conv::SegundoTercero:
                l += Campo(c.texto.mid(1, 2).trimmed());
                break;
            case Conv::Numero:
                l += Campo(Numero(c));
                break;
            case Conv::Periodo:
                l += Campo(Periodo(c));
                break;
            case Conv::BanderaTexto: {
                const bool vacioC = c.texto.trimmed().isEmpty();
                const bool vacioD = celda('D').texto.trimmed().isEmpty();
                const bool vacioE = celda('E').texto.trimmed().isEmpty();
                const bool vacioF = celda('F').texto.trimmed().isEmpty();
                if (celda('A').texto.trimmed().startsWith(QLatin1String("99")))
                    l += QStringLiteral("0|") + Campo(c.texto.left(2).trimmed());
                else
                    l += QString((!vacioF && vacioC && vacioD && vacioE) ? u'0' : u'1') + u'|' +
                         Campo(c.texto.trimmed());
                break;
            }
        }
        l += u'|';
    }
    if (p.generado == Generado::CodigoFila) l = CodigoFila(lugar) + u'|' + l;
    return l;
}

bool SeEscribe(const Plantilla& p, const Hoja& hoja, unsigned fila, const QString& l) {
    if (l.size() <= p.umbral) return false;
    // A class row the sheet leaves empty is no line: its generated code alone
    // would take the class with blank amounts over what the annex holds.
    if (p.generado == Generado::CodigoFila && l.section(u'|', 1).count(u'|') == l.section(u'|', 1).size())
        return false;
    switch (p.extra) {
        case Extra::Nada:
            return true;
        case Extra::NoIniciaSeparadores:
            return !l.startsWith(QLatin1String("||"));
        case Extra::NoTotal:
            return hoja.Lee(fila, 0).texto.toUpper() != QLatin1String("TOTAL");
    }
    return true;
}

QString MensajeLibro(const QString& libro, Xls::Estado estado) {
    const QString nombre = QFileInfo(libro).fileName();
    switch (estado) {
        case Xls::Estado::NoSeAbre:
            return QStringLiteral("No se encuentra o no se puede abrir el libro %1.").arg(nombre);
        case Xls::Estado::Protegido:
            return QStringLiteral(
                       "El libro %1 no se puede leer: está protegido con contraseña. Guárdelo sin "
                       "contraseña, o use el archivo de texto, e inténtelo otra vez.")
                .arg(nombre);
        case Xls::Estado::Grande:
            return QStringLiteral(
                       "El libro %1 no se puede leer: es demasiado grande para un detalle. Use el "
                       "archivo de texto.")
                .arg(nombre);
        default:
            return QStringLiteral(
                       "El libro %1 no se puede leer: no es un libro de hoja de cálculo en formato .xls "
                       "(97-2003) o está dañado. Guárdelo en ese formato, o use el archivo de texto, e "
                       "inténtelo otra vez.")
                .arg(nombre);
    }
}

}  // namespace

namespace {

const Plantilla* BuscaPlantilla(const QString& plantilla) {
    for (const Plantilla& t : Plantillas())
        if (plantilla == QLatin1String(t.id)) return &t;
    return nullptr;
}

// The template's lines of a sheet, one by one, each with its row (from 1, as
// the sheet numbers them).
void Recorre(const Hoja& hoja, const QString& plantilla,
             const std::function<void(const QString&, int)>& linea) {
    const Plantilla* p = BuscaPlantilla(plantilla);
    if (!p) return;
    const unsigned primera = static_cast<unsigned>(p->fila0 - 1);
    // Empty rows give lines too short to be written, except where a
    // generated first field fills them: only those ranges need rows past
    // the sheet's end.
    unsigned ultima = primera + static_cast<unsigned>(p->filas);
    if (p->generado == Generado::Nada) ultima = qMin(ultima, qMax(primera, hoja.Filas()));
    for (unsigned f = primera; f < ultima; ++f) {
        const QString l = Linea(*p, hoja, f, static_cast<int>(f - primera + 1));
        if (SeEscribe(*p, hoja, f, l)) linea(l, static_cast<int>(f) + 1);
    }
}

bool Abre(const QString& libro, Hoja* hoja, QString* error) {
    const Xls::Estado estado = Xls::AbreLibro(libro, hoja);
    if (estado == Xls::Estado::Leido) return true;
    if (error) *error = MensajeLibro(libro, estado);
    return false;
}

}  // namespace

bool ConvierteExcel(const QString& libro, const QString& plantilla, const QString& salida, QString* error,
                    QVector<int>* filas) {
    Hoja hoja;
    if (!Abre(libro, &hoja, error)) return false;
    TextoWin::ArchivoTexto out;
    // A write that fails names its cause (a full disk, a read-only folder).
    const auto noSeEscribe = [&] {
        if (error) *error = out.Fallo().Mensaje() + QStringLiteral(": no se puede escribir el archivo temporal ") + salida;
        return false;
    };
    if (!out.Abre(salida)) return noSeEscribe();
    if (filas) filas->clear();
    Recorre(hoja, plantilla, [&out, filas](const QString& l, int fila) {
        out.EscribeLinea(l);
        if (filas) *filas << fila;
    });
    if (!out.Cierra()) return noSeEscribe();
    return true;
}

bool LineasLibro(const QString& libro, const QString& plantilla,
                 const std::function<void(const QString&, int)>& linea, QString* error) {
    Hoja hoja;
    if (!Abre(libro, &hoja, error)) return false;
    Recorre(hoja, plantilla, linea);
    return true;
}

QString ColumnasLibro(const QString& plantilla) {
    const Plantilla* p = BuscaPlantilla(plantilla);
    if (!p) return QString();
    QString letras;
    if (p->generado != Generado::Nada) letras += u' ';
    for (const Col& c : p->cols) {
        if (c.conv == Conv::BanderaTexto) letras += u' ';  // the flag is worked out, not read
        letras += QLatin1Char(c.letra);
    }
    return letras;
}

bool LibroComoTexto::Convierte(const QString& libro, const QString& plantilla) {
    dir_ = std::make_unique<QTemporaryDir>();
    archivo_.clear();
    filas_.clear();
    if (!dir_->isValid()) {
        error_ = QStringLiteral("No se puede crear una carpeta temporal para convertir el libro.");
        return false;
    }
    const QString salida = dir_->filePath(QFileInfo(libro).fileName() + QStringLiteral(".txt"));
    if (!ConvierteExcel(libro, plantilla, salida, &error_, &filas_)) return false;
    archivo_ = salida;
    return true;
}
