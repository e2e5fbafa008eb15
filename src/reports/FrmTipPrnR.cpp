#include "FrmTipPrnR.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Base.h"
#include "ColumnasGrilla.h"
#include "Declaracion.h"
#include "Grilla.h"
#include "Spool.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "TrabajoImpresion.h"
#include "Vb.h"
#include "frmImpxPag.h"

FrmTipPrnR::FrmTipPrnR(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("FrmTipPrnR"));
    setWindowTitle(QStringLiteral("Imprimir Declaraciones Enviadas"));
    Frame1_ = new QGroupBox(QStringLiteral("Declaraciones Enviadas"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* Label1 = new QLabel(QStringLiteral("Seleccione la Declaración que desea imprimir :"), Frame1_);
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    grdContrib = new Grilla(Frame1_);
    grdContrib->setObjectName(QStringLiteral("grdContrib"));
    grdContrib->installEventFilter(this);
    Dta1 = grdContrib->Modelo();
    auto* marco = new QVBoxLayout(Frame1_);
    marco->addWidget(Label1);
    marco->addWidget(grdContrib);
    connect(grdContrib, &Grilla::DobleClick, this, [this] { CmdImprimir_Click(0); });
    // The main window's status bar shows the taxpayer of the highlighted row.
    connect(grdContrib, &Grilla::CambioFila, this, [this](int, int actual) {
        if (!isEnabled() || actual < 0) return;
        ActualizaBarra(Celda(0).trimmed(), Celda(1).trimmed(), sEjercicio, sCodFormulario);
    });

    ChkAnexo = new QCheckBox(QStringLiteral("Con Anexos"), this);
    ChkAnexo->setObjectName(QStringLiteral("ChkAnexo"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(ChkAnexo);
    pie->addStretch();
    const char* textos[] = {"&Preliminar", "&Imprimir", "&Salir"};
    for (int i = 0; i < 3; ++i) {
        CmdImprimir_[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        CmdImprimir_[i]->setObjectName(QStringLiteral("CmdImprimir(%1)").arg(i));
        pie->addWidget(CmdImprimir_[i]);
        connect(CmdImprimir_[i], &QPushButton::clicked, this, [this, i] { CmdImprimir_Click(i); });
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(Frame1_);
    v->addLayout(pie);
    resize(700, 330);
}

void FrmTipPrnR::Consulta() {
    QVariantList v{sEjercicio, sCodFormulario};
    QString sql = bHistorico ? QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, "
                                              "fechadma(A.FEC_ENV), A.CONTROL, A.CORREL FROM HCAB AS A, CONT AS B")
                             : QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO FROM CAB AS A, CONT AS B");
    sql += QStringLiteral(" WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND A.PERIODO=? AND A.FORMULARIO=?");
    if (TipoUsuario() != QLatin1String("0")) {
        sql += QStringLiteral(" AND B.USUARIO=?");
        v << sSysUser;
    }
    sql += bHistorico ? QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC") : QStringLiteral(" ORDER BY A.DOC_ID_D ASC");
    // The columns and widths of the other lists of returns; the registered
    // returns' list gives the name its own width.
    CargaLista(grdContrib, sql, v,
               {{"RUC", 2196},
                {"Razón Social", bHistorico ? 4445 : 3300},
                {"Periodo", 1931},
                {"Formulario", 2064},
                {"N.Orden", 1455},
                {"Fecha Env.", 1720},
                {"Control", 1402},
                {"Corr", 1138}});
}

void FrmTipPrnR::Form_Load() {
    if (!bHistorico) {
        setWindowTitle(QStringLiteral("Imprimir Declaraciones"));
        resize(467, 330);
        Frame1_->setTitle(QStringLiteral("Declaraciones Registradas"));
    }
    Consulta();
    // Every column shows whole, without scrolling sideways.
    AnchoParaColumnas(this, grdContrib);
    grdContrib->setEnabled(Dta1->rowCount() > 0);
    if (Dta1->rowCount() > 0) grdContrib->selectRow(0);
    CentraForm(this);
}

void FrmTipPrnR::Form_Activate() {
    if (!grdContrib->isEnabled()) return;
    Consulta();
    if (filaGuardada_ >= 0 && filaGuardada_ < Dta1->rowCount()) grdContrib->selectRow(filaGuardada_);
    grdContrib->setFocus();
}

QString FrmTipPrnR::Celda(int columna) const {
    const int fila = grdContrib->currentIndex().isValid() ? grdContrib->currentIndex().row() : -1;
    if (fila < 0 || columna >= Dta1->columnCount()) return QString();
    return Vb::Texto(Dta1->index(fila, columna).data());
}

bool FrmTipPrnR::TrabajoImpresion() {
    const QModelIndex actual = grdContrib->currentIndex();
    if (Dta1->rowCount() == 0 || !actual.isValid()) return false;
    filaGuardada_ = actual.row();
    sRucActual = Celda(0);
    sEjercicio = Celda(2);
    sCodFormulario = Celda(3);
    sRazonActual = Celda(1);
    sCorrelActual = Celda(7);
    sNumControlActual = Celda(6);
    iTipoImpresion = 2;
    sDestino = QStringLiteral("ARCHIVO");
    bConAnexos = ChkAnexo->isChecked();
    sCodRepActual = bConAnexos ? QStringLiteral("RPJ107") : QStringLiteral("RPJ105");
    // The report's SPOOL row and its file are kept together or not at all:
    // a job that fails removes what it wrote and undoes its row, so no later
    // look-up finds a report that is not whole. What the job tells waits
    // until its unit of work has ended: no other program waits on the
    // database while the user reads it.
    FalloReporte fallo;
    bool impreso = false;
    {
        Mensajes::Retiene retenidos;
        ReporteSpool reporte;
        if (!reporte.Registra(sCodRepActual, 6, sRucActual.trimmed(), sRutaRpt)) {
            // Without a registered name there is no report file to write.
            sArchivoSalida.clear();
            fallo = {reporte.Error().numero, reporte.Error().texto};
        } else {
            sArchivoSalida = reporte.Archivo();
            if (!ImprimeDeclaracion(&fallo)) {
                reporte.Descarta();
            } else if (!reporte.Confirma()) {
                iNumHojas = 0;
                fallo = {reporte.Error().numero, reporte.Error().texto};
            } else {
                impreso = true;
            }
        }
    }
    if (!impreso) Trabajo::MuestraFallo(fallo.numero, fallo.descripcion);
    return impreso;
}

void FrmTipPrnR::CmdImprimir_Click(int indice) {
    if (indice == 2) {
        close();
        ActualizaBarra(QString(), QString(), sEjercicio, sCodFormulario);
        return;
    }
    if (!TrabajoImpresion()) return;
    if (indice == 1) {
        AbrePreview(sArchivoSalida, QStringLiteral("xx"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bRangoPaginas = true;
    {
        frmImpxPag dlg(this);
        dlg.setWindowTitle(QStringLiteral("Impresión de %1 páginas").arg(iNumHojas));
        dlg.txtTotPaginas->setText(QString::number(iNumHojas));
        dlg.Tag = sArchivoSalida;
        dlg.Carga();
        QApplication::restoreOverrideCursor();
        Ventanas::MuestraModal(&dlg);
    }
    // The range belongs to this preview only: a later "Imprimir" prints the
    // whole report.
    bRangoPaginas = false;
    Eventos::DejaPasar();
    Form_Activate();
}

bool FrmTipPrnR::eventFilter(QObject* o, QEvent* e) {
    if (o == grdContrib && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            CmdImprimir_Click(0);
            return true;
        }
    }
    return Ventana::eventFilter(o, e);
}
