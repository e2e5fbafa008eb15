// The two payment import windows, opened by their keys on a folder of the
// test's own: the archive name, the line check, the load of a payment file
// into TMPACTA as one transaction, and the ITAN archive taken apart with
// libzip (a good, a damaged and a hostile archive, written here with libzip).
#include <zip.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>

#include "ApoyoSinMenu.h"
#include "CausasArchivo.h"
#include "DescomprimeZip.h"
#include "Globales.h"
#include "ImportaPagos.h"
#include "ListasArchivos.h"
#include "TextoWin.h"

namespace {

// The archive made for kRucSinMenu: its RUC through the archive-name digit
// substitution, the form code's last three characters, the check character.
const QString kArchivoItan = QStringLiteral("5QVZ97377377377_ITAN.ZIP");
const QString kMiembroItan = QStringLiteral("5QVZ97377377377_ITAN.001");
const QString kArchivoPagos = QStringLiteral("0QVZ201920100100100128.TXT");

class ImportaPagos : public PruebaSinMenu {
protected:
    void SetUp() override {
        PruebaSinMenu::SetUp();
        ASSERT_TRUE(programa_.isValid());
        ImportadorPagos::FijaCarpetaPrograma(Programa());
        sRucActual = kRucSinMenu;
        iOpcionMenu = 3;
        bImportado = false;
        // Rows of both kinds, and of another, already in the monthly table.
        for (const char* f : {"('201901', '100', '4')", "('201902', '200', '4')", "('201901', '50', '9')",
                              "('201901', '7', '1')"})
            Ejecuta(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES %1").arg(QString::fromLatin1(f)));
    }
    void TearDown() override {
        ImportadorPagos::FijaCarpetaPrograma(QString());
        sRucActual.clear();
        PruebaSinMenu::TearDown();
    }
    QString Programa() const { return programa_.path(); }
    // A file in the program's folder, in the system's code page, CR LF.
    void Archivo(const QString& nombre, const QStringList& lineas) {
        QFile f(QDir(Programa()).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lineas) f.write(TextoWin::Codifica(l + QStringLiteral("\r\n")));
    }
    // A zip archive in the program's folder, written with libzip.
    void Zip(const QString& nombre, const std::vector<std::pair<QString, QByteArray>>& miembros, bool guardado = false) {
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(QDir(Programa()).filePath(nombre)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        for (const auto& [n, datos] : miembros) {
            zip_source_t* s = zip_source_buffer(z, datos.constData(), static_cast<zip_uint64_t>(datos.size()), 0);
            const zip_int64_t i = zip_file_add(z, n.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(i, 0) << n.toStdString();
            if (guardado) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    static QByteArray Lineas(const QStringList& l) { return TextoWin::Codifica(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }
    static QStringList Acta() {
        return PruebaSinMenu::Filas(QStringLiteral("TMPACTA"),
                                    QStringLiteral("tipo_asist, per_pag, ifnull(saluti, 'N'), ifnull(compen, 'N'), "
                                                   "ifnull(pago_iean, 'N'), ifnull(pago_iean_r, 'N'), ifnull(otrcre, 'N'), "
                                                   "ifnull(pago_r, 'N'), ifnull(factor, 'N')"));
    }
    // Opens a window by its key and presses "&Aceptar" once; `despues` looks at it.
    template <class T>
    void Importa(const QString& clave, const std::function<void(T*)>& despues = {}) {
        Abre<T>(clave, 0, {}, [&](T* v) {
            QTest::mouseClick(v->CmdGrabar, Qt::LeftButton);
            if (despues) despues(v);
            if (v->isVisible()) QTest::mouseClick(v->CmdCancelar, Qt::LeftButton);
        });
    }
    QTemporaryDir programa_;
};

TEST_F(ImportaPagos, TheArchiveNameOfATaxpayer) {
    Abre<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"), 0, {}, [&](frmImportAnticipo* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Importar Pagos del ITAN"));
        EXPECT_EQ(v->property("HelpContextID").toInt(), 1051);
        EXPECT_EQ(v->KeyNombreArchivo(kRucSinMenu), kArchivoItan);
        EXPECT_EQ(v->KeyNombreArchivo(QStringLiteral("2010010010")), QString());
        EXPECT_EQ(v->KeyNombreArchivo(QStringLiteral("201001001001")), QString());
        // A character that is no digit counts as 0.
        EXPECT_EQ(v->KeyNombreArchivo(QStringLiteral("2010010010X")).mid(1, 14), QStringLiteral("QVZ97377377377"));
        EXPECT_TRUE(v->ValParam(QStringLiteral("842"), QStringLiteral("01")));
        EXPECT_FALSE(v->ValParam(QStringLiteral("842"), QStringLiteral("98")));
        v->CmdCancelar_Click();
    });
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_EQ(v->KeyNombreArchivo(kRucSinMenu), kArchivoItan.left(15) + QStringLiteral("_PC.ZIP"));
        EXPECT_EQ(v->flListaFiles->Pattern(),
                  QStringLiteral("0QVZ201920100100100128.TXT;0QVZ201920100100100128.xls"));
        v->CmdCancelar_Click();
    });
}

struct CasoLinea {
    const char* nombre;
    std::vector<const char*> lineas;
    bool correcto;
};

class LineaPagos : public ImportaPagos, public ::testing::WithParamInterface<CasoLinea> {};

TEST_P(LineaPagos, EveryLineUpToTheFirstBlankOneIsChecked) {
    QStringList l;
    for (const char* x : GetParam().lineas) l << QString::fromLatin1(x);
    Archivo(QStringLiteral("pagos.txt"), l);
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        EXPECT_EQ(v->CuentaPye(QDir(Programa()).filePath(QStringLiteral("pagos.txt")), 7), GetParam().correcto);
        v->CmdCancelar_Click();
    });
}

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, LineaPagos,
    ::testing::Values(CasoLinea{"Correcto", {"201901|1|2|3|4|5|6|", " 201902 |1|2|3|4|5|6|  "}, true},
                      CasoLinea{"SeisSeparadores", {"201901|1|2|3|4|5|6|", "201902|1|2|3|4|5|"}, false},
                      CasoLinea{"OchoSeparadores", {"201901|1|2|3|4|5|6|7|", "201902|1|2|3|4|5|6|"}, false},
                      CasoLinea{"SinSeparadorFinal", {"201901|1|2|3|4|5|6|", "201902|1|2|3|4|5|6|x"}, false},
                      CasoLinea{"DanadaTrasLineaBlanca", {"201901|1|2|3|4|5|6|", "   ", "basura"}, true},
                      CasoLinea{"Vacio", {}, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ImportaPagos, PaymentsOnAccountReplaceTheirKindAndOnlyIt) {
    Archivo(kArchivoPagos,
            {" 201901 | 1500 |  |3| 4 |5|+600|", "201903|abc def|2|3|4|5|6|", "", "201904|dañado"});
    Importa<FrmImportar>(QStringLiteral("FrmImportar"), [&](FrmImportar* v) {
        EXPECT_EQ(v->flListaFiles->FileName(), kArchivoPagos);
        ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(
            mensajes_->mensajes[1].texto,
            QStringLiteral("No se importaron estas líneas del archivo:\n"
                           "Línea 2: el importe \"abc def\" del campo 2 (Utilización del saldo a favor) no "
                           "es un importe entero."));
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Informacion);
        EXPECT_TRUE(v->Frame3->isVisible());
        EXPECT_TRUE(v->Frame3->title().isEmpty());
        EXPECT_TRUE(v->lblbar1->text().isEmpty());
        EXPECT_EQ(v->pbar1->value(), 0);
        EXPECT_TRUE(v->CmdGrabar->isEnabled());
    });
    EXPECT_TRUE(bImportado);
    EXPECT_EQ(iOpcionMenu, 0);
    // Fields trimmed; empty ones empty; the columns a line does not fill,
    // and factor, stay Null; an amount is stored as its digits; one that is
    // no whole figure leaves its line out.
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201901|1500||3|4|5|600|N",
                                   "9|201901|50|N|N|N|N|N|N"}));
    EXPECT_TRUE(QFile::exists(QDir(Programa()).filePath(kArchivoPagos)));  // the user's file stays
}

