#include "frmImportarSocios.h"

#include "LineasSocios.h"
#include "Rutinas.h"

frmImportarSocios::frmImportarSocios(QWidget* parent) : VentanaImportacion(parent) {
    setWindowTitle(QStringLiteral("Importar Detalle de Socios"));
    // This twin's lists are placed a little apart from the detail importer's.
    Drive1->setGeometry(PixelesDeTwips(240), PixelesDeTwips(345), PixelesDeTwips(2415), PixelesDeTwips(315));
    flFiles->setGeometry(PixelesDeTwips(240), PixelesDeTwips(840), PixelesDeTwips(2415),
                         PixelesDeTwips(1845));
    DirDirectorio->setGeometry(PixelesDeTwips(2760), PixelesDeTwips(360), PixelesDeTwips(2895),
                               PixelesDeTwips(2340));
}

void frmImportarSocios::Form_Load() {
    CargaListas(Importadores::PatronSocios(sRuc));
    HelpContextID = 1072;
    iAyudaActivacion = 1072;
}

void frmImportarSocios::ProcesaArchivo() {
    auto tipo = Importadores::CreaSocios(sRuc, sRegActuales, windowTitle());
    Importacion::Proceso p = ProcesoBase();
    p.archivoTexto = Importadores::NombreTextoSocios(sRuc);
    p.libro = Importadores::NombreLibroSocios(sRuc);
    p.plantilla = QStringLiteral("1");
    p.forma = {Importadores::kCamposSocios, true};
    p.tamanoCampos = 10;
    p.codigoReporte = QStringLiteral("RPJ109");
    p.ruc = sRuc;
    p.cabecera = Importadores::CabeceraSocios();
    p.mensajeExito = QStringLiteral("Carga satisfactoria ");
    p.vacioComoError = true;
    Importa(p, *tipo);
}

void frmImportarSocios::Transfiere() { ProcesaArchivo(); }
