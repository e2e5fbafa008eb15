#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One top-level window as the host-window check sees it.
struct VentanaSuperior {
    quint32 id = 0;
    QString titulo;
    bool visible = false;  // shown, or minimised (a minimised window still counts)
};

// The window-inspection class of the start-up check: is the host's main
// window open? The windows come from the X server (the window manager's
// client list, else the root's children) or, in tests, from an injected list.
class cWindows {
public:
    // The top-level windows; nullopt when there is no display to ask.
    using Fuente = std::function<std::optional<std::vector<VentanaSuperior>>()>;
    // An empty function restores the X server.
    static void FijaFuente(Fuente fuente);

    // True when a visible top-level window has exactly this title (same
    // length, same case); windows with an empty title are passed over; false
    // when there is no display.
    bool CorreApp(const QString& titulo) const;

    // The title of a window ("" when it has none or cannot be read).
    QString TextoVentana(quint32 id) const;

    // The X server's top-level windows. `pantalla` names the display
    // (nullptr: $DISPLAY). Uses _NET_CLIENT_LIST when a window manager keeps
    // one (a client counts as visible when viewable or iconic), else the
    // root's children (visible when viewable). Titles from _NET_WM_NAME,
    // else WM_NAME.
    static std::optional<std::vector<VentanaSuperior>> VentanasX11(const char* pantalla = nullptr);
    static QString TituloX11(quint32 id, const char* pantalla = nullptr);
};
