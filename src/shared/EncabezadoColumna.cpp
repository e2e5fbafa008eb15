#include "EncabezadoColumna.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRegularExpression>
#include <functional>

EncabezadoColumna::EncabezadoColumna(const QString& titulo, int lineas, QWidget* parent)
    : QLabel(parent), maxLineas_(qMax(1, lineas)) {
    setAlignment(Qt::AlignCenter);
    FijaTitulo(titulo);
}

void EncabezadoColumna::FijaTitulo(const QString& titulo) {
    titulo_ = titulo;
    Dispone();
}

QStringList EncabezadoColumna::Parte(const QString& titulo, int lineas, const QFontMetrics& fm) {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    const QStringList palabras = titulo.split(blancos, Qt::SkipEmptyParts);
    const int n = qMin(qMax(1, lineas), static_cast<int>(palabras.size()));
    if (n <= 1) return palabras.isEmpty() ? QStringList() : QStringList{palabras.join(u' ')};
    // Every way of cutting the words into n lines (captions are a few words).
    QStringList mejor, actual;
    int anchoMejor = -1;
    std::function<void(int, int, int)> corta = [&](int desde, int quedan, int ancho) {
        if (anchoMejor >= 0 && ancho >= anchoMejor) return;
        if (quedan == 1) {
            const QString linea = palabras.mid(desde).join(u' ');
            const int a = qMax(ancho, fm.horizontalAdvance(linea));
            if (anchoMejor < 0 || a < anchoMejor) {
                anchoMejor = a;
                mejor = actual;
                mejor << linea;
            }
            return;
        }
        for (int hasta = desde + 1; hasta <= palabras.size() - (quedan - 1); ++hasta) {
            const QString linea = palabras.mid(desde, hasta - desde).join(u' ');
            actual << linea;
            corta(hasta, quedan - 1, qMax(ancho, fm.horizontalAdvance(linea)));
            actual.removeLast();
        }
    };
    corta(0, n, 0);
    return mejor;
}

void EncabezadoColumna::Dispone() {
    lineas_ = Parte(titulo_, maxLineas_, fontMetrics());
    setText(lineas_.join(u'\n'));
    updateGeometry();
}

QSize EncabezadoColumna::Medida() const {
    const QFontMetrics fm = fontMetrics();
    int ancho = 0;
    for (const QString& l : lineas_) ancho = qMax(ancho, fm.horizontalAdvance(l));
    const int lineas = qMax(1, static_cast<int>(lineas_.size()));
    // A blank's width on either side keeps neighbouring headings apart.
    const int aire = fm.horizontalAdvance(u' ');
    const QMargins m = contentsMargins();
    const int borde = 2 * margin();
    return QSize(ancho + 2 * aire + m.left() + m.right() + borde,
                 lineas * fm.lineSpacing() + m.top() + m.bottom() + borde);
}

QSize EncabezadoColumna::sizeHint() const { return QLabel::sizeHint().expandedTo(Medida()); }

QSize EncabezadoColumna::minimumSizeHint() const { return QLabel::minimumSizeHint().expandedTo(Medida()); }

void EncabezadoColumna::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) Dispone();
}
