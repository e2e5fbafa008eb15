#include "AnexoActivo.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "Control.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "VentanaAsistente.h"
#include "casillas/EscritorCasillas.h"

namespace {

// Rows on screen: class 10 stands third; the totals row, when there is one, last.
constexpr int kOrdenClases[] = {1, 2, 10, 3, 4, 5, 6, 7, 8, 9};
const char* const kClases[] = {"",
                               "Terrenos",
                               "Edificios y otras construcciones",
                               "Maquinaria y equipo y otras unidades de explotación",
                               "Unidades de transporte",
                               "Muebles y enseres",
                               "Equipos diversos",
                               "Unidades de reemplazo",
                               "Unidades por recibir",
                               "Trabajos en curso",
                               "Edificios y construcciones Ley 30264 "};

constexpr int kFilasTitulo = 4;  // heading rows over the columns
constexpr int kAltoTitulo = 18;
constexpr int kAltoFila = 24;
constexpr int kArriba = 60;      // top of the two frames
constexpr int kAnchoClases = 141;

int FilaPantalla(int indice) {
    for (int p = 0; p < 10; ++p)
        if (kOrdenClases[p] == indice) return p;
    return 10;  // the totals row
}

const QString kMiles = QStringLiteral("##,###,###,##0");

}  // namespace

AnexoActivo::AnexoActivo(QWidget* parent) : Ventana(parent) {
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void AnexoActivo::Construye() {
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont negrita = font();
    negrita.setBold(true);
    for (QLabel* l : {Label2, Label4, Label3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(negrita);
    }
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    CreaCajas();

    // Each column as designed, or as wide as its boxes need to show their
    // widest amount; the window as wide as its two pages then need.
    std::vector<int> anchos;
    QList<int> xs;
    int ancho = 0;
    for (int c = 0; c < Columnas(); ++c) {
        int a = columnas_[static_cast<size_t>(c)].ancho;
        for (CajaImporte* e : cajas_[static_cast<size_t>(c)])
            if (e) a = qMax(a, e->sizeHint().width() + 2);
        if (c == Columnas() - 1) a = qMax(a, TxtTotalCas->sizeHint().width() + 2);
        anchos.push_back(a);
        xs << ancho;
        ancho += a;
    }
    tamano_.setWidth(AnchoPaginas(ancho + 8, finPrimeraPagina_ + 1 < Columnas() ? 4 + xs[finPrimeraPagina_ + 1] : ancho));
    setFixedSize(tamano_);
    Label2->setGeometry(4, 2, width() - 8, 18);
    Label4->setGeometry(4, 20, width() - 8, 18);
    Label3->setGeometry(4, 38, width() - 8, 18);

    // The amounts frame: headings, one row per class (and the totals row), the casilla total.
    const int filas = filaTotales_ ? 11 : 10;
    const int altoTitulos = kFilasTitulo * kAltoTitulo;
    const int alto = altoTitulos + filas * kAltoFila + 30;
    Frame2->setGeometry(0, kArriba, ancho + 8, alto);
    QFont chica = font();
    chica.setPointSizeF(font().pointSizeF() * 0.75);
    for (const Titulo& t : titulos_) {
        auto* l = new QLabel(QString::fromUtf8(t.texto), Frame2);
        if (t.indice >= 0) l->setObjectName(QStringLiteral("lblA131A(%1)").arg(t.indice));
        l->setFont(chica);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        int w = 0;
        for (int c = t.desde; c <= t.hasta; ++c) w += anchos[static_cast<size_t>(c)];
        const bool hoja = t.desde == t.hasta;
        l->setGeometry(4 + xs[t.desde], t.fila * kAltoTitulo, w, hoja ? (kFilasTitulo - t.fila) * kAltoTitulo : kAltoTitulo);
    }
    for (int c = 0; c < Columnas(); ++c)
        for (int k = filaTotales_ ? 0 : 1; k <= 10; ++k)
            Caja(c, k)->setGeometry(4 + xs[c], altoTitulos + FilaPantalla(k) * kAltoFila, anchos[static_cast<size_t>(c)] - 2,
                                    kAltoFila - 2);
    const int yTotal = altoTitulos + filas * kAltoFila + 6;
    TxtTotalCas->setGeometry(4 + xs.back(), yTotal, anchos.back() - 2, kAltoFila - 2);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(Frame2);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setGeometry(4 + xs.back() - 160, yTotal, 156, kAltoFila - 2);
    }
    Label1[1]->setText(QStringLiteral("Total casilla 417"));

    // The class names stay in place; the amounts slide under them.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, kArriba, kAnchoClases, alto);
    Frame1->setAutoFillBackground(true);
    auto* cabecera = new QLabel(QString::fromUtf8(encabezadoClases_), Frame1);
    cabecera->setObjectName(QStringLiteral("lblA131A(0)"));
    cabecera->setFont(chica);
    cabecera->setWordWrap(true);
    cabecera->setAlignment(Qt::AlignCenter);
    cabecera->setFrameShape(QFrame::Box);
    cabecera->setGeometry(2, 0, kAnchoClases - 4, altoTitulos);
    for (int k = 1; k <= 10; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kClases[k]), Frame1);
        l->setObjectName(QStringLiteral("lblA131A(%1)").arg(k == 10 ? indiceClase10_ : k + 2));
        l->setFont(chica);
        l->setWordWrap(true);
        l->setGeometry(2, altoTitulos + FilaPantalla(k) * kAltoFila, kAnchoClases - 4, kAltoFila);
    }
    Frame1->raise();

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(0, kArriba + alto + 4, width(), 18);
    // One click moves straight from one page to the other.
    HScroll1->setRange(0, 45);
    HScroll1->setPageStep(45);
    HScroll1->setSingleStep(45);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    cmdImportar = new QPushButton(QStringLiteral("&Importar"), this);
    cmdImportar->setObjectName(QStringLiteral("cmdImportar"));
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    cmdCerrar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    const int yBotones = height() - 34;
    cmdImportar->setGeometry(8, yBotones, 90, 26);
    CmdGrabar->setGeometry(width() - 196, yBotones, 90, 26);
    cmdCerrar->setGeometry(width() - 98, yBotones, 90, 26);
    for (QPushButton* b : {cmdImportar, CmdGrabar, cmdCerrar}) b->setAutoDefault(false);
    connect(cmdImportar, &QPushButton::clicked, this, [this] { cmdImportar_Click(); });
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
    HScroll1_Change();
}

