// The detail importer as a user runs it: opened by its key, the file picked
// in its list with the mouse, "&Aceptar" clicked; then the rows, the
// messages, the report in the viewer and the result the opener gets.
#include <QApplication>
#include <QTest>
#include <cerrno>

#include "ApoyoImportacion.h"
#include "Grilla.h"
#include "RegistraImportadores.h"
#include "Rutinas.h"
#include "TextoWin.h"
#include "Ventanas.h"
#include "frmImportarGastoPresent.h"

namespace {

const QString R1 = QStringLiteral("20456789014");
const QString R2 = QStringLiteral("10123456781");
const QString R3 = RucValido(QStringLiteral("2030405060"));

class VentanaImportar : public PruebaVentanaImportacion {
protected:
    void SetUp() override {
        PruebaVentanaImportacion::SetUp();
        actua = [this](VentanaImportacion* w) {
            ventana_ = w;
            if (accion_) accion_(w);
            visibleTrasAccion_ = w->isVisible();
        };
    }

    // Clicks the file in the list, then "&Aceptar".
    static void EligeYAcepta(VentanaImportacion* w, const QString& nombre) {
        for (int i = 0; i < w->flFiles->count(); ++i)
            if (w->flFiles->item(i)->text() == nombre) {
                const QRect r = w->flFiles->visualItemRect(w->flFiles->item(i));
                QTest::mouseClick(w->flFiles->viewport(), Qt::LeftButton, {}, r.center());
            }
        QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
    }

    QVariant Abre(const QString& sTipo, const QString& sCasilla = QString()) {
        return AbreDetalle(kRuc, 0, QStringLiteral("frmImportarGastoPresent"), sCasilla, QString(), false,
                           QString(), {QStringLiteral("0"), sTipo});
    }

    static QString Archivo(const QString& fin) { return QStringLiteral("0QVZ2019") + kRuc + fin; }
    void Escribe(const QString& nombre, const QByteArray& texto) {
        EscribeBytes(carpeta_ + u'/' + nombre, texto);
    }

