#include "cWindows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

cWindows::Fuente g_fuente;

template <class T>
using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

struct Conexion {
    xcb_connection_t* c = nullptr;
    xcb_window_t raiz = 0;
    explicit Conexion(const char* pantalla) {
        int n = 0;
        c = xcb_connect(pantalla, &n);
        if (xcb_connection_has_error(c)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < n && it.rem; ++i) xcb_screen_next(&it);
        if (it.rem) raiz = it.data->root;
    }
    ~Conexion() {
        if (c) xcb_disconnect(c);
    }
    bool Valida() const { return c && !xcb_connection_has_error(c) && raiz != 0; }

    xcb_atom_t Atomo(const char* nombre) const {
        auto cookie = xcb_intern_atom(c, 1, static_cast<uint16_t>(strlen(nombre)), nombre);
        Respuesta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
        return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    // A property's raw value (nullptr when absent).
    Respuesta<xcb_get_property_reply_t> Propiedad(xcb_window_t w, xcb_atom_t nombre, xcb_atom_t tipo) const {
        auto cookie = xcb_get_property(c, 0, w, nombre, tipo, 0, 1u << 16);
        Respuesta<xcb_get_property_reply_t> r(xcb_get_property_reply(c, cookie, nullptr), &std::free);
        if (r && (r->type == XCB_ATOM_NONE || r->value_len == 0)) r.reset();
        return r;
    }
    QString Titulo(xcb_window_t w) const {
        if (xcb_atom_t utf8 = Atomo("UTF8_STRING"); utf8 != XCB_ATOM_NONE)
            if (auto r = Propiedad(w, Atomo("_NET_WM_NAME"), utf8))
                return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                                         xcb_get_property_value_length(r.get()));
        if (auto r = Propiedad(w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY))
            return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(r.get())),
                                       xcb_get_property_value_length(r.get()));
        return QString();
    }
    bool Visible(xcb_window_t w) const {
        auto cookie = xcb_get_window_attributes(c, w);
        Respuesta<xcb_get_window_attributes_reply_t> r(xcb_get_window_attributes_reply(c, cookie, nullptr),
                                                       &std::free);
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Minimised by the window manager: WM_STATE Iconic (3).
    bool Iconica(xcb_window_t w) const {
        const xcb_atom_t wmState = Atomo("WM_STATE");
        auto r = Propiedad(w, wmState, wmState);
        return r && xcb_get_property_value_length(r.get()) >= 4 &&
               *static_cast<const uint32_t*>(xcb_get_property_value(r.get())) == 3;
    }
};

}  // namespace

void cWindows::FijaFuente(Fuente fuente) { g_fuente = std::move(fuente); }

bool cWindows::CorreApp(const QString& titulo) const {
    const auto ventanas = g_fuente ? g_fuente() : VentanasX11();
    if (!ventanas) return false;
    for (const VentanaSuperior& v : *ventanas)
        if (v.visible && !v.titulo.isEmpty() && v.titulo == titulo) return true;
    return false;
}

QString cWindows::TextoVentana(quint32 id) const {
    if (g_fuente) {
        if (const auto ventanas = g_fuente())
            for (const VentanaSuperior& v : *ventanas)
                if (v.id == id) return v.titulo;
        return QString();
    }
    return TituloX11(id);
}

std::optional<std::vector<VentanaSuperior>> cWindows::VentanasX11(const char* pantalla) {
    Conexion x(pantalla);
    if (!x.Valida()) return std::nullopt;
    std::vector<VentanaSuperior> lista;
    if (auto r = x.Propiedad(x.raiz, x.Atomo("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        const int n = xcb_get_property_value_length(r.get()) / static_cast<int>(sizeof(xcb_window_t));
        for (int i = 0; i < n; ++i)
            lista.push_back({ids[i], x.Titulo(ids[i]), x.Visible(ids[i]) || x.Iconica(ids[i])});
        return lista;
    }
    auto cookie = xcb_query_tree(x.c, x.raiz);
    Respuesta<xcb_query_tree_reply_t> arbol(xcb_query_tree_reply(x.c, cookie, nullptr), &std::free);
    if (!arbol) return lista;
    const xcb_window_t* hijos = xcb_query_tree_children(arbol.get());
    const int n = xcb_query_tree_children_length(arbol.get());
    // Stacking order is bottom to top; the check walks from the top.
    for (int i = n - 1; i >= 0; --i) lista.push_back({hijos[i], x.Titulo(hijos[i]), x.Visible(hijos[i])});
    return lista;
}

QString cWindows::TituloX11(quint32 id, const char* pantalla) {
    Conexion x(pantalla);
    return x.Valida() ? x.Titulo(id) : QString();
}
