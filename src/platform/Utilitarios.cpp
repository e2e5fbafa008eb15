#include "Utilitarios.h"

#include <QDate>
#include <QFileInfo>

#include "Mensajes.h"

Utilitarios oUtilidad;

namespace {

bool SoloDigitos(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool EsLetraAscii(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsDigito(int c) { return c >= '0' && c <= '9'; }
// Accented Latin-1 letters and "ñ"/"Ñ" (codes 192-255 except the two signs).
bool EsLetraLatina(int c) { return c >= 192 && c <= 255 && c != 215 && c != 247; }

constexpr int kRetroceso = 8;

// Punctuation sets of the text filters.
const QString kSignosNombre = QStringLiteral(" .,-&'/()#:;\u00B0\"");
const QString kSignosCorreo = QStringLiteral("@_");
const QString kSignosDescripcion = QStringLiteral(" .,-/#()\u00B0:;");

bool EnSignos(int c, const QString& signos) { return c > 0 && c < 0x10000 && signos.contains(QChar(c)); }

// A "dd/mm/yyyy" text read strictly: invalid unless it is a real date.
QDate LeeFecha(const QString& t) {
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return {};
    const QString d = t.mid(0, 2), m = t.mid(3, 2), a = t.mid(6, 4);
    if (!SoloDigitos(d) || !SoloDigitos(m) || !SoloDigitos(a)) return {};
    return QDate(a.toInt(), m.toInt(), d.toInt());
}

}  // namespace

QString Utilitarios::AlineaIzquierda(const QString& texto, int ancho) const {
    if (ancho <= 0) return QString();
    return texto.left(ancho).leftJustified(ancho, u' ');
}

QString Utilitarios::AlineaDerecha(const QString& texto, int ancho) const {
    return texto.rightJustified(qMax(ancho, 0), u' ');
}

QString Utilitarios::CompletaDerecha(const QString& texto, int ancho, const QString& relleno) const {
    if (relleno.isEmpty() || texto.size() >= ancho) return texto;
    return texto.leftJustified(ancho, relleno[0]);
}

QString Utilitarios::CompletaIzquierda(const QString& texto, int ancho, const QString& relleno) const {
    if (relleno.isEmpty() || texto.size() >= ancho) return texto;
    return texto.rightJustified(ancho, relleno[0]);
}

bool Utilitarios::FechaEnRango(const QString& fecha, const QString& desde, const QString& hasta) const {
    const QDate f = LeeFecha(fecha.trimmed());
    if (!f.isValid()) return false;
    const auto cumple = [&f](const QString& limite, bool inferior) {
        const QString l = limite.trimmed();
        if (l.isEmpty()) return true;
        const QDate b = LeeFecha(l);
        if (!b.isValid()) return false;
        return inferior ? f >= b : f <= b;
    };
    return cumple(desde, true) && cumple(hasta, false);
}

int Utilitarios::Modulo11(const QString& digitos) {
    int suma = 0, peso = 2;
    for (int i = digitos.size() - 1; i >= 0; --i) {
        suma += digitos[i].digitValue() * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    const int d = 11 - suma % 11;
    return d == 10 ? 0 : d == 11 ? 1 : d;
}

bool Utilitarios::ValidaRuc(const QString& texto) const {
    const QString r = texto.trimmed();
    if (r.size() != 11 || !SoloDigitos(r)) return false;
    static const QStringList prefijos = {"10", "15", "16", "17", "20"};
    if (!prefijos.contains(r.left(2))) return false;
    return Modulo11(r.left(10)) == r[10].digitValue();
}

QString Utilitarios::DigitoOrden(const QString& control, const QString& cuerpo) {
    QString digitos;
    for (QChar c : control)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    return QString::number(Modulo11(digitos + cuerpo));
}

bool Utilitarios::NumeroOrdenValido(const QString& control, const QString& orden) {
    const QString o = orden.trimmed();
    if (o.size() < 2 || o.size() > 10 || !SoloDigitos(o)) return false;
    if (o.toULongLong() == 0) return false;
    return DigitoOrden(control, o.left(o.size() - 1)) == o.right(1);
}

QString Utilitarios::GeneraNumeroOrden(const QString& control, quint64 secuencia) {
    const QString cuerpo = QString::number(secuencia);
    return cuerpo + DigitoOrden(control, cuerpo);
}

bool Utilitarios::ValidaNumeroOrden(const QString& control, const QString& orden,
                                    const QString& parte2) const {
    const QString p2 = parte2.trimmed();
    if (!p2.isEmpty() && (p2.size() > 15 || !SoloDigitos(p2))) return false;
    return NumeroOrdenValido(control, orden);
}

bool Utilitarios::EsNumerico(const QString& texto, int, int, int) const { return SoloDigitos(texto); }

bool Utilitarios::EsAlfanumerico(const QString& texto, int, int) const {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (!EsLetraAscii(c.unicode()) && !EsDigito(c.unicode())) return false;
    return true;
}

bool Utilitarios::TextoValido(const QString& texto, bool) const {
    for (QChar c : texto)
        if (c.unicode() == kRetroceso || TeclaLetra(c.unicode(), true) == 0) return false;
    return true;
}

bool Utilitarios::ArchivoExiste(const QString& ruta) const {
    if (ruta.trimmed().isEmpty()) return false;
    const QFileInfo f(ruta);
    return f.exists() && f.isFile();
}

int Utilitarios::TeclaNumerica(int tecla, bool permitePunto, int, int) const {
    if (EsDigito(tecla) || tecla == kRetroceso) return tecla;
    if (tecla == '.' && permitePunto) return tecla;
    return 0;
}

int Utilitarios::TeclaAlfanumerica(int tecla, bool permiteBlanco, bool mayusculas) const {
    if (tecla == kRetroceso || EsDigito(tecla)) return tecla;
    if (EsLetraAscii(tecla)) return mayusculas ? TeclaMayuscula(tecla) : tecla;
    if (tecla == ' ' && permiteBlanco) return tecla;
    return 0;
}

int Utilitarios::TeclaLetra(int tecla, bool soloNombre) const {
    if (tecla == kRetroceso || EsDigito(tecla) || EsLetraAscii(tecla) || EsLetraLatina(tecla)) return tecla;
    if (EnSignos(tecla, kSignosNombre)) return tecla;
    if (!soloNombre && EnSignos(tecla, kSignosCorreo)) return tecla;
    return 0;
}

int Utilitarios::TeclaDescripcion(int tecla, int, int) const {
    if (tecla == kRetroceso || EsDigito(tecla) || EsLetraAscii(tecla) || EsLetraLatina(tecla)) return tecla;
    return EnSignos(tecla, kSignosDescripcion) ? tecla : 0;
}

int Utilitarios::TeclaMayuscula(int tecla) const {
    if (tecla >= 'a' && tecla <= 'z') return tecla - 32;
    // Latin-1 lower-case letters sit 32 above their capitals (247 is a sign;
    // 255 has no Latin-1 capital).
    if (tecla >= 224 && tecla <= 254 && tecla != 247) return tecla - 32;
    return tecla;
}

int Utilitarios::MuestraMensaje(const QString& mensaje, const QString& titulo, int, int, int) const {
    return Mensajes::Muestra(mensaje, Msg::Aceptar | Msg::Critico, titulo);
}

QString Utilitarios::DigitoVerificador(const QString& texto) const {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    return texto + QString::number(Modulo11(digitos));
}
