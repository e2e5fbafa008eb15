#include "AsistenteMensual.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "EncabezadoColumna.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"

using namespace Asistentes;

namespace {
constexpr const char* kMonto = "#,###,###,##0";
constexpr const char* kEntero = "#########0";
constexpr const char* kParentesis = "(###,###,###,##0)";

// The caption label of each period in the ITAN windows (elements of lblA131).
int EtiquetaItan(bool es131, int periodo) {
    static const int k126[] = {9, 10, 11, 8, 0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15};
    static const int k131[] = {17, 18, 13, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    return (es131 ? k131 : k126)[periodo - 1];
}
}  // namespace

AsistenteMensual::AsistenteMensual(Clase clase, QWidget* parent) : VentanaAsistente(parent), clase_(clase) {
    if (clase == Clase::Pagos128)
        columnas_ = {{"TxtUtilSaldo", "saluti", "Utilización del saldo a favor", true},
                     {"TxtCompen", "compen", "Compensación  SFMB", true},
                     {"TxtCompenItan", "pago_iean", "Compensación ITAN", true},
                     {"TxtCompenLey", "pago_iean_r", "Compensación LEY 28843", false},
                     {"TxtOtrosCred", "otrcre", "Otros créditos ", true},
                     {"TxtPagos", "pago_r", "       Monto       Pagado", true}};
    else if (clase == Clase::Retenciones130)
        columnas_ = {{"TxtUtilSaldo", "saluti", "Monto de la Retención", true}};
    else
        columnas_ = {
            {"TxtUtilSaldo", "saluti",
             clase == Clase::Itan126 ? "Pago (No incluye intereses)" : "Pago  (No incluye intereses)", true}};
    Construye();
}

QString AsistenteMensual::TipoAsist() const {
    switch (clase_) {
        case Clase::Pagos128:
            return QStringLiteral("4");
        case Clase::Retenciones130:
            return QStringLiteral("8");
        case Clase::Itan126:
            return QStringLiteral("7");
        case Clase::Itan131:
            return QStringLiteral("9");
    }
    return QString();
}

int AsistenteMensual::NumeroCasilla() const {
    switch (clase_) {
        case Clase::Pagos128:
            return 128;
        case Clase::Retenciones130:
            return 130;
        case Clase::Itan126:
            return 126;
        case Clase::Itan131:
            return 131;
    }
    return 0;
}

namespace {
// The columns of a monthly row, as TomaFilas reads them and RestauraFilas writes them back.
const QStringList& ColumnasActa() {
    static const QStringList k = {
        QStringLiteral("per_pag"),     QStringLiteral("saluti"),     QStringLiteral("compen"),
        QStringLiteral("otrcre"),      QStringLiteral("pago_r"),     QStringLiteral("pago_iean"),
        QStringLiteral("pago_iean_r"), QStringLiteral("tipo_asist"), QStringLiteral("factor")};
    return k;
}
}  // namespace

void AsistenteMensual::TomaFilas() {
    filasAlAbrir_.clear();
    filasTomadas_ = false;
    try {
        QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT ") + ColumnasActa().join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM TMPACTA WHERE tipo_asist = ?"),
                                     {TipoAsist()});
        while (q.next()) {
            QVariantList fila;
            for (int k = 0; k < ColumnasActa().size(); ++k) fila << q.value(k);
            filasAlAbrir_ << fila;
        }
        filasTomadas_ = true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

void AsistenteMensual::RestauraFilas() {
    // Rows that could not be read when the window opened are not put back
    // as none: what is there stays.
    if (!importo_ || !filasTomadas_) return;
    const QString tipo = TipoAsist();
    const bool ok = EjecutaEnTransaccion([&] {
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist = ?"), {tipo});
        QStringList marcas;
        for (int k = 0; k < ColumnasActa().size(); ++k) marcas << QStringLiteral("?");
        const QString insercion = QStringLiteral("INSERT INTO TMPACTA (") +
                                  ColumnasActa().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                  marcas.join(QStringLiteral(", ")) + u')';
        for (const QVariantList& fila : filasAlAbrir_) EjecutaOFalla(insercion, fila);
    });
    if (!ok) return;
    importo_ = false;
    dTotal = dTotalAlAbrir_;
}

CajaImporte* AsistenteMensual::Caja(int columna, int periodo) const {
    return cajas_.value({columna, periodo});
}

void AsistenteMensual::Construye() {
    const bool es128 = clase_ == Clase::Pagos128, es131 = clase_ == Clase::Itan131;
    auto* v = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("Label1(5)"));
    v->addWidget(titulo_);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // The column headings stand on two lines, as the window was drawn.
    encabezado_ = new EncabezadoColumna(QStringLiteral("Mes en que efectuó el Pago"), 2, this);
    encabezado_->setObjectName(QStringLiteral("Label1(1)"));
    g->addWidget(encabezado_, 0, 0);
    int col = 1;
    for (const Columna& c : columnas_) {
        auto* l = new EncabezadoColumna(QString::fromUtf8(c.titulo), 2, this);
        l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(c.arreglo));
        l->setVisible(c.visible);
        titulosColumna_ << l;
        if (c.visible) g->addWidget(l, 0, col++);
    }
    if (es128) g->addWidget(new EncabezadoColumna(QStringLiteral("Total"), 2, this), 0, col);
    // The ITAN payments of 131 leave the first three months in a hidden frame.
    QFrame* frame1 = nullptr;
    QGridLayout* g1 = nullptr;
    if (es131) {
        frame1 = new QFrame(this);
        frame1->setObjectName(QStringLiteral("Frame1"));
        g1 = new QGridLayout(frame1);
        frame1->hide();
    }
    for (int p = 1; p <= 16; ++p) {
        QWidget* padre = (es131 && p <= 3) ? static_cast<QWidget*>(frame1) : this;
        QGridLayout* lg = (es131 && p <= 3) ? g1 : g;
        const int fila = (es131 && p <= 3) ? p : p + 1;
        const int etiqueta = (clase_ == Clase::Itan126 || es131) ? EtiquetaItan(es131, p) : p - 1;
        auto* rot = new QLabel(padre);
        rot->setObjectName(QStringLiteral("lblA131(%1)").arg(etiqueta));
        rotulos_.insert(p, rot);
        lg->addWidget(rot, fila, 0);
        int c = 1;
        for (int k = 0; k < static_cast<int>(columnas_.size()); ++k) {
            auto* caja = NuevaCaja(
                padre, QStringLiteral("%1(%2)").arg(QString::fromLatin1(columnas_[k].arreglo)).arg(p));
            cajas_.insert({k, p}, caja);
            if (columnas_[k].visible)
                lg->addWidget(caja, fila, c++);
            else
                caja->hide();
            connect(caja, &QLineEdit::textChanged, this, [this, p] { CalcularTotal(p); });
        }
        if (es128) {
            auto* t = NuevoTotal(this, QStringLiteral("TxtTotal(%1)").arg(p));
            totalesFila_.insert(p, t);
            connect(t, &QLineEdit::textChanged, this, [this] { TotalGeneral(); });
            lg->addWidget(t, fila, c);
        }
    }
    if (es131) g->addWidget(frame1, 1, 0, 1, 2);
    auto* pie = new QHBoxLayout;
    v->addLayout(pie);
    rotuloTotal_ = new QLabel(this);
    rotuloTotal_->setObjectName(QStringLiteral("Label1(0)"));
    total_ = NuevoTotal(this, es128 ? QStringLiteral("TxtTotalImp") : QStringLiteral("TxtTotal"));
    pie->addStretch();
    pie->addWidget(rotuloTotal_);
    pie->addWidget(total_);
    std::vector<BotonPie> acciones = {{"CmdGrabar", "&Aceptar", [this] { Aceptar(); }},
                                      {"cmdCerrar", "&Cancelar", [this] { Cancelar(); }}};
    if (clase_ != Clase::Retenciones130)
        acciones.push_back({"CmdImportar", "&Importar", [this] { Importar(); }});
    const QList<QPushButton*> botones = PieBotones(v, acciones);
    grabar_ = botones[0];
    cerrar_ = botones[1];
    if (clase_ != Clase::Retenciones130) {
        importar_ = botones[2];
        // Only the payments of 128 and the ITAN payments of 131 import.
        if (clase_ == Clase::Itan126) {
            importar_->setEnabled(false);
            importar_->hide();
        }
    }
}

