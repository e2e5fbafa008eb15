#include "AsistenteAdicDeduc.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Anticipadas.h"
#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Vb.h"
#include "casillas/EscritorCasillas.h"

using namespace Asistentes;

namespace {

constexpr const char* kMuestra = "####,###,###,##0";
constexpr const char* kGraba = "############0";

const Casillas::RangosCasilla& Rangos(AsistenteAdicDeduc::Anexo a) {
    static const Casillas::RangosCasilla adiciones = {
        {520, 546}, {590, 590}, {294, 294}, {727, 742}, {744, 749}};
    static const Casillas::RangosCasilla deducciones = {{547, 554}, {600, 600}, {743, 743}, {750, 752}};
    return a == AsistenteAdicDeduc::Anexo::Adiciones ? adiciones : deducciones;
}

// The box a stored row goes to; -1 when it has none. A row of 729 lands in
// the row of 294, whose box is stored as 294.
int CajaDeCasilla(AsistenteAdicDeduc::Anexo a, int c) {
    if (a == AsistenteAdicDeduc::Anexo::Adiciones) {
        if (c == 590) return 27;
        if (c == 294) return 33;
        if (c >= 520 && c <= 546) return c - 520;
        if (c >= 727 && c <= 743) return c - 696;
        if (c >= 744 && c <= 749) return c - 697;
        return -1;
    }
    if (c == 600) return 8;
    if (c == 743) return 9;
    if (c >= 750 && c <= 752) return c - 740;
    if (c >= 547 && c <= 554) return c - 547;
    return -1;
}

// The order in which the rows are written.
QList<int> OrdenGrabacion(AsistenteAdicDeduc::Anexo a) {
    if (a == AsistenteAdicDeduc::Anexo::Deducciones) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QList<int> k;
    for (int i = 0; i <= 26; ++i)
        if (i != 12) k << i;
    k << 31;
    for (int i = 34; i <= 41; ++i) k << i;
    k << 43 << 47 << 48 << 49 << 50 << 51 << 52 << 33 << 27;
    return k;
}

// The international rows: never shown, open only when the return declares
// international income.
bool EsInternacional(AsistenteAdicDeduc::Anexo a, int casilla) {
    return a == AsistenteAdicDeduc::Anexo::Adiciones ? (casilla == 748 || casilla == 749)
                                                     : (casilla == 751 || casilla == 752);
}

}  // namespace

AsistenteAdicDeduc::AsistenteAdicDeduc(Anexo anexo, QWidget* parent)
    : VentanaAsistente(parent),
      anexo_(anexo),
      filas_(anexo == Anexo::Adiciones ? FilasAdicDeduc::Adiciones() : FilasAdicDeduc::Deducciones()) {
    SinCierre();
    Construye();
}

