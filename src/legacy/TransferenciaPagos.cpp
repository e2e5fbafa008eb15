// The transfer layer of the two payment import windows: the archive name of
// a taxpayer, the line check of a payment file and the load of its rows into
// the monthly work table.
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>

#include "Base.h"
#include "Ejecucion.h"
#include "Esquema.h"
#include "Globales.h"
#include "ImportaPagos.h"
#include "Mensajes.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "importacion/Importacion.h"
#include "importacion/LargosColumnas.h"
#include "importacion/LectorLineas.h"
#include "importacion/PagosMensuales.h"

namespace PagosMensuales = Importacion::PagosMensuales;

namespace {

// The archive-name digit substitution: each digit of the RUC by another, a
// fixed one-to-one mapping; whoever names payment archives uses the same.
constexpr char kSustitucion[] = "7390518624";

// A blank line, or one of blanks only, ends the data of a payment file.
template <class T>
bool EsLineaBlanca(const T& linea) {
    for (auto c : linea)
        if (c != ' ') return false;
    return true;
}

QByteArray SinBlancos(const QByteArray& b) {
    qsizetype i = 0, f = b.size();
    while (i < f && b.at(i) == ' ') ++i;
    while (f > i && b.at(f - 1) == ' ') --f;
    return b.mid(i, f - i);
}

// The fields of a line: each text before a "|", as written, without the
// blanks at its ends (a tab is an ordinary character).
QStringList Campos(const QString& linea) {
    QStringList campos = linea.split(u'|');
    campos.removeLast();  // what follows the last separator
    for (QString& c : campos) {
        qsizetype i = 0, f = c.size();
        while (i < f && c.at(i) == u' ') ++i;
        while (f > i && c.at(f - 1) == u' ') --f;
        c = c.mid(i, f - i);
    }
    return campos;
}

// A field named for the user, after its article ("el" or "del"): a line of
// the text file's by its number, a workbook row's by the sheet's column it
// comes from (`letra`, a blank for none), with the caption of its column in
// the assistant.
QString NombreCampo(int tipo, int k, const QString& columna, QChar letra, bool de) {
    const QString titulo = QStringLiteral(" (%1)").arg(
        QString::fromUtf8(PagosMensuales::Titulo(tipo, columna.toLatin1().constData())));
    if (letra != u' ')
        return (de ? QStringLiteral("de la columna ") : QStringLiteral("la columna ")) + letra + titulo;
    return (de ? QStringLiteral("del campo %1") : QStringLiteral("el campo %1")).arg(k) + titulo;
}

// The first of the first `n` fields (from 1) that holds a control character.
// A tab is an ordinary character of a payment file: only the others count.
int CampoConControl(QStringList campos, int n) {
    for (QString& c : campos) c.replace(u'\t', u' ');
    return Importacion::CampoConControl(campos, n);
}

// The first field (from 1) longer than the column it fills, 0 when every one
// fits; *tam gets that column's size. An amount counts the text it is stored
// as; characters are counted as the table counts them.
int CampoLargo(const QStringList& campos, const QStringList& columnas, int* tam) {
    for (int k = 0; k < campos.size() && k < columnas.size(); ++k) {
        const int t = Importacion::TamanoColumna(QStringLiteral("TMPACTA"), columnas[k]);
        const QString escrito = k == 0 ? campos[k] : PagosMensuales::ImporteGuardado(campos[k], QString());
        if (t > 0 && Importacion::Caracteres(escrito) > t) {
            *tam = t;
            return k + 1;
        }
    }
    return 0;
}

// The first amount field (from 2) the kind's assistant would not read as it
// is written, or a blank one where the kind needs a figure (casilla 131's
// payment); 0 when every one is taken.
int ImporteRechazado(int clase, const QStringList& campos) {
    for (int k = 1; k < campos.size(); ++k)
        if (!PagosMensuales::ImporteValido(clase, campos[k])) return k + 1;
    return 0;
}

}  // namespace

QString ImportadorPagos::KeyNombreArchivo(const QString& xRuc) const {
    if (xRuc.size() != 11) return QString();
    QString ruc;
    for (QChar c : xRuc) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.digitValue() : 0;
        ruc += QLatin1Char(kSustitucion[d]);
    }
    const QString base = sCodFormulario.right(3) + ruc;
    return oUtilidad.DigitoVerificador(base).right(1) + base + QString::fromLatin1(v_.sufijo);
}

