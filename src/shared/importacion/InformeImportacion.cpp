#include "importacion/InformeImportacion.h"

#include <QDir>
#include <QFile>

#include "AjusteColumna.h"
#include "Escritor.h"
#include "Globales.h"
#include "Spool.h"

namespace Importacion {

namespace {
constexpr int kLineasHoja = 50;
constexpr int kX = 100;
constexpr int kY0 = 700;
constexpr int kSalto = 270;
// Characters of a line after its five blanks: as far as the widest heading
// of these reports reaches (the collaboration contracts' underline).
constexpr int kCaracteres = 118;
const QString kNuevaHoja = QStringLiteral("pNuevaHoja");
}  // namespace

InformeImportacion::~InformeImportacion() { Cierra(); }

bool InformeImportacion::Abre(const QString& codigoReporte, const QString& ruc,
                              const CabeceraInforme& cabecera, ErrorSQL* error) {
    Cierra();
    ruc_ = ruc;
    cabecera_ = cabecera;
    iLineaRep = 1;
    iHojaRep = 0;
    cuerpo_ = 0;
    ErrorSQL e;
    archivo_ = RegistraSpool(codigoReporte, 6, ruc, &e, Escritor::Ahora());
    if (archivo_.isEmpty()) {
        if (error) *error = e;
        return false;
    }
    ruta_ = QDir(sRutaRpt).filePath(archivo_);
    if (!Escritor::AbreReporte(ruta_)) {
        const FalloArchivo c = Escritor::CausaFallo();
        if (error) *error = {c.numero, c.texto + QStringLiteral(": ") + ruta_};
        return false;
    }
    sDestino = QStringLiteral("ARCHIVO");
    abierto_ = true;
    CabeceraRep();
    return true;
}

bool InformeImportacion::Cierra() {
    if (!abierto_) return true;
    abierto_ = false;
    return Escritor::CierraReporte();
}

void InformeImportacion::Descarta() {
    Cierra();
    if (!ruta_.isEmpty()) QFile::remove(ruta_);
}

void InformeImportacion::InsertaLineaRep(const QString& linea) {
    // A refused value is quoted as the file holds it, but the report is
    // Windows-1252, which has no minus sign: "−1 500" (U+2212) is written with
    // the dash a spreadsheet program writes in its place in that code page
    // (0x96, "–1 500"), which the importers read as the minus sign too.
    QString texto = linea;
    texto.replace(QChar(0x2212), QChar(0x2013));
    // A line longer than the sheet (a refused value repeated whole) goes on,
    // whole, over the lines below it.
    if (AjusteColumna::Ancho(texto, 8) > AjusteColumna::Ancho(QString(kCaracteres, u'M'), 8)) {
        for (const QString& parte : AjusteColumna::Parte(texto, kCaracteres)) Renglon(parte);
        return;
    }
    Renglon(texto);
}

void InformeImportacion::Renglon(const QString& texto) {
    AgregaPos(kX, kY0 + kSalto * iLineaRep, QStringLiteral("     ") + texto, false, 8, iHojaRep);
    if (iLineaRep > 7) ++cuerpo_;
    ++iLineaRep;
    if (iLineaRep > kLineasHoja) {
        AgregaPos(kX, 0, kNuevaHoja, false, 8, iHojaRep);
        ++iHojaRep;
        iLineaRep = 1;
        CabeceraRep();
    }
}

void InformeImportacion::CabeceraRep() {
    AgregaLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    AgregaLinea(QStringLiteral("<!nHojas!>1<!/nHojas!>"));
    AgregaLinea(QStringLiteral("<!fontsize!>8<!/fontsize!>"));
    AgregaLinea(QStringLiteral("<!bold!>"));
    const QDateTime ahora = Escritor::Ahora();
    InsertaLineaRep(ahora.date().toString(QStringLiteral("dd/MM/yyyy")) + QString(90, u' ') +
                    QStringLiteral("Pag . ") + QString::number(iHojaRep + 1));
    InsertaLineaRep(ahora.time().toString(QStringLiteral("hh:mm:ss")));
    InsertaLineaRep(QString(cabecera_.sangria, u' ') + cabecera_.titulo);
    InsertaLineaRep(QStringLiteral("RUC :") + ruc_);
    InsertaLineaRep(QString());
    InsertaLineaRep(cabecera_.columnas);
    InsertaLineaRep(cabecera_.subrayado);
    AgregaLinea(QStringLiteral("<!/bold!>"));
}

QString Subrayado(std::initializer_list<int> guiones, std::initializer_list<int> blancos) {
    QString s;
    auto b = blancos.begin();
    for (int g : guiones) {
        s += QString(g, u'-');
        if (b != blancos.end()) s += QString(*b++, u' ');
    }
    return s;
}

}  // namespace Importacion
