#include "importacion/LectorLineas.h"

#include <QDir>
#include <QTemporaryFile>

#include "TextoWin.h"

namespace Importacion {

namespace {
constexpr qsizetype kBloque = 1 << 16;

bool TieneNoAscii(const QByteArray& b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}
}  // namespace

bool EsUtf8Valido(const char* datos, qsizetype n) {
    const auto* p = reinterpret_cast<const unsigned char*>(datos);
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int resto;
        unsigned minimo;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            resto = 1, cp = c & 0x1F, minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            resto = 2, cp = c & 0x0F, minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            resto = 3, cp = c & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        if (i + resto >= n) return false;
        for (int k = 1; k <= resto; ++k) {
            const unsigned char d = p[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += resto + 1;
    }
    return true;
}

LectorLineas::LectorLineas() = default;
LectorLineas::~LectorLineas() = default;

bool LectorLineas::Falla(const QString& texto) {
    fallo_ = true;
    error_ = texto;
    fin_ = true;
    return false;
}

bool LectorLineas::Falla(const QIODevice* f) {
    if (const auto* d = qobject_cast<const QFileDevice*>(f)) causa_ = Archivos::CausaDe(*d);
    return Falla(f->errorString());
}

bool LectorLineas::Abre(const QString& ruta) {
    Cierra();
    error_.clear();
    causa_ = {};
    fallo_ = false;
    archivo_.setFileName(ruta);
    if (!archivo_.open(QIODevice::ReadOnly)) {
        causa_ = Archivos::CausaDe(archivo_);
        error_ = archivo_.errorString();
        return false;
    }
    copia_ = std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("orv_lineas_XXXXXX")));
    if (!copia_->open()) {
        causa_ = Archivos::CausaDe(*copia_);
        error_ = copia_->errorString();
        archivo_.close();
        copia_.reset();
        return false;
    }
    abierto_ = true;
    copiaLista_ = false;
    fuente_ = &archivo_;
    tamano_ = archivo_.size();
    codificacion_ = Codificacion::Desconocida;
    return Reinicia();
}

void LectorLineas::Cierra() {
    if (archivo_.isOpen()) archivo_.close();
    copia_.reset();
    fuente_ = nullptr;
    abierto_ = false;
    copiaLista_ = false;
    buf_.clear();
    pos_ = 0;
}

// The private copy is written through the file layer, which names the cause
// of a failed write (a full disk is "Disco lleno", not an unknown error).
bool LectorLineas::GuardaEnCopia(const char* datos, qint64 n) {
    if (Archivos::Escribe(*copia_, QByteArray::fromRawData(datos, n), &causa_)) return true;
    return Falla(causa_.texto);
}

bool LectorLineas::CompletaCopia() {
    QByteArray bloque(kBloque, Qt::Uninitialized);
    for (;;) {
        const qint64 n = archivo_.read(bloque.data(), kBloque);
        if (n < 0) return Falla(&archivo_);
        if (n == 0) break;
        if (!GuardaEnCopia(bloque.constData(), n)) return false;
    }
    if (!Archivos::Asienta(*copia_, &causa_)) return Falla(causa_.texto);
    copiaLista_ = true;
    tamano_ = copia_->size();
    archivo_.close();
    return true;
}

bool LectorLineas::Reinicia() {
    if (!abierto_ || fallo_) return false;
    if (!copiaLista_) {
        // Nothing read yet: the first pass starts here, on the user's file.
        const bool sinLeer = fuente_ == &archivo_ && archivo_.pos() == 0 && buf_.isEmpty();
        if (!sinLeer && !CompletaCopia()) return false;
    }
    if (copiaLista_) {
        fuente_ = copia_.get();
        if (!copia_->seek(0)) return Falla(copia_.get());
    }
    buf_.clear();
    pos_ = 0;
    fin_ = false;
    primera_ = true;
    leidos_ = 0;
    bom_ = false;
    noAscii_ = false;
    utf8Valido_ = true;
    return true;
}

bool LectorLineas::Llena() {
    if (fin_) return false;
    if (pos_ > 0) {
        buf_.remove(0, pos_);
        pos_ = 0;
    }
    const qsizetype antes = buf_.size();
    buf_.resize(antes + kBloque);
    const qint64 n = fuente_->read(buf_.data() + antes, kBloque);
    if (n <= 0) {
        buf_.resize(antes);
        if (n < 0) return Falla(fuente_);
        fin_ = true;
        if (fuente_ == &archivo_) {
            // The first pass read the whole file: the later ones read its copy.
            if (!copia_->flush()) return Falla(copia_.get());
            copiaLista_ = true;
            tamano_ = copia_->size();
            archivo_.close();
        }
        return false;
    }
    if (fuente_ == &archivo_ && !GuardaEnCopia(buf_.constData() + antes, n)) {
        buf_.resize(antes);
        return false;
    }
    buf_.resize(antes + n);
    return true;
}

bool LectorLineas::LeeBytes(QByteArray* linea) {
    for (;;) {
        qsizetype i = pos_;
        const qsizetype n = buf_.size();
        const char* d = buf_.constData();
        while (i < n && d[i] != '\n' && d[i] != '\r') ++i;
        if (i < n) {
            // A CR at the very end of the buffer may be the first half of CR LF.
            if (d[i] == '\r' && i + 1 == n && !fin_) {
                Llena();  // may move the buffer: look again
                continue;
            }
            *linea = buf_.mid(pos_, i - pos_);
            qsizetype sig = i + 1;
            if (d[i] == '\r' && sig < buf_.size() && buf_.at(sig) == '\n') ++sig;
            leidos_ += sig - pos_;
            pos_ = sig;
            break;
        }
        if (Llena()) continue;
        // End of the file: what is left is the last line, if anything is.
        if (pos_ >= buf_.size()) {
            if (codificacion_ == Codificacion::Desconocida)
                codificacion_ = bom_ || (noAscii_ && utf8Valido_) ? Codificacion::Utf8 : Codificacion::Cp1252;
            return false;
        }
        *linea = buf_.mid(pos_);
        leidos_ += buf_.size() - pos_;
        pos_ = buf_.size();
        break;
    }
    if (primera_) {
        primera_ = false;
        if (linea->startsWith("\xEF\xBB\xBF")) {
            bom_ = true;
            linea->remove(0, 3);
        }
    }
    if (TieneNoAscii(*linea)) {
        noAscii_ = true;
        if (utf8Valido_ && !EsUtf8Valido(linea->constData(), linea->size())) utf8Valido_ = false;
    }
    return true;
}

QString LectorLineas::Decodifica(const QByteArray& bytes) const {
    if (!TieneNoAscii(bytes)) return QString::fromLatin1(bytes);
    switch (codificacion_) {
        case Codificacion::Utf8:
            return QString::fromUtf8(bytes);
        case Codificacion::Cp1252:
            return TextoWin::DecodificaCp1252(bytes);
        case Codificacion::Desconocida:
            break;
    }
    if (bom_ || EsUtf8Valido(bytes.constData(), bytes.size())) return QString::fromUtf8(bytes);
    return TextoWin::DecodificaCp1252(bytes);
}

bool LectorLineas::Lee(QString* linea) {
    QByteArray b;
    if (!LeeBytes(&b)) return false;
    *linea = Decodifica(b);
    return true;
}

}  // namespace Importacion
