#pragma once
#include "AnexoActivo.h"

// The fixed-asset movements annex behind casillas 317 and 382 (property,
// plant and equipment), 380 (investment property) and 381 (assets under
// finance leases): per class the opening balance, six kinds of additions and
// two of withdrawals, the closing balance, and a row of column totals. Its
// result sTotal follows the casilla total while the user edits, so
// "&Cancelar" hands back the total as shown.
class FrmAnexo317A : public AnexoActivo {
    Q_OBJECT
public:
    explicit FrmAnexo317A(QWidget* parent = nullptr);

protected:
    void Titulos() override;
    int CasillaClase(int clase) const override;
    QList<QPair<int, int>> RangosCasilla() const override;
    void CambioCaja(int columna, int indice) override;
    QList<QWidget*> OrdenTab() const override;

private:
    void CalcularColumna(int columna);
};
