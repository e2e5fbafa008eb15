// GLib's headers go before Qt's: Qt's keyword macros would rename their members.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>
#include <iconv.h>

#include "LibroXls.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Decimal.h"
#include "TextoWin.h"

namespace Xls {

QString TextoGeneral(double v) {
    QString s = QString::number(v, 'g', 15);
    s.replace(u'e', u'E');
    return s;
}

namespace {

// Record numbers of the workbook stream.
enum : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDatemode = 0x0022,
    kFilepass = 0x002F,
    kContinue = 0x003C,
    kCodepage = 0x0042,
    kBoundsheet = 0x0085,
    kMulrk = 0x00BD,
    kRstring = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelsst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolerr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

// The beginning of a substream, in this version or an older one (a chart
// inside a sheet opens one of its own).
bool EsBof(uint16_t id) { return id == kBof || id == 0x0009 || id == 0x0209 || id == 0x0409; }

// Substream kinds in a BOF.
constexpr uint16_t kGlobales = 0x0005;
constexpr uint16_t kHojaDeCalculo = 0x0010;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
double F64(const uint8_t* p) {
    uint64_t b = 0;
    for (int i = 7; i >= 0; --i) b = (b << 8) | p[i];
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// A number packed in 30 bits: an integer or the high half of a double,
// divided by 100 when its lowest bit says so.
double ValorRk(uint32_t rk) {
    double v;
    if (rk & 2) {
        v = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        const uint64_t b = static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &b, sizeof v);
    }
    return (rk & 1) ? v / 100 : v;
}

struct Registro {
    uint16_t id = 0;
    const uint8_t* d = nullptr;
    size_t n = 0;
};

// The records of the stream, one after another. A record whose length
// runs past the end of the stream ends the reading (a sheet without its
// EOF is refused as damaged).
class Flujo {
public:
    Flujo(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool Siguiente(Registro* r) {
        if (!Mira(&r->id)) return false;
        const size_t largo = U16(d_ + pos_ + 2);
        if (largo > n_ - pos_ - 4) return false;
        r->d = d_ + pos_ + 4;
        r->n = largo;
        pos_ += 4 + largo;
        return true;
    }
    // The number of the next record, which stays to be read.
    bool Mira(uint16_t* id) const {
        if (n_ - pos_ < 4) return false;
        *id = U16(d_ + pos_);
        return true;
    }
    size_t Pos() const { return pos_; }
    void Va(size_t pos) { pos_ = pos <= n_ ? pos : n_; }

private:
    const uint8_t* d_;
    size_t n_;
    size_t pos_ = 0;
};

// The data of a record and of the CONTINUE records after it, read as one
// run. Each CONTINUE is taken from the stream when the bytes before it are
// used up, so a record followed by any number of them costs no memory.
// Characters of a string that cross into the next record start there with a
// flags byte of their own, which says again whether they are one byte or two.
class Continuado {
public:
    // The data of `r` from `desde`, and, when `f` is given, the CONTINUE
    // records that follow it there.
    Continuado(const Registro& r, size_t desde, Flujo* f) : d_(r.d + desde), n_(r.n - desde), f_(f) {}
    bool Byte(uint8_t* b) {
        if (!Quedan()) return false;
        *b = d_[pos_++];
        return true;
    }
    bool U16(uint16_t* v) {
        uint8_t a, b;
        if (!Byte(&a) || !Byte(&b)) return false;
        *v = static_cast<uint16_t>(a | (b << 8));
        return true;
    }
    bool U32(uint32_t* v) {
        uint16_t a, b;
        if (!U16(&a) || !U16(&b)) return false;
        *v = a | (static_cast<uint32_t>(b) << 16);
        return true;
    }
    bool Salta(uint64_t n) {
        while (n > 0) {
            if (!Quedan()) return false;
            const size_t k = std::min<uint64_t>(n, n_ - pos_);
            pos_ += k;
            n -= k;
        }
        return true;
    }
    // Whether bytes are left; between two strings, where a record's end
    // brings no flags byte.
    bool Quedan() {
        while (pos_ >= n_)
            if (!Siguiente()) return false;
        return true;
    }
    // cch characters, of two bytes when `alto`, of one (the low byte) otherwise.
    bool Caracteres(size_t cch, bool alto, QString* s) {
        s->clear();
        s->reserve(static_cast<qsizetype>(std::min<size_t>(cch, 8224)));
        while (cch > 0) {
            if (pos_ >= n_) {
                // The next record with bytes goes on with its flags byte (an
                // empty one holds none).
                if (!Quedan()) return false;
                alto = d_[pos_++] & 1;
                continue;
            }
            const uint8_t* p = d_ + pos_;
            const size_t hay = n_ - pos_;
            if (alto) {
                const size_t k = std::min(cch, hay / 2);
                if (k == 0) return false;  // a character cut in half
                for (size_t i = 0; i < k; ++i) s->append(QChar(::Xls::U16(p + 2 * i)));
                pos_ += 2 * k;
                cch -= k;
            } else {
                const size_t k = std::min(cch, hay);
                s->append(QLatin1String(reinterpret_cast<const char*>(p), static_cast<qsizetype>(k)));
                pos_ += k;
                cch -= k;
            }
        }
        return true;
    }

private:
    // On to the next CONTINUE record; false when none follows.
    bool Siguiente() {
        uint16_t id;
        Registro r;
        if (!f_ || !f_->Mira(&id) || id != kContinue || !f_->Siguiente(&r)) return false;
        d_ = r.d;
        n_ = r.n;
        pos_ = 0;
        return true;
    }
    const uint8_t* d_;
    size_t n_;
    Flujo* f_;
    size_t pos_ = 0;
};

// How a number format shows a number: as a date or a time, as the number
// itself, padded with zeros, or as a percentage.
enum class Clase : uint8_t { Numero, Fecha, FechaHora, Hora, Ceros, Porcentaje };
struct Vista {
    Clase clase = Clase::Numero;
    uint8_t cifras = 0;  // Ceros: the digits it pads to; Porcentaje: its decimals;
                         // Hora, FechaHora: 1 when it shows no seconds ("hh:mm")
};

enum class Paso { Sigue, Salta, Fin };

// What a format shows literally at i: a quoted text, or an escaped, fill or
// padding character (Salta, i left on its last character); the end of the
// first section or an open quote ends the reading (Fin).
Paso SaltaLiteral(const QString& f, qsizetype& i) {
    const QChar c = f[i];
    if (c == u';') return Paso::Fin;
    if (c == u'"') {
        const qsizetype fin = f.indexOf(u'"', i + 1);
        if (fin < 0) return Paso::Fin;
        i = fin;
        return Paso::Salta;
    }
    if (c == u'\\' || c == u'_' || c == u'*') {
        ++i;
        return Paso::Salta;
    }
    return Paso::Sigue;
}

// Reads the first section of a format ("positive;negative;zero;text"):
// literals in quotes, escaped characters, fills, colours and conditions in
// brackets show nothing of the value; y, d, and m as a month show a date;
// h, s, m as minutes ("h:mm", "mm:ss"), elapsed times ("[h]") and AM/PM show
// a time.
Clase ClaseDeFormato(const QString& f) {
    QString marcas;  // the date and time letters in order, each run once
    bool hora = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (const Paso p = SaltaLiteral(f, i); p != Paso::Sigue) {
            if (p == Paso::Fin) break;
            continue;
        }
        const QChar c = f[i].toLower();
        if (c == u'[') {
            const qsizetype fin = f.indexOf(u']', i + 1);
            if (fin < 0) break;
            const QString dentro = f.mid(i + 1, fin - i - 1).toLower();
            if (!dentro.isEmpty() &&
                std::all_of(dentro.begin(), dentro.end(), [](QChar x) { return x == u'h' || x == u'm' || x == u's'; })) {
                // Elapsed hours, minutes or seconds: an "mm" next to them is
                // minutes, so they count as the hours or seconds they stand beside.
                hora = true;
                const QChar marca = dentro[0] == u's' ? u's' : u'h';
                if (marcas.isEmpty() || marcas.back() != marca) marcas.append(marca);
            }
            i = fin;
            continue;
        }
        if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            hora = true;
            i += 4;
            continue;
        }
        if (f.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            hora = true;
            i += 2;
            continue;
        }
        if (c == u'y' || c == u'd' || c == u'm' || c == u'h' || c == u's') {
            if (marcas.isEmpty() || marcas.back() != c) marcas.append(c);
        }
    }
    bool fecha = false;
    for (qsizetype i = 0; i < marcas.size(); ++i) {
        const QChar c = marcas[i];
        if (c == u'y' || c == u'd') fecha = true;
        if (c == u'h' || c == u's') hora = true;
        if (c == u'm') {
            const bool minutos = (i > 0 && marcas[i - 1] == u'h') || (i + 1 < marcas.size() && marcas[i + 1] == u's');
            (minutos ? hora : fecha) = true;
        }
    }
    if (fecha) return hora ? Clase::FechaHora : Clase::Fecha;
    return hora ? Clase::Hora : Clase::Numero;
}

// A time format without seconds ("hh:mm", "h:mm AM/PM"): what is in quotes,
// escaped or in brackets other than elapsed seconds ("[ss]") shows none.
bool SinSegundos(const QString& f) {
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (const Paso p = SaltaLiteral(f, i); p != Paso::Sigue) {
            if (p == Paso::Fin) break;
            continue;
        }
        const QChar c = f[i].toLower();
        if (c == u'[') {
            const qsizetype fin = f.indexOf(u']', i + 1);
            if (fin < 0) break;
            if (f.mid(i + 1, fin - i - 1).toLower().startsWith(u's')) return false;
            i = fin;
            continue;
        }
        if (c == u's') return false;
    }
    return true;
}