void AnexoActivo::CreaCajas() {
    cajas_.assign(columnas_.size(), std::vector<CajaImporte*>(11, nullptr));
    for (int c = 0; c < Columnas(); ++c) {
        for (int k = filaTotales_ ? 0 : 1; k <= 10; ++k) {
            auto* e = new CajaImporte(Frame2);
            e->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(columnas_[static_cast<size_t>(c)].caja)).arg(k));
            e->setAlignment(Qt::AlignRight);
            cajas_[static_cast<size_t>(c)][static_cast<size_t>(k)] = e;
            ConectaCaja(c, k);
        }
    }
    TxtTotalCas = new CajaImporte(Frame2);
    TxtTotalCas->setObjectName(QStringLiteral("TxtTotalCas(0)"));
    TxtTotalCas->setAlignment(Qt::AlignRight);
    TxtTotalCas->setEnabled(false);
    TxtTotalCas->FijaLargos(DigitosTotal(true), 0);
    FondoCaja(TxtTotalCas, false);
}

// The digits a computed box shows: a closing balance, the opening one and
// its movements, a digit more than the widest column typed; a total of the
// ten classes, a digit more again.
int AnexoActivo::DigitosTotal(bool deClases) const {
    int digitos = 0;
    for (const Columna& c : columnas_)
        if (c.clase == Clase::Entrada || c.clase == Clase::Retiro) digitos = qMax(digitos, c.largoFoco);
    return digitos + (deClases ? 2 : 1);
}

