// Every sheet of every report on the paper: an ordinary return, and one whose
// every value stands at the limit of its column, are printed through each
// road that prints (the PDF file stands for the printer), and what their
// pages show is measured (MedidaHojas): inside the printable area and 5 mm
// from the paper's edges, no sheet shrunk past its layout, legible, every
// text at its row's size unless it is a value at its limit, every value whole
// inside its own cell, nothing over or touching a rule of its row, no text
// over another row's.
#include <QDir>
#include <functional>

#include "AlLimite.h"
#include "ApoyoDialogo.h"
#include "DatosAnexos.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "LineaDeclaracion.h"
#include "LineasDetalle.h"
#include "ListadosReporte.h"
#include "MedidaHojas.h"
#include "Paginas.h"
#include "PaginasPdf.h"
#include "Programa.h"
#include "RegistraImportadores.h"
#include "Reportes.h"
#include "Resumen.h"

namespace {

using MedidaHojas::Medida;

// Every test runs on an ordinary return, on one whose values stand at their
// limit as typed, and on that one with every number negative.
enum class Declarada { Ordinaria, AlLimite, Negativa };

// The roads a sheet is printed through.
enum class Camino { Declaracion, Previa };

// A place on the paper where a fault once showed: the road that prints it
// and a text that names its sheets; what is seen there is measured (with an
// extra look where the measure alone cannot tell).
struct Punto {
    const char* nombre;
    Camino camino;
    const char* hoja;
    std::function<std::string(const QStringList& textos)> mira = nullptr;
};

// A retirement cell that holds no figure prints nothing; none of the
// fixture's retirements is a zero, the one figure that prints as an empty
// pair of parentheses.
std::string SinRetirosVacios(const QStringList& textos) {
    std::string s;
    for (const QString& t : textos)
        if (t.trimmed() == QLatin1String("()")) s += "a retirement cell without a figure prints \"()\"\n";
    return s;
}

const std::vector<Punto>& Puntos() {
    static const std::vector<Punto> p = {
        // A rented property's address stays in its cell (at the limit, on two
        // lines of its row): the sheet prints at its size.
        {"RentedPropertyAddress", Camino::Declaracion, "ALQUILERES PAGADOS"},
        // The vehicles' columns hold their ordinary values and headings at the
        // row's size; their continuation sheet's first row keeps clear of the
        // heading box.
        {"VehicleColumnsAndContinuationRows", Camino::Declaracion,
         "DECLARACIÓN DE IDENTIFICACIÓN DE VEHICULOS"},
        // The earlier edition's sheet 5: its second title clear of the loss table's rules.
        {"EarlierEditionSheetFiveTitle", Camino::Previa, "GASTOS REALIZADOS CON NO DOMICILIADOS"},
        {"AssetRetirementCells", Camino::Declaracion, "ASISTENTE DE LA CASILLA 3", SinRetirosVacios},
        {"EarlierEditionAssetRetirementCells", Camino::Previa, "ASISTENTE DE LA CASILLA 3", SinRetirosVacios},
    };
    return p;
}

class HojasImpresas : public ConAnexos, public ::testing::WithParamInterface<Declarada> {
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
        for (const char* h : {"", "H"}) {
            const QString prefijo = QString::fromLatin1(h);
            // Every other rental is a property with an address as users
            // write them; the vehicles are of the categories, conditions and
            // activities with the longest names, with ordinary amounts and
            // plates.
            Ejecuta(QStringLiteral(
                        "UPDATE %1FQVUALQUILER SET tip_bien = 2, des_bien = '', cod_ubigeo = '150131', "
                        "tip_via = '01', des_via = 'JAVIER PRADO ESTE', tip_zona = '04', "
                        "des_zona = 'CORPAC', numero = '4200', interior = '501' "
                        "WHERE doc_id_d = ? AND correl_pred % 2 = 0")
                        .arg(prefijo),
                    {kRucReporte});
            Ejecuta(QStringLiteral(
                        "UPDATE %1FQVWvehic SET cod_categ = 'A4', cod_condicion = '3', "
                        "cod_actividad = '2', mto_adq = '123456789', mto_alquiler = '24000', "
                        "mto_dep = '30000', mto_com = '8500', mto_otros = '1200', mto_gasto = '63700', "
                        "des_placa_sus = 'BXW-215', mto_gasto_sus = '5000', "
                        "des_placa = 'AB' || des_placa WHERE doc_id_d = ?")
                        .arg(prefijo),
                    {kRucReporte});
        }
        if (GetParam() != Declarada::Ordinaria) {
            AlLimite::Estira(QString::fromLatin1(kRucReporte), GetParam() == Declarada::Negativa);
            // A vehicle's plate is a key, which the limit leaves as it was:
            // its rows take plates of 15 characters and of 20, the column's limit.
            for (const char* tabla : {"FQVWvehic", "HFQVWvehic"})
                Ejecuta(QStringLiteral(
                            "UPDATE %1 SET des_placa = substr('MMMMMMMMMMMMMMMM', 1, "
                            "CASE WHEN CAST(substr(des_placa, 3) AS INTEGER) % 2 = 0 THEN 9 ELSE 14 END) "
                            "|| des_placa WHERE doc_id_d = ?")
                            .arg(QString::fromLatin1(tabla)),
                        {kRucReporte});
        }
        // A header holds one form of payment, as a save writes it: a
        // cheque's, which prints the most lines.
        Ejecuta(QStringLiteral("UPDATE CAB SET Efectivo = ' ' WHERE doc_id_d = ?"), {kRucReporte});
        ASSERT_TRUE(t.Confirma()) << t.Error().texto.toStdString();
    }
    // What a print's pages showed, whole: on the paper, at a legible size,
    // each text inside its own box.
    static void EsperaLegible(const Medida& m) {
        EXPECT_TRUE(m.Dentro()) << m.Fuera();
        EXPECT_EQ(m.Orilla(), "");
        EXPECT_EQ(m.Reducidas(), "");
        EXPECT_EQ(m.Pequenos(), "");
        EXPECT_EQ(m.FueraDeTamano(), "");
        EXPECT_EQ(m.FueraDeSuCaja(), "");
    }
    // Each place of the road where a fault once showed: its sheets printed,
    // and nothing wrong on them.
    static void MiraPuntos(const Medida& m, Camino camino) {
        for (const Punto& p : Puntos()) {
            if (p.camino != camino) continue;
            SCOPED_TRACE(p.nombre);
            const Medida::Hojas hojas = m.HojasCon(QString::fromUtf8(p.hoja));
            ASSERT_FALSE(hojas.empty()) << "no sheet shows \"" << p.hoja << '"';
            EXPECT_EQ(m.Hallazgos(hojas), "");
            if (p.mira) {
                EXPECT_EQ(p.mira(m.Textos(hojas)), "");
            }
        }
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
    EXPECT_GT(m.Dibujadas(), 10);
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
        MiraPuntos(m, Camino::Declaracion);
        EsperaLegible(m);
    }
}

