// Input rules of the identification and complementary boxes.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <iostream>
#include <memory>

#include "Entorno.h"
#include "FrmQVH.h"
#include "identificacion/IdentificacionFQVH.h"
#include "identificacion/TeclasIdent.h"

namespace {

TEST(TeclasIdent, FiltrosPorCaja) {
    using F = TeclasIdent;
    struct Caso {
        F::Filtro f;
        int tecla;
        const char* texto;
        int pasa;
        bool cambia;
    } casos[] = {
        {F::Registro, 'a', "", 'A', true},   {F::Registro, 241 /* ñ */, "", 0, true},
        {F::Registro, '-', "", '-', true},   {F::Registro, ' ', "", 0, true},
        {F::Nombre, 241, "", 209, true},     {F::Nombre, '-', "", 0, true},
        {F::Nombre, ' ', "", ' ', true},     {F::Monto, '5', "", '5', true},
        {F::Monto, '.', "", 0, true},        {F::Monto, '-', "", 0, true},
        {F::Telefono, 'x', "", 0, true},     {F::Telefono, '7', "", '7', true},
        {F::Correo, '@', "a@b", 0, false},   {F::Correo, '@', "ab", '@', false},
        {F::Correo, ' ', "", 0, false},      {F::Correo, '_', "", '_', false},
        {F::Correo, 'q', "", 'q', false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.tecla);
        bool cambia = !c.cambia;
        EXPECT_EQ(F::Filtra(c.f, c.tecla, QString::fromLatin1(c.texto), &cambia), c.pasa);
        EXPECT_EQ(cambia, c.cambia);
    }
}

class PruebaTeclas : public PruebaConBase {};

TEST_F(PruebaTeclas, CajasDeLaVentanaFiltranYNoDejanPegar) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    IdentificacionFQVH::Conecta(&w);
    for (QLineEdit* c : {w.TxtNombreA, w.txtmail, w.TxtFicha, w.TxtNumRuc}) c->setEnabled(true);
    w.FijaAlgunCambio(false);
    QTest::keyClicks(w.TxtNombreA, QStringLiteral("ab-c d"));
    EXPECT_EQ(w.TxtNombreA->text(), QStringLiteral("ABC D"));
    EXPECT_TRUE(w.AlgunCambio());

    QTest::keyClicks(w.txtmail, QStringLiteral("a b@c@d_e"));
    EXPECT_EQ(w.txtmail->text(), QStringLiteral("ab@cd_e"));

    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    QTest::keyClick(w.TxtFicha, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pegado"));
    QTest::keyClick(w.TxtFicha, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    EXPECT_EQ(w.TxtFicha->text(), QString());

    QApplication::clipboard()->setText(QStringLiteral("pegado"));
    QTest::mousePress(w.TxtNumRuc, Qt::RightButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

// No text reaches a box past its filter: not dropped, not pasted with the
// middle button, and text composed by an input method passes the filter.
TEST_F(PruebaTeclas, NiArrastreNiBotonCentralPasanElFiltro) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    IdentificacionFQVH::Conecta(&w);
    w.show();
    for (QLineEdit* c : {w.TxtNombreA, w.txtmail, w.TxtFicha, w.TxtActFijAmazonia, w.txtTelCon[0]}) {
        SCOPED_TRACE(c->objectName().toStdString());
        c->setEnabled(true);
        c->setText(QString());
        EXPECT_FALSE(c->acceptDrops());
        QMimeData datos;
        datos.setText(QStringLiteral("x@@ y-ñ.9"));
        QDropEvent suelta(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &suelta);
        EXPECT_EQ(c->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("x@@ y-ñ.9"), QClipboard::Selection);
        QTest::mouseClick(c, Qt::MiddleButton);
        EXPECT_EQ(c->text(), QString());
    }
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("ab-ñ d"));
    QApplication::sendEvent(w.TxtNombreA, &compuesto);
    EXPECT_EQ(w.TxtNombreA->text(), QStringLiteral("ABÑ D"));
}
}  // namespace

namespace {
// Lists what the window still lacks; fails only if a pair the tax rate reads is missing.
TEST_F(PruebaTeclas, ControlesQueLaVentanaNoTiene) {
    FrmQVH w;
    w.iAccion = 0;
    w.Form_Load();
    auto* h = IdentificacionFQVH::Conecta(&w);
    std::cout << "[ faltan ] " << h->Faltantes().join(QStringLiteral(" ")).toStdString() << std::endl;
    for (const char* p : {"OptDomiciliado", "OptTipoCont", "OptInafectacion", "OptConvEstab", "OpRegRenta"})
        EXPECT_FALSE(h->Faltantes().contains(QString::fromLatin1(p))) << p;
}
}  // namespace
