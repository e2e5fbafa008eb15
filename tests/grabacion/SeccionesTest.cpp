#include <QSqlDriver>
#include <sqlite3.h>

#include "Apoyo.h"
#include "BarradeEstadoZOV.h"
#include "Control.h"
#include "Utilitarios.h"
#include "casillas/DetCasillas.h"
#include "validacion/Validacion.h"
#include "validacion/VistaModelo.h"

using namespace Grabacion;

// ---- Sections that do not apply ----

TEST_F(PruebaGrabacion, InafectoPierdeCreditosYMensualesDeCuatroYOcho) {
    v.opciones["OptInafectacion"] = 1;
    v.FijaCaja(136, "50");
    v.FijaCaja(278, "   ");  // blanks count as a value: its rows stay
    for (const char* c : {"136", "125"})
        Inserta("TMPFQVWCREDITOS", "tip_doc_d, doc_id_d, periodo, formulario, casilla, correl_norma, tip_norma, num_norma",
                K() + QVariantList{c, "1", 1, "N"});
    Inserta("TMPFQVKREOEMP", "tip_doc_d, doc_id_d, periodo, formulario, casilla, nro_ruc", K() + QVariantList{"278", "20111111111"});
    for (const char* k : {"4", "7", "8", "9"}) Inserta("TMPACTA", "per_pag, tipo_asist", {"201903", k});
    GrabaCasilla("530", "1", v.sRuc, sEjercicio);
    LimpiaSecciones(v, v.sRuc);
    EXPECT_EQ(Cuenta("TMPFQVWCREDITOS"), 0);
    EXPECT_EQ(Filas("TMPACTA").size(), 2);
    EXPECT_EQ(Cuenta("TMPACTA", " WHERE tipo_asist IN ('7', '9')"), 2);
    EXPECT_EQ(v.Caja(136), "");
    EXPECT_FALSE(HayDet("530"));
    EXPECT_EQ(Cuenta("TMPFQVKREOEMP"), 1);
    v.FijaCaja(278, "");
    LimpiaSecciones(v, v.sRuc);
    EXPECT_EQ(Cuenta("TMPFQVKREOEMP"), 0);
}

TEST_F(PruebaGrabacion, HidrocarburosBorraSoloElAnexoH) {
    v.opciones["OptHidrocarburos"] = 1;
    v.tabRentaHabilitada = false;
    for (const char* c : {"833", "861", "881", "590", "740", "530"}) GrabaCasilla(c, "1", v.sRuc, sEjercicio);
    LimpiaSecciones(v, v.sRuc);
    EXPECT_TRUE(HayDet("833"));  // set A only, not H
    for (const char* c : {"861", "881", "590", "740", "530"}) EXPECT_FALSE(HayDet(c)) << c;
}

// ---- Casilla rows ----

TEST_F(PruebaGrabacion, FilasSegunRectificacionYPago) {
    v.FijaCaja(328, "5");
    v.FijaCaja(155, "7");
    v.FijaCaja(461, "12");
    v.FijaCaja(473, "30");
    aDetCasillas2.Fija(461, 670, " 5 ");
    aDetCasillas2.Fija(473, 657, "30");
    aDetCasillas2.Fija(464, 676, "8");  // box 464 empty: not written
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(Det("670"), "5");
    EXPECT_EQ(Det("657"), "30");
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB").toInt(), 0);  // checks passed
    EXPECT_FALSE(HayDet("676"));
    EXPECT_EQ(Det("328"), "5");
    EXPECT_EQ(Det("805"), "0");
    EXPECT_EQ(Det("871"), "0");
    EXPECT_EQ(Det("826"), "0");
    EXPECT_FALSE(HayDet("015"));  // not a cheque
    // Emptied and saved again: no stale row, nor the detail of an emptied box.
    v.FijaCaja(328, "");
    v.FijaCaja(473, "");
    v.opciones["OptRectifica"] = 1;
    v.ChkRenta = true;  // income tax alone: the ITF boxes are emptied
    // Casilla 284 is the running sum of kind 4, rounded (halves to even) after each row.
    for (auto [per, m] : {std::pair{"201901", "1"}, std::pair{"201902", "0.5"}})
        Inserta("TMPACTA", "per_pag, tipo_asist, pago_iean_r", {per, "4", m});
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(Det("284"), "2");
    EXPECT_FALSE(HayDet("328"));
    EXPECT_FALSE(HayDet("657"));
    EXPECT_EQ(Det("473"), "0");
    EXPECT_FALSE(HayDet("155"));
    EXPECT_EQ(v.Caja(155), "");
    EXPECT_EQ(Det("871"), "10");
    EXPECT_EQ(dbBase.Valor("SELECT rectifica FROM CAB").toString(), "1");
}