// The window shows the amounts in two pages: at the first the frame starts
// just right of the class names and shows the columns before `segunda`
// (where the second page's columns start); at the second its right edge is
// the window's, and the columns from `segunda` on show right of the names.
int AnexoActivo::AnchoPaginas(int marco, int segunda) const {
    return qMax(tamano_.width(), qMax(segunda + kAnchoClases + 4, marco - segunda + kAnchoClases));
}

int AnexoActivo::ColumnaDe(const char* arreglo) const {
    for (int c = 0; c < Columnas(); ++c)
        if (qstrcmp(columnas_[static_cast<size_t>(c)].caja, arreglo) == 0) return c;
    return -1;
}

QLabel* AnexoActivo::Etiqueta(int indice) const {
    return findChild<QLabel*>(QStringLiteral("lblA131A(%1)").arg(indice));
}

CajaImporte* AnexoActivo::Caja(int columna, int indice) const {
    if (columna < 0 || columna >= Columnas() || indice < 0 || indice > 10) return nullptr;
    return cajas_[static_cast<size_t>(columna)][static_cast<size_t>(indice)];
}

CajaImporte* AnexoActivo::Caja(const char* arreglo, int indice) const { return Caja(ColumnaDe(arreglo), indice); }

QLineEdit* AnexoActivo::Celda(int columna, int indice) const { return Caja(columna, indice); }

bool AnexoActivo::Vacia(int columna, int indice) const {
    const QLineEdit* e = Celda(columna, indice);
    return !e || e->text().trimmed().isEmpty();
}

Decimal AnexoActivo::Valor(int columna, int indice) const {
    const QLineEdit* e = Celda(columna, indice);
    return e ? Vb::ANumero(e->text()).RedondeaLejos(0) : Decimal();
}

void AnexoActivo::FijaTexto(int columna, int indice, const QString& texto) {
    if (QLineEdit* e = Celda(columna, indice)) e->setText(texto);
}

void AnexoActivo::ConectaCaja(int c, int k) {
    CajaImporte* e = Caja(c, k);
    const Columna& col = columnas_[static_cast<size_t>(c)];
    // The box switches its text and its typing limit as the focus comes and goes.
    if (col.clase == Clase::Total) {
        e->FijaFormatos(QString(), QString());
        e->FijaLargos(DigitosTotal(k == 0), 0);
    } else {
        e->FijaFormatos(QString::fromLatin1(col.formatoFoco), QString::fromLatin1(col.formatoSinFoco));
        // The totals row adds up ten classes: a digit more than a class.
        const int mas = k == 0 && col.largoFoco > 0 ? 1 : 0;
        e->FijaLargos(col.largoFoco + mas, col.largoSinFoco > 0 ? col.largoSinFoco + mas : col.largoSinFoco);
    }
    e->FijaEnterComoTab(false);
    if (col.clase == Clase::Tasa) {
        e->FijaFiltro([](int t) { return oUtilidad.TeclaNumerica(t, true, 0, 0); });
        e->FijaCifras(3);  // a percentage, never an amount
    }
    connect(e, &CajaImporte::KeyPress, this, [this, c, k](int* t) { Tecla(c, k, t); });
    connect(e, &CajaImporte::GotFocus, this, [this, c, k] { Entra(c, k); });
    connect(e, &QLineEdit::textChanged, this, [this, c, k] { Cambio(c, k); });
    if (k == 0 || (col.clase == Clase::Total && filaTotales_)) {
        // The movements annex shows its totals in disabled boxes.
        e->setEnabled(false);
        e->setReadOnly(true);
        FondoCaja(e, false);
    } else if (col.clase == Clase::Derivada || col.clase == Clase::Total) {
        // Computed boxes of the depreciation annex: locked, yet they take the focus.
        e->setReadOnly(true);
        FondoCaja(e, false);
    } else {
        FondoCaja(e, true);
    }
}

