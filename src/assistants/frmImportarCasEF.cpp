#include "frmImportarCasEF.h"

#include "Globales.h"
#include "LineasSaldosEF.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Utilitarios.h"

frmImportarCasEF::frmImportarCasEF(QWidget* parent) : VentanaImportacion(parent) {
    setWindowTitle(QStringLiteral("Importar Detalle de Casilla XXX"));
}

// The file's name, without its extension; built only from a valid RUC, so
// that it names a file of the chosen folder and nothing else.
QString frmImportarCasEF::Nombre() const {
    if (!oUtilidad.ValidaRuc(sRuc)) return QString();
    return sCodFormulario + sEjercicio + sRuc + sCasilla;
}

void frmImportarCasEF::Form_Load() {
    setWindowTitle(QStringLiteral("Importar Detalle de Casilla ") + sCasilla);
    const QString nombre = Nombre();
    CargaListas(nombre.isEmpty() ? QString() : nombre + QStringLiteral(".TXT;") + nombre + QStringLiteral(".xls"));
    sUIT = ObtieneUIT(sEjercicio);
    HelpContextID = 1057;
    iAyudaActivacion = 1057;
}

void frmImportarCasEF::Transfiere() {
    const QString nombre = Nombre();
    if (nombre.isEmpty()) {
        Mensajes::Error(QStringLiteral("Debe seleccionar un Contribuyente."), windowTitle());
        return;
    }
    Importacion::Proceso p = ProcesoBase();
    p.archivoTexto = nombre + QStringLiteral(".TXT");
    p.libro = nombre + QStringLiteral(".xls");
    p.plantilla = QStringLiteral("4");
    p.forma = {SaldosEF::kCampos, false};
    p.tamanoCampos = 9;
    p.codigoReporte = QStringLiteral("RPJ108");
    p.ruc = sRuc;
    p.cabecera = {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA ") + sCasilla,
                  QStringLiteral("Tipo Documento   Numero Documento    Descripcion Error"),
                  Importacion::Subrayado({14, 17, 77}, {3, 3}), 10};
    p.mensajeExito = QStringLiteral("Carga satisfactoria.");
    p.iconoExito = Msg::Exclamacion;
    // An empty file is a read past its end.
    p.vacioComoError = true;
    auto lineas = SaldosEF::CreaLineas(sRuc, sCasilla, sUIT);
    fin_ = Importa(p, *lineas);
}
