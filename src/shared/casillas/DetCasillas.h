#pragma once
#include <QHash>
#include <QPair>
#include <QString>

// The two hidden casilla matrices of the declaration window that the
// income-statement assistants share: cell (box, casilla) holds the stored
// detail casilla of that assistant box. Cleared when a return is opened.
class MatrizCasillas {
public:
    QString operator()(int fila, int casilla) const { return celdas_.value({fila, casilla}); }
    void Fija(int fila, int casilla, const QString& valor) { celdas_.insert({fila, casilla}, valor); }
    void Limpia() { celdas_.clear(); }
    bool Vacia() const { return celdas_.isEmpty(); }

private:
    QHash<QPair<int, int>, QString> celdas_;
};

extern MatrizCasillas aDetCasillas;
extern MatrizCasillas aDetCasillas2;
