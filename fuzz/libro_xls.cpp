// The .xls reader over files a user may hand it.
//
// Input: a whole workbook file when it begins with the OLE2 container's
// signature, or else the records of a workbook stream. Whatever it holds,
// the reader ends, keeps nothing of a file it refuses, and gives cells whose
// text agrees with their kind.
#include <QRegularExpression>
#include <cmath>

#include "EntradaFuzz.h"
#include "LibroXls.h"

namespace {

// A time as the sheet shows it: "hh:mm:ss", or "hh:mm" under a format
// without seconds.
bool EsHora(const QString& t) {
    static const QRegularExpression kHora(QStringLiteral("^[0-2][0-9]:[0-5][0-9](:[0-5][0-9])?$"));
    return kHora.match(t).hasMatch();
}

// A number's text: the number in the general form, or the figure of a
// format of zeros (the number itself, padded) or of a percent format (a
// hundred times the number, rounded to whole units at most).
bool EsCifraDe(const QString& t, double v) {
    if (t == Xls::TextoGeneral(v) || t == Xls::TextoGeneral(v * 100)) return true;
    static const QRegularExpression kCifra(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!kCifra.match(t).hasMatch()) return false;
    const double x = t.toDouble();
    return x == v || std::fabs(x - v * 100) <= 0.5 + 1e-9 * std::fabs(v * 100);
}

void RevisaCelda(const Xls::Celda& c) {
    switch (c.tipo) {
        case Xls::Tipo::Vacia:
            FUZZ_CUMPLE(c.texto.isEmpty());
            break;
        case Xls::Tipo::Numero:
            FUZZ_CUMPLE(std::isfinite(c.numero));
            FUZZ_CUMPLE(EsCifraDe(c.texto, c.numero));
            break;
        case Xls::Tipo::Fecha:
            FUZZ_CUMPLE(c.texto.size() == 10 && c.texto[2] == u'/' && c.texto[5] == u'/');
            break;
        case Xls::Tipo::FechaHora:
            FUZZ_CUMPLE(c.texto.size() > 11 && c.texto[10] == u' ' && EsHora(c.texto.mid(11)));
            break;
        case Xls::Tipo::Hora:
            FUZZ_CUMPLE(EsHora(c.texto));
            break;
        case Xls::Tipo::Logico:
            FUZZ_CUMPLE(c.texto == QLatin1String("VERDADERO") || c.texto == QLatin1String("FALSO"));
            break;
        case Xls::Tipo::Error:
            FUZZ_CUMPLE(c.texto.startsWith(u'#'));
            break;
        case Xls::Tipo::Texto:
            break;
    }
    if (c.fecha.isValid()) FUZZ_CUMPLE(c.texto.startsWith(c.fecha.toString(QStringLiteral("dd/MM/yyyy"))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QByteArray b(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    static const QByteArray kFirma("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    Xls::Hoja hoja;
    const Xls::Estado e = b.startsWith(kFirma) ? Xls::LeeContenedor(b, &hoja) : Xls::LeeFlujo(b, &hoja);
    if (e != Xls::Estado::Leido) {
        FUZZ_CUMPLE(hoja.Celdas() == 0 && hoja.Filas() == 0);
        return 0;
    }
    FUZZ_CUMPLE(hoja.Filas() <= 65536);
    FUZZ_CUMPLE(hoja.Celdas() <= static_cast<size_t>(hoja.Filas()) * Xls::kColumnasGuardadas);
    // The rows a detail list takes, and the last one.
    const unsigned filas = hoja.Filas() < 300 ? hoja.Filas() : 300;
    for (unsigned f = 0; f < filas; ++f)
        for (unsigned c = 0; c <= Xls::kColumnasGuardadas; ++c) RevisaCelda(hoja.Lee(f, c));
    if (hoja.Filas() > filas)
        for (unsigned c = 0; c < Xls::kColumnasGuardadas; ++c) RevisaCelda(hoja.Lee(hoja.Filas() - 1, c));
    return 0;
}
