#include "Instalador.h"

#include "Base.h"
#include "Esquema.h"

namespace Instalador {

bool Instala(BaseDatos& base) {
    for (const Tabla& t : Esquema::TablasModulo()) base.Ejecuta(Esquema::CreaTabla(t));
    return true;
}

}  // namespace Instalador
