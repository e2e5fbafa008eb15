#pragma once
#include "DetallePartes.h"

class QLineEdit;

// An amount detailed into up to five parts in one column: the legal
// distribution of income (casilla 486) and the disposal of securities (477),
// kept in the declaration window's casilla matrix, or the legal distribution
// of one mining concession or hydrocarbon block, kept as a row of
// TMPFQVJDISLEG.
class frmPerGan : public DetallePartes {
    Q_OBJECT
public:
    explicit frmPerGan(QWidget* parent = nullptr);

    void Form_Load() override;
    void Aceptar() override;

    QLineEdit* TxtTotal() const { return total_; }

private:
    void CargaDistribucion();
    void GrabaDistribucion();
    void CalculaTotal();
    bool Es477() const { return nCas == 477; }
    bool EsAnexo() const { return !sTipo.trimmed().isEmpty(); }
    int Partes() const { return Es477() ? 2 : 5; }
    QVariantList Clave() const;

    QLineEdit* total_ = nullptr;
    QLabel* lblCas_[10] = {};
};
