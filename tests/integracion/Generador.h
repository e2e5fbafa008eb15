#pragma once
// A return built by a seeded generator the way a user builds one: every
// identification question answered in a random order, some changed and
// changed back; a figure in every open box of every page, the boxes that an
// assistant or a list fills through their windows; rows added to every
// register and detail list; zeros, negatives and fifteen digits among the
// figures. Only what is open at that moment is used: a closed box is not
// typed into, a greyed answer is not clicked. Each step is written down in
// words, so that a seed that fails says how to walk its road again.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <memory>

#include "Azar.h"
#include "CajaFecha.h"
#include "PuntoFijo.h"

class Generador : public VentanaPuntoFijo {
protected:
    // `pasos`: the road stops after that many steps (0: where it ends).
    // `enOrden`: the identification questions are answered once each, in
    // the pages' order, none changed afterwards.
    void Inicia(unsigned semilla, int pasos = 0, bool enOrden = false) {
        azar_ = std::make_unique<Azar>(semilla);
        limite_ = pasos;
        enOrden_ = enOrden;
    }
    // The whole road, from the taxpayer chosen to the last figure.
    void Genera(FrmQVH& w);
    // "Grabar" as the user saves: what the save says to mend mended first;
    // `antes` runs before each "Grabar".
    void GrabaGenerada(FrmQVH& w, const std::function<void()>& antes);
    // The steps taken, numbered, with what each window asked and was told.
    QStringList pasos_;
    std::unique_ptr<Azar> azar_;

    // ---- What the user sees: where a control is, whether it can be used ----

    // The tab pages over a control, outermost first.
    static QList<QPair<QTabWidget*, int>> Pestanas(const QWidget* c);
    // The captions of those tabs, as the user reads them.
    static QString Donde(const QWidget* c);
    // Enabled, on a page the user can open, shown there, and for a box not locked.
    static bool Abierto(const QWidget* c);
    // The user clicks the tabs over the control, as needed to see it.
    static void VeA(QWidget* c);
    // The user clicks into a box: it takes the focus.
    static void Enfoca(QWidget* c);
    // A page's own name: the tabs over it.
    static QString Pagina(const QWidget* c);

private:
    std::deque<QByteArray> textos_;  // the generated texts the fillers read
    QSet<const QWidget*> hechos_;    // the controls already worked
    int profundidad_ = 0;            // windows open over the declaration window
    int limite_ = 0;
    bool enOrden_ = false;
    bool Basta() const { return limite_ > 0 && pasos_.size() >= limite_; }

    // A generated text kept alive for the fillers that take C strings.
    const char* Guarda(const QString& s);
    void Anota(const QString& s);
    void Detalle(const QString& s);
    // Before a step: answers the questions it may raise at random; after it:
    // writes down what was asked and answered, and what was told.
    void PreparaPreguntas();
    void AnotaMensaje(const MensajeGrabado& m);
    void AnotaMensajes();
    QString Fecha();
    void Concepto(FrmQVH& w);

    // The steps on the declaration window.
    QList<QWidget*> Controles(FrmQVH& w, bool identificacion) const;
    void Trabaja(FrmQVH& w, QWidget* c);
    void Par(FrmQVH& w, QRadioButton* b);
    void Caja(FrmQVH& w, QLineEdit* c);
    void Casilla(FrmQVH& w, int n);
    void Boton(FrmQVH& w, QPushButton* b);
    void Combo(QComboBox* c);
    void Identificacion(FrmQVH& w);
    void SaleDeIdentificacion(FrmQVH& w);
    static QStringList LoQueFalta(const QString& dicho);
    void Paginas(FrmQVH& w);
    void CambiaYVuelve(FrmQVH& w);
    QString TextoPara(const QString& nombre);

    // The windows that open on the way, each worked by its class.
    void Atiende(QDialog* d);
    void LlenaCajas(QDialog* d);
    void ListaConFilas(QDialog* d);
    void Entrada(QDialog* d, Llena llena, const char* aceptar);
    void Cierra(QDialog* d, const char* aceptar);
    void IngresosVehiculos(QDialog* d);
    void Anexo(QDialog* d);
};
