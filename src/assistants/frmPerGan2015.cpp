#include "frmPerGan2015.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "casillas/DetCasillas.h"

using namespace Asistentes;

namespace {
// The parts of each casilla served: (box, cell) of the one-column layout.
struct Parte {
    int casilla, peruana, extranjera;
    const char* titulo;
};
const Parte kPartes[] = {{461, 670, 671, "Ventas Netas o Ingresos Por Servicios."},
                         {475, 672, 673, "Otros Ingresos Gravados"},
                         {476, 674, 675, "Otros Ingresos No Gravados"}};
// 473: the cell of each box, the four parts first, then the four totals.
const std::pair<int, int> k473Partes[] = {{0, 652}, {2, 653}, {1, 654}, {3, 655}};
const std::pair<int, int> k473Totales[] = {{2, 650}, {3, 651}, {0, 657}, {1, 658}};
}  // namespace

frmPerGan2015::frmPerGan2015(QWidget* parent)
    : DetallePartes({"#########0", 12, "#,###,###,##0", 15}, parent) {
    auto* v = new QVBoxLayout(this);
    lblBienes_ = new QLabel(this);
    lblBienes_->setObjectName(QStringLiteral("lblBienes"));
    v->addWidget(lblBienes_);
    QHBoxLayout* cabeza = Encabezado(v);
    const char* titulos[] = {"  Fuente Peruana", " Fuente Extranjera", "         Totales"};
    for (int i = 0; i < 3; ++i) {
        lbltitulo_[i] = new QLabel(QString::fromLatin1(titulos[i]), this);
        lbltitulo_[i]->setObjectName(QStringLiteral("lbltitulo(%1)").arg(i));
        lbltitulo_[i]->hide();
        cabeza->addWidget(lbltitulo_[i]);
    }
    for (int i = 0; i < 10; ++i) {
        lblCas_[i] = Etiqueta(QStringLiteral("lblCas(%1)").arg(i));
        if (!(i == 0 || i == 1 || i == 5 || i == 6)) lblCas_[i]->hide();
    }
    const char* numeros[] = {"652", "654", "653", "655", "657", "658"};
    for (int i = 0; i < 6; ++i) {
        lbl473_[i] = Etiqueta(QStringLiteral("lbl473(%1)").arg(i), QString::fromLatin1(numeros[i]));
        lbl473_[i]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        totales_[i] = NuevoTotal(fraDeduccion_, QStringLiteral("TxtTotal(%1)").arg(i));
        connect(cajas_[i], &QLineEdit::textChanged, this, &frmPerGan2015::CalculaTotales);
    }
    // Rows 1 and 2: number, text, Peruvian part, foreign part, row total;
    // then the column totals and the grand total.
    auto* g = rejilla_;
    for (int r = 0; r < 2; ++r) {
        g->addWidget(lblCas_[r], r, 0);
        g->addWidget(lblCas_[5 + r], r, 1);
        g->addWidget(lbl473_[r], r, 2);
        g->addWidget(cajas_[r], r, 3);
        g->addWidget(lbl473_[2 + r], r, 4);
        g->addWidget(cajas_[2 + r], r, 5);
        g->addWidget(totales_[2 + r], r, 6);
    }
    auto* total = Etiqueta(QStringLiteral("Label1(0)"), QStringLiteral("Total"));
    g->addWidget(total, 2, 1, Qt::AlignRight);
    g->addWidget(lbl473_[4], 2, 2);
    g->addWidget(totales_[0], 2, 3);
    g->addWidget(lbl473_[5], 2, 4);
    g->addWidget(totales_[1], 2, 5);
    g->addWidget(totales_[4], 2, 6);
    cajas_[4]->hide();
    Cuerpo(v);
    setTabOrder(cajas_[0], cajas_[1]);
    setTabOrder(cajas_[1], grabar_);
    setTabOrder(grabar_, cancelar_);
    setTabOrder(cancelar_, cajas_[2]);
    setTabOrder(cajas_[2], cajas_[3]);
}

