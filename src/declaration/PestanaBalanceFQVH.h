#pragma once
#include <QLabel>
#include <QObject>
#include <QPushButton>

class FrmQVH;
class Grilla;
class PieGrilla;

// The trial-balance tab of the declaration window ("Balance de
// Comprobación", tab 3 of SSTab3): the grid over the work table
// TMPFQVUBALANCE with its column totals in the footer, the result of the
// exercise in casillas 240 to 243, and its buttons: "&Detalle" (the
// account-row editor), "&Eliminar" (the trial balance emptied), "&Importar"
// (the file import) and "Generar &Archivo" (the trial balance as a text file
// in the TMP folder). The two windows belong to the trial-balance module and
// open by their class names. None of it marks the return as changed.
class PestanaBalanceFQVH : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into `pagina`.
    PestanaBalanceFQVH(FrmQVH* ventana, QWidget* pagina);

    QLabel* Label26_2;
    Grilla* grdBalanceAPP;
    PieGrilla* Pie;
    QPushButton* cmdDetalleBalance;
    QPushButton* CmdEliminar;
    QPushButton* CmdImportar;
    QPushButton* cmdArchivo;
    // An import found or brought a trial balance: the next import asks first.
    bool bBalanceIngresado = false;

    // The grid shows the work table again, in account order, from its first row.
    void Enlaza();
    // The column totals in the footer and the result of the exercise (240 to 243).
    // The footer totals and, unless casillas is false, the results 240-243.
    void Resuma(bool casillas = true);

    void cmdDetalleBalance_Click();
    void CmdEliminar_Click();
    void CmdImportar_Click();
    void cmdArchivo_Click();

private:
    QString RucDeclaracion() const;
    int Plan() const;
    FrmQVH* w_;
};