// The workbook the window lists, as LibreOffice and Gnumeric saved casilla
// 128's sheet: its sixteen months loaded as the payments file's lines,
// pago_iean_r (not in that workbook) empty; the rows of the other kinds
// untouched.
class LibroPagos : public ImportaPagos, public ::testing::WithParamInterface<const char*> {};

TEST_P(LibroPagos, TheListedWorkbookLoadsItsMonths) {
    const QString libro = QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/%1/meses128.xls").arg(GetParam());
    const QString nombre = QStringLiteral("0QVZ2019") + kRucSinMenu + QStringLiteral("128.xls");
    ASSERT_TRUE(QFile::copy(libro, QDir(Programa()).filePath(nombre)));
    Importa<FrmImportar>(QStringLiteral("FrmImportar"), [&](FrmImportar* v) {
        EXPECT_EQ(v->flListaFiles->FileName(), nombre);
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La importación ha terminado satisfactoriamente"));
    });
    EXPECT_TRUE(bImportado);
    // The months with amounts; the sheet's empty month rows are no rows.
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201901|0|0|0||0|9000|N",
                                   "4|201902|0|0|0||0|10250|N", "4|201903|100|0|0||0|2000|N",
                                   "9|201901|50|N|N|N|N|N|N"}));
    EXPECT_EQ(QDir(Programa()).entryList(QDir::Files), QStringList({nombre}));  // nothing left beside it
}

// Every amount column of casilla 128's sheet lands in its own column; a
// month whose SFMB is shown as a date, or whose amount paid is shown as a
// time, is left out and told, never stored as that text.
TEST_P(LibroPagos, EachAmountInItsColumnAndAmountsThatAreNoFigureLeftOut) {
    const QString libro =
        QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/%1/cuentas128.xls").arg(GetParam());
    const QString nombre = QStringLiteral("0QVZ2019") + kRucSinMenu + QStringLiteral("128.xls");
    ASSERT_TRUE(QFile::copy(libro, QDir(Programa()).filePath(nombre)));
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_TRUE(bImportado);
    ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
    // Named by the sheet's rows and their months, and by the sheet's
    // columns, not by the lines and fields the sheet was read into: the
    // amount paid is the sheet's F, where the text file holds it in field 7.
    EXPECT_EQ(
        mensajes_->mensajes[1].texto,
        QStringLiteral("No se importaron estas filas de la hoja:\n"
                       "Fila 5 (periodo 201902): el importe \"15/03/2019\" de la columna C (Compensación "
                       "SFMB) no es un importe entero.\n"
                       "Fila 6 (periodo 201903): el importe \"10:30:05\" de la columna F (Monto pagado) "
                       "no es un importe entero."));
    // January and April, the months with amounts, and the other kinds' two.
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201901|100|200|300||400|9000|N",
                                   "4|201904|1|2|3||4|5|N", "9|201901|50|N|N|N|N|N|N"}));
}

INSTANTIATE_TEST_SUITE_P(ImportaPagos, LibroPagos, ::testing::Values("libreoffice", "gnumeric"));