void frmPerGan2015::Form_Load() {
    setWindowTitle(QStringLiteral("Detalle de la casilla ") + QString::number(nCas));
    for (QLabel* l : lblTip_) l->hide();
    if (!Es473()) {
        const Parte* p = nullptr;
        for (const Parte& k : kPartes)
            if (k.casilla == nCas) p = &k;
        if (p) {
            lblCas_[0]->setText(QString::number(p->peruana));
            lblCas_[1]->setText(QString::number(p->extranjera));
            lblBienes_->setText(QString::fromLatin1(p->titulo));
            cajas_[0]->FijaImporte(aDetCasillas2(nCas, p->peruana));
            cajas_[1]->FijaImporte(aDetCasillas2(nCas, p->extranjera));
        }
        lblCas_[5]->setText(QStringLiteral("Fuente Peruana"));
        lblCas_[6]->setText(QStringLiteral("Fuente extranjera"));
        // One column: the second column and the row totals are not part of
        // this layout, nor of its focus order.
        for (int i : {2, 3}) cajas_[i]->hide();
        for (int i = 1; i <= 4; ++i) totales_[i]->hide();
        FijaAyuda(nCas == 461 ? 1056 : 1055);
    } else {
        lblBienes_->setText(QStringLiteral("Ingresos financieros gravados"));
        for (QLabel* l : lbltitulo_) l->show();
        FijaAyuda(1055);
        // A cell holds the amount as the box showed it, or as the return
        // stored it (plain digits): either way it shows with its separators.
        const auto total = [](const QString& v) { return v.trimmed().isEmpty() ? v : Formatea(v, "#,###,###,##0"); };
        for (const auto& [caja, celda] : k473Totales)
            if (caja >= 2) totales_[caja]->setText(total(aDetCasillas2(473, celda)));
        for (const auto& [caja, celda] : k473Partes) cajas_[caja]->FijaImporte(aDetCasillas2(473, celda));
        for (const auto& [caja, celda] : k473Totales)
            if (caja < 2) totales_[caja]->setText(total(aDetCasillas2(473, celda)));
        lblCas_[5]->setText(QStringLiteral("Ingresos financieros gravados"));
        lblCas_[6]->setText(QStringLiteral("Ganancia Neta por Diferencia de Cambio"));
        lblCas_[0]->setText(QStringLiteral("650"));
        lblCas_[1]->setText(QStringLiteral("651"));
        for (QLabel* l : lbl473_) l->show();
    }
    if (bHistorico) SoloLectura();
}

void frmPerGan2015::CalculaTotales() {
    if (!totales_[4]) return;
    auto p = [this](int i) { return Monto(Formatea(cajas_[i]->text(), "#########0")); };
    const char* f = "#,###,###,##0";
    if (!Es473()) {
        const bool vacio = cajas_[0]->text().isEmpty() && cajas_[1]->text().isEmpty();
        totales_[0]->setText(vacio ? QString() : Formatea(p(0) + p(1), f));
        return;
    }
    totales_[0]->setText(Formatea(p(0) + p(1), f));
    totales_[1]->setText(Formatea(p(2) + p(3), f));
    totales_[2]->setText(Formatea(p(0) + p(2), f));
    totales_[3]->setText(Formatea(p(1) + p(3), f));
    totales_[4]->setText(Formatea(p(0) + p(1) + p(2) + p(3), f));
}

void frmPerGan2015::Aceptar() {
    QString t;
    if (sTipo.trimmed().isEmpty()) {
        t = totales_[Es473() ? 4 : 0]->text();
        if (Es473()) {
            for (const auto& [caja, celda] : k473Partes) aDetCasillas2.Fija(473, celda, cajas_[caja]->text());
            for (const auto& [caja, celda] : k473Totales)
                aDetCasillas2.Fija(473, celda, totales_[caja]->text());
        } else {
            for (const Parte& k : kPartes)
                if (k.casilla == nCas) {
                    aDetCasillas2.Fija(nCas, k.peruana, cajas_[0]->text());
                    aDetCasillas2.Fija(nCas, k.extranjera, cajas_[1]->text());
                }
        }
    }
    sTotal = t.isEmpty() ? QStringLiteral("0") : t;
    accept();
}
