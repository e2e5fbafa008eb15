#include "LineaRep.h"

#include "Mensajes.h"
#include "Programa.h"
#include "TextoWin.h"
#include "Vb.h"

namespace LineaRep {

QString sDestino;
bool bNuevaPagina = false;
EstadoFuente vFuente;
CanalReporte iCanalReporte;

bool CanalReporte::Abre(const QString& ruta) {
    if (archivo_.isOpen()) archivo_.close();
    fallo_ = {};
    archivo_.setFileName(ruta);
    return Archivos::AbreEscritura(archivo_, QIODevice::WriteOnly | QIODevice::Truncate, &fallo_);
}

bool CanalReporte::Escribe(const QString& linea) {
    if (!archivo_.isOpen()) return false;
    return Archivos::Escribe(archivo_, TextoWin::Codifica(linea) + QByteArrayLiteral("\r\n"), &fallo_);
}

bool CanalReporte::Cierra() {
    if (!archivo_.isOpen()) return false;
    return Archivos::Cierra(archivo_, &fallo_) && !fallo_.Hay();
}

namespace {
// Blanks at both ends only: tabs and other characters are text.
QString SinBlancos(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == u' ') ++i;
    while (j > i && s[j - 1] == u' ') --j;
    return s.mid(i, j - i);
}
}  // namespace

bool EscribeLineaRep(const QString& linea) {
    if (bNuevaPagina) {
        if (!iCanalReporte.Escribe(QString(QChar(15)))) return false;
        bNuevaPagina = false;
    }
    return iCanalReporte.Escribe(SinBlancos(linea).isEmpty() ? QStringLiteral(" ") : linea);
}

QString RellenaDerecha(const QString& texto, int ancho) {
    if (texto.size() >= ancho) return texto;
    return texto + QString(std::min<qsizetype>(ancho - texto.size(), 80), u' ');
}

QString NombreTextoPlano(const QString& nombre) {
    const qsizetype p = nombre.indexOf(u'.');
    if (p < 0) return QString();
    return nombre.left(p) + QStringLiteral(".txt");
}

namespace {

// A failure of the run, numbered as the system's runtime numbers them.
struct ErrorRender {
    int numero;
    QString texto;
};

const ErrorRender kArgumentoInvalido{5, QStringLiteral("Llamada a procedimiento o argumento no válido")};

// A file that could not be read or written, by its cause (a full disk, a
// missing folder, ...), and the file, as the run's other failures name it.
ErrorRender ErrorArchivo(const FalloArchivo& f, const QString& que, const QString& ruta) {
    const FalloArchivo c = f.Hay() ? f : Archivos::Causa(0);
    return {c.numero, c.texto + QStringLiteral("\nNo se pudo ") + que + u' ' + ruta};
}

// The text between a tag and its closing tag on the same line.
bool ValorEntre(const QString& linea, qsizetype desde, const QString& cierre, QString* valor) {
    const qsizetype f = linea.indexOf(cierre, desde);
    if (f < 0) return false;
    *valor = linea.mid(desde, f - desde);
    return true;
}

// Applies the first tag of a tag line; false when the line is malformed.
bool AplicaEtiqueta(const QString& linea) {
    const qsizetype p = linea.indexOf(QLatin1String("<!"));
    const qsizetype q = linea.indexOf(QLatin1String("!>"), p + 2);
    if (q < 0) return false;
    const QString tag = linea.mid(p, q + 2 - p);
    const qsizetype resto = q + 2;
    QString valor;
    if (tag == QLatin1String("<!font!>")) {
        if (!ValorEntre(linea, resto, QStringLiteral("<!/font!>"), &valor)) return false;
        vFuente.nombre = valor;
    } else if (tag == QLatin1String("<!fontsize!>")) {
        if (!ValorEntre(linea, resto, QStringLiteral("<!/fontsize!>"), &valor)) return false;
        vFuente.tamano = static_cast<int>(Vb::CLng(Vb::ValDec(valor)));
    } else {
        struct Bandera {
            const char* tag;
            bool* destino;
            bool valor;
        };
        const Bandera kBanderas[] = {
            {"<!bold!>", &vFuente.negrita, true},
            {"<!/bold!>", &vFuente.negrita, false},
            {"<!underline!>", &vFuente.subrayado, true},
            {"<!/underline!>", &vFuente.subrayado, false},
            {"<!italic!>", &vFuente.cursiva, true},
            {"<!/italic!>", &vFuente.cursiva, false},
            {"<!np!>", &bNuevaPagina, true},
        };
        for (const Bandera& b : kBanderas)
            if (tag == QLatin1String(b.tag)) *b.destino = b.valor;
    }
    return true;
}

// Lines as the system reads them: each ends at a carriage return, with or
// without a line feed after it.
QStringList Lineas(const QByteArray& bytes) {
    QStringList r;
    QByteArray actual;
    bool pendiente = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            r << TextoWin::DecodificaCp1252(actual);
            actual.clear();
            pendiente = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            actual += c;
            pendiente = true;
        }
    }
    if (pendiente) r << TextoWin::DecodificaCp1252(actual);
    return r;
}

