#pragma once
#include <QLabel>
#include <QStringList>

// A column heading over a column of boxes, on one or more lines, laid out
// from its font's metrics. The caption is broken at its blanks into at most
// `lineas` lines, the break whose widest line is the narrowest; the label
// asks for the room those lines take (the widest line's advance, one line
// spacing per line) and takes no less, so a layout short of room makes the
// window scroll instead of cutting the heading. A change of font breaks the
// caption again.
class EncabezadoColumna : public QLabel {
    Q_OBJECT
public:
    EncabezadoColumna(const QString& titulo, int lineas, QWidget* parent = nullptr);

    // The caption as the window gives it, and the lines it is shown on.
    void FijaTitulo(const QString& titulo);
    QString Titulo() const { return titulo_; }
    QStringList Lineas() const { return lineas_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The caption's words on at most `lineas` lines, the widest of them as
    // narrow as the font allows.
    static QStringList Parte(const QString& titulo, int lineas, const QFontMetrics& fm);

protected:
    void changeEvent(QEvent* e) override;

private:
    void Dispone();
    QSize Medida() const;

    QString titulo_;
    int maxLineas_;
    QStringList lineas_;
};
