#include "Apoyo.h"
#include "Control.h"
#include "Utilitarios.h"
#include "casillas/DetCasillas.h"

using namespace Grabacion;

// ---- The casilla row writer ----

TEST_F(PruebaGrabacion, GrabaCasillaFormateaSoloLoQueEsMontoYSaltaLoVacio) {
    struct Caso {
        const char* casilla;
        const char* valor;
        const char* guardado;  // nullptr: no row
    } casos[] = {
        {"100", "1,234", "1234"},        {"101", "(500)", "-500"},          {"207", " A B ", " A B "},
        {"580", "ab@c", "ab@c"},         {"252", "x.y", "x.y"},             {"790", "01/03/2022", "01/03/2022"},
        {"120", "", nullptr},            {"121", "   ", nullptr},           {"122", "\t", nullptr},
        {"239", "________", nullptr},
    };
    for (const Caso& c : casos) {
        const bool escrito = GrabaCasilla(QLatin1String(c.casilla), QString::fromUtf8(c.valor), v.sRuc, sEjercicio);
        SCOPED_TRACE(c.casilla);
        EXPECT_EQ(escrito, c.guardado != nullptr);
        if (c.guardado) {
            EXPECT_EQ(Det(QLatin1String(c.casilla)), QString::fromUtf8(c.guardado));
        } else {
            EXPECT_FALSE(HayDet(QLatin1String(c.casilla)));
        }
    }
    GrabaCasilla("180", "9", v.sRuc, sEjercicio);
    EXPECT_EQ(dbBase.Valor("SELECT idcasilla FROM DET WHERE casilla = '180'").toString(), "05");
    EXPECT_EQ(dbBase.Valor("SELECT idcasilla FROM DET WHERE casilla = '100'").toString(), "01");
    // Writing again replaces the row and its control number follows the value.
    GrabaCasilla("100", "77", v.sRuc, sEjercicio);
    EXPECT_EQ(Cuenta("DET", " WHERE casilla = '100'"), 1);
    QSqlQuery q = dbBase.Consulta("SELECT * FROM DET WHERE casilla = '100'");
    ASSERT_TRUE(q.next());
    QSqlRecord r = q.record();
    const QString guardado = r.value(r.count() - 1).toString();
    r.setValue(r.count() - 1, QVariant());
    EXPECT_EQ(guardado, CalculaControl(r, 6, "DET"));
    EXPECT_EQ(guardado.size(), 6);
}

// ---- Stop checks ----

struct Parada {
    const char* nombre;
    void (*prepara)(VentanaGrabacion&);
    const char* mensaje;
    // Tabs brought to the front and focus given, each with the number of
    // messages shown before it.
    const char* pasos;
};

const Parada kParadas[] = {
    {"sin contribuyente", [](VentanaGrabacion& w) { w.iAccion = 0; w.CmbRuc.clear(); }, "Debe seleccionar un Contribuyente.",
     "SSTab1=0@0 foco=CmbRuc@1"},
    {"sin ejercicio", [](VentanaGrabacion& w) { w.iAccion = 0; w.CmbEjercicio = "  "; }, "Debe seleccionar el ejercicio.",
     "SSTab1=0@0 foco=CmbEjercicio@1"},
    {"ITF nueva", [](VentanaGrabacion& w) { w.iAccion = 0; w.opciones.remove("OptITF"); },
     "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago.",
     "SSTab1=0@0"},
    {"plan", [](VentanaGrabacion& w) { w.iAccion = 0; w.opciones.remove("OptPlan"); }, "Seleccione el Plan Contable utilizado.",
     "SSTab1=0@0"},
    {"ya existe", [](VentanaGrabacion& w) { w.iAccion = 0; w.sDeclaracionNueva = "N"; },
     "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.",
     "SSTab1=0@0 foco=CmbRuc@1"},
    {"RUC contador", [](VentanaGrabacion& w) { w.FijaCaja(208, "12345678901"); }, "El RUC del contador no es Válido.",
     "SSTab1=5@0 SSTab4=0@0 foco=txtValor(208)@1"},
    {"RUC representante", [](VentanaGrabacion& w) { w.cboTipDocRepLegal = "06 RUC"; w.FijaCaja(226, "12345678901"); },
     "El RUC no es Válido.", "SSTab1=5@0 SSTab4=0@0 foco=txtValor(226)@1"},
    {"DNI vacío", [](VentanaGrabacion& w) { w.cboTipDocRepLegal = "01 DNI"; }, "El DNI o LE debe ser de 8 dígitos.",
     "SSTab1=5@0 SSTab4=0@0 foco=txtValor(226)@1"},
    {"DNI caja cerrada", [](VentanaGrabacion& w) { w.cboTipDocRepLegal = "01 DNI"; w.modelo->FijaHabilitada(226, false); },
     "El DNI o LE debe ser de 8 dígitos.", "SSTab1=5@0 SSTab4=0@0"},
    {"ITF guardada", [](VentanaGrabacion& w) { w.opciones.remove("OptITF"); }, "Debe indicar si tiene saldo por regularizar del ITF",
     "SSTab1=0@0"},
    {"sin concepto", [](VentanaGrabacion& w) { w.opciones["OptRectifica"] = 1; }, "Ingrese el concepto que está rectificando",
     "SSTab1=0@0"},
};

class PruebaParada : public PruebaGrabacion, public ::testing::WithParamInterface<int> {};

TEST_P(PruebaParada, DetieneSinEscribirNada) {
    const Parada& c = kParadas[GetParam()];
    SCOPED_TRACE(c.nombre);
    c.prepara(v);
    v.AlgunCambio = true;
    QStringList pasos;
    RegistraPasos(pasos);
    EXPECT_FALSE(Grabar(v));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, v.titulo);
    EXPECT_EQ(pasos.join(' '), QLatin1String(c.pasos));
    EXPECT_EQ(Cuenta("CAB"), 0);
    EXPECT_EQ(Cuenta("DET"), 0);
    EXPECT_TRUE(v.AlgunCambio);
}
INSTANTIATE_TEST_SUITE_P(Chequeos, PruebaParada, ::testing::Range(0, int(std::size(kParadas))));

TEST_F(PruebaGrabacion, RectificacionSoloITFNoPideContadorNiCopiaMensuales) {
    v.cboTipDocRepLegal = "01 DNI";  // would stop a return declaring income tax
    v.opciones["OptRectifica"] = 1;
    v.ChkITF = true;
    v.FijaCaja(100, "500");
    v.FijaCaja(155, "40");
    Inserta("TMPACTA", "per_pag, tipo_asist, pago_iean_r", {"201901", "4", "10"});
    ASSERT_TRUE(Grabar(v));
    EXPECT_EQ(Det("155"), "40");
    EXPECT_FALSE(HayDet("100"));
    EXPECT_EQ(Det("871"), "01");
    EXPECT_EQ(Cuenta("ACTA"), 0);
    EXPECT_FALSE(HayDet("284"));
}