bool ImportadorPagos::ValParam(const QString& NumPar, const QString& Arg) const {
    return dbBase.HayFila(QStringLiteral("SELECT 1 FROM PARAM WHERE Numero = ? AND Argumento = ?"), {NumPar, Arg});
}

namespace {

// The first line the check refuses: its number (from 1, 0 for none) and
// its separators (-1 when it does not end in "|").
struct LineaDanada {
    int numero = 0;
    int separadores = 0;
};

// The line check on a reader: every line up to the first blank one ends in
// "|" and holds `separadores` of them. *danada gets the first line that
// does not.
bool RevisaLineas(Importacion::LectorLineas& lector, int separadores, LineaDanada* danada = nullptr) {
    bool correcto = true;
    QByteArray b;
    int numero = 0;
    while (lector.LeeBytes(&b)) {
        ++numero;
        if (EsLineaBlanca(b)) break;
        const QByteArray l = SinBlancos(b);
        if (!l.endsWith('|')) {
            if (danada && correcto) *danada = {numero, -1};
            return false;
        }
        if (l.count('|') != separadores) {
            if (danada && correcto) *danada = {numero, static_cast<int>(l.count('|'))};
            correcto = false;
        }
    }
    return correcto && !lector.Fallo();
}

// "El Archivo esta dañado", and what is wrong with its first bad line: the
// number of its fields, each of which is followed by "|", or its end.
QString MensajeDanado(const LineaDanada& d, int separadores) {
    QString t = QStringLiteral("El Archivo esta dañado");
    if (d.numero == 0) return t;
    if (d.separadores < 0)
        return t + QStringLiteral(
                       "\nLa línea %1 no termina en \"|\": cada campo, el último también, va "
                       "seguido de \"|\".")
                       .arg(d.numero);
    return t + QStringLiteral("\nLa línea %1 tiene %2 campos y debe tener %3, cada uno seguido de \"|\".")
                   .arg(d.numero)
                   .arg(d.separadores)
                   .arg(separadores);
}

}  // namespace

bool ImportadorPagos::CuentaPye(const QString& Nombre, int NumPipes) const {
    Importacion::LectorLineas lector;
    if (!lector.Abre(Nombre)) return false;
    return RevisaLineas(lector, NumPipes);
}

bool ImportadorPagos::Transferencia(const QString& RutArc) { return TransfiereArchivo(RutArc + u'1'); }

bool ImportadorPagos::TransfiereArchivo(const QString& archivo) {
    // One reader for both passes: the load reads the lines the check read.
    Importacion::LectorLineas lector;
    if (!lector.Abre(archivo)) {
        Avisa(QStringLiteral("No se puede leer el archivo de pagos %1.").arg(archivo));
        return false;
    }
    LineaDanada danada;
    if (!RevisaLineas(lector, v_.separadores, &danada)) {
        if (lector.Fallo())
            Avisa(QStringLiteral("No se puede leer el archivo de pagos %1.").arg(archivo));
        else
            Avisa(MensajeDanado(danada, v_.separadores), false);
        return false;
    }
    Paso(8, QString());
    return CargaFilas(lector);
}

bool ImportadorPagos::TraDatos(const QString& RutArc) {
    Importacion::LectorLineas lector;
    if (!lector.Abre(RutArc)) {
        CmdGrabar->setEnabled(false);
        Avisa(QStringLiteral("No se puede leer el archivo de pagos %1.").arg(RutArc));
        return false;
    }
    return CargaFilas(lector);
}

