#include <gtest/gtest.h>

#include "Base.h"
#include "Ejecucion.h"
#include "Entorno.h"

namespace {

class EjecucionTest : public PruebaConBase {};

// A unit of work stops at its first failing statement and leaves nothing of
// what it wrote before it.
TEST_F(EjecucionTest, FalloDeshaceLaUnidadDeTrabajo) {
    Ejecuta("CREATE TABLE T (k INTEGER PRIMARY KEY, v TEXT NOT NULL)");
    Ejecuta("INSERT INTO T VALUES (1, 'a')");
    bool fallo = false;
    try {
        Transaccion t;
        EjecutaOFalla("INSERT INTO T VALUES (?, ?)", {2, "b"});
        EjecutaOFalla("INSERT INTO T VALUES (?, ?)", {1, "c"});  // key clash
        t.Confirma();
    } catch (const FalloSQL& f) {
        fallo = true;
        EXPECT_EQ(f.error.numero, 3022);
        MuestraFallo(f);
    }
    EXPECT_TRUE(fallo);
    EXPECT_EQ(dbBase.Valor("SELECT count(*) FROM T").toInt(), 1);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Número : 3022\n"));
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Error al Ejecutar Sentencia SQL");
}

TEST_F(EjecucionTest, ConsultasDevuelvenOFallan) {
    EXPECT_EQ(ValorOFalla("SELECT ? + 1", {41}).toInt(), 42);
    EXPECT_FALSE(ValorOFalla("SELECT 1 WHERE 0").isValid());
    EXPECT_THROW(ConsultaOFalla("SELECT * FROM NoExiste"), FalloSQL);
}

}  // namespace
