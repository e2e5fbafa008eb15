#include "PestanaBalanceFQVH.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "Base.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "Mensajes.h"
#include "PieGrilla.h"
#include "Rutinas.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "balance/BalanceComprobacion.h"

namespace {

const QString kOrigen = QStringLiteral("SELECT * FROM TMPFQVUBALANCE ORDER BY codigo");

// The grid's columns in display order: the NIIF pair after the transfers.
struct Columna {
    const char* campo;
    const char* titulo;  // "%1": the exercise year
    int ancho;
};
const Columna kColumnas[] = {
    {"codigo", "Codigo", 60},
    {"descrip", "Cuentas", 260},
    {"saldos_ini_d", "Saldos Iniciales Debe", 100},
    {"saldos_ini_h", "Saldos Iniciales    Haber", 100},
    {"mov_ejerci_d", "   Movimiento del                Ejercicio         Debe", 100},
    {"mov_ejerci_h", "   Movimiento del                Ejercicio          Haber", 100},
    {"suma_mayor_d", "Sumas del Mayor Debe", 100},
    {"suma_mayor_h", "Sumas del Mayor  Haber", 100},
    {"saldo_deudor", "Saldos al 31/12/%1                Deudor", 100},
    {"saldo_acreed", "Saldos al 31/12/%1             Acreedor", 100},
    {"tran_cance_d", " Transferencias  y        Cancelaciones     Debe", 100},
    {"tran_cance_h", "   Transferencias y         Cancelaciones       Haber", 100},
    {"impli_niif_d", "Ajustes por adecuación o Implicancia NIIF                      Debe", 100},
    {"impli_niif_h", "Ajustes por adecuación o Implicancia NIIF                      Haber", 100},
    {"cuenta_bal_a", " Cuentas de Balance   Activo", 100},
    {"cuenta_bal_p", " Cuentas de Balance     Pasivo", 100},
    {"result_nat_p", "    Resultado por           Naturaleza      Pérdidas", 100},
    {"result_nat_g", "    Resultado por              Naturaleza         Ganancias", 100},
};

QPushButton* Boton(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The tab's page: the heading, the grid with its footer, the buttons and the
// result of the exercise. The result boxes are written by the tab only.
QWidget* FrmQVH::PaginaBalance() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Frame31"));
    balance_ = new PestanaBalanceFQVH(this, pagina);
    auto* resultado = new QGroupBox(QStringLiteral("Resultado del Ejercicio :"), pagina);
    resultado->setObjectName(QStringLiteral("FraResultadoBalance"));
    auto* g = new QGridLayout(resultado);
    const std::pair<const char*, int> cajas[] = {{"Activo", 240}, {"Pasivo", 241}, {"Pérdidas", 242}, {"Ganancias", 243}};
    g->addWidget(new QLabel(QStringLiteral("Cuentas de Balance / Orden"), resultado), 0, 0, 1, 2, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Resultados por Naturaleza"), resultado), 0, 2, 1, 2, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        const auto& [titulo, n] = cajas[i];
        g->addWidget(new QLabel(QString::fromUtf8(titulo), resultado), 1, i, Qt::AlignCenter);
        QLineEdit* e = Caja(n, resultado);
        e->setFixedWidth(120);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        FondoCaja(e, false);
        // Shown, never typed: only the tab's sums write them.
        modelo_.FijaBloqueada(n, true);
        modelo_.FijaFondoBlanco(n, false);
        g->addWidget(e, 2, i);
    }
    qobject_cast<QBoxLayout*>(pagina->layout())->addWidget(resultado);
    return pagina;
}

PestanaBalanceFQVH::PestanaBalanceFQVH(FrmQVH* ventana, QWidget* pagina) : QObject(pagina), w_(ventana) {
    auto* v = new QVBoxLayout(pagina);
    Label26_2 = new QLabel(QStringLiteral("Balance de Comprobación Histórico al 31/12/") + sEjercicio, pagina);
    Label26_2->setObjectName(QStringLiteral("Label26(2)"));
    QFont negrita = Label26_2->font();
    negrita.setBold(true);
    Label26_2->setFont(negrita);
    v->addWidget(Label26_2);

    grdBalanceAPP = new Grilla(pagina);
    grdBalanceAPP->setObjectName(QStringLiteral("grdBalanceAPP"));
    grdBalanceAPP->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grdBalanceAPP->horizontalHeader()->setMinimumHeight(4 * grdBalanceAPP->fontMetrics().height());
    QStringList visibles;
    QList<int> anchos;
    for (const Columna& c : kColumnas) {
        const QString campo = QString::fromLatin1(c.campo);
        visibles << campo;
        anchos << c.ancho;
        QString titulo = QString::fromUtf8(c.titulo);
        titulo.replace(QStringLiteral("%1"), sEjercicio);
        grdBalanceAPP->FijaTitulo(campo, titulo);
    }
    grdBalanceAPP->FijaDisposicion(visibles, anchos);
    v->addWidget(grdBalanceAPP, 1);
    Pie = new PieGrilla(grdBalanceAPP, pagina);
    Pie->setObjectName(QStringLiteral("PieBalanceAPP"));
    Pie->FijaTexto(QStringLiteral("descrip"), QStringLiteral("Sub Total Cuentas de Balance"));
    // Amounts line up at the right; their sums read with thousands separated.
    for (const QString& monto : Balance::Montos()) {
        grdBalanceAPP->FijaAlineacion(monto, Qt::AlignRight | Qt::AlignVCenter);
        Pie->FijaMiles(monto);
    }
    v->addWidget(Pie);

    auto* botones = new QHBoxLayout;
    cmdDetalleBalance = Boton(QStringLiteral("cmdDetalleBalance"), QStringLiteral("&Detalle"), pagina);
    CmdEliminar = Boton(QStringLiteral("CmdEliminar"), QStringLiteral("&Eliminar"), pagina);
    CmdImportar = Boton(QStringLiteral("CmdImportar"), QStringLiteral("&Importar"), pagina);
    cmdArchivo = Boton(QStringLiteral("cmdArchivo"), QStringLiteral("Generar &Archivo"), pagina);
    for (QPushButton* b : {cmdDetalleBalance, CmdEliminar, CmdImportar, cmdArchivo}) botones->addWidget(b);
    botones->addStretch();
    v->addLayout(botones);

    connect(cmdDetalleBalance, &QPushButton::clicked, this, [this] { cmdDetalleBalance_Click(); });
    connect(CmdEliminar, &QPushButton::clicked, this, [this] { CmdEliminar_Click(); });
    connect(CmdImportar, &QPushButton::clicked, this, [this] { CmdImportar_Click(); });
    connect(cmdArchivo, &QPushButton::clicked, this, [this] { cmdArchivo_Click(); });
    connect(grdBalanceAPP, &Grilla::DobleClick, this, [this] {
        if (!w_->bHistorico) cmdDetalleBalance_Click();
    });
}

QString PestanaBalanceFQVH::RucDeclaracion() const {
    return w_->iAccion == 0 ? w_->CmbRuc->currentText().left(11).trimmed() : w_->TxtNumRuc->text();
}

int PestanaBalanceFQVH::Plan() const { return w_->Opcion(QStringLiteral("OptPlan"))->Seleccion(); }

void PestanaBalanceFQVH::Enlaza() {
    // A sent copy is only looked at: nothing done on it could be kept.
    for (QPushButton* b : {cmdDetalleBalance, CmdEliminar, CmdImportar}) b->setEnabled(!w_->bHistorico);
    if (!grdBalanceAPP->FijaConsulta(dbBase.Conexion(), kOrigen))
        MuestraFallo({BaseDatos::ErrorDe(grdBalanceAPP->UltimoErrorSql(), kOrigen)});
}

void PestanaBalanceFQVH::Resuma(bool casillas) {
    Balance::Totales t{};
    try {
        t = Balance::TotalesBalance();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    for (int i = 0; i < 16; ++i) Pie->FijaTexto(Balance::Montos()[i], t[static_cast<size_t>(i)].Texto());
    if (!casillas) return;
    const Balance::Resultado r = Balance::ResultadoEjercicio(t);
    ModeloCasillas& m = w_->Modelo();
    // The trial balance is no change of the return's own: leaving asks nothing on its account.
    const bool cambio = w_->AlgunCambio();
    m.FijaTexto(240, r.c240);
    m.FijaTexto(241, r.c241);
    m.FijaTexto(242, r.c242);
    m.FijaTexto(243, r.c243);
    w_->FijaAlgunCambio(cambio);
}

void PestanaBalanceFQVH::cmdDetalleBalance_Click() {
    const QString codigo = Vb::Texto(grdBalanceAPP->Valor(QStringLiteral("codigo"))).trimmed();
    if (codigo.isEmpty()) {
        oUtilidad.MuestraMensaje(QStringLiteral("Tiene que seleccionar el registro a modificar."), QStringLiteral("Error"));
        return;
    }
    sCuentaBalance = codigo;
    const int fila = grdBalanceAPP->FilaActual();
    AbreVentana(QStringLiteral("frmDetalleBalance"));
    Resuma();
    Enlaza();
    grdBalanceAPP->FijaFilaActual(fila);
}

void PestanaBalanceFQVH::CmdEliminar_Click() {
    if (grdBalanceAPP->Filas() == 0) return;
    const QString pregunta =
        QStringLiteral("¿Confirma que va a eliminar la información ingresada en el balance?") + QStringLiteral("\r\n\r\n");
    if (Mensajes::Muestra(pregunta, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, w_->windowTitle()) != Msg::RSi) return;
    {
        CursorOcupado ocupado;
        try {
            Transaccion t;
            if (Plan() < 0)
                EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVUBALANCE"));
            else
                Balance::LlenaCuentas(QString::number(Plan()), false);
            if (!t.Confirma()) throw FalloSQL{t.Error()};
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
            return;
        }
    }
    Resuma();
    Enlaza();
    bBalanceIngresado = false;
}

void PestanaBalanceFQVH::CmdImportar_Click() {
    try {
        if (Balance::ExisteBalance()) bBalanceIngresado = true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    if (bBalanceIngresado &&
        Mensajes::Muestra(QStringLiteral("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?"),
                          Msg::SiNo | Msg::Pregunta | Msg::Defecto2, QStringLiteral("Confirmar")) != Msg::RSi)
        return;
    // The open return's taxpayer, whatever the status bar shows.
    AbreVentana(QStringLiteral("frmTransferencia"),
                {{"sRuc", RucDeclaracion()}, {"sRazon", w_->TxtRazon->text().trimmed()}});
    Enlaza();
    bBalanceIngresado = true;
    Resuma();
}

void PestanaBalanceFQVH::cmdArchivo_Click() {
    if (grdBalanceAPP->Filas() == 0) return;
    const int fila = grdBalanceAPP->FilaActual();
    const QString ruc = RucDeclaracion();
    // The file is named after the taxpayer: only a valid RUC names it, inside the TMP folder.
    if (!oUtilidad.ValidaRuc(ruc)) {
        Mensajes::Error(QStringLiteral("Debe seleccionar un Contribuyente."), w_->windowTitle());
        return;
    }
    const QString nombre = Balance::NombreArchivo(ruc);
    const QString ruta = QDir(sRutaTmp).filePath(nombre);
    {
        CursorOcupado ocupado;
        TextoWin::ArchivoTexto archivo;
        if (!archivo.Abre(ruta)) {
            Mensajes::Error(QStringLiteral("No se puede crear el archivo ") + ruta + u'\n' + archivo.Fallo().Mensaje(),
                            w_->windowTitle());
            return;
        }
        try {
            Balance::ArchivoCabQVG(archivo, w_->sRuc);
            Balance::ArchivoDetQVG(archivo);
        } catch (const FalloSQL& f) {
            archivo.Cierra();
            MuestraFallo(f);
            return;
        }
        if (!archivo.Cierra()) {
            Mensajes::Error(QStringLiteral("No se puede escribir el archivo ") + ruta + u'\n' + archivo.Fallo().Mensaje(),
                            w_->windowTitle());
            return;
        }
    }
    Mensajes::Informacion(QStringLiteral("La declaración se encuentra en el directorio ") + sRutaTmp +
                              QStringLiteral(" con el nombre: ") + nombre,
                          w_->windowTitle());
    Enlaza();
    grdBalanceAPP->FijaFilaActual(fila);
}