void AsistenteMensual::Form_Load() {
    CursorOcupado ocupado;
    switch (clase_) {
        case Clase::Pagos128:
            setWindowTitle(QStringLiteral("Asistente de Cálculo de Casilla 128"));
            titulo_->setText(QStringLiteral("Pagos a cuenta mensuales del ejercicio :"));
            rotuloTotal_->setText(QStringLiteral("Total importe :"));
            break;
        case Clase::Retenciones130:
            setWindowTitle(QStringLiteral("Asistente de Cálculo de Casilla ") + sCasilla);
            titulo_->setText(QStringLiteral("Retenciones de renta de tercera categoría"));
            encabezado_->FijaTitulo(QStringLiteral("Mes en que efectuó la Retención"));
            rotuloTotal_->setText(QStringLiteral("Total Casilla 130 :"));
            sRucActual = sRuc;
            break;
        case Clase::Itan126:
        case Clase::Itan131:
            setWindowTitle(QStringLiteral("Asistente de Cálculo de Casilla ") + sCasilla);
            titulo_->setText(
                clase_ == Clase::Itan126
                    ? QStringLiteral("Pagos a cuenta del Impuesto a la Renta acreditados contra el ITAN :")
                    : QStringLiteral("Pagos del ITAN :"));
            rotuloTotal_->setText(QStringLiteral("Total Casilla ") + sCasilla + QStringLiteral(" :"));
            sRucActual = sRuc;
            break;
    }
    for (int p = 1; p <= 16; ++p) rotulos_.value(p)->setText(RotuloPeriodo(p));
    if (!cargada_) TomaFilas();
    CargaFilas();
    if (bHistorico) {
        for (auto it = cajas_.begin(); it != cajas_.end(); ++it) {
            if (it.key().second < PrimeraCaja()) continue;
            it.value()->setReadOnly(true);
            PintaFondo(it.value(), Fondo::Boton);
        }
        grabar_->hide();
        if (importar_) importar_->hide();
    }
    if (clase_ == Clase::Retenciones130) sTotal = Monto(Formatea(total_->text(), kEntero)).Texto();
    if (clase_ == Clase::Itan126 || clase_ == Clase::Itan131) dTotal = Monto(total_->text()).ADouble();
    if (!cargada_) dTotalAlAbrir_ = dTotal;
    cargada_ = true;
    FijaAyuda(1051);
}

