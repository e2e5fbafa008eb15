#include "TrabajoImpresion.h"

#include <QDir>
#include <QFileInfo>

#include "Conteos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Mensajes.h"

namespace Trabajo {

QString RutaReporte(const QString& nombre) {
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) ||
        nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return QString();
    return QDir(sRutaRpt).filePath(nombre);
}

void MuestraFallo(int numero, const QString& descripcion) {
    const QString titulo = QStringLiteral("Impresión");
    if (numero == 482)
        Mensajes::Error(QStringLiteral("No existe una impresora seleccionada.Verifique."), titulo);
    else if (numero == 380)
        Mensajes::Error(QStringLiteral("No Existe Información a Imprimir.Verifique."), titulo);
    else
        Mensajes::Error(QStringLiteral("Error Técnico : ( %1) ").arg(numero) + descripcion, titulo);
}

}  // namespace Trabajo

namespace {

// Why the report file could not be opened or written: the cause the file
// system gave (a read-only folder is 70, a full disk 61), and the file, as
// the summary program names the files it cannot create or write.
FalloReporte FalloArchivoReporte(const QString& que, const QString& ruta) {
    const FalloArchivo c = Escritor::CausaFallo();
    return {c.numero, c.texto + QStringLiteral("\nNo se pudo ") + que + u' ' + ruta};
}

}  // namespace

void AbreDocumento() {
    iHojaReporte = 0;
    const QString ruta = Trabajo::RutaReporte(sArchivoSalida);
    if (ruta.isEmpty()) throw FalloReporte{52, QStringLiteral("Nombre o número de archivo incorrecto")};
    if (!Escritor::AbreReporte(ruta)) throw FalloArchivoReporte(QStringLiteral("crear"), ruta);
    for (int copia = 1; copia <= iCopias; ++copia) {
        iLineaReporte = 0;
        iPaginaReporte = 1;
        sMargenReporte = QStringLiteral("  ");
        AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
        CuentaPaginas();
        const int n = iTotalHojas > 1 ? iHojaReporte + 1 : 1;
        AgregaLinea(QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(n));
        AgregaLinea(QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"));
        iNumHojas = static_cast<short>(n);
    }
    if (!Escritor::CierraReporte()) throw FalloArchivoReporte(QStringLiteral("escribir"), ruta);
    Eventos::DejaPasar();
}

bool ImprimeDeclaracion(FalloReporte* fallo) {
    iAnchoReporte = 104;
    iCopias = 1;
    // A job that fails leaves no page count of an earlier job behind.
    iNumHojas = 0;
    try {
        if (iTipoImpresion == 2) AbreDocumento();
        return true;
    } catch (const FalloReporte& f) {
        Escritor::CierraReporte();
        iNumHojas = 0;
        *fallo = f;
        return false;
    }
}