void AnexoActivo::Form_Load() {
    sCasilla = sCasillaAnexo;
    Titulos();
    // The window is named by the title it shows, on one line.
    QStringList titulo = {Label2->text(), Label4->text()};
    titulo.removeAll(QString());
    setWindowTitle(titulo.join(u' '));
    Label1[0]->setText(QStringLiteral("Total casilla ") + sCasilla);
    Label1[1]->hide();
    Label3->setText(QStringLiteral("Valor histórico al 31 de diciembre de ") + sEjercicio);
    HScroll1->setValue(0);
    {
        CursorOcupado ocupado;
        try {
            CargaFilas();
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
    }
    // Until "&Aceptar" stores the boxes, the casilla keeps the total of the
    // stored rows: "&Cancelar" after an edit or an import stores nothing, so
    // it must not hand back a figure the annex rows do not give.
    sTotal = TxtTotalCas->text();
    if (bHistorico) ModoEnviada();
    QWidget* anterior = nullptr;
    for (QWidget* w : OrdenTab()) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }
    CentraForm(this);
}

void AnexoActivo::CargaFilas() {
    const QString fuente = (bHistorico ? QStringLiteral("H") : QString()) + tabla_;
    QString sql = QStringLiteral("SELECT * FROM ") + fuente +
                  QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    QVariantList v = {sRuc.trimmed(), sEjercicio, sCodFormulario};
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    sql += QStringLiteral(" AND casilla = ? ORDER BY rowid");
    v << sCasilla;
    QSqlQuery q = ConsultaOFalla(sql, v);
    while (q.next()) {
        const int k = static_cast<int>(Vb::CLng(Vb::ValDec(Vb::Texto(q.value(QStringLiteral("claseact"))))));
        if (k < 1 || k > 10) continue;
        // Each box takes its stored value as it would be typed: the totals follow,
        // and the stored closing balance, set last, is what the row shows.
        for (int c = 0; c < Columnas(); ++c) {
            const Columna& col = columnas_[static_cast<size_t>(c)];
            const QString t = Vb::Texto(q.value(QString::fromLatin1(col.campo)));
            QString texto;
            if (col.clase == Clase::Retiro)
                texto = t.trimmed().isEmpty() ? QString() : Vb::Formato(Vb::ANumero(t).Abs(), QString::fromLatin1(col.formatoCarga));
            else
                texto = Vb::Formato(t, QString::fromLatin1(col.formatoCarga));
            FijaTexto(c, k, texto);
        }
    }
}

void AnexoActivo::ModoEnviada() {
    for (int c = 0; c < Columnas(); ++c) {
        if (columnas_[static_cast<size_t>(c)].clase == Clase::Total) continue;
        for (int k = 1; k <= 10; ++k) {
            Caja(c, k)->setReadOnly(true);
            FondoCaja(Caja(c, k), false);
        }
    }
    CmdGrabar->hide();
    // Nothing done on a sent copy could be kept: the import that would fill the boxes is off too.
    cmdImportar->setEnabled(false);
}

void AnexoActivo::MuestraPagina(int pagina) { HScroll1->setValue(pagina == 0 ? 0 : 45); }

// The designed pages, at 23 % and -45 % of the window's width, put the frame
// right of the class names and its right edge at the window's; a window
// widened for its boxes keeps those two places.
void AnexoActivo::HScroll1_Change() {
    const int v = HScroll1->value();
    Label1[0]->setVisible(v != 0);
    Frame2->move(v == 0 ? kAnchoClases + 4 : width() - Frame2->width(), Frame2->y());
}

