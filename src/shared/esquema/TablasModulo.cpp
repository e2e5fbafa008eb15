#include "Esquema.h"

namespace Esquema {

// The module's own tables, created by the installer.
const std::vector<Tabla>& TablasModulo() {
    static const std::vector<Tabla> kTablas;
    return kTablas;
}

}  // namespace Esquema
