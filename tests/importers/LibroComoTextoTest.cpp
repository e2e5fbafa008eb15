// A workbook imports as its text file would: the same cells typed in a "|"
// file and in a workbook give the same stored rows and the same refusals,
// through the importer window as a user runs it. A cell holding what a
// line of a text file cannot hold (a line break, a "|") refuses its line
// alone.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include "ApoyoImportacion.h"
#include "CausasArchivo.h"
#include "TextoWin.h"

namespace {

// Writes a workbook with the packaged spreadsheet writer: a title in its
// first row, then `filas` from the fourth, every cell a text.
void EscribeLibro(const QString& libro, const std::vector<QStringList>& filas) {
    QJsonArray a;
    for (const QStringList& f : filas) a.append(QJsonArray::fromStringList(f));
    QTemporaryDir dir;
    const QString datos = dir.filePath(QStringLiteral("filas.json"));
    EscribeBytes(datos, QJsonDocument(a).toJson());
    static const char* kPrograma = R"(
import json, sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
h = wb.add_sheet("Hoja1")
h.write(0, 0, "TITULO DEL FORMATO")
for i, fila in enumerate(json.load(open(sys.argv[1], encoding="utf-8"))):
    for j, v in enumerate(fila):
        h.write(3 + i, j, v)
wb.save(sys.argv[2])
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QString::fromLatin1(kPrograma), datos, libro});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// Representation expenses: a RUC, a name and an amount a line.
class LibroComoTexto : public PruebaVentanaImportacion {
protected:
    struct Resultado {
        QStringList filas;    // the stored rows: RUC, name, amount
        QStringList informe;  // the body of the report shown
        QStringList mensajes;
    };

