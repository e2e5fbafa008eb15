// The casilla pages of the declaration window, one table of rows per frame,
// with the labels of the printed return.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "casillas/FilasBalance.h"

namespace {

struct Fila {
    const char* etiqueta;
    int casilla;  // 0: a heading
};

// The balance-sheet frames: the shared rows, liabilities and equity under
// their headings.
std::vector<Fila> Filas(std::span<const Casillas::FilaBalance> filas) {
    std::vector<Fila> r;
    for (const Casillas::FilaBalance& f : filas) r.push_back({f.etiqueta, f.casilla});
    return r;
}

std::vector<Fila> PasivoYPatrimonio(Casillas::Plan plan) {
    std::vector<Fila> r = {{"PASIVO", 0}};
    for (const Fila& f : Filas(Casillas::FilasPasivo(plan))) r.push_back(f);
    r.push_back({"PATRIMONIO", 0});
    for (const Fila& f : Filas(Casillas::FilasPatrimonio(plan))) r.push_back(f);
    return r;
}

const std::vector<Fila> kResultados = {
    {"Ventas Netas o ingresos por servicios", 461}, {"(-) Descuentos, rebajas y bonificaciones concedidas", 462},
    {"Ventas Netas", 463}, {"(-) Costo de Ventas", 464}, {"Resultado Bruto - Utilidad", 466},
    {"Resultado Bruto - Pérdida", 467}, {"(-) Gastos de venta", 468}, {"(-) Gastos de administración", 469},
    {"Resultado de operación - Utilidad", 470}, {"Resultado de operación - Pérdida", 471},
    {"(-) Gastos financieros", 472}, {"(+) Ingresos financieros gravados", 473},
    {"(+) Otros ingresos gravados", 475}, {"(+) Otros ingresos no gravados", 476},
    {"(+) Enajenación de valores y bienes del activo fijo", 477},
    {"(-) Costo enajenación de valores y bienes activo fijo", 478}, {"(-) Gastos diversos", 480},
    {"REI Positivo ", 481}, {"REI Negativo ", 483}, {"Resultado antes de participaciones - Utilidad", 484},
    {"Resultado antes de participaciones - Pérdida", 485}, {"(-) Distribución legal de la renta", 486},
    {"Resultado antes del impuesto - Utilidad", 487}, {"Resultado antes del impuesto - Pérdida", 489},
    {"(-) Impuesto a la Renta", 490}, {"Resultado del ejercicio - Utilidad", 492},
    {"Resultado del ejercicio - Pérdida", 493}};

const std::vector<Fila> kRenta = {
    {"Utilidad antes de adiciones y deducciones", 100}, {"Pérdida antes de adiciones y deducciones", 101},
    {"(+) Adiciones para determinar la renta imponible", 103},
    {"(-) Deducciones para determinar la renta imponible", 105}, {"Renta neta del ejercicio", 106},
    {"Pérdida del ejercicio", 107}, {"Ingresos Exonerados", 120},
    {"Pérdidas Netas Compensables y/o Aplicación de Ejercicios Anteriores", 108}, {"Renta Neta Imponible", 110},
    {"Total Impuesto a la Renta", 113}, {"Saldo de pérdidas no compensadas", 111},
    {"Coeficiente o porcentaje para el cálculo del pago a cuenta ", 610}, {"Coeficiente ", 686}};

const std::vector<Fila> kCreditos = {
    {"Créditos sin Devolución", 0}, {"(-) Crédito por impuesto a la Renta de fuente extranjera", 123},
    {"(-) Crédito por reinversiones", 136}, {"(-) Crédito por Inversión y/o Reinversión - Ley del Libro", 134},
    {"(-) Pago a cuenta del impuesto a la Renta acreditados contra el ITAN", 126},
    {"(-) Otros créditos sin derecho a devolución", 125}, {"SUBTOTAL (Cas. 113 - (123+136+134+126+125))", 504},
    {"Créditos con devolución", 0}, {"(-) Saldo a favor no aplicado del ejercicio anterior", 127},
    {"(-) Pagos a cuenta mensuales del ejercicio", 128}, {"Retenciones renta de tercera categoría", 130},
    {"Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)", 124},
    {"(-) Otros créditos con derecho a devolución", 129}, {"SUBTOTAL ( Cas 504 - Cas (127+128+130+124+129)", 506},
    {"Pagos del ITAN (No incluir monto compensado contra pagos a cta. de Rta.)", 131}, {"Otros", 0},
    {"Saldo del ITAN no aplicado como crédito", 279}};

const std::vector<Fila> kDeudaRenta = {
    {"1.- Devolución / 2.- Aplic. F. P.", 137}, {"Saldo a favor del contribuyente", 138},
    {"Saldo a favor del fisco", 139}, {"Actualización del saldo", 142}, {"Total Deuda Tributaria", 505},
    {"(-)Saldo a favor del exportador", 141}, {"(-)Pagos realizados antes de presentar esta declaración", 144},
    {"(+)Interés moratorio", 145}, {"SALDO DE LA DEUDA TRIBUTARIA", 146}, {"IMPORTE A PAGAR", 180}};

const std::vector<Fila> kDeudaITF = {
    {"Saldo a favor del fisco", 161}, {"Total Deuda Tributaria", 565}, {"(-)Saldo a favor del exportador", 143},
    {"(-)Pagos realizados antes de presentar esta declaración", 163}, {"(+)Interés moratorio", 164},
    {"SALDO DE LA DEUDA TRIBUTARIA", 165}, {"IMPORTE A PAGAR", 181}};

const std::vector<Fila> kITF = {
    {"Monto total de pagos realizados en el ejercicio gravable", 155},
    {"Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago", 156},
    {"Pago efectuados con otros medios de pago", 157},
    {"15% sobre el total de pagos realizados en el ejercicio gravable", 158},
    {"Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos", 159},
    {"ITF - Impuesto a Pagar - Base Imponible x  0.005 % x 2", 160}};


const std::vector<Fila> kVehiculos = {
    {"Ingresos netos anuales", 876}, {"Número de vehículos identificados", 877},
    {"Número de vehículos Máximo Permitidos", 701}, {"Porcentaje de Determinación del Gasto Máximo Deducible ", 702},
    {"Máximo Deducible", 703}, {"Adición por exceso de gastos", 704}};

// `parte`: a label longer than its column's room takes two lines.
QGroupBox* Marco(FrmQVH* w, const QString& titulo, const QString& nombre, const std::vector<Fila>& filas,
                 const std::function<QLineEdit*(int, QWidget*)>& caja, int ancho = 140, bool parte = false) {
    auto* g = new QGroupBox(titulo, w);
    g->setObjectName(nombre);
    auto* l = new QGridLayout(g);
    l->setHorizontalSpacing(6);
    l->setVerticalSpacing(3);
    int r = 0;
    for (const Fila& f : filas) {
        auto* et = new QLabel(QString::fromUtf8(f.etiqueta), g);
        if (f.casilla == 0) {
            QFont fb = et->font();
            fb.setBold(true);
            et->setFont(fb);
            l->addWidget(et, r++, 0, 1, 3);
            continue;
        }
        et->setWordWrap(parte);
        l->addWidget(et, r, 0);
        auto* num = new QLabel(QString::number(f.casilla), g);
        num->setAlignment(Qt::AlignCenter);
        num->setFrameShape(QFrame::Box);
        num->setFixedWidth(36);
        l->addWidget(num, r, 1);
        QLineEdit* e = caja(f.casilla, g);
        e->setFixedWidth(ancho);
        l->addWidget(e, r, 2);
        ++r;
    }
    l->setColumnStretch(0, 1);
    l->setRowStretch(r, 1);
    return g;
}

}  // namespace

