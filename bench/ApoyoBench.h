#pragma once
// What the benchmark programs share: an installation of their own, a large
// return in the work tables, the process's memory and best-of timings.
#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "Anfitrion.h"
#include "Base.h"
#include "Esquema.h"
#include "Globales.h"
#include "Instalador.h"
#include "Memoria.h"

namespace Bench {

inline const QString kRuc = QStringLiteral("20100066603");

// The detail tables a large return is spread over (by-name copies).
inline const char* const kTablas[] = {"FQVGSOCIOS", "FQVGMERMAS", "FQVKREOEMP", "FQVWCREDITOS"};

// Host tables and seed rows, then the installer, under `sys`; dbBase open
// on its database, the year and form code set.
inline bool PreparaInstalacion(const QString& sys) {
    QString error;
    if (!Anfitrion::CreaInstalacion(sys, QStringLiteral("ADMIN"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    sCodFormulario = QString::fromLatin1(kCodFormulario);
    sEjercicio = QString::fromLatin1(kEjercicio);
    ErrorSQL e;
    if (!dbBase.Abre(QDir(sys).filePath(Anfitrion::NombreBase()), &e) || !Instalador::Instala(dbBase)) {
        std::fprintf(stderr, "no se pudo instalar: %s\n", qPrintable(e.texto));
        return false;
    }
    return true;
}

// `filas` rows spread over kTablas (work copies when `prefijo` is "TMP", the
// stored ones when it is ""), each told apart by its last key column, which
// counts from `desde`. The tables' earlier rows are deleted first.
inline bool LlenaDetalle(int filas, int desde = 0, const QString& prefijo = QStringLiteral("TMP"), const QString& ruc = kRuc) {
    Transaccion t;
    for (const char* n : kTablas) {
        const QString tabla = prefijo + QLatin1String(n);
        dbBase.Ejecuta(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE doc_id_d = ?"), {ruc});
        const Tabla* d = Esquema::Busca(tabla);
        // Every key column set; the last one numbers the rows so that each is a different stored row.
        QStringList cols, marcas;
        QVariantList fijos;
        int indice = -1;
        for (const QString& k : d->clave) {
            if (QStringList{"tip_doc_d", "doc_id_d", "periodo", "formulario"}.contains(k, Qt::CaseInsensitive)) continue;
            cols << k;
            marcas << QStringLiteral("?");
            indice = static_cast<int>(fijos.size());
            fijos << 1;
        }
        const QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, ") +
                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (6, ?, ?, ?, ") + marcas.join(QStringLiteral(", ")) +
                            QLatin1Char(')');
        const int porTabla = filas / static_cast<int>(std::size(kTablas));
        for (int i = 0; i < porTabla; ++i) {
            QVariantList vals = {ruc, sEjercicio, sCodFormulario};
            fijos[indice] = desde + i;
            vals << fijos;
            const ErrorSQL e = dbBase.Ejecuta(sql, vals);
            if (e.Hay()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(tabla), qPrintable(e.texto));
                return false;
            }
        }
    }
    return t.Confirma();
}

using ::MemoriaKb;

// Keeps the least of the times given: the machine's other work only ever adds time.
struct Mejor {
    double valor = -1;
    void Anota(double t) { valor = valor < 0 ? t : std::min(valor, t); }
};

}  // namespace Bench
