#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>

#include "Entorno.h"
#include "Globales.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "ImprimeQString.h"
#include "Reportes.h"
#include "TextoWin.h"

// The return the preview tests draw: a seeded taxpayer's working return.
inline const QString kRucPrevia = QStringLiteral("20102345674");
inline const QString kRazonPrevia = QStringLiteral("COMERCIAL ANDINA S.A.C.");

// A drawing line as a spool file holds it ("pPos|x|y|text|TRUE|8|0|").
inline QString LineaSpool(const LineaMarcado& l) {
    if (l.tipo == LineaMarcado::Cuadro)
        return QStringLiteral("pCuadro|%1|%2|%3|%4|%5|").arg(l.x).arg(l.y).arg(l.x2).arg(l.y2).arg(l.hoja);
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(l.x)
        .arg(l.y)
        .arg(l.texto, l.negrita ? QStringLiteral("TRUE") : QStringLiteral("False"))
        .arg(l.tamano)
        .arg(l.hoja);
}

inline QString Pos(int x, int y, const QString& texto, int hoja, bool negrita = false, int tam = 8) {
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(x)
        .arg(y)
        .arg(texto, negrita ? QStringLiteral("TRUE") : QStringLiteral("False"))
        .arg(tam)
        .arg(hoja);
}
inline QString Cuadro(int x1, int y1, int x2, int y2, int hoja) {
    return QStringLiteral("pCuadro|%1|%2|%3|%4|%5|").arg(x1).arg(y1).arg(x2).arg(y2).arg(hoja);
}

class PruebaPrevia : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // As in the program: the report annexes' printer is there for the preview's annex sheets.
        RegistraReportesVentanas();
        QDir().mkpath(sRutaRpt);
        pdf_ = Carpeta() + QStringLiteral("previa.pdf");
        Impresion::FijaArchivoPdf(pdf_);
    }
    void TearDown() override {
        Impresion::FijaArchivoPdf(QString());
        PruebaConBase::TearDown();
    }

    // The members an opener sets for the working return, or for its sent copy.
    static void Prepara(HojasPrevia& p, bool historico = false, const QString& correl = QString()) {
        p.sRuc = kRucPrevia;
        p.sPeriodo = sEjercicio;
        p.sFormulario = sCodFormulario;
        p.sRaSoc = kRazonPrevia;
        p.bHistorico = historico;
        p.sCorrel = correl;
        p.sCodReporte = QStringLiteral("RPJ105");
    }

    // A casilla row of the working return (DET), or of a sent copy (HDET).
    static void Casilla(const QString& casilla, const QString& valor, const QString& correl = QString()) {
        if (correl.isEmpty())
            Ejecuta(QStringLiteral("INSERT INTO DET VALUES (6,?,'2019','0QVZ',0,?,?,'01',0,'000000')"),
                    {kRucPrevia, casilla, valor});
        else
            Ejecuta(QStringLiteral("INSERT INTO HDET VALUES (6,?,'2019','0QVZ',?,0,?,?,'01',0,'000000')"),
                    {kRucPrevia, correl, casilla, valor});
    }

    // The header of the working return with its payment data.
    static void Cabecera(const QVariant& banco, const QVariant& cheque) {
        Ejecuta(
            QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, bcolibrad, "
                           "nrocheque, cheque, Efectivo, estado, rectifica, cNumero) VALUES "
                           "(6,?,'2019','0QVZ','31/03/2020',?,?,' ','0',0,'0','123456')"),
            {kRucPrevia, banco, cheque});
    }

    // The drawing lines of a sheet picture, as a spool file would hold them.
    static QStringList Lineas(const MotorPrevia& m, int hoja) {
        QStringList l;
        for (const LineaMarcado& x : m.picPrevia().at(hoja).lineas) l << LineaSpool(x);
        return l;
    }

    // The lines of a spool file (Windows-1252, CR LF).
    static QStringList LeeSpool(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        QStringList l = TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }

    static void LlenaDeclaracion();

    // The rows behind the printed assistants of a taxpayer's working return:
    // class 1 of the asset movements of 317 and of their depreciation (328),
    // the final balance of class 2 for 417, and the March payment on account (128).
    static void FilasAsistentes(const QString& ruc, const char* saldo317, const char* saldo328,
                                const char* final417, const char* pago128) {
        const auto clave = [&ruc](const char* casilla) {
            return QList<QPair<QString, QVariant>>{{QStringLiteral("tip_doc_d"), 6},
                                                   {QStringLiteral("doc_id_d"), ruc},
                                                   {QStringLiteral("periodo"), sEjercicio},
                                                   {QStringLiteral("formulario"), sCodFormulario},
                                                   {QStringLiteral("casilla"), QString::fromLatin1(casilla)}};
        };
        auto fila = clave("317");
        fila << qMakePair(QStringLiteral("claseact"), QVariant(QStringLiteral("1")))
             << qMakePair(QStringLiteral("saldoini"), QVariant(QString::fromLatin1(saldo317)));
        InsertaRellenando(QStringLiteral("FQVGMOV_IME"), fila);
        fila = clave("328");
        fila << qMakePair(QStringLiteral("claseact"), QVariant(QStringLiteral("1")))
             << qMakePair(QStringLiteral("saldoini"), QVariant(QString::fromLatin1(saldo328)));
        InsertaRellenando(QStringLiteral("FQVGMOVDA_IME"), fila);
        fila = clave("417");
        fila << qMakePair(QStringLiteral("claseact"), QVariant(QStringLiteral("2")))
             << qMakePair(QStringLiteral("SaldoFin"), QVariant(QString::fromLatin1(final417)));
        InsertaRellenando(QStringLiteral("FQVGMOV_IME"), fila);
        fila = clave("128").mid(0, 4);
        fila << qMakePair(QStringLiteral("per_pag"), QVariant(sEjercicio + QStringLiteral("03")))
             << qMakePair(QStringLiteral("tipo_asist"), QVariant(QStringLiteral("4")))
             << qMakePair(QStringLiteral("saluti"), QVariant(QString::fromLatin1(pago128)));
        InsertaRellenando(QStringLiteral("ACTA"), fila);
    }

    QString pdf_;
};

