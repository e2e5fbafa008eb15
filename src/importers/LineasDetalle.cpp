#include "LineasDetalle.h"

#include "Globales.h"
#include "TextoWin.h"
#include "Vb.h"

namespace Importadores {

namespace {

const DefinicionTipo kTipos[] = {
    {"3", 3, "RPJ110", "", "GASTOSREP.TXT", "GASTOSREP.xls", true, "grdgastosPresent", false},
    {"5", 5, "RPJ111", "Importar detalle de exportaciones", "EXPORTACIONES.TXT", "EXPORTACIONES.xls", true,
     "grdExportaciones", false},
    {"6", 10, "RPJ112", "K", "", "", false, nullptr, true},
    {"7", 10, "RPJ112", "K", "", "", false, nullptr, true},
    {"8", 6, "RPJ112", "K", "", "", false, nullptr, true},
    {"9", 2, "RPJ112", "K", "", "", false, nullptr, true},
    {"10", 2, "RPJ112", "K", "", "", false, nullptr, true},
    {"11", 6, "RPJ113", "Importar detalle de alquileres", "ALQUILERES.TXT", "ALQUILERES.xls", false, nullptr,
     false},
    {"12", 7, "RPJ105", "Importar detalle de Contratos de Colaboración", "COLABORA.TXT", "COLABORA.xls", true,
     "grdColabEmpresarial", false},
};

QString Prefijo(const QString& sRuc) { return sCodFormulario + sEjercicio + sRuc; }

}  // namespace

const DefinicionTipo* BuscaTipo(const QString& sTipo) {
    for (const DefinicionTipo& d : kTipos)
        if (sTipo == QLatin1String(d.sTipo)) return &d;
    return nullptr;
}

QString NombreTexto(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla) {
    if (*d.texto == '\0') return Prefijo(sRuc) + sCasilla + QStringLiteral(".TXT");
    return Prefijo(sRuc) + QString::fromLatin1(d.texto);
}

QString NombreLibro(const DefinicionTipo& d, const QString& sRuc, const QString& sCasilla) {
    if (*d.libro == '\0') return Prefijo(sRuc) + sCasilla + QStringLiteral(".XLS");
    return Prefijo(sRuc) + QString::fromLatin1(d.libro);
}

QString CaptionTipo(const DefinicionTipo& d, const QString& sCasilla) {
    if (QLatin1String(d.caption) == QLatin1String("K"))
        return QStringLiteral("Importar detalle de la casilla ") + sCasilla;
    return QString::fromUtf8(d.caption);
}

Importacion::CabeceraInforme CabeceraTipo(const QString& sTipo, const QString& sCasilla) {
    using Importacion::Subrayado;
    const QString documentos = QStringLiteral("Tipo Documento   Número Documento    Descripción Error");
    const QString rayaDocumentos = Subrayado({14, 17, 77}, {3, 3});
    const int k = sTipo.toInt();
    if (k == 3)
        return {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE GASTOS DE REPRESENTACIÓN"), documentos,
                rayaDocumentos};
    if (k == 5)
        return {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE EXPORTACIONES"),
                QStringLiteral("Fecha Embarque  Número de DAM        Descripción Error"), rayaDocumentos};
    if (k >= 6 && k <= 10)
        return {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLA ") + sCasilla,
                QStringLiteral("Periodo       Montos      Descripción Error"),
                Subrayado({9, 13, 77}, {1, 3})};
    if (k == 11)
        return {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE ALQUILERES"), documentos, rayaDocumentos};
    return {QStringLiteral("ERRORES AL IMPORTAR CONTRATOS DE COLABORACIÓN"),
            QStringLiteral("Correlativo, Descripción, Tipo y Número de Doc.      Descripción Error"),
            Subrayado({49, 65}, {4})};
}

bool EsPorcentajeEscrito(const QString& t) {
    int cifras = 0, puntos = 0;
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9')
            ++cifras;
        else if (c == u'.')
            ++puntos;
        else
            return false;
    }
    return cifras > 0 && puntos <= 1;
}

QString CaracterNoAdmitido(const QString& nombre, int campo) {
    for (const char32_t u : nombre.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if (oUtilidad.TextoValido(c, true)) continue;
        // The report is Windows-1252: a character it lacks would show as "?".
        const bool visible = QChar::isPrint(u) && !QChar::isSpace(u) &&
                             (u == U'?' || (c.size() == 1 && TextoWin::CodigoAnsi(c[0]) != '?'));
        const QString dicho =
            visible ? QStringLiteral("\"") + c + QStringLiteral("\"")
                    : QStringLiteral("U+") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
        return QStringLiteral(" El campo %1 tiene el carácter %2, que un nombre no admite.")
            .arg(campo)
            .arg(dicho);
    }
    return QString();
}

QString PorcentajeGuardado(const QString& t) {
    if (!EsPorcentajeEscrito(t)) return t;
    return Vb::Formato(Importacion::ValorNumerico(t), QStringLiteral("##0.00"));
}

bool DecimalesDeMas(const QString& t, const Decimal& valor, bool todoSinPunto) {
    const qsizetype punto = t.indexOf(u'.');
    if (t.isEmpty() || valor >= Decimal(100) || (punto < 0 && !todoSinPunto)) return false;
    return t.size() - (punto + 1) > 2;
}

std::unique_ptr<Importacion::TipoLinea> CreaTipoDetalle(const QString& sTipo, const QString& sRuc,
                                                        const QString&) {
    if (!BuscaTipo(sTipo)) return nullptr;
    const int k = sTipo.toInt();
    switch (k) {
        case 3:
            return CreaGastos(sRuc);
        case 5:
            return CreaExportaciones(sRuc);
        case 6:
        case 7:
            return CreaActivos(sTipo);
        case 8:
        case 9:
        case 10:
            return CreaPagos(sTipo);
        case 11:
            return CreaAlquileres(sRuc);
        case 12:
            return CreaColabora(sRuc);
        default:
            return nullptr;
    }
}

}  // namespace Importadores
