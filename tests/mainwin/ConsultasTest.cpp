#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "Base.h"
#include "Consultas.h"
#include "DiscoPequeno.h"
#include "Entorno.h"
#include "Globales.h"
#include "Impresion.h"
#include "ImprimeInconsistencias.h"
#include "Pantalla.h"
#include "TextoWin.h"

namespace {

class Consultas : public PruebaConBase {
protected:
    void Param(const char* numero, const char* argumento, const char* funcion) {
        dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero=? AND Argumento=?",
                       {QString::fromLatin1(numero), QString::fromUtf8(argumento)});
        ASSERT_FALSE(dbBase
                         .Ejecuta("INSERT INTO PARAM VALUES(?,?,?,'0')",
                                  {QString::fromLatin1(numero), QString::fromUtf8(argumento),
                                   QString::fromUtf8(funcion)})
                         .Hay());
    }
    QStringList Filas(short modo) {
        iOpcionMenu = modo;
        FrmConsultas f;
        f.Carga();
        QStringList l;
        for (int i = 0; i < f.Filas(); ++i) l << f.Texto(i, 0) + u'|' + f.Texto(i, 1);
        titulo_ = f.windowTitle();
        cabecera_ = f.grdBancos->model()->headerData(0, Qt::Horizontal).toString() + u'|' +
                    f.grdBancos->model()->headerData(1, Qt::Horizontal).toString();
        habilitada_ = f.grdBancos->isEnabled();
        return l;
    }
    QString titulo_, cabecera_;
    bool habilitada_ = false;
};

TEST_F(Consultas, BancosSinElCodigo00) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='004'");
    Param("004", "00", "NINGUNO");
    Param("004", "00   ", "NINGUNO CON BLANCOS");
    Param("004", "02", "BANCO DE CREDITO DEL PERU                 QUE SE CORTA AQUI");
    Param("004", "11", "BANCO CONTINENTAL");
    const QStringList filas = Filas(1);
    EXPECT_EQ(titulo_, "Bancos");
    EXPECT_EQ(cabecera_, "Código|Descripción");
    EXPECT_EQ(filas.size(), 2);
    EXPECT_TRUE(filas.contains("02|BANCO DE CREDITO DEL PERU           "));
    EXPECT_TRUE(filas.contains("11|BANCO CONTINENTAL"));
}

TEST_F(Consultas, UitComoFechaYValor) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='404'");
    Param("404", "20190101", "000000004200 UIT 2019");
    Param("404", "20180101", "4150");
    EXPECT_EQ(Filas(3), (QStringList{"01/01/2019|4200", "01/01/2018|4150"}));
    EXPECT_EQ(titulo_, "UIT");
    EXPECT_EQ(cabecera_, "Fecha|Valor");
}

TEST_F(Consultas, PaisesPorNombreYListaVaciaDeshabilitada) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='976'");
    EXPECT_TRUE(Filas(2).isEmpty());
    EXPECT_FALSE(habilitada_);
    Param("976", "9589", "PERU");
    Param("976", "9013", "ALEMANIA");
    EXPECT_EQ(Filas(2), (QStringList{"9013|ALEMANIA", "9589|PERU"}));
    EXPECT_EQ(titulo_, "Paises");
    EXPECT_TRUE(habilitada_);
}

TEST_F(Consultas, AcercaDeTomaSoloLaFechaDel856) {
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='856'");
    for (const char* funcion : {(const char*)nullptr, "7.3 20/06/2020"}) {
        if (funcion) Param("856", "0QVZ", funcion);
        frmAcercade a;
        a.Carga();
        EXPECT_EQ(a.txtVersion->text(), "Versión 1.0");
        EXPECT_EQ(a.Text1->text(), "Renta Anual 2019 3ra Categoría e ITF");
        EXPECT_EQ(a.Text3->text(),
                  funcion ? QString("Actualización al 20/06/2020") : QString("Actualización al "));
    }
}

TEST_F(Consultas, ListaDeInconsistenciasTalComoSeEscribio) {
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, {"Casilla 100: falta el año", "", "Última línea"}));
    sRespuesta.clear();
    FrmConsist f;
    f.Carga();
    EXPECT_EQ(f.TxtPreliminar->toPlainText(), "Casilla 100: falta el año\n\nÚltima línea\n");
    f.reject();  // no close box
    EXPECT_TRUE(sRespuesta.isEmpty());
    f.CmdGrabar->click();
    EXPECT_EQ(sRespuesta, "A");
}