// A format that shows neither a date nor a time shows a figure other than
// the number itself in two cases: an integer made of zeros only
// ("00000000": the number padded with zeros to that many digits) and a
// percentage ("0%", "#,##0.00%": a hundred times the number, rounded to its
// decimals). Any other shows the number: currency signs, separators and
// colours are presentation. What the first section holds in brackets
// (colours, conditions, a locale) shows nothing of the value; a "%" in
// quotes or escaped is a literal, which does not scale it.
Vista VistaDeFormato(const QString& f) {
    const Clase clase = ClaseDeFormato(f);
    if (clase == Clase::Hora || clase == Clase::FechaHora)
        return {clase, static_cast<uint8_t>(SinSegundos(f))};
    if (clase != Clase::Numero) return {clase, 0};
    QString cuerpo;  // what shows the value
    bool literal = false, porcentaje = false, punto = false;
    int decimales = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == u';') break;
        if (c == u'"') {
            const qsizetype fin = f.indexOf(u'"', i + 1);
            if (fin < 0) break;
            literal = literal || fin > i + 1;
            i = fin;
            continue;
        }
        if (c == u'\\' || c == u'_' || c == u'*') {
            literal = true;
            ++i;
            continue;
        }
        if (c == u'[') {
            const qsizetype fin = f.indexOf(u']', i + 1);
            if (fin < 0) break;
            i = fin;
            continue;
        }
        if (c == u'%') {
            porcentaje = true;
            continue;
        }
        if (c == u'.') {
            punto = true;
        } else if (punto && (c == u'0' || c == u'#' || c == u'?')) {
            ++decimales;
        }
        cuerpo += c;
    }
    if (porcentaje)
        return {Clase::Porcentaje, static_cast<uint8_t>(std::min(decimales, Decimal::kDecimales))};
    if (!literal && !cuerpo.isEmpty() &&
        std::all_of(cuerpo.begin(), cuerpo.end(), [](QChar x) { return x == u'0'; }))
        return {Clase::Ceros, static_cast<uint8_t>(std::min<qsizetype>(cuerpo.size(), 255))};
    return {};
}

