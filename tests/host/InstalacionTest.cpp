#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Anfitrion.h"
#include "Base.h"
#include "Entorno.h"
#include "Perfil.h"
#include "Semillas.h"

namespace {

class InstalacionTest : public PruebaSinBase {
protected:
    QString Sys() const { return Carpeta() + "sys/"; }
    void Instala(const QString& usuario = "ADMIN") {
        QString error;
        ASSERT_TRUE(Anfitrion::CreaInstalacion(Sys(), usuario, &error)) << error.toStdString();
    }
    void Abre() {
        ErrorSQL e;
        ASSERT_TRUE(base_.Abre(Sys() + Anfitrion::NombreBase(), &e)) << e.texto.toStdString();
    }
    QStringList Columnas(const QString& tabla) {
        QStringList r;
        QSqlQuery q = base_.Consulta("SELECT name FROM pragma_table_info(?)", {tabla});
        while (q.next()) r << q.value(0).toString().toLower();
        return r;
    }
    // Every row of every host table, as text, so that any change shows.
    QStringList Volcado() {
        QStringList r;
        for (const char* t : {"CLAVES", "CONT", "ERROR", "PARAM", "CAB", "HCAB", "envio_t"}) {
            QSqlQuery q = base_.Consulta(QString("SELECT * FROM %1 ORDER BY 1, 2").arg(t));
            while (q.next()) {
                QStringList fila{t};
                for (int i = 0; i < q.record().count(); ++i) fila << q.value(i).toString();
                r << fila.join('|');
            }
        }
        return r;
    }
    QString Funcion(const QString& numero, const QString& argumento) {
        return base_.Valor("SELECT Funcion FROM PARAM WHERE Numero=? AND Argumento=?", {numero, argumento})
            .toString();
    }
    BaseDatos base_;
};

TEST_F(InstalacionTest, CreaCarpetasIniYTablasConLasColumnasQueUsaElModulo) {
    Instala("JPEREZ");
    EXPECT_TRUE(QDir(Sys() + "RPT").exists());
    EXPECT_TRUE(QDir(Sys() + "TMP").exists());
    EXPECT_EQ(Perfil::LeeValor("SysPath"), Sys());
    EXPECT_EQ(Perfil::LeeValor("DBPath"), Sys());
    EXPECT_EQ(Perfil::LeeValor("DBName"), "KV000.db");
    EXPECT_EQ(Perfil::LeeValor("SysUser"), "JPEREZ");
    EXPECT_FALSE(Perfil::LeeValor("SysVersion").isEmpty());
    EXPECT_FALSE(Perfil::LeeValor("SysMenu").isEmpty());
    Abre();

    // Casilla rows pass between DET and its work copy by position.
    EXPECT_EQ(Columnas("DET"), QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario", "semana",
                                            "casilla", "i_valor", "idcasilla", "estado", "cnumero"}));
    // Control numbers sum the leading columns: CAB 5, HDET 7 (ending with
    // casilla), ACTA 5; cNumero is last.
    const QStringList hdet = Columnas("HDET");
    EXPECT_EQ(hdet.mid(0, 7).last(), "casilla");
    EXPECT_TRUE(hdet.mid(0, 7).contains("correl"));
    for (const char* t : {"CAB", "HCAB", "ACTA", "HACTA", "DET", "HDET"}) {
        const QStringList c = Columnas(t);
        EXPECT_EQ(c.mid(0, 4), QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario"})) << t;
        EXPECT_EQ(c.last(), "cnumero") << t;
    }
    struct Uso {
        const char* tabla;
        QStringList columnas;
    };
    const Uso usos[] = {
        {"CAB", {"fec_pro", "bcolibrad", "nrocheque", "cheque", "efectivo", "estado", "rectifica"}},
        {"HCAB", {"correl", "norden", "fec_env", "control", "fec_pro", "estado", "rectifica"}},
        {"ACTA",
         {"per_pag", "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r", "tipo_asist",
          "factor"}},
        {"HACTA", {"correl", "per_pag", "tipo_asist", "factor"}},
        {"CONT", {"tip_doc_d", "doc_id_d", "nombre", "usuario", "tipo_ingreso"}},
        {"CLAVES", {"usuario", "tipo"}},
        {"PARAM", {"numero", "argumento", "funcion", "correl_param"}},
        {"SPOOL", {"codrep", "secuencia", "archivo", "fecha", "usuario", "tip_doc_d", "doc_id_d"}},
        {"ERROR", {"coderror", "descerror"}},
        {"Reportes", {"codrep", "descrep"}},
        {"envio_t",
         {"formulario", "tabla_o", "tabla_d", "tabla_ext", "indice", "obliga", "c_tip_doc_d", "c_doc_id_d",
          "c_formulario", "c_periodo", "c_estado", "c_envio", "c_semana"}},
    };
    for (const Uso& u : usos)
        for (const QString& c : u.columnas)
            EXPECT_TRUE(Columnas(u.tabla).contains(c)) << u.tabla << " " << c.toStdString();
    EXPECT_EQ(Columnas("PARAM").size(), 4);
    EXPECT_EQ(Columnas("Reportes").size(), 3);
}

