#pragma once
#include <QImage>
#include <QWidget>
#include <vector>

#include "HojasPrevia.h"
#include "Ventanas.h"

class QAction;
class QLineEdit;
class QScrollBar;
class QToolBar;

// One sheet picture on the screen: the sheet's commands drawn into an image
// at 15 twips to a pixel. A picture without a sheet shows an empty one.
class SuperficiePrevia : public QWidget {
    Q_OBJECT
public:
    SuperficiePrevia(QWidget* padre, const MotorPrevia* motor, int hoja);
    int Hoja() const { return hoja_; }
    const QImage& Imagen();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const MotorPrevia* motor_;
    int hoja_;
    QImage imagen_;
};

// "Vista Preliminar del Impuesto a la Renta": a return, stored or sent, on
// the sheets of the earlier edition's paper form, paged, scrolled and printed.
// No menu opens it; its key opens it with the members set.
class frmVPrevia : public Ventana, public HojasPrevia {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sPeriodo MEMBER sPeriodo)
    Q_PROPERTY(QString sRaSoc MEMBER sRaSoc)
    Q_PROPERTY(QString sFormulario MEMBER sFormulario)
    Q_PROPERTY(bool bAnexo MEMBER bAnexo)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sNOrdenR MEMBER sNOrdenR)
    Q_PROPERTY(QString sControl MEMBER sControl)
    Q_PROPERTY(short iOpcion MEMBER iOpcion)
    Q_PROPERTY(QString sCodReporte MEMBER sCodReporte)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
public:
    explicit frmVPrevia(QWidget* parent = nullptr);
    void Form_Load() override;

    short iHojaMostrada = 0;
    int HelpContextID = 0;

    void pMostrar(int Nrohoja);
    void pCuadre();
    void tlbPrevia_ButtonClick(int indice);
    void hsbPrevia_Change();
    void vsbPic_Change();

    // The picture shown now (the empty sheet for a number without a picture).
    SuperficiePrevia* PictureMostrada() const { return mostrada_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreaPictures();
    void Acomoda();
    void MuestraPagina();
    static int Px(int twips) { return twips / kTwipsPorPixel; }
    static int Tw(int px) { return px * kTwipsPorPixel; }

    QWidget* picFondo_ = nullptr;
    std::vector<SuperficiePrevia*> pictures_;
    SuperficiePrevia* vacia_ = nullptr;
    SuperficiePrevia* mostrada_ = nullptr;
    QScrollBar* hsbPrevia_ = nullptr;
    QScrollBar* vsbPic_ = nullptr;
    QToolBar* tlbPrevia_ = nullptr;
    QWidget* boton1_ = nullptr;
    QAction* botones_[4] = {};
    QLineEdit* txtPag_ = nullptr;
};
