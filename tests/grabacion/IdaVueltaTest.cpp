#include "Apoyo.h"
#include "FrmQVH.h"

using namespace Grabacion;

namespace {
const QStringList kAlmacenadas = {"CAB", "DET", "ACTA", "FQVGSOCIOS", "FQVWCREDITOS", "FQVUALQUILER", "FQVRMINERIA"};
}

class PruebaIdaVuelta : public PruebaGrabacion {
protected:
    void Llena() {
        for (auto [n, t] : std::initializer_list<std::pair<int, const char*>>{
                 {100, "1,500"}, {106, "(300)"}, {207, " JR LIMA "}, {140, "25"}, {155, "40"}, {565, "(7)"}})
            v.FijaCaja(n, QString::fromUtf8(t));
        v.txtmail = QStringLiteral("contabilidad@empresa.pe");  // 23 characters: 580 and 581
        v.txtcorreo[0] = QStringLiteral("contador.principal@x");   // 20: 252 and 253
        v.txtTelCon[0] = QStringLiteral("4411223");
        v.TxtRazon = QStringLiteral("EMPRESA DE PRUEBA SOCIEDAD ANONIMA");
        v.pago = {"C", "02", "123", ""};
        v.opciones.insert("optAutos", 1);
        v.opciones.insert("OptMermas", 0);
        Inserta("TMPFQVGSOCIOS", "tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje, cnumero",
                K() + QVariantList{"01", 1, "40404040", "50", "000000"});
        Inserta("TMPFQVGSOCIOS", "tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, nro_doc_socio, porcentaje, cnumero",
                K() + QVariantList{"01", 1, "50505050", "50", "000000"});
        Inserta("TMPFQVWCREDITOS", "tip_doc_d, doc_id_d, periodo, formulario, casilla, correl_norma, tip_norma, num_norma, mto_credito",
                K() + QVariantList{"136", "1", 1, "N1", "90"});
        Inserta("TMPFQVUALQUILER", "tip_doc_d, doc_id_d, periodo, formulario, correl_pred, tipo_doc, nro_doc, mto_alquiler, cnumero",
                K() + QVariantList{1, 6, "20111111111", "900", "123456"});
        Inserta("TMPFQVWDET", "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, estado, cnumero",
                K() + QVariantList{0, "701", "3", "01", 0, "000000"});
        for (auto [per, tipo, monto] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"201901", "4", "10.5"}, {"202004", "4", "11.5"}, {"202004", "7", "99"}})
            Inserta("TMPACTA", "per_pag, tipo_asist, pago_iean_r, factor", {per, tipo, monto, 0});
    }
    QHash<QString, QStringList> Estado() const {
        QHash<QString, QStringList> e;
        for (const QString& t : kAlmacenadas) e.insert(t, Filas(t));
        return e;
    }
};

TEST_F(PruebaIdaVuelta, GrabaRecargaYGrabaOtraVezSinDuplicados) {
    Llena();
    ASSERT_TRUE(Grabar(v)) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Det("100"), "1500");
    EXPECT_EQ(Det("106"), "-300");
    EXPECT_EQ(Det("207"), " JR LIMA ");
    EXPECT_EQ(Det("580"), "contabilidad@em");
    EXPECT_EQ(Det("581"), "presa.pe");
    EXPECT_FALSE(HayDet("582"));
    EXPECT_EQ(Det("252"), "contador.princi");
    EXPECT_EQ(Det("253"), "pal@x");
    EXPECT_FALSE(HayDet("254"));
    EXPECT_EQ(Det("015"), "02");
    EXPECT_EQ(Det("721"), "1.0");
    EXPECT_EQ(Det("790"), "01/03/2022");
    EXPECT_EQ(Det("701"), "3");
    EXPECT_EQ(Det("461"), "0");  // empty matrix trigger boxes store 0
    EXPECT_EQ(Det("284"), "22");  // 10.5 and 11.5 round half to even
    EXPECT_EQ(Cuenta("ACTA", " WHERE factor = '1'"), 3);  // the sixteenth period too
    EXPECT_EQ(Cuenta("FQVGSOCIOS", " WHERE cnumero <> '000000'"), 2);
    EXPECT_EQ(dbBase.Valor("SELECT det_credito FROM FQVWCREDITOS").toString(), "");
    EXPECT_FALSE(dbBase.Valor("SELECT det_credito FROM FQVWCREDITOS").isNull());
    EXPECT_EQ(dbBase.Valor("SELECT cnumero FROM FQVUALQUILER").toString(), "123456");
    EXPECT_EQ(dbBase.Valor("SELECT fec_pro FROM CAB").toString(), "05/03/2020");
    EXPECT_TRUE(mensajes_->Textos().contains("grabada"));
    EXPECT_FALSE(v.AlgunCambio);

    const auto primero = Estado();
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(Estado(), primero);

    // Empty the work tables and the window, then reload as "Modificar" does.
    const QStringList socios = Filas("TMPFQVGSOCIOS");
    for (const char* t : {"TMPFQVGSOCIOS", "TMPFQVWCREDITOS", "TMPFQVUALQUILER", "TMPFQVWDET", "TMPACTA"})
        dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    FrmQVH w;
    w.iAccion = 1;
    w.sRuc = v.sRuc;
    w.TxtNumRuc->setText(v.sRuc);
    w.CargaTablasTrabajo(v.sRuc);
    w.Calculo().bCargando = true;  // as the window's load does
    ASSERT_TRUE(w.CargaDeclaracion());
    EXPECT_EQ(Cuenta("TMPFQVGSOCIOS"), socios.size());
    EXPECT_EQ(Cuenta("TMPFQVUALQUILER"), 1);
    EXPECT_EQ(Cuenta("TMPFQVWDET", " WHERE casilla = '701'"), 1);
    // 100 and 106 are recomputed from their detail boxes on load; these are not.
    for (int n : {140, 155, 565})
        EXPECT_EQ(w.txtValor(n)->text(), v.Caja(n)) << n;
    EXPECT_EQ(w.txtValor(207)->text(), v.Caja(207).trimmed());  // the loader trims what it reads
}

TEST_F(PruebaIdaVuelta, ErrorAMitadDejaLoGuardadoComoEstaba) {
    Llena();
    ASSERT_TRUE(Grabar(v));
    const auto antes = Estado();
    mensajes_->Limpia();
    v.FijaCaja(100, "9,999");
    dbBase.Ejecuta("DELETE FROM TMPFQVGSOCIOS WHERE nro_doc_socio = '50505050'");
    ASSERT_FALSE(dbBase.Ejecuta("CREATE TRIGGER falla BEFORE INSERT ON FQVGSOCIOS BEGIN SELECT RAISE(ABORT, 'disco lleno'); END").Hay());
    EXPECT_FALSE(Grabar(v));
    EXPECT_EQ(Estado(), antes);
    EXPECT_TRUE(mensajes_->Textos().contains("Error Número"));
    EXPECT_FALSE(mensajes_->Textos().contains("grabada"));
    EXPECT_EQ(dbBase.Nivel(), 0);
}
