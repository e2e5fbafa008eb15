#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVariantList>

// The model behind a Grilla: a query's rows, with per-column value lists that
// show a name where the column stores a code. EditRole keeps the stored value.
class ModeloGrilla : public QSqlQueryModel {
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QHash<int, QList<QPair<QString, QString>>> listas;  // column -> (stored value, shown text)
    QHash<int, QString> titulos;
    QHash<int, QString> formatos;  // column -> picture; "dd/mm/yyyy" shows an ISO date day first
    QHash<int, Qt::Alignment> alineaciones;  // column -> alignment of its cells
    // The shown text of a stored value in a column's list (the value itself
    // when the list has no item for it).
    QString Traduce(int columna, const QVariant& valor) const;
    Qt::Alignment AlineacionColumna(int columna) const;
};

// The data-bound grid over a query on the shared database: read-only rows,
// one current row, double-click and row-change signals, value lists.
class Grilla : public QTableView {
    Q_OBJECT
public:
    explicit Grilla(QWidget* parent = nullptr);

    // Runs the query (bound parameters) on the connection and shows every
    // row (all rows fetched, so the count is complete), the first one current.
    // False with UltimoError() when the query fails; the grid is then empty.
    bool FijaConsulta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {});
    // Runs the last query again, keeping value lists and titles.
    bool Refresca();
    QString UltimoError() const { return error_.text(); }
    QSqlError UltimoErrorSql() const { return error_; }

    int Filas() const;
    int FilaActual() const;  // -1 when there is no row
    void FijaFilaActual(int fila);
    int Columna(const QString& nombre) const;  // -1 when the query has no such column (any case)
    QStringList Columnas() const;

    // Stored value of a column in the current row (invalid when no row/column).
    QVariant Valor(const QString& columna) const;
    QVariant Valor(int fila, const QString& columna) const;
    // Shown text (the value list's name when the column has one).
    QString Texto(const QString& columna) const;
    QString Texto(int fila, const QString& columna) const;

    // Value lists by column name: Fija replaces, Agrega appends (two fillers
    // on one column build one list). Matching is on the trimmed text, and on
    // the number when both sides are numbers ("06" shows the item of 6).
    void FijaListaValores(const QString& columna, const QList<QPair<QString, QString>>& lista);
    void AgregaListaValores(const QString& columna, const QList<QPair<QString, QString>>& lista);
    void FijaTitulo(const QString& columna, const QString& titulo);
    // Widens a column whose caption does not fit in it.
    void AjustaAlTitulo(const QString& columna);
    // The width the grid needs to show every visible column whole: columns,
    // row header, frame and the vertical scroll bar.
    int AnchoColumnas() const;
    // How a column's stored value is shown: a number picture (Vb::Formato,
    // "###,###,###,###"), or "dd/mm/yyyy" for an ISO date. Empty: as stored.
    void FijaFormato(const QString& columna, const QString& picture);
    // How a column's cells are aligned. A column with a number picture is
    // right-aligned without asking; an amount kept as stored asks for it.
    void FijaAlineacion(const QString& columna, Qt::Alignment alineacion);
    Qt::Alignment Alineacion(const QString& columna) const;
    // Only these columns are shown, in this order, with these widths in
    // pixels (0 keeps the default); the query's other columns stay readable
    // by name. Kept across refreshes. An empty list shows every column.
    void FijaDisposicion(const QStringList& columnas, const QList<int>& anchos = {});

    ModeloGrilla* Modelo() const { return modelo_; }

signals:
    void DobleClick();
    void CambioFila(int anterior, int actual);

private:
    ModeloGrilla* modelo_;
    QSqlDatabase db_;
    QString sql_;
    QVariantList valores_;
    QSqlError error_;
    QHash<QString, QList<QPair<QString, QString>>> listas_;  // by lower-case column name
    QHash<QString, QString> titulos_;
    QHash<QString, QString> formatos_;
    QHash<QString, Qt::Alignment> alineaciones_;
    QStringList visibles_;
    QList<int> anchos_;
    void AplicaPorNombre();
    void AplicaDisposicion();
};
