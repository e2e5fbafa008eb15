#include "frmImportarGastoPresent.h"

#include "Globales.h"
#include "Grilla.h"
#include "LineasDetalle.h"
#include "Mensajes.h"

frmImportarGastoPresent::frmImportarGastoPresent(QWidget* parent) : VentanaImportacion(parent) {
    setWindowTitle(QStringLiteral("Importar Detalle de Gastos de Presentación"));
}

void frmImportarGastoPresent::Form_Load() {
    bEstado = false;
    const Importadores::DefinicionTipo* d = Importadores::BuscaTipo(sTipo);
    QString patron;
    if (d) {
        patron = Importadores::NombreTexto(*d, sRuc, sCasilla) + u';' +
                 Importadores::NombreLibro(*d, sRuc, sCasilla);
        const QString caption = Importadores::CaptionTipo(*d, sCasilla);
        if (!caption.isEmpty()) setWindowTitle(caption);
    }
    CargaListas(patron);
    if (sTipo == QLatin1String("6") || sTipo == QLatin1String("7"))
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= kTomaActivos; ++c) aImportaActivos[r][c].clear();
    HelpContextID = 1072;
    iAyudaActivacion = 3000;
}

void frmImportarGastoPresent::ProcesaArchivo() {
    const Importadores::DefinicionTipo* d = Importadores::BuscaTipo(sTipo);
    auto tipo = Importadores::CreaTipoDetalle(sTipo, sRuc, sCasilla);
    if (!d || !tipo) {
        Mensajes::Error(QStringLiteral("Tipo de importación no válido: ") + sTipo, windowTitle());
        return;
    }
    Importacion::Proceso p = ProcesoBase();
    p.archivoTexto = Importadores::NombreTexto(*d, sRuc, sCasilla);
    p.libro = Importadores::NombreLibro(*d, sRuc, sCasilla);
    p.plantilla = sTipo;
    p.forma = {d->campos, false};
    p.codigoReporte = QString::fromLatin1(d->codigoReporte);
    p.ruc = sRuc;
    p.cabecera = Importadores::CabeceraTipo(sTipo, sCasilla);
    const Importacion::FinProceso fin = Importa(p, *tipo);
    if (d->asistente) {
        // What an import kept is already in the assistant's months or in the
        // annex's matrix, refused lines or not (a month it only took away
        // too): the opener must take it, or its "&Aceptar" would write its
        // older boxes over it.
        if (fin.conteos.tomados > 0) bEstado = true;
        // A fixed-asset file stands for the whole annex only when none of its
        // lines was refused: the annex then empties the classes it left out.
        // Otherwise it keeps them, the class of a refused line among them.
        if (fin.final == Importacion::Final::Satisfactorio &&
            (sTipo == QLatin1String("6") || sTipo == QLatin1String("7")))
            Importadores::TomaTodasLasClases();
        return;
    }
    if (fin.final == Importacion::Final::Satisfactorio) bEstado = true;
    if (fin.final == Importacion::Final::ConReporte) bEstado = false;
}

void frmImportarGastoPresent::Transfiere() {
    ProcesaArchivo();
    const Importadores::DefinicionTipo* d = Importadores::BuscaTipo(sTipo);
    if (!d || !d->cierra) return;
    // The declaration window's grid of the kind shows the work table again.
    if (QDialog* qvh = Ventanas::Actual(QStringLiteral("FrmQVH")))
        if (auto* g = qvh->findChild<Grilla*>(QString::fromLatin1(d->grilla))) g->Refresca();
    done(QDialog::Accepted);
}
