#include "ListaVehiculos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FilaBotones.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Mensajes.h"
#include "SustitutosVeh.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"

using namespace Casillas;

namespace {

const char* const kTexto710 = "Número TOTAL de Vehículos de propiedad y/o en posesión de la Empresa ";
const char* const kTexto711 =
    "Número total de Vehículos asignados a actividades de dirección, representación y Administración "
    "(Deducibles o no "
    "deducibles) ";
const QString kMenor = QStringLiteral(
    "Sr. Contribuyente el número de vehículos totales de su propiedad y/o posesión no puede ser inferior al "
    "número de "
    "vehículos que está informando, por favor revise y corrija");

ListaValores SiNo() { return {{"1", "SI"}, {"0", "NO"}}; }

DefListaDetalle Definicion() {
    DefListaDetalle d;
    d.tabla = QStringLiteral("TMPFQVWvehic");
    // The category shows twice: as stored, and as its cylinder capacity.
    d.origen = QStringLiteral("SELECT *, cod_categ AS cod_categ_cc FROM TMPFQVWvehic");
    d.columnas = {
        {"cod_categ", "Categoría de Vehículo", nullptr, 1200},
        {"cod_categ_cc", "Centímetros Cúbicos (cc)", nullptr, 2000},
        {"des_placa", "Placa", nullptr, 1200},
        {"fec_ing", "Fecha de Ingreso al patrimonio", "dd/mm/yyyy", 1500},
        {"mto_adq", "Costo de Aqduisición", "###,###,###,###", 1500},
        {"cod_condicion", "Condición", nullptr, 1300},
        {"cod_actividad", "Actividad", nullptr, 1500},
        {"mto_alquiler", "Gastos de  Alquiler", "###,###,###,###", 1300},
        {"mto_dep", "Gastos de Depreciación", "###,###,###,##0", 1300},
        {"mto_com", "Gastos de Combustible", "###,###,###,##0", 1300},
        {"mto_otros", "Otros Gastos de Funcionamiento", "###,###,###,##0", 1500},
        {"mto_gasto", "Gastos Contabilizados", "###,###,###,##0", 1500},
        {"ind_ded_gasto", "¿Identifica a este vehículo a efectos de deducción de Gastos?", nullptr, 2000},
        {"ind_sustitucion", "¿El vehículo identificado ha sido sustituido?", nullptr, 2000},
    };
    d.listas = {
        {QStringLiteral("cod_categ_cc"),
         [] {
             return ListaValores{
                 {"A2", "De 1,051 a 1,500 cc."}, {"A3", "De 1,501 a 2,000 cc."}, {"A4", "Mas de 2,000 cc."}};
         }},
        {QStringLiteral("cod_condicion"),
         [] {
             return ListaValores{{"1", "Propio"}, {"2", "Alquilado"}, {"3", "Cedido en Uso"}};
         }},
        {QStringLiteral("cod_actividad"),
         [] {
             return ListaValores{{"1", "DIRECCION"}, {"2", "ADMINISTRACION"}, {"3", "REPRESENTACION"}};
         }},
        {QStringLiteral("ind_ded_gasto"), SiNo},
        {QStringLiteral("ind_sustitucion"), SiNo},
    };
    d.columnaSeleccion = QStringLiteral("cod_categ");
    d.dialogo = QStringLiteral("frmDetVehiculos");
    d.columnasDatos = {QStringLiteral("cod_categ"), QStringLiteral("des_placa")};
    d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    d.sinFilasEliminar = {QStringLiteral("No existen datos para eliminar.")};
    d.pregunta = QStringLiteral("¿ Esta seguro de eliminar el registro ? ");
    d.primeraTrasNo = true;
    d.borrados = {Borrado::Por(QStringLiteral("TMPFQVWvehic"),
                               {QStringLiteral("cod_categ"), QStringLiteral("des_placa")})};
    d.recuerdaPosicion = true;
    return d;
}

// A count as the checks read it: separators dropped, an empty box 0.
Decimal Numero(const QLineEdit* e) {
    return Vb::ValDec(FormatoTexto(e->text(), QStringLiteral("##############0")));
}

}  // namespace