QWidget* FrmQVH::PaginaEstadosFinancieros() {
    auto caja = [this](int n, QWidget* p) { return Caja(n, p); };
    SSTab3 = new QTabWidget;
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto pagina = [&](const std::vector<std::pair<const std::vector<Fila>*, const char*>>& marcos) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        for (const auto& [filas, nombre] : marcos) {
            auto* m = Marco(this, QString(), QString::fromLatin1(nombre), *filas, caja, 130);
            marcos_.insert(QString::fromLatin1(nombre), m);
            h->addWidget(m);
        }
        auto* s = new QScrollArea;
        s->setWidget(w);
        s->setWidgetResizable(true);
        s->setFrameShape(QFrame::NoFrame);
        return s;
    };
    using Casillas::Plan;
    const std::vector<Fila> activoRevisado = Filas(Casillas::FilasActivo(Plan::Revisado));
    const std::vector<Fila> activoGeneral = Filas(Casillas::FilasActivo(Plan::General));
    const std::vector<Fila> pasivoRevisado = PasivoYPatrimonio(Plan::Revisado);
    const std::vector<Fila> pasivoGeneral = PasivoYPatrimonio(Plan::General);
    SSTab3->addTab(pagina({{&activoRevisado, "frame1(1)"}, {&activoGeneral, "frame1(9)"}}), QStringLiteral("A&ctivo"));
    SSTab3->addTab(pagina({{&pasivoRevisado, "frame1(6)"}, {&pasivoGeneral, "frame1(5)"}}),
                   QStringLiteral("&Pasivo y Patrimonio"));
    SSTab3->addTab(pagina({{&kResultados, "frame1(7)"}}), QStringLiteral("&Estado de Resultado"));
    SSTab3->addTab(PaginaBalance(), QStringLiteral("Balance de Comprobación"));
    SSTab3->addTab(new QWidget, QStringLiteral("Minería"));
    SSTab3->addTab(new QWidget, QStringLiteral("Hidrocarburos"));
    return SSTab3;
}

