#pragma once
#include <QDate>
#include <QLineEdit>

// The masked date box: "dd/mm/yyyy" typed into the mask "##/##/####"; its
// text shows the mask's blanks as "_", so an empty box reads "__/__/____".
// Enter moves the focus on. A click past what is typed puts the cursor on
// the first blank, where typing goes on.
class CajaFecha : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* parent = nullptr);

    static QString TextoVacio() { return QStringLiteral("__/__/____"); }

    // The text with the mask's blanks ("__/__/____" when empty).
    QString Texto() const { return displayText(); }
    // "dd/mm/yyyy", "" or "__/__/____" (both empty the box).
    void FijaTexto(const QString& texto);
    bool Vacia() const { return Texto() == TextoVacio(); }
    // Invalid unless the box holds a complete real date.
    QDate Fecha() const;
    void FijaFecha(const QDate& fecha);
    bool EsFecha() const { return Fecha().isValid(); }

    void FijaEnterComoTab(bool si) { enterComoTab_ = si; }

signals:
    void KeyPress(int* keyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool enterComoTab_ = true;
};