void MuestraErrorTecnico(const ErrorRender& e) {
    Mensajes::Muestra(QStringLiteral("Error Técnico : ( %1) ").arg(e.numero) + e.texto, Msg::Critico,
                      QStringLiteral("Impresión"));
}

}  // namespace

Renderizado ProcesaReporte(const QString& nombre, const QString& modo) {
    Q_UNUSED(modo);  // only the file mode is ever asked for
    vFuente = EstadoFuente();
    sDestino = QStringLiteral("ARCHIVO");
    const QString salida = NombreTextoPlano(nombre);
    if (salida.isEmpty()) {
        MuestraErrorTecnico(kArgumentoInvalido);
        return Renderizado::ConError;
    }
    const QString rutaSalida = sRutaReportes + salida, rutaEntrada = sRutaReportes + nombre;
    const QString escribir = QStringLiteral("escribir");
    if (!iCanalReporte.Abre(rutaSalida)) {
        MuestraErrorTecnico(ErrorArchivo(iCanalReporte.Fallo(), QStringLiteral("crear"), rutaSalida));
        return Renderizado::ConError;
    }
    if (!Programa::ExisteArchivo(rutaEntrada)) {
        Mensajes::Muestra(QStringLiteral("Archivo Físico del Reporte no Existe"), Msg::Critico,
                          QStringLiteral("Error al Imprimir"));
        iCanalReporte.Cierra();
        return Renderizado::SinEntrada;
    }
    QFile entrada(rutaEntrada);
    if (!entrada.open(QIODevice::ReadOnly)) {
        const FalloArchivo causa = Archivos::CausaDe(entrada);
        iCanalReporte.Cierra();
        MuestraErrorTecnico(ErrorArchivo(causa, QStringLiteral("leer"), rutaEntrada));
        return Renderizado::ConError;
    }
    const QStringList lineas = Lineas(entrada.readAll());
    entrada.close();
    for (const QString& l : lineas) {
        const bool ok = l.contains(QLatin1String("<!")) ? AplicaEtiqueta(l) : EscribeLineaRep(l);
        if (!ok) {
            iCanalReporte.Cierra();
            MuestraErrorTecnico(l.contains(QLatin1String("<!"))
                                    ? kArgumentoInvalido
                                    : ErrorArchivo(iCanalReporte.Fallo(), escribir, rutaSalida));
            return Renderizado::ConError;
        }
    }
    if (!iCanalReporte.Cierra()) {
        MuestraErrorTecnico(ErrorArchivo(iCanalReporte.Fallo(), escribir, rutaSalida));
        return Renderizado::ConError;
    }
    return Renderizado::Hecho;
}

}  // namespace LineaRep
