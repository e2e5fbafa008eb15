#pragma once
#include <QSqlQueryModel>
#include <QTableView>

#include "Base.h"

// The grid of a list window: a read-only table over one query, one row
// current at a time, with its whole row count read at once.
class ModeloLista : public QSqlQueryModel {
    Q_OBJECT
public:
    explicit ModeloLista(QObject* parent = nullptr) : QSqlQueryModel(parent) {}
    // Column whose values "0", "1" and "9" show as pictures; -1 for none.
    void FijaColumnaEstado(int columna) { columnaEstado_ = columna; }
    // Runs the query and reads every row; the error when it failed.
    ErrorSQL Carga(QSqlQuery&& consulta);
    // Text of a cell; "" outside the rows.
    QString Texto(int fila, int columna) const;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int columnaEstado_ = -1;
};

struct ColumnaLista {
    const char* titulo;
    int anchoTwips;
};

// Sets up a grid view for a list: captions, widths, whole-row selection.
void PreparaGrilla(QTableView* grilla, ModeloLista* modelo, std::initializer_list<ColumnaLista> columnas);
// Row of the grid that is current, -1 without rows.
int FilaActual(const QTableView* grilla);
// Makes a row current (clamped to the rows there are).
void FijaFila(QTableView* grilla, int fila);
