#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "Base.h"
#include "Carga.h"
#include "Entorno.h"
#include "Instalador.h"

namespace {

class DatosTest : public PruebaConBase {
protected:
    QString Funcion(const QString& numero, const QString& argumento) {
        return dbBase
            .Valor("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?", {numero, argumento})
            .toString();
    }
    int Cuenta(const QString& sql, const QVariantList& v = {}) { return dbBase.Valor(sql, v).toInt(); }
    QString EscribeLista(const QByteArray& contenido) {
        const QString ruta = Carpeta() + "TMP/envQVZ.txt";
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return ruta;
    }
};

TEST_F(DatosTest, FilasDeParametrosExactas) {
    struct Caso {
        const char *numero, *argumento, *funcion;
    } const casos[] = {
        {"865", "001", "SI"},
        {"404", "20190101", "00004200.00"},
        {"404", "20110101", "00003600.00"},
        {"856", "0QVZ", "1.0 01/03/2022     790"},
        {"833", "2", "Decreto Ley "},
        {"602", "4", "Otros"},
        {"863", "3",
         "Exceso de Mecenazgo Deportivo-Entidades Públicas y/o Sin Fines de Lucro. numeral 5.2 del "
         "artículo 5 del DS 217-2017-EF "},
        {"996", "473", "HFQVSHIDROCAR  R 1000   6"},
        {"845", "0QVZ 146 CO", "0- +505-141-144+145"},
        {"450", "AD", "ANDORRA                                                   10"},
        {"450", "AF", "AFGHANISTAN                                                0"},
        {"450", "GB", "UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND (THE) 0"},
        {"450", "EH", "WESTERN SAHARA*                                            0"},
        {"842", "99", "OTROS"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Funcion(c.numero, c.argumento).trimmed(), QString::fromUtf8(c.funcion).trimmed())
            << c.numero << "/" << c.argumento;
    EXPECT_EQ(Funcion("833", "2"), "Decreto Ley ");
    EXPECT_EQ(Funcion("842", "99").size(), 83);
    EXPECT_EQ(Funcion("001", "080910").left(31).trimmed(), "PICHARI");
    EXPECT_EQ(Funcion("044", "6").mid(31, 12).trimmed(), "RUC");
    EXPECT_EQ(Funcion("044", "6").mid(45, 2), "11");
    EXPECT_EQ(Funcion("004", "09").mid(37, 12).trimmed(), "SCOTIABANK");
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '450'"), 249);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '996'"), 90);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '604'"), 45);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '863' AND Argumento IN ('1', '2', '3', '6')"),
              4);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '044' AND Argumento IN ('101', '102')"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM PARAM WHERE Numero = '001' AND Argumento = '160203'"), 0);
}

// Fixed-position records are exactly as long as their list says.
TEST_F(DatosTest, LongitudDeLosRegistrosDeCadaLista) {
    const std::pair<const char*, int> listas[] = {{"996", 25}, {"001", 80},  {"031", 47}, {"004", 61},
                                                  {"404", 11}, {"044", 130}, {"842", 83}, {"918", 106},
                                                  {"919", 71}, {"926", 71},  {"856", 22}, {"450", 60}};
    for (const auto& [numero, largo] : listas) {
        QSqlQuery q = dbBase.Consulta("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ?", {numero});
        int filas = 0;
        while (q.next()) {
            ++filas;
            EXPECT_EQ(q.value(1).toString().size(), largo)
                << numero << "/" << q.value(0).toString().toStdString();
        }
        EXPECT_GT(filas, 0) << numero;
    }
}

TEST_F(DatosTest, PlanDeCuentasReportesYListaDeTablas) {
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE formulario = '0QVZ' AND plan = '2'"), 1285);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE indica = '1'"), 849);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE indica = '2'"), 435);
    const std::pair<const char*, const char*> cuentas[] = {
        {"11122",
         "Inversiones mantenidas para negociación - Valores emitidos por el sist. financiero - Valor "
         "Razonable"},
        {"6598", " Rei Negativo"},
        {"89", " Determinación del resultado del ejercicio"},
        {"673121", "Intereses por préstamos y otras obligaciones - Otras Entid - Empresas vinculadas"},
        {"882", "Impuesto a la renta – Diferido"}};
    for (const auto& [codigo, descrip] : cuentas)
        EXPECT_EQ(dbBase.Valor("SELECT descrip FROM FQVLBALCUEN WHERE codigo = ?", {codigo}).toString(),
                  QString::fromUtf8(descrip));
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE length(descrip) > 100 OR length(descrip) < 4"),
              0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Reportes WHERE CodRep BETWEEN 'RPJ105' AND 'RPJ113'"), 9);
    EXPECT_EQ(dbBase.Valor("SELECT DescRep FROM Reportes WHERE CodRep = 'RPJ105'").toString(),
              "Renta Persona Jurídica 2019 - Declaración");
    EXPECT_EQ(Cuenta("SELECT count(*) FROM envio_t WHERE formulario = '0QVZ'"),
              QString::fromUtf8(Instalador::ListaEnvioIncluida()).count(u'\n'));
    // Every listed table of a return has its history copy, which a recovery reads.
    QSqlQuery q = dbBase.Consulta("SELECT tabla_o FROM envio_t WHERE formulario = '0QVZ'");
    while (q.next())
        EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE upper(name) = upper(?)",
                                   {"H" + q.value(0).toString()}))
            << q.value(0).toString().toStdString();
}

