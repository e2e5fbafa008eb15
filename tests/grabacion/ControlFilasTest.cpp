// The commit sums each row's control number straight from the values SQLite
// holds; whatever the value, the digits must be those CalculaControl gives
// for the stored row.
#include <QSqlRecord>

#include "Apoyo.h"
#include "Control.h"

using namespace Grabacion;

TEST_F(PruebaGrabacion, ControlDeCadaFilaEsElDeLaFilaGuardada) {
    struct Caso {
        QVariant numero, destruccion, documento, nombre, fecha, monto;
    };
    // Texts with blanks, separators, accents, signs and exponents; numbers
    // whole, fractional, huge and negative; dates and empty values.
    const Caso casos[] = {
        {1, 2, "00123", "  Peña Ñandú  ", "2019-03-05", "1,500.50"},
        {2, 1, " 12,345 ", "", QVariant(), "-7"},
        {3, 1, "A-1", "JUAN PEREZ", "2019-12-31", "(250)"},
        {4, 2, "-45", "\tTAB\r", "2019-02-29", "1e3"},
        {5, 1, "123456789012345", "€uro ‰", "2020-01-01", " "},
        {-6, 1, "0QVZ", "x", "2019-01-01T00:00:00", "0.5"},
        {2.5, 1, "+8", "y", QVariant(), "12d2"},
        {1000000000000000LL, 1, "9", "z", QVariant(), ""},
    };
    for (const Caso& c : casos)
        Inserta("TMPFQVGDESMEDROS",
                "tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, tip_documento, num_documento, des_ape_nom, "
                "id_juzg_paz, fec_com_tavro, mto_desmedro",
                K() + QVariantList{c.numero, c.destruccion, 6, c.documento, c.nombre, "JUZ", c.fecha, c.monto});
    try {
        GrabaTablasDetalle(v, v.sRuc);
    } catch (const Fallo& f) {
        FAIL() << f.error.texto.toStdString();
    }
    QSqlQuery q = dbBase.Consulta("SELECT * FROM FQVGDESMEDROS");
    int filas = 0;
    while (q.next()) {
        ++filas;
        const QSqlRecord r = q.record();
        EXPECT_EQ(r.value("cnumero").toString(), CalculaControl(r, 8, "FQVGDESMEDROS")) << r.value("num_documento").toString().toStdString();
        EXPECT_EQ(r.value("cnumero").toString().size(), 6);
    }
    EXPECT_EQ(filas, static_cast<int>(std::size(casos)));
}

// Every impairment row has its own number, so rows that differ only by the
// court identification, which the commit rewrites, stay apart.
TEST_F(PruebaGrabacion, DesmedrosDistintosPorNumeroNoChocan) {
    for (int n : {1, 2})
        Inserta("TMPFQVGDESMEDROS", "tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz",
                K() + QVariantList{n, 1, 6, "20100066603", n == 1 ? "JUZ1" : "JUZ2"});
    EXPECT_NO_THROW(GrabaTablasDetalle(v, v.sRuc));
    EXPECT_EQ(Filas("(SELECT num_corr_desm || ':' || id_juzg_paz FROM FQVGDESMEDROS)"), (QStringList{"1:1", "2:1"}));
}
