#pragma once
#include <QLineEdit>
#include <functional>

// The amount box (and, configured, every casilla box): formats its amount when
// the focus comes and goes, keeps only the keys its filter accepts, turns
// Enter into Tab, and lets nothing be pasted into it.
//
// Its maximum length limits only what the user types (keys and input-method
// text, a selected text counting as replaced): what the program writes, a
// loaded value, a total or the switch between the focus and the display
// pictures, is shown whole. QLineEdit's own maximum length would cut those
// texts, so the box keeps it at its default and holds its limit itself.
//
// Order of a key press that types a character (code as Teclas::Codigo):
//   1. the KeyPress signal, whose handler may change or drop (0) the code;
//   2. Enter (13) moves the focus on when EnterComoTab is set;
//   3. the key filter: its result replaces the code, 0 drops the key.
// Shift+Insert, the context-menu key and a right click empty the clipboard's
// text; no paste shortcut, middle-click paste or drop ever reaches the box.
//
// The box is as wide as the widest text it may show: the largest amount of
// fifteen digits (the system's largest), or of the fewer digits a box that
// holds a rate or a count declares, positive and negative, in its pictures;
// where the window applies the pictures itself (empty pictures) the amount
// grouped by threes, with a minus or in parentheses. Its typing limit plays no
// part: what the program writes (a total, a loaded value) may be longer than
// what is typed. Its size hints say so, and a width the window fixes below it
// is raised when the box is polished. The width is fixed when the window is
// built, so the box never changes its width or moves while the user works. A
// box that holds a text declares it and keeps the usual width.
class CajaImporte : public QLineEdit {
    Q_OBJECT
public:
    using Filtro = std::function<int(int)>;

    explicit CajaImporte(QWidget* parent = nullptr);

    // Pictures applied on focus in / focus out to a text that is a number
    // (Vb::Formato); an empty picture leaves the text alone. Defaults:
    // "###########0" while editing, "###,###,###,##0" otherwise. An empty box
    // stays empty.
    void FijaFormatos(const QString& enFoco, const QString& sinFoco);
    QString FormatoEnFoco() const { return enFoco_; }
    QString FormatoSinFoco() const { return sinFoco_; }

    // Writes an amount (a loaded value) as the box shows one the user typed:
    // in the picture in force, the focus picture while the box has the focus
    // and the display picture otherwise.
    void FijaImporte(const QString& texto);

    // The typing limits the box takes when it gets the focus and when it
    // loses it (0: no limit; -1: the limit in force stays). They switch with
    // the pictures, before GotFocus and LostFocus are signalled; the one of
    // the box's present state is in force at once.
    void FijaLargos(int enFoco, int sinFoco);
    // The typing limit in force now (0: no limit), until the next focus
    // change that declares one. A window that changes the limit from its own
    // handlers sets it through this.
    void setMaxLength(int largo);
    int maxLength() const { return largo_; }

    // The digits of the widest figure the box shows, for a box that never
    // shows an amount of fifteen digits (a rate, a count); fifteen at most.
    void FijaCifras(int cifras);
    int Cifras() const;

    // The box holds a text (a name, a document number), not an amount: no
    // picture is applied and its width is the window's.
    void FijaComoTexto();
    bool EsTexto() const { return texto_; }
    // The widest text the box may show, and the width that shows it whole.
    QString TextoMasAncho() const;
    int AnchoNecesario() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Default filter: digits and backspace (the utility object's TeclaNumerica).
    void FijaFiltro(Filtro filtro);
    void FijaEnterComoTab(bool si) { enterComoTab_ = si; }
    bool EnterComoTab() const { return enterComoTab_; }

    // Which of the three paste routes also empty the clipboard's text (all
    // by default); whichever is left out, nothing is ever pasted.
    enum Vaciado { VaciaShiftInsert = 1, VaciaTeclaMenu = 2, VaciaClicDerecho = 4, VaciaTodo = 7 };
    void FijaVaciado(int rutas) { vaciado_ = rutas; }

    // The amount the text holds, read as "###########0" reads it ("" and
    // blanks read 0).
    QString Importe() const;

signals:
    void KeyPress(int* keyAscii);
    void GotFocus();   // after the focus format
    void LostFocus();  // after the display format
    void DblClick();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    void AplicaFormato(const QString& picture);
    // A width fixed below the one the widest text needs is raised to it.
    void AseguraAncho();
    void CambiaMedida();
    // Inserts a typed text when it fits the typing limit.
    void Teclea(const QString& t);
    QString enFoco_;
    QString sinFoco_;
    Filtro filtro_;
    bool enterComoTab_ = true;
    int vaciado_ = VaciaTodo;
    static constexpr int kSinLimite = 32767;
    int largo_ = kSinLimite;
    int largoEnFoco_ = -1;
    int largoSinFoco_ = -1;
    int cifras_ = 0;
    bool texto_ = false;
};

// The clipboard guard the casilla boxes share: empties the clipboard's text.
void VaciaPortapapeles();