bool ImportadorPagos::CargaFilas(Importacion::LectorLineas& lector) {
    CmdGrabar->setEnabled(false);
    omitidas_.clear();
    ninguna_ = false;
    if (!lector.Reinicia()) {
        Avisa(QStringLiteral("No se importó ningún pago: el archivo no se pudo leer.\n") +
              lector.ErrorApertura());
        return false;
    }
    QStringList columnas;
    for (const char* c : v_.columnas) columnas << QString::fromLatin1(c);
    const QString marcas = QStringLiteral("?, ").repeated(columnas.size());
    Importacion::Sentencia inserta(QStringLiteral("INSERT INTO TMPACTA (") + columnas.join(QStringLiteral(", ")) +
                                   QStringLiteral(", tipo_asist) VALUES (") + marcas + QStringLiteral("?)"));
    const QString tipo = QString::fromLatin1(v_.tipo);
    const int clase = PagosMensuales::TipoDeAsistente(tipo);
    QStringList omitidas;
    // A line of a text file by its number; a workbook's by its row and month.
    QString periodo;
    const auto omite = [&](int numero, const QString& causa) {
        if (numero <= filasLibro_.size())
            omitidas << QStringLiteral("Fila %1 (periodo %2): %3")
                            .arg(filasLibro_[numero - 1])
                            .arg(periodo, causa);
        else
            omitidas << QStringLiteral("Línea %1: %2").arg(numero).arg(causa);
    };
    int numero = 0, tomadas = 0;
    // A field of a text file's line by its number; of a workbook's, by the
    // sheet's column it comes from.
    const auto letra = [&](int k) {
        const bool libro = numero <= filasLibro_.size() && k - 1 < columnasLibro_.size();
        return libro ? columnasLibro_.at(k - 1) : QChar(u' ');
    };
    const auto campo = [&](int k, bool de) { return NombreCampo(clase, k, columnas[k - 1], letra(k), de); };
    bool leido = true;
    // The periods the lines took, with amounts or without.
    QSet<QString> tomados;
    const QString repetido = QStringLiteral("el periodo %1 ya se importó de una línea anterior.");
    try {
        Transaccion t;
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPACTA WHERE tipo_asist = ?"), {tipo});
        QString linea;
        while (lector.Lee(&linea)) {
            Eventos::DejaPasar();
            if (cancelado_) return false;  // the transaction goes back
            ++numero;
            if (EsLineaBlanca(linea)) break;
            QStringList campos = Campos(linea);
            periodo = campos.value(0);
            if (const int k = CampoConControl(campos, static_cast<int>(columnas.size()))) {
                QString motivo = Importacion::MotivoControl(campos[k - 1], k);
                const QString texto = QStringLiteral("el campo %1").arg(k);
                if (letra(k) != u' ' && motivo.startsWith(texto))
                    motivo = campo(k, false) + motivo.mid(texto.size());
                omite(numero, motivo);
                continue;
            }
            // A month without its period would be a row no assistant shows.
            if (campos.value(0).isEmpty()) {
                omite(numero, QStringLiteral("el periodo está en blanco."));
                continue;
            }
            // A refused amount is quoted as the file holds it.
            const QStringList escritos = campos;
            for (int i = 1; i < campos.size(); ++i) campos[i] = Importacion::SinSeparadoresMiles(campos[i]);
            // A field longer than its column is refused here, with the line's
            // other checks, not by the table.
            int tam = 0;
            if (const int k = CampoLargo(campos, columnas, &tam)) {
                omite(numero, campo(k, false) + QStringLiteral(" tiene más de %1 caracteres.").arg(tam));
                continue;
            }
            // Each window takes the months and the amounts the importer of its
            // casilla takes, no other: a month the assistant does not show is
            // left out, and so is an amount the assistants would read as
            // another number ("1E3" as 1, "12,34" as 12), a date or a time of
            // a workbook, a word, or an ITAN payment left blank.
            if (!PagosMensuales::PeriodoValido(clase, campos[0])) {
                omite(numero, QStringLiteral("el periodo \"%1\" no es válido.").arg(campos[0]));
                continue;
            }
            if (const int k = ImporteRechazado(clase, campos)) {
                omite(numero, campos[k - 1].isEmpty()
                                  ? QStringLiteral("el importe %1 está en blanco.").arg(campo(k, true))
                                  : QStringLiteral("el importe \"%1\" %2 no es un importe entero.")
                                        .arg(escritos.value(k - 1).trimmed(), campo(k, true)));
                continue;
            }
            if (tomados.contains(campos[0])) {
                omite(numero, repetido.arg(campos[0]));
                continue;
            }
            // A month without amounts is taken as casilla 128's file takes
            // it: its row goes (with every other month here) and none comes.
            if (PagosMensuales::SinImportes(campos)) {
                tomados.insert(campos[0]);
                ++tomadas;
                continue;
            }
            for (int i = 1; i < campos.size(); ++i)
                campos[i] = PagosMensuales::ImporteGuardado(campos[i], QString());
            QVariantList valores;
            for (int i = 0; i < columnas.size(); ++i) valores << (i < campos.size() ? campos[i] : QString());
            valores << tipo;
            try {
                inserta.Ejecuta(valores);
                tomados.insert(campos[0]);
                ++tomadas;
            } catch (const FalloSQL& f) {
                // A period already loaded, or a row without its key, is left
                // out; any other refusal stops the whole import.
                const int n = f.error.numero;
                if (n != 3022 && n != 3058 && n != 3315) throw;
                omite(numero, n == 3022 ? repetido.arg(campos[0]) : DescripcionJet(n));
            }
        }
        leido = !lector.Fallo();
        // The months are replaced by the file's only when it brings one: a
        // file none of whose lines is taken leaves them as they were.
        if (leido && tomadas == 0) {
            omitidas_ = omitidas;
            ninguna_ = true;
            return false;  // the transaction goes back
        }
        // The months are refused whole when their casilla could not store
        // their total, as its assistant's "&Aceptar" refuses them.
        if (leido && !TotalCabe(PagosMensuales::CasillaDeTipo(tipo)))
            return false;  // the transaction goes back
        if (leido && !t.Confirma()) throw FalloSQL{t.Error()};
    } catch (const FalloSQL& f) {
        // The system's text of the error, never the engine's own words.
        const QString donde = numero > 0 && numero <= filasLibro_.size()
                                  ? QStringLiteral("la fila %1 de la hoja").arg(filasLibro_[numero - 1])
                                  : QStringLiteral("la línea %1 del archivo").arg(numero);
        Avisa(QStringLiteral("No se importó ningún pago: %1 no se pudo grabar.\nError "
                             "Número : %2\n%3")
                  .arg(donde)
                  .arg(f.error.numero)
                  .arg(DescripcionJet(f.error.numero)));
        return false;
    }
    if (!leido) {
        Avisa(QStringLiteral("No se importó ningún pago: el archivo no se pudo leer.\n") +
              lector.ErrorApertura());
        return false;
    }
    omitidas_ = omitidas;
    return true;
}

