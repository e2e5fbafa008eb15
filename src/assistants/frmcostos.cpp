#include "frmcostos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "casillas/EscritorCasillas.h"

using namespace Asistentes;

namespace {

struct Renglon {
    int casilla;
    const char* rotulo;
};
struct Pestana {
    const char* titulo;
    std::vector<Renglon> renglones;
};

const std::vector<Pestana>& Pestanas() {
    static const std::vector<Pestana> k = {
        {"Costo de Existencia",
         {{755, "Inventario Inicial"},
          {756, "Compras"},
          {791, "Otros Conceptos"},
          {757, "Inventarios Final"},
          {758, " COSTOS DE VENTAS DE EXISTENCIAS"}}},
        {"Costo de Produccion",
         {{759, "Inventario Inicial de Materias Primas"},
          {760, "Compras de Materia Prima"},
          {792, "Otros Conceptos"},
          {761, "Inventario Final de Materia Prima"},
          {762, "Consumo de Materia Prima "},
          {763, "Mano de Obra Directa"},
          {764, "Otros Gastos de Fabricación"},
          {793, "Otros Conceptos"},
          {765, "Costo  de Fabricación  "},
          {766, "Inventario Inicial de Productos en Proceso"},
          {794, "Otros Conceptos"},
          {767, "Inventario Final de Productos en Proceso"},
          {768, "Costo de Productos Terminados"},
          {769, "Inventario Inicial de Productos Terminados"},
          {795, "Otros Conceptos"},
          {770, "Inventario Final de Productos Terminados"},
          {771, "Costo de Ventas de Productos Terminados "}}},
        {"Costo de Servicios ",
         {{772, "Inventario Inicial de Materiales y Suministros"},
          {773, "Compras de Materiales y Suministros"},
          {796, "Otros Conceptos"},
          {774, "Inventario Final de Materiales y Suministros Auxiliares "},
          {775, "Consumo de Materiales "},
          {776, "Mano de Obra Directa"},
          {777, "Otros Gastos"},
          {797, "Otros Conceptos"},
          {778, "Costo de Servicios "},
          {511, "Inventario Inicial de Servicios en Proceso"},
          {512, "Inventario Final de Servicios en Proceso"},
          {513, "Costo de Servicios en Proceso"},
          {514, "Inventario Inicial de Servicios Terminados"},
          {515, "Inventario Final de Servicios Terminados"},
          {516, "Costo de Ventas de Servicios"}}},
    };
    return k;
}

const Casillas::RangosCasilla kRangos = {{755, 778}, {591, 597}, {511, 516}, {791, 797}};

// Checks of "Aceptar": these subtotals cannot be negative (513 and 516 may).
const std::pair<int, const char*> kNoNegativos[] = {
    {758, "Los costos de ventas de existencias no pueden ser negativo "},
    {762, "El Consumo de Materia Prima no puede ser negativo "},
    {765, "El Costo  de Fabricación no puede ser negativo "},
    {768, "El Costo de Productos Terminados no puede ser negativo "},
    {771, "Costo de Ventas de Productos Terminados no puede ser negativo "},
    {775, "El Costo  de Consumo de Materiales no puede ser negativo "},
    {778, "El Costo de Servicios no puede ser negativo "},
};

bool EsNumero(const QString& t) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(-?(\\d{1,3}(,\\d{3})+|\\d+)|\\((\\d{1,3}(,\\d{3})+|\\d+)\\))\\s*$"));
    return re.match(t).hasMatch();
}

enum class Grupo { Ninguno, Existencias, Produccion, Servicios };
Grupo GrupoDe(int c) {
    if (c == 755 || c == 756 || c == 757 || c == 791) return Grupo::Existencias;
    if ((c >= 759 && c <= 771) || (c >= 792 && c <= 795)) return Grupo::Produccion;
    if ((c >= 772 && c <= 778) || c == 796 || c == 797 || (c >= 511 && c <= 516)) return Grupo::Servicios;
    return Grupo::Ninguno;
}

}  // namespace

frmcostos::Tipo frmcostos::TipoDe(int c) {
    switch (c) {
        case 757:
        case 761:
        case 767:
        case 770:
        case 774:
        case 512:
        case 515:
            return Tipo::InventarioFinal;
        case 758:
        case 762:
        case 765:
        case 768:
        case 771:
        case 775:
        case 778:
        case 513:
        case 516:
            return Tipo::Calculada;
        default:
            return c >= 791 && c <= 797 ? Tipo::OtrosConceptos : Tipo::Ingreso;
    }
}