// The built-in formats that no FORMAT record names.
Vista VistaIncorporada(uint16_t ifmt) {
    if (ifmt >= 14 && ifmt <= 17) return {Clase::Fecha, 0};
    if (ifmt == 22) return {Clase::FechaHora, 1};           // "m/d/yy h:mm"
    if (ifmt == 18 || ifmt == 20) return {Clase::Hora, 1};  // "h:mm AM/PM", "h:mm"
    if ((ifmt >= 18 && ifmt <= 21) || (ifmt >= 45 && ifmt <= 47)) return {Clase::Hora, 0};
    if (ifmt == 9) return {Clase::Porcentaje, 0};   // "0%"
    if (ifmt == 10) return {Clase::Porcentaje, 2};  // "0.00%"
    return {};
}

// 8-bit text in the workbook's code page (files of the 95 format).
class PaginaCodigos {
public:
    ~PaginaCodigos() { Cierra(); }
    void Fija(uint16_t cp) {
        Cierra();
        const char* nombre = nullptr;
        QByteArray propio;
        switch (cp) {
            case 0:
            case 1252:
            case 32769:  // the 1252 page as older versions number it
                return;
            case 367:
                latin1_ = true;
                return;
            case 1200:
            case 21010:
                // A 95-format workbook marked as UTF-16 holds a text of
                // plain letters in one byte a character and any other in two
                // bytes a character, counted in bytes; only the second holds
                // zero bytes.
                latin1_ = true;
                unicode_ = true;
                return;
            case 10000:
            case 32768:
                nombre = "MACINTOSH";
                break;
            case 65001:
                nombre = "UTF-8";
                break;
            default:
                propio = "CP" + QByteArray::number(cp);
                nombre = propio.constData();
        }
        conv_ = iconv_open("UTF-16LE", nombre);
    }
    QString Decodifica(const uint8_t* p, size_t n) {
        if (n == 0) return QString();
        const QByteArray bytes(reinterpret_cast<const char*>(p), static_cast<qsizetype>(n));
        if (unicode_ && n % 2 == 0 && std::memchr(p, 0, n)) {
            QString s;
            for (size_t i = 0; i < n; i += 2) s.append(QChar(static_cast<char16_t>(p[i] | (p[i + 1] << 8))));
            return s;
        }
        if (latin1_) return QString::fromLatin1(bytes);
        if (conv_ == reinterpret_cast<iconv_t>(-1)) return TextoWin::DecodificaCp1252(bytes);
        iconv(conv_, nullptr, nullptr, nullptr, nullptr);
        QByteArray salida(static_cast<qsizetype>(4 * n + 4), Qt::Uninitialized);
        char* ent = const_cast<char*>(bytes.constData());
        size_t quedan = n;
        char* sal = salida.data();
        size_t libre = static_cast<size_t>(salida.size());
        while (quedan > 0) {
            if (iconv(conv_, &ent, &quedan, &sal, &libre) != static_cast<size_t>(-1)) break;
            if (errno == E2BIG || libre < 2) break;
            // A byte the page does not have shows as "?".
            *sal++ = '?';
            *sal++ = 0;
            libre -= 2;
            ++ent;
            --quedan;
        }
        const size_t escritos = static_cast<size_t>(salida.size()) - libre;
        return QString(reinterpret_cast<const QChar*>(salida.constData()), static_cast<qsizetype>(escritos / 2));
    }

private:
    void Cierra() {
        if (conv_ != reinterpret_cast<iconv_t>(-1)) iconv_close(conv_);
        conv_ = reinterpret_cast<iconv_t>(-1);
        latin1_ = false;
        unicode_ = false;
    }
    bool latin1_ = false;
    bool unicode_ = false;
    iconv_t conv_ = reinterpret_cast<iconv_t>(-1);
};

