// Every sheet of every report on the paper: a return whose every value stands
// at the limit of its column is printed through each road that prints (the
// PDF file stands for the printer), and what its pages show is measured
// (MedidaHojas): inside the printable area and 5 mm from the paper's edges,
// legible, every value whole inside its own cell, no caption over a rule of
// its row, no text over another row's.
#include <QDir>

#include "AlLimite.h"
#include "ApoyoDialogo.h"
#include "DatosAnexos.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "ListadosReporte.h"
#include "Paginas.h"
#include "PaginasPdf.h"
#include "LineaDeclaracion.h"
#include "LineasDetalle.h"
#include "MedidaHojas.h"
#include "Programa.h"
#include "RegistraImportadores.h"
#include "Reportes.h"
#include "Resumen.h"

namespace {

using MedidaHojas::Medida;

// Every test runs on a return whose numbers stand at their limit as typed,
// and again with every number negative.
class HojasImpresas : public ConAnexos, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ConAnexos::SetUp();
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        sSysUser = QStringLiteral("ADMIN");
        Impresion::FijaArchivoPdf(Carpeta() + QStringLiteral("hojas.pdf"));
        bRangoPaginas = false;
        // One unit of work: thousands of rows, one commit.
        Transaccion t;
        SiembraDeclaracion("EMPRESA");
        for (const char* correl : {"", "001"}) {
            LlenaAnexos(correl, *correl ? "1" : "2");
            // Each listing fills its first sheet; the vehicles go on to a
            // second, whose rows start right under its heading.
            for (const CasoListado& c : Casos())
                for (int i = 0; i < c.tamanos[QLatin1String(c.tabla) == QLatin1String("FQVWvehic") ? 2 : 1].filas;
                     ++i)
                    Fila(c.tabla, Une(c.valores, {{c.numera, QString::number(1000 + i)}}), correl);
            // Every casilla of the sections holds a value; the answers the
            // sections open on, and the texts of the complementary section.
            for (int k = 1; k <= 899; ++k)
                Ejecuta(QStringLiteral("INSERT OR IGNORE INTO %1DET (tip_doc_d, doc_id_d, periodo, formulario, %2 "
                                       "semana, casilla, i_valor) VALUES (6, ?, '2019', '0QVZ', %3 0, ?, ?)")
                            .arg(*correl ? "H" : "", *correl ? "correl," : "", *correl ? "'001'," : ""),
                        {kRucReporte, QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')), Texto(k)});
        }
        AlLimite::Estira(QString::fromLatin1(kRucReporte), GetParam());
        // A header holds one form of payment, as a save writes it: a
        // cheque's, which prints the most lines.
        Ejecuta(QStringLiteral("UPDATE CAB SET Efectivo = ' ' WHERE doc_id_d = ?"), {kRucReporte});
        // A vehicle's plate is a key, which the limit leaves as it was: its
        // rows take plates of 15 characters and of 20, the column's limit.
        for (const char* tabla : {"FQVWvehic", "HFQVWvehic"})
            Ejecuta(QStringLiteral("UPDATE %1 SET des_placa = substr('MMMMMMMMMMMMMMMM', 1, "
                                   "CASE WHEN CAST(des_placa AS INTEGER) % 2 = 0 THEN 11 ELSE 16 END) || des_placa "
                                   "WHERE doc_id_d = ?")
                        .arg(QString::fromLatin1(tabla)),
                    {kRucReporte});
        ASSERT_TRUE(t.Confirma()) << t.Error().texto.toStdString();
    }
    // What a print's pages showed, whole: on the paper, at a legible size,
    // each text inside its own box.
    static void EsperaLegible(const Medida& m) {
        EXPECT_TRUE(m.Dentro()) << m.Fuera();
        EXPECT_EQ(m.Orilla(), "");
        EXPECT_EQ(m.Pequenos(), "");
        EXPECT_EQ(m.FueraDeSuCaja(), "");
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        ConAnexos::TearDown();
    }
    // The value a casilla starts from before it is stretched.
    static QString Texto(int casilla) {
        if ((casilla >= 252 && casilla <= 263) || (casilla >= 814 && casilla <= 818)) return QStringLiteral("texto");
        if (casilla == 819 || casilla == 332 || casilla == 137) return QStringLiteral("1");
        return QStringLiteral("1000");
    }
    // Prints the preview; the sheets it counts.
    static int ImprimePrevia(bool historico) {
        HojasPrevia p;
        p.sRuc = QString::fromLatin1(kRucReporte);
        p.sPeriodo = sEjercicio;
        p.sFormulario = sCodFormulario;
        p.sRaSoc = dbBase.Valor(QStringLiteral("SELECT NOMBRE FROM CONT WHERE DOC_ID_D = ?"), {kRucReporte}).toString();
        p.sCodReporte = QStringLiteral("RPJ105");
        p.bHistorico = historico;
        p.sCorrel = historico ? QStringLiteral("001") : QString();
        p.sControl = historico ? dbBase.Valor(QStringLiteral("SELECT control FROM HCAB")).toString() : QString();
        p.bAnexo = true;
        p.pImprimir();
        return HojasPrevia::NumeroHojas(p.CuentaNoDomiciliados(), true);
    }
};

// quirrin's summary of the return, as the host would print it.
TEST_P(HojasImpresas, ElResumen) {
    sRutaReportes = sRutaRpt + u'/';
    LineaDeclaracion l;
    l.TipoDocumento = QStringLiteral("06");
    l.NumeroDocumento = QString::fromLatin1(kRucReporte).leftJustified(15);
    l.Formulario = sCodFormulario;
    l.Periodo = QStringLiteral("201900");
    l.Indicador = QStringLiteral("1");
    l.NumeroOrden = QStringLiteral("00000042");
    ReporteSpool reporte;
    const Resumen::Resultado r = Resumen::GeneraResumen(l, &reporte);
    ASSERT_TRUE(r.fallos.isEmpty()) << r.fallos.join('\n').toStdString();
    ASSERT_TRUE(reporte.Confirma());
    Medida m;
    EXPECT_TRUE(Impresion::ImprimeArchivo(reporte.Ruta(), RangoPaginas{}).Ok());
    EXPECT_GT(m.Dibujadas(), 15);
    EsperaLegible(m);
}

// The error report of every import, its lines refusing values far past
// their columns.
TEST_P(HojasImpresas, LosInformesDeImportacion) {
    RegistraImportadoresVentanas();
    const QString carpeta = Carpeta() + QStringLiteral("datos");
    QDir().mkpath(carpeta);
    VentanaImportacion::FijaCarpetaInicial(carpeta);
    const QString n15(15, u'9'), m100(100, u'M');
    // Each kind's fields: first far past their columns, then each at the width
    // of its column with a value the kind refuses (a refusal repeats values).
    struct Tipo {
        const char* tipo;  // "" for the partners
        const char* casilla;
        int campos;
        QStringList limite;
    } tipos[] = {
        {"3", "", 3, {"99999999999", m100, n15}},
        {"5", "", 5, {"99/99/9999", QString(18, u'9'), n15, "99999999", n15}},
        {"6", "317", 10, QStringList{"99"} + QStringList(9, n15)},
        {"7", "328", 10, QStringList{"99"} + QStringList(9, n15)},
        {"8", "128", 6, QStringList{"209999"} + QStringList(5, n15)},
        {"9", "131", 2, {"209999", n15}},
        {"10", "126", 2, {"209999", n15}},
        {"11", "", 6, {"9", n15, n15, "99", "99", QString(50, u'M')}},
        {"12", "", 7, {"9999999999", m100, "9", n15, m100, "999.99", "9"}},
        {"", "", 8, {"9", "9", n15, QString(40, u'M'), "99/99/9999", "9999", "999.99", "99/99/9999"}},
    };
    const QString ruc = QString::fromLatin1(kRucReporte);
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.tipo);
        const QString archivo =
            *t.tipo ? Importadores::NombreTexto(*Importadores::BuscaTipo(QString::fromLatin1(t.tipo)), ruc,
                                                QString::fromLatin1(t.casilla))
                    : QStringLiteral("0QVZ2019") + ruc + QStringLiteral("SOCIOS.TXT");
        QFile f(carpeta + u'/' + archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (char c : {'M', '9'}) {
            for (int i = 0; i < t.campos; ++i) f.write(QByteArray(300, c) + '|');
            f.write("\r\n");
        }
        f.write((t.limite.join(u'|') + QStringLiteral("|\r\n")).toLatin1());
        f.close();
        QString visto;
        Ventanas::FijaMostrador([&](QDialog* d) {
            if (auto* w = qobject_cast<VentanaImportacion*>(d)) {
                TransfiereArchivo(w, archivo);
                return;
            }
            visto = d->property("sRut").toString();
        });
        mensajes_->Limpia();
        if (*t.tipo)
            AbreDetalle(ruc, 0, QStringLiteral("frmImportarGastoPresent"), QString::fromLatin1(t.casilla), QString(),
                        false, QString(), {QStringLiteral("0"), QString::fromLatin1(t.tipo)});
        else
            AbreDetalle(ruc, 0, QStringLiteral("frmImportarSocios"), QString(), QString(), false, QString(),
                        {QStringLiteral("0")});
        Ventanas::FijaMostrador([](QDialog*) {});
        ASSERT_FALSE(visto.isEmpty()) << mensajes_->Textos().toStdString();
        Medida m;
        EXPECT_TRUE(Impresion::ImprimeArchivo(QDir(sRutaRpt).filePath(visto), RangoPaginas{}).Ok());
        EXPECT_GT(m.Dibujadas(), 9);
        EsperaLegible(m);
    }
    VentanaImportacion::FijaCarpetaInicial(QString());
}

