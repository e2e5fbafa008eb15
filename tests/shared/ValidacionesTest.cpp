#include <gtest/gtest.h>

#include "Validaciones.h"

namespace {

const QDate kHoy(2020, 3, 15);

TEST(ValidaFechaNoFutura, HoyYAntesPasan) {
    const struct {
        const char* fecha;
        bool esperado;
    } casos[] = {{"15/03/2020", true}, {"16/03/2020", false}, {"31/12/2019", true}, {"01/01/2021", false},
                 {"14/04/2019", true}, {"01/04/2020", false}, {"31/01/2020", true}, {"__/__/____", true}};
    for (const auto& c : casos) EXPECT_EQ(ValidaFechaNoFutura(c.fecha, kHoy), c.esperado) << c.fecha;
}

TEST(ValidaDireccion, PrimeraReglaQueAplica) {
    const QString kNumKm =
        "Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa";
    const QString kMzLote = "Debe ingresar la manzana y el lote";
    const struct {
        const char *numero, *km, *mz, *interior, *dpto, *lote, *ref;
        QString mensaje;
    } casos[] = {
        {"120", "", "", "", "", "5", "", kNumKm},
        {"120", "", "A", "", "", "", "", kNumKm},
        {"120", "3", "", "", "", "", "", "Si tiene Kilómetro no podrá tener información en Número"},
        {"", "", "A", "", "", "", "", kMzLote},
        {"", "", "", "", "", "5", "", kMzLote},
        {"", "", "", "2", "", "", "", "Ingrese el Número o  la manzana y el lote "},
        {"", "", "", "", "301", "", "", "Ingrese el Número o  la manzana y el lote "},
        {"SN", "", "", "", "", "", "", "La referencia es obligatoria si es que indicó SN en el número"},
        {" SN ", "", "", "", "", "", "  ", "La referencia es obligatoria si es que indicó SN en el número"},
        {"SN", "", "", "", "", "", "FRENTE AL PARQUE", ""},
        {"sn", "", "", "", "", "", "", ""},
        {"", "", "A", "2", "", "5", "", ""},
        {"", "", "", "", "", "", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaDireccion(c.numero, c.km, c.mz, c.interior, c.dpto, c.lote, c.ref), c.mensaje)
            << c.numero << "|" << c.km << "|" << c.mz << "|" << c.interior << "|" << c.lote;
}

TEST(ValidaCorreo, AceptaYRechaza) {
    const struct {
        const char* correo;
        bool esperado;
    } casos[] = {
        {"juan.perez_1@empresa.com.pe", true},
        {"  Ventas@Empresa.COM  ", true},
        {"abc@mi-empresa.org", true},
        {"ab@empresa.com", false},    // two characters before the at sign
        {"abc@e.com", false},         // one-character label
        {"abc@empresa.info", false},  // last label of four
        {"abc@empresa.c", false},     // last label of one
        {"abc@empresa2.com", false},  // digit in the domain
        {"abc@em_presa.com", false},  // underscore in the domain
        {"abc@com.pe", false},
        {"abc@gob.pe", false},
        {"no_tengo_correo@empresa.com", false},
        {"no_tengo_coreo1@empresa.com", false},
        {"abc@correo.com", false},  // public webmail domain
        {"abc@@empresa.com", false},
        {"abc@empresa.com.", false},
        {"ab c@empresa.com", false},
        {"josé@empresa.com", false},
        {"abcempresa.com", false},
        {"abc@empresa", false},
        {"a.bc@empresacom", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ValidaCorreo(QString::fromUtf8(c.correo)), c.esperado) << c.correo;
}

}  // namespace
