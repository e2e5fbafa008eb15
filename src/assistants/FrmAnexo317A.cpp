#include "FrmAnexo317A.h"

#include "Globales.h"
#include "Rutinas.h"
#include "Vb.h"

namespace {
using C = AnexoActivo::Clase;
enum { SaldoIni, CompMej, Aportes, Costo, IncMayorVal, IncRevVol, Otras, RetVentas, RetOtros, Total };
constexpr int kUltimaPrimeraPagina = IncMayorVal;
}  // namespace

FrmAnexo317A::FrmAnexo317A(QWidget* parent) : AnexoActivo(parent) {
    const char* miles = "##,###,###,##0";
    columnas_ = {
        {"TxtSaldoIni", "saldoini", C::Entrada, 11, "##########0", 14, miles, miles, "##########0", 96,
         "Saldo inicial"},
        {"TxtAdiCompMej", "AdiCompMej", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         "#########0", 96, "Compras y mejoras"},
        {"TxtAdiAportes", "AdiAportes", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         "#########0", 96, "Aportes"},
        {"TxtAdiCosto", "AdiCosto", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles, "#########0",
         96, "Costo"},
        {"TxtAdiIncMayorVal", "AdiIncMayorVal", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         "#########0", 96, "Incremento por el mayor valor"},
        {"TxtAdiIncRevVol", "AdiIncRevVol", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         "#########0", 86, "Incremento por revaluación voluntaria"},
        {"TxtAdiOtras", "AdiOtras", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles, "#########0",
         86, "Otras adiciones"},
        {"TxtRetVentas", "RetVentas", C::Retiro, 10, kRetiroFoco, 15, "(#,###,###,##0)", "(##,###,###,##0)",
         "#########0", 86, "Retiros por ventas"},
        {"TxtRetOtros", "RetOtros", C::Retiro, 10, kRetiroFoco, 15, "(#,###,###,##0)", "(##,###,###,##0)",
         "#########0", 86, "Otros retiros"},
        {"TxtTotal", "SaldoFin", C::Total, 0, "", 0, "", miles, "##########0", 86, "Saldo final"},
    };
    titulos_ = {
        {"", SaldoIni, SaldoIni, 0, 1},
        {"ADICIONES", CompMej, Otras, 0},
        {"Compras y mejoras", CompMej, CompMej, 1},
        {"Aportes", Aportes, Aportes, 1},
        {"Reorganización de sociedades", Costo, IncMayorVal, 1},
        {"Costo", Costo, Costo, 2},
        {"Incremento por el mayor valor", IncMayorVal, IncMayorVal, 2},
        {"Incremento por Revaluación Voluntaria", IncRevVol, IncRevVol, 1},
        {"Otras", Otras, Otras, 1},
        {"RETIROS", RetVentas, RetOtros, 0},
        {"Ventas", RetVentas, RetVentas, 1},
        {"Otros", RetOtros, RetOtros, 1},
        {"", Total, Total, 0, 2},
    };
    tabla_ = QStringLiteral("FQVGMOV_IME");
    tipoImporta_ = QStringLiteral("6");
    filaTotales_ = true;
    totalSiempre_ = true;
    formatoCasilla_ = QStringLiteral("##########0");
    encabezadoClases_ = "CLASE DE ACTIVO FIJO";
    indiceClase10_ = 13;
    finPrimeraPagina_ = IncMayorVal;
    finClase_ = RetOtros;
    tamano_ = QSize(PixelesDeTwips(9495), PixelesDeTwips(7275));
    Construye();
}

void FrmAnexo317A::Titulos() {
    HelpContextID = sPlan == QLatin1String("1") ? 1035 : 1001;
    // The design put the heading on its label's lower lines with leading blanks; the label wraps it itself.
    Etiqueta(1)->setText(QStringLiteral("SALDOS INICIALES al  01/01/") + sEjercicio);
    Etiqueta(2)->setText(QStringLiteral("SALDOS FINALES al 31/12/") + sEjercicio);
    if (sCasilla == QLatin1String("380"))
        Label2->setText(QStringLiteral("RESUMEN DEL MOVIMIENTO DE INVERSIONES INMOBILIARIAS"));
    else if (sCasilla == QLatin1String("381"))
        Label2->setText(QStringLiteral("RESUMEN DEL MOVIMIENTO DE ACTIVOS ADQUIRIDOS EN ARRENDAMIENTO FINANCIERO"));
    else
        Label2->setText(QStringLiteral("RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y EQUIPO"));
}

int FrmAnexo317A::CasillaClase(int k) const {
    if (sCasilla == QLatin1String("317")) return k <= 2 ? 317 + k : (k <= 6 ? 318 + k : 388 + k);
    const int base = sCasilla == QLatin1String("380") ? 600 : (sCasilla == QLatin1String("381") ? 610 : 620);
    // Class 10 of these three has its own casilla below the others.
    return k == 10 ? base - 300 : base + k;
}

QList<QPair<int, int>> FrmAnexo317A::RangosCasilla() const {
    // Class 10's casilla goes with the others, so an emptied class 10 leaves no row behind.
    if (sCasilla == QLatin1String("317")) return {{318, 319}, {321, 324}, {395, 398}};
    const int base = CasillaClase(1) - 1;
    return {{base + 1, base + 9}, {CasillaClase(10), CasillaClase(10)}};
}

void FrmAnexo317A::CambioCaja(int c, int k) {
    CalcularTotal(k);
    if (k != 0) CalcularColumna(c);
}

// The column's total in its box of the totals row; withdrawals between parentheses.
void FrmAnexo317A::CalcularColumna(int c) {
    bool vacia = true;
    Decimal suma;
    for (int k = 1; k <= 10; ++k) {
        vacia = vacia && Vacia(c, k);
        suma += Valor(c, k);
    }
    if (vacia) {
        FijaTexto(c, 0, QString());
        return;
    }
    const bool retiro = columnas_[static_cast<size_t>(c)].clase == Clase::Retiro;
    FijaTexto(c, 0, retiro ? Vb::Formato(suma.Abs(), QStringLiteral("(##,###,###,##0)"))
                           : Vb::Formato(suma, QStringLiteral("##,###,###,##0")));
}

QList<QWidget*> FrmAnexo317A::OrdenTab() const {
    QList<QWidget*> orden;
    for (int k = 1; k <= 9; ++k)
        for (int c = SaldoIni; c <= kUltimaPrimeraPagina; ++c) orden << Caja(c, k);
    for (int k = 1; k <= 9; ++k)
        for (int c = IncRevVol; c <= RetOtros; ++c) orden << Caja(c, k);
    orden << CmdGrabar << cmdCerrar << cmdImportar << HScroll1;
    for (int c = SaldoIni; c <= RetOtros; ++c) orden << Caja(c, 10);
    return orden;
}