// docs/importacion.md followed word for word for the payments-on-account
// file: casilla 128's sheet with a column for law 28843 put in before
// "Otros", saved as text by each program with the document's options,
// imports its seven fields into their columns; casilla 128's workbook of
// the same months loads them with that column empty.
TEST_P(LibroPagos, TheDocumentsRecipeGivesTheSevenFields) {
    const QString carpeta = QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/%1/cuenta/").arg(GetParam());
    const QString nombre = QStringLiteral("0QVZ2019") + kRucSinMenu + QStringLiteral("128");
    const QStringList otros = {"1|201901|7|N|N|N|N|N|N", "9|201901|50|N|N|N|N|N|N"};
    ASSERT_TRUE(QFile::copy(carpeta + "texto/0QVZ201920102345674128.TXT",
                            QDir(Programa()).filePath(nombre + ".TXT")));
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_EQ(Acta(), (QStringList{otros[0], "4|201901|100|200|300|50|400|9000|N",
                                   "4|201902|0|0|0||0|10250|N", "4|201903|100|0|0||0|2000|N", otros[1]}));
    QFile::remove(QDir(Programa()).filePath(nombre + ".TXT"));
    mensajes_->Limpia();
    ASSERT_TRUE(QFile::copy(carpeta + nombre.left(8) + "20102345674128.xls",
                            QDir(Programa()).filePath(nombre + ".xls")));
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_EQ(Acta().mid(0, 4), (QStringList{otros[0], "4|201901|100|200|300||400|9000|N",
                                             "4|201902|0|0|0||0|10250|N", "4|201903|100|0|0||0|2000|N"}));
}

// Every import is all or nothing: a damaged file, or a line the table cannot
// take, leaves the monthly rows as they were and no success is announced.
TEST_F(ImportaPagos, AFailedImportChangesNothingAndIsNoSuccess) {
    const QStringList antes = Acta();
    Archivo(kArchivoPagos, {"201905|1|2|3|4|5|6|", "201906|1|2|3|4|5|"});
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral(
                  "El Archivo esta dañado\nLa línea 2 tiene 6 campos y debe tener 7, cada uno seguido de "
                  "\"|\"."));
    EXPECT_TRUE(mensajes_->mensajes[0].titulo.isEmpty() || mensajes_->mensajes[0].titulo == Mensajes::TituloPrograma());
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);

    // A table narrower than this edition's (an older installation) refuses
    // an amount the line's checks let through: told in the system's words.
    mensajes_->Limpia();
    bImportado = true;
    const QString ddl =
        dbBase.Valor(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='TMPACTA'"))
            .toString();
    ASSERT_TRUE(ddl.contains(QStringLiteral("length(saluti) <= 15")));
    Ejecuta(QStringLiteral("ALTER TABLE TMPACTA RENAME TO TMPACTA_ANTES"));
    Ejecuta(
        QString(ddl).replace(QStringLiteral("length(saluti) <= 15"), QStringLiteral("length(saluti) <= 3")));
    Ejecuta(QStringLiteral("INSERT INTO TMPACTA SELECT * FROM TMPACTA_ANTES"));
    Archivo(kArchivoPagos,
            {"201905|1|2|3|4|5|6|", "201906|1|2|3|4|5|6|", "201907|1|2|3|4|5|6|", "201908|1234|2|3|4|5|6|"});
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(
        mensajes_->mensajes[0].texto,
        QStringLiteral(
            "No se importó ningún pago: la línea 4 del archivo no se pudo grabar.\nError Número : 3163\n"
            "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."));
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);
}

// A file none of whose lines is taken replaces nothing: the months stay as
// they were, no success is announced, and the window says that no line was
// imported and the months were kept, with the lines left out.
struct CasoNinguna {
    const char* nombre;
    QStringList lineas;
    const char* dicho;
};
void PrintTo(const CasoNinguna& c, std::ostream* os) { *os << c.nombre; }

class NingunaLinea : public ImportaPagos, public ::testing::WithParamInterface<CasoNinguna> {};

TEST_P(NingunaLinea, KeepsTheMonthsAndSaysSo) {
    const CasoNinguna& c = GetParam();
    const QStringList antes = Acta();
    Archivo(kArchivoPagos, c.lineas);
    bImportado = true;
    Importa<FrmImportar>(QStringLiteral("FrmImportar"), [](FrmImportar* v) {
        EXPECT_TRUE(v->NingunaTomada());
        EXPECT_TRUE(v->CmdGrabar->isEnabled());
    });
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("No se importó ninguna línea del archivo: se conservan los meses que había.") +
                  QString::fromUtf8(c.dicho));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Exclamacion);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Importar Pagos a Cuenta"));
}

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, NingunaLinea,
    ::testing::Values(
        CasoNinguna{"TodasRechazadas",
                    {"202005|1|2|3|4|5|6|", "201907|abc|2|3|4|5|6|"},
                    "\nNo se importaron estas líneas del archivo:\n"
                    "Línea 1: el periodo \"202005\" no es válido.\n"
                    "Línea 2: el importe \"abc\" del campo 2 (Utilización del saldo a favor) no es un "
                    "importe entero."},
        CasoNinguna{"SinLineas", {}, ""}, CasoNinguna{"PrimeraEnBlanco", {"  ", "201905|1|2|3|4|5|6|"}, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A month whose amounts are all blank is a line taken: the months are
// replaced, and that one has no row after it, also when it is the file's
// only line. A later line of the same month is left out, as any period
// already loaded.
struct CasoVacio {
    const char* nombre;
    QStringList lineas;
    QStringList pagos;  // the rows of kind "4" left
    const char* omitidas;
};
void PrintTo(const CasoVacio& c, std::ostream* os) { *os << c.nombre; }

class MesVacio : public ImportaPagos, public ::testing::WithParamInterface<CasoVacio> {};

TEST_P(MesVacio, EsUnaLineaTomadaSinFila) {
    const CasoVacio& c = GetParam();
    Archivo(kArchivoPagos, c.lineas);
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_TRUE(bImportado);
    QStringList otros = {"1|201901|7|N|N|N|N|N|N"};
    otros << c.pagos << "9|201901|50|N|N|N|N|N|N";
    EXPECT_EQ(Acta(), otros);
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La importación ha terminado satisfactoriamente") +
                                       QString::fromUtf8(c.omitidas));
}

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, MesVacio,
    ::testing::Values(CasoVacio{"Solo", {"201901|||||||"}, {}, ""},
                      CasoVacio{"Repetido",
                                {"201901|||||||", "201901|1||||||"},
                                {},
                                "\nNo se importaron estas líneas del archivo:\n"
                                "Línea 2: el periodo 201901 ya se importó de una línea anterior."}),
    [](const auto& i) { return std::string(i.param.nombre); });

