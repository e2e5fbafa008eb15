// The commit sums each row's control number straight from the values SQLite
// holds; whatever the value, the digits must be those CalculaControl gives
// for the stored row.
#include <QSqlRecord>

#include "Apoyo.h"
#include "Control.h"
#include "Esquema.h"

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

// Each stored table's control number covers its first N columns as numbers:
// N ends at the column the table is known by, and every committed row carries
// the number of that N.
TEST_F(PruebaGrabacion, CadaTablaConSuN) {
    struct Caso {
        const char* tabla;
        int n;
        const char* hasta;  // the last column summed as a number
        bool sector;        // committed with the mining and hydrocarbon annexes
    } casos[] = {
        {"FQVGCASEF", 8, "nro_doc", true},          {"FQVXDONAC", 8, "num_documento", true},
        {"FQVGGNDOMRRTA", 8, "cod_denom", true},    {"FQVUBALANCE", 5, "codigo", true},
        {"FQVGDETVAR", 7, "des_razon", true},       {"FQVRMINERIA", 6, "nro_concesion", true},
        {"FQVJHIDROCAR", 6, "nro_lote", true},      {"FQVLADICDEDUC", 6, "casilla", false},
        {"FQVRADMINH", 6, "num_conc_lote", true},   {"FQVJDISLEG", 6, "num_conc_lote", true},
        {"FQVKOTRAS", 9, "num_norma", true},        {"FQVUOTRGAS", 6, "num_conc_lote", true},
        {"FQVRDEMINH", 6, "num_conc_lote", true},   {"FQVKDESUSO", 8, "tip_documento", true},
        {"FQVKREOEMP", 6, "nro_ruc", true},         {"FQVWCREDITOS", 9, "tipo", true},
        {"FQVGSOCIOS", 7, "nro_doc_socio", true},   {"FQVGMERMAS", 8, "tip_documento", true},
        {"FQVGDESMEDROS", 8, "num_documento", true}, {"FQVGREGALIAS", 7, "des_ape_nom", true},
        {"FQVGPEREXTRA", 5, "num_corr_perd", true}, {"FQVKOPERFIN", 6, "correl_cont", true},
        {"FQVTGASREP", 6, "tipo_doc", true},        {"FQVTDETBAS", 6, "cas_adi", true},
    };
    // One work row per table, every column holding a value of its type.
    for (const Caso& c : casos) {
        const Tabla* t = Esquema::Busca(QStringLiteral("TMP") + c.tabla);
        ASSERT_NE(t, nullptr) << c.tabla;
        QStringList cols;
        QVariantList vals;
        for (size_t i = 0; i + 1 < t->columnas.size(); ++i) {
            const Columna& col = t->columnas[i];
            const QString k = col.nombre.toLower();
            QVariant x = col.tipo == TipoJet::Text || col.tipo == TipoJet::Memo ? QVariant(QString::number(i % 9 + 1))
                         : col.tipo == TipoJet::Date                            ? QVariant(QStringLiteral("2019-05-0%1").arg(i % 9 + 1))
                                                                                : QVariant(int(i % 9 + 1));
            if (k == "tip_doc_d") x = 6;
            if (k == "doc_id_d") x = v.sRuc;
            if (k == "periodo") x = sEjercicio;
            if (k == "formulario") x = sCodFormulario;
            if (k == "tipo" && QLatin1String(c.tabla) == QLatin1String("FQVTDETBAS")) x = "T";
            cols << col.nombre;
            vals << x;
        }
        Inserta(t->nombre, cols.join(", "), vals);
    }
    sPlan = "1";
    v.FijaCaja(227, "5");
    v.opciones.insert("OptDonaciones", 1);
    v.opciones.insert("OptActEco", 1);
    for (bool sector : {true, false}) {
        SCOPED_TRACE(sector);
        v.opciones["OptMineria"] = v.opciones["OptHidrocarburos"] = sector ? 1 : 0;
        try {
            GrabaTablasDetalle(v, v.sRuc);
        } catch (const Fallo& f) {
            FAIL() << f.error.texto.toStdString();
        }
        for (const Caso& c : casos) {
            if (c.sector != sector) continue;
            const Tabla* t = Esquema::Busca(QLatin1String(c.tabla));
            EXPECT_EQ(t->columnas[c.n - 1].nombre.toLower(), QLatin1String(c.hasta)) << c.tabla;
            QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM ") + c.tabla);
            int filas = 0;
            while (q.next()) {
                ++filas;
                EXPECT_EQ(q.record().value("cnumero").toString(), CalculaControl(q.record(), c.n, c.tabla)) << c.tabla;
            }
            EXPECT_GE(filas, 1) << c.tabla;
        }
    }
}

