#include "Quirrin.h"

#include <QFile>
#include <optional>

#include "Archivos.h"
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
// source is the file the renderer actually wrote (".txt"). A copy cut short
// leaves no file there.
bool CopiaATmp(const QString& base, QString* error) {
    const QString origen = sRutaReportes + base + QStringLiteral(".txt");
    const QString destino = sRutaTmp + base + QStringLiteral(".TXT");
    FalloArchivo f;
    if (!Archivos::Borra(destino, &f)) {
        *error = Programa::NoSePudo(QStringLiteral("reemplazar"), destino, f);
        return false;
    }
    if (!Archivos::Copia(origen, destino, &f)) {
        *error = Programa::NoSePudo(QStringLiteral("copiar ") + origen + QStringLiteral(" a"), destino, f);
        return false;
    }
    return true;
}

// A run that failed leaves nothing of its own behind: neither its files
// (the host would take a summary for a return it could not read) nor the
// SPOOL row of a report that is gone, which the rollback of its unit takes
// away (a DELETE could fail on the full disk that failed the run).
void DeshaceCorrida(const Resumen::Resultado& r, ReporteSpool* reporte) {
    QStringList archivos = {sRutaReportes + r.base + QStringLiteral(".PRN"),
                            sRutaReportes + r.base + QStringLiteral(".txt")};
    if (!r.archivoReporte.isEmpty()) archivos << sRutaReportes + r.archivoReporte;
    for (const QString& a : archivos) QFile::remove(a);
    reporte->Descarta();
}

}  // namespace

int EjecutaQuirrin(const QStringList& argumentos) {
    std::unique_ptr<InstanciaUnica> lock;
    LineaDeclaracion l;
    const int inicio = Programa::Arranca(QStringLiteral("quirrin"), argumentos, Programa::AbreBaseResumen, &lock, &l);
    if (inicio != Programa::kNormal) return inicio;
    QString error;

    // The run's unit of work holds the database: what the renderer tells is
    // shown once the unit has ended.
    std::optional<Mensajes::Retiene> retenidos(std::in_place);
    ReporteSpool reporte;
    const Resumen::Resultado r = Resumen::GeneraResumen(l, &reporte);
    QStringList fallos = r.fallos;
    // A summary that failed is not rendered: its failure is told once, by
    // the file that failed, and the run leaves nothing of its own.
    const Renderizado h = fallos.isEmpty()
                              ? ProcesaReporte(r.base + QStringLiteral(".PRN"), QStringLiteral("ARCHIVO"))
                              : Renderizado::ConError;
    // Only a whole summary reaches the TMP folder, where the host takes it,
    // and its report keeps its row.
    if (fallos.isEmpty() && h == Renderizado::Hecho) {
        if (CopiaATmp(r.base, &error)) {
            if (reporte.Confirma()) return Programa::kNormal;
            QFile::remove(sRutaTmp + r.base + QStringLiteral(".TXT"));
            fallos.append(Resumen::FalloRegistro(reporte.Error()));
        } else {
            fallos.append(error);
        }
    }
    DeshaceCorrida(r, &reporte);
    retenidos.reset();
    if (!fallos.isEmpty())
        Mensajes::Muestra(
            QStringLiteral("No se pudo completar el resumen de la declaración:\n") + fallos.join(u'\n'),
            Msg::Critico, QStringLiteral("Resumen de declaración no generado"));
    return Programa::kErrorEjecucion;
}