    std::function<void(VentanaImportacion*)> accion_;
    VentanaImportacion* ventana_ = nullptr;  // valid only while the window is open
    bool visibleTrasAccion_ = false;
    QStringList etiquetas_;
    void GuardaEtiquetas(VentanaImportacion* w) {
        etiquetas_ = {w->lblTransferidos->text(), w->lblModificados->text(), w->lblRechazados->text()};
    }
    // Writes the file, opens the kind's window, picks the file, accepts, keeps
    // the counters and leaves; what the window answered.
    QVariant ImportaYCierra(const QString& nombre, const QByteArray& texto, const QString& sTipo,
                            const QString& sCasilla) {
        Escribe(nombre, texto);
        accion_ = [this, nombre](VentanaImportacion* w) {
            EligeYAcepta(w, nombre);
            GuardaEtiquetas(w);
            if (w->isVisible()) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        return Abre(sTipo, sCasilla);
    }
    // The .PRN files of the report folder.
    static QStringList Reportes() { return QDir(sRutaRpt).entryList({QStringLiteral("*.PRN")}, QDir::Files); }
};

TEST_F(VentanaImportar, AllGoodLinesAreAddedAndTheGridShowsThem) {
    // The declaration window's grid of representation expenses is open behind.
    Ventanas::Registra(QStringLiteral("FrmQVH"), [] {
        auto* d = new QDialog;
        auto* g = new Grilla(d);
        g->setObjectName(QStringLiteral("grdgastosPresent"));
        return d;
    });
    Ventanas::Abierta qvh(QStringLiteral("FrmQVH"));
    auto* grilla = qvh.ventana()->findChild<Grilla*>(QStringLiteral("grdgastosPresent"));
    ASSERT_FALSE(RefrescaData(grilla, QStringLiteral("TMPFQVTGASREP")).Hay());
    ASSERT_EQ(grilla->Filas(), 0);

    Escribe(Archivo("GASTOSREP.TXT"), (R1 + "|Empresa Uno|1500|\r\n" + R2 + "|JUAN PEÑA|200|\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->windowTitle(), "Importar Detalle de Gastos de Presentación");
        EligeYAcepta(w, Archivo("GASTOSREP.TXT"));
        GuardaEtiquetas(w);
    };
    const QVariant r = Abre("3");
    Ventanas::Quita(QStringLiteral("FrmQVH"));
    EXPECT_TRUE(r.toBool());
    EXPECT_EQ(mensajes_->Textos(), "Carga satisfactoria");
    EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Importar Detalle de Gastos de Presentación");
    EXPECT_TRUE(vistos_.isEmpty());
    EXPECT_EQ(etiquetas_, QStringList({"2  Registros Adicionados.", "0  Registros Modificados.",
                                       "0  Registros Rechazados."}));
    EXPECT_EQ(Filas("SELECT tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, des_razon, "
                    "mto_anual, cnumero FROM TMPFQVTGASREP ORDER BY nro_doc"),
              QStringList({"6|" + kRuc + "|2019|0QVZ|0|6|" + R2 + "|JUAN PEÑA|200|000000",
                           "6|" + kRuc + "|2019|0QVZ|0|6|" + R1 + "|EMPRESA UNO|1500|000000"}));
    EXPECT_EQ(grilla->Filas(), 2);
    // Its report was registered, holding the header alone.
    EXPECT_EQ(Filas("SELECT CodRep FROM SPOOL"), QStringList({"RPJ110"}));
    EXPECT_FALSE(visibleTrasAccion_);
}

TEST_F(VentanaImportar, ImportingAgainUpdatesEveryRowAndShowsTheReport) {
    Escribe(Archivo("GASTOSREP.TXT"), (R1 + "|Empresa Uno|1500|\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) { EligeYAcepta(w, Archivo("GASTOSREP.TXT")); };
    ASSERT_TRUE(Abre("3").toBool());
    Escribe(Archivo("GASTOSREP.TXT"), (R1 + "|Empresa Dos|99|\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("GASTOSREP.TXT"));
        GuardaEtiquetas(w);
    };
    EXPECT_FALSE(Abre("3").toBool());
    EXPECT_EQ(vistos_, QStringList({"00000002.PRN"}));
    EXPECT_EQ(etiquetas_[1], "1  Registros Modificados.");
    EXPECT_EQ(Filas("SELECT des_razon, mto_anual FROM TMPFQVTGASREP"), QStringList({"EMPRESA DOS|99"}));
}

// The same file imported twice: the kinds whose lines have a key update
// their rows; rentals have none, and every line adds a row again.
TEST_F(VentanaImportar, ASecondImportOfTheSameLinesUpdatesExceptRentalsWhichAddThemAgain) {
    const struct {
        const char* tipo;
        const char* fin;
        QString linea;
        const char* tabla;
        int filas;
    } casos[] = {
        {"3", "GASTOSREP.TXT", R1 + "|Empresa Uno|1500|", "TMPFQVTGASREP", 1},
        {"5", "EXPORTACIONES.TXT", QStringLiteral("15/03/2019|123456789012345678|1000|123|1000|"),
         "TMPFQVUEXPORTA", 1},
        {"12", "COLABORA.TXT", "1|Consorcio Norte|6|" + R1 + "|Socio Uno|50|0|", "TMPFQVUCOLDET", 1},
        {"11", "ALQUILERES.TXT", "6|" + R1 + "|1200|2|||", "TMPFQVUALQUILER", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QByteArray texto = (c.linea + QStringLiteral("\r\n")).toUtf8();
        for (int vez = 0; vez < 2; ++vez)
            ImportaYCierra(Archivo(QLatin1String(c.fin)), texto, QLatin1String(c.tipo), QString());
        EXPECT_EQ(Cuenta(QLatin1String(c.tabla)), c.filas);
    }
}

// A file of good, refused and updating lines through the window of its
// kind: every accepted line is kept (updates included), every refused one
// reported, and the counters say so. Amounts written with thousands groups
// are stored as plain numbers.
struct CasoConserva {
    const char* nombre;
    const char* sTipo;
    const char* sCasilla;
    const char* archivo;  // the file name's ending
    std::vector<const char*> antes;  // rows already there ("?" is the return's RUC)
    QString texto;
    const char* consulta;
    QStringList filas;
    QStringList etiquetas;  // added, modified, refused
    QStringList reporte;    // the report's body
    bool resultado = false;  // what the opener gets: True once a line went in for an assistant
};

class Conserva : public VentanaImportar, public ::testing::WithParamInterface<CasoConserva> {};

QString Col(const QString& t, int n) { return t.leftJustified(n, u' ', true); }
QStringList Etiquetas(int a, int m, int r) {
    return {QStringLiteral("%1  Registros Adicionados.").arg(a), QStringLiteral("%1  Registros Modificados.").arg(m),
            QStringLiteral("%1  Registros Rechazados.").arg(r)};
}

TEST_P(Conserva, AcceptedLinesAreKeptAndRefusedOnesReported) {
    const CasoConserva& c = GetParam();
    for (const char* sql : c.antes)
        Ejecuta(QString::fromLatin1(sql), QString::fromLatin1(sql).contains(u'?') ? QVariantList{kRuc} : QVariantList{});
    const QString nombre = Archivo(QString::fromLatin1(c.archivo));
    EXPECT_EQ(ImportaYCierra(nombre, c.texto.toUtf8(), c.sTipo, c.sCasilla).toBool(), c.resultado);
    EXPECT_EQ(Filas(QString::fromLatin1(c.consulta)), c.filas);
    EXPECT_EQ(etiquetas_, c.etiquetas);
    ASSERT_EQ(vistos_.size(), 1);
    EXPECT_EQ(CuerpoReporte(), c.reporte);
    EXPECT_FALSE(mensajes_->Contiene("Carga satisfactoria")) << mensajes_->Textos().toStdString();
}

const char* const kGasto =
    "INSERT INTO TMPFQVTGASREP (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, des_razon, "
    "mto_anual, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, 6, '20456789014', 'ANTES', '5', '000000')";
const QString kDoc = Col(QStringLiteral("RUC"), 17);
const QString kDam = QStringLiteral("123456789012345678");

INSTANTIATE_TEST_SUITE_P(
    Tipos, Conserva,
    ::testing::Values(
        CasoConserva{
            "Gastos",
            "3",
            "",
            "GASTOSREP.TXT",
            {kGasto},
            R1 + "|Nueva|10|\r\n" + R2 + "|Otra|0|\r\n" + R3 + "|Tercera|45,000|\r\n" + R2 +
                "|Cuarta|45,00|\r\n",
            "SELECT nro_doc, des_razon, mto_anual FROM TMPFQVTGASREP ORDER BY nro_doc",
            {R3 + "|TERCERA|45000", R1 + "|NUEVA|10"},
            Etiquetas(1, 1, 2),
            {kDoc + Col(R1, 20) +
                 "Ya existe el tipo y número de documento. Se está actualizando el existente",
             kDoc + Col(R2, 20) + "Línea 2: El importe de gasto debe ser mayor a cero (campo 3: \"0\").",
             kDoc + Col(R2, 20) +
                 "Línea 4: El importe de gasto debe ser un numero entero (campo 3: \"45,00\")."}},
        CasoConserva{
            "Exportaciones",
            "5",
            "",
            "EXPORTACIONES.TXT",
            {},
            "15/03/2019|" + kDam + "|1,500|123|1,234,567|\r\n" + "15/03/2019|" + kDam +
                "|20|00000123|30|\r\n" + "15/03/2019|" + kDam + "|4,5000|124|1|\r\n",
            "SELECT num_dam, num_factura, mto_dam, mto_factura FROM TMPFQVUEXPORTA",
            {kDam + "|00000123|20|30"},
            Etiquetas(1, 1, 1),
            {Col("15/03/2019", 12) + "  " + Col(kDam, 20) +
                 " Ya existe la DAM y Factura. Se está actualizando el existente",
             Col("15/03/2019", 14) + Col(kDam, 20) + "El importe de la DAM debe ser un numero entero."}},
        CasoConserva{"Pagos128",
                     "8",
                     "128",
                     "128.TXT",
                     {"INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '1', '4', "
                      "1), ('201906', '2', '4', 1)"},
                     "201905|12,500|1|2|3|4|\r\n202005|5|||||\r\n201907||||||\r\n201906|1,50|||||\r\n",
                     "SELECT per_pag, saluti, compen FROM TMPACTA ORDER BY per_pag",
                     // A month without amounts is no row, counted neither added nor refused.
                     {"201905|12500|1", "201906|2|<null>"},
                     Etiquetas(1, 0, 2),
                     {Col("202005", 14) + Col("5", 20) + "El periodo no es valido",
                      Col("201906", 14) + Col("1,50", 20) +
                          "El importe 1,50 no es valido (campo 2, Utilización del saldo a favor)."},
                     true},
        // A month that would bring its casilla's total past what the casilla
        // stores (negative, so fourteen digits) is refused under its period,
        // in the words of the assistant's "Aceptar"; the months before and
        // after it are kept, and no success is told.
        CasoConserva{
            "Pagos128Total",
            "8",
            "128",
            "128.TXT",
            {"INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '700', '4', 1)"},
            "201901|60000000000000|||||\r\n201902|||||60000000000000|\r\n201903|5|||||\r\n",
            "SELECT per_pag, saluti, pago_r FROM TMPACTA ORDER BY per_pag",
            {"201901|60000000000000|", "201903|5|", "201905|700|<null>"},
            Etiquetas(2, 0, 1),
            {Col("201902", 34) + "El total de la casilla 128 (120,000,000,000,700) supera el máximo "
                                 "permitido: un",
             "importe se graba con hasta 15 dígitos (14 si es negativo). Corrija los importes que lo "
             "forman; no se grabó nada."},
            true},
        CasoConserva{
            "Pagos131Total",
            "9",
            "131",
            "131.TXT",
            {},
            "201904|60000000000000|\r\n201905|60000000000000|\r\n",
            "SELECT per_pag, saluti FROM TMPACTA ORDER BY per_pag",
            {"201904|60000000000000"},
            Etiquetas(1, 0, 1),
            {Col("201905", 14) + Col("60000000000000", 20) +
                 "El total de la casilla 131 (120,000,000,000,000) supera el máximo permitido: un",
             "importe se graba con hasta 15 dígitos (14 si es negativo). Corrija los importes que lo "
             "forman; no se grabó nada."},
            true},
        CasoConserva{
            "Pagos126",
            "10",
            "126",
            "126.TXT",
            {"INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '1', '7', 1)"},
            "201905|100|\r\n202001|5|\r\n",
            "SELECT per_pag, saluti FROM TMPACTA",
            {"201905|100"},
            Etiquetas(1, 0, 1),
            {Col("202001", 14) + Col("5", 20) + "El periodo no es valido"},
            true},
        CasoConserva{
            "Alquileres",
            "11",
            "",
            "ALQUILERES.TXT",
            {},
            "6|" + R1 + "|12,500|1|1|ABC12|\r\n6|" + R1 + "|45,00|2|||\r\n1|12345678|900|2|||\r\n",
            "SELECT correl_pred, nro_doc, mto_alquiler FROM TMPFQVUALQUILER ORDER BY correl_pred",
            {"1|" + R1 + "|12500", "2|12345678|900"},
            Etiquetas(2, 0, 1),
            {Col("RUC", 17) + Col(R1, 20) + "Línea 2: El monto del alquiler debe ser un numero entero."}},
        CasoConserva{"Contratos",
                     "12",
                     "",
                     "COLABORA.TXT",
                     {},
                     "1|Consorcio|6|" + R1 + "|Socio Uno|50|0|\r\n1|Consorcio|6|" + R1 +
                         "|Socio Uno Bis|40|0|\r\n" + "2|Otro|6|" + R1 + "|Socio|0|0|\r\n",
                     "SELECT cod_contrato, des_razon, por_participacion FROM TMPFQVUCOLDET",
                     {"1|SOCIO UNO BIS|40.00"},
                     Etiquetas(2, 0, 1),
                     {Col("2", 5) + Col("Otro", 20) + " " + Col("RUC", 8) + " " + R1 +
                      " El Porcentaje no puede ser 0."}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The asset classes of a file with a refused line: the good ones reach the matrix.
TEST_F(VentanaImportar, AssetClassesOfGoodLinesReachTheMatrixBesideARefusedOne) {
    Escribe(Archivo("317.TXT"), "1|1,500|200|0|0|0|0|0|1,500|0|\r\n2|45,00|||||||||\r\n3|7|||||||||\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("317.TXT"));
        GuardaEtiquetas(w);
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    // The classes kept reach the annex that opened the window.
    EXPECT_TRUE(Abre("6", "317").toBool());
    EXPECT_EQ(aImportaActivos[1][1], "1500");
    EXPECT_EQ(aImportaActivos[1][8], "(1500)");
    EXPECT_EQ(aImportaActivos[2][1], "");
    EXPECT_EQ(aImportaActivos[3][1], "7");
    EXPECT_EQ(etiquetas_, Etiquetas(2, 0, 1));
    EXPECT_EQ(CuerpoReporte(), QStringList({Col("2", 14) + Col("45,00", 20) +
                                            "El importe 45,00 no es valido (campo 2, Saldo inicial)."}));
}

// A value longer than the column it goes into, among good lines: the good
// lines are kept, the long one is refused with a report line that names its
// field, and nothing of the engine's own words reaches the user. The kinds
// that feed an assistant answer True, since their months were kept.
struct CasoLargo {
    const char* nombre;
    const char* sTipo;
    const char* sCasilla;
    const char* archivo;
    QString texto;
    const char* consulta;
    QStringList filas;
    QString reporte;
    bool resultado;
};

class Largos : public VentanaImportar, public ::testing::WithParamInterface<CasoLargo> {};

TEST_P(Largos, TheLongValueIsRefusedAndTheGoodLinesKept) {
    const CasoLargo& c = GetParam();
    const QString nombre = Archivo(QString::fromLatin1(c.archivo));
    EXPECT_EQ(ImportaYCierra(nombre, c.texto.toUtf8(), c.sTipo, c.sCasilla).toBool(), c.resultado);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(QString::fromLatin1(c.consulta)), c.filas);
    EXPECT_EQ(etiquetas_, Etiquetas(c.filas.size(), 0, 1));
    ASSERT_EQ(vistos_.size(), 1);
    EXPECT_EQ(CuerpoReporte(), QStringList{c.reporte});
}

const QString k16 = QStringLiteral("1234567890123456");

INSTANTIATE_TEST_SUITE_P(
    Tipos, Largos,
    ::testing::Values(
        CasoLargo{"Alquileres", "11", "", "ALQUILERES.TXT",
                  "6|" + R1 + "|1500|1|1|ABC123|\r\n6|" + R1 + "|" + k16 + "|1|1|ABC123|\r\n1|12345678|900|2|||\r\n",
                  "SELECT nro_doc, mto_alquiler FROM TMPFQVUALQUILER ORDER BY correl_pred",
                  {R1 + "|1500", "12345678|900"},
                  "Línea 2: el campo 3 (Monto anual del alquiler) tiene 16 caracteres; admite hasta 15.", false},
        CasoLargo{"Gastos", "3", "", "GASTOSREP.TXT",
                  R1 + "|Uno|10|\r\n" + R2 + "|Dos|" + k16 + "|\r\n",
                  "SELECT nro_doc, mto_anual FROM TMPFQVTGASREP", {R1 + "|10"},
                  "Línea 2: el campo 3 (Monto Anual) tiene 16 caracteres; admite hasta 15.", false},
        CasoLargo{"Exportaciones", "5", "", "EXPORTACIONES.TXT",
                  "15/03/2019|" + kDam + "|1,234,567,890,123,456|123|1|\r\n15/03/2019|" + kDam + "|20|124|30|\r\n",
                  "SELECT num_factura, mto_dam FROM TMPFQVUEXPORTA", {"00000124|20"},
                  "Línea 1: el campo 3 (Importe de la DAM) tiene 16 caracteres; admite hasta 15.", false},
        CasoLargo{"Pagos128", "8", "128", "128.TXT",
                  "201905|100|||||\r\n201906|1|" + k16 + "||||\r\n",
                  "SELECT per_pag, saluti FROM TMPACTA", {"201905|100"},
                  "Línea 2: el campo 3 (Compensación SFMB) tiene 16 caracteres; admite hasta 15.", true},
        CasoLargo{"Pagos131", "9", "131", "131.TXT",
                  "201905|100|\r\n201906|-" + k16.left(15) + "|\r\n",
                  "SELECT per_pag, saluti FROM TMPACTA", {"201905|100"},
                  "Línea 2: el campo 2 (Pago) tiene 16 caracteres; admite hasta 15.", true},
        CasoLargo{"Contratos", "12", "", "COLABORA.TXT",
                  "12345678901|Consorcio|6|" + R1 + "|Socio|50|0|\r\n1|Consorcio|6|" + R1 + "|Socio|50|0|\r\n",
                  "SELECT cod_contrato FROM TMPFQVUCOLCAB", {"1"},
                  "Línea 1: el campo 1 (Correlativo Contrato) tiene 11 caracteres; admite hasta 10.", false}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Several imports in one opening of an assistant's importer: once one of
// them kept a month, the assistant must read its months again, even when a
// later file of the same opening went in whole or not at all.
TEST_F(VentanaImportar, AnAssistantIsToldOnceAnyImportOfTheOpeningKeptAMonth) {
    Escribe(Archivo("131.TXT"), "201905|100|\r\n201913|5|\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("131.TXT"));
        Escribe(Archivo("131.TXT"), "201913|5|\r\n");
        EligeYAcepta(w, Archivo("131.TXT"));
        GuardaEtiquetas(w);
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("9", "131").toBool());
    EXPECT_EQ(etiquetas_, Etiquetas(0, 0, 1));
    EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA"), QStringList{"201905|100"});
    // A file whose every line was refused keeps nothing: nothing to read again.
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("131.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_FALSE(Abre("9", "131").toBool());
}

// Two good rental lines and a refused one: two rows, and the window says so.
// With ORV_CAPTURAS set to a folder, the window after the import is saved there.
TEST_F(VentanaImportar, TwoGoodRentalsAndARefusedOneKeepTwoRows) {
    Escribe(Archivo("ALQUILERES.TXT"),
            ("6|" + R1 + "|1500|1|1|ABC123|\r\n6|" + R1 + "|15.5|1|1|ABC123|\r\n1|12345678|900|2|||\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        GuardaEtiquetas(w);
        EXPECT_TRUE(w->isVisible());
        if (const QString carpeta = qEnvironmentVariable("ORV_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(QDir(carpeta).filePath(QStringLiteral("importar-alquileres.png")));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_FALSE(Abre("11").toBool());
    EXPECT_EQ(etiquetas_[0], "2  Registros Adicionados.");
    EXPECT_EQ(etiquetas_[2], "1  Registros Rechazados.");
    EXPECT_EQ(Filas("SELECT nro_doc, mto_alquiler FROM TMPFQVUALQUILER ORDER BY correl_pred"),
              QStringList({R1 + "|1500", "12345678|900"}));
    EXPECT_EQ(vistos_.size(), 1);
    EXPECT_EQ(Filas("SELECT CodRep, Archivo FROM SPOOL"), QStringList({"RPJ113|" + vistos_.value(0)}));
}

// A file changed between the passes: the lines the first pass checked are
// the lines imported.
struct CasoCambio {
    const char* nombre;
    QByteArray despues;
};

class CambiaEntrePasadas : public VentanaImportar, public ::testing::WithParamInterface<CasoCambio> {};

TEST_P(CambiaEntrePasadas, ImportsTheLinesTheFirstPassChecked) {
    const QString ruta = carpeta_ + u'/' + Archivo("ALQUILERES.TXT");
    Escribe(Archivo("ALQUILERES.TXT"), "1|11111111|100|2|||\r\n1|22222222|200|2|||\r\n1|33333333|300|2|||\r\n");
    bool cambiado = false;
    accion_ = [&](VentanaImportacion* w) {
        // The first point where input runs comes at the end of the shape pass.
        Eventos::FijaEntrada([&] {
            if (cambiado) return;
            cambiado = true;
            EscribeBytes(ruta, GetParam().despues);
        });
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        Eventos::FijaEntrada({});
        GuardaEtiquetas(w);
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("11").toBool());
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(Filas("SELECT nro_doc, mto_alquiler FROM TMPFQVUALQUILER ORDER BY correl_pred"),
              QStringList({"11111111|100", "22222222|200", "33333333|300"}));
    EXPECT_EQ(etiquetas_, Etiquetas(3, 0, 0));
    EXPECT_EQ(mensajes_->Textos(), "Carga satisfactoria");
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, CambiaEntrePasadas,
    ::testing::Values(CasoCambio{"Crecido", "1|11111111|100|2|||\r\n1|22222222|200|2|||\r\n1|33333333|300|2|||\r\n"
                                            "1|44444444|400|2|||\r\nbasura sin separador\r\n"},
                      CasoCambio{"Cortado", "1|11111111|100|2|||\r\n"},
                      CasoCambio{"Vaciado", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A full disk in the middle of the import, and "&Salir" while it runs: the
// rows, the report file and its SPOOL row are gone, and the user is told.
TEST_F(VentanaImportar, AFullDiskKeepsNothingAndLeavesNoReport) {
    QByteArray texto;
    for (int i = 0; i < 3000; ++i)
        texto += "1|" + QByteArray::number(10000000 + i) + "|" + QByteArray::number(i) + "|1|4|" + QByteArray(25, 'X') + "|\r\n";
    Escribe(Archivo("ALQUILERES.TXT"), texto);
    const int paginas = dbBase.Valor(QStringLiteral("PRAGMA page_count")).toInt();
    Ejecuta(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas + 4));
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_FALSE(Abre("11").toBool());
    Ejecuta(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número 3026 - No hay suficiente espacio en el disco.\n")) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(mensajes_->mensajes[0].texto.endsWith("\nNo se grabó ningún registro del archivo."));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Importar detalle de alquileres");
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
    EXPECT_EQ(Cuenta("SPOOL"), 0);
    EXPECT_EQ(Reportes(), QStringList());
    EXPECT_TRUE(vistos_.isEmpty());
}

TEST_F(VentanaImportar, SalirWhileItRunsKeepsNothingAndSaysSo) {
    QByteArray texto;
    for (int i = 0; i < 1000; ++i) texto += "1|" + QByteArray::number(10000000 + i) + "|100|2|||\r\n";
    Escribe(Archivo("ALQUILERES.TXT"), texto);
    bool cerrada = true;
    accion_ = [&](VentanaImportacion* w) {
        // "&Salir" once the counters show rows added.
        Eventos::FijaEntrada([w] {
            if (!w->lblTransferidos->text().startsWith(QLatin1String("0 "))) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        });
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        Eventos::FijaEntrada({});
        cerrada = !w->isVisible();
    };
    EXPECT_FALSE(Abre("11").toBool());
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(mensajes_->Textos(), "Importación cancelada. No se grabó ningún registro del archivo.");
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
    EXPECT_EQ(Cuenta("SPOOL"), 0);
    EXPECT_EQ(Reportes(), QStringList());
}

struct CasoParada {
    const char* nombre;
    QByteArray texto;
    const char* mensaje;
};

class Paradas : public VentanaImportar, public ::testing::WithParamInterface<CasoParada> {};

TEST_P(Paradas, StopBeforeAnythingIsWrittenOrRegistered) {
    const CasoParada& c = GetParam();
    Escribe(Archivo("ALQUILERES.TXT"), c.texto);
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        EXPECT_TRUE(w->isVisible());  // kind "11" stays open for another import
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_FALSE(Abre("11").toBool());
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Importar detalle de alquileres");
    EXPECT_EQ(Cuenta("SPOOL"), 0);
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, Paradas,
    ::testing::Values(CasoParada{"Vacio", "", "El archivo a importar no contiene datos "},
                      CasoParada{"SinSeparador", "6|20456789014|100|2|||\r\n6|20456789014|100|2|||x\r\n",
                                 "Cada línea del archivo debe terminar con el separador |"},
                      CasoParada{"Campos", "6|20456789014|100|2|||\r\n6|20456789014|100|2||||\r\n",
                                 "El archivo de Importación no tiene el número de campos correctos"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(VentanaImportar, AFolderWithoutTheFileSaysSoAndTheWindowStaysOpen) {
    Escribe(QStringLiteral("otro.txt"), "x|");
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->flFiles->count(), 0);
        QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    Abre("5");
    EXPECT_EQ(mensajes_->Textos(), "En el directorio no existen archivos a importar.");
}

TEST_F(VentanaImportar, FileNamesMatchWhateverTheirCase) {
    const QString nombre = Archivo("exportaciones.txt").toLower();
    Escribe(nombre, "15/03/2019|123456789012345678|1000|123|1000|\n");
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->windowTitle(), "Importar detalle de exportaciones");
        EligeYAcepta(w, nombre);
    };
    EXPECT_TRUE(Abre("5").toBool());
    EXPECT_EQ(Filas("SELECT num_dam, num_factura, fec_embarque, mto_dam FROM TMPFQVUEXPORTA"),
              QStringList({"123456789012345678|00000123|2019-03-15|1000"}));
}

// A line replaces the row of its month; a month whose amounts are all blank
// holds no payment: its row goes and none comes. The other months stay.
TEST_F(VentanaImportar, MonthlyPaymentsReplaceTheirMonthsOnly) {
    Ejecuta(
        "INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '1', '4', 1), "
        "('201906', '2', '4', 1), ('201907', '7', '4', 1), ('201905', '3', '9', 1)");
    Escribe(Archivo("128.TXT"), "201905|100|1|2|3|4|\r\n201907||||||\r\n201905|150|1|2|3|4|\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->windowTitle(), "Importar detalle de la casilla 128");
        EligeYAcepta(w, Archivo("128.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("8", "128").toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r, tipo_asist FROM TMPACTA "
                    "ORDER BY tipo_asist, per_pag"),
              QStringList({"201905|150|1|2|3|4|4", "201906|2|<null>|<null>|<null>|<null>|4",
                           "201905|3|<null>|<null>|<null>|<null>|9"}));
}

// A refused amount written with the minus sign of a spreadsheet program
// (U+2212), which the report's code page lacks, is quoted with the dash
// that stands for it there (0x96), never as "?"; the viewer reads it back
// as that dash.
struct CasoMenos {
    const char* sTipo;
    const char* sCasilla;
    const char* linea;
    QStringList reporte;
};
void PrintTo(const CasoMenos& c, std::ostream* os) { *os << c.sCasilla; }

class MenosCitado : public VentanaImportar, public ::testing::WithParamInterface<CasoMenos> {};

TEST_P(MenosCitado, ComoSeLeyo) {
    const CasoMenos& c = GetParam();
    const QString nombre = Archivo(QLatin1String(c.sCasilla) + QStringLiteral(".TXT"));
    ImportaYCierra(nombre, QByteArray(c.linea) + "\r\n", QLatin1String(c.sTipo), QLatin1String(c.sCasilla));
    ASSERT_EQ(vistos_.size(), 1);
    EXPECT_EQ(CuerpoReporte(), c.reporte);
    QFile f(QDir(sRutaRpt).filePath(vistos_[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(
        bytes.contains("\x96"
                       "1 500"))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("?1 500"));
}

INSTANTIATE_TEST_SUITE_P(
    Informes, MenosCitado,
    ::testing::Values(
        CasoMenos{"8",
                  "128",
                  "201901|\xE2\x88\x92"
                  "1 500|||||",
                  {Col("201901", 14) + Col("\u20131 500", 20) +
                   "El importe \u20131 500 no es valido (campo 2, Utilización del saldo a favor)."}},
        CasoMenos{"7",
                  "328",
                  "1|\xE2\x88\x92"
                  "1 500|10|0|0|0|0|0|0|0|",
                  {Col("1", 14) + Col("\u20131 500", 20) +
                   "El importe \u20131 500 no es valido (campo 2, Saldo inicial)."}},
        CasoMenos{"6",
                  "317",
                  "1|100|\xE2\x88\x92"
                  "1 500|0|0|0|0|0|0|0|",
                  {Col("1", 14) + Col("\u20131 500", 20) +
                   "El importe \u20131 500 no es valido (campo 3, Compras y mejoras)."}}),
    [](const auto& i) { return std::string("C") + i.param.sCasilla; });

TEST_F(VentanaImportar, AssetClassesFillTheSharedMatrix) {
    aImportaActivos[4][1] = QStringLiteral("viejo");
    Escribe(Archivo("317.TXT"),
            "1|100|200|0|0|0|0|0|1500|0|\r\n2.5|7|||||||||\r\n1|101|200|0|0|0|0|0|1500|0|\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("317.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("6", "317").toBool());
    QStringList fila1, fila2;
    for (int c = 1; c <= 9; ++c) fila1 << aImportaActivos[1][c], fila2 << aImportaActivos[2][c];
    EXPECT_EQ(fila1, QStringList({"101", "200", "0", "0", "0", "0", "0", "(1500)", "(0)"}));
    EXPECT_EQ(fila2, QStringList({"7", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(aImportaActivos[4][1], "");  // the window empties the matrix when it opens
}

TEST_F(VentanaImportar, RentalsGetConsecutiveCorrelativesAfterTheRowsThere) {
    Ejecuta(
        "INSERT INTO TMPFQVUALQUILER (tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, "
        "nro_doc, cnumero) VALUES (6, ?, '2019', '0QVZ', 7, 6, ?, '000000')",
        {kRuc, R1});
    Escribe(Archivo("ALQUILERES.TXT"), ("A|x1234567|1e3|1|1|abc12|\r\n6|" + R1 + "|-100|2|||\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("ALQUILERES.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("11").toBool());
    EXPECT_EQ(
        Filas("SELECT correl_pred, tipo_doc, nro_doc, mto_alquiler, tip_bien, des_bien, des_identificacion, "
              "cod_ubigeo, referencia, num_mes, cnumero FROM TMPFQVUALQUILER WHERE correl_pred > 7 "
              "ORDER BY correl_pred"),
        QStringList(
            {"8|101|X1234567|1000|1|01|ABC12|||<null>|000000", "9|6|" + R1 + "|-100|2|||||<null>|000000"}));
}

TEST_F(VentanaImportar, CollaborationContractsAndTheirParties) {
    Escribe(Archivo("COLABORA.TXT"),
            ("1|Consorcio Norte|6|" + R1 + "|Socio Uno|50|0|\r\n" + "1|Consorcio Norte Dos|6|" + R1 +
             "|Socio Uno Bis|40|0|\r\n" + "1|Consorcio Norte Dos|6|" + R1 + "|Socio Uno|60|1|\r\n")
                .toUtf8());
    accion_ = [&](VentanaImportacion* w) { EligeYAcepta(w, Archivo("COLABORA.TXT")); };
    EXPECT_TRUE(Abre("12").toBool());
    EXPECT_EQ(Filas("SELECT cod_contrato, des_contrato, semana FROM TMPFQVUCOLCAB"),
              QStringList({"1|CONSORCIO NORTE DOS|0"}));
    EXPECT_EQ(
        Filas(
            "SELECT tipo_doc, nro_doc, tipo, des_razon, por_participacion FROM TMPFQVUCOLDET ORDER BY tipo"),
        QStringList({"6|" + R1 + "|0|SOCIO UNO BIS|40.00", "6|" + R1 + "|1|SOCIO UNO|60.00"}));
    EXPECT_EQ(Filas("SELECT CodRep FROM SPOOL"), QStringList({"RPJ105"}));
}

}  // namespace

namespace {

// The user picks a drive that cannot be read, in the detail and in the
// partners importer: the message names it and its cause, titled with the
// window's caption, and the lists stay where they were. A full, missing or
// failing device cannot be made here: the drive's answer is given.
struct CasoUnidad {
    const char* clave;
    int causa;
    const char* mensaje;  // after "No se puede leer la unidad <drive>.\n"
};
void PrintTo(const CasoUnidad& c, std::ostream* os) { *os << c.clave << " " << c.causa; }

class UnidadIlegible : public VentanaImportar, public ::testing::WithParamInterface<CasoUnidad> {
protected:
    void TearDown() override {
        ListaUnidades::FijaSonda({});
        VentanaImportar::TearDown();
    }
};

TEST_P(UnidadIlegible, SaysWhyAndStaysOnTheDriveItShowed) {
    const CasoUnidad& c = GetParam();
    const QString unidad = carpeta_ + QStringLiteral("/usb");
    QDir().mkpath(unidad);
    ListaUnidades::FijaSonda([&](const QString& u) { return u == unidad ? c.causa : 0; });
    bool visto = false;
    actua = [&](VentanaImportacion* w) {
        visto = true;
        const QString antes = w->Drive1->currentText(), carpeta = w->DirDirectorio->Path();
        w->Drive1->addItem(unidad);
        w->Drive1->setFocus();
        QTest::keyClick(w->Drive1, Qt::Key_End);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(
            mensajes_->mensajes[0].texto,
            QStringLiteral("No se puede leer la unidad %1.\n").arg(unidad) + QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, w->windowTitle());
        EXPECT_EQ(w->Drive1->currentText(), antes);
        EXPECT_EQ(w->DirDirectorio->Path(), carpeta);
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    AbreDetalle(kRuc, 0, QString::fromLatin1(c.clave), QString(), QString(), false, QString(),
                {QStringLiteral("0"), QStringLiteral("11")});
    EXPECT_TRUE(visto);
}

INSTANTIATE_TEST_SUITE_P(
    Importadores, UnidadIlegible,
    ::testing::Values(CasoUnidad{"frmImportarGastoPresent", EACCES, "Error Número 70 - Permiso denegado"},
                      CasoUnidad{"frmImportarGastoPresent", ENXIO,
                                 "Error Número 68 - Dispositivo no disponible"},
                      CasoUnidad{"frmImportarSocios", EIO, "Error Número 57 - Error de E/S de dispositivo"},
                      CasoUnidad{"frmImportarSocios", ENOSPC, "Error Número 61 - Disco lleno"}),
    [](const auto& i) { return std::string(i.param.clave) + "_" + std::to_string(i.param.causa); });

TEST_F(VentanaImportar, TheUserWalksDownToTheFolderWithTheKeyboard) {
    QDir().mkpath(carpeta_ + QStringLiteral("/sub/mas"));
    Escribe(QStringLiteral("sub/mas/") + Archivo("GASTOSREP.TXT"), (R1 + "|Empresa Uno|1500|\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->flFiles->count(), 0);
        // Each key starts its own search, whatever time passes between keys.
        QApplication::setKeyboardInputInterval(0);
        w->DirDirectorio->setFocus();
        for (const char* carpeta : {"s", "m"}) {
            QTest::keyClicks(w->DirDirectorio, QString::fromLatin1(carpeta));
            QTest::keyClick(w->DirDirectorio, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(w->DirDirectorio->Path(), carpeta_ + QStringLiteral("/sub/mas"));
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EligeYAcepta(w, Archivo("GASTOSREP.TXT"));
    };
    EXPECT_TRUE(Abre("3").toBool());
    EXPECT_EQ(Cuenta("TMPFQVTGASREP"), 1);
    QApplication::setKeyboardInputInterval(400);
}

}  // namespace