TEST_P(HojasImpresas, LaDeclaracionConAnexos) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "sent copy" : "working copy");
        Medida m;
        mensajes_->Limpia();
        ImprimeConDialogo(historico, 1, true);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_GT(m.Dibujadas(), 1000);
        EsperaLegible(m);
    }
}

TEST_P(HojasImpresas, LaVistaDeLaEdicionAnterior) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "sent copy" : "working copy");
        Medida m;
        // The title of the non-domiciled expenses stands in the third line
        // of the loss table's two cells, whose rule crosses it: the sheet's
        // layout puts it there.
        m.Exime(QStringLiteral("GASTOS REALIZADOS CON NO DOMICILIADOS"));
        mensajes_->Limpia();
        QFile::remove(Carpeta() + QStringLiteral("hojas.pdf"));
        const int hojas = ImprimePrevia(historico);
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La impresión del Reporte ha sido finalizada."));
        // Every sheet it counts is printed (the list of 23 non-domiciled rows takes two).
        EXPECT_EQ(static_cast<int>(PaginasPdf(Carpeta() + QStringLiteral("hojas.pdf")).size()), hojas);
        EXPECT_EQ(hojas, 12);
        EXPECT_GT(m.Dibujadas(), 1000);
        EsperaLegible(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Signos, HojasImpresas, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Negativos" : "ComoSeEscriben");
                         });

}  // namespace
