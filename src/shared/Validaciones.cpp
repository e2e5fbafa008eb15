#include "Validaciones.h"

#include <functional>

#include "Vb.h"

bool ValidaFechaNoFutura(const QString& fecha, const QDate& hoy) {
    const int dia = static_cast<int>(Vb::Val(Vb::Mid(fecha, 1, 2)));
    const int mes = static_cast<int>(Vb::Val(Vb::Mid(fecha, 4, 2)));
    const int anio = static_cast<int>(Vb::Val(Vb::Right(fecha, 4)));
    if (anio != hoy.year()) return anio < hoy.year();
    if (mes != hoy.month()) return mes < hoy.month();
    return dia <= hoy.day();
}

QString ValidaDireccion(const QString& numero, const QString& kilometro, const QString& manzana,
                        const QString& interior, const QString& departamento, const QString& lote,
                        const QString& referencia) {
    struct Campos {
        bool num, km, mz, in, dpto, lote, ref;
        QString numero;
    } c{!numero.trimmed().isEmpty(),       !kilometro.trimmed().isEmpty(),
        !manzana.trimmed().isEmpty(),      !interior.trimmed().isEmpty(),
        !departamento.trimmed().isEmpty(), !lote.trimmed().isEmpty(),
        !referencia.trimmed().isEmpty(),   numero.trimmed()};
    // The first rule that applies gives the message.
    static const struct {
        std::function<bool(const Campos&)> aplica;
        const char* mensaje;
    } kReglas[] = {
        {[](const Campos& x) { return x.num && (x.mz || x.lote); },
         "Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa"},
        {[](const Campos& x) { return x.num && x.km; },
         "Si tiene Kilómetro no podrá tener información en Número"},
        {[](const Campos& x) { return x.mz && !x.lote; }, "Debe ingresar la manzana y el lote"},
        {[](const Campos& x) { return !x.mz && x.lote; }, "Debe ingresar la manzana y el lote"},
        {[](const Campos& x) { return !x.num && !x.km && !x.mz && !x.lote && (x.dpto || x.in); },
         "Ingrese el Número o  la manzana y el lote "},
        {[](const Campos& x) { return x.numero == QLatin1String("SN") && !x.ref; },
         "La referencia es obligatoria si es que indicó SN en el número"},
    };
    for (const auto& r : kReglas)
        if (r.aplica(c)) return QString::fromUtf8(r.mensaje);
    return QString();
}

namespace {

// Public webmail domains that are not accepted as a taxpayer's address.
const char* const kDominiosRechazados[] = {"correo.com"};

bool EsLetra(QChar c) { return c >= u'a' && c <= u'z'; }
bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// The walk over every character: allowed characters, one at sign, and no
// domain label shorter than two characters.
bool RecorridoValido(const QString& s) {
    int arroba = 0, separador = 0;
    for (int i = 1; i <= s.size(); ++i) {
        const QChar c = s.at(i - 1);
        if (EsLetra(c) || EsDigito(c) || c == u'_' || c == u'-') continue;
        if (c == u'@') {
            if (arroba) return false;
            arroba = separador = i;
        } else if (c == u'.') {
            if (arroba) {
                if (i - separador - 1 < 2) return false;
                separador = i;
            }
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ValidaCorreo(QString correo) {
    correo = correo.trimmed().toLower();
    if (correo.isEmpty()) return false;
    const int arroba = static_cast<int>(correo.indexOf(u'@')) + 1;
    if (arroba < 4) return false;
    const QString local = correo.left(arroba - 1), dominio = correo.mid(arroba);
    if (dominio.startsWith(QLatin1String("com.")) || dominio.startsWith(QLatin1String("gob."))) return false;
    for (const char* nada : {"no_tengo_correo", "no_tengo_coreo"})
        if (local.startsWith(QLatin1String(nada)) || dominio.endsWith(QLatin1String(nada))) return false;
    for (const char* d : kDominiosRechazados)
        if (dominio.trimmed() == QLatin1String(d)) return false;
    if (!RecorridoValido(correo)) return false;
    const int punto = static_cast<int>(correo.lastIndexOf(u'.')) + 1;
    if (punto == 0 || punto < arroba) return false;
    const int finales = static_cast<int>(correo.size()) - punto;
    if (finales < 2 || finales > 3) return false;
    for (QChar c : dominio)
        if (!EsLetra(c) && c != u'.' && c != u'-') return false;
    return true;
}

bool FechaEnEjercicio(const QString& fecha, const QString& ejercicio) {
    const QDate f = Vb::LeeFechaDMA(fecha.trimmed());
    return f.isValid() && QString::number(f.year()) == ejercicio.trimmed();
}