TEST_P(HojasImpresas, LaVistaDeLaEdicionAnterior) {
    for (bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "sent copy" : "working copy");
        Medida m;
        mensajes_->Limpia();
        QFile::remove(Carpeta() + QStringLiteral("hojas.pdf"));
        const int hojas = ImprimePrevia(historico);
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La impresión del Reporte ha sido finalizada."));
        // Every sheet it counts is printed (the list of 23 non-domiciled rows takes two).
        EXPECT_EQ(static_cast<int>(PaginasPdf(Carpeta() + QStringLiteral("hojas.pdf")).size()), hojas);
        EXPECT_EQ(hojas, 12);
        EXPECT_GT(m.Dibujadas(), 1000);
        MiraPuntos(m, Camino::Previa);
        EsperaLegible(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Declaraciones, HojasImpresas,
                         ::testing::Values(Declarada::Ordinaria, Declarada::AlLimite, Declarada::Negativa),
                         [](const ::testing::TestParamInfo<Declarada>& i) {
                             switch (i.param) {
                                 case Declarada::Ordinaria:
                                     return std::string("Ordinaria");
                                 case Declarada::AlLimite:
                                     return std::string("ComoSeEscriben");
                                 case Declarada::Negativa:
                                     break;
                             }
                             return std::string("Negativos");
                         });

}  // namespace
