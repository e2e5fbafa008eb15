// The yes/no switches of the detail sections, the derivative-instruments and
// construction-method choices and the legal representative's document type.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "Base.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "ResguardoFQVH.h"
#include "SeccionesFQVH.h"
#include "Vb.h"

namespace {

// A switch: the sections it opens, what "No" deletes, and how it behaves.
struct Interruptor {
    const char* par;
    std::vector<const char*> secciones;
    const char* tabla;
    const char* condicion;  // further constant condition of the delete, or nullptr
    const char* pregunta;
    bool conGrilla = true;  // the rentals switch never touches its grid
    int botones = 3;        // button elements it sets (from 0)
    bool marcaCambio = false;  // the rentals, disuse and extraordinary-loss switches
};

const std::vector<Interruptor>& Interruptores() {
    static const std::vector<Interruptor> k = {
        {"OptAlquileres", {"dtaAlquileres"}, "TMPFQVUALQUILER", nullptr,
         "Usted tiene registrado detalle de gastos por alquileres. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         false, 4, true},
        {"optAutos", {"dtaVehiculos"}, "TMPFQVWvehic", nullptr,
         "Usted tiene registrado detalle de Vehiculos. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"OptDesmedros", {"dtaDesmedros"}, "TMPFQVGDESMEDROS", nullptr,
         "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"OptMermas", {"dtaMermas"}, "TMPFQVGMERMAS", nullptr,
         "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"optDesuso", {"dtaDesuso"}, "TMPFQVKDESUSO", nullptr,
         "Usted tiene registrado detalle de deducciones por desuso u obsolescencia . Si selecciona NO se eliminarán los registros. "
         "¿Desea continuar?",
         true, 3, true},
        {"OptPerdidaExtraord", {"dtaPerdidasExtraord"}, "TMPFQVGPEREXTRA", nullptr,
         "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         true, 3, true},
        {"OptRegalias", {"dtaRegalias"}, "TMPFQVGREGALIAS", nullptr,
         "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"OptOperAdminFin", {"dtaAdministradorOper"}, "TMPFQVKOPERFIN", "ind_tipo_oper = 2",
         "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"OptOperFinAdmin", {"dtaOperAdministradas"}, "TMPFQVKOPERFIN", "ind_tipo_oper = 1",
         "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
        {"optRentasInternacionales", {"dtaInternacional"}, "TMPFQVXIDERTA", nullptr,
         "Usted tiene registrado detalle de Rentas Internacionales. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         true, 4},
        {"Opttecno", {"dtaDirecto", "dtaIndirecto"}, "TMPFQVWGASINV", nullptr,
         "Usted tiene registrado detalle de gastos de inversion. Si selecciona NO se eliminarán los registros. ¿Desea continuar?"},
    };
    return k;
}

const Interruptor* Busca(const QString& par) {
    for (const Interruptor& i : Interruptores())
        if (par == QLatin1String(i.par)) return &i;
    return nullptr;
}

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

}  // namespace

// A section's buttons (and grid) follow its switch.
void SeccionesFQVH::Habilita(const QString& par, bool si) {
    const Interruptor* s = Busca(par);
    if (!s) return;
    for (const char* dta : s->secciones) {
        ListaDetalle* l = Seccion(QString::fromLatin1(dta));
        for (int b = 0; b < s->botones; ++b)
            if (QAbstractButton* boton = l->Boton(b)) boton->setEnabled(si);
        if (s->conGrilla) l->Rejilla()->setEnabled(si);
    }
}

void SeccionesFQVH::AbreCasillaCian(int n) {
    w_->Modelo().FijaHabilitada(n, true);
    w_->Modelo().FijaFondoBlanco(n, true);
    if (QLineEdit* caja = w_->txtValor(n)) {
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, Qt::cyan);
        caja->setPalette(p);
    }
}

void SeccionesFQVH::Interruptor_Click(const QString& par, int i) {
    const Interruptor* s = Busca(par);
    if (!s) return;
    if (s->marcaCambio) Eventos::DejaPasar();
    const bool tecno = par == QLatin1String("Opttecno");
    if (i == 1) {
        Habilita(par, true);
        if (tecno) sTabInvestigacion->setEnabled(true);
        if (par == QLatin1String("optAutos"))
            for (int n : {876, 877}) AbreCasillaCian(n);
        if (s->marcaCambio) w_->FijaAlgunCambio(true);
        return;
    }
    if (tecno) sTabInvestigacion->setEnabled(false);
    // What "No" does to the rows is the user's change; a stored "No" only closes.
    const bool datos = !w_->Cargando();
    if (datos && !BorraFilas(par)) return;
    Habilita(par, false);
    if (par == QLatin1String("optAutos")) {
        // The vehicle casillas go with their annex.
        for (int n : {876, 877}) {
            if (datos) w_->Modelo().FijaTexto(n, QString());
            w_->Modelo().FijaHabilitada(n, false);
            if (QLineEdit* caja = w_->txtValor(n)) {
                QPalette p = caja->palette();
                p.setColor(QPalette::Base, w_->palette().color(QPalette::Dark));
                caja->setPalette(p);
            }
        }
        if (datos) {
            for (int n = 701; n <= 704; ++n) w_->Modelo().FijaTexto(n, QString());
            // The vehicle casillas' rows and their monthly detail go together or not at all.
            const QVariantList clave = {Ruc(), sEjercicio, sCodFormulario};
            Transaccion t;
            if (EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVWDET") + kClave +
                               QStringLiteral(" AND val(casilla) > 700 AND val(casilla) < 717"),
                           clave)
                    .numero == 0 &&
                EjecutaSQL(QStringLiteral("DELETE FROM TMPFQVTDETBAS") + kClave +
                               QStringLiteral(" AND cas_adi = '706' AND cas_det = '716' AND tipo = 'V'"),
                           clave)
                    .numero == 0)
                t.Confirma();
        }
    }
    if (s->marcaCambio) w_->FijaAlgunCambio(true);
}

// The rows a switch's "No" makes void, deleted once the user agrees; false
// when the user keeps them ("Si" is chosen again).
bool SeccionesFQVH::BorraFilas(const QString& par) {
    const Interruptor* s = Busca(par);
    // Sections are listed once the load is over; before that there is nothing to ask about.
    for (const char* dta : s->secciones)
        if (!Seccion(QString::fromLatin1(dta))->Enlazada()) return false;
    // Rows of every section of the switch count, so none is deleted unasked.
    int filas = 0;
    for (const char* dta : s->secciones) filas += Seccion(QString::fromLatin1(dta))->Filas();
    if (filas == 0) return true;
    // The user's answer: asked once the rows are deleted, naming what goes;
    // "No" takes the answer back with them.
    const QString pregunta = QString::fromUtf8(s->pregunta);
    const qsizetype corte = pregunta.lastIndexOf(QStringLiteral(" ¿"));
    if (!w_->Resguardo().PreguntaPropia(pregunta.left(corte), pregunta.mid(corte), Msg::SiNo | Msg::Pregunta, true)) {
        if (Mensajes::Muestra(QString::fromUtf8(s->pregunta), Msg::SiNo | Msg::Pregunta, Titulo()) != Msg::RSi) {
            // "No" keeps the rows: the answer goes back to "Si", as it was.
            if (!w_->Resguardo().Revierte()) w_->Opcion(par)->Selecciona(1);
            return false;
        }
        // The section's rows, and the vehicle casillas with their annex.
        w_->Resguardo().Consiente();
    }
    QString sql = QStringLiteral("DELETE FROM ") + QString::fromLatin1(s->tabla) + kClave;
    if (s->condicion) sql += QStringLiteral(" AND ") + QString::fromLatin1(s->condicion);
    EjecutaSQL(sql, {Ruc(), sEjercicio, sCodFormulario});
    for (const char* dta : s->secciones) Seccion(QString::fromLatin1(dta))->Refresca(0);
    return true;
}

void SeccionesFQVH::optIns_Click(int i) {
    auto* arrastre = w_->findChild<QWidget*>(QStringLiteral("fraArrPer"));
    if (i == 1) {
        arrastre->setEnabled(true);
        return;
    }
    w_->Opcion(QStringLiteral("optSistema"))->Limpia();
    arrastre->setEnabled(false);
}

void SeccionesFQVH::Optmetodo_Click() {
    ParOpciones* p = w_->Opcion(QStringLiteral("Optmetodo"));
    if (p->Seleccion() == 0) {
        lblmetodoA->setText(QStringLiteral(
            "Asignar a cada ejercicio gravable la renta bruta que resulte de aplicar sobre los importes cobrados por cada obra, durante "
            "el ejercicio comercial, el porcentaje de ganancia bruta calculado para el total de la respectiva obra"));
        lblmetodob->clear();
    }
    if (p->Seleccion() == 1) {
        lblmetodob->setText(QStringLiteral(
            "Asignar a cada ejercicio gravable la renta bruta que se establezca deduciendo del importe cobrado o por cobrar por los "
            "trabajos ejecutados en cada obra durante el ejercicio comercial, los costos correspondientes a tales trabajos"));
        lblmetodoA->clear();
    }
}

void SeccionesFQVH::cboTipDocRepLegal_Click() {
    const QString item = w_->cboTipDocRepLegal->currentText();
    const QString codigo = item.left(3).trimmed();
    ModeloCasillas& m = w_->Modelo();
    // Another type makes the number typed for the last one void.
    if (codigo != lblocul->text() && !w_->Cargando()) m.FijaTexto(226, QString());
    lblocul->setText(codigo);
    m.FijaTexto(225, codigo);
    // The typing limit of the number follows its type; the box holds it itself.
    if (CajaImporte* caja = w_->txtValor(226)) {
        const int largo = static_cast<int>(Vb::Val(Vb::Mid(item, 68, 3)));
        caja->setMaxLength(largo > 0 ? largo : 32767);
    }
    w_->FijaAlgunCambio(true);
}

namespace {
// A double click on a method lets go of it.
class SueltaMetodo : public QObject {
public:
    SueltaMetodo(ParOpciones* par, QObject* padre) : QObject(padre), par_(par) {
        for (int i = 0; i < 2; ++i) par->Boton(i)->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        if (static_cast<QAbstractButton*>(o)->isChecked()) par_->Limpia();
        return true;
    }

private:
    ParOpciones* par_;
};
}  // namespace

void SeccionesFQVH::ConectaInterruptores() {
    auto encadena = [this](const QString& par, std::function<void(int)> f) {
        ParOpciones* p = w_->Opcion(par);
        auto previo = p->alClic;
        p->alClic = [previo, f](int i) {
            if (previo) previo(i);
            f(i);
        };
    };
    for (const Interruptor& s : Interruptores()) {
        const QString par = QString::fromLatin1(s.par);
        encadena(par, [this, par](int i) { Interruptor_Click(par, i); });
        // A question not answered yet keeps its section closed.
        Habilita(par, false);
    }
    sTabInvestigacion->setEnabled(false);
    encadena(QStringLiteral("optIns"), [this](int i) { optIns_Click(i); });
    encadena(QStringLiteral("Optmetodo"), [this](int) { Optmetodo_Click(); });
    new SueltaMetodo(w_->Opcion(QStringLiteral("Optmetodo")), this);
}

void SeccionesFQVH::ConectaCombos() {
    lblocul = new QLabel(QStringLiteral("lblocul"), w_->cboTipDocRepLegal->parentWidget());
    lblocul->setObjectName(QStringLiteral("lblocul"));
    lblocul->hide();
    connect(w_->cboTipDocRepLegal, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) w_->Resguardo().Corre(w_->cboTipDocRepLegal, [this] { cboTipDocRepLegal_Click(); });
    });
}