// The drawing lines of a sheet whose top (y of a text, y1 of a box) lies in
// [desde, hasta).
inline int CuentaEntre(const MotorPrevia& m, int hoja, int desde, int hasta) {
    int n = 0;
    for (const LineaMarcado& l : m.picPrevia().at(hoja).lineas) n += l.y >= desde && l.y < hasta;
    return n;
}

// The text drawn at a point of a sheet; "<none>" when nothing is.
inline QString TextoEn(const MotorPrevia& m, int hoja, int x, int y) {
    for (const LineaMarcado& l : m.picPrevia().at(hoja).lineas)
        if (l.tipo == LineaMarcado::Texto && l.x == x && l.y == y) return l.texto;
    return QStringLiteral("<none>");
}

// The lowest edge reached by the boxes of a sheet.
inline int FondoCajas(const MotorPrevia& m, int hoja) {
    int fondo = 0;
    for (const LineaMarcado& l : m.picPrevia().at(hoja).lineas)
        if (l.tipo == LineaMarcado::Cuadro) fondo = std::max(fondo, l.y2);
    return fondo;
}

// Draws the sheets before sheet `hoja`, as a page run does: a sheet's
// picture comes into being with the texts of the sheet before it.
inline void HojasAnteriores(HojasPrevia& p, int hoja) {
    const std::function<void()> hojas[] = {[&] { p.pHoja1(); }, [&] { p.pHoja2(); }, [&] { p.pHoja3(); },
                                           [&] { p.pHoja4(); }, [&] { p.pHoja5(); }};
    for (int i = 0; i < hoja && i < 5; ++i) hojas[i]();
}

