// Opening of the casilla assistants and the vehicle-expense casillas.
#include <QSqlQuery>

#include "Base.h"
#include "FrmQVH.h"
#include "ResguardoFQVH.h"
#include "ListaDetalle.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "detalle/SeccionesFQVH.h"
#include "grabacion/Grabacion.h"

using namespace Casillas;

namespace {

QString Plano(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Decimal::DesdeDouble(v.toDouble()).Texto();
    return Vb::Texto(v);
}

const QHash<int, const char*>& TitulosEF() {
    static const QHash<int, const char*> k = {
        {301, "Ingrese el Detalle de Clientes : "},
        {303, "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "},
        {304, "Ingrese el Detalle de Cuentas por Cobrar Diversas : "},
        {335, "Ingrese el Detalle de Proveedores : "},
        {337, "Ingrese el Detalle de Cuentas por Pagar Diversas : "},
        {361, "Ingrese el Detalle de Cuentas por cobrar comerciales - terceros : "},
        {362, "Ingrese el Detalle de Cuentas por cobrar comerciales - relacionadas : "},
        {364, "Ingrese el Detalle de Cuentas por Cobrar Diversas - terceros : "},
        {365, "Ingrese el Detalle de Cuentas por Cobrar Diversas - relacionadas : "},
        {367, "Ingrese el Detalle de Estimación de Cuentas de Cobranza Dudosa : "},
        {404, "Ingrese el Detalle de Ctas por pagar comerciales - terceros : "},
        {405, "Ingrese el Detalle de Ctas por pagar comerciales - relacionadas : "},
        {407, "Ingrese el Detalle de Ctas por Pagar Diversas - terceros : "},
        {408, "Ingrese el Detalle de Ctas por Pagar Diversas - relacionadas : "}};
    return k;
}

struct Llamada {
    QString clave, sValor, sCasilla;
    QVariantList vDatos;
    short iAccion = -1;  // -1: the window's own
};

}  // namespace

