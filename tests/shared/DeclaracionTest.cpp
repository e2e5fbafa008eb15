#include <gtest/gtest.h>

#include "Bancos.h"
#include "Base.h"
#include "Declaracion.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"
#include "Ubigeo.h"
#include "Vb.h"

using Filas::Clave;
using Filas::kRuc;

namespace {

class DeclaracionTest : public PruebaConBase {
protected:
    int Cuenta(const QString& tabla, const QString& ruc = QString()) {
        if (ruc.isEmpty()) return dbBase.Valor("SELECT count(*) FROM " + tabla).toInt();
        return dbBase.Valor("SELECT count(*) FROM " + tabla + " WHERE doc_id_d=?", {ruc}).toInt();
    }
    void Det(const QString& ruc, const QString& periodo = sEjercicio, int tipDoc = 6) {
        QVariantMap m =
            Clave(ruc, {{"casilla", "100"}, {"i_valor", "1"}, {"idcasilla", "01"}, {"cnumero", "0"}});
        m["periodo"] = periodo;
        m["tip_doc_d"] = tipDoc;
        Filas::Inserta("DET", m);
    }
};

TEST_F(DeclaracionTest, TipoUsuarioDeClavesOUnoSinFila) {
    dbBase.Ejecuta("DELETE FROM CLAVES");
    sSysUser = "JEFE";
    EXPECT_EQ(TipoUsuario(), "1");
    Filas::Inserta("CLAVES", {{"Usuario", "JEFE"}, {"tipo", "0"}});
    EXPECT_EQ(TipoUsuario(), "0");
    sSysUser = "x' OR '1'='1";
    EXPECT_EQ(TipoUsuario(), "1");
}

TEST(IdCasilla, PagosDeRentaEItfLlevan05) {
    EXPECT_EQ(IdCasilla("180"), "05");
    EXPECT_EQ(IdCasilla("181"), "05");
    EXPECT_EQ(IdCasilla("806"), "01");
    EXPECT_EQ(IdCasilla("018"), "01");
}

TEST_F(DeclaracionTest, MensajeErrorConCuatroDigitos) {
    dbBase.Ejecuta("DELETE FROM ERROR");
    Filas::Inserta("ERROR", {{"CodError", "0039"}, {"DescError", "Seleccione un ubigeo"}});
    Filas::Inserta("ERROR", {{"CodError", "0008"}, {"DescError", "Dato obligatorio"}});
    EXPECT_EQ(MensajeError(39), "Seleccione un ubigeo");
    EXPECT_EQ(MensajeError(8), "Dato obligatorio");
    EXPECT_EQ(MensajeError(40), "");
}

TEST_F(DeclaracionTest, BorraTablaDeTrabajoEnteraYLaDeclaracionSoloSuClave) {
    Filas::Inserta("TMPFQVUALQUILER", Clave(kRuc, {{"correl_pred", 1}}));
    Filas::Inserta("TMPFQVUALQUILER", Clave("20999999991", {{"correl_pred", 2}}));
    BorraTablaDeclaracion("tmpfqvualquiler", "", "", "");
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 0);

    Det(kRuc);
    Det(kRuc, "2018");
    Det("20999999991");
    BorraTablaDeclaracion("DET", kRuc, sEjercicio, sCodFormulario);
    EXPECT_EQ(Cuenta("DET", kRuc), 1);  // the 2018 return stays
    EXPECT_EQ(Cuenta("DET"), 2);
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(DeclaracionTest, BorraTablaTomaElRucComoValor) {
    Det(kRuc);
    Det("20999999991");
    BorraTablaDeclaracion("DET", "x' OR '1'='1", sEjercicio, sCodFormulario);
    EXPECT_EQ(Cuenta("DET"), 2);
    BorraTablaDeclaracion("DET; DELETE FROM CAB", kRuc, sEjercicio, sCodFormulario);
    EXPECT_EQ(Cuenta("DET"), 2);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Ejecutar Sentencia SQL");
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3078\n"));
}

TEST_F(DeclaracionTest, NombresDeUbigeo) {
    for (const char* n : {"030", "031", "001"}) Filas::VaciaLista(n);
    Filas::Param("030", "15", Vb::Rellena("NORTE", 40));
    Filas::Param("031", "1501", Vb::Rellena("CENTRO", 40));
    Filas::Param("001", "150101", Vb::Rellena("RIO", 40));
    EXPECT_EQ(DesUbigeo("150101"), "NORTE-CENTRO-RIO");
    EXPECT_EQ(DesDepartamento("150101"), "NORTE");
    EXPECT_EQ(DesProvincia("150101"), "CENTRO");
    EXPECT_EQ(DesDistrito("150101"), "RIO");
    EXPECT_EQ(DesUbigeo("   "), "");
    // A missing row leaves its part empty.
    EXPECT_EQ(DesUbigeo("150102"), "NORTE-CENTRO-");
    EXPECT_EQ(DesDepartamento("990101"), "");
    const QString largo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    Filas::Param("030", "16", largo);
    EXPECT_EQ(DesDepartamento("16"), largo.left(25));
    EXPECT_TRUE(DesUbigeo("160101").startsWith(largo.left(26) + "-"));
}

TEST_F(DeclaracionTest, NombreCortoDelBanco) {
    Filas::VaciaLista("004");
    Filas::Param("004", "011", Vb::Rellena("BANCO CONTINENTAL DEL PERU", 37) + "CONTINENTAL ");
    Filas::Param("004", "099", "CORTO");
    EXPECT_EQ(DescBanco("011"), "CONTINENTAL");
    EXPECT_EQ(DescBanco("099"), "");
    EXPECT_EQ(DescBanco("012"), "");
}

}  // namespace
