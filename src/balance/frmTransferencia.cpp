#include "frmTransferencia.h"

#include "Globales.h"
#include "Utilitarios.h"

frmTransferencia::frmTransferencia(QWidget* parent) : VentanaImportacion(parent) {
    setWindowTitle(QStringLiteral("Importar"));
    Label1_1->setText(QStringLiteral("Seleccione el directorio donde se encuentra el archivo de datos a importar:"));
    // The name is fixed: the list only shows whether the chosen folder holds the file.
    flFiles->setEnabled(false);
    lblModificados->hide();
    lblRechazados->move(lblModificados->pos());
}

void frmTransferencia::Form_Load() {
    const bool ruc = oUtilidad.ValidaRuc(sRuc);
    CargaListas(ruc ? Balance::RaizArchivos(sRuc) + QStringLiteral(".TXT") : QString());
    ConteosIniciales();
    HelpContextID = 1059;
}

void frmTransferencia::ConteosIniciales() {
    lblTransferidos->setText(QStringLiteral("0          Registros Transferidos"));
    lblRechazados->setText(QStringLiteral("0          Registros Rechazados"));
}

void frmTransferencia::MuestraConteos(const Importacion::Conteos& c) {
    lblTransferidos->setText(QString::number(c.adicionados) + QStringLiteral(" Transferidos"));
    lblRechazados->setText(QString::number(c.rechazados) + QStringLiteral(" Rechazados"));
    Frame3->repaint();
}

void frmTransferencia::Transfiere() {
    Balance::ProcesoBalance p;
    p.titulo = windowTitle();
    p.carpeta = DirDirectorio->Path();
    p.ruc = sRuc;
    p.razon = sRazon;
    p.plan = sPlan;
    CorreImportacion([&](Importacion::Avance& avance) {
        fin_ = Balance::ImportaBalance(p, &avance);
        sArcErr = fin_.archivoErrores;
        switch (fin_.final) {
            case Balance::FinalBalance::Detenido:
            case Balance::FinalBalance::CamposIncorrectos:
                ConteosIniciales();
                ProgressBar1->setValue(0);
                break;
            default:
                MuestraConteos(fin_.conteos);
                ProgressBar1->setValue(ProgressBar1->maximum());
        }
    });
}