struct CasoCampo {
    const char* nombre;
    QByteArray linea;     // the second of three lines; the first and the third are right
    const char* fila;     // the row it gives, "" for none
    const char* omitida;  // why it is left out, "" when it is not
};

class CampoPagos : public ImportaPagos, public ::testing::WithParamInterface<CasoCampo> {};

// A tab is an ordinary character of a field (blanks and tabs around an
// amount leave it a figure); NUL refuses its line, a line break inside a
// field breaks the line and so the file. A field longer than its column, or
// an amount that is no figure, refuses its line, told with the field, and
// the others are kept; a "|" of a workbook's cell is told as such.
TEST_P(CampoPagos, EachFieldIsCheckedWithItsLine) {
    const CasoCampo& c = GetParam();
    QFile f(QDir(Programa()).filePath(kArchivoPagos));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("201905|1|2|3|4|5|6|\r\n" + c.linea + "\r\n201906|1|||||1|\r\n");
    f.close();
    const QStringList antes = Acta();
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    const bool danado = !*c.fila && !*c.omitida;
    if (danado) {
        EXPECT_EQ(mensajes_->Textos(),
                  QStringLiteral("El Archivo esta dañado\nLa línea 2 no termina en \"|\": cada "
                                 "campo, el último también, va seguido de \"|\"."));
        EXPECT_FALSE(bImportado);
        EXPECT_EQ(Acta(), antes);
        return;
    }
    EXPECT_TRUE(bImportado);
    ASSERT_EQ(mensajes_->mensajes.size(), *c.omitida ? 2u : 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
    if (*c.omitida) {
        EXPECT_EQ(mensajes_->mensajes[1].texto,
                  QStringLiteral("No se importaron estas líneas del archivo:\nLínea 2: ") +
                      QString::fromUtf8(c.omitida));
    }
    QStringList esperadas{"1|201901|7|N|N|N|N|N|N", "4|201905|1|2|3|4|5|6|N", "4|201906|1|||||1|N",
                          "9|201901|50|N|N|N|N|N|N"};
    if (*c.fila) esperadas << QString::fromUtf8(c.fila);
    esperadas.sort();
    EXPECT_EQ(Acta(), esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, CampoPagos,
    ::testing::Values(
        CasoCampo{"Tabulador", "201907|1| \t3|4|5|6|7|", "4|201907|1|3|4|5|6|7|N", ""},
        CasoCampo{"TabuladorDentro", "201907|1\t2|3|4|5|6|7|", "",
                  "el importe \"1\t2\" del campo 2 (Utilización del saldo a favor) no es un "
                  "importe entero."},
        CasoCampo{"Fecha", "201907|1|15/03/2019|3|4|5|6|", "",
                  "el importe \"15/03/2019\" del campo 3 (Compensación SFMB) no es un importe "
                  "entero."},
        CasoCampo{"Hora", "201907|1|2|3|4|5|10:30:05|", "",
                  "el importe \"10:30:05\" del campo 7 (Monto pagado) no es un importe entero."},
        // Quoted as the file writes it.
        CasoCampo{"NoEsNumero", "201907|1|2|3|4|NaN|6|", "",
                  "el importe \"NaN\" del campo 6 (Otros créditos) no es un importe entero."},
        CasoCampo{"MilesConDecimales", "201907|1|2,500.50|3|4|5|6|", "",
                  "el importe \"2,500.50\" del campo 3 (Compensación SFMB) no es un importe "
                  "entero."},
        CasoCampo{"LeyConDecimales", "201907|1|2|3|4.5|5|6|", "",
                  "el importe \"4.5\" del campo 5 (Compensación Ley 28843) no es un importe "
                  "entero."},
        // A month casilla 128's assistant does not show, nor its importer takes.
        CasoCampo{"MesFuera", "202005|1|2|3|4|5|6|", "", "el periodo \"202005\" no es válido."},
        // Month 00 has no row in the assistant, of either year.
        CasoCampo{"MesCero", "201900|1|2|3|4|5|6|", "", "el periodo \"201900\" no es válido."},
        CasoCampo{"MesCeroSiguiente", "202000|1|2|3|4|5|6|", "", "el periodo \"202000\" no es válido."},
        CasoCampo{"AnioEnLetras", "abcd07|1|2|3|4|5|6|", "", "el periodo \"abcd07\" no es válido."},
        CasoCampo{"BarraDeCelda",
                  "201907|1|2\x1c"
                  "2|3|4|5|6|",
                  "", "el campo 3 contiene una barra vertical, que separa los campos."},
        CasoCampo{"Nulo", QByteArray("201907|1|2\0002|4|5|6|7|", 21), "",
                  "el campo 3 contiene un carácter de control."},
        CasoCampo{"RetornoDentro", "201907|1\r2|3|4|5|6|7|", "", ""},
        CasoCampo{"SaltoDentro", "201907|1|2|3\n4|5|6|7|", "", ""},
        CasoCampo{"PeriodoLargo", "2019077|1|2|3|4|5|6|", "",
                  "el campo 1 (Periodo) tiene más de 6 caracteres."},
        CasoCampo{"MontoLargo", "201907|1234567890123456|2|3|4|5|6|", "",
                  "el campo 2 (Utilización del saldo a favor) tiene más de 15 caracteres."},
        CasoCampo{"UltimoLargo", "201907|1|2|3|4|5|1234567890123456|", "",
                  "el campo 7 (Monto pagado) tiene más de 15 caracteres."},
        // The digits are counted as they are stored.
        CasoCampo{"CerosDelante", "201907|+0000000000000001|2|3|4|5|6|", "4|201907|1|2|3|4|5|6|N", ""},
        // (Fourteen digits: casilla 128 keeps the months' total negative.)
        CasoCampo{"CabeSinSeparadores", "201907|12,345,678,901,234|2|3|4|5|6|",
                  "4|201907|12345678901234|2|3|4|5|6|N", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ImportaPagos, ARepeatedPeriodIsLeftOutAndTheRestLoaded) {
    Archivo(kArchivoPagos, {"201905|1||||||", "201905|2||||||", "201906|3||||||"});
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_TRUE(bImportado);
    const QStringList filas = Acta();
    EXPECT_TRUE(filas.contains(QStringLiteral("4|201905|1||||||N")));
    EXPECT_TRUE(filas.contains(QStringLiteral("4|201906|3||||||N")));
    EXPECT_EQ(filas.size(), 4);
}

// Lines without a period, with a control character or with a period
// already loaded are left out and told; the others are loaded, their
// amounts without thousands separators.
TEST_F(ImportaPagos, LinesLeftOutAreToldAndTheOthersLoaded) {
    QFile f(QDir(Programa()).filePath(kArchivoPagos));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("201905|12,500|1,234,567|3|4|5|6|\r\n"
            "  |1|2|3|4|5|6|\r\n"
            "|1|2|3|4|5|6|\r\n"
            "201906|1|2\x01|3|4|5|6|\r\n"
            "201907|45,00|||||\x7f|\r\n"
            "201905|9|9|9|9|9|9|\r\n"
            "201908|1|||||1|\r\n");
    f.close();
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    EXPECT_TRUE(bImportado);
    ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_EQ(mensajes_->mensajes[1].texto,
              QStringLiteral("No se importaron estas líneas del archivo:\n"
                             "Línea 2: el periodo está en blanco.\n"
                             "Línea 3: el periodo está en blanco.\n"
                             "Línea 4: el campo 3 contiene un carácter de control.\n"
                             "Línea 5: el campo 7 contiene un carácter de control.\n"
                             "Línea 6: el periodo 201905 ya se importó de una línea anterior."));
    EXPECT_EQ(mensajes_->mensajes[1].Icono(), Msg::Exclamacion);
    EXPECT_EQ(mensajes_->mensajes[1].titulo, QStringLiteral("Importar Pagos a Cuenta"));
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201905|12500|1234567|3|4|5|6|N", "4|201908|1|||||1|N",
                                   "9|201901|50|N|N|N|N|N|N"}));
}

// The lines loaded are those the check read, whatever happens to the file meanwhile.
TEST_F(ImportaPagos, TheLoadReadsTheLinesTheCheckRead) {
    Archivo(kArchivoPagos, {"201905|1|2|3|4|5|6|", "201906|1|2|3|4|5|6|"});
    int llamadas = 0;
    Eventos::FijaEntrada([&] {
        // The first call comes before the check, the second with the first line loaded.
        if (++llamadas == 2) Archivo(kArchivoPagos, {"201909|9|9|9|9|9|9|", "dañado"});
    });
    Importa<FrmImportar>(QStringLiteral("FrmImportar"));
    Eventos::FijaEntrada({});
    EXPECT_GE(llamadas, 2);
    EXPECT_TRUE(bImportado);
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201905|1|2|3|4|5|6|N", "4|201906|1|2|3|4|5|6|N",
                                   "9|201901|50|N|N|N|N|N|N"}));
}