    // Imports the file `nombre` of the folder through the window and takes
    // what it left; the work table and the messages are emptied after it.
    Resultado Importa(const QString& nombre) {
        actua = [&](VentanaImportacion* w) {
            EXPECT_TRUE(w->flFiles->Selecciona(nombre));
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            if (w->isVisible()) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        vistos_.clear();
        AbreDetalle(kRuc, 0, QStringLiteral("frmImportarGastoPresent"), QString(), QString(), false,
                    QString(), {QStringLiteral("0"), QStringLiteral("3")});
        Resultado r;
        r.filas =
            Filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM TMPFQVTGASREP ORDER BY nro_doc"));
        r.informe = CuerpoReporte();
        for (const auto& m : mensajes_->mensajes) r.mensajes << m.texto;
        dbBase.Ejecuta(QStringLiteral("DELETE FROM TMPFQVTGASREP"));
        mensajes_->mensajes.clear();
        return r;
    }


    static QString Ruc(int i) { return RucValido(QStringLiteral("100812345") + QString::number(i)); }
    // The report line of a refused amount: the short name of its type and
    // the RUC, each in its column, then the line (a text file's `i` + 1, a
    // workbook's row `i` + 4), the message, the field and the amount as
    // written.
    static QString Rechazo(int i, const char* mensaje, const QString& valor, bool libro) {
        const QString donde =
            libro ? QStringLiteral("Fila %1: ").arg(i + 4) : QStringLiteral("Línea %1: ").arg(i + 1);
        return QStringLiteral("RUC").leftJustified(17) + Ruc(i).leftJustified(20) + donde +
               QString::fromUtf8(mensaje) + QStringLiteral(" (campo 3: \"") + valor + QStringLiteral("\").");
    }
    const QString pre_ = QStringLiteral("0QVZ2019") + kRuc;
};

// One cell of each line, its text, and what the line gives: the amount
// stored, or the messages of its refusal (none: the core's refusal of a
// control character).
struct Celda {
    int columna;  // 1 the name, 2 the amount
    const char* texto;
    const char* guardado;  // nullptr: refused
    std::vector<const char*> mensajes = {};
};

const char* const kEntero = "El importe de gasto debe ser un numero entero";
const char* const kCero = "El importe de gasto debe ser mayor a cero";

const std::vector<Celda> kCeldas = {
    {2, "45,000", "45000"},
    {2, "1,234,567", "1234567"},
    {2, " 2,500 ", "2500"},
    {2, "1,500.50", nullptr, {kEntero}},
    {2, "1500", "1500"},
    {2, "45,00", nullptr, {kEntero}},
    {2, "mil", nullptr, {kEntero, kCero}},
    // The minus sign a spreadsheet program writes is a minus sign on both
    // roads (the workbook's text goes through the Windows-1252 conversion).
    {2, "\u2212300", nullptr, {kCero}},
    {1, "Tab\tuno", nullptr},
    {1, "Ctrl\x01uno", nullptr},
};

TEST_F(LibroComoTexto, TheSameCellsGiveTheSameRowsAndRefusalsOnBothRoads) {
    std::vector<QStringList> filas;
    QByteArray texto;
    for (size_t i = 0; i < kCeldas.size(); ++i) {
        QStringList f = {Ruc(static_cast<int>(i)), QStringLiteral("Empresa"), QStringLiteral("100")};
        f[kCeldas[i].columna] = QString::fromUtf8(kCeldas[i].texto);
        filas.push_back(f);
        texto += (f.join(u'|') + QStringLiteral("|\r\n")).toUtf8();
    }
    EscribeBytes(carpeta_ + u'/' + pre_ + "GASTOSREP.TXT", texto);
    EscribeLibro(carpeta_ + u'/' + pre_ + "GASTOSREP.xls", filas);

    const Resultado deTexto = Importa(pre_ + "GASTOSREP.TXT");
    const Resultado deLibro = Importa(pre_ + "GASTOSREP.xls");
    // The workbook's lines are named by the sheet's rows, from the fourth.
    QStringList guardadas, informe, informeLibro;
    for (size_t i = 0; i < kCeldas.size(); ++i) {
        const Celda& c = kCeldas[i];
        const int n = static_cast<int>(i);
        if (c.guardado) guardadas << Ruc(n) + QStringLiteral("|EMPRESA|") + QString::fromLatin1(c.guardado);
        // The report, a Windows-1252 file, quotes a minus sign as its dash.
        const QString valor = QString::fromUtf8(c.texto).trimmed().replace(QChar(0x2212), QChar(0x2013));
        for (const char* m : c.mensajes) {
            informe << Rechazo(n, m, valor, false);
            informeLibro << Rechazo(n, m, valor, true);
        }
        if (!c.guardado && c.mensajes.empty()) {
            const QString control =
                QStringLiteral(": el campo %1 contiene un carácter de control.").arg(c.columna + 1);
            informe << QStringLiteral("Línea %1").arg(n + 1) + control;
            informeLibro << QStringLiteral("Fila %1").arg(n + 4) + control;
        }
    }
    guardadas.sort();
    EXPECT_EQ(deTexto.filas, guardadas);
    EXPECT_EQ(deTexto.informe, informe);
    EXPECT_TRUE(deTexto.mensajes.isEmpty()) << deTexto.mensajes.join(u'\n').toStdString();
    EXPECT_EQ(deLibro.filas, deTexto.filas);
    EXPECT_EQ(deLibro.informe, informeLibro);
    EXPECT_EQ(deLibro.mensajes, deTexto.mensajes);
}

// One lessor rents several goods: a refused rental names its line, and in
// a workbook the sheet's row, so that the user finds which one to correct.
TEST_F(LibroComoTexto, ARefusedRentalNamesItsLineOrItsRow) {
    const QString ruc = Ruc(1);
    const std::vector<QStringList> filas = {
        {"6", ruc, "1500", "2", "", ""}, {"6", ruc, "45,00", "2", "", ""}, {"6", ruc, "900", "2", "", ""}};
    QByteArray texto;
    for (const QStringList& f : filas) texto += (f.join(u'|') + QStringLiteral("|\r\n")).toUtf8();
    EscribeBytes(carpeta_ + u'/' + pre_ + "ALQUILERES.TXT", texto);
    EscribeLibro(carpeta_ + u'/' + pre_ + "ALQUILERES.xls", filas);
    const auto importa = [&](const QString& nombre) {
        vistos_.clear();
        actua = [&](VentanaImportacion* w) {
            EXPECT_TRUE(w->flFiles->Selecciona(nombre));
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            if (w->isVisible()) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        AbreDetalle(kRuc, 0, QStringLiteral("frmImportarGastoPresent"), QString(), QString(), false,
                    QString(), {QStringLiteral("0"), QStringLiteral("11")});
        EXPECT_EQ(Filas(QStringLiteral("SELECT mto_alquiler FROM TMPFQVUALQUILER ORDER BY correl_pred")),
                  QStringList({"1500", "900"}));
        dbBase.Ejecuta(QStringLiteral("DELETE FROM TMPFQVUALQUILER"));
        return CuerpoReporte();
    };
    const QString clave = QStringLiteral("RUC").leftJustified(17) + ruc.leftJustified(20);
    EXPECT_EQ(importa(pre_ + "ALQUILERES.TXT"),
              QStringList({clave + "Línea 2: El monto del alquiler debe ser un numero entero."}));
    EXPECT_EQ(importa(pre_ + "ALQUILERES.xls"),
              QStringList({clave + "Fila 5: El monto del alquiler debe ser un numero entero."}));
}

// A line break (in any of its forms), a "|" or a control character that the
// text file's code page lacks, inside a cell: its line is refused with a
// report line (a "|" named as such), the others import. A line break at the end of a cell is
// trimmed with the blanks, as a text file's fields are.
TEST_F(LibroComoTexto, ACellThatNoTextLineCanHoldRefusesItsLineAlone) {
    const std::vector<QStringList> filas = {
        {Ruc(0), QStringLiteral("Comercial\nPeña"), QStringLiteral("300")},
        {Ruc(1), QStringLiteral("Dos\r\nlíneas"), QStringLiteral("300")},
        {Ruc(2), QStringLiteral("Retorno\rsolo"), QStringLiteral("300")},
        {Ruc(3), QStringLiteral("Barra | uno"), QStringLiteral("300")},
        {Ruc(4), QStringLiteral("Control\u0085uno"), QStringLiteral("300")},
        {Ruc(5), QStringLiteral("Empresa"), QStringLiteral("45\n000")},
        {Ruc(6), QStringLiteral("Al final\n"), QStringLiteral("800")},
        {Ruc(7), QStringLiteral("Empresa"), QStringLiteral("700")},
    };
    EscribeLibro(carpeta_ + u'/' + pre_ + "GASTOSREP.xls", filas);
    const Resultado r = Importa(pre_ + "GASTOSREP.xls");
    EXPECT_EQ(r.filas, QStringList({Ruc(6) + "|AL FINAL|800", Ruc(7) + "|EMPRESA|700"}));
    // Each refused line named by its row in the sheet (the rows from the fourth).
    const QString control = QStringLiteral("Fila %1: el campo %2 contiene un carácter de control.");
    const QString barra =
        QStringLiteral("Fila 7: el campo 2 contiene una barra vertical, que separa los campos.");
    EXPECT_EQ(r.informe, QStringList({control.arg(4).arg(2), control.arg(5).arg(2), control.arg(6).arg(2),
                                      barra, control.arg(8).arg(2), control.arg(9).arg(3)}));
    EXPECT_TRUE(r.mensajes.isEmpty()) << r.mensajes.join(u'\n').toStdString();
}

// The text the workbook is converted to cannot be written: the message names
// the cause and the file, and nothing is kept.
TEST_F(LibroComoTexto, AConversionOnAFullDiskNamesTheCause) {
    EscribeLibro(carpeta_ + u'/' + pre_ + "GASTOSREP.xls", {{Ruc(1), QStringLiteral("Empresa"), QStringLiteral("100")}});
    const QString temporal = Carpeta() + "temporal";
    QDir().mkpath(temporal);
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporal));
    Resultado r;
    {
        SistemaArchivosFalla lleno(temporal, 0, ENOSPC);
        r = Importa(pre_ + "GASTOSREP.xls");
    }
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_TRUE(r.mensajes[0].startsWith("Error Número 61 - Disco lleno: no se puede escribir el archivo temporal " +
                                         temporal + "/"))
        << r.mensajes[0].toStdString();
    EXPECT_TRUE(r.filas.isEmpty());
    EXPECT_TRUE(r.informe.isEmpty());
}

}  // namespace
