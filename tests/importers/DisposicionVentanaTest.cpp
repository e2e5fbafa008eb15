// The importer window as its user sees it: the longest file name whole in
// its list, and a bar that starts empty at each import.
#include <gtest/gtest.h>

#include "importacion/VentanaImportacion.h"

namespace {

// A window whose import only runs the bar to its end, noting where it started.
class VentanaDePrueba : public VentanaImportacion {
public:
    int alEmpezar = -1;

protected:
    void Transfiere() override {
        CorreImportacion([this](Importacion::Avance& a) {
            alEmpezar = ProgressBar1->value();
            a.Inicia(100);
            a.Avanza(100, {});
        });
    }
    bool ExigeArchivoListado() const override { return false; }
};

TEST(DisposicionVentanaImportacion, LaListaMuestraEnteroElNombreMasLargo) {
    VentanaDePrueba w;
    const QString nombre = QStringLiteral("0QVZ201920102345674ALQUILERES.TXT");
    w.show();
    EXPECT_GE(w.flFiles->viewport()->width(), w.flFiles->fontMetrics().horizontalAdvance(nombre) + 8);
    // The folder list stays beside it, inside the frame, and so do the buttons.
    EXPECT_GT(w.DirDirectorio->geometry().left(), w.flFiles->geometry().right());
    EXPECT_LE(w.DirDirectorio->geometry().right(), w.Frame1->width());
    EXPECT_LE(w.Frame1->geometry().right(), w.width());
    EXPECT_LE(w.cmCancelar->geometry().right(), w.width());
}

TEST(DisposicionVentanaImportacion, LaBarraEmpiezaVaciaEnCadaImportacion) {
    VentanaDePrueba w;
    w.cmdTransferir_Click();
    EXPECT_EQ(w.alEmpezar, 0);
    EXPECT_EQ(w.ProgressBar1->value(), w.ProgressBar1->maximum());
    w.cmdTransferir_Click();
    EXPECT_EQ(w.alEmpezar, 0);  // not the full bar the last import left
}

}  // namespace