bool ImportadorPagos::TotalCabe(int casilla) {
    QString excede;
    try {
        excede = PagosMensuales::TotalExcedido(casilla);
    } catch (const FalloSQL& f) {
        Avisa(QStringLiteral("No se importó ningún pago: no se pudo leer el total de los meses.\nError "
                             "Número : %1\n%2")
                  .arg(f.error.numero)
                  .arg(DescripcionJet(f.error.numero)));
        return false;
    }
    if (excede.isEmpty()) return true;
    Avisa(excede);
    return false;
}

quint8 ImportadorPagos::Errores(const QString&, int numero, const QString& mensaje) const {
    const QString codigo = mensaje.left(5);
    if (numero != 40002 || codigo != QLatin1String("S1000")) return 0;
    const QString texto = QStringList{
        QStringLiteral("Se ha excedido del número máximo de reintentos de acceso a una tabla. Posibles causas:"),
        QStringLiteral("1. Puede deberse a que un usuario este actualizando la misma tabla en este momento(BLOQUEOS)."),
        QStringLiteral("2. El usuario no tiene permisos de accesos sobre la tabla (PERMISOS)."),
        QStringLiteral("Si desea continuar reintentando esta operación presione REINTENTAR de"),
        QStringLiteral("lo contrario presione CANCELAR para la cancelación de esta operación.")}
                              .join(u'\n');
    if (Mensajes::Muestra(texto, Msg::ReintentarCancelar | Msg::Exclamacion, QStringLiteral("Reintentos de acceso ") + codigo) ==
        Msg::RReintentar)
        return 0;
    Mensajes::Muestra(QStringLiteral("Proceso de recepción cancelado por el usuario.\nReintente la recepción del disquete "
                                     "nuevamente."),
                      Msg::Aceptar | Msg::Exclamacion, QStringLiteral("AVISO!"));
    return 1;
}
