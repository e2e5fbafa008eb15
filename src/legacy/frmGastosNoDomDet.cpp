#include "frmGastosNoDomDet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "Base.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "ControlesSinMenu.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Llenado.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

using SinMenu::Caja;
using SinMenu::Etiqueta;

namespace {

const QString kSinPorcentaje = QStringLiteral("999.99");  // the user types the base
const QString kMontos = QStringLiteral("###,###,###,##0.00");

// The three countries whose services never compute a tax.
bool EsPaisSinTributo(const QString& pais) {
    return pais == QLatin1String("9764") || pais == QLatin1String("9211") || pais == QLatin1String("9149");
}

Decimal Valor(const QString& texto) { return Vb::ValDec(texto); }

}  // namespace

// A box the user types in (white), or one the window fills (button face).
void frmGastosNoDomDet::AbreCaja(CajaImporte* c) {
    c->setEnabled(true);
    c->setReadOnly(false);
    Fondo(c, true);
}
void frmGastosNoDomDet::CierraCaja(CajaImporte* c) {
    c->setEnabled(false);
    c->setReadOnly(true);
    Fondo(c, false);
}

frmGastosNoDomDet::frmGastosNoDomDet(QWidget* parent) : DialogoEntrada(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Gastos incurridos con No domiciliados deducibles de 3ra. Categoría"));
    ConstruyeControles();
    config.accionNuevo = 0;
    config.mensajeDuplicado = QStringLiteral("El servicio ya se encuentra registrado ");
    config.ayuda = 1042;
    config.primerControl = QStringLiteral("cboGastos");
    config.claves = {QStringLiteral("cboGastos")};
    reglas = {
        {[this] { return Vb::Left(cboGastos->currentText(), 2).trimmed().isEmpty(); },
         QStringLiteral("Debe seleccionar el servicio."), QStringLiteral("cboGastos")},
        {[this] { return txtGastoCosto->text().trimmed().isEmpty(); },
         QStringLiteral("Debe ingresar el Monto de Gasto-Costo."), QStringLiteral("txtGastoCosto")},
        // The expense as a whole number: 0.40 rounds to nothing.
        {[this] { return Valor(Vb::Formato(txtGastoCosto->text(), QStringLiteral("############")).trimmed()).EsCero(); },
         QStringLiteral("El Monto Gasto-Costo debe ser mayor a 0."), QStringLiteral("txtGastoCosto")},
        {[this] { return Porcentaje() != kSinPorcentaje && txtTasa->text().trimmed().isEmpty(); },
         QStringLiteral("Debe ingresar el Porcentaje."), QStringLiteral("txtTasa"), Msg::Critico, true},
        {[this] {
             const Decimal p = Valor(txtTasa->text().trimmed());
             return Porcentaje() != kSinPorcentaje && !(p > Decimal(0) && p <= Decimal(100));
         },
         QStringLiteral("El porcentaje debe ser de 1 a 100."), QStringLiteral("txtTasa"), Msg::Critico, true},
        {[this] { return !Vb::EsNumero(txtTributo->text()); }, QStringLiteral("Debe ingresar el Tributo correctamente."),
         QStringLiteral("txtTributo"), Msg::Critico, true},
    };
}

