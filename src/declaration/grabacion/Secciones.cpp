#include <vector>
#include <QStringList>

#include "Globales.h"
#include "Grabacion.h"

// The sections that the identification answers rule out are emptied before
// a save stores anything: boxes blanked (each runs its recalculation), their
// DET rows and their work-table rows deleted.
namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

enum class Accion { Blanquea, BorraDet, BorraTrabajo, BorraActa };
struct Paso {
    Accion accion;
    QList<int> casillas;  // boxes, or DET casilla ranges as pairs (from, to)
    const char* tabla = nullptr;
    const char* casilla = nullptr;  // work-table casilla as stored; nullptr = every row
};

const QList<int> kAnexoA = {833, 838, 841, 842, 861, 868, 881, 894, 896, 899};
const QList<int> kAnexoH = {861, 864, 881, 894, 896, 899};

std::vector<Paso> Sector(const QList<int>& anexo) {
    return {
        {Accion::Blanquea, {100, 101, 103, 105, 106, 107, 120, 110, 113, 111, 108}},
        {Accion::Blanquea, {686}},
        {Accion::BorraTrabajo, {}, "TMPFQVGDETVAR", "150"},
        {Accion::BorraTrabajo, {}, "TMPFQVWCREDITOS", "105"},
        {Accion::BorraDet, {520, 554}},
        {Accion::BorraDet, {727, 752}},
        {Accion::BorraDet, {590, 590, 600, 600}},
        {Accion::BorraDet, anexo},
        {Accion::Blanquea, {108, 110, 610}},
        {Accion::Blanquea, {100, 101, 103, 105, 106, 107, 120, 110, 111, 108}},
    };
}

const std::vector<Paso>& Entrada1() {
    static const std::vector<Paso> k = {
        {Accion::Blanquea, {100, 101, 106, 107}},
        {Accion::BorraDet, {520, 554}},
        {Accion::Blanquea, {103, 105}},
        {Accion::BorraDet, kAnexoA},
        {Accion::Blanquea, {108}},
        {Accion::BorraTrabajo, {}, "TMPFQVGDETVAR", "150"},
        {Accion::Blanquea, {110, 113, 111}},
        {Accion::BorraTrabajo, {}, "TMPFQVURTAFTEEXT", "123"},
        {Accion::Blanquea, {123}},
        {Accion::BorraTrabajo, {}, "TMPFQVWCREDITOS", nullptr},
        {Accion::Blanquea, {136, 125, 134, 504}},
        {Accion::BorraDet, {202, 204}},
        {Accion::Blanquea, {127}},
        {Accion::BorraActa, {4, 8}},
        {Accion::Blanquea, {128, 130, 129, 124, 506, 131, 110, 610, 686}},
    };
    return k;
}

const std::vector<Paso>& Entrada4() {
    static const std::vector<Paso> k = {
        {Accion::Blanquea, {123, 136, 134, 126, 125, 504, 127}},
        {Accion::Blanquea, {128, 130, 124, 129, 506, 131, 279}},
        {Accion::BorraTrabajo, {}, "TMPFQVWCREDITOS", "136"},
        {Accion::BorraTrabajo, {}, "TMPFQVWCREDITOS", "125"},
        {Accion::BorraTrabajo, {}, "TMPFQVWCREDITOS", "129"},
        {Accion::BorraActa, {4, 8, 9}},
        {Accion::BorraTrabajo, {}, "TMPFQVURTAFTEEXT", "123"},
        {Accion::BorraDet, {202, 204}},
    };
    return k;
}

// DET rows of the return whose casilla number lies in one of the ranges.
void BorraRangos(const QString& ruc, const QList<int>& rangos) {
    QStringList partes;
    QVariantList vals = {ruc, sEjercicio, sCodFormulario};
    for (int i = 0; i + 1 < rangos.size(); i += 2) {
        partes << QStringLiteral("(val(CASILLA) BETWEEN ? AND ?)");
        vals << rangos[i] << rangos[i + 1];
    }
    Ejecuta(QStringLiteral("DELETE FROM DET") + kClave + QStringLiteral(" AND (") + partes.join(QStringLiteral(" OR ")) +
                QLatin1Char(')'),
            vals);
}

