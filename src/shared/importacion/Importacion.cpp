#include "importacion/Importacion.h"

#include <QSqlError>

#include "Base.h"
#include "Ejecucion.h"
#include "Vb.h"

namespace Importacion {

namespace {

// Progress is told, and cancel asked, once every so many lines: often enough
// for a window to stay responsive, seldom enough to cost nothing per line.
constexpr int kPaso = 256;

bool EsBlancoAscii(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

ResultadoForma RevisaForma(LectorLineas& lector, const Forma& forma, Avance* avance) {
    ResultadoForma r;
    if (!lector.Reinicia()) {
        r.falla = FallaForma::Lectura;
        return r;
    }
    if (avance) avance->Inicia(lector.Tamano());
    QByteArray b;
    while (lector.LeeBytes(&b)) {
        ++r.lineas;
        if (avance && r.lineas % kPaso == 0) {
            avance->Avanza(lector.Leidos(), Conteos{});
            if (avance->Cancelado()) {
                r.falla = FallaForma::Cancelada;
                return r;
            }
        }
        qsizetype fin = b.size();
        while (fin > 0 && EsBlancoAscii(b.at(fin - 1))) --fin;
        if (fin == 0 || b.at(fin - 1) != '|') {
            r.falla = FallaForma::SinSeparadorFinal;
            r.linea = r.lineas;
            return r;
        }
        const qsizetype n = b.count('|');
        if (forma.alMenos ? n < forma.separadores : n != forma.separadores) {
            r.falla = FallaForma::NumeroCampos;
            r.linea = r.lineas;
            return r;
        }
    }
    if (avance) avance->Avanza(lector.Leidos(), Conteos{});
    return r;
}

QString MensajeForma(FallaForma falla) {
    switch (falla) {
        case FallaForma::SinSeparadorFinal: return QStringLiteral("Cada línea del archivo debe terminar con el separador |");
        case FallaForma::NumeroCampos:
            return QStringLiteral("El archivo de Importación no tiene el número de campos correctos");
        default: return QString();
    }
}

void SeparaCampos(const QString& linea, int n, Campos& aCampos, int tamano) {
    const int total = qMax(n, tamano);
    if (aCampos.size() != total) aCampos.resize(total);
    qsizetype pos = 0;
    for (int k = 0; k < total; ++k) {
        if (k >= n || pos > linea.size()) {
            aCampos[k].clear();
            continue;
        }
        qsizetype sep = linea.indexOf(u'|', pos);
        if (sep < 0) sep = linea.size();
        aCampos[k] = QStringView(linea).mid(pos, sep - pos).trimmed().toString();
        pos = sep + 1;
    }
}

ResultadoImportacion ImportaLineas(LectorLineas& lector, int campos, TipoLinea& tipo, Informe& informe,
                                   Avance* avance, int tamanoCampos,
                                   const std::function<void(int, const QString&)>& falloValidacion) {
    ResultadoImportacion r;
    if (!lector.Reinicia()) {
        r.estado = Estado::Error;
        r.numeroError = 75;
        r.error = QStringLiteral("Error de acceso a la ruta o el archivo");
        return r;
    }
    if (avance) avance->Inicia(lector.Tamano());
    Transaccion t;
    if (!t.Activa()) {
        r.estado = Estado::Error;
        r.numeroError = 3051;
        r.error = DescripcionJet(3051);
        return r;
    }
    Campos aCampos;
    QString linea;
    int iModificados = 0;
    qint64 n = 0;
    try {
        while (lector.Lee(&linea)) {
            if (avance && n++ % kPaso == 0) {
                avance->Avanza(lector.Leidos(), r.conteos);
                if (avance->Cancelado()) {
                    r.estado = Estado::Cancelado;
                    break;
                }
            }
            SeparaCampos(linea, campos, aCampos, tamanoCampos);
            bool bNuevo = true;
            bool valida = false;
            try {
                valida = tipo.ValidaLinea(aCampos, bNuevo, iModificados, informe);
            } catch (const FalloSQL& f) {
                if (falloValidacion) falloValidacion(f.error.numero, f.error.texto);
                valida = false;
            }
            r.conteos.modificados = iModificados;
            if (!valida) {
                ++r.conteos.rechazados;
                continue;
            }
            if (!tipo.Admite(bNuevo, iModificados)) {
                r.estado = Estado::Limitado;
                break;
            }
            if (bNuevo) ++r.conteos.adicionados;
            tipo.GrabaLinea(aCampos);
        }
    } catch (const FalloSQL& f) {
        r.estado = Estado::Error;
        r.numeroError = f.error.numero;
        r.error = f.error.texto;
        tipo.Descarta();
        return r;
    }
    if (avance) avance->Avanza(lector.Leidos(), r.conteos);
    if (r.estado == Estado::Cancelado || r.conteos.rechazados > 0) {
        tipo.Descarta();
        return r;
    }
    if (!t.Confirma()) {
        r.estado = Estado::Error;
        r.numeroError = 3051;
        r.error = DescripcionJet(3051);
        tipo.Descarta();
        return r;
    }
    r.guardado = true;
    return r;
}

Sentencia::Sentencia(const QString& sql) : sql_(sql), q_(dbBase.Conexion()) {}

QSqlQuery& Sentencia::Ejecuta(const QVariantList& valores) {
    if (!preparada_) {
        q_ = QSqlQuery(dbBase.Conexion());
        if (!q_.prepare(sql_)) throw FalloSQL{BaseDatos::ErrorDe(q_.lastError(), sql_)};
        preparada_ = true;
    }
    for (int i = 0; i < valores.size(); ++i) q_.bindValue(i, valores[i]);
    if (!q_.exec()) throw FalloSQL{BaseDatos::ErrorDe(q_.lastError(), sql_)};
    return q_;
}

QVariant Sentencia::Valor(const QVariantList& valores) {
    QSqlQuery& q = Ejecuta(valores);
    QVariant v;
    if (q.next()) v = q.value(0);
    q.finish();
    return v;
}

Decimal ValorNumerico(const QString& texto) { return Vb::ValDec(texto); }

bool EsNumeroEscrito(const QString& texto) { return Vb::EsNumero(texto); }

bool EsEnteroEscrito(const QString& texto) {
    const QStringView t = QStringView(texto).trimmed();
    qsizetype i = 0;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) ++i;
    if (i == t.size()) return t.isEmpty();
    for (; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

QString CodigoEntero(const QString& texto) {
    const QStringView t = QStringView(texto).trimmed();
    if (t.isEmpty()) return QString();
    qsizetype i = 0;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return QString();
    while (i + 1 < t.size() && t[i] == u'0') ++i;
    return t.mid(i).toString();
}

QString MayusculasCortadas(const QString& texto, int n) { return texto.toUpper().left(n); }

}  // namespace Importacion
