#include "Ventanas.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "Anticipadas.h"
#include "Mensajes.h"
#include "Pantalla.h"
#include "Vb.h"

Ventana::Ventana(QWidget* parent) : QDialog(parent) {}

// When the window goes, its controls go after its own parts, and the box that
// had the focus still reacts to losing it: cut every connection from a control
// to the window first, so no handler runs on a window that is half gone.
Ventana::~Ventana() {
    for (QObject* c : findChildren<QObject*>()) QObject::disconnect(c, nullptr, this, nullptr);
}

void Ventana::Carga() {
    if (cargada_) return;
    cargada_ = true;
    Form_Load();
}

namespace {

QHash<QString, FabricaVentana>& Fabricas() {
    static QHash<QString, FabricaVentana> f;
    return f;
}
QHash<QString, QPointer<QDialog>>& Referencias() {
    static QHash<QString, QPointer<QDialog>> r;
    return r;
}
Ventanas::Mostrador g_mostrador;
ImpresorDirecto g_impresor;

// ---- The key table of the window-opening protocol ----

enum class F {  // where a member's value comes from
    Ruc,
    Accion,
    AccionByte,
    Historico,
    Correl,
    Valor,
    Casilla,
    Item,        // element n as text
    ItemInt16,   // element n as a 16-bit integer
    ItemInt32,   // element n as a 32-bit integer
    ValorInt16,  // numeric value of sValor rounded to a 16-bit integer
    ItemEsUno,   // element n equals "1"
    ItemFlag,    // element n as a flag
    ItemDouble,  // element n without blanks as a number
    Valor13,     // sValor formatted "############0"
    // The number of a detail row (a project, an international income): element
    // n as text, so the sent copy's number keeps sCorrel to itself; an opener
    // that leaves element n out or empty still hands it over in sCorrel.
    FilaDetalle,
};
enum class Si { Siempre, Casilla539, CasillaUnoDos, ValorUnoDos };
struct M {
    const char* miembro;
    F fuente;
    int n = 0;
    Si cuando = Si::Siempre;
};
enum class R { Nada, Vacio, Miembro, Caja, Etiquetas };
struct Fila {
    const char* clave;
    const char* clase;  // nullptr: the key returns at once
    std::vector<M> miembros;
    R resultado = R::Vacio;
    const char* que = nullptr;  // member or box name
};

std::vector<M> Cuatro(bool byte = false) {
    return {{"sRuc", F::Ruc}, {"iAccion", byte ? F::AccionByte : F::Accion}, {"bHistorico", F::Historico},
            {"sCorrel", F::Correl}};
}
std::vector<M> Mas(std::vector<M> a, std::initializer_list<M> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Fila>& Tabla() {
    static const std::vector<Fila> t = {
        {"frmDetVehiculosSus", "frmDetVehiculosSus", Mas(Cuatro(true), {{"sCategoria", F::Item, 0}, {"sPlaca", F::Item, 1}})},
        {"frmVehIngresosNetos", "frmVehIngresosNetos", {{"sRuc", F::Ruc}, {"iAccion", F::Accion}, {"bHistorico", F::Historico}}, R::Miembro, "sTotal"},
        {"frmvehcas706", "frmvehcas706", Mas(Cuatro(), {{"iDias", F::ItemInt32, 0}, {"TotIni", F::Item, 1}}), R::Miembro, "sTotal"},
        {"frmvehcas705", "frmvehcas705", Mas(Cuatro(), {{"TotIni", F::Item, 0}}), R::Miembro, "sTotal"},
        {"frmConvenio", nullptr, {}, R::Nada},
        {"frmSujeto", nullptr, {}, R::Nada},
        {"frmrentaInternacional", "frmRentaInternacional", Mas(Cuatro(), {{"sCorrel_rta", F::FilaDetalle, 0}})},
        {"frmAdicDeducOtros", "frmAdicDeducOtros",
         Mas(Cuatro(), {{"TotIni", F::Valor}, {"sCasilla", F::Casilla}, {"sNumAnexo", F::Item, 0}, {"sEtiqueta", F::Item, 1},
                        {"sCas100", F::Item, 2}, {"uit", F::Item, 3}, {"sCas101", F::Item, 4, Si::Casilla539}}),
         R::Miembro, "sTotal"},
        {"frmDetalleDirecto", "frmDetalleDirecto",
         Mas(Cuatro(), {{"sTipo", F::Item, 0}, {"sVinculo", F::Item, 1}, {"sProyecto", F::Item, 2}, {"sCorrelProyecto", F::FilaDetalle, 3}})},
        {"frmDetalleExportaciones", "frmDetalleExportaciones", Mas(Cuatro(), {{"sNumDam", F::Item, 0}, {"sNumFactura", F::Item, 1}})},
        {"frmpergan2015", "frmPerGan2015",
         Mas(Cuatro(), {{"nCas", F::ValorInt16}, {"TotIni", F::Item, 0}, {"sNumAnexo", F::Item, 1}, {"sNumLote_Con", F::Item, 2}, {"sTipo", F::Item, 3}}),
         R::Miembro, "sTotal"},
        {"frmMinOtros", "frmMinOtros",
         Mas(Cuatro(), {{"nCas", F::ValorInt16}, {"TotIni", F::Item, 0}, {"sNumAnexo", F::Item, 1}, {"sNumLote_Con", F::Item, 2}}),
         R::Miembro, "sTotal"},
        {"frmcostos", "frmcostos", Mas(Cuatro(), {{"TotIni", F::Item, 0}, {"sNumAnexo", F::Item, 1}, {"sValCas", F::Item, 2}}), R::Miembro, "sTotal"},
        {"frmcabEmpresarial", "frmcabEmpresarial", Mas(Cuatro(), {{"sDesProy", F::Item, 0}}), R::Nada},
        {"DetAdicionesMH", "DetAdicionesMH",
         {{"sRuc", F::Ruc}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}, {"sNumAnexo", F::Item, 0}, {"sNumLote_Con", F::Item, 1}, {"sTipo", F::Item, 2}},
         R::Miembro, "sTotal"},
        {"DetDeduccionesMH", "DetDeduccionesMH",
         {{"sRuc", F::Ruc}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}, {"sNumAnexo", F::Item, 0}, {"sNumLote_Con", F::Item, 1}, {"sTipo", F::Item, 2}},
         R::Miembro, "sTotal"},
        {"frmImportarSocios", "frmImportarSocios", {{"sRuc", F::Ruc}, {"sRegActuales", F::Item, 0}}},
        {"frmOperacFinancieras", "frmOperacFinancieras",
         Mas(Cuatro(), {{"sIndTipo", F::Item, 0}, {"sCorrContrato", F::Item, 1}, {"sTipDocumento", F::Item, 2}, {"sNumDocumento", F::Item, 3}})},
        {"frmPerdidasExtraord", "frmPerdidasExtraord", Mas(Cuatro(), {{"sNumPerdida", F::Item, 0}})},
        {"frmDetalleSocios", "frmDetalleSocios", Mas(Cuatro(true), {{"sTipoSocio", F::Item, 0}, {"sTipoDoc", F::Item, 1}, {"sNumDoc", F::Item, 2}})},
        {"frmVehiculos", "frmVehiculos", Mas(Cuatro(true), {{"sCategoria", F::Item, 0}, {"sPlaca", F::Item, 1}})},
        {"frmDetVehiculos", "frmDetVehiculos", Mas(Cuatro(true), {{"sCategoria", F::Item, 0}, {"sPlaca", F::Item, 1}})},
        {"frmAnexo123", "frmLstDetFuenteExt", Cuatro(true), R::Miembro, "sTotal"},
        {"frmAnexo136", "frmLstDetalleCredReinvers",
         Mas(Cuatro(true), {{"sCasilla", F::Casilla}, {"sNumAnexo", F::Item, 0, Si::CasillaUnoDos},
                            {"sNumLote_Con", F::Item, 1, Si::CasillaUnoDos}, {"sTipo", F::Item, 2, Si::CasillaUnoDos}}),
         R::Miembro, "sTotal"},
        {"frmAdicDeduc", "frmAdicDeduc",
         Mas(Cuatro(), {{"TotIni", F::Valor}, {"sCasilla", F::Casilla}, {"sNumAnexo", F::Item, 0}, {"sTipoAdicDeduc", F::Item, 1}}),
         R::Miembro, "sTotal"},
        {"frmDetalleMermas", "frmDetalleMermas",
         Mas(Cuatro(), {{"sIndInfTecnico", F::Item, 0}, {"sNumInfTecnico", F::Item, 1}, {"sTipDocumento", F::Item, 2}, {"sNumDocumento", F::Item, 3}})},
        {"frmDetalleDesuso", "frmDetalleDesuso",
         Mas(Cuatro(), {{"stipActivo", F::Item, 0}, {"sNumInfTecnico", F::Item, 1}, {"sTipDocumento", F::Item, 2}, {"sNumDocumento", F::Item, 3}})},
        {"frmDetalleAlquileres", "frmDetalleAlquileres", Mas(Cuatro(), {{"sTipoDoc", F::Item, 0}, {"sNumDoc", F::Item, 1}})},
        {"frmDetalleDesmedros", "frmDetalleDesmedros",
         Mas(Cuatro(), {{"sIndDestrucc", F::Item, 0}, {"sTipDocumento", F::Item, 1}, {"sNumDocumento", F::Item, 2},
                        {"sIndJuzPaz", F::Item, 3}, {"sNumDesmedro", F::Item, 4}})},
        {"frmDetalleRegalias", "frmDetalleRegalias",
         Mas(Cuatro(), {{"sTipDocumento", F::Item, 0}, {"sNumDocumento", F::Item, 1}, {"sFechaContrato", F::Item, 2}})},
        {"frmFideicomiso", "frmFideicomiso",
         Mas(Cuatro(true), {{"sTipoDocFide", F::Item, 0}, {"sNroDocFide", F::Item, 1}, {"sTipoEmpFidu", F::Item, 2}, {"sRazonFidu", F::Item, 3},
                            {"sTipoDocBen", F::Item, 4}, {"sNroDocBen", F::Item, 5}, {"sCodPatFide", F::Item, 6}})},
        {"frmDetalleFuenteExt", "frmDetalleFuenteExt",
         Mas(Cuatro(true), {{"sCodPais", F::Item, 1}, {"sCodDocExt", F::Item, 2}, {"sNumDocExt", F::Item, 3}})},
        {"frmDetInverAmazoniaIng", "frmDetInverAmazoniaIng",
         {{"sRuc", F::Ruc}, {"iAccion", F::AccionByte}, {"sCasilla", F::Item, 0}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}, {"sNumRuc", F::Item, 1}}},
        {"frmDetalleCredReinversIng", "frmDetalleCredReinversIng",
         {{"sRuc", F::Ruc}, {"iAccion", F::AccionByte}, {"sCasilla", F::Valor}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl},
          {"sTipoNorma", F::Item, 0}, {"sNumNorma", F::Item, 1}, {"sDetNorma", F::Item, 2}, {"sArticNorma", F::Item, 3},
          {"sNumAnexo", F::Item, 4, Si::ValorUnoDos}, {"sNumLote_Con", F::Item, 5, Si::ValorUnoDos}, {"sTipo", F::Item, 6, Si::ValorUnoDos}}},
        {"frmInverExtranjero", "frmInverExtranjero",
         Mas(Cuatro(true), {{"sEmpresa", F::Item, 0}, {"sPais", F::Item, 1}, {"sVinculo", F::Item, 2}, {"sOperacion", F::Item, 3}})},
        {"frmDetalleMineras", "frmDetalleMineras",
         Mas(Cuatro(), {{"sNumAnexo", F::Item, 0}, {"sNumConcesion", F::Item, 1}, {"bActivaRei", F::ItemEsUno, 2}, {"bSinConvenio", F::ItemFlag, 3}})},
        {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos",
         Mas(Cuatro(), {{"sNumAnexo", F::Item, 0}, {"sNumLote", F::Item, 1}, {"bActivaRei", F::ItemEsUno, 2}, {"bActivaPerdOtrCont", F::ItemEsUno, 3}})},
        {"frmGastosNoDomDet", "frmGastosNoDomDet",
         Mas(Cuatro(true), {{"sTipoDoc", F::Item, 0}, {"sNumeroDoc", F::Item, 1}, {"sCodServ", F::Item, 2}, {"sCodPais", F::Item, 3}})},
        {"frmAsistGastosSujRet", "frmAsistGastosSujRet",
         Mas(Cuatro(), {{"sTipoDoc", F::Item, 0}, {"sNumeroDoc", F::Item, 1}, {"sCodPais", F::Item, 2}}), R::Etiquetas},
        {"frmNoDomic", "frmNoDomic", Cuatro()},
        {"frasiscasillasefimp", "frmImportarCasEF", {{"sCasilla", F::Item, 0}, {"sRuc", F::Ruc}}},
        {"frasiscasillasefing", "frmAsisCasillasEFIng",
         {{"sRuc", F::Ruc}, {"iAccion", F::AccionByte}, {"sCasilla", F::Item, 0}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl},
          {"sTipoDoc", F::Item, 1}, {"sNumDoc", F::Item, 2}},
         R::Caja, "txtSaldo"},
        {"frasiscasillasef", "frmAsisCasillasEF",
         {{"sRuc", F::Ruc}, {"iAccion", F::AccionByte}, {"sCasilla", F::Item, 0}, {"sTitulo", F::Item, 1}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}},
         R::Caja, "TxtTotalImp"},
        {"frmanexo128", "FrmAnexo128", Cuatro(), R::Miembro, "sTotal"},
        {"frmAnexo130", "FrmAnexo130", Mas(Cuatro(), {{"sCasilla", F::Casilla}}), R::Miembro, "sTotal"},
        {"frmAnexo126", "FrmAnexo126", Mas(Cuatro(), {{"sCasilla", F::Casilla}}), R::Miembro, "dTotal"},
        {"frmAnexo131", "FrmAnexo131", Mas(Cuatro(), {{"sCasilla", F::Casilla}}), R::Miembro, "dTotal"},
        {"frmAnexo127", "frmSaldoFavorEjercAnt", Mas(Cuatro(), {{"sTotal", F::Valor13}}), R::Miembro, "sTotal"},
        {"frmAnexo103", "FrmAnexo103",
         {{"sRuc", F::Ruc}, {"iAccion", F::Accion}, {"sCasilla481", F::Valor}, {"sCasilla483", F::Casilla}, {"bHistorico", F::Historico},
          {"sCas100", F::Item, 0}, {"sParcial473", F::Item, 1}, {"sCorrel", F::Correl}, {"sParcial473Rep", F::Item, 2},
          {"sCas101", F::Item, 3}, {"sInter", F::Item, 4}},
         R::Miembro, "sTotal"},
        {"frmAnexo105", "FrmAnexo105", Mas(Cuatro(), {{"sInter", F::Item, 0}}), R::Miembro, "sTotal"},
        {"frmAnexo227", "frmListDetDonaciones", Cuatro(true), R::Miembro, "sTotal"},
        {"frmDetalleDonaciones", "frmDetalleDonaciones",
         Mas(Cuatro(), {{"sRucDonante", F::Item, 0}, {"sFecDonacion", F::Item, 1}, {"sTipoDonacion", F::Item, 2},
                        {"sTipoDocumento", F::Item, 3}, {"sModalidadDonacion", F::Item, 5}})},
        {"frmAnexo278", "frmListaDetEmpReorg", Cuatro(true), R::Miembro, "sTotal"},
        {"frmDetEmpresasReorg", "frmDetEmpresasReorg", Mas(Cuatro(true), {{"sNumRuc", F::Item, 1}})},
        {"frmAnexo108", "FrmAnexo108",
         Mas(Cuatro(), {{"sValor106", F::ItemDouble, 0}, {"svalor107", F::ItemDouble, 1}, {"dTotal", F::ItemDouble, 2}}),
         R::Miembro, "dTotal"},
        {"frmanexo317A", "FrmAnexo317A", Cuatro(), R::Miembro, "sTotal"},
        {"frmanexo328B", "FrmAnexo328B", Cuatro(), R::Miembro, "sTotal"},
        {"frmpergan", "frmPerGan",
         Mas(Cuatro(), {{"nCas", F::ValorInt16}, {"TotIni", F::Item, 0}, {"sNumAnexo", F::Item, 1}, {"sNumLote_Con", F::Item, 2}, {"sTipo", F::Item, 3}}),
         R::Miembro, "sTotal"},
        {"frmColabEmpresarial", "frmColabEmpresarial",
         Mas(Cuatro(), {{"sNumDocumento", F::Item, 0}, {"sTipDocumento", F::Item, 1}, {"sIndTipo", F::Item, 2}}), R::Nada},
        {"frmDetalleGastoPresentacion", "frmDetalleGastoPresentacion",
         Mas(Cuatro(), {{"sNumDocumento", F::Item, 0}, {"sTipDocumento", F::Item, 1}}), R::Nada},
        {"frmImportarGastoPresent", "frmImportarGastoPresent",
         {{"sRuc", F::Ruc}, {"sCasilla", F::Valor}, {"sCorrel", F::Correl}, {"sTipo", F::Item, 1}}, R::Miembro, "bEstado"},
        // The earlier edition's page preview; vDatos: period, form code, name,
        // with annexes, order number, control number, option, report code.
        {"frmVPrevia", "frmVPrevia",
         {{"sRuc", F::Ruc}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}, {"sPeriodo", F::Item, 0},
          {"sFormulario", F::Item, 1}, {"sRaSoc", F::Item, 2}, {"bAnexo", F::ItemFlag, 3}, {"sNOrdenR", F::Item, 4},
          {"sControl", F::Item, 5}, {"iOpcion", F::ItemInt16, 6}, {"sCodReporte", F::Item, 7}},
         R::Nada},
        // The payment import windows read the taxpayer from sRucActual, which
        // the opener sets; the prior-year loss dialog takes its mode, year and
        // amount from vDatos.
        {"FrmImportar", "FrmImportar", {}, R::Nada},
        {"frmImportAnticipo", "frmImportAnticipo", {}, R::Nada},
        {"frmPerdidaEjercAnt", "frmPerdidaEjercAnt",
         {{"sModoPerdida", F::Item, 0}, {"sAnhoPerdida", F::Item, 1}, {"sImportePerdida", F::Item, 2}}, R::Nada},
        {"frmExesoRem", "frmExesoRem",
         {{"sRuc", F::Ruc}, {"iAccion", F::AccionByte}, {"bHistorico", F::Historico}, {"sCorrel", F::Correl}, {"sNumAnexo", F::Item, 0},
          {"sCasilla", F::Casilla}, {"sTipo", F::Item, 1}},
         R::Miembro, "sTotalBase"},
    };
    return t;
}