const char* TextoError(uint8_t codigo) {
    switch (codigo) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        default:
            return "#N/A";
    }
}

}  // namespace

// Decodes one workbook stream into its first worksheet.
class Lector {
public:
    Estado Lee(const uint8_t* d, size_t n, Hoja* hoja) {
        Flujo f(d, n);
        Registro r;
        if (!f.Siguiente(&r) || r.id != kBof || r.n < 4 || U16(r.d + 2) != kGlobales) return Estado::NoEsLibro;
        const uint16_t version = U16(r.d);
        if (version == 0x0600)
            biff8_ = true;
        else if (version == 0x0500)
            biff8_ = false;
        else
            return Estado::NoEsLibro;

        bool fin = false;
        while (!fin && f.Siguiente(&r)) {
            switch (r.id) {
                case kFilepass:
                    return Estado::Protegido;
                case kCodepage:
                    if (r.n >= 2) pagina_.Fija(U16(r.d));
                    break;
                case kDatemode:
                    if (r.n >= 2) hoja->base1904_ = U16(r.d) == 1;
                    break;
                case kFormat:
                    LeeFormato(r);
                    break;
                case kXf:
                    // A cell names its format by a 16-bit number: no more are needed.
                    if (r.n >= 4 && formatoXf_.size() <= 0xFFFF) formatoXf_.push_back(U16(r.d + 2));
                    break;
                case kBoundsheet:
                    LeeHojaDelLibro(r);
                    break;
                case kSst: {
                    Continuado c(r, 0, &f);
                    if (!LeeCadenas(&c, n, hoja)) return Estado::NoEsLibro;
                    break;
                }
                case kEof:
                    fin = true;
                    break;
                default:
                    break;
            }
        }
        if (!fin) return Estado::NoEsLibro;
        std::unordered_map<uint16_t, Vista> vistaFormato;
        for (const auto& [ifmt, formato] : formatos_) vistaFormato[ifmt] = VistaDeFormato(formato);
        for (const uint16_t ifmt : formatoXf_) {
            const auto it = vistaFormato.find(ifmt);
            vistaXf_.push_back(it != vistaFormato.end() ? it->second : VistaIncorporada(ifmt));
        }

        // The first worksheet in the order of the workbook's tabs, hidden or
        // not; its BOF is where its entry says, or else the substream of its
        // place.
        for (size_t i = 0; i < hojas_.size(); ++i) {
            if (hojas_[i].tipo != 0) continue;
            size_t inicio = hojas_[i].pos;
            if (!EsHojaEn(d, n, inicio)) {
                inicio = SubflujoNumero(f, f.Pos(), i);
                if (!EsHojaEn(d, n, inicio)) return Estado::NoEsLibro;
            }
            hoja->nombre_ = hojas_[i].nombre;
            f.Va(inicio);
            return LeeHoja(f, hoja) ? Estado::Leido : Estado::NoEsLibro;
        }
        return Estado::NoEsLibro;
    }

private:
    struct HojaDelLibro {
        size_t pos;
        uint8_t tipo;
        QString nombre;
    };