bool FrmQVH::AbreAsistente(int n) {
    auto texto = [this](int c) { return modelo_.Texto(c); };
    auto vale = [this](int c) { return Casillas::Lee(modelo_.Texto(c)); };
    const QString cas = QString::number(n);
    const bool internacional = opciones_.value(QStringLiteral("optRentasInternacionales"))->Seleccion() == 1;
    Llamada l;
    switch (n) {
    case 128: l = {QStringLiteral("frmanexo128"), {}, {}, {}}; break;
    case 126: case 130: case 131: l = {QStringLiteral("frmAnexo") + cas, texto(n), cas, {}}; break;
    case 127: l = {QStringLiteral("frmAnexo127"), texto(127), {}, {}}; break;
    case 123: l = {QStringLiteral("frmAnexo123"), texto(123), {}, {}}; break;
    case 136: case 125: case 129: l = {QStringLiteral("frmAnexo136"), texto(n), cas, {}}; break;
    case 227: l = {QStringLiteral("frmAnexo227"), texto(227), {}, {}}; break;
    case 278: l = {QStringLiteral("frmAnexo278"), texto(278), {}, {}}; break;
    case 103:
        l = {QStringLiteral("frmAnexo103"), texto(106), texto(108),
             {vale(100).ADouble(), (vale(473) + vale(463) + vale(475) + vale(476)).Texto(),
              (vale(473) + vale(461) + vale(475) + vale(476)).Texto(), vale(101).Texto(),
              internacional ? QStringLiteral("1") : QStringLiteral("0")}};
        break;
    case 105:
        l = {QStringLiteral("frmAnexo105"), texto(106), texto(108), {internacional ? QStringLiteral("1") : QStringLiteral("0")}};
        break;
    case 108: {
        QVariantList d;
        for (int c : {106, 107, 108})
            d << ValorPlano(FormatoTexto(texto(c), QStringLiteral("############"))).Abs().Texto();
        l = {QStringLiteral("frmAnexo108"), {}, {}, d};
        break;
    }
    case 317: case 380: case 381: case 382:
        sCasillaAnexo = cas;
        l = {QStringLiteral("frmanexo317A"), cas, cas, {}};
        break;
    case 328: case 383:
        sCasillaAnexo = cas;
        l = {QStringLiteral("frmanexo328B"), cas, cas, {}};
        break;
    case 477: case 486: l = {QStringLiteral("frmpergan"), cas, cas, {texto(n), QString(), QString(), QString()}}; break;
    case 461: case 473: case 475: case 476:
        l = {QStringLiteral("frmpergan2015"), cas, cas, {texto(n), QString(), QString(), QString()}};
        break;
    case 464: l = {QStringLiteral("frmcostos"), {}, {}, {vale(464).Abs().ADouble(), QString(), texto(464).trimmed()}}; break;
    case 876:
        if (opciones_.value(QStringLiteral("optAutos"))->Seleccion() != 1) {
            Mensajes::Muestra(QStringLiteral("Indique si está deduciendo gastos de vehículos a que se refiere el inciso "
                                             "w) del Art. 37° de la Ley."),
                              Msg::Informacion);
            return true;
        }
        l = {QStringLiteral("frmVehIngresosNetos"), {}, {}, {}};
        break;
    case 877:
        if (texto(876).isEmpty()) {
            Mensajes::Muestra(QStringLiteral("Primero debe determinar sus ingresos netos anuales"), Msg::Informacion);
            return true;
        }
        l = {QStringLiteral("frmVehiculos"), {}, {}, {QString(), QString()}, 1};
        break;
    default:
        if (!TitulosEF().contains(n)) return true;
        l = {QStringLiteral("frasiscasillasef"), {}, {}, {cas, QString::fromUtf8(TitulosEF().value(n))}};
        break;
    }
    // The assistant's work is the box's change: what it writes is the
    // user's own edit, what it empties elsewhere is asked as the box is left.
    resguardo_->EntraCaja(n);
    const qsizetype escrito = dbBase.Diario().size();
    QVariant r;
    {
        resguardo_->AsistenteAbierto(true);
        struct Cierra {
            ResguardoFQVH& g;
            ~Cierra() { g.AsistenteAbierto(false); }
        } cierra{*resguardo_};
        r = AbreDetalle(sRuc, l.iAccion >= 0 ? l.iAccion : static_cast<short>(iAccion), l.clave, l.sValor, l.sCasilla,
                        bHistorico, sCorrel, l.vDatos);
    }
    resguardo_->FilasPropias(escrito);
    // No window (one not in this build) or no result: the box keeps what it
    // holds, so a stored amount is neither emptied nor recalculated.
    if (!r.isValid() || !Ventanas::Registrada(Ventanas::ClaseDeClave(l.clave))) return false;
    // The box takes the result as it shows an amount it holds: in its display
    // picture, whether or not the focus comes back to it as the window
    // closes. Its sign and separators are those of the box, not of the
    // window that gave it; a focus that comes back later shows the box's
    // focus picture of it, and leaving gives back this same text.
    const QString valor = n == 877 ? QString() : Plano(r);
    // The figure it held, given back (the window left with "Cancelar", or
    // its rows as they were), is no change: nothing is worked out again.
    modelo_.Reformatea(n, AlSalir(n, valor, modelo_.Habilitada(n), TipoDocRepLegal()).texto,
                       ParentesisSinSigno(n));
    // The income statement's assistants accepted with nothing in their
    // detail enter nothing: a "0" shown then would be the zero a save writes
    // for an empty box, which a stored return shows blank.
    if ((n == 461 || n == 473 || n == 475 || n == 476) && Casillas::Lee(modelo_.Texto(n)).EsCero() &&
        !Grabacion::GrupoConCifras(n))
        modelo_.FijaTexto(n, QString());
    Eventos::DejaPasar();
    if (QLineEdit* e = cajas_.value(n)) e->setFocus();
    Eventos::DejaPasar();
    focusNextChild();
    if ((n == 876 && !modelo_.Texto(876).isEmpty()) || n == 877) CalculaCasVeh();
    // The vehicles entered through 877 are the rows of this window's vehicles
    // grid too: it shows them now, not at its next button.
    if (n == 877)
        if (ListaDetalle* vehiculos = secciones_->Seccion(QStringLiteral("dtaVehiculos"))) vehiculos->Refresca();
    return true;
}

void FrmQVH::CalculaCasVeh() { calc_.CalculaCasVeh(); }