void AsistenteAdicDeduc::Construye() {
    const bool adiciones = anexo_ == Anexo::Adiciones;
    setWindowTitle(QStringLiteral("Asistente de Cálculo de Casilla ") + Numero());
    auto* v = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    v->addLayout(cabecera);
    cabecera->addWidget(
        new QLabel(adiciones ? QStringLiteral("Tipo de Adición") : QStringLiteral("Tipo de Deducción"), this),
        1);
    cabecera->addWidget(new QLabel(
        adiciones ? QStringLiteral("Monto Adición") : QStringLiteral("      Monto         Deducción"), this));
    auto* cuerpo = new QHBoxLayout;
    v->addLayout(cuerpo);
    auto* pila = new QGridLayout;
    cuerpo->addLayout(pila, 1);
    const int numPaginas = adiciones ? 4 : 1;
    QList<QGridLayout*> rejillas;
    for (int p = 1; p <= numPaginas; ++p) {
        auto* f = new QFrame(this);
        f->setObjectName(adiciones ? QStringLiteral("fraAdicion0%1").arg(p) : QStringLiteral("fraDeduccion"));
        rejillas << new QGridLayout(f);
        rejillas.last()->setColumnStretch(0, 1);
        paginas_ << f;
        pila->addWidget(f, 0, 0);
    }
    for (const FilaAdicDeduc& fila : filas_) {
        QFrame* pagina = paginas_[fila.pagina - 1];
        QString texto = QString::fromUtf8(fila.texto);
        if (*fila.base) texto += QLatin1Char('\n') + QString::fromUtf8(fila.base);
        auto* l = new QLabel(texto, pagina);
        l->setObjectName(QStringLiteral("lbl117(%1)").arg(fila.caja));
        l->setWordWrap(true);
        // Long rows wrap within a fixed width and keep every line visible.
        l->setFixedWidth(560);
        l->setMinimumHeight(l->heightForWidth(560));
        l->setToolTip(QString::fromUtf8(fila.descripcion));
        const bool otros = QLatin1String(fila.dialogo) == QLatin1String("frmAnexo136");
        if (otros) cajaOtros_ = fila.caja;
        auto* c = NuevaCaja(pagina, QStringLiteral("TxtMonto(%1)").arg(fila.caja),
                            {kGraba, otros ? 13 : 10, kMuestra, 16});
        c->setReadOnly(true);
        c->FijaEnterComoTab(false);
        PintaFondo(c, Fondo::Cian);
        cajas_.insert(fila.caja, c);
        const int caja = fila.caja;
        connect(c, &QLineEdit::textChanged, this, &AsistenteAdicDeduc::CalculaTotal);
        connect(c, &CajaImporte::KeyPress, this, [this, caja](int* tecla) { AbreFila(caja, tecla); });
        connect(c, &CajaImporte::DblClick, this, [this, caja] {
            int tecla = 13;
            AbreFila(caja, &tecla);
        });
        QGridLayout* g = rejillas[fila.pagina - 1];
        const int r = g->rowCount();
        g->addWidget(l, r, 0);
        g->addWidget(c, r, 1);
        if (EsInternacional(anexo_, fila.casilla)) {
            l->hide();
            c->hide();
        }
    }
    if (adiciones) {
        VScroll1 = new QScrollBar(Qt::Vertical, this);
        VScroll1->setObjectName(QStringLiteral("VScroll1"));
        VScroll1->setRange(1, 4);
        VScroll1->setPageStep(1);
        VScroll1->setValue(1);
        connect(VScroll1, &QScrollBar::valueChanged, this, &AsistenteAdicDeduc::MuestraPagina);
        cuerpo->addWidget(VScroll1);
    }
    MuestraPagina(1);
    auto* pie = new QHBoxLayout;
    v->addLayout(pie);
    pie->addStretch();
    pie->addWidget(new QLabel(
        adiciones ? QStringLiteral("Total Adiciones :") : QStringLiteral("Total Deducciones :"), this));
    total_ = NuevoTotal(this, adiciones ? QStringLiteral("txtTotal") : QStringLiteral("TxtTotal"));
    pie->addWidget(total_);
    const auto botones = PieBotones(v, {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                        {"cmdCancelar", "&Cancelar", [this] { Cancelar(); }}});
    grabar_ = botones[0];
    cancelar_ = botones[1];
}

void AsistenteAdicDeduc::MuestraPagina(int pagina) {
    const int i = (pagina >= 1 && pagina <= paginas_.size()) ? pagina - 1 : paginas_.size() - 1;
    for (int k = 0; k < paginas_.size(); ++k) paginas_[k]->setVisible(k == i);
}

const FilaAdicDeduc* AsistenteAdicDeduc::Fila(int caja) const {
    for (const FilaAdicDeduc& f : filas_)
        if (f.caja == caja) return &f;
    return nullptr;
}