// Enter, wherever the list stands, accepts it; printing it is only its
// button's doing (a machine without a printer would answer Enter with the
// printer's error).
TEST_F(Consultas, EnterAceptaLaListaSinImprimirla) {
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, {"Casilla 100: falta el año"}));
    Impresion::FijaFuenteImpresora([] { return QPrinterInfo(); });
    sRespuesta.clear();
    FrmConsist f;
    f.Carga();
    f.show();
    QApplication::setActiveWindow(&f);
    f.TxtPreliminar->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Impresion::FijaFuenteImpresora({});
    EXPECT_EQ(sRespuesta, "A");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
}

// A message longer than the list is wide is read whole without scrolling
// sideways, on the smallest screen the program is used on: it goes on in the
// next lines of the list, each within the list's width.
TEST_F(Consultas, UnaInconsistenciaLargaSeLeeEnteraSinDesplazarseAlCostado) {
    const QString larga = QStringLiteral(
        "Casilla 107: El importe de la casilla no coincide con la suma de los importes de su detalle; "
        "por favor verificar esta información para evitar inconsistencias al presentar la declaración "
        "(archivo /home/usuario/orvanto/TMP/0QVZ2019201023456740000000000000000000000000000000001.TXT).");
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, {larga, "Casilla 100: falta el año"}));
    QScreen* pantalla = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("pantalla1024x768")) pantalla = s;
    ASSERT_NE(pantalla, nullptr);
    const QRect area = pantalla->geometry();
    Pantalla::FijaArea([area] { return area; });
    FrmConsist f;
    f.Carga();
    Pantalla::Ajusta(&f);
    f.show();
    QApplication::processEvents();
    Pantalla::FijaArea({});
    EXPECT_TRUE(area.contains(f.frameGeometry()));
    QPlainTextEdit* lista = f.TxtPreliminar;
    EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
    EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
    const QTextBlock bloque = lista->document()->firstBlock();
    ASSERT_EQ(bloque.text(), larga);
    const QTextLayout* capa = bloque.layout();
    ASSERT_NE(capa, nullptr);
    EXPECT_GT(capa->lineCount(), 1);
    QString leido;
    for (int i = 0; i < capa->lineCount(); ++i) {
        const QTextLine linea = capa->lineAt(i);
        EXPECT_LE(linea.naturalTextRect().right(), lista->viewport()->width()) << "line " << i;
        leido += larga.mid(linea.textStart(), linea.textLength());
    }
    EXPECT_EQ(leido, larga);
    f.CmdGrabar->click();
    EXPECT_EQ(sRespuesta, "A");
}

// ---------------------------------------------------------------- printing the list

using Inconsistencias::Trazo;

QStringList Textos(const Inconsistencias::Pagina& p) {
    QStringList l;
    for (const Trazo& t : p)
        if (t.tipo == Trazo::Texto) l << QStringLiteral("%1,%2:%3").arg(t.x).arg(t.y).arg(t.texto);
    return l;
}
QStringList Lineas(const Inconsistencias::Pagina& p) {
    QStringList l;
    for (const Trazo& t : p)
        if (t.tipo == Trazo::Linea) l << QStringLiteral("%1,%2-%3,%4").arg(t.x).arg(t.y).arg(t.x2).arg(t.y2);
    return l;
}
const QDateTime kAhora(QDate(2020, 3, 9), QTime(14, 5, 7));

TEST(DisenoInconsistencias, TresLineasNumeradasConCuentaYMarco) {
    const auto paginas = Inconsistencias::Diseno({"uno", "", "tres"}, kAhora);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(
        Textos(paginas[0]),
        (QStringList{"400,300:09/03/2020", "4500,300:INCONSISTENCIAS DETECTADAS ", "400,570:14:05:07",
                     "3500,570:DECLARACIÓN PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2006", "400,1000:1. uno",
                     "400,1270:2. ", "400,1540:3. tres", "500,1810: Inconsistencias Detectadas : 3"}));
    EXPECT_EQ(Lineas(paginas[0]), (QStringList{"300,720-300,2080", "10000,720-10000,2080",
                                               "300,720-10000,720", "300,2080-10000,2080"}));
}

TEST(DisenoInconsistencias, ListaVaciaYListaLargaQueSigueEnOtraPagina) {
    const auto vacia = Inconsistencias::Diseno({}, kAhora);
    ASSERT_EQ(vacia.size(), 1u);
    EXPECT_EQ(Textos(vacia[0]).last(), "500,1000: Inconsistencias Detectadas : 0");
    EXPECT_EQ(Lineas(vacia[0]).first(), "300,720-300,1270");

    QStringList largas;
    for (int i = 1; i <= 45; ++i) largas << QStringLiteral("mensaje %1").arg(i);
    const auto paginas = Inconsistencias::Diseno(largas, kAhora);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(Textos(paginas[0]).last(), "400,11530:40. mensaje 40");
    EXPECT_TRUE(Lineas(paginas[0]).isEmpty());
    EXPECT_EQ(Textos(paginas[1]).first(), "400,1000:41. mensaje 41") << "the position starts again";
    EXPECT_EQ(Textos(paginas[1]).last(), "500,2350: Inconsistencias Detectadas : 45");
    EXPECT_EQ(Lineas(paginas[1]).first(), "300,720-300,2620");
    // Exactly one page full: no empty page after it.
    EXPECT_EQ(Inconsistencias::Diseno(largas.mid(0, 40), kAhora).size(), 1u);
}

