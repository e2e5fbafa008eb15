// A print whose report file cannot be written, in every road that writes one:
// the declaration report, its annexes, the earlier edition's page run and an
// import's error report. The user is told the cause by its number and text,
// and the SPOOL table and the report folder are as they were before.
#include <QDir>
#include <QFile>

#include "ApoyoDialogo.h"
#include "CausasArchivo.h"
#include "DatosAnexos.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "RegistraImportadores.h"
#include "Reportes.h"

namespace {

// The print roads, how each words a failure's cause ("%1" its number, "%2"
// its text), and whether it names the file too (the print job and the
// import do, as the summary program does).
enum Camino { Declaracion, Anexos, PreviaAnterior, Importacion };
struct Road {
    const char* nombre;
    const char* mensaje;
    bool nombraArchivo;
};
const Road kCaminos[] = {{"Declaracion", "Error Técnico : ( %1) %2", true},
                         {"Anexos", "Error Técnico : ( %1) %2", true},
                         {"PreviaAnterior", "Error Número %1 - %2", false},
                         {"Importacion", "Error Número %1 - %2", true}};

// The cause the test provokes: a full disk for real (the file the print will
// write is a link to /dev/full, which takes no byte) or a read-only report
// folder through the file layer's test file system.
struct Falla {
    const char* nombre;
    bool discoLleno;
    int numero;
    const char* texto;
};
const Falla kFallas[] = {{"DiscoLleno", true, 61, "Disco lleno"}, {"SoloLectura", false, 70, "Permiso denegado"}};
void PrintTo(const Falla& f, std::ostream* os) { *os << f.nombre; }

class FallosImpresion : public ConAnexos,
                        public ::testing::WithParamInterface<std::tuple<Camino, Falla>> {
protected:
    void SetUp() override {
        ConAnexos::SetUp();
        RegistraReportesVentanas();
        RegistraImportadoresVentanas();
        QDir().mkpath(sRutaRpt);
        SiembraDeclaracion("MINERA ANDINA SAC");
        Casilla(870, "2");
        Casilla(536, "1500");
        Casilla(870, "1", "001");
        sSysUser = QStringLiteral("ADMIN");
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("impreso.pdf"));
        // An earlier report of another program stays as it is.
        Ejecuta("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, usuario, TIP_DOC_D, Doc_id_d) "
                "VALUES ('RPJ106', '000001', '00000041.PRN', '2020-01-01', 'ADMIN', 6, ?)",
                {kRucReporte});
        QFile previo(QDir(sRutaRpt).filePath(QStringLiteral("00000041.PRN")));
        ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
        previo.write("<!font!>Courier New<!/font!>\r\n");
        previo.close();
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        QFile datos(carpeta_ + QStringLiteral("/0QVZ2019") + kRucReporte + QStringLiteral("ALQUILERES.TXT"));
        ASSERT_TRUE(datos.open(QIODevice::WriteOnly));
        datos.write("1|11111111|100|2|||\r\n1|2222|200|2|||\r\n");
        datos.close();
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        VentanaImportacion::FijaCarpetaInicial(QString());
        Impresion::FijaArchivoPdf(QString());
        ConAnexos::TearDown();
    }

    static QStringList Spool() {
        QStringList r;
        QSqlQuery q = dbBase.Consulta("SELECT CodRep || '|' || Secuencia || '|' || Archivo FROM SPOOL ORDER BY 1");
        while (q.next()) r << q.value(0).toString();
        return r;
    }
    static QStringList Rpt() { return QDir(sRutaRpt).entryList(QDir::Files | QDir::System, QDir::Name); }

