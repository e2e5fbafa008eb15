#include "frmImpxPag.h"

#include <QGroupBox>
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
    setFixedSize(375, 192);

    Text1_ = new QTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setReadOnly(true);
    Text1_->setFrameStyle(0);
    QFont negrita = font();
    negrita.setBold(true);
    Text1_->setFont(negrita);
    Text1_->setPlainText(QStringLiteral(
        "El reporte generado contiene                  páginas. \r\n\r\nSi su consulta contiene más de 10 páginas puede\r\n"
        "ocasionar la caida del programa debido a la saturación de \r\nla memoria de la computadora.\r\n"
        "Se recomienda imprimir en rangos no mayores a 10 páginas.\r\n"));
    Text1_->setGeometry(8, 4, 360, 96);
    Text1_->viewport()->setAutoFillBackground(false);

    txtTotPaginas = new QLineEdit(this);
    txtTotPaginas->setObjectName(QStringLiteral("txtTotPaginas"));
    txtTotPaginas->setFrame(false);
    txtTotPaginas->setFont(negrita);
    txtTotPaginas->setAlignment(Qt::AlignCenter);
    txtTotPaginas->setReadOnly(true);
    txtTotPaginas->setGeometry(170, 6, 60, 18);

    auto* Frame1 = new QGroupBox(QStringLiteral("Imprimir"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 104, 220, 80);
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

    const char* textos[] = {"&Preliminar", "&Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmdAccion_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdAccion_[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion_[i]->setGeometry(250, 112 + i * 36, 110, 28);
        connect(cmdAccion_[i], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
    cmdAccion_[0]->setDefault(true);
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
