#pragma once
// The annex printers written for fixture returns: rows inserted straight into
// the stored tables (and the history tables for a sent copy).
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "ImprimeQString.h"
#include "PruebaReporte.h"

using Valores = std::vector<std::pair<const char*, QVariant>>;

inline Valores Une(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ConAnexos : public PruebaReporte {
protected:
    // A row of the return in `tabla` (its history copy when correl is given).
    static void Fila(const char* tabla, const Valores& valores, const char* correl = "") {
        QStringList columnas = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
        QVariantList v = {6, QString::fromLatin1(kRucReporte), QStringLiteral("2019"), QStringLiteral("0QVZ")};
        QString nombre = QString::fromLatin1(tabla);
        if (*correl) {
            nombre.prepend(u'H');
            columnas << QStringLiteral("correl");
            v << QString::fromLatin1(correl);
        }
        for (const auto& [c, valor] : valores) {
            columnas << QString::fromLatin1(c);
            v << valor;
        }
        QStringList marcas;
        for (int i = 0; i < v.size(); ++i) marcas << QStringLiteral("?");
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(nombre, columnas.join(','), marcas.join(',')),
                v);
    }
    static void Casilla(int casilla, const char* valor, const char* correl = "") {
        Fila("DET",
             {{"semana", 0}, {"casilla", QString::number(casilla)}, {"i_valor", QString::fromUtf8(valor)}},
             correl);
    }
    // The taxpayer named `nombre`, its working return and its sent copy 001,
    // as the print dialog lists them.
    static void SiembraDeclaracion(const char* nombre) {
        Ejecuta("INSERT INTO CONT (TIP_DOC_D, DOC_ID_D, NOMBRE, USUARIO) VALUES (6, ?, ?, 'ADMIN')",
                {kRucReporte, QString::fromUtf8(nombre)});
        Ejecuta(
            "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
            "VALUES (6, ?, '2019', '0QVZ', 0, '000000')",
            {kRucReporte});
        Ejecuta(
            "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, estado, norden, fec_env, "
            "control) VALUES (6, ?, '2019', '0QVZ', '001', 0, 7654321, '2020-03-30', 'CTL99')",
            {kRucReporte});
    }
    // The values CargaValores would load.
    static void Valor(int casilla, const char* valor) { aValorCasilla[casilla] = QString::fromUtf8(valor); }

    void ImprimeEnviada(const char* correl) {
        bHistoricoImpresion = bHistoricoReporte = true;
        sCorrelActual = QString::fromLatin1(correl);
    }
};

// Sheet indexes of the lines written (the last field of pPos and pCuadro).
inline QList<int> Hojas(const QStringList& lineas) {
    QList<int> h;
    for (const QString& l : lineas)
        if (l.startsWith(QLatin1String("pPos|")) || l.startsWith(QLatin1String("pCuadro|")))
            h << l.section(u'|', -2, -2).toInt();
    return h;
}
inline int CuentaLineas(const QStringList& lineas, const QString& inicio) {
    int n = 0;
    for (const QString& l : lineas)
        if (l.startsWith(inicio)) ++n;
    return n;
}
