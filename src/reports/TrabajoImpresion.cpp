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

}  // namespace Trabajo

void AbreDocumento() {
    iHojaReporte = 0;
    const QString ruta = Trabajo::RutaReporte(sArchivoSalida);
    if (ruta.isEmpty() || !Escritor::AbreReporte(ruta)) throw FalloReporte{53, QStringLiteral("File not found")};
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
    if (!Escritor::CierraReporte()) {
        // The cause the file system gave (a full disk is 61), told as the job's other failures are.
        const FalloArchivo c = Escritor::CausaFallo();
        throw c.Hay() ? FalloReporte{c.numero, c.texto} : FalloReporte{57, QStringLiteral("Error de E/S en el archivo del reporte")};
    }
    Eventos::DejaPasar();
}

void ImprimeDeclaracion() {
    iAnchoReporte = 104;
    iCopias = 1;
    // A job that fails leaves no page count of an earlier job behind.
    iNumHojas = 0;
    try {
        if (iTipoImpresion == 2) AbreDocumento();
    } catch (const FalloReporte& f) {
        Escritor::CierraReporte();
        if (f.numero == 53) return;
        const QString titulo = QStringLiteral("Impresión");
        if (f.numero == 482)
            Mensajes::Error(QStringLiteral("No existe una impresora seleccionada.Verifique."), titulo);
        else if (f.numero == 380)
            Mensajes::Error(QStringLiteral("No Existe Información a Imprimir.Verifique."), titulo);
        else
            Mensajes::Error(QStringLiteral("Error Técnico : ( %1) ").arg(f.numero) + f.descripcion, titulo);
    }
}
