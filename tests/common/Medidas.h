#pragma once
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// Whether a text shows whole in a line edit as it is laid out now (or, for a
// box its window hides now, at the width `ancho` it will be laid out at): the
// room a line edit gives its text is its contents (the style's rectangle
// inside the frame) less its text margins and the two pixels it keeps on
// either side, and the text takes its own width and one pixel more.
inline ::testing::AssertionResult CabeEnLaCaja(const QLineEdit* c, const QString& texto, int ancho = -1) {
    QStyleOptionFrame op;
    op.initFrom(c);
    op.rect = ancho < 0 ? c->rect() : QRect(0, 0, ancho, c->height());
    op.lineWidth = c->hasFrame() ? c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, c) : 0;
    op.midLineWidth = 0;
    op.state |= QStyle::State_Sunken;
    const QRect contenido =
        c->style()->subElementRect(QStyle::SE_LineEditContents, &op, c).marginsRemoved(c->textMargins());
    const int libre = contenido.width() - 2 * 2;
    const int usado = qCeil(QFontMetricsF(c->font()).horizontalAdvance(texto)) + 1;
    if (usado > libre)
        return ::testing::AssertionFailure()
               << c->objectName().toStdString() << ": \"" << texto.toStdString() << "\" needs " << usado
               << " px and the box gives it " << libre << " px";
    // Nor does a control placed over it (a later sibling) hide part of it.
    if (ancho >= 0) return ::testing::AssertionSuccess();
    const QObjectList& hermanos = c->parentWidget()->children();
    for (qsizetype i = hermanos.indexOf(c) + 1; i < hermanos.size(); ++i) {
        const auto* w = qobject_cast<const QWidget*>(hermanos[i]);
        if (w && w->isVisible() && w->geometry().intersects(c->geometry()))
            return ::testing::AssertionFailure()
                   << w->objectName().toStdString() << " covers " << c->objectName().toStdString();
    }
    return ::testing::AssertionSuccess();
}
