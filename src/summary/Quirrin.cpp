#include "Quirrin.h"

#include <QFile>

#include "Base.h"
#include "Globales.h"
#include "LineaDeclaracion.h"
#include "LineaRep.h"
#include "Mensajes.h"
#include "Programa.h"
#include "Resumen.h"

using namespace LineaRep;

namespace {

// The plain-text file goes to TMP under the name the host looks for; the
// source is the file the renderer actually wrote (".txt").
bool CopiaATmp(const QString& base, QString* error) {
    const QString origen = sRutaReportes + base + QStringLiteral(".txt");
    const QString destino = sRutaTmp + base + QStringLiteral(".TXT");
    if (QFile::exists(destino) && !QFile::remove(destino)) {
        *error = QStringLiteral("No se pudo reemplazar ") + destino;
        return false;
    }
    if (!QFile::copy(origen, destino)) {
        *error = QStringLiteral("No se pudo copiar ") + origen + QStringLiteral(" a ") + destino;
        return false;
    }
    return true;
}

}  // namespace

int EjecutaQuirrin(const QStringList& argumentos) {
    std::unique_ptr<InstanciaUnica> lock;
    LineaDeclaracion l;
    const int inicio = Programa::Arranca(QStringLiteral("quirrin"), argumentos, Programa::AbreBaseResumen, &lock, &l);
    if (inicio != Programa::kNormal) return inicio;
    QString error;

    const Resumen::Resultado r = Resumen::GeneraResumen(l);
    QStringList fallos = r.fallos;
    const Renderizado h = ProcesaReporte(r.base + QStringLiteral(".PRN"), QStringLiteral("ARCHIVO"));
    if (h != Renderizado::SinEntrada && !CopiaATmp(r.base, &error)) fallos.append(error);
    if (!fallos.isEmpty()) {
        Mensajes::Muestra(
            QStringLiteral("No se pudo completar el resumen de la declaración:\n") + fallos.join(u'\n'),
            Msg::Critico, QStringLiteral("Resumen de declaración generada"));
        return Programa::kErrorEjecucion;
    }
    return h == Renderizado::Hecho ? Programa::kNormal : Programa::kErrorEjecucion;
}
