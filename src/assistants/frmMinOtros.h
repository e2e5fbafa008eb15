#pragma once
#include <QString>

#include "VentanaAsistente.h"

class CajaImporte;
class QLineEdit;
class QPushButton;

// The other expenses of one mining concession: the sales of mineral
// substances and the expenses attributed to it directly and indirectly, kept
// as one row of TMPFQVUOTRGAS per annex and concession. The result is the sum
// of the two expenses.
class frmMinOtros : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(int nCas MEMBER nCas)
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sNumLote_Con MEMBER sNumLote_Con)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmMinOtros(QWidget* parent = nullptr);

    int nCas = 0;
    QString TotIni, sNumAnexo, sNumLote_Con, sTotal;

    void Form_Load() override;
    void Aceptar();
    void Cancelar();

    CajaImporte* TxtMonto(int i) const { return cajas_[i]; }
    QLineEdit* TxtTotal() const { return total_; }

private:
    void CargaDatos();
    void GrabaDatos();
    void CalculaTotal();
    CajaImporte* cajas_[3] = {};
    QLineEdit* total_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
