#pragma once
#include <QFile>
#include <QStringList>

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
