#include "Mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
GrabadorMensajes* g_grabador = nullptr;
QString g_titulo;
bool g_sinEventos = false;

bool HayPantalla() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

struct Boton {
    int respuesta;
    const char* texto;
    QMessageBox::ButtonRole rol;
};

std::vector<Boton> BotonesDe(int estilo) {
    switch (estilo & 0x0F) {
        case Msg::AceptarCancelar:
            return {{Msg::RAceptar, "Aceptar", QMessageBox::AcceptRole},
                    {Msg::RCancelar, "Cancelar", QMessageBox::RejectRole}};
        case Msg::AbortarReintentarIgnorar:
            return {{Msg::RAbortar, "&Anular", QMessageBox::RejectRole},
                    {Msg::RReintentar, "&Reintentar", QMessageBox::AcceptRole},
                    {Msg::RIgnorar, "&Omitir", QMessageBox::AcceptRole}};
        case Msg::SiNoCancelar:
            return {{Msg::RSi, "&Sí", QMessageBox::YesRole},
                    {Msg::RNo, "&No", QMessageBox::NoRole},
                    {Msg::RCancelar, "Cancelar", QMessageBox::RejectRole}};
        case Msg::SiNo:
            return {{Msg::RSi, "&Sí", QMessageBox::YesRole}, {Msg::RNo, "&No", QMessageBox::NoRole}};
        case Msg::ReintentarCancelar:
            return {{Msg::RReintentar, "&Reintentar", QMessageBox::AcceptRole},
                    {Msg::RCancelar, "Cancelar", QMessageBox::RejectRole}};
        default:
            return {{Msg::RAceptar, "Aceptar", QMessageBox::AcceptRole}};
    }
}
}  // namespace

GrabadorMensajes::GrabadorMensajes() { g_grabador = this; }
GrabadorMensajes::~GrabadorMensajes() {
    if (g_grabador == this) g_grabador = nullptr;
}

QString GrabadorMensajes::Textos(const QString& sep) const {
    QStringList l;
    for (const auto& m : mensajes) l << m.texto;
    return l.join(sep);
}

bool GrabadorMensajes::Contiene(const QString& texto) const {
    for (const auto& m : mensajes)
        if (m.texto == texto) return true;
    return false;
}