// The assistant check runs after the validation has passed: its mismatch
// marks the header inconsistent, with a control number that covers estado 9.
// The mark is written in the save's own transaction: a save cut short
// after its commit can never leave new details marked consistent.
TEST_F(PruebaGrabacion, ChequeoDeAsistentesMarcaLaCabecera) {
    Inserta("TMPACTA", "per_pag, tipo_asist, pago_iean_r", {"201901", "4", "100"});
    sqlite3* nativa = *static_cast<sqlite3* const*>(dbBase.Conexion().driver()->handle().data());
    int commits = 0;
    sqlite3_commit_hook(nativa, [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
    const bool grabada = Grabar(v);
    sqlite3_commit_hook(nativa, nullptr, nullptr);
    ASSERT_TRUE(grabada);
    EXPECT_EQ(commits, 1);
    QSqlQuery q = dbBase.Consulta("SELECT * FROM CAB");
    ASSERT_TRUE(q.next());
    QSqlRecord r = q.record();
    EXPECT_EQ(r.value("estado").toInt(), 9);
    const QString control = r.value("cNumero").toString();
    r.setValue("cNumero", QVariant());
    EXPECT_EQ(control, CalculaControl(r, 5, "CAB"));
    ASSERT_GE(mensajes_->mensajes.size(), 2u);
    // The mismatch is shown after the commit, just before the closing notice.
    EXPECT_EQ(mensajes_->mensajes[mensajes_->mensajes.size() - 2].texto.toStdString(),
              "Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle");
    EXPECT_EQ(mensajes_->mensajes.back().texto,
              "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser enviada a TAVRO.");
    EXPECT_EQ(mensajes_->mensajes.back().Icono(), Msg::Exclamacion);
    EXPECT_EQ(iEstadoGrabacion, 1);
}

TEST_F(PruebaGrabacion, SinValidacionNuncaQuedaConsistente) {
    v.ValidaDeclaracion = nullptr;
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB").toInt(), 9);
    EXPECT_TRUE(mensajes_->Textos().contains("con inconsistencias"));
}

// ---- Commit special cases ----

TEST_F(PruebaGrabacion, MineriaRenumeraDesmedrosYDetBas) {
    v.opciones["OptMineria"] = 1;
    for (int n : {7, 0, 3})
        Inserta("TMPFQVRMINERIA", "tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, nro_concesion", K() + QVariantList{n, QString::number(n)});
    Inserta("TMPFQVGDESMEDROS", "tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz",
            K() + QVariantList{1, 2, 1, "A", "JUZ9"});
    Inserta("TMPFQVGDESMEDROS", "tip_doc_d, doc_id_d, periodo, formulario, num_corr_desm, ind_destruccion, tip_documento, num_documento, id_juzg_paz",
            K() + QVariantList{2, 1, 1, "B", "JUZ9"});
    for (const char* t : {"T", "X", "V"})
        Inserta("TMPFQVTDETBAS", "tip_doc_d, doc_id_d, periodo, formulario, semana, cas_adi, cas_det, tipo, mes_base",
                K() + QVariantList{0, "100", t, t, 1});
    try {
        GrabaTablasDetalle(v, v.sRuc);
    } catch (const Fallo& f) {
        FAIL() << f.error.texto.toStdString();
    }
    EXPECT_EQ(Filas("(SELECT nro_concesion || ':' || nro_anexo FROM FQVRMINERIA)"), (QStringList{"0:0", "3:1", "7:2"}));
    EXPECT_EQ(dbBase.Valor("SELECT id_juzg_paz FROM FQVGDESMEDROS WHERE num_corr_desm = 1").toString(), "JUZ9");
    EXPECT_EQ(dbBase.Valor("SELECT id_juzg_paz FROM FQVGDESMEDROS WHERE num_corr_desm = 2").toString(), "1");
    EXPECT_EQ(Filas("(SELECT tipo FROM FQVTDETBAS)"), (QStringList{"T", "V"}));
    // Without a zero the numbering starts at 1.
    dbBase.Ejecuta("DELETE FROM TMPFQVRMINERIA WHERE nro_anexo = 0");
    GrabaTablasDetalle(v, v.sRuc);
    EXPECT_EQ(Filas("(SELECT nro_concesion || ':' || nro_anexo FROM FQVRMINERIA)"), (QStringList{"3:1", "7:2"}));
}

// ---- Sent copy ----

TEST_F(PruebaGrabacion, CopiaEnviadaRegistraSoloElNumeroDeOrden) {
    v.bHistorico = true;
    v.sCorrel = "001";
    v.sNumControl = "12345678";
    bool cerrada = false;
    v.Cierra = [&] { cerrada = true; };
    Inserta("HCAB", "tip_doc_d, doc_id_d, periodo, formulario, correl, cNumero", K() + QVariantList{"001", "111111"});
    v.TxtNumOrdenE[0] = "999";
    EXPECT_FALSE(Grabar(v));
    EXPECT_TRUE(mensajes_->Contiene("Número de Orden Ingresado No corresponde a la declaración enviada."));
    EXPECT_TRUE(dbBase.Valor("SELECT norden FROM HCAB").isNull());

    const QString orden = oUtilidad.GeneraNumeroOrden(v.sNumControl, 4711);
    v.TxtNumOrdenE[0] = orden;
    v.TxtNumOrdenE[1] = "777";
    ASSERT_TRUE(Grabar(v));
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(dbBase.Valor("SELECT norden FROM HCAB").toString(), orden);
    EXPECT_NE(dbBase.Valor("SELECT cNumero FROM HCAB").toString(), "111111");  // recomputed after the edit
    EXPECT_EQ(Det("806", "HDET"), "777");
    EXPECT_EQ(dbBase.Valor("SELECT cnumero FROM HDET").toString().size(), 6);
    EXPECT_EQ(Cuenta("CAB") + Cuenta("DET"), 0);
    v.TxtNumOrdenE[1].clear();
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(Cuenta("HDET"), 0);
}

// ---- Leaving ----

TEST_F(PruebaGrabacion, SalirSinCambiosBorraLaNuncaCompletada) {
    Inserta("CAB", "tip_doc_d, doc_id_d, periodo, formulario, cNumero", K() + QVariantList{"0"});
    GrabaCasilla("100", "1", v.sRuc, sEjercicio);
    BarradeEstadoZOV barra;
    barra.HazPrincipal();
    barra.setNumdoc(v.sRuc);
    barra.setRazonsocial("EMPRESA");
    aDetCasillas.Fija(477, 432, "5");
    aDetCasillas2.Fija(461, 670, "6");
    v.txtTelCon[0] = "4411223";
    bool borrado = false;
    v.BorrarArray = [&] { borrado = true; };
    iEstadoGrabacion = 1;
    EXPECT_TRUE(Salir(v));
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(Cuenta("CAB") + Cuenta("DET"), 0);
    EXPECT_EQ(iEstadoGrabacion, 3);
    // The status bar keeps only the year and the form; matrices and accountant fields are empty.
    EXPECT_EQ(barra.numdoc(), "");
    EXPECT_EQ(barra.razonsocial(), "");
    EXPECT_EQ(barra.periodo_ejercicio(), sEjercicio);
    EXPECT_EQ(aDetCasillas(477, 432), "");
    EXPECT_EQ(aDetCasillas2(461, 670), "");
    EXPECT_EQ(v.txtTelCon[0], "");
    EXPECT_TRUE(borrado);
}

TEST_F(PruebaGrabacion, SalirConCambiosSiGuardaONoCierraSiElGuardadoSeDetiene) {
    Inserta("CAB", "tip_doc_d, doc_id_d, periodo, formulario, cNumero", K() + QVariantList{"0"});
    v.AlgunCambio = true;
    v.opciones.remove("OptITF");  // the save will stop at its check
    aDetCasillas.Fija(477, 432, "5");
    iEstadoGrabacion = 0;
    mensajes_->Responde(Msg::RSi);
    EXPECT_FALSE(Salir(v));
    EXPECT_TRUE(mensajes_->Contiene("¿La declaración ha sido modificada, desea guardar los cambios?"));
    EXPECT_EQ(Cuenta("CAB"), 1);
    EXPECT_TRUE(v.AlgunCambio);
    // The window stays as it was: its matrices and its save state too.
    EXPECT_EQ(aDetCasillas(477, 432), "5");
    EXPECT_EQ(iEstadoGrabacion, 0);

    v.opciones["OptITF"] = 0;
    mensajes_->Responde(Msg::RSi);
    EXPECT_TRUE(Salir(v));
    EXPECT_NE(dbBase.Valor("SELECT cNumero FROM CAB").toString(), "0");
    EXPECT_EQ(aDetCasillas(477, 432), "");

    v.AlgunCambio = true;
    mensajes_->Responde(Msg::RNo);
    EXPECT_TRUE(Salir(v));
    EXPECT_EQ(Cuenta("CAB"), 1);  // completed once: not removed
}

// ---- "Validar" and the whole-return check ----

TEST_F(PruebaGrabacion, ValidarChequeaElChequeSinTocarNada) {
    struct Caso {
        int accion;
        const char* banco;
        const char* cheque;
        const char* mensaje;
        int icono;
        const char* pasos;  // tabs, focus and frames, each with the messages shown before it
    } casos[] = {
        {1, "XX", "12", "Ingrese el banco.", Msg::Critico, "frame1(4)@0 SSTab1=4@0"},
        {1, "02", "0", "Debe ingresar el número de cheque.", Msg::Critico, "SSTab1=4@0"},
        {1, "02", "000", "Número de cheque no es válido.", Msg::Critico, "SSTab1=4@0"},
        {0, "02", "000", "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.",
         Msg::Critico, "SSTab1=0@0 foco=CmbRuc@1"},
        {1, "02", "A12", "La información de la declaración no presenta inconsistencias.", Msg::Exclamacion, ""},
    };
    iErrorValida = 0;
    v.sDeclaracionNueva = "N";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        mensajes_->Limpia();
        QStringList pasos;
        RegistraPasos(pasos);
        v.iAccion = c.accion;
        v.pago = {"C", c.banco, c.cheque, ""};
        Validar(v);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), c.icono);
        EXPECT_EQ(mensajes_->mensajes[0].titulo, v.titulo);
        EXPECT_EQ(pasos.join(' '), QLatin1String(c.pasos));
    }
    EXPECT_EQ(Cuenta("CAB") + Cuenta("DET"), 0);
}