// A stored table that holds this return only is refilled whole and then
// numbered; one that holds other returns too takes the rows one by one. Either
// way this return's stored rows, their set values and control numbers come
// out the same, and the other returns' rows stay as they were.
TEST_F(PruebaGrabacion, OtraDeclaracionGuardadaNoCambiaLaCopia) {
    const QString otro = QStringLiteral("20100077777");
    const char* socios = "tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje";
    const char* creditos = "tip_doc_d, doc_id_d, periodo, formulario, casilla, correl_norma, tip_norma, num_norma, det_credito";
    const char* desmedros = "tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz";
    // Keys typed out of order; a Null credit detail; one impairment destroyed before a notary (2), one not.
    for (const char* nro : {"30", "4", "100", "12"})
        Inserta("TMPFQVGSOCIOS", socios, K() + QVariantList{"01", 1, nro, QStringLiteral("SOCIO %1").arg(nro), "12.5"});
    Inserta("TMPFQVWCREDITOS", creditos, K() + QVariantList{"136", "2", 1, "N", QVariant()});
    Inserta("TMPFQVWCREDITOS", creditos, K() + QVariantList{"136", "1", 1, "M", "DETALLE"});
    Inserta("TMPFQVGDESMEDROS", desmedros, K() + QVariantList{1, 2, 1, "A", "JUZ9"});
    Inserta("TMPFQVGDESMEDROS", desmedros, K() + QVariantList{2, 1, 1, "B", "JUZ8"});
    const QList<std::pair<const char*, int>> tablas = {{"FQVGSOCIOS", 7}, {"FQVWCREDITOS", 9}, {"FQVGDESMEDROS", 8}};
    auto filasDe = [&](const QString& ruc) {
        QStringList r;
        for (const auto& [t, n] : tablas) {
            QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM %1 WHERE doc_id_d = ?").arg(QLatin1String(t)), {ruc});
            while (q.next()) {
                QStringList c;
                for (int i = 0; i < q.record().count(); ++i) c << q.value(i).toString() + (q.value(i).isNull() ? "<null>" : "");
                r << QLatin1String(t) + u':' + c.join(u'|');
                if (ruc == v.sRuc) {
                    EXPECT_EQ(q.record().value("cnumero").toString(), CalculaControl(q.record(), n, QLatin1String(t))) << t;
                }
            }
        }
        r.sort();
        return r;
    };
    QStringList sola;
    {
        Transaccion t;
        ASSERT_NO_THROW(GrabaTablasDetalle(v, v.sRuc));
        sola = filasDe(v.sRuc);
        EXPECT_EQ(Filas("(SELECT num_norma || ':' || quote(det_credito) FROM FQVWCREDITOS)"), (QStringList{"M:'DETALLE'", "N:''"}));
        EXPECT_EQ(Filas("(SELECT num_documento || ':' || id_juzg_paz FROM FQVGDESMEDROS)"), (QStringList{"A:JUZ9", "B:1"}));
    }  // rolled back
    ASSERT_EQ(sola.size(), 8);

    // The other taxpayer's return, and a stale copy of this one that the commit replaces.
    for (const QString& ruc : {otro, v.sRuc}) {
        const QVariantList k = {6, ruc, sEjercicio, sCodFormulario};
        Inserta("FQVGSOCIOS", QString(socios) + ", cnumero", k + QVariantList{"01", 1, "7", "VIEJO", "1", "999999"});
        Inserta("FQVWCREDITOS", QString(creditos) + ", cnumero", k + QVariantList{"136", "9", 1, "X", "VIEJO", "999999"});
        Inserta("FQVGDESMEDROS", QString(desmedros) + ", cnumero", k + QVariantList{9, 1, 1, "Z", "JUZ", "999999"});
    }
    const QStringList otras = filasDe(otro);
    ASSERT_EQ(otras.size(), 3);
    ASSERT_NO_THROW(GrabaTablasDetalle(v, v.sRuc));
    EXPECT_EQ(filasDe(v.sRuc), sola);
    EXPECT_EQ(filasDe(otro), otras);
}

// The control number goes into the last column the schema gives a table; a
// column the database has beyond the schema is no name the save writes to.
TEST_F(PruebaGrabacion, ControlSoloEnUnaColumnaDelEsquema) {
    ASSERT_FALSE(dbBase
                     .Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                              "VALUES (6, ?, '2019', '0QVZ', 0, '0')",
                              {v.sRuc})
                     .Hay());
    const qlonglong id = dbBase.Valor("SELECT rowid FROM CAB WHERE doc_id_d = ?", {v.sRuc}).toLongLong();
    ASSERT_FALSE(dbBase.Ejecuta("ALTER TABLE CAB ADD COLUMN \"cNumero = 'x', estado\" TEXT").Hay());
    int error = 0;
    try {
        RecalculaControl(QStringLiteral("CAB"), id, 5);
    } catch (const Fallo& f) {
        error = f.error.numero;
    }
    EXPECT_EQ(error, 3265);
    EXPECT_EQ(dbBase.Valor("SELECT estado || '/' || cNumero FROM CAB WHERE rowid = ?", {id}).toString(), "0/0");
}
