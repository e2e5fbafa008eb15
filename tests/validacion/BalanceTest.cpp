// Dates, trial balance, loss compensation, financial statements and casilla 113.
#include "Retorno.h"

namespace {
const QString kBal = U("Balance de comprobación: ");
const QString kRes = U("Balance de Comprobación - Resultados del ejercicio : ");
const QString kActivo = U("Estados Financieros - Activo : Debe registrar valores en el Activo ");
const QString kPasivo = U("Estados Financieros - Pasivo y Patrimonio : Debe registrar valores en el Pasivo y Patrimonio ");
const QString kSinResultados = U("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");
const QString kTotal = U("Estados Financieros-Pasivo y Patrimonio : El Total Activo debe ser igual a Total Pasivo + "
                         "Patrimonio  (Histórico)");
const QString kTresUitPcge = U("Estados Financieros - Revisar los asistentes de las casillas 361, 362, 364, 365, 367, "
                               "404, 405, 407, 408. Existe información ingresada que debe ser mayor a 3 UIT.");
const QString kTresUitRev = U("Estados Financieros - Revisar los asistentes de las casillas 301, 303, 304, 335, 337. "
                              "Existe información ingresada que debe ser mayor a 3 UIT.");
}  // namespace

TEST(FechasValidacion, ValidaPerAnnYValidaPer) {
    const QDate hoy(2026, 12, 14);
    const struct {
        const char* texto;
        bool delAnio;  // ValidaPer_Ann with 2019
        bool hastaHoy;  // ValidaPer
    } casos[] = {
        {"__/__/____", false, false}, {"1_/03/2019", false, false}, {"15/03/2019", true, true},
        {"01/01/2019", true, true},   {"31/12/2019", true, true},   {"31/12/2018", false, true},
        {"01/01/2020", false, true},  {"31/02/2019", true, true},   {"00/05/2019", true, true},
        {"15/00/2019", false, false}, {"00/00/0000", false, false}, {"01/01/1850", false, true},
        {"31/12/1849", false, false}, {"14/12/2026", false, true},  {"15/12/2026", false, false},
        {"15/13/2000", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Validacion::ValidaPer_Ann(QString::fromLatin1(c.texto), QStringLiteral("2019")), c.delAnio);
        EXPECT_EQ(Validacion::ValidaPer(QString::fromLatin1(c.texto), hoy), c.hastaHoy);
    }
}

class Balance : public Retorno {
protected:
    void Cuenta(const char* codigo, std::initializer_list<std::pair<const char*, const char*>> montos) {
        QStringList cols{QStringLiteral("codigo")};
        QVariantList vals{codigo};
        for (const auto& [c, m] : montos) {
            cols << QString::fromLatin1(c);
            vals << QString::fromLatin1(m);
        }
        Fila("TMPFQVUBALANCE", cols, vals, false);
    }
    void ConBalance() { vista->ocultas.remove(QStringLiteral("SSTab3(3)")); }
};