QWidget* FrmQVH::PaginaRenta() {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->addWidget(Marco(this, QStringLiteral("2.-  DETERMINACION DEL IMPUESTO A LA RENTA"), QStringLiteral("frame1(2)"),
                       kRenta, [this](int n, QWidget* p) { return Caja(n, p); }));
    auto* lado = new QVBoxLayout;
    FrameArrastre2005 = new QGroupBox(w);
    FrameArrastre2005->setObjectName(QStringLiteral("FrameArrastre2005"));
    auto* fl = new QVBoxLayout(FrameArrastre2005);
    auto* et = new QLabel(QStringLiteral("Seleccionar sistema de arrastre de pérdidas del ejercicio 2010"), FrameArrastre2005);
    et->setWordWrap(true);
    fl->addWidget(et);
    fl->addWidget(Par(QStringLiteral("OptArrastre2005"), 0, QStringLiteral("A"), QStringLiteral("B"), FrameArrastre2005));
    FrameArrastre2005->hide();
    lado->addWidget(FrameArrastre2005);
    TxtCasilla884 = Texto(QStringLiteral("TxtCasilla884"), w);
    TxtTotalSaldo = Texto(QStringLiteral("TxtTotalSaldo"), w);
    for (auto* t : {TxtCasilla884, TxtTotalSaldo}) t->hide();
    lado->addStretch();
    h->addLayout(lado);
    h->setStretch(0, 3);
    h->setStretch(1, 1);
    return w;
}

QWidget* FrmQVH::PaginaCreditos() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->addWidget(Marco(this, QStringLiteral("3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA"),
                       QStringLiteral("frame1(3)"), kCreditos, [this](int n, QWidget* p) { return Caja(n, p); }));
    txtSaldoFavorContrib = Texto(QStringLiteral("txtSaldoFavorContrib"), w);
    txtTotalSaldoItanNoAplicado = Texto(QStringLiteral("txtTotalSaldoItanNoAplicado"), w);
    for (auto* t : {txtSaldoFavorContrib, txtTotalSaldoItanNoAplicado}) t->hide();
    return w;
}

