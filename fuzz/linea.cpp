// The 36-character declaration command line of Quirrin and Dastrel.
//
// Input: the program's arguments, one per piece. A line that is accepted
// holds every field at its place and width.
#include "EntradaFuzz.h"
#include "LineaDeclaracion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const EntradaFuzz e(datos, largo);
    QStringList argumentos;
    for (const QByteArray& p : e.Todo().split('\0').mid(0, 64)) argumentos << QString::fromLocal8Bit(p);
    const QString linea = Linea::UneArgumentos(argumentos);
    LineaDeclaracion campos;
    QString error;
    if (Linea::Corta(linea, &campos, &error)) {
        FUZZ_CUMPLE(linea.size() == LineaDeclaracion::kLargo);
        FUZZ_CUMPLE(campos.TipoDocumento + campos.NumeroDocumento + campos.Formulario + campos.Periodo + campos.Indicador +
                        campos.NumeroOrden ==
                    linea);
        FUZZ_CUMPLE(campos.TipoNumero() >= 0 && campos.TipoNumero() <= 99);
        // The fields go into file names and conditions: letters, digits and the number's trailing blanks only.
        for (QChar c : linea) FUZZ_CUMPLE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ');
        FUZZ_CUMPLE(!campos.NumeroRecortado().isEmpty());
    } else {
        FUZZ_CUMPLE(!error.isEmpty());
    }
    return 0;
}
