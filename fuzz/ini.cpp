// KV000.INI: reading any file, and writing one key into it.
//
// Input: the file's bytes, then (pieces after zero bytes) a key, a value, a
// section and a second key. After a write of a plain key and value, that key
// reads back as written, and a key of a pure-ASCII file that was not
// written to keeps its value.
#include <QFile>

#include "EntradaFuzz.h"
#include "Perfil.h"

namespace {

bool Ascii(const QByteArray& b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
    return true;
}

// A name or value the profile format can hold on one line: no line end, no
// blank at its ends (a profile trims them) and, for a name, no "=" nor
// brackets around it.
bool Simple(const QString& t, bool nombre) {
    if (t.isEmpty() && nombre) return false;
    if (t != t.trimmed()) return false;
    for (QChar c : t) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xC0) || u > 0xFF) return false;  // see below
        if (nombre && (c == u'=' || c == u'[' || c == u']' || c == u';')) return false;
    }
    // Letters of Windows-1252 from 0xC0 on are written as lead bytes that no
    // continuation byte follows, so the file never reads as UTF-8 instead.
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    EntradaFuzz e(datos, largo);
    const QByteArray contenido = e.Pieza();
    const QString clave = QString::fromLatin1(e.Pieza());
    const QString valor = QString::fromLatin1(e.Pieza());
    QString seccion = QString::fromLatin1(e.Pieza());
    const QString otra = QString::fromLatin1(e.Pieza());
    if (seccion.isEmpty()) seccion = QStringLiteral("Options");

    const QString ruta = Fuzz::Carpeta() + QStringLiteral("KV000.INI");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenido);
    }
    for (const QString& k : {clave, otra, QStringLiteral("SysPath")}) {
        const QString v = Perfil::LeeValor(k, seccion, ruta);
        FUZZ_CUMPLE(v.size() <= 254);
        FUZZ_CUMPLE(v == v.trimmed());
    }
    const QString antes = Perfil::LeeValor(otra, seccion, ruta);
    if (!Perfil::EscribeValor(clave, valor, seccion, ruta)) return 0;
    if (Simple(clave, true) && Simple(valor, false) && Simple(seccion, true)) {
        FUZZ_CUMPLE(Perfil::LeeValor(clave, seccion, ruta) == valor.left(254).trimmed());
        if (Ascii(contenido) && Simple(otra, true) && otra.compare(clave, Qt::CaseInsensitive) != 0)
            FUZZ_CUMPLE(Perfil::LeeValor(otra, seccion, ruta) == antes);
    }
    return 0;
}