TEST_F(PruebaGrabacion, LaValidacionRealDecideElEstado) {
    VistaModelo vista(*modelo_);  // no taxpayer in the view: the check fails
    vista.ruc = v.sRuc;
    UsaValidacion(v, vista);
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB").toInt(), 9);
}

TEST_F(PruebaGrabacion, SalirMarcaInconsistenteSiLa113CambioSinGuardar) {
    iOpcionMenu = 1;
    v.opciones["OptTipoCont"] = 0;
    Inserta("CAB", "tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero", K() + QVariantList{0, "111111"});
    GrabaCasilla("113", "1400", v.sRuc, sEjercicio);
    v.FijaCaja(113, "1,500");
    EXPECT_TRUE(Salir(v));
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB").toInt(), 9);
    EXPECT_NE(dbBase.Valor("SELECT cNumero FROM CAB").toString(), "111111");
    // A rectification of the ITF alone is not checked.
    dbBase.Ejecuta("UPDATE CAB SET estado = 0");
    v.opciones["OptRectifica"] = 1;
    v.ChkITF = true;
    EXPECT_TRUE(Salir(v));
    EXPECT_EQ(dbBase.Valor("SELECT estado FROM CAB").toInt(), 0);
}

// ---- Header payment columns and the casillas that depend on the window ----