void AnexoActivo::Tecla(int c, int k, int* tecla) {
    const Columna& col = columnas_[static_cast<size_t>(c)];
    if (col.clase == Clase::Derivada) {
        // A locked total only passes the focus on.
        Teclas::EnviaTab(Caja(c, k));
        *tecla = 0;
        return;
    }
    if (*tecla == 13 && !EnterPagina(c, k)) Teclas::EnviaTab(Caja(c, k));
    if (col.clase != Clase::Tasa) return;
    CajaImporte* e = Caja(c, k);
    // The rate: one decimal point, three digits before it, at most 100.00.
    if (*tecla == '.' && e->text().contains(u'.')) {
        *tecla = 0;
        return;
    }
    if (!e->text().isEmpty() && Vb::ValDec(e->text()) > Decimal(100)) e->setText(QStringLiteral("100.00"));
    e->setMaxLength(*tecla == '.' || e->text().contains(u'.') ? 6 : 3);
}

bool AnexoActivo::EnterPagina(int c, int k) {
    if (c == finPrimeraPagina_) {
        HScroll1->setValue(45);
        Caja(c + 1, k)->setFocus();
        return true;
    }
    // By the class number: class 2 goes on to class 3, past class 10 that stands between them.
    if (c == finClase_ && k <= 8) {
        HScroll1->setValue(0);
        Caja(0, k + 1)->setFocus();
        return true;
    }
    return false;
}

void AnexoActivo::Entra(int c, int k) {
    CajaImporte* e = Caja(c, k);
    // A box of the other page brings its page into view.
    const int derecha = Frame2->x() + e->geometry().right();
    if (derecha > width() || Frame2->x() + e->geometry().left() < kAnchoClases) MuestraPagina(HScroll1->value() == 0 ? 1 : 0);
}

void AnexoActivo::Cambio(int c, int k) {
    if (columnas_[static_cast<size_t>(c)].clase == Clase::Total) {
        if (k > 0) CalcularTotalCasilla();
        return;
    }
    CambioCaja(c, k);
}

void AnexoActivo::CambioCaja(int, int k) { CalcularTotal(k); }

void AnexoActivo::CalcularTotal(int k) {
    bool vacia = true;
    Decimal total;
    for (int c = 0; c < Columnas(); ++c) {
        const Clase clase = columnas_[static_cast<size_t>(c)].clase;
        if (clase != Clase::Entrada && clase != Clase::Retiro) continue;
        vacia = vacia && Vacia(c, k);
        total += clase == Clase::Retiro ? -Valor(c, k).Abs() : Valor(c, k);
    }
    const int t = Columnas() - 1;  // the closing balance stands last
    if (vacia) {
        FijaTexto(t, k, QString());
        return;
    }
    if (total < Decimal(0)) total = Decimal(0);
    FijaTexto(t, k, Vb::Formato(total, kMiles));
}

void AnexoActivo::CalcularTotalCasilla() {
    const int t = Columnas() - 1;
    bool alguna = false;
    Decimal total;
    for (int k = 1; k <= 10; ++k) {
        alguna = alguna || !Vacia(t, k);
        total += Valor(t, k);
    }
    if (total < Decimal(0)) total = Decimal(0);
    TxtTotalCas->setText(alguna ? Vb::Formato(total, kMiles) : QString());
}

bool AnexoActivo::ImportesCaben() {
    // A blank grand total stores no amount.
    if (TxtTotalCas->text().trimmed().isEmpty()) return true;
    const auto avisa = [this](const QString& que, const QString& valor) {
        Mensajes::Muestra(Casillas::MensajeImporteExcede(que, valor), Msg::Critico, windowTitle());
        return false;
    };
    // The classes in the order the window shows them, each box as Graba
    // stores it (a class's casilla row takes its closing balance).
    for (int k : kOrdenClases)
        for (int c = 0; c < Columnas(); ++c) {
            const Columna& col = columnas_[static_cast<size_t>(c)];
            const QString texto = Caja(c, k)->text();
            if (Casillas::ImporteCabe(texto, QString::fromLatin1(col.formatoGuardado))) continue;
            return avisa(QStringLiteral("El importe \"%1\" de la clase \"%2\"")
                             .arg(QString::fromUtf8(col.titulo), QString::fromUtf8(kClases[k]).trimmed()),
                         texto);
        }
    // The total goes into the casilla, which the return stores as one amount.
    if (!Casillas::ImporteCabe(TxtTotalCas->text()))
        return avisa(QStringLiteral("El total de la casilla ") + sCasilla, TxtTotalCas->text());
    return true;
}