TEST_F(Balance, TotalesYResultadoDelEjercicio) {
    const auto abierto = [this] {
        ConBalance();
        Cuenta("10", {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}});
    };
    Comprueba({
        {"pestaña oculta: nada", [&] {}, {}},
        {"sin balance: el primero, y los totales siguen", [&] { ConBalance(); },
         {kBal + U("Debe ingresar información en el balance de comprobación histórico")}},
        {"solo columnas que no cuentan",
         [&] {
             ConBalance();
             Cuenta("10", {{"saldo_deudor", "5"}, {"saldo_acreed", "5"}});
         },
         {kBal + U("Debe ingresar información en el balance de comprobación histórico")}},
        {"saldos iniciales por una fracción",
         [&] {
             ConBalance();
             Cuenta("10", {{"saldos_ini_d", "1000.5"}, {"saldos_ini_h", "1000"}});
         },
         {kBal + U("El total saldos iniciales no son iguales. Debe = 1000.5 y Haber = 1000")}},
        {"cuatro decimales por fila",
         [&] {
             abierto();
             Cuenta("11", {{"mov_ejerci_d", "0.12344"}, {"mov_ejerci_h", "0.1234"}});
             Cuenta("12", {{"suma_mayor_d", "0.12346"}, {"suma_mayor_h", "0.1234"}});
         },
         {kBal + U("Los totales de sumas del mayor no son iguales. Debe = 0.1235 y Haber = 0.1234")}},
        {"saldos al cierre y transferencias",
         [&] {
             abierto();
             Cuenta("11", {{"saldo_deudor", "10"}, {"tran_cance_h", "-2.5"}});
         },
         {kBal + U("Los totales de Saldos al 31/12/2019 no son iguales. Deudor = 10 y Acreedor = 0"),
          kBal + U("El total transferencias y cancelaciones no son iguales. Debe = 0 Haber = -2.5")}},
        {"año con utilidad",
         [&] {
             abierto();
             Cuenta("11", {{"cuenta_bal_a", "500"}, {"cuenta_bal_p", "400"}});
             Cuenta("12", {{"result_nat_p", "300"}, {"result_nat_g", "400"}});
             Caja(241, "100");
             Caja(242, "100");
             Caja(492, "100");
         },
         {}},
        {"año con pérdida, 493 con cualquier signo",
         [&] {
             abierto();
             Cuenta("11", {{"cuenta_bal_a", "400"}, {"cuenta_bal_p", "500"}});
             Cuenta("12", {{"result_nat_p", "400"}, {"result_nat_g", "300"}});
             Caja(240, "100");
             Caja(243, "100");
             Caja(493, "(100)");
         },
         {}},
        {"resultado del ejercicio descuadrado",
         [&] {
             abierto();
             Caja(241, "5");
             Caja(243, "5");
         },
         {kBal + U("El sub-total cuentas de balance+ Resultados del ejercicio no son iguales. Activo = 0 Pasivo = 5"),
          kBal + U("El sub-total Resultados por Naturaleza + Resultados del ejercicio no son iguales. Pérdidas = 0 "
                   "Ganancias = 5"),
          kRes + U("Cuentas de Balance-Pasivo debe ser igual a  Resultados por Naturaleza-Pérdidas."),
          kRes + U("Cuentas de Balance-Pasivo debe ser igual a la Casilla 492 (Resultado del ejercicio utilidad del "
                   "Estado de Ganancias y de Pérdidas.)"),
          kRes + U("Cuentas de Balance-Activo debe ser igual a  Resultados por Naturaleza-Ganancias.")}},
    });
}

TEST_F(Balance, AvisosDelBalanceSeMuestranSinSerFalla) {
    ConBalance();
    Cuenta("202", {{"saldos_ini_d", "1"}, {"saldos_ini_h", "1"}, {"cuenta_bal_a", "50"}, {"cuenta_bal_p", "50"}});
    const QString aviso = U("Sr. Contribuyente, la sumatoria de las divisionarias de mercaderías del balance de "
                            "comprobación no pueden ser diferentes al importe de la casilla 368. Por favor verificar "
                            "esta información para evitar inconsistencias");
    for (const char* modo : {"0", "2"}) {
        SCOPED_TRACE(modo);
        mensajes_->Limpia();
        EXPECT_TRUE(Valida(modo));
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, aviso);
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Informacion);
        EXPECT_EQ(iErrorValida, 0);
    }
    EXPECT_EQ(BytesMens(), QByteArray());
}

