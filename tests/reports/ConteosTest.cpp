// The sheet rules of the page-count pre-pass.
#include "Conteos.h"

#include <gtest/gtest.h>

namespace {

TEST(Conteos, SheetRulesOfTheListsAndAnnexes) {
    struct {
        int (*regla)(int);
        int filas, hojas;
    } casos[] = {
        {[](int f) { return Conteos::Hojas(f, 50); }, 0, 0},
        {[](int f) { return Conteos::Hojas(f, 50); }, 50, 1},
        {[](int f) { return Conteos::Hojas(f, 50); }, 51, 2},
        {[](int f) { return Conteos::Hojas(f, 30); }, 31, 2},
        {[](int f) { return Conteos::Hojas(f, 23); }, 23, 1},
        {Conteos::HojasDistribucionLegal, 1, 1},
        {Conteos::HojasDistribucionLegal, 2, 1},
        {Conteos::HojasDistribucionLegal, 3, 1},
        // Four concessions a sheet, as the legal-distribution annex prints them.
        {Conteos::HojasDistribucionLegal, 4, 1},
        {Conteos::HojasDistribucionLegal, 5, 2},
        {Conteos::HojasDistribucionLegal, 8, 2},
        {Conteos::HojasDistribucionLegal, 9, 3},
        {Conteos::HojasDeduccionesConcesion, 1, 1},
        {Conteos::HojasDeduccionesConcesion, 2, 1},
        {Conteos::HojasDeduccionesConcesion, 3, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(c.regla(c.filas), c.hojas) << c.filas;
}

// The printers turn their sheets where their rule says and the pre-pass
// counts with the same rule: for every size, one sheet plus one per row
// that opens a sheet.
TEST(Conteos, ListingCountAndSheetBreaksAgree) {
    for (const Conteos::Lista& l : Conteos::Listas()) {
        const Conteos::Paginado& p = l.paginado;
        int aperturas = 0;
        EXPECT_EQ(p.Hojas(0), 0) << l.tabla;
        for (int filas = 1; filas <= 3 * p.siguientes + p.primera; ++filas) {
            aperturas += p.AbreHoja(filas) ? 1 : 0;
            ASSERT_EQ(p.Hojas(filas), 1 + aperturas) << l.tabla << " " << filas;
        }
    }
}

}  // namespace