QWidget* FrmQVH::PaginaDeuda() {
    auto caja = [this](int n, QWidget* p) { return Caja(n, p); };
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* h = new QHBoxLayout;
    // Side by side on a screen 1024 pixels wide: there a long label of
    // either column takes two lines rather than push the ITF's boxes out of view.
    h->addWidget(Marco(this, QStringLiteral("Imp. Renta 3ra."), QStringLiteral("frame1(4)"), kDeudaRenta,
                       caja, 140, true));
    h->addWidget(
        Marco(this, QStringLiteral("ITF"), QStringLiteral("FrameDeudaITF"), kDeudaITF, caja, 140, true));
    v->addLayout(h);
    auto* pago = new FormaDePagoZOV(w);
    pago->setObjectName(QStringLiteral("FormaDePagoZOV1"));
    FormaDePagoZOV1 = pago;
    v->addWidget(pago);
    v->addStretch();
    return w;
}

QWidget* FrmQVH::PaginaComplementaria() {
    auto caja = [this](int n, QWidget* p) { return Caja(n, p); };
    SSTab4 = new QTabWidget;
    SSTab4->setObjectName(QStringLiteral("SSTab4"));
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    // Accountant.
    auto* cont = new QGroupBox(QStringLiteral("Datos del contador"), general);
    cont->setObjectName(QStringLiteral("FraContador"));
    auto* cl = new QGridLayout(cont);
    cboContador = Combo(QStringLiteral("cboContador"), cont);
    int r = 0;
    auto filaC = [&](const QString& et, QWidget* c) {
        cl->addWidget(new QLabel(et, cont), r, 0);
        cl->addWidget(c, r++, 1);
    };
    filaC(QStringLiteral("Tipo de documento :"), cboContador);
    filaC(QStringLiteral("Documento (687) :"), Caja(687, cont));
    filaC(QStringLiteral("DNI (207) :"), Caja(207, cont));
    filaC(QStringLiteral("RUC (208) :"), Caja(208, cont));
    TxtNombreA = Texto(QStringLiteral("TxtNombreA"), cont, 40);
    filaC(QStringLiteral("Apellidos :"), TxtNombreA);
    TxtNombreN = Texto(QStringLiteral("TxtNombreN"), cont, 40);
    filaC(QStringLiteral("Nombres :"), TxtNombreN);
    filaC(QStringLiteral("Matrícula C.P.C. (211) :"), Caja(211, cont));
    for (int i = 0; i < 2; ++i) {
        txtcorreo[i] = Texto(QStringLiteral("txtcorreo(%1)").arg(i), cont, 90);
        filaC(QStringLiteral("Correo Electrónico %1").arg(i + 1), txtcorreo[i]);
    }
    for (int i = 0; i < 2; ++i) {
        txtTelCon[i] = Texto(QStringLiteral("txtTelCon(%1)").arg(i), cont, 15);
        filaC(i == 0 ? QStringLiteral("Teléfono Fijo 1") : QStringLiteral("Télefono celular"), txtTelCon[i]);
    }
    g->addWidget(cont, 0, 0, 2, 1);
    // Legal representative.
    auto* rep = new QGroupBox(QStringLiteral("Datos del representante legal"), general);
    rep->setObjectName(QStringLiteral("FraRepLegal"));
    auto* rl = new QGridLayout(rep);
    r = 0;
    auto filaR = [&](const QString& et, QWidget* c) {
        rl->addWidget(new QLabel(et, rep), r, 0);
        rl->addWidget(c, r++, 1);
    };
    cboTipDocRepLegal = Combo(QStringLiteral("cboTipDocRepLegal"), rep);
    filaR(QStringLiteral("Tipo de documento :"), cboTipDocRepLegal);
    filaR(QStringLiteral("Código del tipo de documento (225) :"), Caja(225, rep));
    filaR(QStringLiteral("Número de documento (226) :"), Caja(226, rep));
    txtApellidoRL = Texto(QStringLiteral("txtApellidoRL"), rep, 40);
    filaR(QStringLiteral("Apellidos:"), txtApellidoRL);
    txtNombreRL = Texto(QStringLiteral("txtNombreRL"), rep, 40);
    filaR(QStringLiteral("Nombres:"), txtNombreRL);
    g->addWidget(rep, 0, 1);
    g->setRowStretch(2, 1);
    SSTab4->addTab(general, QStringLiteral("Información Genera&l"));
    const char* paginas[] = {"Desuso u Obsolescencia", "Pérdidas Extraordinarias", "Gastos Realizados con No Domiciliados"};
    for (const char* p : paginas) SSTab4->addTab(new QWidget, QString::fromUtf8(p));
    auto* veh = new QWidget;
    auto* vv = new QVBoxLayout(veh);
    auto* pv = new QHBoxLayout;
    pv->addWidget(new QLabel(QStringLiteral("¿Está deduciendo gastos de vehículos a que se refiere el inciso w) del Art. 37° de la Ley?"), veh));
    pv->addWidget(Par(QStringLiteral("optAutos"), 0, QStringLiteral("No"), QStringLiteral("Si"), veh));
    vv->addLayout(pv);
    vv->addWidget(Marco(this, QStringLiteral("Vehículos"), QStringLiteral("FraVehiculos"), kVehiculos, caja));
    SSTab4->addTab(veh, QStringLiteral("Identificación Vehículos cat. A2, A3, A4, B1.3, B1.4"));
    const char* resto[] = {"100 Principales socios, asociados y otros", "Alquileres Pagados", "Mermas  /  Desmedros",
                           "Operaciones Financieras", "Regalías a Beneficiarios Domiciliados", "Gastos de Representación",
                           "Empresa Constructora con Opciones-Art.63 del Impuesto a la Renta",
                           "Detalle de las exportaciones embarcadas", "Gast. de Invest. Desarrollo y/o Innovación"};
    for (const char* p : resto) SSTab4->addTab(new QWidget, QString::fromUtf8(p));
    // The shrinkage/impairment and financial-operations pages hold a tab control of their own.
    const struct {
        int pagina;
        const char* nombre;
        const char* titulos[2];
    } subpestanas[] = {{7, "SSTab6", {"Mermas", "Desmedros"}},
                       {8, "SSTab7", {"Operaciones Financieras que le han Administrado", "Operaciones Financieras Administradas a Terceros"}}};
    for (const auto& sp : subpestanas) {
        QWidget* pagina = SSTab4->widget(sp.pagina);
        auto* tab = new QTabWidget(pagina);
        tab->setObjectName(QString::fromLatin1(sp.nombre));
        for (const char* t : sp.titulos) tab->addTab(new QWidget, QString::fromUtf8(t));
        (new QVBoxLayout(pagina))->addWidget(tab);
    }
    auto* rf = new QWidget;
    auto* rfl = new QHBoxLayout;
    (new QVBoxLayout(rf))->addLayout(rfl);
    auto* rfp = new QLabel(QStringLiteral("¿ Ha obtenido Renta de Fuente extranjera y/o Rentas Atribuidas de acuerdo al Régimen de Transparencia Fiscal Internacional ?"), rf);
    rfp->setWordWrap(true);
    rfl->addWidget(rfp, 1);
    rfl->addWidget(Par(QStringLiteral("optRentasInternacionales"), 0, QStringLiteral("No"), QStringLiteral("Si"), rf));
    SSTab4->addTab(rf, QStringLiteral("Renta de Fuente Extranjera y Transparencia Fiscal Internacional"));
    return SSTab4;
}

QWidget* FrmQVH::PaginaITF() {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* m = Marco(this, QStringLiteral("5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS"), QStringLiteral("Frame30"), kITF,
                    [this](int n, QWidget* p) { return Caja(n, p); });
    v->addWidget(m);
    v->addStretch();
    return w;
}