void AnexoActivo::CmdGrabar_Click() {
    if (!ImportesCaben()) return;
    {
        CursorOcupado ocupado;
        try {
            Transaccion t;
            Graba();
            if (!t.Confirma()) throw FalloSQL{t.Error()};
        } catch (const FalloSQL& f) {
            // Nothing of the annex was kept: the window stays open with what
            // was typed, and leaving it hands back the total of the stored rows.
            MuestraFallo(f);
            return;
        }
    }
    const QString total = TxtTotalCas->text().trimmed();
    sTotal = total.isEmpty() ? QString() : Vb::Formato(total, QStringLiteral("############0"));
    done(QDialog::Accepted);
}

void AnexoActivo::Graba() {
    const QString ruc = sRuc.trimmed();
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    const QString donde = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    // The mark of a return never saved, by which leaving it without saving removes these rows.
    if (iAccion == 0) Asistentes::MarcaCabecera(ruc);
    Casillas::BorraCasillas(Casillas::TablaCasillas::DET, ruc, sEjercicio, RangosCasilla());
    const bool conTotal = !TxtTotalCas->text().trimmed().isEmpty();
    const int t = Columnas() - 1;
    if (conTotal)
        for (int k = 1; k <= 10; ++k)
            Casillas::EscribeCasilla(Casillas::TablaCasillas::DET, QString::number(CasillaClase(k)), Caja(t, k)->text(), ruc,
                                     sEjercicio, formatoCasilla_);
    EjecutaOFalla(QStringLiteral("DELETE FROM ") + tabla_ + donde + QStringLiteral(" AND casilla = ?"), clave + QVariantList{sCasilla});
    if (!conTotal) return;
    QStringList nombres = {"tip_doc_d", "doc_id_d", "periodo", "formulario", "semana", "casilla", "claseact"};
    for (const Columna& c : columnas_) nombres << QString::fromLatin1(c.campo);
    nombres << QStringLiteral("cnumero");
    QStringList marcas;
    for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO ") + tabla_ + QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    for (int k = 1; k <= 10; ++k) {
        QVariantList fila = {6, ruc, sEjercicio, sCodFormulario, 0, sCasilla, QString::number(k)};
        for (int c = 0; c < Columnas(); ++c) {
            const QString texto = Caja(c, k)->text();
            fila << (texto.trimmed().isEmpty() ? QStringLiteral("")
                                                : Vb::Formato(texto, QString::fromLatin1(columnas_[static_cast<size_t>(c)].formatoGuardado)));
        }
        fila << CalculaControl(fila + QVariantList{QString()}, 7);
        EjecutaOFalla(insert, fila);
    }
}

void AnexoActivo::cmdCerrar_Click() { done(QDialog::Rejected); }

// Escape leaves as "&Cancelar" does, also after an "&Aceptar" that stored nothing.
void AnexoActivo::reject() { cmdCerrar_Click(); }

void AnexoActivo::cmdImportar_Click() {
    const QVariant r = AbreDetalle(sRuc, 1, QStringLiteral("frmImportarGastoPresent"), sCasilla, QString(), bHistorico,
                                   sCorrel, {0, tipoImporta_});
    if (!AFlag(r)) return;
    // The classes the importer marks take its row, blank or not; the others
    // keep what they show (a class whose line was refused). The totals follow.
    int columna = 1;
    for (int c = 0; c < Columnas(); ++c) {
        const Clase clase = columnas_[static_cast<size_t>(c)].clase;
        if (clase == Clase::Derivada || clase == Clase::Total) continue;
        for (int k = 1; k <= 10; ++k)
            if (!aImportaActivos[k][kTomaActivos].isEmpty()) FijaTexto(c, k, aImportaActivos[k][columna]);
        ++columna;
    }
}
