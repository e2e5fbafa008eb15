#pragma once
#include "Decimal.h"
#include <QString>
#include <deque>
#include <functional>
#include <vector>

// The one message service. Every message box and yes/no question of the system
// goes through it, so that tests can record texts and script answers.
//
// Styles and answers keep the numeric values of the classic message-box API,
// so a style is written as Msg::SiNo | Msg::Pregunta | Msg::Defecto2.
namespace Msg {
enum Estilo : int {
    Aceptar = 0,
    AceptarCancelar = 1,
    AbortarReintentarIgnorar = 2,
    SiNoCancelar = 3,
    SiNo = 4,
    ReintentarCancelar = 5,
    Critico = 16,
    Pregunta = 32,
    Exclamacion = 48,
    Informacion = 64,
    Defecto2 = 256,
    Defecto3 = 512,
};
enum Respuesta : int { RAceptar = 1, RCancelar = 2, RAbortar = 3, RReintentar = 4, RIgnorar = 5, RSi = 6, RNo = 7 };
}  // namespace Msg

struct MensajeGrabado {
    QString texto;
    QString titulo;
    int estilo = 0;
    int respuesta = 0;
    int Icono() const { return estilo & 0x70; }
    int Botones() const { return estilo & 0x0F; }
};

// Installed by tests: keeps every message and answers questions from a script
// (when the script runs out, the question's default answer is taken).
class GrabadorMensajes {
public:
    GrabadorMensajes();  // installs itself
    ~GrabadorMensajes();  // uninstalls
    std::vector<MensajeGrabado> mensajes;
    std::deque<int> respuestas;  // Msg::Respuesta values, consumed in order
    // As a user has them: each message is a real modal box, answered once
    // the events already pending have been delivered, and the pending-input
    // points let them run, as in the program.
    bool modal = false;
    // Called as each message is shown, to look at what stands meanwhile.
    std::function<void(const MensajeGrabado&)> alMostrar;
    void Responde(int r) { respuestas.push_back(r); }
    // A scripted answer that closes the question with Escape, as a user
    // may: the box answers it as its escape button does.
    static constexpr int kEscape = 0x100;
    // Answers a question the script has no answer left for (0: the
    // question's default answer).
    std::function<int(const MensajeGrabado&)> contesta;
    QString Textos(const QString& sep = QStringLiteral("\n")) const;
    bool Contiene(const QString& texto) const;
    void Limpia() { mensajes.clear(); }
};

namespace Mensajes {

// Title shown when a caller passes none (the program's own title).
void FijaTituloPrograma(const QString& titulo);
QString TituloPrograma();

// Shows a message box (or records it) and returns the answer.
int Muestra(const QString& texto, int estilo = Msg::Aceptar, const QString& titulo = QString());

// While one lives, the messages that only inform (one button) wait, and are
// shown in their order when the last one ends: a unit of work that holds the
// database does not keep it while the user reads a message. Questions are
// asked at once.
class Retiene {
public:
    Retiene();
    ~Retiene();
    // Drops the messages held since this one began: what they told of did
    // not happen (a change the user took back).
    void Descarta();
    Retiene(const Retiene&) = delete;
    Retiene& operator=(const Retiene&) = delete;

private:
    std::size_t inicio_;
};

// Shortcuts.
void Error(const QString& texto, const QString& titulo = QString());
void Advertencia(const QString& texto, const QString& titulo = QString());
void Informacion(const QString& texto, const QString& titulo = QString());
// Yes/no question with the question icon; true for "Sí".
bool PreguntaSiNo(const QString& texto, const QString& titulo = QString(), bool defectoNo = false);

// The answer a box without a user takes: its default button.
int RespuestaPorDefecto(int estilo);
// The answer of a box closed by Escape or its close box: the cancel-like button.
int RespuestaEscape(int estilo);

// A run-time error no handler took, shown as the classic run-time shows it.
void ErrorEjecucion(const ::ErrorEjecucion& e);

}  // namespace Mensajes

// "Let pending input run" points: processEvents in the program, nothing in tests.
namespace Eventos {
void DejaPasar();
void Desactiva(bool desactivar);
// While one lives, those points let the windows repaint but keep the user's
// keys and clicks for later: a calculation half-way must not take new input.
class SinEntrada {
public:
    SinEntrada();
    ~SinEntrada();
    SinEntrada(const SinEntrada&) = delete;
    SinEntrada& operator=(const SinEntrada&) = delete;
};
// Tests: what the user does at those points (a click during an import);
// an empty function stops it.
void FijaEntrada(std::function<void()> entrada);
}  // namespace Eventos
