#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "Esquema.h"

namespace {

const Tabla* Modulo(const QString& nombre) {
    for (const Tabla& t : Esquema::TablasModulo())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList SinCorrel(QStringList columnas) {
    columnas.removeAll(QStringLiteral("correl"));
    return columnas;
}

TEST(DefinicionesTest, CientoVeinticincoTablasSinRepetir) {
    std::set<QString> nombres;
    for (const Tabla& t : Esquema::TablasModulo()) {
        EXPECT_TRUE(nombres.insert(t.nombre.toUpper()).second) << t.nombre.toStdString();
        EXPECT_EQ(Esquema::Busca(t.nombre), &t) << "clashes with a host table: " << t.nombre.toStdString();
    }
    EXPECT_EQ(nombres.size(), 125u);
}

// Every history copy is its stored copy plus correl Text(3); keys are named
// "PK_" + table with NOT NULL key columns; text sizes are enforced.
TEST(DefinicionesTest, CopiasHistoricasYClaves) {
    for (const Tabla& t : Esquema::TablasModulo()) {
        const QString ddl = Esquema::CreaTabla(t);
        if (!t.clave.isEmpty()) {
            EXPECT_TRUE(ddl.contains(QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY").arg(t.nombre)))
                << ddl.toStdString();
        }
        for (const QString& k : t.clave) {
            ASSERT_TRUE(t.TieneColumna(k)) << t.nombre.toStdString() << " " << k.toStdString();
            const QRegularExpression re(QStringLiteral("\\b%1 [A-Z ]+ NOT NULL").arg(k));
            EXPECT_TRUE(re.match(ddl).hasMatch()) << t.nombre.toStdString() << "." << k.toStdString();
        }
        if (!t.nombre.startsWith(u'H')) continue;
        const Tabla* almacen = Modulo(t.nombre.mid(1));
        ASSERT_NE(almacen, nullptr) << t.nombre.toStdString();
        const int i = t.Indice(QStringLiteral("correl"));
        ASSERT_GE(i, 0) << t.nombre.toStdString();
        EXPECT_EQ(t.columnas[i].tam, 3);
        EXPECT_EQ(SinCorrel(t.Nombres()), almacen->Nombres()) << t.nombre.toStdString();
        EXPECT_EQ(SinCorrel(t.clave), almacen->clave) << t.nombre.toStdString();
        EXPECT_TRUE(t.clave.contains(QStringLiteral("correl"))) << t.nombre.toStdString();
    }
}

// The nine families whose rows are copied by position keep one column order.
TEST(DefinicionesTest, FamiliasCopiadasPorPosicion) {
    for (const char* f : {"FQVUALQUILER", "FQVUCOLCAB", "FQVUCOLDET", "FQVUEXPORTA", "FQVUNODOMIC",
                          "FQVURTAFTEEXT", "FQVWGASINV", "FQVWvehic", "FQVXIDERTA"}) {
        const QString base = QString::fromLatin1(f);
        const Tabla *s = Modulo(base), *w = Modulo("TMP" + base), *h = Modulo("H" + base);
        ASSERT_TRUE(s && w && h) << f;
        EXPECT_EQ(w->Nombres(), s->Nombres()) << f;
        EXPECT_EQ(SinCorrel(h->Nombres()), s->Nombres()) << f;
    }
}

// The copies that differ from their family, and a few layouts checked by count and key.
TEST(DefinicionesTest, DiferenciasEntreCopias) {
    struct Caso {
        const char* tabla;
        int columnas;
        const char* clave;
    };
    const Caso casos[] = {
        {"FQVUBALANCE", 23, "tip_doc_d doc_id_d Periodo formulario codigo"},
        {"TMPFQVUBALANCE", 20, ""},
        {"FQVLBALCUEN", 5, "formulario plan codigo"},
        {"TMPACTA", 9, "per_pag tipo_asist"},
        {"TMPFQVWDET", 10, "casilla"},
        {"TMPFQVGCASEF", 16, "tip_doc_d doc_id_d periodo formulario semana Casilla tipo_doc nro_doc"},
        {"TMPFQVJDISLEG", 12, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote"},
        {"TMPFQVKOTRAS", 10,
         "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote tip_adi_ded tip_norma num_norma"},
        {"TMPFQVUOTRGAS", 10, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote"},
        {"HFQVUOTRGAS", 12, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote correl"},
        {"FQVRMINERIA", 35, "tip_doc_d doc_id_d periodo formulario nro_anexo nro_concesion"},
        {"FQVJHIDROCAR", 35, "tip_doc_d doc_id_d periodo formulario nro_anexo nro_lote"},
        {"FQVRADMINH", 52, "tip_doc_d doc_id_d periodo formulario nro_anexo num_conc_lote"},
        {"FQVWvehic", 31, "tip_doc_d doc_id_d periodo formulario semana cod_categ des_placa"},
        {"HFQVUALQUILER", 26, "tip_doc_d doc_id_d periodo formulario correl correl_pred"},
        {"HFQVKDESUSO", 15,
         "tip_doc_d doc_id_d correl periodo formulario cod_activo num_inf_tecnico tip_documento "
         "num_documento"},
        {"HFQVUCOLCAB", 9, "tip_doc_d doc_id_d periodo formulario semana cod_contrato correl"},
        {"TMPFQVXDONAC", 13,
         "tip_doc_d doc_id_d periodo formulario tip_donacion tip_documento tip_modalidad num_documento "
         "fec_donacion"},
        {"EFCONTROLNS", 14, "tip_doc_d doc_id_d periodo formulario semana nomarc"},
    };
    for (const Caso& c : casos) {
        const Tabla* t = Modulo(QString::fromLatin1(c.tabla));
        ASSERT_NE(t, nullptr) << c.tabla;
        EXPECT_EQ(int(t->columnas.size()), c.columnas) << c.tabla;
        EXPECT_EQ(t->clave.join(u' '), QString::fromLatin1(c.clave)) << c.tabla;
    }
    // The rentals' history copy keeps correl among its columns right after correl_pred.
    EXPECT_EQ(Modulo("HFQVUALQUILER")->Indice("correl"), 5);
    EXPECT_EQ(Modulo("FQVURTAFTEEXT")->columnas[4].tipo, TipoJet::Integer);
    EXPECT_EQ(Modulo("EFCONTROLNS")->columnas[4].tipo, TipoJet::Integer);
}

}  // namespace