QString Item(const QVariantList& v, int n) { return n < v.size() ? Vb::Texto(v[n]) : QString(); }

bool Cumple(Si c, const QString& sCasilla, const QString& sValor) {
    switch (c) {
        case Si::Siempre: return true;
        case Si::Casilla539: return sCasilla == QLatin1String("539");
        case Si::CasillaUnoDos: {
            const QString t = sCasilla.trimmed();
            return t == QLatin1String("1") || t == QLatin1String("2");
        }
        case Si::ValorUnoDos: {
            const QString t = sValor.trimmed();
            return t == QLatin1String("1") || t == QLatin1String("2");
        }
    }
    return false;
}

}  // namespace

bool AFlag(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString t = v.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
        return true;
    if (Vb::EsNumero(t)) return !Vb::ANumero(t).EsCero();
    return false;
}

namespace Ventanas {

void Registra(const QString& clase, FabricaVentana fabrica) { Fabricas().insert(clase, std::move(fabrica)); }
void Quita(const QString& clase) { Fabricas().remove(clase); }
bool Registrada(const QString& clase) { return Fabricas().contains(clase); }
QHash<QString, FabricaVentana> Registro() { return Fabricas(); }
void FijaRegistro(const QHash<QString, FabricaVentana>& registro) { Fabricas() = registro; }

QDialog* Actual(const QString& clase) { return Referencias().value(clase).data(); }

void FijaMostrador(Mostrador m) { g_mostrador = std::move(m); }

void MuestraModal(QDialog* v) {
    RecogidaAnticipadas anticipadas;
    if (auto* w = qobject_cast<Ventana*>(v)) {
        w->Carga();
        if (w->SinAbrir()) return;
    }
    anticipadas.Entrega(v);
    Pantalla::Ajusta(v);
    if (g_mostrador)
        g_mostrador(v);
    else
        v->exec();
}

Abierta::Abierta(const QString& clase) : clase_(clase) {
    const auto f = Fabricas().value(clase);
    if (!f) return;
    ventana_ = f();
    anterior_ = Referencias().value(clase).data();
    Referencias().insert(clase, ventana_);
}

Abierta::~Abierta() {
    if (!ventana_) return;
    if (anterior_)
        Referencias().insert(clase_, anterior_);
    else
        Referencias().remove(clase_);
    delete ventana_;
}

QString ClaseDeClave(const QString& clave) {
    for (const Fila& f : Tabla())
        if (clave == QLatin1String(f.clave)) return f.clase ? QString::fromLatin1(f.clase) : QString();
    return QString();
}

std::vector<ClaveVentana> Claves() {
    std::vector<ClaveVentana> claves;
    for (const Fila& f : Tabla()) {
        if (!f.clase) continue;
        ClaveVentana c{QString::fromLatin1(f.clave), QString::fromLatin1(f.clase), {}, {}};
        for (const M& m : f.miembros) c.miembros << QString::fromLatin1(m.miembro);
        if (f.resultado == R::Miembro) c.resultado = QString::fromLatin1(f.que);
        claves.push_back(c);
    }
    return claves;
}

QString TextoNoDisponible(const QString& clase) {
    return QStringLiteral("La ventana %1 no está disponible en esta versión del módulo.").arg(clase);
}

void FijaMiembro(QObject* ventana, const char* miembro, const QVariant& valor) {
    ventana->setProperty(miembro, valor);
}

}  // namespace Ventanas