// A RUC that is not eleven digits names no archive: the ITAN window lists nothing.
TEST_F(ImportaPagos, TheItanWindowListsNothingWithoutAnElevenDigitRuc) {
    Zip(kArchivoItan, {{kMiembroItan, Lineas({"201901|1200|"})}});
    Archivo(QStringLiteral("otro.zip"), {"x"});
    for (const QString& ruc : {QStringLiteral("2010010010X"), QStringLiteral("2010010010"), QString()}) {
        sRucActual = ruc;
        mensajes_->Limpia();
        Importa<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"), [&](frmImportAnticipo* v) {
            EXPECT_EQ(v->flListaFiles->count(), 0) << ruc.toStdString();
        });
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No se ha encontrado el archivo de información"));
    }
    EXPECT_FALSE(bImportado);
}

TEST_F(ImportaPagos, WithoutTheTaxpayersFileNothingHappens) {
    Archivo(QStringLiteral("otro.TXT"), {"201905|1|2|3|4|5|6|"});
    const QStringList antes = Acta();
    Importa<FrmImportar>(QStringLiteral("FrmImportar"), [&](FrmImportar* v) {
        EXPECT_EQ(v->flListaFiles->count(), 0);
        EXPECT_FALSE(v->Frame3->isVisible());
    });
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No se ha encontrado el archivo de información"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Exclamacion);
    EXPECT_EQ(iOpcionMenu, 0);
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);
}

