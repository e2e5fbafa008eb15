#include "Anticipadas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <memory>
#include <utility>

#include "Mensajes.h"

namespace {

struct Tecla {
    int codigo;
    Qt::KeyboardModifiers modificadores;
    QString texto;
};

Tecla DeTexto(const QString& t) {
    const QChar c = t.isEmpty() ? QChar() : t.front();
    const int codigo = c.isDigit() ? Qt::Key_0 + c.digitValue() : (c.isNull() ? 0 : c.toUpper().unicode());
    return {codigo, Qt::NoModifier, t};
}

// While the opener's pending input runs: its keystrokes are kept, and no key
// or click reaches it (the window about to open would block them anyway).
class Captura : public QObject {
public:
    Captura(QWidget* origen, QList<Tecla>& teclas) : origen_(origen), teclas_(teclas) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Captura() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !origen_ || w->window() != origen_) return false;
        switch (ev->type()) {
            case QEvent::KeyPress: {
                const auto* k = static_cast<QKeyEvent*>(ev);
                teclas_.append({k->key(), k->modifiers(), k->text()});
                return true;
            }
            case QEvent::ShortcutOverride:
                // Taken as a plain key: no button of the opener is pressed by it.
                ev->accept();
                return true;
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: return true;
            default: return false;
        }
    }

private:
    QPointer<QWidget> origen_;
    QList<Tecla>& teclas_;
};

}  // namespace

// The keystroke that opened a window, until its window takes it.
struct Ventanas::RecogidaAnticipadas::Pendiente {
    QPointer<QWidget> origen;
    QList<Tecla> teclas;
    const Ventanas::TeclasAnticipadas* dueno = nullptr;
    std::unique_ptr<Captura> captura;  // while the window that took it loads
};

namespace {

std::unique_ptr<Ventanas::RecogidaAnticipadas::Pendiente> g_pendiente;

// The control of the window that takes typed keys: its focused one, else the
// first in its tab order that can take the focus.
QWidget* Destino(QDialog* v) {
    if (QWidget* f = v->focusWidget()) return f;
    for (QWidget* w = v->nextInFocusChain(); w && w != v; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(v)) {
            w->setFocus(Qt::TabFocusReason);
            return w;
        }
    return v;
}

// A box holds something beyond its mask's separators and blanks.
bool Tiene(const QLineEdit* e) {
    for (const QChar c : e->text())
        if (c.isLetterOrNumber()) return true;
    return false;
}

// Hands the kept keys to the window once it is shown, after the show has set
// its focus.
class Entregador : public QObject {
public:
    Entregador(QDialog* v, QList<Tecla> teclas) : QObject(v), v_(v), teclas_(std::move(teclas)) { v->installEventFilter(this); }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == v_ && ev->type() == QEvent::Show) {
            v_->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { Teclea(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Teclea() {
        const QList<Tecla> teclas = std::exchange(teclas_, {});
        QPointer<QDialog> v = v_;
        // The keys only start a figure: where the window's focus lands on a
        // box that holds one, they would change it.
        if (v && v->isVisible())
            if (auto* e = qobject_cast<QLineEdit*>(Destino(v)); e && Tiene(e)) {
                deleteLater();
                return;
            }
        for (const Tecla& t : teclas) {
            if (!v || !v->isVisible()) break;
            QWidget* d = Destino(v);
            QKeyEvent pulsa(QEvent::KeyPress, t.codigo, t.modificadores, t.texto);
            QCoreApplication::sendEvent(d, &pulsa);
            if (!v) break;
            QKeyEvent suelta(QEvent::KeyRelease, t.codigo, t.modificadores, t.texto);
            QCoreApplication::sendEvent(Destino(v), &suelta);
        }
        if (v) deleteLater();
    }
    QPointer<QDialog> v_;
    QList<Tecla> teclas_;
};

}  // namespace

namespace Ventanas {

TeclasAnticipadas::TeclasAnticipadas(QWidget* origen, const QString& primera) {
    if (g_pendiente) return;  // its window has not opened yet: the keys are that window's
    g_pendiente = std::make_unique<RecogidaAnticipadas::Pendiente>();
    g_pendiente->origen = origen;
    g_pendiente->dueno = this;
    if (!primera.isEmpty()) g_pendiente->teclas.append(DeTexto(primera));
}

TeclasAnticipadas::~TeclasAnticipadas() {
    if (g_pendiente && g_pendiente->dueno == this) g_pendiente.reset();
}

// Taken by this window: another one opened from it starts afresh. From here
// on the opener's keystrokes are kept, also where the window's load lets
// pending input run.
RecogidaAnticipadas::RecogidaAnticipadas() : p_(std::move(g_pendiente)) {
    if (p_ && p_->origen) p_->captura = std::make_unique<Captura>(p_->origen, p_->teclas);
}

RecogidaAnticipadas::~RecogidaAnticipadas() = default;

void RecogidaAnticipadas::Entrega(QDialog* ventana) {
    if (!p_ || !p_->captura) return;
    Eventos::DejaPasar();
    p_->captura.reset();
    if (ventana && !p_->teclas.isEmpty()) new Entregador(ventana, std::exchange(p_->teclas, {}));
}

}  // namespace Ventanas
