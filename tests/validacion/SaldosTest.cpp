// Cross-checks of the trial balance against the casillas and asset assistants.
#include "Retorno.h"

namespace {
const QString kCabecera = U("Sr. Contribuyente, existen diferencias entre la información reportada entre las "
                            "divisionarias correspondientes del balance de comprobación y las siguientes casillas: ");
const QString kCierre = U("Por favor verificar esta información para evitar inconsistencias.");
}  // namespace

class Saldos : public Retorno {
protected:
    void Cuenta(const char* codigo, const char* columna, const char* monto) {
        Fila("TMPFQVUBALANCE", {QStringLiteral("codigo"), QString::fromLatin1(columna)}, {codigo, monto}, false);
    }
    void Activo(const char* casilla, const char* inicial, const char* final_) {
        Fila("FQVGMOV_IME", {"semana", "casilla", "claseact", "saldoini", "SaldoFin"}, {0, casilla, "01", inicial, final_});
    }
    QString Calcula() { return ValidacionDeclaracion(*vista).CalculaSaldos(); }
};

TEST_F(Saldos, CadaCasillaContraSuGrupo) {
    const QString s368 = U("Sr. Contribuyente, la sumatoria de las divisionarias de mercaderías del balance de "
                           "comprobación no pueden ser diferentes al importe de la casilla 368. Por favor verificar "
                           "esta información para evitar inconsistencias");
    const QString d368 = U("368 Información de mercaderías-Detalle del Activo del Estado Financiero-Balance de Situación "
                           "financiera");
    const QString d414 = U("414 Información de capital-Detalle del Patrimonio del Estado Financiero-Balance de Situación "
                           "financiera");
    const QString s380f = U("Sr. Contribuyente, el importe de la sumatoria de saldos finales declarados en el asistente de "
                            "la casilla 380, es diferente a los importes de las divisionarias de inversiones "
                            "inmobiliarias del balance de comprobación. Por favor verificar esta información para evitar "
                            "inconsistencias.");
    const QString s528 = U("Sr. Contribuyente, el importe de multas, recargos, intereses moratorios y sanciones del "
                           "asistente de la casilla 103 es diferente al importe registrado por sanciones administrativas "
                           "del balance de comprobación. Por favor verificar esta información para evitar "
                           "inconsistencias.");
    const struct {
        const char* nombre;
        std::function<void()> prepara;
        QString esperado;
    } casos[] = {
        {"sin cuentas ni activos", [] {}, {}},
        {"todo cuadra",
         [&] {
             Cuenta("202", "cuenta_bal_a", "50");
             Caja(368, "50");
             Cuenta("70111", "result_nat_g", "300");
             Cuenta("70911", "result_nat_p", "100");
             Caja(461, "200");
             Cuenta("7411", "result_nat_p", "7");
             Caja(462, "(7)");
             Cuenta("6591", "result_nat_p", "10");
             Caja(227, "10");
             Cuenta("31111", "saldos_ini_d", "100");
             Cuenta("31112", "saldo_deudor", "150");
             Activo("380", "100", "150");
         },
         {}},
        {"solo la 368", [&] { Cuenta("2031", "cuenta_bal_a", "50"); }, s368},
        {"368 y 414: la 414 primero",
         [&] {
             Cuenta("2031", "cuenta_bal_a", "50");
             Cuenta("502", "cuenta_bal_p", "1");
         },
         kCabecera + QLatin1Char('\n') + d414 + QLatin1Char('\n') + d368 + QLatin1Char('\n') + kCierre},
        {"380 sin filas del asistente", [&] { Cuenta("31111", "saldos_ini_d", "100"); }, {}},
        {"380 saldo final", [&] {
             Cuenta("31111", "saldos_ini_d", "100");
             Cuenta("31111", "saldo_deudor", "200");
             Activo("380", "100", "150");
         },
         s380f},
        {"461 sin devoluciones en el balance", [&] { Cuenta("70111", "result_nat_g", "300"); }, {}},
        {"227 en blanco no se compara", [&] { Cuenta("6591", "result_nat_p", "10"); }, {}},
        {"227 bajo las donaciones", [&] {
             Cuenta("6591", "result_nat_p", "10");
             Caja(227, "9");
         },
         {}},
        {"528 sin fila guardada", [&] { Cuenta("65921", "result_nat_p", "10"); }, s528},
        {"528 guardada mayor",
         [&] {
             Cuenta("65921", "result_nat_p", "10");
             Fila("DET", {"semana", "casilla", "i_valor"}, {0, "528", "11"});
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Limpio();
        Caja(461, "");
        ASSERT_TRUE(dbBase.Inicia());
        c.prepara();
        EXPECT_EQ(Calcula(), c.esperado);
        dbBase.Deshace();
    }
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(Saldos, TextoLargoMuestraSuPrimeraParte) {
    QStringList frases, detalles;
    for (int i = 1; i <= 5; ++i) {
        frases << QStringLiteral("F%1").arg(i);
        detalles << QStringLiteral("D%1 ").arg(i) + QString(150, QLatin1Char('x'));
    }
    const QString cinco = Validacion::CombinaAvisos(frases, detalles);
    EXPECT_TRUE(cinco.startsWith(kCabecera + QLatin1Char('\n') + detalles[4] + QLatin1Char('\n') + detalles[3]));
    EXPECT_TRUE(cinco.endsWith(detalles[0] + QLatin1Char('\n') + kCierre));
    EXPECT_TRUE(mensajes_->mensajes.empty());

    for (int i = 6; i <= 9; ++i) {
        frases << QStringLiteral("F%1").arg(i);
        detalles << QStringLiteral("D%1 ").arg(i) + QString(150, QLatin1Char('x'));
    }
    const QString resto = Validacion::CombinaAvisos(frases, detalles);
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    const QString primera = mensajes_->mensajes[0].texto;
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Informacion);
    EXPECT_EQ(primera, kCabecera + QLatin1Char('\n') + detalles[8] + QLatin1Char('\n') + detalles[7] +
                           QLatin1Char('\n') + detalles[6] + QLatin1Char('\n') + detalles[5] + QLatin1Char('\n') +
                           detalles[4] + QLatin1Char('\n'));
    EXPECT_EQ(resto, detalles[3] + QLatin1Char('\n') + detalles[2] + QLatin1Char('\n') + detalles[1] +
                         QLatin1Char('\n') + detalles[0] + QLatin1Char('\n') + kCierre);
    EXPECT_EQ(Validacion::CombinaAvisos({QStringLiteral(" sola ")}, {QStringLiteral("d")}), QStringLiteral("sola"));
}
