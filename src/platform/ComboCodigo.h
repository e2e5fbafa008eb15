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

signals:
    void Click();
};
