#pragma once
#include <QComboBox>

// The coded combo: each item's text carries its code, either at the left
// (read from the first n characters) or at the far right behind a run of
// blanks (the trimmed last 10 characters). No item data is attached, so the
// combo fillers work on it as on any QComboBox.
//
// Click is raised whenever an item is selected, by the user or by code, as
// the windows' selection handlers expect; Selecciona raises it even when the
// item was already selected.
class ComboCodigo : public QComboBox {
    Q_OBJECT
public:
    explicit ComboCodigo(QWidget* parent = nullptr);

    // Codes of an item text.
    static QString CodigoFinal(const QString& item);           // last 10 characters, trimmed
    static QString CodigoInicial(const QString& item, int n);  // first n characters, trimmed

    // Codes of the current item ("" when none is selected).
    QString CodigoFinal() const;
    QString CodigoInicial(int n) const;

    void Selecciona(int indice);

    // What the user sees of an item: its first `columnas` characters when
    // the layout says how many are shown, otherwise its text up to the
    // columns kept out of sight behind a long run of blanks (the length and
    // types of a document type, the code of a code-last item); without
    // trailing blanks either way.
    static QString TextoVisible(const QString& item, int columnas = 0);
    // Makes a combo show its items as TextoVisible, size its box to them and
    // open its list at the box, no wider than those texts need (never
    // narrower than the box). The fillers call it on the combos they fill.
    static void OcultaColumnas(QComboBox* combo, int columnas = 0);
    // The text a combo shows for its item `indice`, in its box and its list.
    static QString TextoMostrado(const QComboBox* combo, int indice);
    // While a filler adds its items the combo does not follow each one.
    static void SuspendeAjuste(QComboBox* combo, bool suspendido);
    // The list width a window asks for (AnchoCombo); a combo that hides
    // columns gets no more of it than its shown texts need.
    static void FijaAnchoLista(QComboBox* combo, int ancho);
    static int AnchoListaPedido(const QComboBox* combo);

signals:
    void Click();
};