frmcostos::frmcostos(QWidget* parent) : VentanaAsistente(parent) {
    setWindowTitle(QStringLiteral("Costos de Ventas - Casilla 464"));
    auto* v = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("sstabCosto"));
    v->addWidget(tabs_);
    int etiqueta = 0;
    for (const Pestana& p : Pestanas()) {
        auto* pagina = new QWidget(tabs_);
        auto* g = new QGridLayout(pagina);
        g->setColumnStretch(1, 1);
        int fila = 0;
        for (const Renglon& r : p.renglones) {
            const int c = r.casilla;
            const Tipo tipo = TipoDe(c);
            if (tipo != Tipo::OtrosConceptos) g->addWidget(new QLabel(QString::number(c), pagina), fila, 0);
            auto* l = new QLabel(QString::fromUtf8(r.rotulo), pagina);
            l->setObjectName(QStringLiteral("lblcosto(%1)").arg(etiqueta++));
            g->addWidget(l, fila, 1);
            // A final inventory shows in parentheses: it takes two more characters once left.
            const int largoSale = tipo == Tipo::InventarioFinal ? 17 : 15;
            auto* caja = NuevaCaja(pagina, QStringLiteral("txtmonto(%1)").arg(c), {"", 12, "", largoSale});
            cajas_.insert(c, caja);
            g->addWidget(caja, fila, 2);
            ++fila;
            connect(caja, &CajaImporte::GotFocus, this, [this, c] { AlEntrar(c); });
            connect(caja, &CajaImporte::LostFocus, this, [this, c] { AlSalir(c); });
            connect(caja, &QLineEdit::textChanged, this, [this, c] { Recalcula(c); });
            if (tipo == Tipo::OtrosConceptos) {
                caja->FijaFiltro(
                    [](int k) { return k == '-' ? k : oUtilidad.TeclaNumerica(k, false, 0, 0); });
                connect(caja, &CajaImporte::KeyPress, this, [this, c](int* k) { TeclaOtros(c, k); });
            }
            if (tipo == Tipo::Calculada) {
                PintaFondo(caja, Fondo::Boton);
                if (c == 758 || c == 768 || c == 771 || c == 765 || c == 778 || c == 516)
                    caja->setReadOnly(true);
                if (c == 765 || c == 778 || c == 516) caja->setEnabled(false);
            } else {
                PintaFondo(caja, Fondo::Blanco);
            }
        }
        g->setRowStretch(fila, 1);
        tabs_->addTab(pagina, QString::fromUtf8(p.titulo));
    }
    const auto botones = PieBotones(v, {{"cmdGrabar", "Aceptar", [this] { Aceptar(); }},
                                        {"cmdCancelar", "Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cancelar_ = botones[1];
}

void frmcostos::Form_Load() {
    CursorOcupado ocupado;
    // "Cancelar" hands back the casilla as it was: a blank one stays blank,
    // not a zero stored where the user entered nothing.
    sTotal = sValCas.trimmed().isEmpty() ? QString() : TotIni;
    try {
        CargaCasillaDet();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    tabs_->setCurrentIndex(0);
    // A sent copy is shown, not changed.
    if (bHistorico) {
        for (CajaImporte* c : std::as_const(cajas_)) {
            c->setReadOnly(true);
            PintaFondo(c, Fondo::Boton);
        }
        grabar_->hide();
    }
}

void frmcostos::CargaCasillaDet() {
    const auto filas = Casillas::LeeCasillas(Casillas::TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, kRangos);
    for (auto it = filas.begin(); it != filas.end(); ++it) {
        const int caja = (it.key() >= 591 && it.key() <= 597) ? it.key() + 200 : it.key();
        if (!cajas_.contains(caja)) continue;
        cajas_.value(caja)->setText(Monto(it.value()).Texto());
        Forma(caja);
    }
}

void frmcostos::Forma(int casilla) {
    CajaImporte* c = cajas_.value(casilla);
    const QString t = c->text();
    if (!EsNumero(t))
        c->setText(QString());
    else if (Monto(t) < Decimal(0))
        c->setText(Formatea(Monto(t).Abs(), "(###,###,###,##0)"));
    else
        c->setText(Formatea(t, "###,###,###,##0"));
}

// The group of the changed box: each subtotal is written as a plain number,
// and the running total goes on from it. Writing a subtotal of the same
// group runs the group again with the same values, which changes nothing.
void frmcostos::Recalcula(int casilla) {
    auto m = [this](int c) { return Monto(cajas_.value(c)->text()); };
    auto pon = [this](int c, const Decimal& v) {
        if (CajaImporte* caja = cajas_.value(c)) caja->setText(v.Texto());
    };
    switch (GrupoDe(casilla)) {
        case Grupo::Existencias:
            pon(758, m(755) + m(756) - m(757).Abs() + m(791));
            break;
        case Grupo::Produccion: {
            if (!cajas_.contains(771)) return;
            Decimal r = m(759) + m(760) - m(761).Abs() + m(792);
            pon(762, r);
            r = r + m(763) + m(764) + m(793);
            pon(765, r);
            r = r + m(766) - m(767).Abs() + m(794);
            pon(768, r);
            r = r + m(769) - m(770).Abs() + m(795);
            pon(771, r);
            break;
        }
        case Grupo::Servicios: {
            if (!cajas_.contains(516)) return;
            Decimal r = m(772) + m(773) - m(774).Abs() + m(796);
            pon(775, r);
            r = r + m(776) + m(777) + m(797);
            pon(778, r);
            r = m(511) + r - m(512).Abs();
            pon(513, r);
            r = m(514) + r - m(515).Abs();
            pon(516, r);
            break;
        }
        case Grupo::Ninguno:
            break;
    }
}

void frmcostos::AlEntrar(int casilla) {
    CajaImporte* c = cajas_.value(casilla);
    c->setText(Formatea(c->text(), "#########0"));
    if (TipoDe(casilla) == Tipo::InventarioFinal && EsNumero(c->text()))
        c->setText(Formatea(Monto(c->text()).Abs(), "###########0"));
}

void frmcostos::AlSalir(int casilla) {
    CajaImporte* c = cajas_.value(casilla);
    const QString t = c->text();
    if (TipoDe(casilla) == Tipo::InventarioFinal) {
        if (!t.trimmed().isEmpty() && t.trimmed() != QLatin1String("0"))
            c->setText(Formatea(t, "(#,###,###,##0)"));
        return;
    }
    c->setText(Formatea(t, "#,###,###,##0"));
    if (TipoDe(casilla) == Tipo::OtrosConceptos && EsNumero(c->text())) {
        const Decimal v = Monto(c->text());
        c->setText(v < Decimal(0) ? Formatea(v.Abs(), "(#,###,###,##0)") : Formatea(v, "#,###,###,##0"));
    }
}

// Only "Otros Conceptos" takes a minus sign, and only in front of the amount.
void frmcostos::TeclaOtros(int casilla, int* tecla) {
    if (*tecla != '-') return;
    CajaImporte* c = cajas_.value(casilla);
    if (c->text().contains(QLatin1Char('-'))) {
        *tecla = 0;
    } else if (!c->text().trimmed().isEmpty()) {
        *tecla = 0;
        if (!c->isReadOnly()) c->setText(QLatin1Char('-') + c->text());
    }
}

bool frmcostos::valida() {
    // An "Otros Conceptos" amount must be a number, or the casilla it goes
    // to (791-797 or 591-597) cannot be told.
    for (int c = 791; c <= 797; ++c) {
        CajaImporte* caja = cajas_.value(c);
        if (caja->text().trimmed().isEmpty() || EsNumero(caja->text())) continue;
        Mensajes::Muestra(QStringLiteral("El monto de Otros Conceptos no es un número válido"), Msg::Critico);
        tabs_->setCurrentWidget(caja->parentWidget());
        caja->setFocus();
        return false;
    }
    for (const auto& [c, mensaje] : kNoNegativos)
        if (Monto(cajas_.value(c)->text()) < Decimal(0)) {
            Mensajes::Muestra(QString::fromUtf8(mensaje), Msg::Critico);
            return false;
        }
    return true;
}

void frmcostos::GrabaCostos() {
    using Casillas::TablaCasillas;
    Casillas::BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, kRangos);
    auto graba = [this](int casilla, int caja) {
        Casillas::EscribeCasilla(TablaCasillas::TMPFQVWDET, QString::number(casilla),
                                 cajas_.value(caja)->text(), sRuc, sEjercicio);
    };
    for (int c = 755; c <= 778; ++c) graba(c, c);
    for (int c = 791; c <= 797; ++c) {
        const QString t = cajas_.value(c)->text();
        if (t.isEmpty()) continue;
        graba(Monto(t) < Decimal(0) ? c - 200 : c, c);
    }
    for (int c = 511; c <= 516; ++c) graba(c, c);
}

void frmcostos::Aceptar() {
    if (!valida()) return;
    CursorOcupado ocupado;
    if (!EjecutaEnTransaccion([this] { GrabaCostos(); })) return;
    bool vacio = true;
    for (CajaImporte* c : std::as_const(cajas_)) vacio = vacio && c->text().isEmpty();
    auto m = [this](int c) { return Monto(cajas_.value(c)->text()); };
    sTotal = vacio ? QString() : (m(758) + m(771) + m(516)).Texto();
    accept();
}

void frmcostos::Cancelar() { done(QDialog::Rejected); }

void frmcostos::showEvent(QShowEvent* e) {
    VentanaAsistente::showEvent(e);
    if (CajaImporte* c = cajas_.value(755); c && !c->hasFocus()) c->setFocus();
}