    static bool EsHojaEn(const uint8_t* d, size_t n, size_t pos) {
        return pos < n && n - pos >= 8 && U16(d + pos) == kBof && U16(d + pos + 2) >= 4 &&
               U16(d + pos + 6) == kHojaDeCalculo;
    }

    // Where the substream of place `lugar` after the globals begins (the
    // end of the stream when there is no such substream).
    static size_t SubflujoNumero(Flujo f, size_t desde, size_t lugar) {
        f.Va(desde);
        size_t vistos = 0;
        int nivel = 0;
        for (;;) {
            const size_t pos = f.Pos();
            Registro r;
            if (!f.Siguiente(&r)) return SIZE_MAX;
            if (EsBof(r.id)) {
                if (nivel == 0 && vistos++ == lugar) return pos;
                ++nivel;
            } else if (r.id == kEof && nivel > 0) {
                --nivel;
            }
        }
    }

    // A string of this version's layout: in the 97 format a count (of one
    // or two bytes), a flags byte and the characters, then the formatting
    // runs and the phonetic data the flags announce; in the 95 format a
    // count and bytes in the code page.
    bool Cadena(Continuado* c, bool cuentaLarga, QString* s) {
        uint16_t cch = 0;
        if (cuentaLarga) {
            if (!c->U16(&cch)) return false;
        } else {
            uint8_t b;
            if (!c->Byte(&b)) return false;
            cch = b;
        }
        if (!biff8_) {
            std::vector<uint8_t> bytes;
            for (uint16_t i = 0; i < cch; ++i) {
                uint8_t b;
                if (!c->Byte(&b)) return false;
                bytes.push_back(b);
            }
            *s = pagina_.Decodifica(bytes.data(), bytes.size());
            return true;
        }
        uint8_t banderas;
        if (!c->Byte(&banderas)) return false;
        uint16_t tramos = 0;
        uint32_t fonetica = 0;
        if ((banderas & 0x08) && !c->U16(&tramos)) return false;
        if ((banderas & 0x04) && !c->U32(&fonetica)) return false;
        if (!c->Caracteres(cch, banderas & 1, s)) return false;
        return c->Salta(4ull * tramos) && c->Salta(fonetica);
    }

    // The string at `desde` of the record, and of its CONTINUE records in
    // `f` when given.
    bool CadenaDe(const Registro& r, size_t desde, bool cuentaLarga, QString* s, Flujo* f = nullptr) {
        if (desde > r.n) return false;
        Continuado c(r, desde, f);
        return Cadena(&c, cuentaLarga, s);
    }

    void LeeFormato(const Registro& r) {
        QString s;
        if (r.n >= 2 && CadenaDe(r, 2, biff8_, &s)) formatos_[U16(r.d)] = s;
    }

    void LeeHojaDelLibro(const Registro& r) {
        if (r.n < 6) return;
        HojaDelLibro h{U32(r.d), r.d[5], QString()};
        CadenaDe(r, 6, false, &h.nombre);
        hojas_.push_back(h);
    }

    // The shared strings, every one that the record and its CONTINUE
    // records hold; false when one is cut short (the workbook is damaged).
    // They are kept one after another in one text, a few bytes each besides
    // their characters however many there are. A string takes 3 bytes of the
    // stream at least, which bounds what their count may reserve.
    bool LeeCadenas(Continuado* c, size_t largoFlujo, Hoja* hoja) {
        uint32_t total, unicas;
        if (!c->U32(&total) || !c->U32(&unicas)) return false;
        hoja->inicioCompartida_.reserve(std::min<size_t>(unicas, largoFlujo / 3));
        QString s;
        while (c->Quedan()) {
            if (!Cadena(c, true, &s)) return false;
            hoja->inicioCompartida_.push_back(static_cast<uint32_t>(hoja->compartidas_.size()));
            hoja->compartidas_ += s;
        }
        return true;
    }