class ImpresionLista : public PruebaSinBase {};

TEST_F(ImpresionLista, SeImprimeEnPdfYUnArchivoQueFaltaSeDice) {
    QStringList lineas;
    for (int i = 0; i < 50; ++i) lineas << QStringLiteral("Casilla %1 inconsistente").arg(100 + i);
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, lineas));
    const QString pdf = Carpeta() + "lista.pdf";
    EXPECT_TRUE(Inconsistencias::ImprimeInconsistencias(pdf, kAhora));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    EXPECT_EQ(datos.count("/Type /Page\n") + datos.count("/Type /Page\r") + datos.count("/Type /Page "), 2);
    EXPECT_TRUE(mensajes_->mensajes.empty());

    sArchivoSalida = Carpeta() + "NoEsta.txt";
    EXPECT_FALSE(Inconsistencias::ImprimeInconsistencias(pdf, kAhora));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].titulo, "Impresión");
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith("Error Técnico : (53) "));
}

// A desktop without a printer: the list's "Imprimir" says so, as the
// declaration's print does, and offers to write the list to a PDF file.
TEST_F(ImpresionLista, SinImpresoraOfreceElPdfComoLaDeclaracion) {
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, {"Casilla 100: falta el año", "Casilla 101: falta el mes"}));
    Impresion::FijaFuenteImpresora([] { return QPrinterInfo(); });
    const QString elegido = Carpeta() + "lista.pdf";
    QString sugerido;
    Impresion::FijaSelectorPdf([&](const QString& s) {
        sugerido = s;
        return elegido;
    });
    FrmConsist f;
    f.Carga();
    struct Caso {
        int respuesta;
        bool escribe;
    } casos[] = {{Msg::RNo, false}, {Msg::RSi, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        mensajes_->Limpia();
        mensajes_->Responde(c.respuesta);
        f.cmdImprimir->click();
        ASSERT_EQ(mensajes_->mensajes.size(), c.escribe ? 3u : 2u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, "No existe una impresora seleccionada.Verifique.");
        EXPECT_EQ(mensajes_->mensajes[0].titulo, "Impresión");
        EXPECT_EQ(mensajes_->mensajes[1].Icono(), Msg::Pregunta);
        EXPECT_TRUE(mensajes_->mensajes[1].texto.contains("PDF")) << mensajes_->mensajes[1].texto.toStdString();
        EXPECT_EQ(QFile::exists(elegido), c.escribe);
    }
    EXPECT_EQ(mensajes_->mensajes.back().texto, "Las páginas del reporte se guardaron en el archivo " + elegido + ".");
    EXPECT_EQ(sugerido, Carpeta() + "Mens.pdf");
    QFile pdf(elegido);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    Impresion::FijaFuenteImpresora({});
    Impresion::FijaSelectorPdf({});
}

// The list saved as a PDF into a folder of a full disk (a real small file
// system, filled): as the declaration's pages, the message names the cause
// and the file, and no file is left of it.
TEST_F(ImpresionLista, UnPdfEnDiscoLlenoDiceLaCausaYNoQueda) {
    sArchivoSalida = Carpeta() + "Mens.txt";
    ASSERT_TRUE(TextoWin::EscribeArchivo(sArchivoSalida, {"Casilla 100: falta el año"}));
    const QString carpeta = Carpeta() + "lleno";
    DiscoPequeno disco(carpeta);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().toStdString();
    ASSERT_TRUE(disco.Llena()) << disco.Motivo().toStdString();
    const QString elegido = carpeta + "/lista.pdf";
    Impresion::FijaFuenteImpresora([] { return QPrinterInfo(); });
    Impresion::FijaSelectorPdf([&](const QString&) { return elegido; });
    FrmConsist f;
    f.Carga();
    mensajes_->Responde(Msg::RSi);
    f.cmdImprimir->click();
    Impresion::FijaFuenteImpresora({});
    Impresion::FijaSelectorPdf({});
    ASSERT_EQ(mensajes_->mensajes.size(), 3u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[2].texto,
              "Error Técnico : ( 61) Disco lleno\nNo se pudo escribir " + elegido);
    EXPECT_EQ(mensajes_->mensajes[2].titulo, "Impresión");
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"relleno"});
}

}  // namespace
