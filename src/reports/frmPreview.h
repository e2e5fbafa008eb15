#pragma once
#include <QWidget>
#include <vector>

#include "Paginas.h"
#include "Ventanas.h"

class QScrollBar;
class QToolBar;
class QAction;

// One page surface of the viewer: draws the lines of its sheet.
class SuperficiePagina : public QWidget {
    Q_OBJECT
public:
    SuperficiePagina(QWidget* padre, const HojaPantalla* hoja, const QColor& fondo);
    const HojaPantalla* Hoja() const { return hoja_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const HojaPantalla* hoja_;
};

// The report viewer: shows a report file page by page, or prints it.
class frmPreview : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRut MEMBER sRut)
public:
    explicit frmPreview(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sRut;
    QString sObject;
    short iNroHoja = 0;
    short iHojasCargadas = 1;

    void pDesencripta(const QString& sNombreArchivo, const QString& sTipo);
    void pMostrar(int Nrohoja);
    void tlbPrevia_ButtonClick(int indice);
    void vsbPic_Change(int indice);
    void HScroll1_Change();

    // What is shown: the surface of index iNroHoja, its sheet's lines.
    SuperficiePagina* SuperficieVisible() const;
    const DocumentoPantalla& Documento() const { return doc_; }
    // Outcome of the last printing, for the caller that shows no message.
    bool UltimaImpresionOk() const { return impresoOk_; }

private:
    void CreaSuperficies();
    int Escala(int twips) const { return twips / 15; }

    DocumentoPantalla doc_;
    QWidget* picFondo_ = nullptr;
    std::vector<SuperficiePagina*> picPrevia_;
    QScrollBar* vsbPic_[2] = {nullptr, nullptr};
    QScrollBar* HScroll1_ = nullptr;
    QToolBar* tlbPrevia_ = nullptr;
    bool impresoOk_ = false;
};