    bool LeeHoja(Flujo& f, Hoja* hoja) {
        Registro r;
        if (!f.Siguiente(&r)) return false;  // its BOF, checked by the caller
        int anidado = 0;
        // A formula whose result is a text: the STRING record after it holds the text.
        bool pendiente = false;
        uint16_t filaP = 0, colP = 0;
        while (f.Siguiente(&r)) {
            if (EsBof(r.id)) {
                ++anidado;
                continue;
            }
            if (anidado > 0) {
                if (r.id == kEof) --anidado;
                continue;
            }
            switch (r.id) {
                case kEof:
                    return true;
                case kNumber:
                    if (r.n >= 14) GuardaNumero(hoja, U16(r.d), U16(r.d + 2), U16(r.d + 4), F64(r.d + 6));
                    pendiente = false;
                    break;
                case kRk:
                    if (r.n >= 10) GuardaNumero(hoja, U16(r.d), U16(r.d + 2), U16(r.d + 4), ValorRk(U32(r.d + 6)));
                    pendiente = false;
                    break;
                case kMulrk:
                    if (r.n >= 6) {
                        const uint16_t fila = U16(r.d);
                        const uint16_t col0 = U16(r.d + 2);
                        const size_t cuantas = (r.n - 6) / 6;
                        for (size_t i = 0; i < cuantas && col0 + i <= 0xFFFF; ++i) {
                            const uint8_t* p = r.d + 4 + 6 * i;
                            GuardaNumero(hoja, fila, static_cast<uint16_t>(col0 + i), U16(p), ValorRk(U32(p + 2)));
                        }
                    }
                    pendiente = false;
                    break;
                case kLabelsst:
                    // A string the shared strings do not hold: they were cut.
                    if (r.n < 10 || U32(r.d + 6) >= hoja->inicioCompartida_.size()) return false;
                    Guarda(hoja, U16(r.d), U16(r.d + 2), Valor(Tipo::Texto, 0, QString(), U32(r.d + 6)));
                    pendiente = false;
                    break;
                case kLabel:
                case kRstring: {
                    QString s;
                    if (r.n < 6 || !CadenaDe(r, 6, true, &s, &f)) return false;
                    Guarda(hoja, U16(r.d), U16(r.d + 2), Valor(Tipo::Texto, 0, s));
                    pendiente = false;
                    break;
                }
                case kBoolerr:
                    if (r.n >= 8) {
                        if (r.d[7])
                            Guarda(hoja, U16(r.d), U16(r.d + 2),
                                   Valor(Tipo::Error, 0, QString::fromLatin1(TextoError(r.d[6]))));
                        else
                            Guarda(hoja, U16(r.d), U16(r.d + 2), Valor(Tipo::Logico, r.d[6] ? 1 : 0));
                    }
                    pendiente = false;
                    break;
                case kFormula:
                    pendiente = false;
                    if (r.n >= 14) {
                        const uint16_t fila = U16(r.d), col = U16(r.d + 2);
                        const uint8_t* v = r.d + 6;
                        if (v[6] != 0xFF || v[7] != 0xFF) {
                            GuardaNumero(hoja, fila, col, U16(r.d + 4), F64(v));
                        } else if (v[0] == 0) {
                            // Empty until its STRING record comes.
                            Guarda(hoja, fila, col, Valor(Tipo::Texto));
                            pendiente = true;
                            filaP = fila;
                            colP = col;
                        } else if (v[0] == 1) {
                            Guarda(hoja, fila, col, Valor(Tipo::Logico, v[2] ? 1 : 0));
                        } else if (v[0] == 2) {
                            Guarda(hoja, fila, col,
                                   Valor(Tipo::Error, 0, QString::fromLatin1(TextoError(v[2]))));
                        } else {
                            Guarda(hoja, fila, col, Valor(Tipo::Vacia));
                        }
                    }
                    break;
                case kString:
                    if (pendiente) {
                        QString s;
                        if (!CadenaDe(r, 0, true, &s, &f)) return false;
                        Guarda(hoja, filaP, colP, Valor(Tipo::Texto, 0, s));
                    }
                    pendiente = false;
                    break;
                case 0x0201:  // BLANK
                case 0x00BE:  // MULBLANK
                    pendiente = false;
                    break;
                default:
                    break;
            }
        }
        return false;  // no EOF: the sheet is cut short
    }

    void GuardaNumero(Hoja* hoja, uint16_t fila, uint16_t col, uint16_t xf, double v) {
        if (!std::isfinite(v)) {
            Guarda(hoja, fila, col, Valor(Tipo::Error, 0, QStringLiteral("#NUM!")));
            return;
        }
        Hoja::Guardada g = Valor(Tipo::Numero, v);
        // The days a date may count: up to 31/12/9999.
        const double tope = hoja->base1904_ ? 2957004 : 2958466;
        const Vista vista = xf < vistaXf_.size() ? vistaXf_[xf] : Vista{};
        const bool dia = v >= 0 && v < tope;
        switch (vista.clase) {
            case Clase::Numero:
                break;
            case Clase::Fecha:
                if (dia) g.tipo = Tipo::Fecha;
                break;
            case Clase::FechaHora:
                if (dia) g.tipo = Tipo::FechaHora;
                g.cifras = vista.cifras;
                break;
            case Clase::Hora:
                if (dia) g.tipo = Tipo::Hora;
                g.cifras = vista.cifras;
                break;
            case Clase::Ceros:
                g.forma = Hoja::Forma::Ceros;
                g.cifras = vista.cifras;
                break;
            case Clase::Porcentaje:
                g.forma = Hoja::Forma::Porcentaje;
                g.cifras = vista.cifras;
                break;
        }
        Guarda(hoja, fila, col, g);
    }