void Corre(VentanaGrabacion& v, const QString& ruc, const std::vector<Paso>& pasos) {
    for (const Paso& p : pasos) {
        switch (p.accion) {
        case Accion::Blanquea:
            for (int n : p.casillas) v.FijaCaja(n, QString());
            break;
        case Accion::BorraDet:
            BorraRangos(v.sRuc, p.casillas);
            break;
        case Accion::BorraTrabajo: {
            QString sql = QStringLiteral("DELETE FROM ") + QLatin1String(p.tabla) + kClave;
            QVariantList vals = {ruc, sEjercicio, sCodFormulario};
            if (p.casilla) {
                sql += QStringLiteral(" AND CASILLA = ?");
                // The foreign-source table keeps its casilla as a number.
                vals << (QLatin1String(p.tabla) == QLatin1String("TMPFQVURTAFTEEXT") ? QVariant(QString::fromLatin1(p.casilla).toInt())
                                                                                      : QVariant(QString::fromLatin1(p.casilla)));
            }
            Ejecuta(sql, vals);
            break;
        }
        case Accion::BorraActa:
            for (int k : p.casillas) Ejecuta(QStringLiteral("DELETE FROM TMPACTA WHERE TIPO_ASIST = ?"), {QString::number(k)});
            break;
        }
    }
}
}  // namespace

bool SinRentaOrdinaria(const VentanaGrabacion& v) {
    const bool renta = v.tabRentaHabilitada, creditos = v.tabCreditosHabilitada;
    return (!renta && !creditos) || v.Elegida("OptInafectacion", 1) ||
           (!renta && (v.Elegida("OptHidrocarburos", 1) || v.Elegida("OptMineria", 1)));
}

QList<int> CajasVaciadas(bool renta, bool creditos, bool inafecto, bool mineria, bool hidrocarburos) {
    QList<int> r;
    const auto agrega = [&r](const std::vector<Paso>& pasos) {
        for (const Paso& p : pasos)
            if (p.accion == Accion::Blanquea) r += p.casillas;
    };
    if ((!renta && !creditos) || inafecto) agrega(Entrada1());
    if (!renta && hidrocarburos) agrega(Sector(kAnexoH));
    if (!renta && mineria) agrega(Sector(kAnexoA));
    if (!creditos && mineria) agrega(Entrada4());
    return r;
}

void LimpiaSecciones(VentanaGrabacion& v, const QString& ruc) {
    const bool renta = v.tabRentaHabilitada, creditos = v.tabCreditosHabilitada;
    if ((!renta && !creditos) || v.Elegida("OptInafectacion", 1)) Corre(v, ruc, Entrada1());
    if (!renta && v.Elegida("OptHidrocarburos", 1)) Corre(v, ruc, Sector(kAnexoH));
    if (!renta && v.Elegida("OptMineria", 1)) Corre(v, ruc, Sector(kAnexoA));
    if (!creditos && v.Elegida("OptMineria", 1)) Corre(v, ruc, Entrada4());
    if (v.Caja(278).isEmpty()) {
        Ejecuta(QStringLiteral("DELETE FROM TMPFQVKREOEMP") + kClave + QStringLiteral(" AND CASILLA = '278'"), {ruc, sEjercicio, sCodFormulario});
        v.FijaCaja(278, QString());
    }
}

void LimpiaMineriaFinal(VentanaGrabacion& v) {
    if (v.tabRentaHabilitada || !v.Elegida("OptMineria", 1)) return;
    v.FijaCaja(108, QString());
    QList<int> r = kAnexoA;
    r << 108 << 108;
    BorraRangos(v.sRuc, r);
}

}  // namespace Grabacion
