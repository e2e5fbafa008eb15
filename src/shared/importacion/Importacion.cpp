#include "importacion/Importacion.h"

#include <sqlite3.h>

#include <QSqlDriver>

#include "Base.h"
#include "Ejecucion.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"

namespace Importacion {

namespace {

// Progress is told, and cancel asked, once every so many lines: often enough
// for a window to stay responsive, seldom enough to cost nothing per line.
constexpr int kPaso = 256;

bool EsBlancoAscii(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

QString TipoLinea::Donde() const {
    if (iLinea >= 1 && iLinea <= filasLibro.size())
        return QStringLiteral("Fila %1").arg(filasLibro[static_cast<qsizetype>(iLinea - 1)]);
    return QStringLiteral("Línea %1").arg(iLinea);
}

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
    if (lector.Fallo()) {
        r.falla = FallaForma::Lectura;
        return r;
    }
    if (avance) avance->Avanza(lector.Leidos(), Conteos{});
    return r;
}

QString MensajeForma(FallaForma falla) {
    switch (falla) {
        case FallaForma::SinSeparadorFinal:
            return QStringLiteral("Cada línea del archivo debe terminar con el separador |");
        case FallaForma::NumeroCampos:
            return QStringLiteral("El archivo de Importación no tiene el número de campos correctos");
        default:
            return QString();
    }
}

QString MensajeNadaGrabado() { return QStringLiteral("No se grabó ningún registro del archivo."); }

QString MensajeCancelada() { return QStringLiteral("Importación cancelada. ") + MensajeNadaGrabado(); }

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

int CampoConControl(const Campos& aCampos, int n) {
    const int hasta = qMin(n, static_cast<int>(aCampos.size()));
    for (int k = 0; k < hasta; ++k)
        for (const QChar c : aCampos[k]) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return k + 1;
        }
    return 0;
}

QString MotivoControl(const QString& campo, int k) {
    if (campo.contains(QChar(kBarraDeCelda)))
        return QStringLiteral("el campo %1 contiene una barra vertical, que separa los campos.").arg(k);
    return QStringLiteral("el campo %1 contiene un carácter de control.").arg(k);
}

ResultadoImportacion ImportaLineas(LectorLineas& lector, int campos, TipoLinea& tipo, Informe& informe,
                                   Avance* avance, int tamanoCampos,
                                   const std::function<void(int, const QString&)>& falloValidacion) {
    ResultadoImportacion r;
    if (!lector.Reinicia()) {
        r.estado = Estado::Error;
        r.numeroError = lector.Causa().numero;
        r.error = lector.Causa().texto;
        return r;
    }
    if (avance) avance->Inicia(lector.Tamano());
    Transaccion t;
    if (!t.Activa()) {
        r.estado = Estado::Error;
        r.numeroError = t.Error().numero;
        r.error = t.Error().texto;
        return r;
    }
    Campos aCampos;
    QString linea;
    int iModificados = 0;
    qint64 n = 0, numero = 0;
    try {
        while (lector.Lee(&linea)) {
            if (avance && n++ % kPaso == 0) {
                avance->Avanza(lector.Leidos(), r.conteos);
                if (avance->Cancelado()) {
                    r.estado = Estado::Cancelado;
                    break;
                }
            }
            ++numero;
            tipo.iLinea = numero;
            SeparaCampos(linea, campos, aCampos, tamanoCampos);
            if (const int k = CampoConControl(aCampos, campos)) {
                informe.InsertaLineaRep(tipo.Donde() + QStringLiteral(": ") +
                                        MotivoControl(aCampos[k - 1], k));
                ++r.conteos.rechazados;
                continue;
            }
            bool bNuevo = true;
            bool valida = false;
            try {
                valida = tipo.ValidaLinea(aCampos, bNuevo, iModificados, informe);
            } catch (const FalloSQL& f) {
                const ErrorSQL e = ErrorDelSistema(f.error, tipo.Donde());
                if (falloValidacion) falloValidacion(e.numero, e.texto);
                valida = false;
            } catch (const ErrorEjecucion& e) {
                // A number past what an amount can hold refuses its line
                // instead of ending the import with a run-time error.
                informe.InsertaLineaRep(tipo.Donde() + QStringLiteral(": ") + e.descripcion);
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
            ++r.conteos.tomados;
        }
    } catch (const FalloSQL& f) {
        const ErrorSQL e = ErrorDelSistema(f.error, numero > 0 ? tipo.Donde() : QString());
        r.estado = Estado::Error;
        r.numeroError = e.numero;
        r.error = e.texto;
        tipo.Descarta();
        return r;
    } catch (const ErrorEjecucion& e) {
        r.estado = Estado::Error;
        r.numeroError = e.numero;
        r.error = e.descripcion;
        tipo.Descarta();
        return r;
    }
    if (lector.Fallo()) {
        r.estado = Estado::Error;
        r.numeroError = lector.Causa().numero;
        r.error = lector.Causa().texto;
        tipo.Descarta();
        return r;
    }
    if (avance) avance->Avanza(lector.Leidos(), r.conteos);
    if (r.estado == Estado::Cancelado) {
        tipo.Descarta();
        return r;
    }
    if (!t.Confirma()) {
        r.estado = Estado::Error;
        r.numeroError = t.Error().numero;
        r.error = t.Error().texto;
        tipo.Descarta();
        return r;
    }
    r.guardado = true;
    return r;
}

Sentencia::Sentencia(const QString& sql) : sql_(sql) {}

Sentencia::~Sentencia() {
    if (stmt_) sqlite3_finalize(static_cast<sqlite3_stmt*>(stmt_));
}

void Sentencia::Falla(int codigo) {
    auto* db = static_cast<sqlite3*>(db_);
    const QString texto = db ? QString::fromUtf8(sqlite3_errmsg(db)) : DescripcionJet(3420);
    if (stmt_) sqlite3_reset(static_cast<sqlite3_stmt*>(stmt_));
    throw FalloSQL{db ? ErrorMotor(codigo, texto, sql_) : ErrorSQL{3420, texto}};
}

void Sentencia::Prepara(const QVariantList& valores) {
    // The connection may have been reopened since the last line: prepare on the current one.
    const QVariant h = dbBase.EstaAbierta() ? dbBase.Conexion().driver()->handle() : QVariant();
    sqlite3* db = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0
                      ? *static_cast<sqlite3* const*>(h.data())
                      : nullptr;
    if (!db) {
        db_ = nullptr;
        Falla(SQLITE_ERROR);
    }
    if (db != db_ && stmt_) {
        sqlite3_finalize(static_cast<sqlite3_stmt*>(stmt_));
        stmt_ = nullptr;
    }
    db_ = db;
    if (!stmt_) {
        sqlite3_stmt* st = nullptr;
        const QByteArray texto = sql_.toUtf8();
        const int rc =
            sqlite3_prepare_v2(db, texto.constData(), static_cast<int>(texto.size()), &st, nullptr);
        if (rc != SQLITE_OK) Falla(rc);
        stmt_ = st;
    }
    auto* st = static_cast<sqlite3_stmt*>(stmt_);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::Bool:
                    rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double:
                    rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                    break;
                default: {
                    const QByteArray t = v.toString().toUtf8();
                    rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()),
                                           SQLITE_TRANSIENT);
                }
            }
        }
        if (rc != SQLITE_OK) Falla(rc);
    }
}

