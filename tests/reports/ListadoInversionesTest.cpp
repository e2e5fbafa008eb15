// The detail-table listings of the investments abroad and in trusts: their
// headings, their rows with the parameter names, and the empty-table notice.
#include "ApoyoListado.h"
#include "Base.h"
#include "DetalleTabla.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "ImprimeQString.h"
#include "PruebaReporte.h"

namespace {

class ListadoInversiones : public PruebaReporte {
protected:
    static void Inversion(const char* tabla, const QString& empresa, const char* pais, const char* vinculo,
                          const char* operacion, const QVariant& porcentaje, const char* saldo,
                          const QString& correl = QString()) {
        const bool h = !correl.isEmpty();
        Ejecuta(QStringLiteral("INSERT INTO %1 (tip_doc_d, doc_id_d, periodo, formulario, semana, %2des_emp_ext, cod_pais, "
                               "cod_vinc, tipo_oper, mto_porc, mto_saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, %3?, ?, ?, "
                               "?, ?, ?, '000000')")
                    .arg(QString::fromLatin1(tabla), h ? QStringLiteral("correl, ") : QString(),
                         h ? QStringLiteral("'%1', ").arg(correl) : QString()),
                {QString::fromLatin1(kRucReporte), empresa, pais, vinculo, operacion, porcentaje, saldo});
    }
    struct Parte {
        int tipoDoc;
        const char* numero;
        int tipoDes;  // 0 business name, 1 names
        const char* razon;
        const char* paterno;
        const char* materno;
        const char* nombres;
    };
    static void Fideicomiso(const char* tabla, const Parte& fide, const char* tipoFidu, const char* razonFidu,
                            const Parte& ben, const char* patrimonio, const char* saldo) {
        auto v = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        Ejecuta(QStringLiteral(
                    "INSERT INTO %1 (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc_fide, nro_doc_fide, "
                    "tip_emp_fidu, des_razon_fidu, tipo_doc_ben, nro_doc_ben, cod_pat_fide, tipo_des_fide, "
                    "des_razon_fide, des_apellido_p_fide, des_apellido_m_fide, des_nombres_fide, tipo_des_ben, "
                    "des_razon_ben, des_apellido_p_ben, des_apellido_m_ben, des_nombres_ben, mto_saldo, cnumero) "
                    "VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '000000')")
                    .arg(QString::fromLatin1(tabla)),
                {QString::fromLatin1(kRucReporte), fide.tipoDoc, fide.numero, tipoFidu, razonFidu, ben.tipoDoc,
                 ben.numero, patrimonio, fide.tipoDes, v(fide.razon), v(fide.paterno), v(fide.materno),
                 v(fide.nombres), ben.tipoDes, v(ben.razon), v(ben.paterno), v(ben.materno), v(ben.nombres), saldo});
    }
};

TEST_F(ListadoInversiones, RowsOfBothTablesAsTheReferenceListing) {
    // A link with its percentage, an unknown country (an empty name), a name
    // of the full 40 characters and a balance of twelve digits.
    Inversion("FQVGINVEXT", QStringLiteral("ANDES HOLDING CORP"), "9249", "02", "05", QStringLiteral("45.50"), "150000");
    Inversion("FQVGINVEXT", QStringLiteral("X").repeated(40), "9999", "07", "99", QVariant(), "123456789012");
    // A settlor by business name and a beneficiary by names, then a settlor
    // whose names pass the column's 26 characters and a beneficiary's 17.
    Fideicomiso("FQVGFIDEICO", {6, "20100100100", 0, "INVERSIONES DEL SUR S.A.", nullptr, nullptr, nullptr}, "01",
                "FIDUCIARIA ANDINA SOCIEDAD TITULIZADORA",
                {1, "40404040", 1, nullptr, "QUISPE", "MAMANI", "ROSA"}, "02", "2500");
    Fideicomiso("FQVGFIDEICO", {1, "10101010", 1, "", "VILLANUEVA", "SANTISTEBAN", "JOSE MARIA"}, "02", "FIDU",
                {6, "20555555551", 1, "EMPRESA BENEFICIARIA", "", "", ""}, "99", "1234567890");
    const QStringList l = Escribe([] {
        ImprimeDetalleTabla(QStringLiteral("FQVGINVEXT"), QStringLiteral("INVERSIONES EN EL EXTRANJERO"), 4);
        ImprimeDetalleTabla(QStringLiteral("FQVGFIDEICO"), QStringLiteral("INVERSIONES EN FIDEICOMISO"),
                            iHojaReporte + 1);
    });
    ComparaConReferencia(l, QStringLiteral("listado-inversiones.PRN"));
    EXPECT_EQ(iHojaReporte, 5);
}

TEST_F(ListadoInversiones, AnEmptyTableSaysThereIsNothingToDeclare) {
    for (const char* t : {"FQVGINVEXT", "FQVGFIDEICO"}) {
        const QStringList l = Escribe([t] { ImprimeDetalleTabla(QString::fromLatin1(t), QStringLiteral("TITULO"), 2); });
        EXPECT_EQ(l, (QStringList{"pNuevaHoja", "<!Orientacion!>H<!/Orientacion!>", "pCuadro|290|840|15200|1210|2|",
                                  Pos(6100, 940, "TITULO", 2, true, 13),
                                  Pos(300, 1480, QStringLiteral("NO EXISTE INFORMACIÓN A DECLARAR"), 2, false, 7)}))
            << t;
        EXPECT_EQ(iHojaReporte, 2);
    }
}

TEST_F(ListadoInversiones, ASentCopyListsItsOwnRows) {
    Inversion("FQVGINVEXT", QStringLiteral("TRABAJO"), "9249", "02", "05", QStringLiteral("10.00"), "1");
    Inversion("HFQVGINVEXT", QStringLiteral("ENVIADA UNO"), "9249", "02", "05", QStringLiteral("10.00"), "1500", "001");
    Inversion("HFQVGINVEXT", QStringLiteral("ENVIADA DOS"), "9249", "02", "05", QStringLiteral("10.00"), "2500", "002");
    bHistoricoReporte = true;
    sCorrelActual = QStringLiteral("002");
    const QStringList l = Escribe([] { ImprimeDetalleTabla(QStringLiteral("FQVGINVEXT"), QStringLiteral("T"), 1); });
    EXPECT_TRUE(l.contains(Pos(300, 1550, QStringLiteral("ENVIADA DOS").leftJustified(40, u' '), 1, false, 7)));
    EXPECT_TRUE(l.contains(Pos(13200, 1550, QStringLiteral("2,500").rightJustified(15, u' '), 1, false, 7)));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("ENVIADA UNO")));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("TRABAJO")));
}

}  // namespace
