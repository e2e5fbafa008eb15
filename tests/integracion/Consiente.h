#pragma once
// Roads where the user goes on with a change that empties what was entered:
// the question that names what goes is answered "Sí" when the test's script
// has no answer left for it. The question itself is tested on its own roads.
#include "Mensajes.h"

inline void ConsienteBorrados(GrabadorMensajes& m) {
    m.contesta = [](const MensajeGrabado& p) {
        return p.texto.startsWith(QStringLiteral("Con este cambio se borrará")) ? int(Msg::RSi) : 0;
    };
}
