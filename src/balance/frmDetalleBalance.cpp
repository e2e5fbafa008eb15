#include "frmDetalleBalance.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "AritmeticaBalance.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "balance/BalanceComprobacion.h"

namespace {

constexpr int kAncho = 418;
constexpr int kPrimerMonto = 88;  // 0-based start of the first amount in an item
constexpr int kLargoMonto = 20;

// Editable: enabled on white; locked: disabled on the button face.
void Estado(QLineEdit* caja, bool editable) {
    caja->setEnabled(editable);
    FondoCaja(caja, editable);
}

QString Monto(const QString& item, int k) { return item.mid(kPrimerMonto + kLargoMonto * k, kLargoMonto).trimmed(); }
QString Tipo(const QString& item) { return item.right(10).trimmed(); }

}  // namespace

frmDetalleBalance::frmDetalleBalance(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral("Registro Datos Balance de Comprobación"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Cuenta"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(Frame1);
    cboCuentas = new QComboBox(Frame1);
    cboCuentas->setObjectName(QStringLiteral("cboCuentas"));
    cboCuentas->setEditable(false);
    cboCuentas->setFont(QFont(QStringLiteral("Courier New"), 9));
    cboCuentas->setMinimumContentsLength(60);
    cboCuentas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    f1->addWidget(cboCuentas);
    v->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Balance de Comprobación"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(Frame2);
    struct Par {
        CajaImporte** cajas;
        const char* nombre;
        const char* titulo;
        const char* lados[2];
        bool entrado;
    };
    const Par pares[] = {
        {txtSaldoIni, "txtSaldoIni", "Saldos Iniciales", {"Debe", "Haber"}, true},
        {txtMovEjer, "txtMovEjer", "Movimiento del Ejercicio", {"Debe", "Haber"}, true},
        {txtSumaMayor, "txtSumaMayor", "Sumas del Mayor", {"Debe", "Haber"}, false},
        {txtSaldo, "txtSaldo", "Saldos al 31/12/2010", {"Deudor", "Acreedor"}, false},
        {txtTransferCancela, "txtTransferCancela", "Transferencias y Cancelaciones", {"Debe", "Haber"}, true},
        {txtniif, "txtniif", "Ajuste por adecuación o Implicancia NIIF", {"Debe", "Haber"}, true},
        {txtCuentasBalance, "txtCuentasBalance", "Cuentas de Balance / Orden", {"Activo", "Pasivo"}, false},
        {txtResultados, "txtResultados", "Resultados por Naturaleza", {"Pérdidas", "Ganancias"}, false},
    };
    for (int i = 0; i < 8; ++i) {
        const Par& p = pares[i];
        const int fila = (i / 2) * 3;
        const int col = (i % 2) * 2;
        Label1[i] = new QLabel(QString::fromUtf8(p.titulo), Frame2);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setAlignment(Qt::AlignCenter);
        g->addWidget(Label1[i], fila, col, 1, 2);
        for (int lado = 0; lado < 2; ++lado) {
            auto* et = new QLabel(QString::fromUtf8(p.lados[lado]), Frame2);
            et->setAlignment(Qt::AlignCenter);
            g->addWidget(et, fila + 1, col + lado);
            auto* c = new CajaImporte(Frame2);
            c->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(p.nombre)).arg(lado));
            c->setAlignment(Qt::AlignRight);
            c->setMaxLength(p.entrado ? 13 : 15);
            // Whole amounts without sign: plain digits, no leading zeros once the box is left.
            c->FijaFormatos(QString(), QStringLiteral("###########0"));
            g->addWidget(c, fila + 2, col + lado);
            p.cajas[lado] = c;
        }
    }
    v->addWidget(Frame2);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    cmdCerrar = new QPushButton(QStringLiteral("&Salir"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    for (QPushButton* b : {CmdGrabar, cmdCerrar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        botones->addWidget(b);
    }
    v->addLayout(botones);

    QWidget* anterior = cboCuentas;
    for (CajaImporte* c : {txtSaldoIni[0], txtSaldoIni[1], txtMovEjer[0], txtMovEjer[1], txtSumaMayor[0],
                           txtSumaMayor[1], txtSaldo[0], txtSaldo[1], txtTransferCancela[0], txtTransferCancela[1],
                           txtniif[0], txtniif[1], txtCuentasBalance[0], txtCuentasBalance[1], txtResultados[0],
                           txtResultados[1]}) {
        setTabOrder(anterior, c);
        anterior = c;
    }
    setTabOrder(anterior, CmdGrabar);
    setTabOrder(CmdGrabar, cmdCerrar);

    for (int lado = 0; lado < 2; ++lado) {
        for (CajaImporte* c : {txtSaldoIni[lado], txtMovEjer[lado]})
            connect(c, &QLineEdit::textChanged, this, [this] { ReglaSumaMayor(); });
        for (CajaImporte* c : {txtSumaMayor[lado], txtTransferCancela[lado], txtniif[lado]})
            connect(c, &QLineEdit::textChanged, this, [this] { ReglaSaldo(); });
    }
    connect(cboCuentas, QOverload<int>::of(&QComboBox::activated), this, [this] { cboCuentas_Click(); });
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
}

QString frmDetalleBalance::Item(const QString& codigo, const QString& descripcion, const QStringList& montos,
                                const QString& tipo) {
    QString item = oUtilidad.AlineaIzquierda(codigo, 7) + oUtilidad.AlineaIzquierda(descripcion, 81);
    for (const QString& m : montos) item += oUtilidad.AlineaDerecha(m, kLargoMonto);
    return item + oUtilidad.AlineaDerecha(tipo, 10);
}

QList<CajaImporte*> frmDetalleBalance::Cajas() const {
    return {txtSaldoIni[0],  txtSaldoIni[1],  txtMovEjer[0],         txtMovEjer[1],         txtSumaMayor[0],
            txtSumaMayor[1], txtSaldo[0],     txtSaldo[1],           txtTransferCancela[0], txtTransferCancela[1],
            txtCuentasBalance[0], txtCuentasBalance[1], txtResultados[0], txtResultados[1], txtniif[0], txtniif[1]};
}

void frmDetalleBalance::Form_Load() {
    cuentas_ = 0;
    try {
        CargaComboCuentas();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    Label1[3]->setText(QStringLiteral("Saldos al 31/12/") + sEjercicio);
    if (!sCuentaBalance.isEmpty()) {
        for (int i = 0; i < cboCuentas->count(); ++i) {
            if (cboCuentas->itemText(i).left(6).trimmed() != sCuentaBalance) continue;
            cboCuentas->setCurrentIndex(i);
            cboCuentas_Click();
            break;
        }
    }
    HelpContextID = 1055;
}

void frmDetalleBalance::CargaComboCuentas() {
    cboCuentas->clear();
    const QHash<QString, QString> tipos = Balance::TiposCuenta(sPlan);
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT codigo, descrip, ") + Balance::Montos().join(QStringLiteral(", ")) +
                                 QStringLiteral(" FROM TMPFQVUBALANCE ORDER BY codigo"));
    while (q.next()) {
        const QString codigo = Vb::Texto(q.value(0));
        QStringList montos;
        for (int k = 0; k < 16; ++k) montos << Vb::Texto(q.value(k + 2));
        AgregaOrdenado(Item(codigo, Vb::Texto(q.value(1)), montos, tipos.value(codigo.toUpper())));
        ++cuentas_;
    }
    cboCuentas->setCurrentIndex(-1);
    AnchoCombo(this, cboCuentas, 90);
}

// The list is kept in the text order of its items (0128 before 013).
void frmDetalleBalance::AgregaOrdenado(const QString& item) {
    int i = 0;
    while (i < cboCuentas->count() && cboCuentas->itemText(i) <= item) ++i;
    cboCuentas->insertItem(i, item);
}

QString frmDetalleBalance::TipoElegido() const {
    return cboCuentas->currentIndex() < 0 ? QString() : Tipo(cboCuentas->currentText());
}

void frmDetalleBalance::cboCuentas_Click() {
    if (cboCuentas->currentIndex() < 0) return;
    const QString item = cboCuentas->currentText();
    const QList<CajaImporte*> cajas = Cajas();
    // Filling a box runs its rule as typing would.
    for (int k = 0; k < 16; ++k) cajas[k]->setText(Monto(item, k));
    const QString tipo = Tipo(item);
    const bool uno = tipo == QLatin1String("1");
    const bool dos = tipo == QLatin1String("2");
    // What each pair allows by type: editable, locked as it is, or emptied and locked.
    enum Regla { Editable, Bloqueada, Vaciada };
    struct Fila {
        CajaImporte* const* cajas;
        Regla uno, dos;
    };
    const Fila reglas[] = {
        {txtSaldoIni, Editable, Vaciada},         {txtMovEjer, Editable, Editable},
        {txtSumaMayor, Bloqueada, Bloqueada},     {txtSaldo, Bloqueada, Bloqueada},
        {txtTransferCancela, Editable, Editable}, {txtCuentasBalance, Bloqueada, Vaciada},
        {txtResultados, Vaciada, Bloqueada},
    };
    for (const Fila& f : reglas) {
        const Regla r = uno ? f.uno : (dos ? f.dos : Vaciada);
        for (int lado = 0; lado < 2; ++lado) {
            if (r == Vaciada) f.cajas[lado]->setText(QString());
            Estado(f.cajas[lado], r == Editable);
        }
    }
}

void frmDetalleBalance::ReglaSumaMayor() {
    const Balance::Par p = Balance::CalcularSumaMayor(TipoElegido(), txtSaldoIni[0]->text(), txtSaldoIni[1]->text(),
                                                      txtMovEjer[0]->text(), txtMovEjer[1]->text());
    txtSumaMayor[0]->setText(Balance::TextoMonto(p.debe));
    txtSumaMayor[1]->setText(Balance::TextoMonto(p.haber));
}

void frmDetalleBalance::ReglaSaldo() {
    const QString tipo = TipoElegido();
    const Balance::SaldoCuenta s = Balance::CalcularSaldoCuenta(
        tipo, Balance::LeeMonto(txtSumaMayor[0]->text()), Balance::LeeMonto(txtSumaMayor[1]->text()),
        txtTransferCancela[0]->text(), txtTransferCancela[1]->text(), txtniif[0]->text(), txtniif[1]->text());
    if (!s.calculado) return;
    txtSaldo[0]->setText(Balance::TextoMonto(s.deudor));
    txtSaldo[1]->setText(Balance::TextoMonto(s.acreedor));
    CajaImporte* const* destino = tipo == QLatin1String("1") ? txtCuentasBalance : txtResultados;
    destino[0]->setText(Balance::TextoMonto(s.debe));
    destino[1]->setText(Balance::TextoMonto(s.haber));
}

void frmDetalleBalance::CmdGrabar_Click() {
    const int c = cboCuentas->currentIndex();
    // Nothing is chosen only when the opener named no account of the list.
    if (c < 0) return;
    const QString anterior = cboCuentas->itemText(c);
    QStringList montos;
    for (CajaImporte* caja : Cajas()) montos << caja->text().trimmed();
    QString item = anterior.left(kPrimerMonto);
    for (const QString& m : std::as_const(montos)) item += oUtilidad.AlineaDerecha(m, kLargoMonto);
    item += anterior.right(10);
    cboCuentas->removeItem(c);
    AgregaOrdenado(item);
    cboCuentas->setCurrentIndex(-1);
    {
        CursorOcupado ocupado;
        QStringList asignaciones;
        for (const QString& col : Balance::Montos()) asignaciones << col + QStringLiteral(" = ?");
        QVariantList valores;
        for (const QString& m : std::as_const(montos)) valores << (m.isEmpty() ? QStringLiteral("") : m);
        valores << item.left(6).trimmed();
        try {
            EjecutaOFalla(QStringLiteral("UPDATE TMPFQVUBALANCE SET ") + asignaciones.join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE codigo = ?"),
                          valores);
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
        cboCuentas->setCurrentIndex(c + 1 < cuentas_ ? c + 1 : c);
        cboCuentas_Click();
    }
    const QString tipo = Tipo(item);
    if (tipo == QLatin1String("1") && txtSaldoIni[0]->isEnabled())
        txtSaldoIni[0]->setFocus();
    else if (tipo == QLatin1String("2") && txtMovEjer[0]->isEnabled())
        txtMovEjer[0]->setFocus();
}

void frmDetalleBalance::cmdCerrar_Click() {
    CursorOcupado ocupado;
    done(QDialog::Rejected);
}
