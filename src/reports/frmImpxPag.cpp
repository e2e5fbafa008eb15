#include "frmImpxPag.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QTextDocument>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "EstadoImpresion.h"
#include "Mensajes.h"
#include "Vb.h"

frmImpxPag::frmImpxPag(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("frmImpxPag"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    const QString primera = QStringLiteral("El reporte generado contiene ");
    const QString hueco(18, u' ');
    Text1_ = new QTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setFrameStyle(0);
    Text1_->setLineWrapMode(QTextEdit::NoWrap);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont negrita = font();
    negrita.setBold(true);
    Text1_->setFont(negrita);
    Text1_->setPlainText(primera + hueco + QStringLiteral(
        "páginas. \r\n\r\nSi su consulta contiene más de 10 páginas puede\r\n"
        "ocasionar la caida del programa debido a la saturación de \r\nla memoria de la computadora.\r\n"
        "Se recomienda imprimir en rangos no mayores a 10 páginas.\r\n"));
    Text1_->viewport()->setAutoFillBackground(false);
    // The warning's box takes the size its lines need in this font, so that
    // each reads whole, and the count stands in the gap of the first line.
    const QFontMetrics fm(negrita);
    const int margen = static_cast<int>(Text1_->document()->documentMargin());
    int ancho = 0;
    const QStringList lineas = Text1_->toPlainText().split(u'\n');
    for (const QString& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
    const int alto = fm.lineSpacing() * static_cast<int>(lineas.size()) + 2 * margen;
    Text1_->setGeometry(8, 4, ancho + 2 * margen + 8, alto);

    txtTotPaginas = new QLineEdit(this);
    txtTotPaginas->setObjectName(QStringLiteral("txtTotPaginas"));
    txtTotPaginas->setFrame(false);
    txtTotPaginas->setFont(negrita);
    txtTotPaginas->setAlignment(Qt::AlignCenter);
    txtTotPaginas->setReadOnly(true);
    txtTotPaginas->setTextMargins(0, 0, 0, 0);
    QPalette fondo = txtTotPaginas->palette();
    fondo.setColor(QPalette::Base, fondo.color(QPalette::Window));  // the dialog's colour, as the warning's
    txtTotPaginas->setPalette(fondo);
    const int separa = fm.horizontalAdvance(u' ');
    txtTotPaginas->setGeometry(Text1_->x() + margen + fm.horizontalAdvance(primera) + separa, Text1_->y() + margen,
                               fm.horizontalAdvance(hueco) - 2 * separa, fm.height());

    const int y = Text1_->geometry().bottom() + 6;
    auto* Frame1 = new QGroupBox(QStringLiteral("Imprimir"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, y, 220, 80);
    auto* Label2 = new QLabel(QStringLiteral("&Desde :"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 22, 60, 20);
    txtPagDesde = new QLineEdit(Frame1);
    txtPagDesde->setObjectName(QStringLiteral("txtPagDesde"));
    txtPagDesde->setGeometry(80, 22, 60, 20);
    Label2->setBuddy(txtPagDesde);
    auto* Label1 = new QLabel(QStringLiteral("&Hasta :"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 50, 60, 20);
    txtPagHasta = new QLineEdit(Frame1);
    txtPagHasta->setObjectName(QStringLiteral("txtPagHasta"));
    txtPagHasta->setGeometry(80, 50, 60, 20);
    Label1->setBuddy(txtPagHasta);
    for (QLineEdit* c : {txtPagDesde, txtPagHasta}) c->installEventFilter(this);

    const int derecha = std::max(375, Text1_->geometry().right() + 8);
    const char* textos[] = {"&Preliminar", "&Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmdAccion_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdAccion_[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion_[i]->setGeometry(derecha - 125, y + 8 + i * 36, 110, 28);
        connect(cmdAccion_[i], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
    cmdAccion_[0]->setDefault(true);
    // 5625 x 2880 twips, or what the warning needs in this font.
    setFixedSize(derecha, std::max(192, Frame1->geometry().bottom() + 8));
}

void frmImpxPag::Form_Load() { txtPagDesde->setText(QStringLiteral("1")); }

bool frmImpxPag::TeclaPermitida(QChar c) {
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' ') || c == QChar(8);
}

bool frmImpxPag::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            cmdAccion_Click(0);
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && !TeclaPermitida(t[0]) && k->key() != Qt::Key_Backspace) return true;
    }
    return Ventana::eventFilter(o, e);
}

namespace {

struct Regla {
    const char* mensaje;
    bool (*falla)(const QString& desde, const QString& hasta, const QString& total);
};
double N(const QString& s) { return Vb::Val(s); }
const Regla kReglas[] = {
    {"Ingrese página de inicio.", [](const QString& d, const QString&, const QString&) { return d.trimmed().isEmpty(); }},
    {"Página inicial debe ser a partir de 1.", [](const QString& d, const QString&, const QString&) { return N(d) <= 0; }},
    {"Página inicial no debe ser mayor a total de páginas del reporte.",
     [](const QString& d, const QString&, const QString& t) { return N(t) < N(d); }},
    {"Ingrese página de Fin.", [](const QString&, const QString& h, const QString&) { return h.trimmed().isEmpty(); }},
    {"Página final no debe ser menor a página inicial.",
     [](const QString& d, const QString& h, const QString&) { return N(h) < N(d); }},
};

short Pagina(const QString& s) {
    const long long v = Vb::CLng(Vb::ValDec(s));
    return static_cast<short>(qBound(-32768LL, v, 32767LL));
}

}  // namespace

void frmImpxPag::cmdAccion_Click(int indice) {
    if (indice == 1) {
        close();
        return;
    }
    for (const Regla& r : kReglas) {
        if (r.falla(txtPagDesde->text(), txtPagHasta->text(), txtTotPaginas->text())) {
            Mensajes::Error(QString::fromUtf8(r.mensaje), windowTitle());
            return;
        }
    }
    iPagDesde = Pagina(txtPagDesde->text());
    iPagHasta = Pagina(txtPagHasta->text());
    AbrePreview(Tag, QStringLiteral("Vprevia"));
}
