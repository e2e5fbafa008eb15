#include "ModeloLista.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>

namespace {

// Pictures of a return's state: saved and consistent, saved, inconsistent.
QPixmap Dibujo(int ancho, int alto, const std::function<void(QPainter&)>& trazo) {
    QPixmap pm(ancho, alto);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    trazo(p);
    return pm;
}

QPixmap Estado(const QString& valor) {
    if (valor == QLatin1String("0"))
        return Dibujo(25, 18, [](QPainter& p) {
            p.setPen(QPen(QColor(0, 150, 0), 3));
            p.drawPolyline(QPolygon({{5, 9}, {10, 15}, {20, 3}}));
        });
    if (valor == QLatin1String("1"))
        return Dibujo(16, 16, [](QPainter& p) {
            p.fillRect(1, 1, 14, 14, QColor(40, 40, 120));
            p.fillRect(4, 2, 8, 5, Qt::white);
            p.fillRect(4, 10, 8, 5, QColor(180, 180, 180));
        });
    if (valor == QLatin1String("9"))
        return Dibujo(23, 16, [](QPainter& p) {
            p.setPen(QPen(QColor(200, 0, 0), 3));
            p.drawLine(6, 2, 17, 14);
            p.drawLine(17, 2, 6, 14);
        });
    return QPixmap();
}

}  // namespace

ErrorSQL ModeloLista::Carga(QSqlQuery&& consulta) {
    if (consulta.lastError().isValid()) {
        const ErrorSQL e = BaseDatos::ErrorDe(consulta.lastError());
        clear();
        return e;
    }
    setQuery(std::move(consulta));
    while (canFetchMore()) fetchMore();
    if (lastError().isValid()) return BaseDatos::ErrorDe(lastError());
    return {};
}

QString ModeloLista::Texto(int fila, int columna) const {
    if (fila < 0 || fila >= rowCount()) return QString();
    return QSqlQueryModel::data(index(fila, columna)).toString();
}

QVariant ModeloLista::data(const QModelIndex& i, int role) const {
    if (i.column() == columnaEstado_) {
        const QString v = QSqlQueryModel::data(i).toString().trimmed();
        if (role == Qt::DecorationRole) return Estado(v);
        if (role == Qt::DisplayRole) return QVariant();
    }
    return QSqlQueryModel::data(i, role);
}

void PreparaGrilla(QTableView* g, ModeloLista* m, std::initializer_list<ColumnaLista> columnas) {
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->verticalHeader()->setFixedWidth(14);
    int c = 0;
    for (const ColumnaLista& col : columnas) {
        m->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(col.titulo));
        g->setColumnWidth(c, col.anchoTwips / 15);
        ++c;
    }
}

int FilaActual(const QTableView* g) {
    if (!g->model() || g->model()->rowCount() == 0) return -1;
    const int f = g->currentIndex().row();
    return f < 0 ? 0 : f;
}

void FijaFila(QTableView* g, int fila) {
    const int filas = g->model() ? g->model()->rowCount() : 0;
    if (filas == 0) return;
    g->setCurrentIndex(g->model()->index(qBound(0, fila, filas - 1), 0));
}
