#include "FrmAnexo328B.h"

#include "Globales.h"
#include "Rutinas.h"
#include "Vb.h"

namespace {
using C = AnexoActivo::Clase;
enum { SaldoIni, Deprec, CarSaldoIni, CompMej, Costo, IncMayorVal, IncRevVol, Otras, TotCarPer, RetVentas, Total };
}  // namespace

FrmAnexo328B::FrmAnexo328B(QWidget* parent) : AnexoActivo(parent) {
    const char* miles = "##,###,###,##0";
    const char* guardado = "#########0";
    columnas_ = {
        {"TxtSaldoIni", "SaldoIni", C::Entrada, 11, "##########0", 14, miles, miles, guardado, 90,
         "Saldo inicial"},
        {"TxtDeprec", "Deprec", C::Tasa, 6, "###.#0", 6, "##0.#0", "##0.#0", "##0.#0", 60,
         "% de depreciación"},
        {"TxtCarDPSaldoIni", "CarDPSaldoIni", C::Entrada, 11, "##########0", 14, miles, miles, guardado, 90,
         "Cargo de saldos iniciales"},
        {"TxtCarDPCompMej", "CarDPCompMej", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         guardado, 80, "Cargo de compras, mejoras y aportes"},
        {"TxtCarDPCosto", "CarDPCosto", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles, guardado,
         80, "Cargo de costo"},
        {"TxtCarDPIncMayorVal", "CarDPIncMayorVal", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         guardado, 80, "Cargo del incremento por el mayor valor"},
        {"TxtCarDPIncRevVol", "CarDPIncRevVol", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles,
         guardado, 86, "Cargo del incremento por revaluación voluntaria"},
        {"TxtCarDPOtras", "CarDPOtras", C::Entrada, 10, "#########0", 13, "#,###,###,##0", miles, guardado,
         86, "Otros cargos"},
        {"TxtCarDPTotCarPer", "CarDPTotCarPer", C::Derivada, 15, "##########0", 15, miles, miles, guardado,
         86, "Total cargos del periodo"},
        {"TxtRetVentas", "RetVentas", C::Retiro, 10, kRetiroFoco, 15, "(#,###,###,##0)", "(#,###,###,##0)",
         guardado, 86, "Retiro por ventas y otros"},
        {"TxtTotal", "SaldoFin", C::Total, 0, "", 0, "", miles, guardado, 86, "Saldo final"},
    };
    titulos_ = {
        {"", SaldoIni, SaldoIni, 0, 16},
        {"%       DEPRE CIACION", Deprec, Deprec, 0},
        {"CARGO POR DEPRECIACION DEL PERIODO", CarSaldoIni, TotCarPer, 0},
        {"De Saldos Iniciales", CarSaldoIni, CarSaldoIni, 1},
        {"ADICIONES", CompMej, Otras, 1},
        {"Compras, mejoras y aportes", CompMej, CompMej, 2},
        {"Reorganización de sociedades", Costo, IncRevVol, 2},
        {"Costo", Costo, Costo, 3},
        {"Incremento por el mayor valor", IncMayorVal, IncMayorVal, 3},
        {"Incremento por Revaluación Voluntaria", IncRevVol, IncRevVol, 3},
        {"Otras", Otras, Otras, 2},
        {"TOTAL CARGOS DEL PERIODO", TotCarPer, TotCarPer, 1},
        {"RETIRO POR VENTAS Y OTROS", RetVentas, RetVentas, 0},
        {"", Total, Total, 0, 15},
    };
    tabla_ = QStringLiteral("FQVGMOVDA_IME");
    tipoImporta_ = QStringLiteral("7");
    formatoCasilla_ = QStringLiteral("###########0");
    encabezadoClases_ = "CLASE DE ACTIVO    FIJO";
    indiceClase10_ = 22;
    finPrimeraPagina_ = IncMayorVal;
    finClase_ = RetVentas;
    tamano_ = QSize(PixelesDeTwips(9375), PixelesDeTwips(7275));
    Construye();
}

void FrmAnexo328B::Form_Load() {
    AnexoActivo::Form_Load();
    const QString total = TxtTotalCas->text().trimmed();
    sTotal = total.isEmpty() ? QString() : Vb::Formato(total, QStringLiteral("############0"));
}

void FrmAnexo328B::Titulos() {
    if (sCasilla == QLatin1String("383")) {
        Label2->setText(QStringLiteral("RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION DE INVER INMOBILIARIAS, ACTIVOS ADQUIRIDOS"));
        Label4->setText(QStringLiteral("EN ARRENDAMIENTO FINANCIERO E IME ACUMULADOS"));
    } else {
        Label2->setText(QStringLiteral("RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y EQUIPO"));
        Label4->clear();
    }
    // The design put these headings on their labels' lower lines with leading blanks; the labels wrap them.
    Etiqueta(16)->setText(QStringLiteral("SALDOS INICIALES al 01/01/") + sEjercicio);
    Etiqueta(15)->setText(QStringLiteral("SALDOS FINALES al 31/12/") + sEjercicio);
    ActivarCasillas(false);
    HelpContextID = sPlan == QLatin1String("1") ? 1035 : 1001;
}

void FrmAnexo328B::ActivarCasillas(bool activar) {
    for (int k = 1; k <= 10; ++k) {
        CajaImporte* e = Caja(TotCarPer, k);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, activar ? QColor(Qt::cyan) : e->palette().color(QPalette::Button));
        e->setPalette(p);
    }
}

int FrmAnexo328B::CasillaClase(int k) const {
    if (sCasilla == QLatin1String("383")) return k == 10 ? 330 : 630 + k;
    return k <= 5 ? 554 + k : 588 + k;
}

QList<QPair<int, int>> FrmAnexo328B::RangosCasilla() const {
    // Class 10's casilla goes with the others, so an emptied class 10 leaves no row behind.
    if (sCasilla == QLatin1String("383")) return {{631, 639}, {330, 330}};
    return {{555, 559}, {594, 598}};
}

void FrmAnexo328B::CalcularTotCarPer(int k) {
    bool vacia = true;
    Decimal suma;
    for (int c = CarSaldoIni; c <= Otras; ++c) {
        vacia = vacia && Vacia(c, k);
        suma += Valor(c, k);
    }
    FijaTexto(TotCarPer, k, vacia ? QString() : Vb::Formato(suma, QStringLiteral("##,###,###,##0")));
}

void FrmAnexo328B::CambioCaja(int c, int k) {
    if (c == Deprec) {
        QLineEdit* e = Caja(c, k);
        if (!e->text().isEmpty() && Vb::ValDec(e->text()) > Decimal(100)) e->setText(QStringLiteral("100.00"));
        return;
    }
    CalcularTotal(k);
    if (c != SaldoIni && c != RetVentas) CalcularTotCarPer(k);
}

QList<QWidget*> FrmAnexo328B::OrdenTab() const {
    QList<QWidget*> orden;
    for (int k = 1; k <= 9; ++k)
        for (int c = SaldoIni; c <= IncMayorVal; ++c) orden << Caja(c, k);
    for (int k = 1; k <= 9; ++k)
        for (int c = IncRevVol; c <= RetVentas; ++c) orden << Caja(c, k);
    for (int k = 1; k <= 9; ++k) orden << Caja(Total, k);
    orden << CmdGrabar << HScroll1 << cmdCerrar << cmdImportar;
    for (int c = SaldoIni; c <= Total; ++c) orden << Caja(c, 10);
    return orden;
}
