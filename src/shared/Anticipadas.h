#pragma once
#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace Ventanas {

// A window opened by a keystroke (a digit typed on an assistant casilla or
// on an assistant's row) takes what the user types while it opens: the
// opening digit and the keys typed on the opener before the window could
// take them go to the window, in order, once it is shown. Without this the
// opener, blocked by the modal window, would drop them ("1000" typed would
// give nothing).
//
// The opener holds one for the time it opens the window:
//     Ventanas::TeclasAnticipadas anticipadas(this, QStringLiteral("1"));
//     AbreDetalle(...);
class TeclasAnticipadas {
public:
    // `origen`: the window the keys were typed in; `primera`: the opening
    // key's text, "" when that key is not passed on (Enter, Backspace).
    TeclasAnticipadas(QWidget* origen, const QString& primera);
    ~TeclasAnticipadas();
    TeclasAnticipadas(const TeclasAnticipadas&) = delete;
    TeclasAnticipadas& operator=(const TeclasAnticipadas&) = delete;
};

// Used by MuestraModal for every window it shows: the first window shown
// while a TeclasAnticipadas stands takes the opening key (before its load, so
// that a window its load opens does not), then, loaded, lets pending input
// run, keeps the keys typed on the opener meanwhile and hands them all to its
// own focused control once it is shown. Any other window is left alone.
class RecogidaAnticipadas {
public:
    RecogidaAnticipadas();
    ~RecogidaAnticipadas();
    void Entrega(QDialog* ventana);
    RecogidaAnticipadas(const RecogidaAnticipadas&) = delete;
    RecogidaAnticipadas& operator=(const RecogidaAnticipadas&) = delete;
    struct Pendiente;

private:
    std::unique_ptr<Pendiente> p_;
};

}  // namespace Ventanas
