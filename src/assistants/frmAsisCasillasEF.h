#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ListaDetalle.h"
#include "Ventanas.h"

class Grilla;

// The financial-statement casilla assistant: the counterpart balances of one
// casilla of the balance sheet (work table TMPFQVGCASEF), their total, and
// the buttons that add, change, delete or import them. The opener reads the
// total box as the casilla's value when the window closes. A sent copy is
// only shown.
class frmAsisCasillasEF : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTitulo MEMBER sTitulo)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(int HelpContextID MEMBER HelpContextID)
public:
    explicit frmAsisCasillasEF(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sRuc, sCasilla, sTitulo, sCorrel;
    int iAccion = 0;
    bool bHistorico = false;
    int HelpContextID = 0;

    QLabel* lblTitulo;
    Grilla* grdDetalleCasilla;
    QLabel* lblDesTot;
    QLineEdit* TxtTotalImp;
    // 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar", 3 "&Salir", 4 "&Importar".
    QPushButton* cmdAccion[5];

    ListaDetalle* Lista() const { return lista_; }
    void Salir();
    void reject() override;

protected:
    bool event(QEvent* e) override;

private:
    void Activa();
    ListaDetalle* lista_ = nullptr;
};
