#pragma once
#include "Grilla.h"
#include "Ventanas.h"

class QSqlQueryModel;
class QCheckBox;
class QPushButton;
class QGroupBox;

// The print dialog: lists the stored or sent returns the user may see and
// prints the chosen one, previewed by page range or straight to the printer.
class FrmTipPrnR : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
public:
    explicit FrmTipPrnR(QWidget* parent = nullptr);
    void Form_Load() override;

    bool bHistorico = false;
    Grilla* grdContrib = nullptr;
    QSqlQueryModel* Dta1 = nullptr;
    QCheckBox* ChkAnexo = nullptr;

    void CmdImprimir_Click(int indice);
    void Form_Activate();
    int FilaGuardada() const { return filaGuardada_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Consulta();
    bool TrabajoImpresion();
    QString Celda(int columna) const;

    QGroupBox* Frame1_ = nullptr;
    QPushButton* CmdImprimir_[3] = {nullptr, nullptr, nullptr};
    int filaGuardada_ = 0;
};