TEST_F(PruebaGrabacion, PagoDeLaCabeceraYCorreos) {
    struct Caso {
        const char* forma;
        const char* c180;
        const char* banco, *nrocheque, *cheque, *efectivo;
    } casos[] = {
        {"E", "", " ", " ", " ", " "},
        {"C", "", "02", "123", "", " "},
        {"C", "1,500", "02", "123", "1500", " "},
        {"E", "1,500", " ", " ", " ", "1500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + c.c180);
        v.pago = {c.forma, "02", "123", ""};
        v.FijaCaja(180, c.c180);
        GrabaCabecera(v);
        QSqlQuery q = dbBase.Consulta("SELECT fec_pro, bcolibrad, nrocheque, cheque, Efectivo FROM CAB");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "05/03/2020");
        EXPECT_EQ(q.value(1).toString(), c.banco);
        EXPECT_EQ(q.value(2).toString(), c.nrocheque);
        EXPECT_EQ(q.value(3).toString(), c.cheque);
        EXPECT_EQ(q.value(4).toString(), c.efectivo);
    }
    v.opciones.remove("OptRectifica");
    GrabaCabecera(v);
    EXPECT_EQ(dbBase.Valor("SELECT rectifica FROM CAB").toString(), "");
    EXPECT_EQ(Cuenta("CAB"), 1);

    // The taxpayer's e-mail in pieces of 15, none beyond 45 characters.
    const std::pair<int, QStringList> correos[] = {
        {15, {"580"}}, {16, {"580", "581"}}, {45, {"580", "581", "582"}}, {46, {}}};
    v.opciones["OptRectifica"] = 0;
    for (const auto& [largo, filas] : correos) {
        v.txtmail = QString(largo, 'a');
        GrabaCasillas(v);
        EXPECT_EQ(Filas("(SELECT casilla FROM DET WHERE casilla BETWEEN '580' AND '582')"), filas) << largo;
    }
}

