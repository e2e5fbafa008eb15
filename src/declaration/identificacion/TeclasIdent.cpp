#include "TeclasIdent.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "FrmQVH.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"

namespace {
const char* kFiltro = "filtroIdent";

const struct {
    const char* caja;
    TeclasIdent::Filtro filtro;
} kCajas[] = {
    {"TxtOfReg", TeclasIdent::Registro},      {"TxtFicha", TeclasIdent::Registro},
    {"TxtFolio", TeclasIdent::Registro},      {"TxtAsiento", TeclasIdent::Registro},
    {"TxtNombreA", TeclasIdent::Nombre},      {"TxtNombreN", TeclasIdent::Nombre},
    {"txtApellidoRL", TeclasIdent::Nombre},   {"txtNombreRL", TeclasIdent::Nombre},
    {"TxtActFijAmazonia", TeclasIdent::Monto}, {"txtTelCon(0)", TeclasIdent::Telefono},
    {"txtTelCon(1)", TeclasIdent::Telefono},  {"txtmail", TeclasIdent::Correo},
    {"txtcorreo(0)", TeclasIdent::Correo},    {"txtcorreo(1)", TeclasIdent::Correo},
    {"TxtNumRuc", TeclasIdent::SoloRaton},     {"TxtNumOrdenE(0)", TeclasIdent::Orden},
    {"TxtNumOrdenE(1)", TeclasIdent::Orden},  {"txtTelefono", TeclasIdent::Libre},
};

bool Letra(int k) { return (k >= 65 && k <= 90) || (k >= 97 && k <= 122); }
bool Digito(int k) { return k >= 48 && k <= 57; }
}  // namespace

TeclasIdent::TeclasIdent(FrmQVH* w) : QObject(w), w_(w) {}

TeclasIdent* TeclasIdent::Instala(FrmQVH* w) {
    auto* t = new TeclasIdent(w);
    for (const auto& c : kCajas) {
        auto* caja = w->findChild<QLineEdit*>(QString::fromLatin1(c.caja));
        if (!caja) continue;
        caja->setProperty(kFiltro, static_cast<int>(c.filtro));
        caja->setContextMenuPolicy(Qt::NoContextMenu);
        caja->setAcceptDrops(false);
        caja->setDragEnabled(false);
        caja->installEventFilter(t);
    }
    return t;
}

int TeclasIdent::Filtra(Filtro f, int k, const QString& texto, bool* cambia) {
    *cambia = f != Correo && f != SoloRaton && f != Orden && f != Libre;
    switch (f) {
    case Registro:
        k = oUtilidad.TeclaMayuscula(k);
        return (Letra(k) || Digito(k) || k == 8 || k == 45) ? k : 0;
    case Nombre:
        k = oUtilidad.TeclaMayuscula(k);
        return (Letra(k) || Digito(k) || k == 209 || k == 8 || k == 32) ? k : 0;
    case Monto:
        return (k == 8 || Digito(k)) ? k : 0;
    case Telefono:
        return oUtilidad.TeclaNumerica(k, false, 0, 0);
    case Correo:
        if (k == 32) return 0;
        if (k == 64 && texto.contains(QLatin1Char('@'))) return 0;
        if (k == 95) return k;
        return oUtilidad.TeclaLetra(k, false) != 0 ? k : 0;
    case SoloRaton:
        return k;
    case Orden:
        return oUtilidad.TeclaNumerica(k, false, 0, 0);
    case Libre:
        return k;
    }
    return k;
}

bool TeclasIdent::eventFilter(QObject* obj, QEvent* ev) {
    auto* caja = qobject_cast<QLineEdit*>(obj);
    if (!caja) return false;
    const auto f = static_cast<Filtro>(caja->property(kFiltro).toInt());
    const bool guarda = f != Orden;
    switch (ev->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;  // dropped text would pass by the filter
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton b = static_cast<QMouseEvent*>(ev)->button();
        if (b == Qt::MiddleButton) return true;  // the X11 selection would be pasted
        if (guarda && b == Qt::RightButton && ev->type() == QEvent::MouseButtonPress) VaciaPortapapeles();
        return false;
    }
    case QEvent::InputMethod: {
        // Composed text goes through the same filter as typed keys.
        auto* e = static_cast<QInputMethodEvent*>(ev);
        if (e->commitString().isEmpty() || f == SoloRaton) return false;
        // An amount box filters composed text itself, within its typing limit.
        if (qobject_cast<CajaImporte*>(caja)) {
            w_->FijaAlgunCambio(true);
            return false;
        }
        for (QChar c : e->commitString()) {
            bool cambia = false;
            const int r = Filtra(f, c.unicode(), caja->text(), &cambia);
            if (cambia) w_->FijaAlgunCambio(true);
            const QString t = Teclas::TextoDe(r);
            if (r != 0 && r != 8 && r != 13 && !t.isEmpty() && !caja->isReadOnly()) caja->insert(t);
        }
        return true;
    }
    default:
        break;
    }
    if (ev->type() != QEvent::KeyPress || f == SoloRaton) return false;
    auto* e = static_cast<QKeyEvent*>(ev);
    // The paste guard on the keyboard: Shift alone with Insert, or the menu key.
    if (guarda && ((e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier) || e->key() == Qt::Key_Menu))
        VaciaPortapapeles();
    int k = Teclas::Codigo(e);
    if (k == 0) return false;  // navigation and editing keys type nothing
    if (k == 13) PasaTab(QStringLiteral("TAB"));
    bool cambia = false;
    const int r = Filtra(f, k, caja->text(), &cambia);
    if (cambia) w_->FijaAlgunCambio(true);
    if (r == 0 || r == 13) return true;
    if (r == k && r != 8) return false;
    if (r == 8) return false;
    caja->insert(Teclas::TextoDe(r));
    return true;
}