    // A text of the shared strings is kept as its number in them.
    static Hoja::Guardada Valor(Tipo tipo, double numero = 0, const QString& texto = QString(),
                                uint32_t compartida = Hoja::kNinguna) {
        Hoja::Guardada g;
        g.tipo = tipo;
        g.numero = numero;
        g.texto = texto;
        g.compartida = compartida;
        return g;
    }

    static void Guarda(Hoja* hoja, uint16_t fila, uint16_t col, const Hoja::Guardada& valor) {
        if (col >= kColumnasGuardadas) return;
        const Tipo tipo = valor.tipo;
        auto& filas = hoja->filas_;
        if (fila >= filas.size()) {
            if (tipo == Tipo::Vacia) return;
            filas.resize(fila + 1u);
        }
        auto& celdas = filas[fila];
        if (col >= celdas.size()) {
            if (tipo == Tipo::Vacia) return;
            celdas.resize(col + 1u);
        }
        Hoja::Guardada& g = celdas[col];
        if (g.tipo == Tipo::Vacia && tipo != Tipo::Vacia) ++hoja->celdas_;
        if (g.tipo != Tipo::Vacia && tipo == Tipo::Vacia) --hoja->celdas_;
        g = valor;
    }

    bool biff8_ = true;
    PaginaCodigos pagina_;
    std::unordered_map<uint16_t, QString> formatos_;
    std::vector<uint16_t> formatoXf_;
    std::vector<Vista> vistaXf_;
    std::vector<HojaDelLibro> hojas_;
};

namespace {

QString DosCifras(long long v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// A serial date: whole days since the base, then the fraction of the day.
// The 1900 base counts a 29 February 1900 that never was (day 60), as the
// spreadsheets do, and shows day 0 as 00/01/1900.
void PartesFecha(double v, bool base1904, QDate* fecha, QString* dia, QString* hora) {
    long long dias = static_cast<long long>(std::floor(v));
    long long seg = std::llround((v - std::floor(v)) * 86400.0);
    if (seg >= 86400) {
        seg -= 86400;
        ++dias;
    }
    if (base1904)
        *fecha = QDate(1904, 1, 1).addDays(dias);
    else if (dias >= 61)
        *fecha = QDate(1899, 12, 30).addDays(dias);
    else if (dias >= 1 && dias < 60)
        *fecha = QDate(1899, 12, 31).addDays(dias);
    *dia = fecha->isValid() ? fecha->toString(QStringLiteral("dd/MM/yyyy"))
                            : QString::fromLatin1(dias == 60 ? "29/02/1900" : "00/01/1900");
    *hora = DosCifras(seg / 3600) + u':' + DosCifras(seg / 60 % 60) + u':' + DosCifras(seg % 60);
}

}  // namespace

Celda Hoja::Lee(unsigned fila, unsigned col) const {
    Celda c;
    if (fila >= filas_.size() || col >= filas_[fila].size()) return c;
    const Guardada& g = filas_[fila][col];
    c.tipo = g.tipo;
    c.numero = g.numero;
    switch (g.tipo) {
        case Tipo::Vacia:
            break;
        case Tipo::Numero:
            c.texto = Cifra(g);
            break;
        case Tipo::Fecha:
        case Tipo::FechaHora:
        case Tipo::Hora: {
            QString dia, hora;
            PartesFecha(g.numero, base1904_, &c.fecha, &dia, &hora);
            if (g.cifras == 1) hora.truncate(5);  // a format without seconds: "hh:mm"
            c.texto = g.tipo == Tipo::Fecha ? dia : g.tipo == Tipo::Hora ? hora : dia + u' ' + hora;
            if (g.tipo == Tipo::Hora) c.fecha = QDate();
            break;
        }
        case Tipo::Logico:
            c.texto = g.numero != 0 ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
            break;
        case Tipo::Texto:
        case Tipo::Error:
            c.texto = g.compartida == kNinguna ? g.texto : Compartida(g.compartida);
            break;
    }
    return c;
}

QString Hoja::Cifra(const Guardada& g) {
    const double v = g.numero;
    switch (g.forma) {
        case Forma::Numero:
            break;
        case Forma::Ceros:
            // A number with a fraction, which the format would round, is
            // given as it is: the sheet's rounding is not taken on unseen.
            if (v == std::floor(v) && std::fabs(v) < 1e15) {
                const QString cifras =
                    QString::number(static_cast<long long>(std::fabs(v))).rightJustified(g.cifras, u'0');
                return v < 0 ? u'-' + cifras : cifras;
            }
            break;
        case Forma::Porcentaje: {
            // Read back from its 15 significant digits, as the sheet shows
            // it, before it is rounded: 0.145 is 14.5 %, not 14.4999...
            const QString ciento = TextoGeneral(v * 100);
            Decimal d;
            if (std::fabs(v) < 1e13 && Decimal::Lee(ciento, &d)) return d.RedondeaLejos(g.cifras).Texto();
            return ciento;
        }
    }
    return TextoGeneral(v);
}

QString Hoja::Compartida(uint32_t i) const {
    if (i >= inicioCompartida_.size()) return QString();
    const size_t fin = i + 1 < inicioCompartida_.size() ? inicioCompartida_[i + 1] : static_cast<size_t>(compartidas_.size());
    return compartidas_.mid(inicioCompartida_[i], static_cast<qsizetype>(fin - inicioCompartida_[i]));
}

Estado LeeFlujo(const QByteArray& flujo, Hoja* hoja) {
    *hoja = Hoja();
    if (flujo.size() > kTamanoMaximo) return Estado::Grande;
    Lector l;
    const Estado e = l.Lee(reinterpret_cast<const uint8_t*>(flujo.constData()), static_cast<size_t>(flujo.size()), hoja);
    if (e != Estado::Leido) *hoja = Hoja();
    return e;
}

namespace {

// The workbook stream of a whole file held in memory; Estado::Leido once it
// is in *flujo.
Estado FlujoDelContenedor(const QByteArray& archivo, QByteArray* flujo) {
    if (archivo.size() > kTamanoMaximo) return Estado::Grande;
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { gsf_init(); });