// A filled working return: casillas on every sheet, a cheque payment and
// fifteen non-domiciled expenses (so the list runs on to a second sheet).
inline void PruebaPrevia::LlenaDeclaracion() {
    const char* casillas[][2] = {
        {"005", "1"},           {"028", "4445566"},  {"100", "1250000"},     {"103", "85000"},
        {"105", "12000"},       {"106", "1323000"},  {"110", "1323000"},     {"113", "390285"},
        {"123", "1500"},        {"128", "240000"},   {"130", "3500"},        {"124", "700"},
        {"129", "800"},         {"137", "1"},        {"138", "0"},           {"139", "143785"},
        {"146", "143785"},      {"180", "143785"},   {"208", "10456789012"}, {"209", "5"},
        {"210", "LEY 27037"},   {"211", "12345"},    {"221", "20200331"},    {"223", "250000"},
        {"225", "1"},           {"226", "07654321"}, {"230", "90000"},       {"231", "20603456786"},
        {"232", "20487654320"}, {"234", "60000"},    {"235", "30000"},       {"280", "LIMA"},
        {"281", "11223344"},    {"282", "12"},       {"283", "A0001"},       {"300", "150000"},
        {"301", "320000"},      {"305", "410000"},   {"317", "900000"},      {"328", "-250000"},
        {"330", "1530000"},     {"400", "150000"},   {"401", "320000"},      {"417", "950000"},
        {"428", "-260000"},     {"430", "1570000"},  {"332", "45000"},       {"335", "280000"},
        {"342", "325000"},      {"442", "325000"},   {"344", "800000"},      {"349", "60000"},
        {"353", "-1500"},       {"354", "346500"},   {"356", "1205000"},     {"358", "1530000"},
        {"461", "4800000"},     {"463", "4800000"},  {"464", "-2900000"},    {"466", "1900000"},
        {"468", "320000"},      {"469", "280000"},   {"470", "1300000"},     {"484", "1250000"},
        {"487", "1250000"},     {"490", "390285"},   {"492", "859715"},      {"504", "388785"},
        {"520", "15000"},       {"528", "40000"},    {"538", "30000"},       {"545", "0"},
        {"546", "7000"},        {"548", "5000"},     {"802", "1"},           {"803", "0"},
        {"804", "0"},           {"807", "1"},        {"810", "1"},           {"811", "0"},
        {"812", "160101"},      {"814", "JUAN"},     {"815", "PEREZ"},       {"817", "ROJAS"},
        {"818", "ANA"},         {"820", "0"},        {"860", "1"},
    };
    for (const auto& c : casillas)
        Ejecuta(QStringLiteral("INSERT INTO DET VALUES (6,?,'2019','0QVZ',0,?,?,'01',0,'000000')"),
                {kRucPrevia, QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, "
                           "bcolibrad, nrocheque, cheque, Efectivo, estado, rectifica, cNumero) VALUES "
                           "(6,?,'2019','0QVZ','31/03/2020','02','000123','143785','0',0,'0','123456')"),
            {kRucPrevia});
    const char* paises[] = {"9023", "9249", "9245", "9215", "9105"};
    for (int i = 1; i <= 15; ++i)
        Ejecuta(
            QStringLiteral("INSERT INTO FQVUNODOMIC VALUES (6,?,'2019','0QVZ',0,'01',?,'01',?,'000000','01',"
                           "'Main Street','01','Centro',?,'','','','','',?,'0',?,'000000')"),
            {kRucPrevia, QStringLiteral("X%1").arg(i, 7, 10, QLatin1Char('0')),
             QString::fromLatin1(paises[i % 5]), QString::number(100 + i),
             QStringLiteral("PROVEEDOR EXTERIOR %1").arg(i, 2, 10, QLatin1Char('0')),
             QString::number(15000 * i + 250)});
    FilasAsistentes(kRucPrevia, "1850000", "-420000", "760000", "18500");
}