QVariant AbreDetalle(const QString& sRuc, short iAccion, const QString& sNombreForm, const QString& sValor,
                     const QString& sCasilla, bool bHistorico, const QString& sCorrel, const QVariantList& vDatos) {
    const Fila* fila = nullptr;
    for (const Fila& f : Tabla())
        if (sNombreForm == QLatin1String(f.clave)) {  // exact, case-sensitive
            fila = &f;
            break;
        }
    if (!fila || !fila->clase) return QVariant();
    const QString clase = QString::fromLatin1(fila->clase);
    if (!Ventanas::Registrada(clase)) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return fila->resultado == R::Vacio ? QVariant(QString()) : QVariant();
    }
    Ventanas::Abierta abierta(clase);
    QDialog* v = abierta.ventana();
    for (const M& m : fila->miembros) {
        if (!Cumple(m.cuando, sCasilla, sValor)) continue;
        QVariant val;
        switch (m.fuente) {
            case F::Ruc: val = sRuc; break;
            case F::Accion: val = static_cast<int>(iAccion); break;
            case F::AccionByte: val = static_cast<int>(static_cast<unsigned char>(iAccion)); break;
            case F::Historico: val = bHistorico; break;
            case F::Correl: val = sCorrel; break;
            case F::Valor: val = sValor; break;
            case F::Casilla: val = sCasilla; break;
            case F::Item: val = Item(vDatos, m.n); break;
            case F::ItemInt16: val = static_cast<int>(static_cast<short>(Vb::CLng(Vb::ANumero(Item(vDatos, m.n))))); break;
            case F::ItemInt32: val = static_cast<int>(Vb::CLng(Vb::ANumero(Item(vDatos, m.n)))); break;
            case F::ValorInt16: val = static_cast<int>(static_cast<short>(Vb::CLng(Vb::ValDec(sValor)))); break;
            case F::ItemEsUno: val = Item(vDatos, m.n) == QLatin1String("1"); break;
            case F::ItemFlag: val = m.n < vDatos.size() && AFlag(vDatos[m.n]); break;
            case F::ItemDouble: val = Vb::ANumero(Item(vDatos, m.n).trimmed()).ADouble(); break;
            case F::Valor13: val = Vb::Formato(sValor, QStringLiteral("############0")); break;
            case F::FilaDetalle: {
                const QString fila = Item(vDatos, m.n).trimmed();
                val = fila.isEmpty() ? sCorrel : fila;
                break;
            }
        }
        Ventanas::FijaMiembro(v, m.miembro, val);
    }
    Ventanas::MuestraModal(v);
    switch (fila->resultado) {
        case R::Nada: return QVariant();
        case R::Vacio: return QString();
        case R::Miembro: return v->property(fila->que);
        case R::Caja: {
            auto* caja = v->findChild<QLineEdit*>(QString::fromLatin1(fila->que));
            return caja ? caja->text() : QString();
        }
        case R::Etiquetas: {
            auto* a = v->findChild<QLabel*>(QStringLiteral("lblTotalGastoCosto"));
            auto* b = v->findChild<QLabel*>(QStringLiteral("lblTotMtoRet"));
            return Vb::Rellena(a ? a->text() : QString(), 30) + Vb::Rellena(b ? b->text() : QString(), 30);
        }
    }
    return QVariant();
}

