#include "Grilla.h"

#include <QHeaderView>
#include <QStyle>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Vb.h"

QString ModeloGrilla::Traduce(int columna, const QVariant& valor) const {
    const QString v = Vb::Texto(valor);
    const auto it = listas.constFind(columna);
    if (it == listas.constEnd()) return v;
    const QString t = v.trimmed();
    for (const auto& par : *it)
        if (par.first.trimmed() == t) return par.second;
    if (Vb::EsNumero(t))
        for (const auto& par : *it)
            if (Vb::EsNumero(par.first) && Vb::ANumero(par.first) == Vb::ANumero(t)) return par.second;
    return v;
}

Qt::Alignment ModeloGrilla::AlineacionColumna(int columna) const {
    const auto a = alineaciones.constFind(columna);
    if (a != alineaciones.constEnd()) return *a;
    // A number picture shows an amount: its digits line up at the right.
    const auto f = formatos.constFind(columna);
    if (f != formatos.constEnd() && *f != QLatin1String("dd/mm/yyyy")) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant ModeloGrilla::data(const QModelIndex& item, int role) const {
    if (role == Qt::TextAlignmentRole && item.isValid()) return int(AlineacionColumna(item.column()));
    if (role == Qt::DisplayRole && listas.contains(item.column()))
        return Traduce(item.column(), QSqlQueryModel::data(item, Qt::EditRole));
    if (role == Qt::DisplayRole && formatos.contains(item.column())) {
        const QString v = Vb::Texto(QSqlQueryModel::data(item, Qt::EditRole));
        const QString f = formatos.value(item.column());
        if (f == QLatin1String("dd/mm/yyyy")) {
            const QString d = Vb::IsoADma(v.left(10));
            return d.isEmpty() ? v : d;
        }
        return Vb::Formato(v.trimmed(), f);
    }
    return QSqlQueryModel::data(item, role);
}

QVariant ModeloGrilla::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && titulos.contains(section))
        return titulos.value(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

Grilla::Grilla(QWidget* parent) : QTableView(parent), modelo_(new ModeloGrilla(this)) {
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A current row would set its captions in bold, wider than their columns.
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) { emit DobleClick(); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& anterior) {
                emit CambioFila(anterior.row(), actual.row());
            });
}

bool Grilla::FijaConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores) {
    db_ = db;
    sql_ = sql;
    valores_ = valores;
    return Refresca();
}

bool Grilla::Refresca() {
    error_ = QSqlError();
    if (sql_.isEmpty()) return true;  // no query bound yet: nothing to show
    QSqlQuery q(db_);
    q.setForwardOnly(false);
    bool ok = q.prepare(sql_);
    if (ok) {
        for (const QVariant& v : valores_) q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) {
        error_ = q.lastError();
        modelo_->clear();
        return false;
    }
    modelo_->setQuery(std::move(q));
    while (modelo_->canFetchMore()) modelo_->fetchMore();
    AplicaPorNombre();
    AplicaDisposicion();
    if (Filas() > 0) FijaFilaActual(0);
    return true;
}

void Grilla::AplicaPorNombre() {
    modelo_->listas.clear();
    modelo_->titulos.clear();
    modelo_->formatos.clear();
    modelo_->alineaciones.clear();
    for (auto it = listas_.cbegin(); it != listas_.cend(); ++it) {
        const int c = Columna(it.key());
        if (c >= 0) modelo_->listas.insert(c, it.value());
    }
    for (auto it = titulos_.cbegin(); it != titulos_.cend(); ++it) {
        const int c = Columna(it.key());
        if (c >= 0) modelo_->titulos.insert(c, it.value());
    }
    for (auto it = formatos_.cbegin(); it != formatos_.cend(); ++it) {
        const int c = Columna(it.key());
        if (c >= 0) modelo_->formatos.insert(c, it.value());
    }
    for (auto it = alineaciones_.cbegin(); it != alineaciones_.cend(); ++it) {
        const int c = Columna(it.key());
        if (c >= 0) modelo_->alineaciones.insert(c, it.value());
    }
}