frmVehiculos::frmVehiculos(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral("Información de Vehículos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto caja = [this, g](int casilla, const char* texto, const char* etiqueta, int fila) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(QString::fromLatin1(etiqueta));
        l->setWordWrap(true);
        auto* n = new QLabel(QString::number(casilla), this);
        auto* c = new CajaImporte(this);
        c->setObjectName(QStringLiteral("txtValor(%1)").arg(casilla));
        c->setAlignment(Qt::AlignRight);
        c->FijaFormatos(QString(), QStringLiteral("#,###,###,##0"));
        c->FijaFiltro(
            [](int k) { return oUtilidad.TeclaNumerica(oUtilidad.TeclaMayuscula(k), false, 0, 0); });
        // Fifteen digits, as the casilla holds, from the start: a longer count
        // overflowed when the box showed it grouped.
        c->setMaxLength(15);
        g->addWidget(l, fila, 0);
        g->addWidget(n, fila, 1);
        g->addWidget(c, fila, 2);
        return c;
    };
    txtValor710 = caja(710, kTexto710, "Label1", 0);
    txtValor711 = caja(711, kTexto711, "Label2", 1);
    g->setColumnStretch(0, 1);
    v->addLayout(g);

    auto* marco = new QGroupBox(QStringLiteral("Detalle de los vehículos asignados a actividades de "
                                               "dirección, representación y Administración "),
                                this);
    auto* mv = new QVBoxLayout(marco);
    grdVehiculos = new Grilla(marco);
    grdVehiculos->setObjectName(QStringLiteral("grdVehiculos"));
    mv->addWidget(grdVehiculos, 1);
    QList<QPushButton*> b;
    mv->addLayout(FilaBotones(
        marco,
        {{"cmdVehiculos(0)", "&Nuevo"}, {"cmdVehiculos(1)", "&Modificar"}, {"cmdVehiculos(2)", "&Eliminar"}},
        b, Alineacion::Izquierda));
    v->addWidget(marco, 1);
    v->addLayout(FilaBotones(this, {{"CmdGrabar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}}, b));
    for (int i = 0; i < 3; ++i) cmdVehiculos[i] = b[i];
    CmdGrabar = b[3];
    cmdCancelar = b[4];
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    resize(1100, 520);
}

void frmVehiculos::Form_Load() {
    lista_ = new ListaDetalle(Definicion(), this, grdVehiculos,
                              {cmdVehiculos[0], cmdVehiculos[1], cmdVehiculos[2]});
    lista_->antes = [this](ListaDetalle::Accion a) {
        return a != ListaDetalle::Accion::Nuevo || ValidaCasillas();
    };
    lista_->despues = [this](ListaDetalle::Accion a) {
        if (a != ListaDetalle::Accion::Eliminar || !lista_->Borro()) return;
        // Casilla 712 follows the substituted vehicles that are left ("0" when none).
        try {
            EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("712"),
                           SumaGastoSustituidos(sRuc).Texto(), sRuc, sEjercicio);
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
    };
    lista_->Enlaza();
    CargaCasillaDet();
    if (bHistorico) {
        // A sent copy is shown, never changed.
        lista_->SoloLectura();
        txtValor710->setReadOnly(true);
        txtValor711->setReadOnly(true);
        CmdGrabar->setEnabled(false);
    }
}

void frmVehiculos::CargaCasillaDet() {
    try {
        const auto filas = LeeCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{710, 711}});
        for (auto it = filas.begin(); it != filas.end(); ++it)
            Caja(it.key())->setText(
                FormatoTexto(it.value(), QStringLiteral("###,###,###,##0;(###,###,###,##0)")));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

void frmVehiculos::BorrarCasillaDet() {
    BorraCasillas(TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{710, 711}});
}

bool frmVehiculos::ValidaCasillas() {
    const QString t710 = txtValor710->text(), t711 = txtValor711->text();
    const struct {
        bool falla;
        QString mensaje;
    } reglas[] = {
        {Numero(txtValor710) < Numero(txtValor711), kMenor},
        {t710 == QLatin1String("0"),
         QStringLiteral("El número TOTAL de Vehículos de propiedad y/o en posesión de la "
                        "Empresa debe ser mayor a cero ")},
        {t710.isEmpty(),
         QStringLiteral("Ingrese el número TOTAL de Vehículos de propiedad y/o en posesión de la Empresa ")},
        {t711 == QLatin1String("0"),
         QStringLiteral("El número total de Vehículos asignados a actividades de dirección, representación y "
                        "Administración (Deducibles o no deducibles) debe ser mayor a cero ")},
        {t711.isEmpty(),
         QStringLiteral("Ingrese el número total de Vehículos asignados a actividades de dirección, "
                        "representación y Administración (Deducibles o no deducibles)")},
    };
    for (const auto& r : reglas)
        if (r.falla) {
            Mensajes::Muestra(r.mensaje, Msg::Critico, windowTitle());
            return false;
        }
    return true;
}

void frmVehiculos::GrabaCasillas() {
    Transaccion t;
    BorrarCasillaDet();
    EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("710"), txtValor710->text(), sRuc, sEjercicio);
    EscribeCasilla(TablaCasillas::TMPFQVWDET, QStringLiteral("711"), txtValor711->text(), sRuc, sEjercicio);
    if (!t.Confirma()) throw FalloSQL{dbBase.ErrorDe(dbBase.Conexion().lastError())};
}

void frmVehiculos::Grabar() {
    if (bHistorico) return;
    if (Numero(txtValor710) < Numero(txtValor711)) {
        Mensajes::Muestra(kMenor, Msg::Critico, windowTitle());
        return;
    }
    if (lista_->Filas() < 1) {
        Mensajes::Muestra(QStringLiteral("Sr. Contribuyente debe ingresar algún vehículo "), Msg::Critico,
                          windowTitle());
        return;
    }
    try {
        CursorOcupado ocupado;
        GrabaCasillas();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    accept();
}
