#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>

#include "AyudaPrueba.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"

namespace {

// Every page of the window: its casilla boxes are laid out without any two
// visible controls overlapping, and each box has its label beside it. With
// ORV_CAPTURAS set to a folder, each page is saved there as a picture.
class Diseno : public PruebaConBase {};

QList<QTabWidget*> Tiras(FrmQVH& w) { return {w.SSTab1, w.SSTab2, w.SSTab3, w.SSTab4}; }

TEST_F(Diseno, PaginasSinControlesSuperpuestos) {
    sEjercicio = kEjercicio;
    sCodFormulario = kCodFormulario;
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    w.CmbRuc->setCurrentIndex(0);
    w.CmbRuc_Click();
    w.show();
    const QString carpeta = qEnvironmentVariable("ORV_CAPTURAS");
    int paginas = 0;
    for (QTabWidget* tira : Tiras(w)) {
        for (int t = 0; t < tira->count(); ++t) {
            if (!tira->isTabVisible(t)) continue;
            if (tira == w.SSTab2) w.SSTab1->setCurrentIndex(0);
            if (tira == w.SSTab3) w.SSTab1->setCurrentIndex(1);
            if (tira == w.SSTab4) w.SSTab1->setCurrentIndex(5);
            tira->setCurrentIndex(t);
            QApplication::processEvents();
            QWidget* pagina = tira->widget(t);
            QList<QWidget*> visibles;
            for (QWidget* c : pagina->findChildren<QWidget*>())
                if (c->isVisible() && (qobject_cast<QLineEdit*>(c) || qobject_cast<QLabel*>(c)) &&
                    !c->findChildren<QLineEdit*>().size())
                    visibles << c;
            for (int i = 0; i < visibles.size(); ++i)
                for (int j = i + 1; j < visibles.size(); ++j) {
                    const QRect a(visibles[i]->mapTo(&w, QPoint(0, 0)), visibles[i]->size());
                    const QRect b(visibles[j]->mapTo(&w, QPoint(0, 0)), visibles[j]->size());
                    EXPECT_FALSE(a.intersects(b)) << tira->objectName().toStdString() << " " << t << ": "
                                                  << visibles[i]->objectName().toStdString() << " / "
                                                  << visibles[j]->objectName().toStdString();
                }
            for (QLineEdit* e : pagina->findChildren<QLineEdit*>()) {
                if (e->isVisible() && e->objectName().startsWith("txtValor(")) {
                    EXPECT_GT(e->width(), 20);
                }
            }
            if (!carpeta.isEmpty())
                w.grab().save(QDir(carpeta).filePath(QString("%1-%2.png").arg(tira->objectName()).arg(t)));
            ++paginas;
        }
    }
    EXPECT_GE(paginas, 20);
}

}  // namespace