TEST_F(InstalacionTest, UnaSegundaVezNoCambiaNadaYSoloReponeLasFilasQueFaltan) {
    Instala();
    Abre();
    const QStringList antes = Volcado();
    ASSERT_GT(antes.size(), 150);
    base_.Cierra();
    Instala();
    Abre();
    EXPECT_EQ(Volcado(), antes);

    // A row the installer or the user changed stays; a missing seed row is back.
    ASSERT_FALSE(
        base_.Ejecuta("UPDATE PARAM SET Funcion='00009999.00' WHERE Numero='404' AND Argumento='20190101'")
            .Hay());
    ASSERT_FALSE(base_.Ejecuta("DELETE FROM CONT WHERE DOC_ID_D='20487654320'").Hay());
    base_.Cierra();
    Instala();
    Abre();
    EXPECT_EQ(Funcion("404", "20190101"), "00009999.00");
    EXPECT_TRUE(base_.HayFila("SELECT 1 FROM CONT WHERE DOC_ID_D='20487654320'"));
}

// Modulus 11 over the first ten digits with weights 5,4,3,2,7,6,5,4,3,2.
bool RucValido(const QString& ruc) {
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    if (ruc.size() != 11) return false;
    int suma = 0;
    for (int i = 0; i < 10; ++i) {
        if (!ruc[i].isDigit()) return false;
        suma += ruc[i].digitValue() * pesos[i];
    }
    int dv = 11 - suma % 11;
    if (dv == 10) dv = 0;
    if (dv == 11) dv = 1;
    return ruc[10].digitValue() == dv;
}

// Another program holds the database while the rows are sown: the failure
// says the engine's number and cause, and nothing is half sown.
TEST_F(InstalacionTest, UnaBaseBloqueadaDiceSuCausa) {
    Instala();
    Abre();
    ASSERT_FALSE(base_.Ejecuta("DELETE FROM ERROR").Hay());
    BaseDatos otro;
    ErrorSQL e;
    ASSERT_TRUE(otro.Abre(Sys() + Anfitrion::NombreBase(), &e)) << e.texto.toStdString();
    ASSERT_FALSE(otro.Ejecuta("BEGIN IMMEDIATE").Hay());
    QString error;
    EXPECT_FALSE(Anfitrion::CreaInstalacion(Sys(), "ADMIN", &error));
    EXPECT_TRUE(error.startsWith("Error Número : 3218\n")) << error.toStdString();
    otro.Ejecuta("ROLLBACK");
    EXPECT_EQ(base_.Valor("SELECT count(*) FROM ERROR").toInt(), 0);
}

