// The counterpart-balance importer, opened from the casilla's list with its
// "&Importar" button: each kind of bad line and its exact report lines, a
// refused file leaving the rows as they were, updates reported, the
// report's sheets.
#include "ApoyoActivos.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "frmAsisCasillasEF.h"
#include "frmImportarCasEF.h"

namespace {

using Activos::kRuc;

const QString kCliente = oUtilidad.DigitoVerificador(QStringLiteral("2045678901"));
const QString kArchivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("301.TXT");

// A line of the report as the importer writes it: its five blanks, the type
// in 12 and the number in 20 characters, the message; the report adds five more.
QString Reporte(const QString& tipo, const QString& numero, const QString& mensaje) {
    return QString(10, u' ') + tipo.leftJustified(12) + numero.leftJustified(20) + mensaje;
}

class ImportarCasEF : public PruebaActivos {
protected:
    // The casilla's list opened, "&Importar" clicked, the file imported; the list's total when it closes.
    QString ImportaDesdeLaLista(const QByteArray& archivo) {
        EscribeArchivo(kArchivo, archivo);
        actua["frmImportarCasEF"] = [this](QDialog* d) {
            auto* w = static_cast<frmImportarCasEF*>(d);
            ASSERT_TRUE(w->flFiles->Selecciona(kArchivo));
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            etiquetas = w->lblTransferidos->text() + "/" + w->lblModificados->text() + "/" + w->lblRechazados->text();
            QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        actua["frmAsisCasillasEF"] = [](QDialog* d) {
            auto* l = static_cast<frmAsisCasillasEF*>(d);
            QTest::mouseClick(l->cmdAccion[4], Qt::LeftButton);
            QTest::mouseClick(l->cmdAccion[3], Qt::LeftButton);
        };
        return AbreDetalle(kRuc, 1, "frasiscasillasef", QString(), QString(), false, QString(), {"301", "Clientes"}).toString();
    }
    // The text of every positioned line of the last report shown.
    QStringList Lineas() const {
        QStringList t;
        if (vistos.isEmpty()) return t;
        QStringList l;
        TextoWin::LeeLineas(QDir(sRutaRpt).filePath(vistos.last()), &l);
        for (const QString& x : std::as_const(l))
            t << (x.startsWith("pPos|") ? x.section(u'|', 3, 3) : x);
        return t;
    }
    // The report's own lines: every positioned line after the seven of its sheet's header.
    QStringList Cuerpo() const {
        QStringList c, l;
        if (vistos.isEmpty()) return c;
        TextoWin::LeeLineas(QDir(sRutaRpt).filePath(vistos.last()), &l);
        int enHoja = 0;
        for (const QString& x : std::as_const(l)) {
            if (x == "pNuevaHoja") enHoja = 0;
            if (!x.startsWith("pPos|")) continue;
            if (++enHoja > 7) c << x.section(u'|', 3, 3);
        }
        return c;
    }
    QString etiquetas;  // the counters after the last import
};

struct CasoMalo {
    const char* nombre;
    QString linea;
    QStringList reporte;
};

class LineasMalas : public ImportarCasEF, public testing::WithParamInterface<CasoMalo> {};

TEST_P(LineasMalas, DanSusLineasDeReporteYLasBuenasSeGuardan) {
    const CasoMalo& c = GetParam();
    Ejecuta("INSERT INTO TMPFQVGCASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc, tipo_des, "
            "des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, '301', 0, 'X1', '0', 'ANTES', 'ANTES', "
            "'50000', '000000')",
            {kRuc});
    // The valid line beside the bad one is kept, the bad one reported.
    const QString buena = "6|" + kCliente + "|0||||EMPRESA|20,000|\r\n";
    EXPECT_EQ(ImportaDesdeLaLista((buena + c.linea + "\r\n").toLatin1()), "70,000");
    EXPECT_EQ(Cuerpo(), c.reporte);
    EXPECT_EQ(Filas("SELECT tipo_doc, nro_doc, des_razon, saldo FROM TMPFQVGCASEF ORDER BY tipo_doc"),
              QStringList({"0|X1|ANTES|50000", "6|" + kCliente + "|EMPRESA|20000"}));
    EXPECT_EQ(etiquetas, "1  Registros Adicionados./0  Registros Modificados./1  Registros Rechazados.");
    EXPECT_EQ(vistos.size(), 1);
}

const QString kMalo = kCliente.left(10) + QString::number((kCliente.right(1).toInt() + 1) % 10);
const char* const kNumerico = "El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas";

INSTANTIATE_TEST_SUITE_P(
    Casos, LineasMalas,
    testing::Values(
        CasoMalo{"TipoEnBlanco", "|123|1|PEREZ||JUAN||20000|", {Reporte("", "123", "El tipo de documento está en blanco")}},
        CasoMalo{"TipoNoOfrecido", "5|123|1|PEREZ||JUAN||20000|", {Reporte("5", "123", "El tipo de documento no es válido.")}},
        CasoMalo{"TipoConLetras", "6x|" + kCliente + "|0||||E|20000|",
                 {Reporte("6x", kCliente, "El tipo de documento no es válido.")}},
        CasoMalo{"RucSinNumero", "6||0||||EMPRESA|20000|",
                 {Reporte("6", "", "El número de documento está en blanco"), Reporte("6", "", "El número de documento es inválido")}},
        CasoMalo{"RucInvalido", "06|" + kMalo + "|0||||EMPRESA|20000|", {Reporte("6", kMalo, "El número de RUC es inválido")}},
        // A line longer than the sheet goes on, whole, on the next.
        CasoMalo{"DniSinNombres", "1|12345678|1|||||20000|",
                 {Reporte("1", "12345678", "Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido"),
                  "     Paterno y Nombres."}},
        CasoMalo{"DniConRazon", "1|12345678|0|PEREZ||JUAN||20000|", {Reporte("1", "12345678", "Debe consignar Nombres")}},
        CasoMalo{"NombreLargo", "1|12345678|1|" + QString(21, u'P') + "||JUAN||20000|",
                 {Reporte("1", "12345678", "Apellidos y Nombres no pueden exceder de 20 caracteres")}},
        CasoMalo{"IndicadorMalo", "6|" + kCliente + "|2||||E|20000|",
                 {Reporte("6", kCliente, "Debe registrar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social")}},
        CasoMalo{"SinRazon", "0|ABC|0|||||20000|", {Reporte("0", "ABC", "Si indicó 0 debe registrar Razón Social.")}},
        CasoMalo{"NombresIncompletos", "0|ABC|1|PEREZ||||20000|",
                 {Reporte("0", "ABC", "Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.")}},
        CasoMalo{"ConsolidadoSinIndicador", "99||||||X|5|",
                 {Reporte("99", "", "Para CONSOLIDADOS (Tipo 99) registrar 0 en el tercer campo")}},
        CasoMalo{"ConsolidadoConNombres", "99||1|||||5|",
                 {Reporte("99", "", "Registrar 0 ya que para CONSOLIDADOS no se registran Nombres y Apellidos")}},
        CasoMalo{"ConsolidadoEnCero", "099||0|||||0|", {Reporte("99", "", "El Saldo no puede ser 0")}},
        CasoMalo{"SinSaldo", "0|ABC|0||||E||",
                 {Reporte("0", "ABC", "Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas")}},
        CasoMalo{"SaldoDeTreceCifras", "0|ABC|0||||E|1234567890123|", {Reporte("0", "ABC", kNumerico)}},
        CasoMalo{"SaldoDeTresUit", "0|ABC|0||||E|12600|", {Reporte("0", "ABC", "El Saldo debe ser Mayor a 3 UIT")}},
        CasoMalo{"SaldoConComaMal", "0|ABC|0||||E|20,00|",
                 {Reporte("0", "ABC", kNumerico), Reporte("0", "ABC", "El Saldo debe ser Mayor a 3 UIT")}},
        CasoMalo{"SaldoConControl", "0|ABC|0||||E|20000\b|",
                 {"     Línea 2: el campo 8 contiene un carácter de control."}},
        CasoMalo{"NombreConNulo", QStringLiteral("0|ABC|0||||E") + QChar(0) + QStringLiteral("X|20000|"),
                 {"     Línea 2: el campo 7 contiene un carácter de control."}}),
    [](const testing::TestParamInfo<CasoMalo>& i) { return std::string(i.param.nombre); });

TEST_F(ImportarCasEF, UnArchivoAceptadoAgregaYActualizaSusFilas) {
    // A company name long enough to put the last separators past character 255.
    const QString nombre50 = QString(300, u'a');
    const QByteArray archivo = ("6|" + kCliente + "|0||||" + nombre50 + "|12601|\r\n" +
                                "A|12345678|1|perez||ana||20000|\r\n" +
                                "099||0|||||1|\r\n" +
                                "6|" + kCliente + "|1|ruiz|diaz|luis||13000|\r\n")
                                   .toUtf8();
    QString etiquetas;
    actua["frmImportarCasEF"] = [&](QDialog* d) {
        auto* w = static_cast<frmImportarCasEF*>(d);
        EXPECT_EQ(w->windowTitle(), "Importar Detalle de Casilla 301");
        Importa(d, kArchivo);
        etiquetas = w->lblTransferidos->text() + "/" + w->lblModificados->text() + "/" + w->lblRechazados->text();
    };
    EscribeArchivo(kArchivo, archivo);
    actua["frmAsisCasillasEF"] = [](QDialog* d) {
        auto* l = static_cast<frmAsisCasillasEF*>(d);
        QTest::mouseClick(l->cmdAccion[4], Qt::LeftButton);
        QTest::mouseClick(l->cmdAccion[3], Qt::LeftButton);
    };
    EXPECT_EQ(AbreDetalle(kRuc, 1, "frasiscasillasef", QString(), QString(), false, QString(), {"301", "C"}).toString(), "33,001");
    EXPECT_EQ(etiquetas, "3  Registros Adicionados./1  Registros Modificados./0  Registros Rechazados.");
    EXPECT_EQ(Filas("SELECT tipo_doc, nro_doc, tipo_des, des_nom_razon, des_razon, des_apellido_p, des_nombres, saldo FROM "
                    "TMPFQVGCASEF ORDER BY tipo_doc"),
              QStringList({"6|" + kCliente + "|1|RUIZ DIAZ, LUIS|" + QString(40, u'A') + "|RUIZ|LUIS|13000",
                           "99|000000000000|0|CONSOLIDADO SALDOS MENORES A 3 UIT|CONSOLIDADO SALDOS MENORES A 3 UIT|<null>|<null>|1",
                           "101|12345678|1|PEREZ , ANA|<null>|PEREZ|ANA|20000"}));
    // The update is reported: the report opens in the viewer.
    EXPECT_EQ(Cuerpo(), QStringList({Reporte("6", kCliente,
                                             "Ya existe el tipo y número de documento. Se está actualizando el existente")}));
    EXPECT_EQ(Filas("SELECT CodRep FROM SPOOL"), QStringList({"RPJ108"}));
    const QStringList l = Lineas();
    ASSERT_GE(l.size(), 11);
    EXPECT_EQ(l.mid(0, 3), QStringList({"<!font!>Courier New<!/font!>", "<!nHojas!>1<!/nHojas!>", "<!fontsize!>8<!/fontsize!>"}));
    EXPECT_EQ(l[4], "     15/03/2020" + QString(90, u' ') + "Pag . 1");
    EXPECT_EQ(l[6], "     " + QString(10, u' ') + "ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA 301");
    EXPECT_EQ(l[7], "     RUC :" + kRuc);
}

TEST_F(ImportarCasEF, SoloLineasNuevasDicenCargaSatisfactoria) {
    EXPECT_EQ(ImportaDesdeLaLista("0|ABC|0||||E|20000|\r\n"), "20,000");
    EXPECT_EQ(mensajes_->Textos(), "Carga satisfactoria.");
    EXPECT_EQ(mensajes_->mensajes.at(0).Icono(), Msg::Exclamacion);
    EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(ImportarCasEF, FormasRechazadasYArchivoVacio) {
    const std::pair<QByteArray, QString> casos[] = {
        {"0|ABC|0||||E|20000\r\n", "Cada línea del archivo debe terminar con el separador |"},
        {"0|ABC|0|||E|20000|\r\n", "El archivo de Importación no tiene el número de campos correctos"},
        {"0|ABC|0|||||E|20000|\r\n", "El archivo de Importación no tiene el número de campos correctos"},
        {"", "Error Número 62 - La entrada ha pasado del final del archivo"},
    };
    for (const auto& [archivo, mensaje] : casos) {
        mensajes_->Limpia();
        EXPECT_EQ(ImportaDesdeLaLista(archivo), "");
        EXPECT_EQ(mensajes_->Textos(), mensaje);
        EXPECT_EQ(mensajes_->mensajes.at(0).titulo, "Importar Detalle de Casilla 301");
    }
    // No report was registered for any of them.
    EXPECT_EQ(Filas("SELECT count(*) FROM SPOOL"), QStringList({"0"}));
}

TEST_F(ImportarCasEF, ElReporteSigueEnUnaSegundaHojaConSuCabecera) {
    QByteArray archivo;
    for (int i = 0; i < 44; ++i) archivo += "0|A" + QByteArray::number(i) + "|0||||E|1|\r\n";
    ImportaDesdeLaLista(archivo);
    const QStringList l = Lineas();
    const int salto = static_cast<int>(l.indexOf("pNuevaHoja"));
    ASSERT_GT(salto, 0);
    // 43 report lines on the first sheet; the second repeats the header with its number.
    EXPECT_EQ(Cuerpo().size(), 44);
    EXPECT_EQ(l[salto + 1], "<!font!>Courier New<!/font!>");
    EXPECT_EQ(l[salto + 5], "     15/03/2020" + QString(90, u' ') + "Pag . 2");
}

}  // namespace
