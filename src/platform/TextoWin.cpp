#include "TextoWin.h"

#include <QFile>
#include <QStringDecoder>

namespace TextoWin {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined positions.
const char16_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

int CodigoAnsi(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == u && u != 0) return 0x80 + i;
    return '?';
}

QByteArray Codifica(const QString& texto) {
    QByteArray out;
    out.reserve(texto.size());
    for (QChar c : texto) out.append(static_cast<char>(CodigoAnsi(c)));
    return out;
}

QString DecodificaCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kAltos[b - 0x80] != 0)
            out.append(QChar(kAltos[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

QString Decodifica(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    bool ascii = true;
    for (char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(bytes);
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = dec.decode(bytes);
    if (!dec.hasError()) return s;
    return DecodificaCp1252(bytes);
}

bool LeeLineas(const QString& ruta, QStringList* lineas) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString texto = Decodifica(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    *lineas = texto.split(u'\n');
    if (!lineas->isEmpty() && lineas->last().isEmpty()) lineas->removeLast();
    return true;
}

ArchivoTexto::~ArchivoTexto() { Cierra(); }

bool ArchivoTexto::Abre(const QString& ruta, bool agregar) {
    Cierra();
    fallo_ = {};
    auto* f = new QFile(ruta);
    if (!Archivos::AbreEscritura(*f, agregar ? (QIODevice::WriteOnly | QIODevice::Append) : QIODevice::WriteOnly, &fallo_)) {
        delete f;
        return false;
    }
    archivo_ = f;
    return true;
}

void ArchivoTexto::Escribe(const QString& texto) {
    if (archivo_) Archivos::Escribe(*static_cast<QFile*>(archivo_), Codifica(texto), &fallo_);
}

void ArchivoTexto::EscribeLinea(const QString& linea) { Escribe(linea + QStringLiteral("\r\n")); }

bool ArchivoTexto::Cierra() {
    if (!archivo_) return true;
    auto* f = static_cast<QFile*>(archivo_);
    const bool ok = Archivos::Cierra(*f, &fallo_) && !fallo_.Hay();
    delete f;
    archivo_ = nullptr;
    return ok;
}

bool EscribeArchivo(const QString& ruta, const QStringList& lineas, FalloArchivo* fallo) {
    ArchivoTexto a;
    const bool abierto = a.Abre(ruta);
    if (abierto)
        for (const QString& l : lineas) a.EscribeLinea(l);
    const bool ok = abierto && a.Cierra();
    if (!ok && fallo) *fallo = a.Fallo();
    return ok;
}

}  // namespace TextoWin
