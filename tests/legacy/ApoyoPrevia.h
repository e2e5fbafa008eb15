#pragma once
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "Entorno.h"
#include "Globales.h"
#include "HojasPrevia.h"
#include "Impresion.h"
#include "ImprimeQString.h"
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
        Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, bcolibrad, "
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
