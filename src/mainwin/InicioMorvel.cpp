#include "InicioMorvel.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrlQuery>

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"

namespace InicioMorvel {

namespace {

// Where the version page lives: our download site.
const char* const kSitioVersion = "https://descargas.orvanto.example";
const char* const kPaginaVersion = "/zov/zovdown/independientes/independientes.htm";

Abridor g_abridor;

// A parameter 044 document-type text: fields at their fixed columns.
struct CampoFijo {
    int columna;  // 1-based
    const char* texto;
};

QString TextoFijo(std::initializer_list<CampoFijo> campos, int largo) {
    QString s(largo, u' ');
    for (const CampoFijo& c : campos) {
        const QString t = QString::fromUtf8(c.texto);
        s.replace(c.columna - 1, t.size(), t);
    }
    return s;
}

QString Funcion044(const char* nombre, const char* corto) {
    return TextoFijo({{1, nombre},
                      {32, corto},
                      {44, "5"},
                      {46, "12"},
                      {49, "111111"},
                      {56, "07"},
                      {59, "111111111111111111111111111111111111111111011"},
                      {126, "1"},
                      {128, "0"},
                      {130, "0"}},
                     130);
}

QString NumeroFormulario() { return sCodFormulario.mid(1); }

}  // namespace

QString TituloPrincipal() {
    return u' ' + NumeroFormulario() + QStringLiteral(" Declaración Pago Anual Impuesto a la Renta ") +
           sEjercicio + QStringLiteral(" 3ra. Categoría e ITF - v 1.0");
}

QString FuncionCarnet() { return Funcion044("CARNET DE IDENTIDAD", "CARNET IDE."); }
QString FuncionPermiso() { return Funcion044("PERMISO TEMPORAL TRAB", "PTP"); }

bool ExisteParametro(const QString& sNumero, const QString& sArgumento) {
    return dbBase.HayFila(QStringLiteral("SELECT 1 FROM Param WHERE Numero=? AND Argumento=?"),
                          {sNumero, sArgumento});
}

void GrabaParametro(const QString& sNumero, const QString& sArgumento, const QString& sFuncion,
                    const QString& sCorrel) {
    if (ExisteParametro(sNumero, sArgumento))
        EjecutaSQL(
            QStringLiteral("UPDATE Param SET Funcion=?, Correl_param=? WHERE Numero=? AND Argumento=?"),
            {sFuncion, sCorrel, sNumero, sArgumento});
    else
        EjecutaSQL(QStringLiteral("INSERT INTO Param VALUES (?,?,?,?)"),
                   {sNumero, sArgumento, sFuncion, sCorrel});
}

void GrabaDocumentos044() {
    GrabaParametro(QStringLiteral("044"), QStringLiteral("101"), FuncionCarnet(), QStringLiteral("000"));
    GrabaParametro(QStringLiteral("044"), QStringLiteral("102"), FuncionPermiso(), QStringLiteral("000"));
}

void BorraDocumentos044() {
    EjecutaSQL(QStringLiteral("DELETE FROM param WHERE Numero='044' AND Argumento='101'"));
    EjecutaSQL(QStringLiteral("DELETE FROM param WHERE Numero='044' AND Argumento='102'"));
}

void IniciaVersion() {
    sVersion = QStringLiteral("1.0");
    sFechaVersion = QStringLiteral("01/01/") + sEjercicio;
    const QVariant f = dbBase.Valor(
        QStringLiteral("SELECT funcion FROM param WHERE numero='856' AND argumento=?"), {sCodFormulario});
    if (!f.isValid()) return;
    const QString t = Vb::Texto(f);
    sVersion = Vb::Mid(t, 1, 3);
    sFechaVersion = Vb::Mid(t, 5, 10);
}

QString RutaAyuda() {
    return ConSeparador(sSysPath) + sCodFormulario + QStringLiteral("/Kv") + NumeroFormulario() +
           QStringLiteral(".hlp");
}

QUrl UrlVersion() {
    const QDate d = Vb::LeeFechaDMA(sFechaVersion);
    QString fecha = d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : sFechaVersion;
    fecha.remove(u'/');
    QUrl url(QString::fromLatin1(kSitioVersion));
    url.setPath(QString::fromLatin1(kPaginaVersion));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("p"), sCodFormulario);
    q.addQueryItem(QStringLiteral("v"), sVersion);
    q.addQueryItem(QStringLiteral("f"), fecha);
    url.setQuery(q);
    url.setFragment(QStringLiteral("p") + NumeroFormulario());
    return url;
}

void FijaAbridor(Abridor a) { g_abridor = std::move(a); }

bool Abre(const QUrl& url) { return g_abridor ? g_abridor(url) : QDesktopServices::openUrl(url); }

void MostrarHelp() {
    const QString ruta = RutaAyuda();
    if (!QFileInfo(ruta).isFile()) {
        Mensajes::Advertencia(QStringLiteral("No se encontró el archivo de ayuda:\n") + ruta,
                              QStringLiteral("Ayuda"));
        return;
    }
    if (!Abre(QUrl::fromLocalFile(ruta)))
        Mensajes::Advertencia(QStringLiteral("No se pudo abrir el archivo de ayuda:\n") + ruta,
                              QStringLiteral("Ayuda"));
}

void AbreVersion() {
    // Without a browser nothing would open: the user is told where to look.
    const QUrl url = UrlVersion();
    if (!Abre(url))
        Mensajes::Advertencia(QStringLiteral("No se pudo abrir la página de la versión:\n") + url.toString(),
                              QStringLiteral("Verificar Versión"));
}

}  // namespace InicioMorvel
