#include "frmImportarSocios.h"

#include "LineasSocios.h"
#include "Rutinas.h"

frmImportarSocios::frmImportarSocios(QWidget* parent) : VentanaImportacion(parent) {
    setWindowTitle(QStringLiteral("Importar Detalle de Socios"));
    // This twin's lists are placed a little apart from the detail importer's
    // (which has widened them to its longest file name).
    const int t120 = PixelesDeTwips(120), t240 = PixelesDeTwips(240);
    Drive1->setGeometry(Drive1->geometry().adjusted(t120, 0, -t240, 0));
    flFiles->setGeometry(flFiles->geometry().adjusted(t120, 0, -t240, 0));
    DirDirectorio->setGeometry(DirDirectorio->geometry().adjusted(-t240, 0, 0, 0));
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