TEST_F(Balance, CompensacionDePerdidas) {
    const QString a = U("El Total de Compensación de Pérdida NO puede ser mayor a la Renta Neta");
    const QString b =
        U("Impuesto a la Renta : El Total de Compensación de Pérdida NO puede ser mayor al 50% de la Renta Neta");
    const auto perdidas = [this](const char* sistema, const char* c108) {
        if (sistema)
            Fila("DET", {"semana", "casilla", "i_valor"}, {0, "781", sistema});
        Caja(106, "100,000");
        Caja(108, c108);
    };
    Comprueba({
        {"sistema A sin fila: excede", [&] { perdidas(nullptr, "100,001"); }, {a}},
        {"sistema A igual", [&] { perdidas("0", "(100,000)"); }, {}},
        {"sistema A con pérdida del ejercicio",
         [&] {
             perdidas("0", "100,001");
             Caja(107, "1");
         },
         {}},
        {"sistema B en la mitad", [&] { perdidas("1", "50,000"); }, {}},
        {"sistema B sobre la mitad", [&] { perdidas("1", "50,001"); }, {b}},
        {"sistema que no es número", [&] { perdidas("X", "900,000"); }, {}},
        {"minería Si",
         [&] {
             perdidas("1", "900,000");
             Elige("OptMineria", 1);
         },
         {}},
    });
}

TEST_F(Balance, EstadosFinancierosYCasilla113) {
    const auto revisado = [this] {
        Elige("OptPlan", 1);
        Caja(300, "1");
        Caja(331, "1");
        Caja(344, "1");
    };
    const auto detalle = [this](const char* casilla, int tipo, const char* saldo) {
        Fila("TMPFQVGCASEF", {"semana", "Casilla", "tipo_doc", "nro_doc", "saldo"},
             {0, casilla, tipo, QString::number(tipo) + QString::fromLatin1(casilla) + QString::fromLatin1(saldo), saldo});
    };
    Comprueba({
        {"PCGE sin activo", [&] { Caja(359, ""); }, {kActivo}},
        {"plan revisado vacío", [&] { Elige("OptPlan", 1); }, {kActivo, kPasivo}},
        {"plan revisado sin patrimonio",
         [&] {
             Elige("OptPlan", 1);
             Caja(300, "5");
             Caja(331, "5");
         },
         {kPasivo}},
        {"pérdida PCGE sin estado de resultados",
         [&] {
             Caja(461, "");
             Caja(424, "7");
         },
         {U("Estados Financieros-Pasivo y Patrimonio : Si existe la casilla 423 ó 424 debe existir información en el "
            "Estado de Ganancias y Perdidas"),
          kSinResultados}},
        {"totales con separadores iguales",
         [&] {
             Caja(390, "1,250,000");
             Caja(426, "1,250,000");
         },
         {}},
        {"totales a una unidad", [&] { Caja(426, "1,001"); }, {kTotal}},
        {"no domiciliado con 348 en cero",
         [&] {
             Elige("OptDomiciliado", 0);
             Caja(348, "0");
         },
         {}},
        {"no domiciliado con 348",
         [&] {
             Elige("OptDomiciliado", 0);
             Caja(348, "5");
         },
         {U("Estados Financieros-Pasivo y Patrimonio : No debe existir información en la Casilla 348")}},
        {"plan revisado: 3 UIT justas y consolidado",
         [&] {
             revisado();
             detalle("301", 6, "12600");
             detalle("301", 99, "1");
         },
         {}},
        {"plan revisado: una unidad bajo 3 UIT",
         [&] {
             revisado();
             detalle("301", 6, "12599");
             detalle("303", 6, "1");
         },
         {kTresUitRev}},
        {"sin plan: se miran las casillas PCGE",
         [&] {
             Sin("OptPlan");
             Caja(359, "");
             detalle("361", 1, "100");
         },
         {kTresUitPcge}},
        {"113 vacía", [&] { Caja(113, ""); }, {U("Impuesto a la Renta : Debe ingresar valor en la casilla 113")}},
        {"113 bloqueada",
         [&] {
             Caja(113, "");
             modelo.FijaBloqueada(113, true);
         },
         {}},
        {"113 con hidrocarburos",
         [&] {
             Caja(113, "");
             Elige("OptHidrocarburos", 1);
         },
         {}},
    });
}
