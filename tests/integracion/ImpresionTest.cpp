// The stored return as the other programs and the print dialog see it: what
// the user typed through the windows is printed with its annexes, summarised
// by quirrin and passed by dastrel.
#include <QCheckBox>
#include <QDir>
#include <QTableView>

#include "CorreProceso.h"
#include "Impresion.h"
#include "Recorrido.h"
#include "TextoWin.h"

namespace {

class Impresion_ : public Recorrido {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        QDir().mkpath(sRutaRpt);
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("declaracion.pdf"));
        runtime_ = CarpetaRuntime(dir_->path() + u'/');
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        Recorrido::TearDown();
    }
    // A return with an income statement typed through its assistants and a shrinkage row.
    void Llena() {
        DeclaracionGuardada();
        Modifica([this](FrmQVH& w) {
            AlMostrarAsistente(QStringLiteral("frmPerGan2015"), "TxtMonto(0)", QStringLiteral("30000"));
            // A shrinkage row of the register.
            Responde(w, "OptMermas", 1);
            AlMostrar(QStringLiteral("frmDetalleMermas"), [](QDialog* d) {
                Lista(d, "cboInformeElabPor", QStringLiteral("2"), true);
                Caja(d, "txtNumInforme", QStringLiteral("INF-77"));
                Caja(d, "mkeFecInfTecnico", QStringLiteral("01/02/2019"));
                Lista(d, "cboTipoDoc", QStringLiteral("06"));
                Caja(d, "txtNumDoc", QStringLiteral("20600000013"));
                Caja(d, "txtDesNomRazon", QStringLiteral("PERITOS SAC"));
                Caja(d, "txtMontoMerma", QStringLiteral("4321"));
                Pulsa(d, QStringLiteral("CmdGrabar"));
                Pulsa(d, QStringLiteral("CmdCancelar"));
            });
            AlFrente(w.findChild<Grilla*>(QStringLiteral("grdMermas")));
            Pulsa(&w, QStringLiteral("cmdMermas(0)"));
            Enter(w, 461);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
    }
    // "Imprimir" of the main window: the return picked, "Con Anexos", "Imprimir".
    QStringList Imprime() {
        QStringList lineas;
        AlMostrar(QStringLiteral("FrmTipPrnR"), [&lineas](QDialog* d) {
            auto* g = Hijo<QTableView>(d, QStringLiteral("grdContrib"));
            EXPECT_NE(g, nullptr);
            if (!g) return;
            int fila = -1;
            for (int i = 0; i < g->model()->rowCount(); ++i)
                for (int c = 0; c < g->model()->columnCount(); ++c)
                    if (g->model()->index(i, c).data().toString().trimmed() == kRuc) fila = i;
            ASSERT_GE(fila, 0);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 0)).center());
            Pulsa(d, QStringLiteral("ChkAnexo"));
            EXPECT_TRUE(Hijo<QCheckBox>(d, QStringLiteral("ChkAnexo"))->isChecked());
            Pulsa(d, QStringLiteral("CmdImprimir(1)"));
            QStringList l;
            EXPECT_TRUE(TextoWin::LeeLineas(QDir(sRutaRpt).filePath(sArchivoSalida), &l)) << sArchivoSalida.toStdString();
            lineas = l;
            Pulsa(d, QStringLiteral("CmdImprimir(2)"));
        });
        AbreImpresion(false);
        return lineas;
    }
    QString runtime_;
};

bool Contiene(const QStringList& lineas, const QString& texto) {
    for (const QString& l : lineas)
        if (l.contains(texto)) return true;
    return false;
}

TEST_F(Impresion_, LoImpresoResumidoYVerificadoEsLoTecleado) {
    Llena();
    const QStringList reporte = Imprime();
    ASSERT_FALSE(reporte.isEmpty());
    EXPECT_TRUE(Contiene(reporte, QStringLiteral("|") + kRazon + QStringLiteral("|")));
    EXPECT_TRUE(Contiene(reporte, QStringLiteral("          30,000|")));  // 461 and what follows it
    EXPECT_TRUE(Contiene(reporte, QStringLiteral("           8,850|")));  // its tax at 29.5 %
    EXPECT_TRUE(Contiene(reporte, QStringLiteral("INF-77"))) << "the shrinkage annex";
    EXPECT_TRUE(Contiene(reporte, QStringLiteral("              4321|")));  // the annex prints its amounts bare
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("declaracion.pdf")));

    const CorridaPrograma q = CorrePrograma(QStringLiteral("quirrin"), {LineaDe(kRuc)}, runtime_);
    ASSERT_EQ(q.codigo, 0) << q.errores.toStdString();
    QStringList resumen;
    ASSERT_TRUE(TextoWin::LeeLineas(Carpeta() + QStringLiteral("TMP/0QVZ201900100000042.TXT"), &resumen));
    EXPECT_TRUE(resumen.contains(QStringLiteral("RAZON SOCIAL   : ") + kRazon)) << resumen.join(u'\n').toStdString();
    EXPECT_TRUE(Contiene(resumen, QStringLiteral("Renta 8,850 "))) << resumen.join(u'\n').toStdString();

    const CorridaPrograma d = CorrePrograma(QStringLiteral("dastrel"), {LineaDe(kRuc)}, runtime_);
    EXPECT_EQ(d.codigo, 0);
    EXPECT_TRUE(d.errores.isEmpty()) << d.errores.toStdString();
    const QString errores = Carpeta() + QStringLiteral("TMP/06") + kRuc + QStringLiteral("0QVZ2019001.ERR");
    EXPECT_FALSE(QFile::exists(errores));
    // A part of 461 that no longer adds up: dastrel says so.
    Ejecuta(QStringLiteral("UPDATE DET SET i_valor = '29000' WHERE casilla = '670'"));
    const CorridaPrograma otra = CorrePrograma(QStringLiteral("dastrel"), {LineaDe(kRuc)}, runtime_);
    EXPECT_EQ(otra.codigo, 0);
    EXPECT_TRUE(otra.errores.contains(QStringLiteral("Existen datos inconsistentes"))) << otra.errores.toStdString();
    QStringList hallazgos;
    ASSERT_TRUE(TextoWin::LeeLineas(errores, &hallazgos));
    EXPECT_TRUE(Contiene(hallazgos, QStringLiteral("casilla 461"))) << hallazgos.join(u'\n').toStdString();
}

}  // namespace
