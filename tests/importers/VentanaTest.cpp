// The detail importer as a user runs it: opened by its key, the file picked
// in its list with the mouse, "&Aceptar" clicked; then the rows, the
// messages, the report in the viewer and the result the opener gets.
#include <QApplication>
#include <QTest>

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

    QString Archivo(const QString& fin) const { return QStringLiteral("0QVZ2019") + kRuc + fin; }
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

TEST_F(VentanaImportar, ARefusedLineLeavesTheWorkTableAsItWas) {
    Ejecuta(
        "INSERT INTO TMPFQVTGASREP (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, "
        "des_razon, mto_anual, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, 6, ?, 'ANTES', '5', '000000')",
        {kRuc, R1});
    Escribe(Archivo("GASTOSREP.TXT"), (R1 + "|Nueva|10|\r\n" + R2 + "|Otra|0|\r\n").toUtf8());
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("GASTOSREP.TXT"));
        GuardaEtiquetas(w);
    };
    EXPECT_FALSE(Abre("3").toBool());
    EXPECT_EQ(Filas("SELECT nro_doc, des_razon, mto_anual FROM TMPFQVTGASREP"),
              QStringList({R1 + "|ANTES|5"}));
    EXPECT_EQ(vistos_.size(), 1);
    EXPECT_FALSE(mensajes_->Contiene("Carga satisfactoria"));
    EXPECT_EQ(etiquetas_, QStringList({"0  Registros Adicionados.", "0  Registros Modificados.",
                                       "1  Registros Rechazados."}));
    // The report lists the update the file asked for and the refused line.
    QFile f(QDir(sRutaRpt).filePath(vistos_[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rep = TextoWin::DecodificaCp1252(f.readAll());
    EXPECT_TRUE(rep.contains(QStringLiteral("Se está actualizando el existente")));
    EXPECT_TRUE(rep.contains(R2 + "         El importe de gasto debe ser mayor a cero."));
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

TEST_F(VentanaImportar, MonthlyPaymentsReplaceTheirMonthsOnly) {
    Ejecuta(
        "INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '1', '4', 1), "
        "('201906', '2', '4', 1), ('201905', '3', '9', 1)");
    Escribe(Archivo("128.TXT"), "201905|100|1|2|3|4|\r\n201907||||||\r\n201905|150|1|2|3|4|\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EXPECT_EQ(w->windowTitle(), "Importar detalle de la casilla 128");
        EligeYAcepta(w, Archivo("128.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_TRUE(Abre("8", "128").toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r, tipo_asist FROM TMPACTA "
                    "ORDER BY tipo_asist, per_pag"),
              QStringList({"201905|150|1|2|3|4|4", "201906|2|<null>|<null>|<null>|<null>|4", "201907||||||4",
                           "201905|3|<null>|<null>|<null>|<null>|9"}));
}

TEST_F(VentanaImportar, ARefusedMonthKeepsEveryMonthAsItWas) {
    Ejecuta("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist, factor) VALUES ('201905', '1', '7', 1)");
    Escribe(Archivo("126.TXT"), "201905|100|\r\n202001|5|\r\n");
    accion_ = [&](VentanaImportacion* w) {
        EligeYAcepta(w, Archivo("126.TXT"));
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    };
    EXPECT_FALSE(Abre("10", "126").toBool());
    EXPECT_EQ(Filas("SELECT per_pag, saluti FROM TMPACTA"), QStringList({"201905|1"}));
}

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
    EXPECT_EQ(fila1, QStringList({"101", "200", "0", "0", "0", "0", "0", "(1500)", "()"}));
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
        QStringList({"6|" + R1 + "|0|SOCIO UNO BIS|40", "6|" + R1 + "|1|SOCIO UNO|60"}));
    EXPECT_EQ(Filas("SELECT CodRep FROM SPOOL"), QStringList({"RPJ105"}));
}

}  // namespace

namespace {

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
