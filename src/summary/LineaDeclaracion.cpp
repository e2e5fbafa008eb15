#include "LineaDeclaracion.h"

#include <QRegularExpression>

#include "Vb.h"

int LineaDeclaracion::TipoNumero() const { return static_cast<int>(Vb::Val(TipoDocumento)); }

namespace Linea {

QString UneArgumentos(const QStringList& argumentos) { return argumentos.join(u' '); }

QString TituloError() { return QStringLiteral("Línea de comando no válida"); }

namespace {
struct Regla {
    int inicio, largo;
    QString LineaDeclaracion::*campo;
    const char* patron;
    const char* mensaje;
};

// Each field with the form it must have (the whole field); the number may be filled with
// blanks after its characters, nothing else may hold a blank.
const Regla kReglas[] = {
    {1, 2, &LineaDeclaracion::TipoDocumento, "[0-9]{2}", "El tipo de documento debe tener dos dígitos."},
    {3, 15, &LineaDeclaracion::NumeroDocumento, "[A-Za-z0-9]+ *",
     "El número de documento debe tener sólo letras y dígitos, alineados a la izquierda."},
    {18, 4, &LineaDeclaracion::Formulario, "[A-Za-z0-9]{4}",
     "El código de formulario debe tener cuatro letras o dígitos."},
    {22, 6, &LineaDeclaracion::Periodo, "[0-9]{6}", "El período debe tener seis dígitos."},
    {28, 1, &LineaDeclaracion::Indicador, "[A-Za-z0-9]", "El indicador debe ser una letra o un dígito."},
    {29, 8, &LineaDeclaracion::NumeroOrden, "[A-Za-z0-9]{8}",
     "El número de orden debe tener ocho letras o dígitos."},
};
}  // namespace

bool Corta(const QString& linea, LineaDeclaracion* campos, QString* error) {
    LineaDeclaracion c;
    QString motivo;
    if (linea.size() != LineaDeclaracion::kLargo) {
        motivo = QStringLiteral("La línea de comando debe tener %1 caracteres y tiene %2.")
                     .arg(LineaDeclaracion::kLargo)
                     .arg(linea.size());
    } else {
        for (const Regla& r : kReglas) {
            const QString valor = Vb::Mid(linea, r.inicio, r.largo);
            // The whole field must match: a "$" would also let a line end through.
            if (!QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(r.patron))).match(valor).hasMatch()) {
                motivo = QString::fromUtf8(r.mensaje);
                break;
            }
            c.*(r.campo) = valor;
        }
    }
    if (!motivo.isEmpty()) {
        if (error) *error = motivo;
        return false;
    }
    if (campos) *campos = c;
    return true;
}

}  // namespace Linea