// While an import runs, "&Aceptar" again does nothing, and "&Salir" stops it:
// nothing of it is kept and the window closes.
TEST_F(ImportaPagos, AClickWhileAnImportRunsDoesNotStartAnotherAndSalirStopsIt) {
    Archivo(kArchivoPagos, {"201905|1|2|3|4|5|6|", "201906|1|2|3|4|5|6|"});
    int clics = 0;
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        // "&Aceptar" clicked again at every point where pending input runs.
        Eventos::FijaEntrada([&] {
            ++clics;
            v->CmdGrabar_Click();
        });
        v->CmdGrabar_Click();
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
        EXPECT_GE(clics, 3);  // while unpacking and on each line
        EXPECT_TRUE(v->isVisible());
        mensajes_->Limpia();
        // "&Salir" once the rows are being loaded: the user is told nothing was kept.
        Eventos::FijaEntrada([v] {
            if (v->pbar1->value() == 8) v->CmdCancelar_Click();
        });
        Archivo(kArchivoPagos, {"201907|1|2|3|4|5|6|", "201908|1|2|3|4|5|6|"});
        v->CmdGrabar_Click();
        Eventos::FijaEntrada({});
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("Importación cancelada. No se grabó ningún registro del archivo."));
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_FALSE(bImportado);
    // The first import was kept whole; the stopped one changed nothing.
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201905|1|2|3|4|5|6|N", "4|201906|1|2|3|4|5|6|N",
                                   "9|201901|50|N|N|N|N|N|N"}));
}

// The ITAN payments are the months casilla 131's assistant shows (April of
// the exercise to April of the next year), as its importer takes them: a
// month before April, or a month 00, would be kept and never shown; a
// payment left blank is refused by that importer, and so here.
TEST_F(ImportaPagos, TheItanArchiveIsUnpackedPrivatelyAndLoaded) {
    Zip(kArchivoItan,
        {{kMiembroItan, Lineas({"201904|1200|", "202004|1300|", "201903|5|", "202000|6|", "201905||"})},
         {QStringLiteral("LEEME.TXT"), QByteArray("otro miembro")}});
    Importa<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"), [&](frmImportAnticipo* v) {
        EXPECT_EQ(v->flListaFiles->FileName(), kArchivoItan);
        ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("La importación ha terminado satisfactoriamente"));
        EXPECT_EQ(mensajes_->mensajes[1].texto,
                  QStringLiteral("No se importaron estas líneas del archivo:\n"
                                 "Línea 3: el periodo \"201903\" no es válido.\n"
                                 "Línea 4: el periodo \"202000\" no es válido.\n"
                                 "Línea 5: el importe del campo 2 (Pago) está en blanco."));
    });
    EXPECT_TRUE(bImportado);
    EXPECT_EQ(Acta(),
              (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201901|100|N|N|N|N|N|N", "4|201902|200|N|N|N|N|N|N",
                           "9|201904|1200|N|N|N|N|N|N", "9|202004|1300|N|N|N|N|N|N"}));
    // Nothing was unpacked among the program's files.
    EXPECT_EQ(QDir(Programa()).entryList(QDir::Files), QStringList{kArchivoItan});
}

// The ITAN payments are read by casilla 131's assistant as casilla 128's by
// theirs: an amount it would read as another figure is left out, "-0" kept
// as 0.
TEST_F(ImportaPagos, AnItanAmountThatIsNoWholeFigureIsLeftOut) {
    Zip(kArchivoItan, {{kMiembroItan, Lineas({"201904|1E3|", "201905|-0|", "201906|12,34|"})}});
    Importa<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"));
    EXPECT_TRUE(bImportado);
    EXPECT_EQ(mensajes_->Textos(),
              QStringLiteral("La importación ha terminado satisfactoriamente\n"
                             "No se importaron estas líneas del archivo:\n"
                             "Línea 1: el importe \"1E3\" del campo 2 (Pago) no es un importe entero.\n"
                             "Línea 3: el importe \"12,34\" del campo 2 (Pago) no es un importe entero."));
    EXPECT_EQ(Acta(), (QStringList{"1|201901|7|N|N|N|N|N|N", "4|201901|100|N|N|N|N|N|N",
                                   "4|201902|200|N|N|N|N|N|N", "9|201905|0|N|N|N|N|N|N"}));
}

struct CasoZip {
    const char* nombre;
    int tipo;  // 0 garbage, 1 a member with a failing check, 2 "../" member, 3 member in a folder,
               // 4 a member larger than any payment file, 5 one whose entry says less than it holds
    const char* causa;
};

// A member of `n` bytes of payment lines (compressed, the archive stays small).
QByteArray MiembroDe(qint64 n) {
    QByteArray b;
    while (b.size() < n) b += "201901|1200|\r\n";
    b.truncate(n);
    return b;
}

// Sets the uncompressed size of every entry (local and central headers) of a zip file.
void FijaTamanoDeclarado(const QString& ruta, quint32 tamano) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    const auto pon = [&b, tamano](qsizetype en) {
        for (int i = 0; i < 4; ++i) b[en + i] = static_cast<char>((tamano >> (8 * i)) & 0xFF);
    };
    for (qsizetype i = b.indexOf("PK\x03\x04"); i >= 0; i = b.indexOf("PK\x03\x04", i + 4)) pon(i + 22);
    for (qsizetype i = b.indexOf("PK\x01\x02"); i >= 0; i = b.indexOf("PK\x01\x02", i + 4)) pon(i + 24);
    f.seek(0);
    f.write(b);
}

