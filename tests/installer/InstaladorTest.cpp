#include <gtest/gtest.h>

#include <QSqlQuery>

#include "Base.h"
#include "CreaTablas.h"
#include "Entorno.h"
#include "Esquema.h"
#include "Instalador.h"
#include "Reconstruye.h"
#include "Sentencias.h"

namespace {

class InstaladorTest : public PruebaConBase {
protected:
    // Every table's DDL and row count, and a checksum of every PARAM row.
    QStringList Foto() {
        QStringList r;
        QSqlQuery q =
            dbBase.Consulta("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (q.next()) {
            const QString n = q.value(0).toString();
            r << n + ": " + q.value(1).toString() + " / " +
                     dbBase.Valor(QStringLiteral("SELECT count(*) FROM %1").arg(n)).toString();
        }
        // quote() tells a Null from an empty text, which a plain concatenation hides.
        r << dbBase
                 .Valor(
                     "SELECT group_concat(quote(Numero) || quote(Argumento) || quote(Funcion) || quote(Correl_param), "
                     "'~') FROM (SELECT * FROM PARAM ORDER BY Numero, Argumento)")
                 .toString();
        return r;
    }
    int Cuenta(const QString& sql, const QVariantList& v = {}) { return dbBase.Valor(sql, v).toInt(); }
};

// The installed database holds every module table with the columns, order and key of its definition.
TEST_F(InstaladorTest, EsquemaInstaladoIgualALasDefiniciones) {
    for (const Tabla& t : Esquema::TablasModulo()) {
        ASSERT_TRUE(Instalador::ExisteTabla(dbBase, t.nombre)) << t.nombre.toStdString();
        EXPECT_EQ(Instalador::ColumnasDe(dbBase, t.nombre), t.Nombres()) << t.nombre.toStdString();
        EXPECT_EQ(Instalador::ClaveDe(dbBase, t.nombre), t.clave) << t.nombre.toStdString();
    }
    EXPECT_EQ(
        Instalador::ClaveDe(dbBase, "HACTA"),
        QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"}));
}

// A second run changes nothing and shows nothing but empties TMPACTA; ACTA keeps its rows.
TEST_F(InstaladorTest, SegundaEjecucionNoCambiaNada) {
    Ejecuta("INSERT INTO TMPACTA (per_pag, tipo_asist) VALUES ('201901', '1')");
    Ejecuta(
        "INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist) "
        "VALUES (6, '20100100100', '2019', '0QVZ', '201901', '1')");
    Ejecuta(
        "INSERT INTO FQVUEXPORTA (tip_doc_d, doc_id_d, periodo, formulario, num_dam, num_factura) "
        "VALUES (6, '20100100100', '2019', '0QVZ', 'D1', 'F1')");
    Ejecuta("DELETE FROM TMPACTA");
    const QStringList antes = Foto();
    Ejecuta("INSERT INTO TMPACTA (per_pag, tipo_asist) VALUES ('201901', '1')");
    ASSERT_TRUE(Instalador::Instala(dbBase));
    EXPECT_EQ(Foto(), antes);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

// The parameter rows the installer writes carry their Correl_param as given:
// an empty text where the list gives none, never Null; a second run keeps it.
TEST_F(InstaladorTest, CorrelParamVacioNoEsNulo) {
    const char* kNulos = "SELECT count(*) FROM PARAM WHERE Correl_param IS NULL AND Numero NOT IN "
                         "('044', '030', '031', '001', '004', '404', '976', '058', '059')";
    EXPECT_EQ(Cuenta(kNulos), 0);
    EXPECT_EQ(dbBase.Valor("SELECT quote(Correl_param) FROM PARAM WHERE Numero = '865' AND Argumento = '001'").toString(),
              "''");
    ASSERT_TRUE(Instalador::Instala(dbBase));
    EXPECT_EQ(Cuenta(kNulos), 0);
}

// Without a table the loaders write into, the run stops with one message.
TEST_F(InstaladorTest, SinTablaDelAnfitrionSeDetieneConUnMensaje) {
    Ejecuta("DROP TABLE Reportes");
    EXPECT_FALSE(Instalador::Instala(dbBase));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3078\n"));
    EXPECT_TRUE(mensajes_->mensajes[0].texto.contains("Reportes"));
}

// A copy removed by hand comes back, even when its stored copy exists.
TEST_F(InstaladorTest, CopiaQueFaltaSeCrea) {
    Ejecuta("DROP TABLE TMPFQVGMERMAS");
    Ejecuta("DROP TABLE HFQVWvehic");
    Instalador::CreaTablasActivos(dbBase);
    Instalador::CreaTablasCreditos(dbBase);
    EXPECT_TRUE(Instalador::ExisteTabla(dbBase, "TMPFQVGMERMAS"));
    EXPECT_TRUE(Instalador::ExisteTabla(dbBase, "HFQVWVEHIC"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

// An installation made before the investment tables existed gets their three
// copies on the next run; a run after that keeps the rows entered in them.
TEST_F(InstaladorTest, TablasDeInversionesSeCreanYConservanSusFilas) {
    for (const char* t : {"FQVGINVEXT", "TMPFQVGINVEXT", "HFQVGINVEXT", "FQVGFIDEICO", "TMPFQVGFIDEICO", "HFQVGFIDEICO"})
        Ejecuta(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(t)));
    ASSERT_TRUE(Instalador::Instala(dbBase));
    for (const char* t : {"FQVGINVEXT", "TMPFQVGINVEXT", "HFQVGINVEXT", "FQVGFIDEICO", "TMPFQVGFIDEICO", "HFQVGFIDEICO"})
        EXPECT_TRUE(Instalador::ExisteTabla(dbBase, QString::fromLatin1(t))) << t;
    EXPECT_EQ(Instalador::ClaveDe(dbBase, "HFQVGINVEXT"),
              QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "des_emp_ext", "cod_pais",
                           "cod_vinc", "tipo_oper"}));
    Ejecuta("INSERT INTO TMPFQVGINVEXT (tip_doc_d, doc_id_d, periodo, formulario, semana, des_emp_ext, cod_pais, "
            "cod_vinc, tipo_oper, mto_saldo, cnumero) VALUES (6, '20100100100', '2019', '0QVZ', 0, 'ACME', '9249', "
            "'02', '05', '1500', '000000')");
    Ejecuta("INSERT INTO TMPFQVGFIDEICO (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc_fide, "
            "nro_doc_fide, tip_emp_fidu, des_razon_fidu, tipo_doc_ben, nro_doc_ben, cod_pat_fide, mto_saldo, cnumero) "
            "VALUES (6, '20100100100', '2019', '0QVZ', 0, 6, '20100100100', '01', 'FIDU', 1, '40404040', '02', "
            "'2500', '000000')");
    const QStringList antes = Foto();
    ASSERT_TRUE(Instalador::Instala(dbBase));
    EXPECT_EQ(Foto(), antes);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMPFQVGINVEXT"), 1);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM TMPFQVGFIDEICO"), 1);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

TEST_F(InstaladorTest, ReClaveConservaFilasYCorrigeLaClave) {
    Ejecuta("DROP TABLE ACTA");
    Ejecuta(
        "CREATE TABLE acta (tip_doc_d INTEGER, doc_id_d TEXT, periodo TEXT, formulario TEXT, per_pag TEXT, "
        "saluti TEXT, compen TEXT, otrcre TEXT, pago_r TEXT, pago_iean TEXT, pago_iean_r TEXT, tipo_asist "
        "TEXT, "
        "factor REAL, cNumero TEXT, extra TEXT, CONSTRAINT PrimaryKey PRIMARY KEY (doc_id_d, per_pag))");
    Ejecuta(
        "INSERT INTO acta (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, extra) "
        "VALUES "
        "(6, '20100100100', '2019', '0QVZ', '201901', '1', '150', 'x'), "
        "(6, '20100100100', '2019', '0QVZ', '201902', '1', '250', 'y')");
    EXPECT_TRUE(Instalador::AjustaClave(dbBase, *Esquema::Busca("ACTA")));
    EXPECT_EQ(Instalador::ClaveDe(dbBase, "ACTA"), Esquema::Busca("ACTA")->clave);
    EXPECT_EQ(Cuenta("SELECT sum(val(saluti)) FROM ACTA"), 400);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM ACTA WHERE extra IN ('x', 'y')"), 2);
    const QString sql = dbBase.Valor("SELECT sql FROM sqlite_master WHERE name = 'acta'").toString();
    EXPECT_TRUE(sql.contains("CONSTRAINT PK_acta PRIMARY KEY")) << sql.toStdString();
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

// Rows that repeat the new key: reported, and the old table and its key stay.
TEST_F(InstaladorTest, ReClaveConDuplicadosConservaLaTablaAnterior) {
    Ejecuta("DROP TABLE HACTA");
    Ejecuta(
        "CREATE TABLE HACTA (tip_doc_d INTEGER, doc_id_d TEXT, periodo TEXT, formulario TEXT, correl TEXT, "
        "per_pag TEXT, tipo_asist TEXT, saluti TEXT, marca INTEGER PRIMARY KEY)");
    for (int i = 0; i < 2; ++i)
        Ejecuta(
            "INSERT INTO HACTA (tip_doc_d, doc_id_d, periodo, formulario, correl, per_pag, tipo_asist) "
            "VALUES (6, '20100100100', '2019', '0QVZ', '001', '201901', '1')");
    EXPECT_FALSE(Instalador::AjustaClave(dbBase, *Esquema::Busca("HACTA")));
    EXPECT_EQ(Instalador::ClaveDe(dbBase, "HACTA"), QStringList{"marca"});
    EXPECT_EQ(Cuenta("SELECT count(*) FROM HACTA"), 2);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3022\n"));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Ejecutar Sentencia SQL");
}

TEST_F(InstaladorTest, ErroresOmitidosYReportados) {
    Instalador::EjecutaSentencia(dbBase, "CREATE TABLE FQVGMERMAS (x TEXT)");  // exists: 3010
    Instalador::EjecutaSentencia(dbBase, "CREATE INDEX ix_a ON FQVGMERMAS (mto_merma)");
    Instalador::EjecutaSentencia(dbBase, "CREATE INDEX ix_a ON FQVGMERMAS (mto_merma)");  // 3375
    Instalador::EjecutaSentencia(dbBase, "DROP INDEX no_hay");                            // 3372
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    const ErrorSQL e = Instalador::EjecutaSentencia(dbBase,
                                                    "INSERT INTO FQVLBALCUEN (formulario, plan, codigo) "
                                                    "VALUES ('0QVZ', '2', '1234567')");  // too long: 3163
    EXPECT_EQ(e.numero, 3163);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3163\n"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), int(Msg::Critico));
}

// A field of the relax lists that refuses the empty text is given it back, rows kept.
TEST_F(InstaladorTest, PropiedadesDejanVaciosEnLosCamposNombrados) {
    Ejecuta("DROP TABLE FQVGSOCIOS");
    Ejecuta(
        "CREATE TABLE FQVGSOCIOS (tip_doc_d INTEGER NOT NULL, doc_id_d TEXT NOT NULL, periodo TEXT NOT NULL, "
        "formulario TEXT NOT NULL, tipo_socio TEXT NOT NULL, tipo_doc_socio INTEGER NOT NULL, "
        "nro_doc_socio TEXT NOT NULL, des_nom_razon TEXT, fec_nac_socio TEXT, "
        "cod_pais TEXT CONSTRAINT zl_cod_pais CHECK(cod_pais <> ''), porcentaje TEXT, fec_cosnt_socio TEXT, "
        "cnumero TEXT, CONSTRAINT PK_FQVGSOCIOS PRIMARY KEY (tip_doc_d, doc_id_d, periodo, formulario, "
        "tipo_socio, tipo_doc_socio, nro_doc_socio))");
    Ejecuta(
        "INSERT INTO FQVGSOCIOS VALUES (6, '20100100100', '2019', '0QVZ', '01', 1, '1', 'A', NULL, 'PE', "
        "'10', NULL, '000000')");
    Instalador::AjustaPropiedades(dbBase);
    Ejecuta(
        "INSERT INTO FQVGSOCIOS VALUES (6, '20100100100', '2019', '0QVZ', '01', 1, '2', 'B', NULL, '', "
        "'10', NULL, '000000')");
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVGSOCIOS"), 2);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

struct CasoDonacion {
    const char* formulario;
    const char* tipo;
    int modalidad;
    const char* tipoFinal;
    int modalidadFinal;
};

TEST_F(InstaladorTest, ConversionDeCodigosDeDonacion) {
    const CasoDonacion casos[] = {
        {"0QVZ", "D", 2, "1", 4}, {"0QVZ", "B1", 9, "4", 3}, {"0QVZ", "A  ", 1, "2", 1},
        {"0QVZ", "C", 0, "6", 0}, {"0QVZ", "B2", 8, "5", 2}, {"0QVZ", "1", 2, "1", 2},
        {"0QVY", "D", 2, "D", 2}, {"0QVZ", "B", 3, "B", 3},  {"0QVZ", "E", 5, "E", 5},
    };
    int n = 0;
    for (const CasoDonacion& c : casos)
        Ejecuta(
            "INSERT INTO FQVXDONAC (tip_doc_d, doc_id_d, periodo, formulario, tip_donacion, tip_modalidad, "
            "tip_documento, num_documento, fec_donacion) VALUES (6, '20100100100', '2019', ?, ?, ?, 1, ?, "
            "'2019-01-01')",
            {c.formulario, c.tipo, c.modalidad, QString::number(++n)});
    for (int vuelta = 0; vuelta < 2; ++vuelta) {  // the second run converts nothing more
        Instalador::CreaTablasDonaciones(dbBase);
        n = 0;
        for (const CasoDonacion& c : casos) {
            QSqlQuery q =
                dbBase.Consulta("SELECT tip_donacion, tip_modalidad FROM FQVXDONAC WHERE num_documento = ?",
                                {QString::number(++n)});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toString(), c.tipoFinal) << c.tipo;
            EXPECT_EQ(q.value(1).toInt(), c.modalidadFinal) << c.tipo;
        }
    }
    EXPECT_EQ(Instalador::ClaveDe(dbBase, "FQVXDONAC"), Esquema::Busca("FQVXDONAC")->clave);
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

// Converted rows that would repeat a key: reported, and no row changes.
TEST_F(InstaladorTest, ConversionQueChocaNoCambiaNada) {
    for (const char* tipo : {"D", "1"})
        Ejecuta(
            "INSERT INTO FQVXDONAC (tip_doc_d, doc_id_d, periodo, formulario, tip_donacion, tip_modalidad, "
            "tip_documento, num_documento, fec_donacion) VALUES (6, '2010', '2019', '0QVZ', ?, ?, 1, '9', "
            "'2019-01-01')",
            {tipo, QString(tipo) == "D" ? 2 : 4});
    EXPECT_FALSE(Instalador::ConvierteTipoDonacion(dbBase, "FQVXDONAC"));
    EXPECT_EQ(Cuenta("SELECT count(*) FROM FQVXDONAC WHERE tip_donacion = 'D' AND tip_modalidad = 2"), 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3022"));
}

}  // namespace
