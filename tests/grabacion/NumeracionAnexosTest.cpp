// The save numbers the sector annexes anew, and the rows of each annex
// (additions, deductions, legal distribution, other additions and deductions,
// other expenses) go with their annex.
#include "Apoyo.h"
#include "FrmQVH.h"

using namespace Grabacion;

namespace {

struct FilaSector {
    const char* tabla;
    int anexo;
    const char* lote;
    QString marca;  // an amount that tells the row apart
};

}  // namespace

class PruebaNumeracion : public PruebaGrabacion {
protected:
    void SetUp() override {
        PruebaGrabacion::SetUp();
        v.opciones["OptMineria"] = 1;
        v.opciones["OptHidrocarburos"] = 1;
    }
    void Anexo(const char* tabla, const char* columna, int n, const char* codigo) {
        Inserta(tabla,
                QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, %1, cnumero")
                    .arg(QLatin1String(columna)),
                K() + QVariantList{n, codigo, "000000"});
    }
    void Fila(const FilaSector& f) {
        const QString t = QLatin1String(f.tabla);
        const QString monto = t.endsWith(QLatin1String("RADMINH"))   ? "mto_adicion_1"
                              : t.endsWith(QLatin1String("RDEMINH")) ? "mto_deduc_1"
                              : t.endsWith(QLatin1String("DISLEG"))  ? "mto_tra"
                              : t.endsWith(QLatin1String("OTRGAS"))  ? "mto_ventas"
                                                                     : "mto_credito";
        QString columnas =
            QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote, ") + monto;
        QVariantList valores = K() + QVariantList{f.anexo, f.lote, f.marca};
        if (t.endsWith(QLatin1String("KOTRAS"))) {
            columnas += QStringLiteral(", tip_adi_ded, tip_norma, num_norma");
            valores << 1 << 1 << f.marca;
        }
        Inserta(t, columnas, valores);
    }
    // "anexo:lote:amount" of every row of a table.
    static QStringList Numeros(const QString& tabla) {
        const QString monto = tabla.endsWith(QLatin1String("RADMINH"))   ? "mto_adicion_1"
                              : tabla.endsWith(QLatin1String("RDEMINH")) ? "mto_deduc_1"
                              : tabla.endsWith(QLatin1String("DISLEG"))  ? "mto_tra"
                              : tabla.endsWith(QLatin1String("OTRGAS"))  ? "mto_ventas"
                                                                         : "mto_credito";
        return Filas(QStringLiteral("(SELECT nro_anexo || ':' || num_conc_lote || ':' || ") + monto +
                     QStringLiteral(" FROM ") + tabla + QLatin1Char(')'));
    }
    static QStringList Anexos(const QString& tabla, const char* columna) {
        return Filas(
            QStringLiteral("(SELECT nro_anexo || ':' || %1 FROM %2)").arg(QLatin1String(columna), tabla));
    }
    void Graba() {
        try {
            GrabaTablasDetalle(v, v.sRuc);
        } catch (const Fallo& f) {
            FAIL() << f.error.texto.toStdString();
        }
    }
    // Opening the return again refills the work tables from the stored ones.
    void Reabre() {
        for (const char* t : {"TMPFQVRMINERIA", "TMPFQVJHIDROCAR", "TMPFQVRADMINH", "TMPFQVRDEMINH",
                              "TMPFQVJDISLEG", "TMPFQVKOTRAS", "TMPFQVUOTRGAS"})
            dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        FrmQVH w;
        w.iAccion = 1;
        w.sRuc = v.sRuc;
        w.CargaTablasTrabajo(v.sRuc);
    }
};