void AbreVentana(const QString& clase, const QList<QPair<const char*, QVariant>>& miembros) {
    if (!Ventanas::Registrada(clase)) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return;
    }
    Ventanas::Abierta abierta(clase);
    for (const auto& [miembro, valor] : miembros) Ventanas::FijaMiembro(abierta.ventana(), miembro, valor);
    Ventanas::MuestraModal(abierta.ventana());
}

void AbreDeclaracion(short iAccion, const QVariantList& vDatos) {
    const QString clase = QStringLiteral("FrmQVH");
    if (!Ventanas::Registrada(clase)) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return;
    }
    Ventanas::Abierta abierta(clase);
    QDialog* v = abierta.ventana();
    Ventanas::FijaMiembro(v, "iAccion", static_cast<int>(iAccion));
    if (iAccion == 1) {
        Ventanas::FijaMiembro(v, "sRuc", Item(vDatos, 0));
        Ventanas::FijaMiembro(v, "sRazon", Item(vDatos, 1));
        Ventanas::FijaMiembro(v, "bHistorico", vDatos.size() > 2 && AFlag(vDatos[2]));
        if (v->property("bHistorico").toBool()) {
            Ventanas::FijaMiembro(v, "sCorrel", Item(vDatos, 3));
            Ventanas::FijaMiembro(v, "sNumControl", Item(vDatos, 4));
        }
    }
    Ventanas::MuestraModal(v);
}

void AbreImpresion(bool bHistorico) {
    const QString clase = QStringLiteral("FrmTipPrnR");
    if (!Ventanas::Registrada(clase)) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return;
    }
    Ventanas::Abierta abierta(clase);
    Ventanas::FijaMiembro(abierta.ventana(), "bHistorico", bHistorico);
    Ventanas::MuestraModal(abierta.ventana());
}

void FijaImpresorDirecto(ImpresorDirecto f) { g_impresor = std::move(f); }

void AbrePreview(const QString& sNombreArchivo, const QString& sTipo) {
    const QString clase = QStringLiteral("frmPreview");
    if (!Ventanas::Registrada(clase)) {
        Mensajes::Informacion(Ventanas::TextoNoDisponible(clase));
        return;
    }
    Ventanas::Abierta abierta(clase);
    Ventanas::FijaMiembro(abierta.ventana(), "sRut", sNombreArchivo);
    if (sTipo == QLatin1String("Vprevia")) {
        Ventanas::MuestraModal(abierta.ventana());
    } else if (g_impresor) {
        g_impresor(abierta.ventana(), sNombreArchivo, sTipo);
    }
}