TEST_F(PruebaGrabacion, BalanceCreditosYVehiculos) {
    v.opciones.insert("OptActEco", 1);
    for (const char* c : {"891", "10"}) Inserta("TMPFQVUBALANCE", "codigo, saldos_ini_d", {c, "5"});
    Inserta("TMPFQVWCREDITOS", "tip_doc_d, doc_id_d, periodo, formulario, casilla, correl_norma, tip_norma, num_norma",
            K() + QVariantList{"136", "1", 1, "N"});
    for (auto [n, t] : {std::pair{240, "7"}, std::pair{243, "9"}}) v.FijaCaja(n, t);
    sPlan = "1";
    GrabaTablasDetalle(v, v.sRuc);
    // The work table's own 891 row is edited into the result row: one row only.
    EXPECT_EQ(Filas("(SELECT codigo || ':' || ifnull(saldos_ini_d, '') || ':' || cuenta_bal_a || ':' || result_nat_g FROM FQVUBALANCE "
                    "WHERE codigo = '891')"),
              QStringList{"891:5:7:9"});
    EXPECT_EQ(Cuenta("FQVUBALANCE"), 2);
    EXPECT_EQ(dbBase.Valor("SELECT det_credito FROM FQVWCREDITOS").toString(), "");
    EXPECT_FALSE(dbBase.Valor("SELECT det_credito FROM FQVWCREDITOS").isNull());
    v.opciones["OptActEco"] = 0;
    GrabaTablasDetalle(v, v.sRuc);
    EXPECT_EQ(Cuenta("FQVUBALANCE"), 0);

    // Vehicles answered No: none of 701-716 stays, whatever the work table holds.
    Inserta("TMPFQVWDET", "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, estado, cnumero",
            K() + QVariantList{0, "701", "3", "01", 0, "000000"});
    v.opciones["optAutos"] = 1;
    GrabaCasillas(v);
    EXPECT_EQ(Det("701"), "3");
    v.opciones["optAutos"] = 0;
    GrabaCasillas(v);
    EXPECT_FALSE(HayDet("701"));
    // Mining and hydrocarbons with different carry-forward systems: the hydrocarbon one is stored.
    v.opciones.insert({{"OptMineria", 1}, {"OptHidrocarburos", 1}, {"optArrastreMin", 0}, {"optArrastreHid", 1}});
    GrabaCasillas(v);
    EXPECT_EQ(Det("444"), "1");
}