namespace Mensajes {

void FijaTituloPrograma(const QString& titulo) { g_titulo = titulo; }
QString TituloPrograma() {
    if (!g_titulo.isEmpty()) return g_titulo;
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

int RespuestaPorDefecto(int estilo) {
    const auto b = BotonesDe(estilo);
    size_t i = (estilo & Msg::Defecto3) ? 2 : (estilo & Msg::Defecto2) ? 1 : 0;
    if (i >= b.size()) i = 0;
    return b[i].respuesta;
}

namespace {
// The message box as the program shows it. A scripted answer is clicked once
// the events already waiting have been delivered, as a user's click comes.
int MuestraCaja(const QString& texto, int estilo, const QString& t, int guion) {
    QMessageBox box;
    box.setWindowTitle(t);
    box.setText(texto);
    switch (estilo & 0x70) {
        case Msg::Critico: box.setIcon(QMessageBox::Critical); break;
        case Msg::Pregunta: box.setIcon(QMessageBox::Question); break;
        case Msg::Exclamacion: box.setIcon(QMessageBox::Warning); break;
        case Msg::Informacion: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon);
    }
    const auto botones = BotonesDe(estilo);
    std::vector<QAbstractButton*> creados;
    for (const auto& b : botones) creados.push_back(box.addButton(QString::fromUtf8(b.texto), b.rol));
    const int def = RespuestaPorDefecto(estilo);
    for (size_t i = 0; i < botones.size(); ++i) {
        if (botones[i].respuesta == def) box.setDefaultButton(static_cast<QPushButton*>(creados[i]));
        if (botones[i].respuesta == guion) QMetaObject::invokeMethod(creados[i], "click", Qt::QueuedConnection);
    }
    if (guion == GrabadorMensajes::kEscape)
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    box.exec();
    for (size_t i = 0; i < botones.size(); ++i)
        if (box.clickedButton() == creados[i]) return botones[i].respuesta;
    return RespuestaEscape(estilo);
}
}  // namespace

// Closed by Escape or the close box: the cancel-like answer.
int RespuestaEscape(int estilo) {
    const auto botones = BotonesDe(estilo);
    for (const auto& b : botones)
        if (b.respuesta == Msg::RCancelar || b.respuesta == Msg::RNo) return b.respuesta;
    return botones.front().respuesta;
}

namespace {
struct Retenido {
    QString texto;
    int estilo;
    QString titulo;
};
int g_retencion = 0;
std::vector<Retenido> g_retenidos;
}  // namespace

int Muestra(const QString& texto, int estilo, const QString& titulo) {
    // A message that only informs waits while a unit of work holds the
    // database; a question cannot.
    if (g_retencion > 0 && (estilo & 0x0F) == Msg::Aceptar) {
        g_retenidos.push_back({texto, estilo, titulo});
        return Msg::RAceptar;
    }
    const QString t = titulo.isEmpty() ? TituloPrograma() : titulo;
    if (g_grabador) {
        MensajeGrabado m{texto, t, estilo, 0};
        m.respuesta = RespuestaPorDefecto(estilo);
        if ((estilo & 0x0F) != Msg::Aceptar && !g_grabador->respuestas.empty()) {
            m.respuesta = g_grabador->respuestas.front();
            g_grabador->respuestas.pop_front();
        } else if ((estilo & 0x0F) != Msg::Aceptar && g_grabador->contesta) {
            if (const int r = g_grabador->contesta(m)) m.respuesta = r;
        }
        const int guion = m.respuesta;
        if (guion == GrabadorMensajes::kEscape) m.respuesta = RespuestaEscape(estilo);
        g_grabador->mensajes.push_back(m);
        if (g_grabador->alMostrar) g_grabador->alMostrar(m);
        if (!g_grabador->modal) return m.respuesta;
        // A key that reached the box first answers it, as it would a user's.
        GrabadorMensajes* g = g_grabador;
        const size_t i = g->mensajes.size() - 1;
        const int r = MuestraCaja(texto, estilo, t, guion);
        if (g_grabador == g) g->mensajes[i].respuesta = r;
        return r;
    }
    if (!HayPantalla()) {
        std::fprintf(stderr, "[%s] %s\n", t.toLocal8Bit().constData(), texto.toLocal8Bit().constData());
        return RespuestaPorDefecto(estilo);
    }
    return MuestraCaja(texto, estilo, t, 0);
}

Retiene::Retiene() : inicio_(g_retenidos.size()) { ++g_retencion; }

void Retiene::Descarta() {
    if (g_retenidos.size() > inicio_) g_retenidos.erase(g_retenidos.begin() + static_cast<std::ptrdiff_t>(inicio_), g_retenidos.end());
}

Retiene::~Retiene() {
    if (--g_retencion > 0) return;
    const std::vector<Retenido> pendientes = std::move(g_retenidos);
    g_retenidos.clear();
    for (const Retenido& r : pendientes) Muestra(r.texto, r.estilo, r.titulo);
}

void Error(const QString& texto, const QString& titulo) { Muestra(texto, Msg::Critico, titulo); }
void Advertencia(const QString& texto, const QString& titulo) { Muestra(texto, Msg::Exclamacion, titulo); }
void Informacion(const QString& texto, const QString& titulo) { Muestra(texto, Msg::Informacion, titulo); }
bool PreguntaSiNo(const QString& texto, const QString& titulo, bool defectoNo) {
    return Muestra(texto, Msg::SiNo | Msg::Pregunta | (defectoNo ? Msg::Defecto2 : 0), titulo) == Msg::RSi;
}

}  // namespace Mensajes

namespace Eventos {
namespace {
std::function<void()> g_entrada;
int g_sinEntrada = 0;
}
SinEntrada::SinEntrada() { ++g_sinEntrada; }
SinEntrada::~SinEntrada() { --g_sinEntrada; }
void DejaPasar() {
    if (g_entrada) {
        // A copy: what the user does may set the next step.
        const std::function<void()> entrada = g_entrada;
        entrada();
        return;
    }
    if (g_sinEventos || !QCoreApplication::instance() || (g_grabador && !g_grabador->modal)) return;
    QCoreApplication::processEvents(g_sinEntrada > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}
void FijaEntrada(std::function<void()> entrada) { g_entrada = std::move(entrada); }
void Desactiva(bool desactivar) { g_sinEventos = desactivar; }
}  // namespace Eventos

void Mensajes::ErrorEjecucion(const ::ErrorEjecucion& e) {
    Muestra(QStringLiteral("Se ha producido el error '%1' en tiempo de ejecución:\n\n%2").arg(e.numero).arg(e.descripcion),
            Msg::Critico);
}