// Every period with a row of the kind shows it; the others keep their boxes
// (an import that took a month's row away empties its boxes, Importar).
void AsistenteMensual::CargaFilas() {
    QStringList campos;
    for (const Columna& c : columnas_) campos << QString::fromLatin1(c.campo);
    try {
        QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT per_pag, ") + campos.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM TMPACTA WHERE tipo_asist = ?"),
                                     {TipoAsist()});
        QHash<QString, QVariantList> filas;
        while (q.next()) {
            QVariantList v;
            for (int k = 0; k < campos.size(); ++k) v << q.value(k + 1);
            filas.insert(Vb::Texto(q.value(0)), v);
        }
        for (int p = PrimeraCaja(); p <= 16; ++p) {
            const auto it = filas.constFind(PeriodoPago(p));
            if (it == filas.constEnd()) continue;
            for (int k = 0; k < campos.size(); ++k)
                Caja(k, p)->setText(Formatea(Vb::Texto(it->at(k)), kMonto));
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

bool AsistenteMensual::PeriodoVacio(int periodo, bool recortado) const {
    for (int k = 0; k < static_cast<int>(columnas_.size()); ++k) {
        const QString t = Caja(k, periodo)->text();
        if (!(recortado ? t.trimmed() : t).isEmpty()) return false;
    }
    return true;
}

void AsistenteMensual::CalcularTotal(int periodo) {
    if (clase_ != Clase::Pagos128) {
        TotalGeneral();
        return;
    }
    QLineEdit* t = totalesFila_.value(periodo);
    if (PeriodoVacio(periodo, false)) {
        t->setText(QString());
        return;
    }
    Decimal suma;
    for (int k = 0; k < static_cast<int>(columnas_.size()); ++k) suma += Monto(Caja(k, periodo)->text());
    t->setText(Formatea(suma, kMonto));
}

void AsistenteMensual::TotalGeneral() {
    Decimal suma;
    bool vacio = true;
    for (int p = PrimeraCaja(); p <= 16; ++p) {
        const QString t = clase_ == Clase::Pagos128 ? totalesFila_.value(p)->text() : Caja(0, p)->text();
        vacio = vacio && t.isEmpty();
        suma += Monto(t);
    }
    if (suma < Decimal(0)) suma = Decimal(0);
    // The ITAN windows always show a figure once a box has changed.
    const bool muestraVacio = vacio && clase_ != Clase::Itan126 && clase_ != Clase::Itan131;
    total_->setText(muestraVacio ? QString() : Formatea(suma, kMonto));
}

void AsistenteMensual::Aceptar() {
    const bool itan = clase_ == Clase::Itan126 || clase_ == Clase::Itan131;
    const QString figura = itan                       ? Monto(total_->text()).Texto()
                           : total_->text().isEmpty() ? QString()
                                                      : Formatea(total_->text(), kParentesis);
    // The figure goes into the casilla, which shows it in parentheses and
    // stores it negative, as one amount: sixteen months of imported amounts
    // can add up past what it holds. It is checked as "Grabar" will check it.
    const QString enCasilla = Casillas::AlSalir(NumeroCasilla(), figura, true).texto;
    if (!Casillas::ImporteCabe(enCasilla)) {
        Mensajes::Muestra(
            Casillas::MensajeImporteExcede(
                QStringLiteral("El total de la casilla ") + QString::number(NumeroCasilla()), enCasilla),
            Msg::Critico, windowTitle());
        // Nothing is stored: what an import wrote goes back too.
        RestauraFilas();
        return;
    }
    CursorOcupado ocupado;
    const QString tipo = TipoAsist();
    const bool ok = EjecutaEnTransaccion([&] {
        if (iAccion == 0) MarcaCabecera(sRuc);
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist = ?"), {tipo});
        QStringList campos;
        for (const Columna& c : columnas_) campos << QString::fromLatin1(c.campo);
        const QString marcas = QStringLiteral(", ?").repeated(campos.size());
        const QString sql =
            QStringLiteral("INSERT INTO TMPACTA (per_pag, ") + campos.join(QStringLiteral(", ")) +
            QStringLiteral(", tipo_asist, factor) VALUES (?") + marcas + QStringLiteral(", ?, 1)");
        for (int p = PrimeraCaja(); p <= 16; ++p) {
            if (PeriodoVacio(p, true)) continue;
            QVariantList v = {PeriodoPago(p)};
            for (int k = 0; k < campos.size(); ++k) {
                const QString t = Caja(k, p)->text();
                // An empty column of a written period holds a single blank.
                v << (t.trimmed().isEmpty() ? QStringLiteral(" ") : Formatea(t, kEntero));
            }
            v << tipo;
            EjecutaOFalla(sql, v);
        }
    });
    if (!ok) return;
    importo_ = false;  // the rows now are the accepted ones
    if (itan)
        dTotal = Monto(total_->text()).ADouble();
    else
        sTotal = figura;
    accept();
}

void AsistenteMensual::Cancelar() { done(QDialog::Rejected); }

// Leaving without accepting ("Cancelar", Escape) stores nothing: the rows an
// import wrote meanwhile go back to those the window found.
void AsistenteMensual::done(int r) {
    if (r != QDialog::Accepted) RestauraFilas();
    VentanaAsistente::done(r);
}

void AsistenteMensual::Importar() {
    const bool es128 = clase_ == Clase::Pagos128;
    if (es128) sRucActual = sRuc;
    bImportado = true;
    importo_ = true;
    const QStringList antes = PeriodosConFila();
    const QVariant r = AbreDetalle(sRuc, 1, QStringLiteral("frmImportarGastoPresent"),
                                   es128 ? QStringLiteral("128") : sCasilla, QString(), bHistorico, sCorrel,
                                   {0, es128 ? QStringLiteral("8") : QStringLiteral("9")});
    bImportado = AFlag(r);
    if (!bImportado) return;
    Form_Load();
    // A month the file gave without amounts lost its row: it shows none,
    // or "&Aceptar" would write it back. Months typed here stay.
    const QStringList ahora = PeriodosConFila();
    for (int p = PrimeraCaja(); p <= 16; ++p)
        if (antes.contains(PeriodoPago(p)) && !ahora.contains(PeriodoPago(p)))
            for (int k = 0; k < static_cast<int>(columnas_.size()); ++k) Caja(k, p)->clear();
}

QStringList AsistenteMensual::PeriodosConFila() {
    QStringList periodos;
    try {
        QSqlQuery q =
            ConsultaOFalla(QStringLiteral("SELECT per_pag FROM TMPACTA WHERE tipo_asist = ?"), {TipoAsist()});
        while (q.next()) periodos << Vb::Texto(q.value(0));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    return periodos;
}

void AsistenteMensual::showEvent(QShowEvent* e) {
    VentanaAsistente::showEvent(e);
    if (enfocada_) return;
    enfocada_ = true;
    if (CajaImporte* c = Caja(0, clase_ == Clase::Itan131 ? 4 : 1)) c->setFocus();
}
