#pragma once
#include "Ventanas.h"

class Grilla;
class ListaDetalle;
class QGroupBox;
class QLabel;
class QPushButton;

// "Asistente de Gastos Sujetos a Retención": the service expenses of the open
// return with one non-domiciled person (sTipoDoc, sNumeroDoc), one row per
// service of TMPFQVGGNDOMRRTA, with the totals of expense, base and amount
// withheld. Rows are added and changed through frmGastosNoDomDet and deleted
// here; the opener reads the totals of expense and withheld on leaving.
class frmAsistGastosSujRet : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumeroDoc MEMBER sNumeroDoc)
    Q_PROPERTY(QString sCodPais MEMBER sCodPais)
public:
    explicit frmAsistGastosSujRet(QWidget* parent = nullptr);

    QString sRuc, sCorrel, sTipoDoc, sNumeroDoc, sCodPais;
    int iAccion = 0;
    bool bHistorico = false;

    void Form_Load() override;
    ListaDetalle* Lista() const { return lista_; }
    // The three totals of the person's rows, "" when there is none.
    void CalculaTotales();

    QGroupBox* Frame1;
    Grilla* grdPerdidaTributaria;
    QLabel* lblCab[4];
    QLabel *lblTotalGastoCosto, *lblTotBase, *lblTotMtoRet;
    QPushButton* cmdAccion[4];

    void reject() override {}  // no close box: "&Salir" is the way out

private:
    ListaDetalle* lista_ = nullptr;
};
