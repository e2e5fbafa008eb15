#include "ImportacionBalance.h"

#include <QDir>
#include <QFile>
#include <optional>

#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Escritor.h"
#include "Globales.h"
#include "LineasBalance.h"
#include "ListasArchivos.h"
#include "Mensajes.h"
#include "TextoWin.h"
#include "Utilitarios.h"

namespace Balance {

namespace {

// The error list: eight header lines before the first refused line, then one
// line per refused line of the file.
class ListaErrores : public Importacion::Informe {
public:
    ListaErrores(const QString& ruc, const QString& razon) : ruc_(ruc), razon_(razon) {}
    bool Abre(const QString& ruta) { return archivo_.Abre(ruta); }
    void Cierra() { archivo_.Cierra(); }
    const FalloArchivo& Fallo() const { return archivo_.Fallo(); }
    int Lineas() const { return lineas_; }

    void InsertaLineaRep(const QString& texto) override {
        if (lineas_++ == 0) Cabecera();
        archivo_.EscribeLinea(texto);
    }

private:
    void Cabecera() {
        const QDateTime ahora = Escritor::Ahora();
        archivo_.EscribeLinea(QStringLiteral("ZOV Renta ") + sEjercicio);
        archivo_.EscribeLinea(QStringLiteral("ERRORES DE IMPORTACION - BALANCE DE COMPROBACION"));
        archivo_.EscribeLinea(QStringLiteral("Fecha : ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
        archivo_.EscribeLinea(QStringLiteral("Hora  : ") + ahora.time().toString(QStringLiteral("hh:mm:ss")));
        archivo_.EscribeLinea(QStringLiteral("CONTRIBUYENTE:  ") + ruc_ + QStringLiteral(" - ") + razon_);
        archivo_.EscribeLinea();
        archivo_.EscribeLinea(QStringLiteral("Cuenta   Descripcion del Error"));
        archivo_.EscribeLinea();
    }

    TextoWin::ArchivoTexto archivo_;
    QString ruc_, razon_;
    int lineas_ = 0;
};

enum class Forma { Buena, Campos, FinDeLinea, Cancelada, Lectura };

// The whole file's shape: every line holds exactly nine "|" (an empty line
// none), then every line that is not blank ends with "|". The count is
// checked over the whole file before the line ends.
Forma RevisaForma(Importacion::LectorLineas& lector, Importacion::Avance* avance) {
    if (!lector.Reinicia()) return Forma::Lectura;
    if (avance) avance->Inicia(lector.Tamano());
    bool sinFin = false;
    QByteArray b;
    qint64 n = 0;
    while (lector.LeeBytes(&b)) {
        if (avance && ++n % 256 == 0) {
            avance->Avanza(lector.Leidos(), {});
            if (avance->Cancelado()) return Forma::Cancelada;
        }
        if (b.count('|') != kCamposBalance) return Forma::Campos;
        const QByteArray t = b.trimmed();
        if (!t.isEmpty() && !t.endsWith('|')) sinFin = true;
    }
    if (lector.Fallo()) return Forma::Lectura;
    return sinFin ? Forma::FinDeLinea : Forma::Buena;
}

FinBalance Tecnico(FinBalance fin, int numero, const QString& texto) {
    Mensajes::Error(QStringLiteral("Error Tecnico: ") + QString::number(numero) + u' ' + texto,
                    QStringLiteral("Error"));
    fin.final = FinalBalance::Error;
    return fin;
}

}  // namespace

QString RaizArchivos(const QString& ruc) { return sCodFormulario + ruc + sEjercicio; }

FinBalance ImportaBalance(const ProcesoBalance& p, Importacion::Avance* avance) {
    FinBalance fin;
    CursorOcupado cursor;
    // File names are built only from a valid RUC, so they stay inside their folders.
    if (!oUtilidad.ValidaRuc(p.ruc)) {
        Mensajes::Error(QStringLiteral("Debe seleccionar un Contribuyente."), p.titulo);
        return fin;
    }
    sRucActual = p.ruc;
    sRazonActual = p.razon;
    if (p.carpeta.isEmpty()) {
        Mensajes::Informacion(QStringLiteral("Seleccionar directorio donde se encuentran\nlos archivos a transferir"),
                              QStringLiteral("Mensaje"));
        return fin;
    }
    const QString raiz = RaizArchivos(p.ruc);
    fin.archivo = BuscaArchivo(p.carpeta, raiz + QStringLiteral(".TXT"));
    if (fin.archivo.isEmpty()) {
        Mensajes::Error(QStringLiteral("En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta"),
                        QStringLiteral("Error"));
        return fin;
    }
    fin.archivoErrores = QDir(sRutaRpt).filePath(raiz + QStringLiteral(".Err"));

    Importacion::LectorLineas lector;
    if (!lector.Abre(fin.archivo)) return Tecnico(fin, lector.Causa().numero, lector.Causa().texto);
    const Forma forma = RevisaForma(lector, avance);
    switch (forma) {
        case Forma::Buena:
        case Forma::FinDeLinea:
            break;
        case Forma::Campos:
            Mensajes::Error(QStringLiteral("El archivo de importación no tiene el número de campos correctos"),
                            p.titulo);
            fin.final = FinalBalance::CamposIncorrectos;
            return fin;
        case Forma::Cancelada:
            Mensajes::Informacion(Importacion::MensajeCancelada(), p.titulo);
            fin.final = FinalBalance::Cancelado;
            return fin;
        case Forma::Lectura:
            return Tecnico(fin, lector.Causa().numero, lector.Causa().texto);
    }
    ListaErrores errores(p.ruc, p.razon);
    if (!errores.Abre(fin.archivoErrores))
        return Tecnico(fin, errores.Fallo().numero, errores.Fallo().texto + QStringLiteral(": ") + fin.archivoErrores);
    // The error list of a run that passed the count is created anew, also when the line ends refuse the file.
    if (forma == Forma::FinDeLinea) {
        errores.Cierra();
        Mensajes::Error(QStringLiteral("Cada línea del archivo debe terminar con el separador |"),
                        QStringLiteral("Error en archivo a cargar"));
        return fin;
    }

    // The rebuilt trial balance and the accepted lines are written together,
    // after the whole file was read; a refused line is only listed.
    LineasBalance lineas(p.plan);
    std::optional<Transaccion> t(std::in_place);
    if (!t->Activa()) {
        const ErrorSQL e = t->Error();
        t.reset();
        errores.Cierra();
        return Tecnico(fin, e.numero, e.texto);
    }
    const Importacion::ResultadoImportacion r =
        Importacion::ImportaLineas(lector, kCamposBalance, lineas, errores, avance, kCamposBalance);
    lector.Cierra();
    errores.Cierra();
    fin.conteos = r.conteos;
    if (r.estado == Importacion::Estado::Error) {
        t.reset();
        return Tecnico(fin, r.numeroError, r.error + u'\n' + Importacion::MensajeNadaGrabado());
    }
    if (r.estado == Importacion::Estado::Cancelado) {
        t.reset();
        Mensajes::Informacion(Importacion::MensajeCancelada(), p.titulo);
        fin.final = FinalBalance::Cancelado;
        return fin;
    }
    try {
        lineas.Escribe();
        if (!t->Confirma()) throw FalloSQL{t->Error()};
    } catch (const FalloSQL& f) {
        t.reset();
        return Tecnico(fin, f.error.numero, f.error.texto + u'\n' + Importacion::MensajeNadaGrabado());
    }
    t.reset();
    if (r.conteos.rechazados > 0) {
        fin.final = FinalBalance::ConErrores;
        Mensajes::Error(QStringLiteral("El archivo ") + fin.archivo + QStringLiteral(" tiene errores. Verifique los errores en: ") +
                            fin.archivoErrores,
                        p.titulo);
        return fin;
    }
    QFile::remove(fin.archivoErrores);
    fin.final = FinalBalance::Satisfactorio;
    if (r.conteos.adicionados > 0)
        Mensajes::Muestra(QStringLiteral("La importación fue satisfactoria."), Msg::Exclamacion, p.titulo);
    return fin;
}

}  // namespace Balance
