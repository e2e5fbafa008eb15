#include "PieGrilla.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>

#include "Grilla.h"

namespace {
// A plain number text ("-1234567.5") with its thousands separated
// ("-1,234,567.5"); any other text as it is.
QString ConMiles(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^(-?)(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch()) return texto;
    QString entero = m.captured(2);
    for (int i = int(entero.size()) - 3; i > 0; i -= 3) entero.insert(i, u',');
    return m.captured(1) + entero + m.captured(3);
}
}  // namespace

PieGrilla::PieGrilla(Grilla* grilla, QWidget* parent)
    : QWidget(parent), grilla_(grilla), cabecera_(new QHeaderView(Qt::Horizontal, this)),
      modelo_(new QStandardItemModel(0, 0, this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(cabecera_);
    cabecera_->setModel(modelo_);
    cabecera_->setSectionsClickable(false);
    cabecera_->setSectionResizeMode(QHeaderView::Fixed);
    cabecera_->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera_->setStretchLastSection(false);
    // One line of text, as a grid row.
    cabecera_->setFixedHeight(fontMetrics().height() + 8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHeaderView* h = grilla_->horizontalHeader();
    connect(grilla_->model(), &QAbstractItemModel::modelReset, this, [this] { Sincroniza(); });
    connect(grilla_->model(), &QAbstractItemModel::headerDataChanged, this, [this] { Sincroniza(); });
    connect(h, &QHeaderView::sectionResized, this, [this](int i, int, int ancho) { cabecera_->resizeSection(i, ancho); });
    connect(h, &QHeaderView::sectionMoved, this, [this] { Sincroniza(); });
    connect(h, &QHeaderView::geometriesChanged, this, [this] { Sincroniza(); });
    connect(grilla_->horizontalScrollBar(), &QScrollBar::valueChanged, cabecera_, &QHeaderView::setOffset);
    Sincroniza();
}

void PieGrilla::Sincroniza() {
    QHeaderView* h = grilla_->horizontalHeader();
    const int n = grilla_->model()->columnCount();
    if (modelo_->columnCount() != n) modelo_->setColumnCount(n);
    for (int c = 0; c < n; ++c) {
        cabecera_->setSectionHidden(c, h->isSectionHidden(c));
        cabecera_->resizeSection(c, h->sectionSize(c));
    }
    for (int v = 0; v < n; ++v) {
        const int logico = h->logicalIndex(v);
        if (cabecera_->visualIndex(logico) != v) cabecera_->moveSection(cabecera_->visualIndex(logico), v);
    }
    // The footer starts where the columns start: after the row header and the frame.
    const int izquierda = grilla_->frameWidth() + (grilla_->verticalHeader()->isVisible() ? grilla_->verticalHeader()->width() : 0);
    layout()->setContentsMargins(izquierda, 0, grilla_->frameWidth(), 0);
    cabecera_->setOffset(grilla_->horizontalScrollBar()->value());
    AplicaTextos();
}

void PieGrilla::AplicaTextos() {
    const QStringList columnas = grilla_->Columnas();
    for (int c = 0; c < modelo_->columnCount() && c < columnas.size(); ++c)
        modelo_->setHeaderData(c, Qt::Horizontal, TextoMostrado(columnas[c]));
}

void PieGrilla::FijaTexto(const QString& columna, const QString& texto) {
    textos_[columna.toLower()] = texto;
    AplicaTextos();
}

QString PieGrilla::Texto(const QString& columna) const { return textos_.value(columna.toLower()); }

void PieGrilla::FijaMiles(const QString& columna) {
    miles_.insert(columna.toLower());
    AplicaTextos();
}

QString PieGrilla::TextoMostrado(const QString& columna) const {
    const QString t = Texto(columna);
    return miles_.contains(columna.toLower()) ? ConMiles(t) : t;
}
