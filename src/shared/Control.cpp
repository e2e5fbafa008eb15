#include "Control.h"

#include <QDateTime>
#include <QSqlField>
#include <cmath>

#include "Esquema.h"
#include "TextoWin.h"
#include "Vb.h"

namespace Control {

Clase ClaseDe(const QVariant& v) {
    if (v.isNull()) return Clase::Otro;
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Float:
        case QMetaType::Double:
            return Clase::Numero;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return Clase::Fecha;
        case QMetaType::QString:
            return Clase::Texto;
        default:
            return Clase::Otro;
    }
}

QString FormaGeneral(double v, int digitos) {
    if (v == 0) return QStringLiteral("0");
    QString s = QString::number(v, 'g', digitos).toUpper();
    // "0.5" is written ".5", "-0.5" "-.5".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

QString TextoColumna(const ValorFila& v) {
    if (v.valor.isNull()) return QString();
    switch (v.clase) {
        case Clase::Numero:
            // A single float keeps the 7 digits it has.
            return FormaGeneral(v.valor.toDouble(), v.valor.metaType().id() == QMetaType::Float ? 7 : 15);
        case Clase::Fecha: {
            QDate d = v.valor.metaType().id() == QMetaType::QDateTime ? v.valor.toDateTime().date()
                                                                      : v.valor.toDate();
            if (!d.isValid()) d = QDate::fromString(v.valor.toString().left(10), Qt::ISODate);
            return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
        }
        case Clase::Texto:
            return v.valor.toString().trimmed();
        case Clase::Otro:
            return QString();
    }
    return QString();
}

}  // namespace Control

namespace {

// Last three digits of a sum written as a whole number of twenty digits,
// rounded half away from zero; the sign does not reach those digits.
QString TresUltimos(double suma) {
    const double entero = std::round(std::fabs(suma));
    const long long resto = static_cast<long long>(std::fmod(entero, 1000.0));
    return QStringLiteral("%1").arg(resto, 3, 10, QLatin1Char('0'));
}

}  // namespace

double Control::SumaCaracteres(const QString& texto) {
    double suma = 0;
    // Positions and codes are multiplied exactly, also past 128 characters.
    for (int j = 0; j < texto.size(); ++j) suma += double(j + 1) * TextoWin::CodigoAnsi(texto.at(j));
    return suma;
}

double Control::AporteNumero(const QString& texto) { return Vb::EsNumero(texto) ? Vb::Val(texto) : 0.0; }

QString Control::Resultado(double primera, double segunda) { return TresUltimos(primera) + TresUltimos(segunda); }

QString CalculaControl(const QList<Control::ValorFila>& fila, int N) {
    if (N < 0 || N > fila.size()) return QString();
    double primera = 0, segunda = 0;
    for (int i = 0; i < N; ++i) primera += Control::AporteNumero(Control::TextoColumna(fila.at(i)));
    for (int i = N; i < fila.size() - 1; ++i) segunda += Control::SumaCaracteres(Control::TextoColumna(fila.at(i)));
    return Control::Resultado(primera, segunda);
}

QString CalculaControl(const QVariantList& valores, int N) {
    QList<Control::ValorFila> fila;
    fila.reserve(valores.size());
    for (const QVariant& v : valores) fila.append({v, Control::ClaseDe(v)});
    return CalculaControl(fila, N);
}

QString CalculaControl(const QSqlRecord& registro, int N, const QString& tabla) {
    QList<Control::ValorFila> fila;
    fila.reserve(registro.count());
    // Called for every row a save writes: the table is looked up once per name.
    QString nombreTabla = tabla;
    const Tabla* t = tabla.isEmpty() ? nullptr : Esquema::Busca(tabla);
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField f = registro.field(i);
        if (tabla.isEmpty() && f.tableName() != nombreTabla) {
            nombreTabla = f.tableName();
            t = Esquema::Busca(nombreTabla);
        }
        const int k = t ? t->Indice(f.name()) : -1;
        Control::Clase clase = Control::ClaseDe(f.value());
        if (k >= 0 && !f.value().isNull()) {
            const TipoJet tipo = t->columnas[k].tipo;
            if (tipo == TipoJet::Date)
                clase = Control::Clase::Fecha;
            else if (tipo == TipoJet::Text || tipo == TipoJet::Memo)
                clase = Control::Clase::Texto;
            else if (tipo == TipoJet::Boolean)
                clase = Control::Clase::Otro;
            else
                clase = Control::Clase::Numero;
        }
        fila.append({f.value(), clase});
    }
    return CalculaControl(fila, N);
}
