#include "PieGrilla.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>

#include "Grilla.h"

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
        modelo_->setHeaderData(c, Qt::Horizontal, textos_.value(columnas[c].toLower()));
}

void PieGrilla::FijaTexto(const QString& columna, const QString& texto) {
    textos_[columna.toLower()] = texto;
    AplicaTextos();
}

QString PieGrilla::Texto(const QString& columna) const { return textos_.value(columna.toLower()); }