QVariant Sentencia::Lee(int columna) const {
    auto* st = static_cast<sqlite3_stmt*>(stmt_);
    switch (sqlite3_column_type(st, columna)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, columna)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(st, columna));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, columna)),
                                     sqlite3_column_bytes(st, columna));
    }
}

void Sentencia::Ejecuta(const QVariantList& valores) {
    Prepara(valores);
    auto* st = static_cast<sqlite3_stmt*>(stmt_);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) Falla(rc);
    sqlite3_reset(st);
}

QVariant Sentencia::Valor(const QVariantList& valores) {
    Prepara(valores);
    auto* st = static_cast<sqlite3_stmt*>(stmt_);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Falla(rc);
    // A first row whose column is Null is still a row.
    const QVariant v = rc == SQLITE_ROW
                           ? (sqlite3_column_type(st, 0) == SQLITE_NULL ? QVariant(QString()) : Lee(0))
                           : QVariant();
    sqlite3_reset(st);
    return v;
}

QVariantList Sentencia::Columna(const QVariantList& valores) {
    Prepara(valores);
    auto* st = static_cast<sqlite3_stmt*>(stmt_);
    QVariantList out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out << Lee(0);
    if (rc != SQLITE_DONE) Falla(rc);
    sqlite3_reset(st);
    return out;
}

Decimal ValorNumerico(const QString& texto) { return Vb::ValDec(texto); }

bool EsNumeroEscrito(const QString& texto) { return Vb::EsNumero(texto); }

QString CifraLeida(const QString& texto) {
    constexpr char16_t kMenos = 0x2212;
    constexpr char16_t kGuionMedio = 0x2013;
    if (!texto.contains(QChar(kMenos)) && !texto.contains(QChar(kGuionMedio))) return texto;
    QString t = texto;
    t.replace(QChar(kMenos), u'-');
    t.replace(QChar(kGuionMedio), u'-');
    return t;
}

void LeeCifras(Campos& aCampos, std::initializer_list<int> indices) {
    for (int k : indices)
        if (k < aCampos.size()) aCampos[k] = CifraLeida(aCampos[k]);
}

QString SinSeparadoresMiles(const QString& escrito) {
    const QString texto = CifraLeida(escrito);
    const QStringView t = QStringView(texto).trimmed();
    const auto cifra = [&t](qsizetype i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; };
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    // The first group: one to three digits, not starting with 0.
    const qsizetype inicio = i;
    while (cifra(i)) ++i;
    if (i == inicio || i - inicio > 3 || t[inicio] == u'0') return texto;
    int grupos = 0;
    while (i < t.size() && t[i] == u',') {
        if (!cifra(i + 1) || !cifra(i + 2) || !cifra(i + 3)) return texto;
        i += 4;
        ++grupos;
        if (cifra(i)) return texto;
    }
    if (grupos == 0) return texto;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (cifra(i)) ++i;
    }
    if (i != t.size()) return texto;
    QString limpio = t.toString();
    limpio.remove(u',');
    return limpio;
}

void QuitaSeparadoresMiles(Campos& aCampos, std::initializer_list<int> indices) {
    for (int k : indices)
        if (k < aCampos.size()) aCampos[k] = SinSeparadoresMiles(aCampos[k]);
}

bool EsEnteroEscrito(const QString& texto) {
    const QStringView t = QStringView(texto).trimmed();
    qsizetype i = 0;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) ++i;
    if (i == t.size()) return t.isEmpty();
    for (; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
}

QString ImporteGuardado(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QString();
    if (!EsEnteroEscrito(t)) return texto;
    // Read as text, so that no length of digits overflows.
    const bool negativo = t.startsWith(u'-');
    qsizetype i = negativo || t.startsWith(u'+') ? 1 : 0;
    while (i < t.size() - 1 && t[i] == u'0') ++i;
    const QString cifras = t.mid(i);
    return negativo && cifras != QLatin1String("0") ? u'-' + cifras : cifras;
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