TEST_F(PruebaNumeracion, TresAnexosSinElDelMedioConservanCadaUnoSusFilas) {
    // Three concessions and three blocks; the middle ones are deleted with
    // their rows, as their lists delete them.
    for (auto [n, c] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
        Anexo("TMPFQVRMINERIA", "nro_concesion", n, c);
    for (auto [n, c] : {std::pair{1, "L1"}, {2, "L2"}, {3, "L3"}}) Anexo("TMPFQVJHIDROCAR", "nro_lote", n, c);
    // The rows of the last annexes were written before those of the first.
    for (const FilaSector& f : std::initializer_list<FilaSector>{{"TMPFQVRADMINH", 3, "C", "300"},
                                                                 {"TMPFQVRADMINH", 3, "L3", "330"},
                                                                 {"TMPFQVRADMINH", 2, "B", "200"},
                                                                 {"TMPFQVRDEMINH", 3, "L3", "31"},
                                                                 {"TMPFQVRDEMINH", 1, "A", "10"},
                                                                 {"TMPFQVJDISLEG", 3, "C", "7"},
                                                                 {"TMPFQVKOTRAS", 3, "C", "71"},
                                                                 {"TMPFQVKOTRAS", 3, "C", "72"},
                                                                 {"TMPFQVKOTRAS", 1, "A", "11"},
                                                                 {"TMPFQVUOTRGAS", 3, "L3", "9"},
                                                                 {"TMPFQVUOTRGAS", 1, "L1", "8"}})
        Fila(f);
    for (const char* t : {"TMPFQVRMINERIA WHERE nro_concesion = 'B'", "TMPFQVJHIDROCAR WHERE nro_lote = 'L2'",
                          "TMPFQVRADMINH WHERE num_conc_lote = 'B'"})
        dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));

    Graba();
    EXPECT_EQ(Anexos("FQVRMINERIA", "nro_concesion"), (QStringList{"1:A", "2:C"}));
    EXPECT_EQ(Anexos("FQVJHIDROCAR", "nro_lote"), (QStringList{"1:L1", "2:L3"}));
    const QHash<QString, QStringList> esperado = {{"RADMINH", {"2:C:300", "2:L3:330"}},
                                                  {"RDEMINH", {"1:A:10", "2:L3:31"}},
                                                  {"JDISLEG", {"2:C:7"}},
                                                  {"KOTRAS", {"1:A:11", "2:C:71", "2:C:72"}},
                                                  {"UOTRGAS", {"1:L1:8", "2:L3:9"}}};
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_EQ(Numeros(QStringLiteral("FQV") + it.key()), it.value()) << it.key().toStdString();

    // Reopened, each annex finds its own rows under its new number; saved
    // again, nothing moves.
    Reabre();
    EXPECT_EQ(Anexos("TMPFQVRMINERIA", "nro_concesion"), (QStringList{"1:A", "2:C"}));
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_EQ(Numeros(QStringLiteral("TMPFQV") + it.key()), it.value()) << it.key().toStdString();
    Graba();
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_EQ(Numeros(QStringLiteral("FQV") + it.key()), it.value()) << it.key().toStdString();
    // Every stored row carries its own control number, the new annex number included.
    EXPECT_EQ(Cuenta("FQVRADMINH", " WHERE cnumero = '000000' OR cnumero IS NULL"), 0);
}

TEST_F(PruebaNumeracion, FilaDeNingunAnexoNoSeGuardaYUnNumeroViejoSigueASuCodigo) {
    Anexo("TMPFQVRMINERIA", "nro_concesion", 0, "SIN");
    Anexo("TMPFQVRMINERIA", "nro_concesion", 5, "K");
    Fila({"TMPFQVRADMINH", 5, "K", "50"});
    Fila({"TMPFQVRADMINH", 0, "SIN", "1"});
    Fila({"TMPFQVRADMINH", 9, "Z", "99"});  // an annex left without saving it
    Fila({"TMPFQVRDEMINH", 4, "K", "40"});  // written under an earlier number of its concession
    Graba();
    EXPECT_EQ(Anexos("FQVRMINERIA", "nro_concesion"), (QStringList{"0:SIN", "1:K"}));
    EXPECT_EQ(Numeros("FQVRADMINH"), (QStringList{"0:SIN:1", "1:K:50"}));
    EXPECT_EQ(Numeros("FQVRDEMINH"), (QStringList{"1:K:40"}));
}

TEST_F(PruebaNumeracion, SinMineriaSusFilasNoQuedanYLasDelLoteSi) {
    v.opciones["OptMineria"] = 0;
    Anexo("TMPFQVRMINERIA", "nro_concesion", 1, "A");
    Anexo("TMPFQVJHIDROCAR", "nro_lote", 4, "L");
    Fila({"TMPFQVRADMINH", 1, "A", "10"});
    Fila({"TMPFQVRADMINH", 4, "L", "40"});
    Graba();
    EXPECT_EQ(Cuenta("FQVRMINERIA"), 0);
    EXPECT_EQ(Numeros("FQVRADMINH"), (QStringList{"1:L:40"}));
}
