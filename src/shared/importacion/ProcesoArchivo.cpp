#include "importacion/ProcesoArchivo.h"

#include <QDir>
#include <optional>

#include "Base.h"
#include "ConvierteExcel.h"
#include "CursorOcupado.h"
#include "Escritor.h"
#include "ListasArchivos.h"
#include "Mensajes.h"
#include "Ventanas.h"

namespace Importacion {

QString TextoErrorNumero(int numero, const QString& descripcion) {
    return QStringLiteral("Error Número ") + QString::number(numero) + QStringLiteral(" - ") + descripcion;
}

FinProceso ProcesaArchivo(const Proceso& p, TipoLinea& tipo, Avance* avance) {
    FinProceso fin;
    CursorOcupado cursor;
    if (p.seleccionado.trimmed().isEmpty()) {
        Mensajes::Informacion(QStringLiteral("Debe seleccionar el archivo a importar"));
        return fin;
    }
    auto error = [&](int numero, const QString& texto) {
        Mensajes::Error(TextoErrorNumero(numero, texto), p.titulo);
        fin.final = Final::Error;
        return fin;
    };

    // The selected name only tells a workbook from a text file; the file
    // read is always the kind's own name, found whatever its case.
    LibroComoTexto convertido;
    QString archivo;
    if (p.seleccionado.trimmed().toUpper().endsWith(QLatin1String("XLS"))) {
        const QString libro = BuscaArchivo(p.carpeta, p.libro);
        if (libro.isEmpty()) return error(53, QStringLiteral("No se encuentra el archivo ") + p.libro);
        if (!convertido.Convierte(libro, p.plantilla)) {
            Mensajes::Error(convertido.Error(), p.titulo);
            fin.final = Final::Error;
            return fin;
        }
        archivo = convertido.Archivo();
    } else {
        archivo = BuscaArchivo(p.carpeta, p.archivoTexto);
        if (archivo.isEmpty())
            return error(53, QStringLiteral("No se encuentra el archivo ") + p.archivoTexto);
    }

    // A workbook's lines are named in the report by the sheet's rows.
    tipo.filasLibro = convertido.Filas();
    LectorLineas lector;
    if (!lector.Abre(archivo)) return error(lector.Causa().numero, lector.Causa().texto);
    const ResultadoForma forma = RevisaForma(lector, p.forma, avance);
    switch (forma.falla) {
        case FallaForma::Ninguna:
            break;
        case FallaForma::Cancelada:
            Mensajes::Informacion(MensajeCancelada(), p.titulo);
            fin.final = Final::Cancelado;
            return fin;
        case FallaForma::Lectura:
            return error(lector.Causa().numero, lector.Causa().texto);
        default:
            Mensajes::Error(MensajeForma(forma.falla), p.titulo);
            return fin;
    }
    if (forma.lineas == 0) {
        if (p.vacioComoError) return error(62, QStringLiteral("La entrada ha pasado del final del archivo"));
        Mensajes::Error(QStringLiteral("El archivo a importar no contiene datos "), p.titulo);
        return fin;
    }

    // The report's registration and the rows of the lines are kept together
    // or not at all: an import that fails or is stopped leaves neither the
    // SPOOL row nor the report file.
    // Every message is shown once the transaction has ended.
    std::optional<Transaccion> importacion(std::in_place);
    if (!importacion->Activa()) {
        const ErrorSQL e = importacion->Error();
        importacion.reset();
        return error(e.numero, e.texto);
    }
    InformeImportacion informe;
    ErrorSQL e;
    if (!informe.Abre(p.codigoReporte, p.ruc, p.cabecera, &e)) {
        importacion.reset();
        return error(e.numero, e.texto);
    }
    const auto falloValidacion = [&p](int numero, const QString& texto) {
        Mensajes::Error(QString::number(numero) + QStringLiteral(" - ") + texto, p.titulo);
    };
    const ResultadoImportacion r =
        ImportaLineas(lector, p.forma.separadores, tipo, informe, avance, p.tamanoCampos, falloValidacion);
    lector.Cierra();
    const bool reporteEscrito = informe.Cierra();
    fin.leidos = r.conteos;
    fin.conteos.rechazados = r.conteos.rechazados;
    const auto descarta = [&](int numero, const QString& texto) {
        importacion.reset();
        tipo.Descarta();
        informe.Descarta();
        return error(numero, texto + u'\n' + MensajeNadaGrabado());
    };
    switch (r.estado) {
        case Estado::Error:
            importacion.reset();
            informe.Descarta();
            return error(r.numeroError, r.error + u'\n' + MensajeNadaGrabado());
        case Estado::Cancelado:
            importacion.reset();
            informe.Descarta();
            Mensajes::Informacion(MensajeCancelada(), p.titulo);
            fin.final = Final::Cancelado;
            return fin;
        case Estado::Terminado:
        case Estado::Limitado:
            break;
    }
    // A report that could not be written whole would hide refused lines.
    if (!reporteEscrito) {
        const FalloArchivo c = Escritor::CausaFallo();
        return descarta(c.numero, c.texto + QStringLiteral(": no se pudo escribir el reporte de errores ") + informe.Ruta());
    }
    if (!importacion->Confirma()) {
        const ErrorSQL e = importacion->Error();
        return descarta(e.numero, e.texto);
    }
    importacion.reset();
    fin.conteos = r.conteos;
    fin.archivoReporte = informe.Archivo();
    if (r.conteos.rechazados > 0 || r.conteos.modificados > 0) {
        fin.final = Final::ConReporte;
        AbrePreview(informe.Archivo(), QStringLiteral("Vprevia"));
    } else {
        fin.final = Final::Satisfactorio;
        Mensajes::Muestra(p.mensajeExito, p.iconoExito, p.titulo);
    }
    return fin;
}

}  // namespace Importacion