// Rows of the form are rewritten; other rows and other forms stay.
TEST_F(DatosTest, FilasPreviasSeReescribenOSeConservan) {
    dbBase.Ejecuta(
        "UPDATE PARAM SET Funcion = 'X', Correl_param = '999' WHERE Numero = '865' AND Argumento = '001'");
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero = '044' AND Argumento IN ('97', '98')");
    dbBase.Ejecuta(
        "INSERT INTO PARAM VALUES ('044', '97', 'viejo', '1'), ('450', 'ZZ', 'OTRO', ''), "
        "('001', '160204', 'BORRAR', '')");
    dbBase.Ejecuta(
        "INSERT INTO FQVLBALCUEN VALUES ('0QVZ', '1', '10', 'Plan viejo', '1'), "
        "('0QVY', '2', '101', 'Otro formulario', '1')");
    dbBase.Ejecuta("UPDATE Reportes SET DescRep = 'x', Activo = 7 WHERE CodRep = 'RPJ106'");
    ASSERT_TRUE(Instalador::Instala(dbBase));
    EXPECT_EQ(Funcion("865", "001"), "SI");
    EXPECT_EQ(
        dbBase.Valor("SELECT Correl_param FROM PARAM WHERE Numero = '865' AND Argumento = '001'").toString(),
        "");
    EXPECT_EQ(Funcion("044", "97").left(30).trimmed(), "TRABAJADOR ESPECIAL ONP S.VAL.");
    EXPECT_EQ(Funcion("044", "98"), "");  // rewritten only where it exists
    EXPECT_EQ(Funcion("450", "ZZ"), "OTRO");
    EXPECT_EQ(Funcion("001", "160204"), "");
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE formulario = '0QVZ' AND plan <> '2'"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVLBALCUEN WHERE formulario = '0QVY'"), 1);
    EXPECT_EQ(Cuenta("SELECT Activo FROM Reportes WHERE CodRep = 'RPJ106'"), 7);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

TEST_F(DatosTest, ListaDeTablasLeidaDelArchivo) {
    dbBase.Ejecuta("DELETE FROM envio_t");
    const QString ruta = EscribeLista(
        "XXXX|  FQVGMERMAS |||1|0|1|2|4|3|0|0|0|resto\r\n"
        "0QVZ|FQVGMERMAS|HFQVGMERMAS|ext|2|1|1|2|4|3|0|0|0|\r\n"
        "0QVZ|CONTROL|CONTROL||9|0|0|0|0|0|0|0|0|\r\n"
        "   \r\n"
        "0QVZ|FQVKDESUSO|||1|0|1|2|4|3|0|0|0|\r\n");
    EXPECT_TRUE(Instalador::CargaListaEnvio(dbBase, ruta));
    QSqlQuery q =
        dbBase.Consulta("SELECT formulario, tabla_o, tabla_d, tabla_ext, indice, obliga FROM envio_t");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "0QVZ");
    EXPECT_EQ(q.value(1).toString(), "FQVGMERMAS");
    EXPECT_EQ(q.value(2).toString(), "HFQVGMERMAS");
    EXPECT_EQ(q.value(3).toString(), "ext");
    EXPECT_EQ(q.value(4).toInt(), 2);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "CONTROL");  // the one entry that names no table
    EXPECT_FALSE(q.next());  // one row per table; the blank line ended the list
    EXPECT_TRUE(mensajes_->mensajes.empty());
    // An empty tabla_d is stored as one blank.
    EscribeLista("0QVZ|FQVGMERMAS|||1|0|1|2|4|3|0|0|0|\r\n");
    EXPECT_TRUE(Instalador::CargaListaEnvio(dbBase, ruta));
    EXPECT_EQ(dbBase.Valor("SELECT tabla_d FROM envio_t").toString(), " ");
}

// A line that cannot be read stops the load; what came before it stays.
TEST_F(DatosTest, LineaMalFormadaSeReportaYDetiene) {
    const char* malas[] = {"0QVZ|FQVGSOCIOS|x||1|0|1|2|4|3|0|0|\r\n",                 // twelve fields
                           "0QVZ|FQVGSOCIOS|x||1|0|1|2|4|3|0|0|no|\r\n",              // not a number
                           "0QVZ|FQVGSOCIOS|x||300|0|1|2|4|3|0|0|0|\r\n",             // out of 0-255
                           "0QVZ|X'; DROP TABLE CAB; --|x||1|0|1|2|4|3|0|0|0|\r\n"};  // not a table
    for (const char* mala : malas) {
        dbBase.Ejecuta("DELETE FROM envio_t");
        mensajes_->Limpia();
        const QString ruta = EscribeLista(QByteArray("0QVZ|FQVGMERMAS|x||1|0|1|2|4|3|0|0|0|\r\n") + mala +
                                          "0QVZ|FQVKDESUSO|x||1|0|1|2|4|3|0|0|0|\r\n");
        EXPECT_FALSE(Instalador::CargaListaEnvio(dbBase, ruta)) << mala;
        EXPECT_EQ(Cuenta("SELECT count(*) FROM envio_t"), 1) << mala;
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mala;
        EXPECT_TRUE(mensajes_->mensajes[0].texto.contains("línea 2")) << mensajes_->Textos().toStdString();
    }
    EXPECT_TRUE(dbBase.HayFila("SELECT 1 FROM sqlite_master WHERE name = 'CAB'"));
}

}  // namespace