class ZipMalo : public ImportaPagos, public ::testing::WithParamInterface<CasoZip> {};

TEST_P(ZipMalo, ADamagedOrHostileArchiveIsRefusedAndNothingIsWritten) {
    const CasoZip& c = GetParam();
    const QByteArray contenido = Lineas({"201901|1200|", "201902|1300|"});
    QTemporaryDir fuera;  // a folder beside the program's
    switch (c.tipo) {
        case 0: {
            QFile f(QDir(Programa()).filePath(kArchivoItan));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("PK\x03\x04 esto no es un archivo zip completo");
            break;
        }
        case 1: {
            Zip(kArchivoItan, {{kMiembroItan, contenido}}, true);
            QFile f(QDir(Programa()).filePath(kArchivoItan));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray b = f.readAll();
            const qsizetype i = b.indexOf("201902");
            ASSERT_GT(i, 0);
            b[i] = '9';  // the member's check no longer holds
            f.seek(0);
            f.write(b);
            break;
        }
        case 2:
            Zip(kArchivoItan, {{QStringLiteral("../") + kMiembroItan, contenido}});
            break;
        case 3:
            Zip(kArchivoItan, {{QStringLiteral("x/") + kMiembroItan, contenido}});
            break;
        case 4:
            Zip(kArchivoItan, {{kMiembroItan, MiembroDe(::Zip::kMaximoMiembro + 1)}});
            break;
        case 5:
            Zip(kArchivoItan, {{kMiembroItan, MiembroDe(4 * ::Zip::kMaximoMiembro)}});
            FijaTamanoDeclarado(QDir(Programa()).filePath(kArchivoItan), 100);
            break;
    }
    const QStringList antes = Acta();
    Importa<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"), [&](frmImportAnticipo* v) {
        // The panel stays on its first step, the button free for another try.
        EXPECT_EQ(v->pbar1->value(), 1);
        EXPECT_EQ(v->lblbar1->text(), QStringLiteral("Verificando y descomprimiendo archivo zip"));
        EXPECT_TRUE(v->CmdGrabar->isEnabled());
    });
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!.\n") +
                  QString::fromUtf8(c.causa).replace(QStringLiteral("%1"), kArchivoItan).replace(QStringLiteral("%2"), kMiembroItan));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);
    EXPECT_EQ(QDir(Programa()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{kArchivoItan});
    QDir padre(Programa());
    padre.cdUp();
    EXPECT_FALSE(QFile::exists(padre.filePath(kMiembroItan)));
}

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, ZipMalo,
    ::testing::Values(CasoZip{"Basura", 0, "El archivo %1 no es un archivo zip o está dañado."},
                      CasoZip{"MiembroDanado", 1, "El archivo de pagos %2 del archivo %1 está dañado."},
                      CasoZip{"MiembroConPuntosPuntos", 2, "El archivo %1 no contiene el archivo de pagos %2."},
                      CasoZip{"MiembroEnCarpeta", 3, "El archivo %1 no contiene el archivo de pagos %2."},
                      CasoZip{"MiembroGrande", 4,
                              "El archivo de pagos %2 del archivo %1 es más grande que cualquier archivo de pagos."},
                      CasoZip{"MiembroMayorQueSuEntrada", 5,
                              "El archivo de pagos %2 del archivo %1 es más grande que cualquier archivo de pagos."}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The private folder's disk is full: the message names it, and nothing is loaded.
TEST_F(ImportaPagos, AFullDiskForTheUnpackedFileIsNamed) {
    Zip(kArchivoItan, {{kMiembroItan, Lineas({"201901|1200|"})}});
    QTemporaryDir temporal;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporal.path()));
    const QStringList antes = Acta();
    {
        SistemaArchivosFalla lleno(temporal.path(), 0, ENOSPC);
        Importa<frmImportAnticipo>(QStringLiteral("frmImportAnticipo"), [](frmImportAnticipo*) {});
    }
    if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpdir);
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("¡Ha ocurrido un error al descomprimir. Reintente la operación!.\n"
                                                  "Error Número 61 - Disco lleno: no se pudo escribir el archivo de "
                                                  "pagos en la carpeta temporal."));
    EXPECT_FALSE(bImportado);
    EXPECT_EQ(Acta(), antes);
}

struct CasoUnidad {
    const char* nombre;
    int causa;            // what the drive's folder answers; 0: the real folder answers
    const char* drive;    // the folder picked, under the program's: "otra" (a folder), "nada", "archivo"
    const char* mensaje;  // "" for the system's text of the cause
};

class UnidadFallida : public ImportaPagos, public ::testing::WithParamInterface<CasoUnidad> {
protected:
    void TearDown() override {
        ListaUnidades::FijaSonda({});
        ImportaPagos::TearDown();
    }
};

// The user picks a drive whose folder cannot be listed: the message of its
// cause, titled with the window's caption, then the drive list is back on
// the drive of the folder still shown. A full disk or a failing device
// cannot be made here: for those the folder's answer is given.
TEST_P(UnidadFallida, ADriveChangeTellsItsCauseAndGoesBack) {
    const CasoUnidad& c = GetParam();
    ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("otra")));
    Archivo(QStringLiteral("archivo"), {"x"});
    const QString unidad = QDir(Programa()).filePath(QString::fromLatin1(c.drive));
    if (c.causa != 0) ListaUnidades::FijaSonda([&](const QString& u) { return u == unidad ? c.causa : 0; });
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        const QString carpeta = v->DirList->Path(), raiz = v->DrvLst->Unidad();
        v->DrvLst->addItem(unidad);
        v->DrvLst->setFocus();
        QTest::keyClick(v->DrvLst, Qt::Key_End);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        // The drive is named as the list shows it, never by its first character.
        const QString esperado = *c.mensaje
                                     ? QString::fromUtf8(c.mensaje).replace(QStringLiteral("%1"), unidad)
                                     : QStringLiteral("Error tecnico:  %1\n%2\nIntente nuevamente por favor.")
                                           .arg(c.causa)
                                           .arg(qt_error_string(c.causa));
        EXPECT_EQ(mensajes_->mensajes[0].texto, esperado);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Importar Pagos a Cuenta"));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
        EXPECT_EQ(v->DirList->Path(), carpeta);
        EXPECT_EQ(v->DrvLst->Unidad(), raiz);
        EXPECT_EQ(v->DrvLst->currentText(), raiz);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        v->CmdCancelar_Click();
    });
}