void frmGastosNoDomDet::ConstruyeControles() {
    // Laid out in rows, so that each amount box takes the width of the
    // widest amount it shows and the window the width of its row.
    Frame1 = new QGroupBox(QStringLiteral("Identificación del Servicio Prestado"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* servicio = new QGridLayout(Frame1);
    servicio->addWidget(Etiqueta(Frame1, "Label1", QStringLiteral("Código :"), 0, 0), 0, 0);
    cboGastos = new ComboCodigo(Frame1);
    cboGastos->setObjectName(QStringLiteral("cboGastos"));
    cboGastos->setFixedWidth(PixelesDeTwips(725));
    servicio->addWidget(cboGastos, 1, 0);
    servicio->addWidget(Etiqueta(Frame1, "Label2", QStringLiteral("Descripción :"), 0, 0), 0, 1);
    lblGastos = Etiqueta(Frame1, "lblGastos", QString(), 0, 0, 6615, 315);
    lblGastos->setFrameShape(QFrame::Box);
    lblGastos->setMinimumWidth(PixelesDeTwips(6615));
    servicio->addWidget(lblGastos, 1, 1);
    servicio->setColumnStretch(1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Determinación de la Base Imponible y Tributo"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* base = new QGridLayout(Frame2);
    // Each box under its caption, at least as wide as the form drew it.
    auto columna = [this, base](int col, const char* etiqueta, const QString& texto, const char* nombre,
                                int ancho) {
        base->addWidget(Etiqueta(Frame2, etiqueta, texto, 0, 0), 0, col);
        CajaImporte* c = Caja(Frame2, nombre, 0, 0, ancho, 315);
        c->setMinimumWidth(PixelesDeTwips(ancho));
        base->addWidget(c, 1, col);
        return c;
    };
    txtGastoCosto = columna(0, "Label5", QStringLiteral("Gasto :"), "txtGastoCosto", 1935);
    // The percentage, of three digits, and its sign after it.
    base->addWidget(Etiqueta(Frame2, "Label4", QStringLiteral("Porcentaje :"), 0, 0), 0, 1);
    txtTasa = Caja(Frame2, "txtTasa", 0, 0, 555, 315);
    txtTasa->setFixedWidth(PixelesDeTwips(555));
    auto* tasa = new QHBoxLayout;
    tasa->addWidget(txtTasa);
    tasa->addWidget(Etiqueta(Frame2, "Label3", QStringLiteral("%"), 0, 0));
    tasa->addStretch();
    base->addLayout(tasa, 1, 1);
    txtBaseImp = columna(2, "Label6", QStringLiteral("Base Imponible :"), "txtBaseImp", 1875);
    txtTributo = columna(3, "Label7", QStringLiteral("Tributo :"), "txtTributo", 1755);
    base->setColumnStretch(4, 1);

    SinMenu::CreaBotones(this, cmdAccion, {"&Aceptar", "&Salir"});
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(SinMenu::FilaBotones(cmdAccion, 2, false));
    // A fixed dialog, as wide as its rows.
    v->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdAccion[0], &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmdAccion[1], &QPushButton::clicked, this, [this] { Salir(); });
    setTabOrder(cboGastos, txtGastoCosto);
    setTabOrder(txtGastoCosto, txtTasa);
    setTabOrder(txtTasa, txtBaseImp);
    setTabOrder(txtBaseImp, txtTributo);
    setTabOrder(txtTributo, cmdAccion[0]);
    setTabOrder(cmdAccion[0], cmdAccion[1]);

    // Amounts: the expense and the base show two decimals while edited; the
    // tax, typed with its own lengths, keeps the clipboard on a right click.
    txtGastoCosto->FijaFormatos(QStringLiteral("############.00"), QStringLiteral("###,###,###,###.00"));
    txtBaseImp->FijaFormatos(QStringLiteral("############.00"), QString());
    txtTributo->FijaFormatos(QStringLiteral("#########0.00"), QStringLiteral("#,###,###,##0.00"));
    txtTributo->FijaVaciado(CajaImporte::VaciaShiftInsert | CajaImporte::VaciaTeclaMenu);
    txtTasa->FijaComoTexto();  // a percentage, not an amount
    // The whole digits each amount takes, so that its box is wide enough.
    txtGastoCosto->FijaLargos(12, -1);
    txtBaseImp->FijaLargos(12, -1);
    txtTributo->FijaLargos(12, -1);  // worked out from the base, it may reach its digits
    // What the user may type: the box's limit, set at each key (keys arrive
    // only while a box has the focus, so its focus length is the one that binds).
    auto filtro = [](CajaImporte* c, bool conPunto, std::function<int(int)> limite) {
        c->FijaFiltro([c, conPunto, limite](int k) {
            k = oUtilidad.TeclaNumerica(k, conPunto, 0, 0);
            c->setMaxLength(limite(k));
            return k;
        });
    };
    filtro(txtGastoCosto, true, [](int) { return 12; });
    filtro(txtBaseImp, true, [](int) { return 12; });
    filtro(txtTasa, false, [](int) { return 3; });
    filtro(txtTributo, true, [this](int k) { return k == '.' || txtTributo->text().contains(u'.') ? 13 : 10; });
    for (auto [caja, conPunto] : {std::pair{txtGastoCosto, true}, {txtBaseImp, true}, {txtTributo, true}, {txtTasa, false}})
        connect(caja, &CajaImporte::KeyPress, this, [this, c = caja, punto = conPunto](int* k) { TeclaImporte(c, k, punto); });

    AbreCaja(txtGastoCosto);
    CierraCaja(txtTasa);
    CierraCaja(txtBaseImp);
    CierraCaja(txtTributo);
    connect(cboGastos, &ComboCodigo::Click, this, [this] { EligeServicio(); });
    connect(txtGastoCosto, &QLineEdit::textChanged, this, [this] { CambiaGasto(); });
    connect(txtTasa, &QLineEdit::textChanged, this, [this] { CambiaTasa(); });
    connect(txtBaseImp, &QLineEdit::textChanged, this, [this] { CambiaBase(); });
}

// ---- the service list ----

void frmGastosNoDomDet::CargaComboGastos(QComboBox* cboCombo, const QString& sNumParm, const QString& slike, int,
                                         int, bool pbElementoBlanco) {
    const QSignalBlocker bloqueo(cboCombo);
    cboCombo->clear();
    if (pbElementoBlanco) cboCombo->addItem(Vb::Space(75));
    QString patron = slike;
    patron.replace(u'*', u'%').replace(u'?', u'_');
    QSqlQuery q = ConsultaOFalla(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? AND Argumento LIKE ? ORDER BY 1, rowid"),
        {sNumParm, patron});
    const bool sinTributo = PaisSinTributo();
    while (q.next()) {
        const QString arg = Vb::Texto(q.value(0)), f = Vb::Texto(q.value(1));
        QString cola = Vb::Mid(f, 71, 6) + Vb::Space(5) + Vb::Mid(f, 78, 6);
        if (sinTributo)
            cola = (arg.trimmed() == QLatin1String("34") ? Vb::Mid(f, 71, 6) : Vb::Space(6)) + Vb::Space(5) + Vb::Space(6);
        cboCombo->addItem(oUtilidad.AlineaIzquierda(arg, 12) + Vb::Space(5) + Vb::Mid(f, 1, 70) + Vb::Space(60) + cola);
    }
    cboCombo->setCurrentIndex(-1);
}

QString frmGastosNoDomDet::Porcentaje() const {
    return cboGastos->currentIndex() < 0 ? QString() : Vb::Mid(cboGastos->currentText(), 148, 6).trimmed();
}

QString frmGastosNoDomDet::Tasa() const {
    return cboGastos->currentIndex() < 0 ? QString() : Vb::Mid(cboGastos->currentText(), 159, 6).trimmed();
}

bool frmGastosNoDomDet::PaisSinTributo() const { return EsPaisSinTributo(sCodPais); }

void frmGastosNoDomDet::LlenaCombos() {
    try {
        CargaComboGastos(cboGastos, QStringLiteral("842"), QStringLiteral("*"), 90, 1, false);
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    AnchoCombo(this, cboGastos, 85);
}

// ---- the rules ----

void frmGastosNoDomDet::EligeServicio() {
    lblGastos->setText(Vb::Mid(cboGastos->currentText(), 18, 70));
    const QString p = Porcentaje();
    if (p.isEmpty()) {
        AbreCaja(txtTasa);
        txtTasa->clear();
        txtBaseImp->clear();
        CierraCaja(txtBaseImp);
        AbreCaja(txtTributo);
        txtTributo->clear();
    } else if (p == kSinPorcentaje) {
        CierraCaja(txtTasa);
        txtTasa->clear();
        txtBaseImp->clear();
        AbreCaja(txtBaseImp);
        txtTributo->clear();
        if (PaisSinTributo()) AbreCaja(txtTributo);
        else CierraCaja(txtTributo);
    } else {
        // The percentage is the service's: greyed, its locked setting as it was.
        txtTasa->setEnabled(false);
        Fondo(txtTasa, false);
        txtTasa->setText(Valor(p).Texto());
        CierraCaja(txtBaseImp);
        txtBaseImp->clear();
        txtBaseImp->setText(BaseDe(QStringLiteral("############")));
        CierraCaja(txtTributo);
    }
}

QString frmGastosNoDomDet::BaseDe(const QString& picturaGasto) const {
    const Decimal gasto = Valor(Vb::Formato(txtGastoCosto->text(), picturaGasto));
    return Vb::Formato(Valor(txtTasa->text()) / Decimal(100) * gasto, kMontos);
}

// The expense and the percentage set the base, each with its own rounding
// of the expense: to cents for a change of the expense, to a whole number
// for a change of the percentage.
void frmGastosNoDomDet::CambiaGasto() { RecalculaBase(QStringLiteral("############.00")); }

void frmGastosNoDomDet::CambiaTasa() {
    if (!txtTasa->text().isEmpty() && Valor(txtTasa->text()) > Decimal(100)) txtTasa->setText(QStringLiteral("100"));
    RecalculaBase(QStringLiteral("############"));
}

// Without a rate the base needs both the expense and the percentage; a typed
// base (P 999.99) is left alone.
void frmGastosNoDomDet::RecalculaBase(const QString& picturaGasto) {
    if (Tasa().isEmpty()) {
        if (txtGastoCosto->text().isEmpty() || txtTasa->text().isEmpty()) {
            txtBaseImp->clear();
            return;
        }
    } else if (Porcentaje() == kSinPorcentaje) {
        return;
    }
    txtBaseImp->setText(BaseDe(picturaGasto));
}

void frmGastosNoDomDet::CambiaBase() {
    const QString r = Tasa();
    if (!r.isEmpty()) {
        const Decimal base = Valor(Vb::Formato(txtBaseImp->text(), QStringLiteral("############.00")));
        txtTributo->setText(Vb::Formato(Valor(r) / Decimal(100) * base, kMontos));
    }
    if (!bCargando) bCambio = true;
}

void frmGastosNoDomDet::TeclaImporte(CajaImporte* caja, int* tecla, bool conPunto) {
    // A second point is dropped without counting as an edit.
    if (conPunto && *tecla == '.' && caja->text().contains(u'.')) {
        *tecla = 0;
        return;
    }
    if (!bCargando) bCambio = true;
}

// ---- the row ----

void frmGastosNoDomDet::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    // A service the list no longer has is shown as stored.
    SinMenu::UbicaOMuestra(cboGastos, sCodServ, 2, QStringLiteral("842"), 70);
    if (r.isEmpty()) return;
    txtGastoCosto->setText(Vb::Texto(r.value(QStringLiteral("mto_gasto_costo"))));
    txtBaseImp->setText(Vb::Texto(r.value(QStringLiteral("mto_base"))));
    txtTributo->setText(Vb::Texto(r.value(QStringLiteral("mto_retenc"))));
    txtTasa->setText(Vb::Texto(r.value(QStringLiteral("mto_tasa"))));
}

DialogoEntrada::Registro frmGastosNoDomDet::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGGNDOMRRTA");
    // A change writes the row it was opened for, whatever the list shows.
    const QString servicio = iAccion == 1 ? sCodServ : Vb::Left(cboGastos->currentText(), 2);
    r.claves = {{QStringLiteral("tipo_doc"), [this] { return sTipoDoc; }},
                {QStringLiteral("nro_doc"), [this] { return sNumeroDoc; }},
                {QStringLiteral("cod_denom"), [servicio] { return servicio; }}};
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    auto monto = [](CajaImporte* c, const char* pictura) {
        return [c, pictura] { return QVariant(Vb::Formato(c->text(), QString::fromLatin1(pictura))); };
    };
    r.datos = {{QStringLiteral("mto_tasa"), monto(txtTasa, "############")},
               {QStringLiteral("mto_gasto_costo"), monto(txtGastoCosto, "############0.00")},
               {QStringLiteral("mto_base"), monto(txtBaseImp, "############0.00")},
               {QStringLiteral("mto_retenc"), monto(txtTributo, "###########0.00")}};
    return r;
}

bool frmGastosNoDomDet::ChequeosGrabacion() { return LargosValidos(DefRegistro()); }

void frmGastosNoDomDet::LimpiaRegistro() {
    bCargando = true;
    try {
        CargaComboGastos(cboGastos, QStringLiteral("842"), QStringLiteral("*"), 80, 1, false);
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    AnchoCombo(this, cboGastos, 85);
    lblGastos->clear();
    for (CajaImporte* c : {txtTasa, txtGastoCosto, txtBaseImp, txtTributo}) c->clear();
    bCambio = false;
    bCargando = false;
}
