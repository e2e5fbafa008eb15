#pragma once
#include "AnexoActivo.h"

// The accumulated-depreciation annex behind casillas 328 (revised plan) and
// 383 (general business plan): per class the opening accumulated
// depreciation, the rate (shown and stored, never computed with), six
// charges of the period and their total, the retirements and the closing
// balance. Its result sTotal is the casilla total of the rows it loaded,
// until "&Aceptar" stores the boxes and hands back theirs.
class FrmAnexo328B : public AnexoActivo {
    Q_OBJECT
public:
    explicit FrmAnexo328B(QWidget* parent = nullptr);

    // "&Cancelar" stores nothing, so it hands back what the stored rows give:
    // the casilla keeps its figure instead of being emptied.
    void Form_Load() override;

    // The total-charge boxes cyan (True) or in the button-face colour.
    void ActivarCasillas(bool activar);
    void CalcularTotCarPer(int clase);

protected:
    void Titulos() override;
    int CasillaClase(int clase) const override;
    QList<QPair<int, int>> RangosCasilla() const override;
    void CambioCaja(int columna, int indice) override;
    QList<QWidget*> OrdenTab() const override;
};