const char kLleno[] =
    "El disquete del Driver %1 esta lleno.\nRetire el disquete y cámbielo por otro disquete en blanco.\n"
    "Intente nuevamente por favor.";
const char kNoDisponible[] =
    "Driver %1 seleccionado no esta disponible.\nEsta seleccionando un driver que no existe.\n"
    "Intente nuevamente por favor.";
const char kProtegido[] =
    "El disquete %1 esta protegido contra escritura. \nVerifique la correcta disposición del "
    "disquete.\nIntente nuevamente por favor.";
const char kNoListo[] = "El disquete no esta listo. Verifique.";
const char kSinRuta[] =
    "Ruta de Directorio no encontrado en Driver:%1\nVerifique el correcto colocado del disquete.\n"
    "Intente nuevamente por favor.";

INSTANTIATE_TEST_SUITE_P(
    ImportaPagos, UnidadFallida,
    ::testing::Values(
        CasoUnidad{"ArgumentoInvalido", EINVAL, "otra",
                   "Llamada a función equivocada.\nSiga correctamente los pasos que se le indica.\n"
                   "Intente nuevamente por favor."},
        CasoUnidad{"NoExiste", 0, "nada", "Archivo no existente.\nIntente nuevamente por favor."},
        CasoUnidad{
            "FalloDeDispositivo", EIO, "otra",
            "Driver esta protegido contra escritura.\nRetire el disquete , desprotéjalo y coloquelo en el "
            "driver .\nIntente nuevamente por favor."},
        CasoUnidad{"DiscoLleno", ENOSPC, "otra", kLleno}, CasoUnidad{"CuotaLlena", EDQUOT, "otra", kLleno},
        CasoUnidad{"SinDispositivo", ENXIO, "otra", kNoDisponible},
        CasoUnidad{"DispositivoAusente", ENODEV, "otra", kNoDisponible},
        CasoUnidad{"SinPermiso", EACCES, "otra", kProtegido},
        CasoUnidad{"NoPermitido", EPERM, "otra", kProtegido},
        CasoUnidad{"SoloLectura", EROFS, "otra", kProtegido},
        CasoUnidad{"SinMedio", ENOMEDIUM, "otra", kNoListo},
        CasoUnidad{"Desconectado", ENOTCONN, "otra", kNoListo},
        CasoUnidad{"Caducado", ESTALE, "otra", kNoListo}, CasoUnidad{"NoEsCarpeta", 0, "archivo", kSinRuta},
        CasoUnidad{"Bucle", ELOOP, "otra", kSinRuta}, CasoUnidad{"OtraCausa", EMFILE, "otra", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A drive that answers: the folder list goes there, nothing is said.
TEST_F(ImportaPagos, ADriveThatAnswersShowsItsFolder) {
    ASSERT_TRUE(QDir(Programa()).mkdir(QStringLiteral("otra")));
    const QString unidad = QDir(Programa()).filePath(QStringLiteral("otra"));
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        v->DrvLst->addItem(unidad);
        v->DrvLst->setFocus();
        QTest::keyClick(v->DrvLst, Qt::Key_End);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_EQ(v->DirList->Path(), unidad);
        v->CmdCancelar_Click();
    });
}

TEST_F(ImportaPagos, TheAccessRetryQuestion) {
    Abre<FrmImportar>(QStringLiteral("FrmImportar"), 0, {}, [&](FrmImportar* v) {
        EXPECT_EQ(v->Errores(QStringLiteral("TraDatos"), 3022, QStringLiteral("S1000 x")), 0);
        EXPECT_EQ(v->Errores(QStringLiteral("TraDatos"), 40002, QStringLiteral("S0002 tabla")), 0);
        EXPECT_TRUE(mensajes_->mensajes.empty());
        mensajes_->Responde(Msg::RReintentar);
        EXPECT_EQ(v->Errores(QStringLiteral("TraDatos"), 40002, QStringLiteral("S1000 bloqueo")), 0);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Reintentos de acceso S1000"));
        EXPECT_EQ(mensajes_->mensajes[0].texto.count(u'\n'), 4);
        EXPECT_EQ(mensajes_->mensajes[0].Botones(), Msg::ReintentarCancelar);
        mensajes_->Responde(Msg::RCancelar);
        EXPECT_EQ(v->Errores(QStringLiteral("TraDatos"), 40002, QStringLiteral("S1000 bloqueo")), 1);
        ASSERT_EQ(mensajes_->mensajes.size(), 3u);
        EXPECT_EQ(mensajes_->mensajes[2].titulo, QStringLiteral("AVISO!"));
        EXPECT_EQ(mensajes_->mensajes[2].texto,
                  QStringLiteral("Proceso de recepción cancelado por el usuario.\nReintente la recepción del disquete nuevamente."));
        v->CmdCancelar_Click();
    });
}

}  // namespace
