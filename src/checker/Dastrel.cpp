#include "Dastrel.h"

#include <QFile>

#include "Base.h"
#include "Globales.h"
#include "LineaDeclaracion.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "Programa.h"
#include "TextoWin.h"
#include "Verificacion.h"

bool MarcaError(const QString& formulario, const QString& ruta, FalloArchivo* fallo) {
    if (TextoWin::EscribeArchivo(ruta, {formulario + QStringLiteral(" ERROR")}, fallo)) return true;
    // A marker not written whole is not left as one.
    Archivos::Borra(ruta, nullptr);
    return false;
}

bool AbreBaseVerificador() {
    Perfil::EscribeValor(QStringLiteral("SystemDB"), ConSeparador(sSysPath) + QStringLiteral("KV000.MDW"));
    return Programa::AbreBaseResumen();
}

namespace {

const QString kTitulo = QStringLiteral("Error en la información a enviar");
// A file of a clean run: a failure of the run, not of the information.
const QString kTituloArchivo = QStringLiteral("Error de Ejecución");

using Programa::NoSePudo;

// Replaces a marker an earlier run left.
bool EscribeMarca(const QString& formulario, const QString& ruta, QStringList* fallos) {
    FalloArchivo f;
    if (!Archivos::Borra(ruta, &f)) {
        fallos->append(NoSePudo(QStringLiteral("borrar"), ruta, f));
        return false;
    }
    if (MarcaError(formulario, ruta, &f)) return true;
    fallos->append(NoSePudo(QStringLiteral("escribir"), ruta, f));
    return false;
}

}  // namespace

int EjecutaDastrel(const QStringList& argumentos) {
    std::unique_ptr<InstanciaUnica> lock;
    LineaDeclaracion l;
    const int inicio = Programa::Arranca(QStringLiteral("dastrel"), argumentos, AbreBaseVerificador, &lock, &l);
    if (inicio != Programa::kNormal) return inicio;

    const QString base = l.TipoDocumento + l.NumeroRecortado() + l.Formulario + l.Periodo + l.Indicador;
    const QString rutaErr = sRutaTmp + base + QStringLiteral(".ERR");
    const ClaveDeclaracion k{l.TipoDocumento, l.NumeroRecortado(), l.Periodo.left(4), l.Formulario};
    const Verificacion::Resultado r = Verificacion::VerificaEnvio(k, rutaErr, Programa::Ahora());

    // Every check made and none found anything: the return is clean, and the
    // host is never told otherwise. A summary that could not be written, or
    // one an earlier run left that cannot be deleted, is told alone, and a
    // marker an earlier run left stays where it is.
    if (r.limpio && r.fallos.isEmpty()) {
        QStringList fallos;
        if (!r.archivoEscrito) fallos << NoSePudo(QStringLiteral("escribir"), rutaErr, r.falloArchivo);
        FalloArchivo f;
        if (!Archivos::Borra(rutaErr, &f)) fallos << NoSePudo(QStringLiteral("borrar"), rutaErr, f);
        if (fallos.isEmpty()) return Programa::kNormal;
        Mensajes::Muestra(fallos.join(u'\n'), Msg::Critico, kTituloArchivo);
        return Programa::kErrorEjecucion;
    }
    QStringList fallos = r.fallos;
    if (!r.archivoEscrito) fallos.prepend(NoSePudo(QStringLiteral("escribir"), rutaErr, r.falloArchivo));
    // The user is sent to the summary only when it is there to be read.
    if (!r.limpio && r.archivoEscrito)
        Mensajes::Muestra(
            QStringLiteral("Existen datos inconsistentes en la información a enviar. Revisar el archivo ") +
                rutaErr,
            Msg::Critico, kTitulo);
    // A run whose checks could not all be made leaves the marker too: the
    // return has not been found clean.
    EscribeMarca(l.Formulario, sRutaTmp + base + QStringLiteral(".TXT"), &fallos);
    if (fallos.isEmpty()) return Programa::kNormal;
    // Each failure once, naming its file and cause; inconsistencies whose
    // summary could not be written are told here, with the summary's failure.
    const QString hallazgo =
        !r.limpio && !r.archivoEscrito
            ? QStringLiteral("Existen datos inconsistentes en la información a enviar.\n")
            : QString();
    Mensajes::Muestra(
        hallazgo + QStringLiteral("No se pudo completar la verificación de la información a enviar:\n") +
            fallos.join(u'\n'),
        Msg::Critico, kTitulo);
    return Programa::kErrorEjecucion;
}
