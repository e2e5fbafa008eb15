// Typing fast into a stored return: whatever the pace, the boxes end as the
// cascade leaves them when it runs once from what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "AyudaPrueba.h"
#include "FrmQVH.h"

namespace {

const QString kAvisoA = QStringLiteral("Usted está optando por el sistema de arrastre A");

struct Tecla {
    Qt::Key codigo;
    QString texto;
};

QList<Tecla> Teclas(const QString& digitos) {
    QList<Tecla> l;
    for (QChar c : digitos) l << Tecla{Qt::Key(Qt::Key_0 + c.digitValue()), QString(c)};
    l << Tecla{Qt::Key_Tab, QStringLiteral("\t")};
    return l;
}

// A user typing at a fixed pace: each key is posted, as the window system
// delivers it, to the window that has the focus when its time comes.
class Mecanografo {
public:
    Mecanografo(QWidget* ventana, QList<Tecla> teclas, int ms) : ventana_(ventana), teclas_(std::move(teclas)) {
        reloj_.setInterval(ms);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Envia(); });
    }
    void Empieza() { reloj_.start(); }
    bool Termino() const { return siguiente_ == teclas_.size(); }
    // Lets the event loop run until the next key has been posted.
    void EsperaTecla() {
        if (Termino()) return;
        QEventLoop espera;
        esperas_ << &espera;
        espera.exec();
        esperas_.removeOne(&espera);
    }

private:
    void Envia() {
        const Tecla& t = teclas_[siguiente_++];
        QObject* destino = QGuiApplication::focusWindow();
        if (!destino) destino = ventana_->windowHandle();
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, t.codigo, Qt::NoModifier, t.texto));
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, t.codigo, Qt::NoModifier, t.texto));
        if (Termino()) reloj_.stop();
        for (QEventLoop* e : std::as_const(esperas_)) e->quit();
    }
    QWidget* ventana_;
    QList<Tecla> teclas_;
    int siguiente_ = 0;
    QTimer reloj_;
    QList<QEventLoop*> esperas_;
};

struct Resultado {
    QMap<int, QString> casillas;
    bool marcoArrastre = false;
    int avisosA = 0;
};

class TecleoRapido : public Declaracion, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Declaracion::SetUp();
        // A return with a profit: sales of 200,000,000 less a cost of 4,000.
        FilaDet("DET", kRuc, "461", "200000000");
        FilaDet("DET", kRuc, "464", "-4000");
    }
    void TearDown() override {
        Eventos::FijaEntrada({});
        Declaracion::TearDown();
    }

    // 200000000 typed into 462 of the stored return and Tab: slowly (ms = 0:
    // each key and all it sets off done before the next), or through the
    // event loop at ms a key.
    void Teclea(int ms, Resultado* r) {
        auto w = AbreGuardadaVisible(kRuc, kRazon);
        QLineEdit* c462 = w->txtValor(462);
        for (QWidget* p = c462; p && p->parentWidget(); p = p->parentWidget())
            if (auto* pestanas = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                if (pestanas->indexOf(p) >= 0) pestanas->setCurrentWidget(p);
        c462->setFocus();
        ASSERT_TRUE(c462->hasFocus());
        mensajes_->Limpia();
        // From here each notice is a real modal box with its own event loop.
        mensajes_->modal = true;
        const QList<Tecla> teclas = Teclas(QStringLiteral("200000000"));
        if (ms == 0) {
            for (const Tecla& t : teclas) QTest::keyClick(QApplication::focusWidget(), t.codigo);
        } else {
            Mecanografo m(w.get(), teclas, ms);
            // The program repaints at its pending-input points, and a repaint
            // takes longer than a fast typist's gap between two keys: the
            // next key is waiting whenever the cascade lets input run.
            Eventos::FijaEntrada([&m] {
                m.EsperaTecla();
                QCoreApplication::processEvents();
            });
            m.Empieza();
            EXPECT_TRUE(QTest::qWaitFor([&m] { return m.Termino(); }, 20000));
            Eventos::FijaEntrada({});
            // The last key, and the notice it brings, still to be delivered.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        mensajes_->modal = false;
        for (int n : w->Modelo().Casillas()) r->casillas.insert(n, w->txtValor(n)->text());
        r->marcoArrastre = !w->FrameArrastre2005->isHidden();
        for (const auto& msj : mensajes_->mensajes) r->avisosA += msj.texto == kAvisoA;
    }
};

TEST_P(TecleoRapido, DaLasMismasCasillasQueTeclearDespacio) {
    Resultado despacio, rapido;
    ASSERT_NO_FATAL_FAILURE(Teclea(0, &despacio));
    // What slow typing leaves: a loss of 4,000 all the way down, its carry
    // frame and one notice of the system chosen.
    const std::pair<int, const char*> perdida[] = {
        {462, "(200,000,000)"}, {463, "0"},       {466, "0"}, {467, "(4,000)"}, {470, "0"}, {471, "(4,000)"},
        {484, "0"},             {485, "(4,000)"}, {487, "0"}, {489, "(4,000)"}, {492, "0"}, {493, "(4,000)"},
        {100, "0"},             {101, "(4,000)"}, {106, "0"}, {107, "(4,000)"}};
    for (const auto& [n, t] : perdida) ASSERT_EQ(despacio.casillas.value(n), t) << "casilla " << n;
    ASSERT_TRUE(despacio.marcoArrastre);
    ASSERT_EQ(despacio.avisosA, 1);

    ASSERT_NO_FATAL_FAILURE(Teclea(GetParam(), &rapido));
    for (auto it = despacio.casillas.cbegin(); it != despacio.casillas.cend(); ++it)
        EXPECT_EQ(rapido.casillas.value(it.key()), it.value()) << "casilla " << it.key();
    EXPECT_TRUE(rapido.marcoArrastre);
    EXPECT_EQ(rapido.avisosA, 1) << mensajes_->Textos().toStdString();
}

INSTANTIATE_TEST_SUITE_P(MsPorTecla, TecleoRapido, ::testing::Values(10, 60));

}  // namespace
