#include "importacion/LargosColumnas.h"

#include <QRegularExpression>

#include "Esquema.h"

namespace Importacion {

int TamanoColumna(const QString& tabla, const QString& columna) {
    const Tabla* t = Esquema::Busca(tabla);
    if (!t) return 0;
    const int i = t->Indice(columna);
    if (i < 0) return 0;
    const Columna& c = t->columnas[static_cast<size_t>(i)];
    return c.tipo == TipoJet::Text ? c.tam : 0;
}

int Caracteres(const QString& texto) {
    int n = 0;
    for (const QChar c : texto)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

namespace {
QStringList& SinTamano() {
    static QStringList l;
    return l;
}
}  // namespace

QStringList DestinosSinTamano() { return SinTamano(); }

LargosColumnas::LargosColumnas(std::vector<Destino> destinos) {
    for (Destino& d : destinos) {
        const QString nombre = QString::fromLatin1(d.tabla) + u'.' + QString::fromLatin1(d.columna);
        // A field the report could name by no caption is told as the column alone.
        if ((!d.titulo || !*d.titulo) && !SinTamano().contains(nombre + QStringLiteral(" sin título")))
            SinTamano() << nombre + QStringLiteral(" sin título");
        if (!d.titulo) d.titulo = d.columna;
        const int tamano = TamanoColumna(QString::fromLatin1(d.tabla), QString::fromLatin1(d.columna));
        if (tamano > 0) {
            destinos_.push_back({std::move(d), tamano});
            continue;
        }
        if (!SinTamano().contains(nombre)) SinTamano() << nombre;
    }
}

bool LargosColumnas::Revisa(const Campos& aCampos, const QString& donde, Informe& informe) const {
    bool cabe = true;
    for (const Medido& m : destinos_) {
        const int k = m.destino.campo - 1;
        if (k < 0 || k >= aCampos.size()) continue;
        const QString texto = m.destino.escrito ? m.destino.escrito(aCampos) : aCampos[k];
        const int largo = Caracteres(texto);
        const int admite = m.tamano - m.destino.reservados;
        if (largo <= admite) continue;
        cabe = false;
        informe.InsertaLineaRep(donde +
                                QStringLiteral(": el campo %1 (%2) tiene %3 caracteres; admite hasta %4.")
                                    .arg(m.destino.campo)
                                    .arg(QString::fromUtf8(m.destino.titulo))
                                    .arg(largo)
                                    .arg(admite));
    }
    return cabe;
}

namespace {

// The system's numbers of the rules a row can break: a key or index value
// repeated, a key column or a required one without a value, a text longer
// than its column, an empty text where none is allowed, another rule.
bool EsRegla(int numero) {
    for (int n : {3022, 3058, 3163, 3314, 3315, 3317})
        if (n == numero) return true;
    return false;
}

// The columns an engine message names after "failed:" ("T.a, T.b",
// "len_col", "zl_col"), as their bare names.
QString ColumnasNombradas(const QString& mensaje) {
    static const QRegularExpression re(QStringLiteral("failed:\\s*([\\w.]+(?:\\s*,\\s*[\\w.]+)*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(mensaje);
    if (!m.hasMatch()) return QString();
    QStringList nombres;
    for (QString n : m.captured(1).split(u',')) {
        n = n.trimmed().section(u'.', -1);
        for (const char* prefijo : {"len_", "zl_"})
            if (n.startsWith(QLatin1String(prefijo))) n = n.mid(static_cast<int>(qstrlen(prefijo)));
        nombres << n;
    }
    return nombres.join(QStringLiteral(", "));
}

}  // namespace

ErrorSQL ErrorDelSistema(const ErrorSQL& error, qint64 linea) {
    return ErrorDelSistema(error, linea > 0 ? QStringLiteral("Línea %1").arg(linea) : QString());
}

ErrorSQL ErrorDelSistema(const ErrorSQL& error, const QString& donde) {
    if (!EsRegla(error.numero)) return error;
    QString texto = DescripcionJet(error.numero);
    if (const QString columnas = ColumnasNombradas(error.texto); !columnas.isEmpty())
        texto += QStringLiteral(" (") + columnas + u')';
    if (!donde.isEmpty()) texto = donde + QStringLiteral(": ") + texto;
    return {error.numero, texto};
}

}  // namespace Importacion
