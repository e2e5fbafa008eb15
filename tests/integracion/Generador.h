#pragma once
// A return built by a seeded generator the way a user builds one: every
// identification question answered in a random order, some changed and
// changed back; a figure in every open box of every page, the boxes that an
// assistant or a list fills through their windows; rows added to every
// register and detail list; zeros, negatives and fifteen digits among the
// figures. Only what is open at that moment is used: a closed box is not
// typed into, a greyed answer is not clicked. Each step is written down in
// words, so that a seed that fails says how to walk its road again.
//
// Besides, each seed takes some of the roads users take after the pages are
// filled (see Caminos): a box left with Tab and the next one typed; figures
// changed, blanked and typed again after a recalculation; register and list
// rows modified, deleted and imported; lists, ticks and answers taken back
// once rows exist; the return reopened, edited from a page clicked first and
// saved again; the saved return sent and its sent copy opened.
#include <QCheckBox>
#include <QPointer>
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
        caminos_.tabulador = azar_->Uno(2);
        caminos_.recalculo = azar_->Uno(2);
        caminos_.filas = azar_->Uno(2);
        caminos_.retira = azar_->Uno(2);
        caminos_.reabre = azar_->Uno(2);
        caminos_.envia = azar_->Uno(2);
        caminos_.cierra = azar_->Uno(2);
        caminos_.idaYVuelta = azar_->Uno(2);
        caminos_.teclado = azar_->Uno(2);
    }
    // The roads a seed takes besides the return built page by page.
    struct Caminos {
        bool tabulador = false;  // boxes left with Tab, the box it reaches typed
        bool recalculo = false;  // figures changed, blanked and typed again once the totals are worked out
        bool filas = false;      // register and list rows modified, deleted and imported
        bool retira = false;     // lists, ticks and information answers taken back once rows exist
        bool reabre = false;     // reopened, edited (from a page clicked first) and saved again
        bool envia = false;      // "Enviar", and the sent copy opened
        bool cierra = false;     // answers that close pages holding figures and rows, asked both ways
        bool idaYVuelta = false;  // answers that change a rate or a page given and taken back, the window compared
        bool teclado = false;     // lists chosen with the keyboard, figures typed as read, questions closed with Escape
    };
    Caminos caminos_;
    // The roads, in words.
    QString Rumbo() const;
    // The whole road, from the taxpayer chosen to the last figure.
    void Genera(FrmQVH& w);
    // "Grabar" as the user saves: what the save says to mend mended first,
    // where the user can reach it; `antes` runs before each "Grabar".
    void GrabaGenerada(FrmQVH& w, const std::function<void()>& antes);
    // A reopened return edited as the seed's roads edit it, from a page
    // clicked first for some seeds.
    void Edita(FrmQVH& w);
    // The window's return was saved: what the user holds is stored.
    void Guardo();
    // "Salir" answered "No" after a save: the user holds what was saved.
    void SinGuardar() {
        entrado_ = entradoGuardado_;
        cargadas_.clear();
        for (auto it = entrado_.cbegin(); it != entrado_.cend(); ++it)
            if (it.key().startsWith(QLatin1String("casilla "))) cargadas_.insert(it.key());
    }
    // More work after a save: boxes typed, assistants and annexes opened
    // and accepted, rows added, modified, deleted and imported.
    void MasTrabajo(FrmQVH& w);
    // While one lives, the road works another window than the one whose
    // entries the property keeps: they are kept aside.
    class OtraVentana {
    public:
        explicit OtraVentana(Generador& g)
            : g_(g), entrado_(std::exchange(g.entrado_, {})), cargadas_(std::exchange(g.cargadas_, {})),
              guardado_(std::exchange(g.entradoGuardado_, {})) {}
        ~OtraVentana() {
            g_.entrado_ = entrado_;
            g_.cargadas_ = cargadas_;
            g_.entradoGuardado_ = guardado_;
        }

    private:
        Generador& g_;
        QMap<QString, QString> entrado_;
        QSet<QString> cargadas_;
        QMap<QString, QString> guardado_;
    };
    void Reabierta(FrmQVH& w);
    void Teclea(QLineEdit* c, const QString& t);
    void Reescribe(QLineEdit* c, const QString& t);
    // The steps taken, numbered, with what each window asked and was told.
    QStringList pasos_;
    // The questions asked since the road last cleared them.
    QList<MensajeGrabado> preguntas_;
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
    // What the window shows once the user has left the box a page's visit
    // put the focus in: a box with the focus shows its typing picture.
    static QStringList Visto(FrmQVH& w, const QWidget* pagina = nullptr) {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        return Estado(w, pagina);
    }

    // ---- The property kept at every step (GeneradorVigia.cpp) ----

    // What the user has entered: figures, texts, choices, answers that hold
    // something and ticks, by control; the work rows and the annexes' rows.
    struct Entrado {
        QMap<QString, QString> cosas;
        QStringList filas;
        QStringList guardadas;  // the stored returns' rows, each with its RUC
    };
    Entrado LoEntrado(FrmQVH& w) const;
    // The work rows and the annexes' casilla rows, sorted; read again only
    // when the engine says something was written since the last reading.
    QStringList FilasDeTrabajo() const;
    // The rows of the stored returns of kRuc and of the other taxpayers the
    // road has saved, each with its RUC.
    QStringList FilasGuardadas() const;
    QStringList otrosRuc_;
    static QString MarcaDeFilas();
    // Runs one of the user's steps, or one of the program's: `propios` names
    // what the step edits itself (a box typed, the control clicked),
    // `filasPropias` says that the rows are the step's own to change (a
    // window that edits them), `graba` that the step is a save, which
    // writes the stored return.
    void Vigila(FrmQVH& w, const QStringList& propios, bool filasPropias, const std::function<void()>& paso,
                bool graba = false);
    bool vigia_ = true;
    // The step under way makes several changes (a list walked with the
    // arrow keys): each question answered "No" keeps only its own out.
    bool variosCambios_ = false;
    // What the questions answered "Sí" in a step named.
    struct Nombrado {
        QSet<int> casillas;
        QStringList citas;
        QString texto;
        explicit Nombrado(const QStringList& preguntas);
        // A quoted name that is the start of `s` (a long one is cut with "…").
        bool Cita(const QString& s) const;
    };
    bool EsNombrado(FrmQVH& w, const Nombrado& n, const QString& clave, const QString& valor) const;

