#include <QFile>

#include "Base.h"
#include "Carga.h"
#include "Esquema.h"
#include "Mensajes.h"
#include "Sentencias.h"
#include "TextoWin.h"

namespace Instalador {

namespace {

struct FilaEnvio {
    QString tablaO, tablaD, tablaExt;
    QVariantList numeros;  // indice .. c_semana
};

// Reads one line of the list: thirteen fields, each ended by "|". Empty text
// when it is good, else the reason.
QString LeeFila(const QString& linea, FilaEnvio* fila) {
    const QStringList partes = linea.split(u'|');
    if (partes.size() < 14) return QStringLiteral("faltan campos (se esperan 13 separados por \"|\")");
    fila->tablaO = partes[1].trimmed();
    // tabla_o names the table a recovery copies back: it must be one of ours
    // ("CONTROL" is the one entry that names no table; the recovery passes over it).
    if (!Esquema::EsTabla(fila->tablaO) && fila->tablaO.compare(QLatin1String("CONTROL"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("la tabla \"%1\" no existe").arg(fila->tablaO);
    fila->tablaD = partes[2].isEmpty() ? QStringLiteral(" ") : partes[2];
    fila->tablaExt = partes[3].trimmed();
    for (int i = 4; i < 13; ++i) {
        bool ok = false;
        const qlonglong n = partes[i].trimmed().toLongLong(&ok);
        if (!ok) return QStringLiteral("el campo %1 no es un número").arg(i + 1);
        if (i <= 6 && (n < 0 || n > 255))
            return QStringLiteral("el campo %1 está fuera de 0 a 255").arg(i + 1);
        fila->numeros << n;
    }
    return {};
}

void GrabaEnvio(BaseDatos& base, const FilaEnvio& f) {
    const QString formulario = QStringLiteral("0QVZ");
    QVariantList valores{f.tablaD, f.tablaExt};
    valores += f.numeros;
    if (base.HayFila(QStringLiteral("SELECT 1 FROM envio_t WHERE formulario = ? AND tabla_o = ?"),
                     {formulario, f.tablaO})) {
        valores << formulario << f.tablaO;
        EjecutaSentencia(
            base,
            QStringLiteral("UPDATE envio_t SET tabla_d = ?, tabla_ext = ?, indice = ?, obliga = ?, "
                           "c_tip_doc_d = ?, c_doc_id_d = ?, c_Formulario = ?, c_periodo = ?, "
                           "c_estado = ?, c_envio = ?, c_semana = ? WHERE formulario = ? AND tabla_o = ?"),
            valores);
    } else {
        valores.prepend(f.tablaO);
        valores.prepend(formulario);
        EjecutaSentencia(
            base,
            QStringLiteral("INSERT INTO envio_t (formulario, tabla_o, tabla_d, tabla_ext, indice, obliga, "
                           "c_tip_doc_d, c_doc_id_d, c_Formulario, c_periodo, c_estado, c_envio, "
                           "c_semana) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            valores);
    }
}

}  // namespace

bool CargaListaEnvio(BaseDatos& base, const QString& ruta) {
    const QString origen = ruta.isEmpty() ? QStringLiteral(":/installer/data/") + NombreListaEnvio() : ruta;
    QFile f(origen);
    if (!f.open(QIODevice::ReadOnly)) {
        Mensajes::Error(QStringLiteral("No se encuentra el archivo ") + origen, QStringLiteral("Mensaje"));
        return false;
    }
    QStringList lineas = TextoWin::Decodifica(f.readAll()).split(u'\n');
    Transaccion tx(base);
    for (int i = 0; i < lineas.size(); ++i) {
        QString l = lineas[i];
        if (l.endsWith(u'\r')) l.chop(1);
        if (l.trimmed().isEmpty()) break;  // the first empty line ends the list
        FilaEnvio fila;
        if (const QString error = LeeFila(l, &fila); !error.isEmpty()) {
            tx.Confirma();  // the rows written before the bad line stay
            Mensajes::Error(
                QStringLiteral("Error en la línea %1 del archivo %2: %3").arg(i + 1).arg(origen, error),
                QStringLiteral("Mensaje"));
            return false;
        }
        GrabaEnvio(base, fila);
    }
    return tx.Confirma();
}

}  // namespace Instalador
