#pragma once
#include <QString>

#include "ListaDetalle.h"
#include "Ventanas.h"

class Grilla;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The casilla list window: the detail rows behind one amount of the open
// return, their total, and the total handed back to the opener on "&Salir".
// Controls: the frame `fraGrid` with the grid `grdDetalleCasilla`, the caption
// `Label12` and the total `lblTotal` under it, and the button array
// `cmdAccion` 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar", 3 "&Salir".
//
// A list window derives from it and gives its configuration:
//     class frmListDetDonaciones : public VentanaLista {
//         DefListaDetalle Definicion() override { ... }     // table, selection, columns, dialog, total
//         QString Resultado() override;                     // optional: what sTotal becomes
//         void Prepara() override;                          // optional: caption, labels, extra hooks
//     };
// Form_Load builds the ListaDetalle on the grid and the first three buttons,
// binds it, shows the total and, for a sent copy, disables the three editing
// buttons; "&Salir" sets sTotal from Resultado() and closes the window.
class VentanaLista : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit VentanaLista(QWidget* parent = nullptr);

    QString sRuc, sCorrel, sCasilla, sTotal;
    int iAccion = 0;
    bool bHistorico = false;

    void Form_Load() override;
    ListaDetalle* Lista() const { return lista_; }
    // "&Salir": the result, then the window closes.
    void Salir();
    // The window closes only through "&Salir": Esc leaves as "&Salir" does,
    // so the opener never receives an empty total for a list it only looked at.
    void reject() override;

protected:
    virtual DefListaDetalle Definicion() = 0;
    // The window's own set-up once the list exists, before it is bound.
    virtual void Prepara() {}
    // sTotal on leaving: the total with formatoResultado, "" without rows.
    virtual QString Resultado();
    // What a list does on "&Salir" before its total is taken (reminders).
    virtual void AntesDeSalir() {}
    QString formatoResultado = QStringLiteral("###,###,###,##0");
    // Lists whose total stands in a disabled, right-aligned text box (named
    // `nombre`) where lblTotal stands; called from the window's constructor.
    QLineEdit* CajaTotal(const QString& nombre);

    QGroupBox* fraGrid;
    Grilla* grdDetalleCasilla;
    QLabel* Label12;
    QLabel* lblTotal;
    QPushButton* cmdAccion[4];

private:
    ListaDetalle* lista_ = nullptr;
    QWidget* total_ = nullptr;
};