    // The earlier edition's preview of the working return, printed.
    static void ImprimePrevia() {
        HojasPrevia p;
        p.sRuc = QString::fromLatin1(kRucReporte);
        p.sPeriodo = sEjercicio;
        p.sFormulario = sCodFormulario;
        p.sCodReporte = QStringLiteral("RPJ105");
        p.bAnexo = true;
        p.pImprimir();
    }
    // The rentals importer on its file: picked in the list, "Transferir".
    void Importa() {
        const QString archivo = QStringLiteral("0QVZ2019") + kRucReporte + QStringLiteral("ALQUILERES.TXT");
        Ventanas::FijaMostrador([archivo](QDialog* d) {
            if (auto* w = qobject_cast<VentanaImportacion*>(d)) TransfiereArchivo(w, archivo);
        });
        AbreDetalle(QString::fromLatin1(kRucReporte), 0, QStringLiteral("frmImportarGastoPresent"), QString(),
                    QString(), false, QString(), {QStringLiteral("0"), QStringLiteral("11")});
    }

    // What the user does on each road: "Imprimir" of a working return; a sent
    // copy's "Preliminar" with its annexes; the earlier edition's "Imprimir";
    // an import whose error report is written as it starts.
    void Imprime(Camino c) {
        switch (c) {
            case Declaracion: ImprimeConDialogo(false, 1, false); break;
            case Anexos: ImprimeConDialogo(true, 0, true); break;
            case PreviaAnterior: ImprimePrevia(); break;
            case Importacion: Importa(); break;
        }
    }
    QString carpeta_;
};

TEST_P(FallosImpresion, DiceLaCausaYNoDejaNiFilaNiArchivo) {
    const Camino camino = std::get<0>(GetParam());
    const Falla& falla = std::get<1>(GetParam());
    const QStringList spool = Spool(), rpt = Rpt();
    // The name the print will take: one after the highest registered.
    const QString siguiente = QDir(sRutaRpt).filePath(QStringLiteral("00000042.PRN"));
    // What stands while the user reads the message: the failure is told once
    // the row and the file are gone, with the database free for the others.
    QStringList spoolAlAvisar, rptAlAvisar;
    mensajes_->alMostrar = [&](const MensajeGrabado&) {
        if (!spoolAlAvisar.isEmpty()) return;
        spoolAlAvisar = Spool();
        rptAlAvisar = Rpt();
        BaseDatos otra;
        EXPECT_TRUE(otra.Abre(dbBase.Ruta()));
        EXPECT_FALSE(otra.Ejecuta(QStringLiteral("BEGIN IMMEDIATE")).Hay()) << "the database is held";
        otra.Ejecuta(QStringLiteral("ROLLBACK"));
    };
    {
        std::unique_ptr<SistemaArchivosFalla> soloLectura;
        if (falla.discoLleno)
            ASSERT_TRUE(EnlazaDiscoLleno(siguiente));
        else
            soloLectura = std::make_unique<SistemaArchivosFalla>(sRutaRpt, EROFS, 0);
        Imprime(camino);
    }
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    const QString esperado = QString::fromUtf8(kCaminos[camino].mensaje).arg(falla.numero).arg(QString::fromUtf8(falla.texto));
    EXPECT_TRUE(mensajes_->mensajes[0].texto.startsWith(esperado)) << mensajes_->Textos().toStdString();
    if (kCaminos[camino].nombraArchivo) {
        EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(siguiente)) << mensajes_->Textos().toStdString();
    }
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    mensajes_->alMostrar = nullptr;
    EXPECT_EQ(spoolAlAvisar, spool);
    EXPECT_EQ(rptAlAvisar, rpt);
    EXPECT_EQ(Spool(), spool);
    EXPECT_EQ(Rpt(), rpt);
    EXPECT_FALSE(QFileInfo(siguiente).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Caminos, FallosImpresion,
                         ::testing::Combine(::testing::Values(Declaracion, Anexos, PreviaAnterior, Importacion),
                                            ::testing::ValuesIn(kFallas)),
                         [](const auto& i) {
                             return std::string(kCaminos[std::get<0>(i.param)].nombre) + std::get<1>(i.param).nombre;
                         });

}  // namespace