    GsfInput* entrada = gsf_input_memory_new(reinterpret_cast<const guint8*>(archivo.constData()), archivo.size(), FALSE);
    if (!entrada) return Estado::NoEsLibro;
    GError* error = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(entrada, &error);
    if (error) g_error_free(error);
    if (!ole) {
        g_object_unref(entrada);
        return Estado::NoEsLibro;
    }
    // The 97 format names its stream "Workbook", the 95 format "Book"; a
    // workbook encrypted by newer versions holds an "EncryptedPackage".
    int libro = -1, libroAntiguo = -1;
    bool cifrado = false;
    const int hijos = gsf_infile_num_children(ole);
    for (int i = 0; i < hijos; ++i) {
        const char* nombre = gsf_infile_name_by_index(ole, i);
        if (!nombre) continue;
        if (g_ascii_strcasecmp(nombre, "Workbook") == 0 && libro < 0) libro = i;
        if (g_ascii_strcasecmp(nombre, "Book") == 0 && libroAntiguo < 0) libroAntiguo = i;
        if (g_ascii_strcasecmp(nombre, "EncryptedPackage") == 0) cifrado = true;
    }
    if (libro < 0) libro = libroAntiguo;
    Estado e = cifrado ? Estado::Protegido : Estado::NoEsLibro;
    if (libro >= 0) {
        e = Estado::NoEsLibro;
        GsfInput* s = gsf_infile_child_by_index(ole, libro);
        if (s) {
            const gsf_off_t largo = gsf_input_size(s);
            if (largo > kTamanoMaximo) {
                e = Estado::Grande;
            } else if (largo > 0) {
                flujo->resize(static_cast<qsizetype>(largo));
                gsf_off_t leido = 0;
                while (leido < largo) {
                    const size_t k = static_cast<size_t>(std::min<gsf_off_t>(largo - leido, 1 << 16));
                    if (!gsf_input_read(s, k, reinterpret_cast<guint8*>(flujo->data()) + leido)) break;
                    leido += static_cast<gsf_off_t>(k);
                }
                if (leido == largo) e = Estado::Leido;
            }
            g_object_unref(s);
        }
    }
    g_object_unref(ole);
    g_object_unref(entrada);
    return e;
}

}  // namespace

Estado LeeContenedor(const QByteArray& archivo, Hoja* hoja) {
    *hoja = Hoja();
    QByteArray flujo;
    const Estado e = FlujoDelContenedor(archivo, &flujo);
    return e == Estado::Leido ? LeeFlujo(flujo, hoja) : e;
}

Estado AbreLibro(const QString& ruta, Hoja* hoja) {
    *hoja = Hoja();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return Estado::NoSeAbre;
    if (f.size() > kTamanoMaximo) return Estado::Grande;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return Estado::NoSeAbre;
    QByteArray flujo;
    const Estado e = FlujoDelContenedor(bytes, &flujo);
    // The file is let go once its stream is out, before the stream is read.
    bytes.clear();
    return e == Estado::Leido ? LeeFlujo(flujo, hoja) : e;
}

}  // namespace Xls
