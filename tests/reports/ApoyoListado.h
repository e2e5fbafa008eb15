#pragma once
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "Escritor.h"
#include "EstadoImpresion.h"
#include "TextoWin.h"

// The lines a piece of the report writes into a print file of its own.
template <class F>
QStringList EscribeReporte(const QString& ruta, F escribe) {
    EXPECT_TRUE(Escritor::AbreReporte(ruta));
    iPaginaReporte = 1;
    escribe();
    Escritor::CierraReporte();
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList l = TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// A positioned text line as the print file holds it.
inline QString Pos(int x, int y, const QString& texto, int hoja, bool negrita = false, int tam = 8) {
    return QStringLiteral("pPos|%1|%2|%3|%4|%5|%6|")
        .arg(x)
        .arg(y)
        .arg(texto, negrita ? QStringLiteral("True") : QStringLiteral("False"))
        .arg(tam)
        .arg(hoja);
}

// Compares the lines written with a reference file under fixtures/reports
// (Windows-1252, CR LF, as the report files are). With
// ORV_ACTUALIZA_REFERENCIAS set the file is written from the lines instead;
// a rewritten reference is read through before it is committed.
inline void ComparaConReferencia(const QStringList& lineas, const QString& nombre) {
    const QString ruta = QStringLiteral(ORV_FIXTURES_DIR "/reports/") + nombre;
    if (qEnvironmentVariableIsSet("ORV_ACTUALIZA_REFERENCIAS")) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : lineas) f.write(TextoWin::Codifica(l + QStringLiteral("\r\n")));
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    QStringList esperadas = TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    esperadas.removeLast();
    const qsizetype n = qMin(lineas.size(), esperadas.size());
    for (qsizetype i = 0; i < n; ++i)
        if (lineas[i] != esperadas[i]) {
            ADD_FAILURE() << nombre.toStdString() << ", line " << i + 1 << ":\n  written  " << lineas[i].toStdString()
                          << "\n  expected " << esperadas[i].toStdString();
            return;
        }
    EXPECT_EQ(lineas.size(), esperadas.size()) << nombre.toStdString();
}

// A positioned text of the print file, read back.
struct TextoImpreso {
    int x = 0, y = 0, tam = 0, hoja = 0;
    QString texto;
    // Where it ends on the sheet, in twips: the print draws in Courier New,
    // whose every character takes 0.6 of the size; blanks behind show nothing.
    double Fin() const {
        qsizetype n = texto.size();
        while (n > 0 && texto[n - 1] == u' ') --n;
        return x + n * tam * 20.0 * 1229.0 / 2048.0;
    }
};
inline QList<TextoImpreso> TextosImpresos(const QStringList& lineas) {
    QList<TextoImpreso> r;
    for (const QString& l : lineas) {
        const QStringList c = l.split(u'|');
        if (c.size() < 7 || c[0] != QLatin1String("pPos") || c[3] == QLatin1String("pNuevaHoja")) continue;
        r.append({c[1].toInt(), c[2].toInt(), c[5].toInt(), c[6].toInt(), c[3]});
    }
    return r;
}
