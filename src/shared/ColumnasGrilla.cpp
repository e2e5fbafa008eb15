#include "ColumnasGrilla.h"

#include <QFontMetrics>
#include <QHeaderView>


#include "Grilla.h"
#include "Pantalla.h"
#include "Rutinas.h"

ErrorSQL CargaLista(Grilla* g, const QString& sql, const QVariantList& valores,
                    std::initializer_list<ColumnaLista> columnas) {
    const ErrorSQL e = RefrescaData(g, sql, valores);
    const QStringList nombres = g->Columnas();
    int c = 0;
    for (const ColumnaLista& col : columnas) {
        if (c < nombres.size()) g->FijaTitulo(nombres[c], QString::fromUtf8(col.titulo));
        g->setColumnWidth(c, col.anchoTwips / 15);
        ++c;
    }
    return e;
}

void AnchoParaColumnas(QWidget* v, Grilla* g) {
    Pantalla::Dispone(v);  // the grid at the width the window gives it now
    const int falta = g->AnchoColumnas() - g->width();
    if (falta > 0) v->resize(v->width() + falta, v->height());
}

void FijaColumnas(Grilla* g, const std::vector<ColumnaGrilla>& columnas) {
    QStringList visibles;
    QList<int> anchos;
    const QFontMetrics fm = g->horizontalHeader()->fontMetrics();
    for (const ColumnaGrilla& c : columnas) {
        const QString campo = QString::fromLatin1(c.campo);
        const QString titulo = c.titulo ? QString::fromUtf8(c.titulo) : campo;
        visibles << campo;
        // Wide enough for its caption, up to a reasonable width (longer ones are cut).
        anchos << qMax(PixelesDeTwips(c.anchoTwips), qMin(fm.horizontalAdvance(titulo.trimmed()) + 16, 400));
        g->FijaTitulo(campo, titulo);
        g->FijaFormato(campo, c.formato ? QString::fromLatin1(c.formato) : QString());
    }
    g->FijaDisposicion(visibles, anchos);
}