TEST_F(InstalacionTest, ContribuyentesConRucValidoRepartidosEntreUsuarios) {
    ASSERT_TRUE(RucValido("20100047218"));  // a known valid number checks the check
    ASSERT_FALSE(RucValido("20100047219"));
    Instala();
    Abre();
    QSqlQuery q = base_.Consulta("SELECT DOC_ID_D, USUARIO, TIP_DOC_D FROM CONT");
    QSet<QString> usuarios;
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_TRUE(RucValido(q.value(0).toString())) << q.value(0).toString().toStdString();
        EXPECT_TRUE(q.value(0).toString().startsWith("20"));
        EXPECT_EQ(q.value(2).toInt(), 6);
        usuarios << q.value(1).toString();
        EXPECT_TRUE(base_.HayFila("SELECT 1 FROM CLAVES WHERE Usuario=?", {q.value(1)}));
    }
    EXPECT_GE(n, 3);
    EXPECT_GE(usuarios.size(), 2);
    EXPECT_TRUE(base_.HayFila("SELECT 1 FROM CLAVES WHERE tipo='0'"));
    EXPECT_TRUE(base_.HayFila("SELECT 1 FROM CLAVES WHERE tipo='1'"));
}

TEST_F(InstalacionTest, ParametrosEnSusPosiciones) {
    Instala();
    Abre();
    struct Caso {
        const char *numero, *argumento;
        int inicio, largo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"044", "6", 1, 30, "REG. UNICO DE CONTRIBUYENTES  "},
        {"044", "6", 32, 11, "RUC        "},
        {"044", "6", 46, 2, "11"},
        {"044", "6", 128, 1, "5"},
        {"044", "6", 130, 1, "1"},
        {"044", "1", 32, 11, "DNI        "},
        {"044", "1", 46, 2, "08"},
        {"044", "4", 32, 11, "CARNET EXT."},
        {"044", "7", 46, 2, "12"},
        {"044", "7", 128, 1, "0"},
        {"044", "7", 130, 1, "0"},
        {"044", "0", 32, 11, "OTROS      "},
        {"404", "19920101", 1, 11, "00001040.00"},
        {"404", "20190101", 1, 11, "00004200.00"},
        {"004", "00", 1, 7, "NINGUNO"},
        {"004", "02", 38, 3, "BCP"},
        {"030", "15", 1, 4, "LIMA"},
        {"030", "16", 1, 6, "LORETO"},
        {"030", "16", 27, 10, "0100000000"},
        {"031", "1601", 1, 6, "MAYNAS"},
        {"001", "160101", 1, 7, "IQUITOS"},
        {"001", "150122", 1, 10, "MIRAFLORES"},
        {"976", "9589", 1, 4, "PERU"},
        {"058", "01", 1, 3, "AV."},
        {"058", "01", 6, 7, "AVENIDA"},
        {"059", "12", 1, 5, "OTROS"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Funcion(c.numero, c.argumento).mid(c.inicio - 1, c.largo), c.esperado)
            << c.numero << "/" << c.argumento << " @" << c.inicio;
    // Fixed-position lists have one length for every row.
    EXPECT_FALSE(base_.HayFila("SELECT 1 FROM PARAM WHERE Numero='044' AND length(Funcion)<>130"));
    EXPECT_FALSE(base_.HayFila("SELECT 1 FROM PARAM WHERE Numero='004' AND length(Funcion)<>61"));
    EXPECT_FALSE(base_.HayFila("SELECT 1 FROM PARAM WHERE Numero='001' AND length(Funcion)<>80"));
    // Every province and district hangs from a seeded department and province.
    EXPECT_FALSE(
        base_.HayFila("SELECT 1 FROM PARAM p WHERE Numero IN ('031','001') AND NOT EXISTS (SELECT 1 FROM "
                      "PARAM d WHERE d.Numero='030' AND d.Argumento=substr(p.Argumento,1,2))"));
    EXPECT_FALSE(
        base_.HayFila("SELECT 1 FROM PARAM p WHERE Numero='001' AND NOT EXISTS (SELECT 1 FROM PARAM d "
                      "WHERE d.Numero='031' AND d.Argumento=substr(p.Argumento,1,4))"));
    for (const char* codigo : {"0008", "0039"})
        EXPECT_FALSE(
            base_.Valor("SELECT DescError FROM ERROR WHERE CodError=?", {codigo}).toString().isEmpty())
            << codigo;
}

TEST(SemillasTest, RegistroColocaCadaCampoEnSuPosicion) {
    EXPECT_EQ(Semillas::Registro(10, {{1, "AB"}, {5, "X"}, {9, "YZW"}}), "AB  X   YZ");
    EXPECT_EQ(Semillas::Registro(3, {}), "   ");
}

}  // namespace
