#include "EntradaCasillas.h"

#include <QRegularExpression>
#include <QSet>

#include "ModeloCasillas.h"
#include "Vb.h"

namespace Casillas {

namespace {

QSet<int> Conjunto(std::initializer_list<int> l) { return QSet<int>(l); }

const QSet<int>& Asistentes() {
    static const QSet<int> k = Conjunto({103, 105, 108, 123, 125, 126, 127, 128, 129, 130, 131, 136, 227, 278, 301,
                                         303, 304, 317, 328, 335, 337, 361, 362, 364, 365, 367, 380, 381, 382, 383,
                                         404, 405, 407, 408, 461, 464, 473, 475, 476, 477, 486, 876, 877});
    return k;
}

bool EsNumeroCasilla(const QString& t) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(-?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?|\\((\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?\\))\\s*$"));
    return re.match(t).hasMatch();
}

// Bare digits: the text through a pattern, its numeric value without sign.
QString Digitos(const QString& texto, const char* patron) {
    return ValorPlano(FormatoTexto(texto, QString::fromLatin1(patron))).Abs().Texto();
}

// Characters 68 to 70 of the document-type item: the length of its numbers.
int LargoTipoDoc(const QString& tipoDoc) { return static_cast<int>(Vb::Val(Vb::Mid(tipoDoc, 68, 3))); }

const QSet<int>& ParentesisAlEntrar() {
    static const QSet<int> k = Conjunto({123, 124, 125, 126, 129, 131, 134, 136, 141, 143, 144, 163, 303, 326, 353,
                                         355, 367, 376, 386, 387, 417, 422, 424, 462, 464, 467, 468, 469, 471, 472,
                                         478, 480, 483, 485, 486, 489, 490, 493});
    return k;
}

const QSet<int>& ParentesisAlSalir() {
    static const QSet<int> k = Conjunto({101, 105, 107, 108, 111, 123, 124, 125, 126, 128, 129, 134, 136, 141, 143,
                                         144, 163, 303, 326, 353, 355, 367, 376, 386, 387, 417, 422, 424, 462, 464,
                                         467, 468, 469, 471, 472, 478, 480, 483, 485, 489, 490, 493});
    return k;
}

// The totals whose calculation, and a reopen, show a negative figure in
// parentheses.
const QSet<int>& ConSignoAlSalir() {
    static const QSet<int> k = Conjunto({330, 342, 356, 358, 390, 425, 426, 505, 506, 565});
    return k;
}

// What a bracketed box holds when the focus leaves it. A bare number is read
// as typed. An amount already formatted is read by the box's reading rule: an
// assistant's total written into the box ("1,600") or an amount left twice
// without being entered ("(175)") would otherwise read up to its first
// separator (1, or 0). Bracketed, it is these boxes' display of its absolute amount.
Decimal ValorAlSalir(const QString& texto) {
    static const QRegularExpression desnudo(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d*\\s*$"));
    if (desnudo.match(texto).hasMatch()) return ValorPlano(texto);
    const Decimal v = Lee(texto);
    return texto.contains(QLatin1Char('(')) ? v.Abs() : v;
}

}  // namespace

QString FormatoTexto(const QString& texto, const QString& patron) {
    if (!EsNumeroCasilla(texto)) return texto;
    QString t = texto.trimmed();
    bool negativo = t.startsWith(QLatin1Char('(')) || t.startsWith(QLatin1Char('-'));
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('-')).remove(QLatin1Char(','));
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    Decimal d;
    Decimal::Lee(t, &d);
    return Vb::Formato(negativo ? -d : d, patron);
}

bool EsAsistente(int n) { return Asistentes().contains(n); }

bool TeclaAbreAsistente(int n, int tecla, bool bHistorico) {
    if (!EsAsistente(n)) return false;
    if (n == 464) return tecla == kEnter;
    if (n == 227 && bHistorico && tecla == kEnter) return false;
    return tecla == kEnter || tecla == kRetroceso || (tecla >= '0' && tecla <= '9');
}

int FiltraTecla(int n, int tecla, const QString& tipoDocRepLegal) {
    if (n == 137) return (tecla == '1' || tecla == '2' || tecla == kRetroceso) ? tecla : 0;
    const bool digito = tecla >= '0' && tecla <= '9';
    if (tecla == kRetroceso || digito) return tecla;
    auto mayuscula = [](int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    const int u = mayuscula(tecla);
    const bool letra = u >= 'A' && u <= 'Z';
    if (n == 211 || n == 225 || n == 687)
        return (letra || u == '-' || u == '.' || u == '/' || u == ' ') ? u : 0;
    if (n == 226) return (letra && Vb::Val(Vb::Mid(tipoDocRepLegal, 71, 1)) == 0) ? u : 0;
    if (n == 201 || n == 216 || n == 222 || n == 227) return (letra || u == ' ') ? u : 0;
    return 0;
}

TextoFoco AlEntrar(int n, const QString& texto, const QString& tipoDocRepLegal) {
    const bool vacio = texto.trimmed().isEmpty();
    if (n == 105 || n == 108 || n == 128) return {vacio ? texto : Digitos(texto, "################"), 17};
    if (n == 328 || n == 383) return {vacio ? texto : Digitos(texto, "################"), 19};
    if (ParentesisAlEntrar().contains(n)) return {vacio ? texto : Digitos(texto, "################"), 12};
    // An empty box stays empty: a "0" there would set off the calculation
    // (an empty box and a zero are not alike to it) on a mere visit.
    if (QSet<int>{101, 107, 111, 127, 130, 138, 279}.contains(n))
        return {vacio ? texto : Digitos(texto, "############"), 12};
    if (n == 103) return {FormatoTexto(texto, QStringLiteral("###########0")), 15};
    if (n == 113) return {FormatoTexto(texto, QStringLiteral("###########0")), 17};
    if (n == 137) return {texto, 1};
    if (QSet<int>{201, 211, 216, 222, 225, 687}.contains(n)) return {texto, 12};
    if (n == 207) return {texto, 8};
    if (n == 208) return {FormatoTexto(texto, QStringLiteral("###########")), 11};
    if (n == 224) return {texto, 10};
    if (n == 226) {
        const int largo = LargoTipoDoc(tipoDocRepLegal);
        return {texto, largo == 0 ? 8 : largo};
    }
    if (QSet<int>{228, 238, 275, 276, 277}.contains(n)) return {FormatoTexto(texto, QStringLiteral("#0")), 2};
    if (n == 317) return {texto, 20};
    return {FormatoTexto(texto, QStringLiteral("###########0")), 12};
}

namespace {
// Boxes that show their figure between parentheses, an empty one as "(0)".
const QSet<int>& SiempreEntreParentesis() {
    static const QSet<int> k = {127, 130, 131, 138, 227, 279};
    return k;
}
}  // namespace

// Boxes that show their figure, whatever its sign, between parentheses: the
// "5" typed and the "(5)" shown are one figure. The balance sheet's
// deductions are among them (their totals read them so); the income tax's
// own deductions are not: their calculation shows them otherwise.
bool ParentesisSinSigno(int n) {
    static const QSet<int> balance = {303, 326, 353, 355, 367, 376, 386, 387, 417, 422, 424};
    return SiempreEntreParentesis().contains(n) || balance.contains(n) || n == 328 || n == 383 || n == 486;
}

TextoFoco AlSalir(int n, const QString& texto, bool habilitada, const QString& tipoDocRepLegal) {
    TextoFoco r;
    const bool vacio = texto.trimmed().isEmpty();
    const QString paren = QString::fromLatin1(kParentesis);
    if (!habilitada) {
        r = {FormatoTexto(texto, QString::fromLatin1(kConSigno)), 18};
    } else if (ParentesisAlSalir().contains(n)) {
        // The parentheses are the box's sign: a negative amount an assistant
        // gave shows as any other, never as "-(1,234)", a text no save reads.
        r = {vacio ? texto : Vb::Formato(ValorAlSalir(texto).Abs(), paren), 17};
    } else if (n == 328 || n == 383 || n == 486) {
        r = {vacio ? texto : Vb::Formato(ValorAlSalir(texto).Abs(), paren), 19};
    } else if (SiempreEntreParentesis().contains(n)) {
        r = {Vb::Formato(ValorAlSalir(texto).Abs(), paren), 17};
    } else if (ConSignoAlSalir().contains(n)) {
        r = {FormatoTexto(texto, QString::fromLatin1(kConSigno)), 17};
    } else if (n == 113) {
        // The tax shows grouped, as its calculation and a stored return show
        // it; the typing limit stays as the focus set it.
        r = {FormatoTexto(texto, QStringLiteral("#####,###,###,##0")), -1};
    } else if (QSet<int>{201, 211, 216, 222, 224, 225, 687}.contains(n)) {
        r = {texto, -1};
    } else if (n == 207) {
        r = {texto, 8};
    } else if (n == 208) {
        r = {FormatoTexto(texto, QStringLiteral("###########")), 11};
    } else if (n == 226) {
        r = {texto, LargoTipoDoc(tipoDocRepLegal)};
    } else {
        r = {FormatoTexto(texto, QStringLiteral("#####,###,###,##0")), 17};
    }
    r.texto = r.texto.trimmed();
    return r;
}

Ayuda AyudaGeneral(bool pestanaComplementaria) {
    if (pestanaComplementaria)
        return {false, true, QStringLiteral("El registro de esta información es de caracter obligatorio"),
                QStringLiteral("en los conceptos que le correspondan."), true, true};
    return {false, true, QStringLiteral("Anotar los importes en soles sin considerar céntimos."), QString(), true, true};
}

Ayuda AyudaCasilla(int n, const DatosAyuda& d) {
    struct Formula {
        int casilla;
        const char* l1;
        const char* l2;  // nullptr: the second line stays
    };
    static const Formula kFormulas[] = {
        {100, "c100 = c487", ""},
        {101, "c101 = c489", ""},
        {106, "c106 = c100 - c101 + c103 - c105", "(Si es negativo ‘0’)"},
        {107, "c107 = c100 - c101 + c103 - c105", "(Si es positivo ‘0’)"},
        {110, "c110 = c106 - c108", "(Si es negativo ‘0’)"},
        {138, "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)", nullptr},
        {139, "c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)", nullptr},
        {146, "c146 = c505 - c141 - c144 + c145", ""},
        {157, "c157 = c155 - c156", ""},
        {165, "c165 = c565 - c163 + c164", ""},
        {330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
         "c314+c315+c316+c317-c328+c325-c326+c327+c329"},
        {342, "c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341", ""},
        {356, "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355", ""},
        {358, "c358 = c342 + c356", ""},
        {463, "c463 = c461 - c462", ""},
        {466, "c466 = c463 - c464", "(Si es negativo ‘0’)"},
        {467, "c467 = c463 - c464", "(Si es positivo ‘0’)"},
        {470, "c470 = c466 - c467 - c468 - c469", "(Si es negativo ‘0’)"},
        {471, "c471 = c466 - c467 - c468 - c469", "(Si es positivo ‘0’)"},
        {484, "c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483", "(Si es negativo ‘0’)"},
        {485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483 ", "(Si es positivo ‘0’)"},
        {487, "c487 = c484 - c485 - c486", "(Si es negativo ‘0’)"},
        {489, "c489 = c484 - c485 - c486", "(Si es positivo ‘0’)"},
        {492, "c492 = c487 - c489 - c490", "(Si es negativo ‘0’)"},
        {493, "c493 = c487 - c489 - c490", "(Si es positivo ‘0’)"},
        {504, "c504 = c113 - c123 - c136 - c134 - c125", "(Si es negativo ‘0’)"},
        {505, "c505 = c139 + c142", nullptr},
        {565, "c565 = c161", nullptr},
    };
    for (const Formula& f : kFormulas) {
        if (f.casilla != n) continue;
        return {true, true, QString::fromUtf8(f.l1), f.l2 ? QString::fromUtf8(f.l2) : QString(), true, f.l2 != nullptr};
    }
    if (n == 111)
        return {true, true,
                QStringLiteral("c111=(c106 ó cas 107)+MIN(Cas 107,Cas 120))-Tot. saldo Pérd. al 31/12/") + d.sEjercicio +
                    QStringLiteral(" Si cas108 >= cas106"),
                QStringLiteral("c111 =  - (Total saldo de Pérdidas al 31/12/") + d.sEjercicio +
                    QStringLiteral(" - c108)") + QString(24, QLatin1Char(' ')) + QStringLiteral("Si cas108 < cas106"),
                true, true};
    if (n == 113) {
        QString l1;
        if (d.exonerado) l1 = QStringLiteral("c113 = 0");
        else if (!d.convenio && !d.noDomiciliado) l1 = QStringLiteral("c113 = c110 * ") + d.sTasaRenta + QStringLiteral(" %");
        return {true, true, l1, QString(), true, true};
    }
    if (n == 610) return {false, false, QString(), QString(), true, true};
    return AyudaGeneral(d.pestanaComplementaria);
}

}  // namespace Casillas