void Grilla::AplicaDisposicion() {
    if (visibles_.isEmpty()) return;
    QHeaderView* h = horizontalHeader();
    const int n = modelo_->columnCount();
    for (int c = 0; c < n; ++c) setColumnHidden(c, true);
    int posicion = 0;
    for (int i = 0; i < visibles_.size(); ++i) {
        const int c = Columna(visibles_[i]);
        if (c < 0) continue;
        setColumnHidden(c, false);
        h->moveSection(h->visualIndex(c), posicion++);
        if (i < anchos_.size() && anchos_[i] > 0) setColumnWidth(c, anchos_[i]);
    }
}

void Grilla::FijaFormato(const QString& columna, const QString& picture) {
    if (picture.isEmpty()) formatos_.remove(columna.toLower());
    else formatos_[columna.toLower()] = picture;
    AplicaPorNombre();
    viewport()->update();
}

void Grilla::FijaAlineacion(const QString& columna, Qt::Alignment alineacion) {
    alineaciones_[columna.toLower()] = alineacion;
    AplicaPorNombre();
    viewport()->update();
}

Qt::Alignment Grilla::Alineacion(const QString& columna) const {
    return modelo_->AlineacionColumna(Columna(columna));
}

void Grilla::FijaDisposicion(const QStringList& columnas, const QList<int>& anchos) {
    visibles_ = columnas;
    anchos_ = anchos;
    AplicaDisposicion();
}

int Grilla::Filas() const { return modelo_->rowCount(); }

int Grilla::FilaActual() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Grilla::FijaFilaActual(int fila) {
    if (fila < 0 || fila >= Filas()) return;
    int col = currentIndex().isValid() ? currentIndex().column() : -1;
    if (col < 0 || isColumnHidden(col)) {
        // The first column shown, so the current cell is one the user sees.
        col = 0;
        const QHeaderView* h = horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!isColumnHidden(h->logicalIndex(v))) {
                col = h->logicalIndex(v);
                break;
            }
    }
    setCurrentIndex(modelo_->index(fila, col));
}

int Grilla::Columna(const QString& nombre) const { return modelo_->record().indexOf(nombre); }

QStringList Grilla::Columnas() const {
    QStringList l;
    const QSqlRecord r = modelo_->record();
    for (int i = 0; i < r.count(); ++i) l << r.fieldName(i);
    return l;
}

QVariant Grilla::Valor(const QString& columna) const { return Valor(FilaActual(), columna); }

QVariant Grilla::Valor(int fila, const QString& columna) const {
    const int c = Columna(columna);
    if (fila < 0 || fila >= Filas() || c < 0) return {};
    return modelo_->data(modelo_->index(fila, c), Qt::EditRole);
}

QString Grilla::Texto(const QString& columna) const { return Texto(FilaActual(), columna); }

QString Grilla::Texto(int fila, const QString& columna) const {
    const int c = Columna(columna);
    if (fila < 0 || fila >= Filas() || c < 0) return {};
    return modelo_->data(modelo_->index(fila, c), Qt::DisplayRole).toString();
}

void Grilla::FijaListaValores(const QString& columna, const QList<QPair<QString, QString>>& lista) {
    listas_[columna.toLower()] = lista;
    const int c = Columna(columna);
    if (c >= 0) modelo_->listas[c] = lista;
    viewport()->update();
}

void Grilla::AgregaListaValores(const QString& columna, const QList<QPair<QString, QString>>& lista) {
    auto l = listas_.value(columna.toLower());
    l += lista;
    FijaListaValores(columna, l);
}

void Grilla::FijaTitulo(const QString& columna, const QString& titulo) {
    titulos_[columna.toLower()] = titulo;
    const int c = Columna(columna);
    if (c >= 0) modelo_->titulos[c] = titulo;
}

void Grilla::AjustaAlTitulo(const QString& columna) {
    const int c = Columna(columna);
    if (c < 0) return;
    const int necesario = horizontalHeader()->sectionSizeHint(c);
    if (columnWidth(c) < necesario) setColumnWidth(c, necesario);
}

int Grilla::AnchoColumnas() const {
    int ancho = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (!verticalHeader()->isHidden()) ancho += verticalHeader()->sizeHint().width();
    for (int c = 0; c < modelo_->columnCount(); ++c)
        if (!isColumnHidden(c)) ancho += columnWidth(c);
    return ancho;
}