private:
    std::deque<QByteArray> textos_;  // the generated texts the fillers read
    QSet<const QWidget*> hechos_;    // the controls already worked
    int profundidad_ = 0;            // windows open over the declaration window
    int limite_ = 0;
    bool enOrden_ = false;
    QStringList propios_;  // what the step under way edits itself
    QMap<QString, QString> entrado_;  // what the user has entered and holds
    // Of those, the figures the last save stored (or the reopen found), not
    // typed since: the window works a stored total out again freely.
    QSet<QString> cargadas_;
    // What the user held when the return was last saved.
    QMap<QString, QString> entradoGuardado_;
    mutable QStringList filas_;       // the rows as last read
    QStringList filasNuevas_;         // the rows the last step watched added
    QMap<int, QStringList> detalles_;  // the rows each assistant's steps added
    mutable QString marcaFilas_;      // the engine's counters then
    mutable QStringList guardadas_;   // the stored rows as last read
    mutable QString marcaGuardadas_;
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
    // A box the user has typed into is left: with Tab on the Tab road (the
    // box Tab reaches typed in turn), else by a click elsewhere.
    void Deja(FrmQVH& w, QLineEdit* c);
    // The box Tab reached, typed as the next step.
    void SigueTab(FrmQVH& w);
    QPointer<QLineEdit> tabulada_;
    // What the generator types into a casilla that is not an assistant.
    QString TextoCasilla(int n);
    // The files the importers list, with generated rows.
    void EscribeImportables();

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
    void IdaYVuelta(FrmQVH& w);
    void Refigura(FrmQVH& w);
    void TrabajaFilas(FrmQVH& w);
    void Retira(FrmQVH& w);
    void CierraPaginas(FrmQVH& w);
    QWidget* ControlDeCierre(FrmQVH& w, const char* control, const char* eleccion) const;
    QString TextoPara(const QString& nombre);

    // The windows that open on the way, each worked by its class.
    void Atiende(QDialog* d);
    void LlenaCajas(QDialog* d);
    void ListaConFilas(QDialog* d);
    void Entrada(QDialog* d, Llena llena, const char* aceptar);
    void Cierra(QDialog* d, const char* aceptar);
    void IngresosVehiculos(QDialog* d);
    void Anexo(QDialog* d);
    void Importa(QDialog* d);
    // A row of a list window's grid modified or deleted with its buttons.
    void FilaDeLista(QDialog* d);
};