void AsistenteAdicDeduc::Form_Load() {
    CursorOcupado ocupado;
    if (sInter != QLatin1String("1"))
        for (const FilaAdicDeduc& f : filas_)
            if (EsInternacional(anexo_, f.casilla)) {
                cajas_.value(f.caja)->setEnabled(false);
                PintaFondo(cajas_.value(f.caja), Fondo::Boton);
            }
    try {
        // A sent copy shows the rows of that copy in the history table.
        const auto filas = Casillas::LeeCasillas(Casillas::TablaCasillas::DET, sRuc, sEjercicio,
                                                 Rangos(anexo_), bHistorico ? sCorrel : QString());
        for (auto it = filas.begin(); it != filas.end(); ++it)
            if (CajaImporte* c = cajas_.value(CajaDeCasilla(anexo_, it.key())))
                c->setText(Formatea(it.value(), kMuestra));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    // What the casilla holds now: handed back when the window is left unsaved.
    totalCargado_ = total_->text();
    if (bHistorico) {
        for (CajaImporte* c : std::as_const(cajas_)) PintaFondo(c, Fondo::Boton);
        grabar_->hide();
    }
    FijaAyuda(1069);
}

void AsistenteAdicDeduc::CalculaTotal() {
    Decimal suma;
    bool vacio = true;
    for (CajaImporte* c : std::as_const(cajas_)) {
        vacio = vacio && c->text().isEmpty();
        suma += Monto(c->text());
    }
    total_->setText(vacio ? QString() : Formatea(suma, kMuestra));
}

QVariantList AsistenteAdicDeduc::DatosDialogo(const FilaAdicDeduc& f) const {
    if (QLatin1String(f.dialogo) == QLatin1String("frmAnexo136")) return {};
    return {Numero(), QString::fromUtf8(f.descripcion)};
}

QVariantList FrmAnexo103::DatosDialogo(const FilaAdicDeduc& f) const {
    if (QLatin1String(f.dialogo) != QLatin1String("frmAdicDeducOtros"))
        return AsistenteAdicDeduc::DatosDialogo(f);
    const QString base = f.casilla == 540 ? sParcial473Rep : sParcial473;
    return {QStringLiteral("103"), QString::fromUtf8(f.descripcion), Vb::ValDec(base).Texto(),
            ObtieneUIT(sEjercicio)};
}

void AsistenteAdicDeduc::AbreFila(int caja, int* tecla) {
    const int k = *tecla;
    if (k != 13 && k != 8 && !(k >= '0' && k <= '9')) return;
    const FilaAdicDeduc* f = Fila(caja);
    CajaImporte* c = cajas_.value(caja);
    if (!f || !c) return;
    // A digit or Backspace on the deductions' "Otros" row opens its list and
    // leaves the focus on the row.
    const bool quedaEnFila = anexo_ == Anexo::Deducciones && caja == cajaOtros_ && k != 13;
    if (quedaEnFila) *tecla = 0;
    QVariant r;
    {
        // A digit goes to the row's dialog, with whatever is typed while it opens.
        const bool digito = k >= '0' && k <= '9';
        Ventanas::TeclasAnticipadas anticipadas(this, digito ? QString(QChar(k)) : QString());
        r = AbreDetalle(sRuc, static_cast<short>(iAccion), QString::fromLatin1(f->dialogo), c->text(),
                        QString::number(f->casilla), bHistorico, sCorrel, DatosDialogo(*f));
    }
    // A dialog that is not available hands nothing back: the row keeps its
    // amount. The amount shows as the row shows one once left, whether or not
    // the focus comes back to the row as the dialog closes.
    if (r.isValid()) {
        const QString t = Vb::Texto(r);
        c->setText(t.trimmed().isEmpty() ? t : Formatea(t, kMuestra));
    }
    Eventos::DejaPasar();
    c->setFocus();
    if (quedaEnFila) return;
    Eventos::DejaPasar();
    PasaTab(QStringLiteral("TAB"));
}

bool AsistenteAdicDeduc::Graba() {
    return EjecutaEnTransaccion([this] {
        if (iAccion == 0) MarcaCabecera(sRuc);
        Casillas::BorraCasillas(Casillas::TablaCasillas::DET, sRuc, sEjercicio, Rangos(anexo_));
        for (int caja : OrdenGrabacion(anexo_)) {
            const FilaAdicDeduc* f = Fila(caja);
            Casillas::EscribeCasilla(Casillas::TablaCasillas::DET, QString::number(f->casilla),
                                     cajas_.value(caja)->text(), sRuc, sEjercicio,
                                     QString::fromLatin1(kGraba));
        }
    });
}

void AsistenteAdicDeduc::Aceptar() {
    {
        CursorOcupado ocupado;
        // A sent copy is only looked at: nothing is stored.
        if (!bHistorico && !Graba()) {
            falloGrabar_ = true;
            return;
        }
    }
    sTotal = total_->text().isEmpty() ? QString() : Formatea(total_->text(), kGraba);
    accept();
}

// Cancelling stores what the row dialogs returned, as accepting does; once a
// save has failed it leaves without saving.
void AsistenteAdicDeduc::Cancelar() {
    if (falloGrabar_) SalirSinGrabar();
    else Aceptar();
}

// The window closes only through its buttons, unless a save has failed: then
// Escape and the window's close leave it too, so a save that keeps failing
// never holds the user.
void AsistenteAdicDeduc::reject() {
    if (falloGrabar_) SalirSinGrabar();
}

// The rows stay as stored, and so does the casilla: it gets back the total it had.
void AsistenteAdicDeduc::SalirSinGrabar() {
    Mensajes::Muestra(QStringLiteral("No se grabó el detalle de la casilla %1: la casilla conserva el monto que tenía.")
                          .arg(Numero()),
                      Msg::Exclamacion, windowTitle());
    sTotal = totalCargado_.isEmpty() ? QString() : Formatea(totalCargado_, kGraba);
    done(QDialog::Rejected);
}
