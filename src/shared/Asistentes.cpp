#include "Asistentes.h"

#include <cmath>

#include "Globales.h"
#include "Lectores.h"
#include "Mensajes.h"
#include "Vb.h"

namespace {

void Anota(RevisionAsistentes& r, const QString& texto) {
    r.avisos.push_back({texto, ErrorSQL()});
    r.acuerdan = false;
}

void AnotaError(RevisionAsistentes& r, const ErrorSQL& e) {
    r.avisos.push_back({QString(), e});
    r.acuerdan = false;
}

// Casilla 128 against the monthly rows of kind "4": a mismatch, or rows that
// cannot be read, is noted.
void RevisaPagosACuenta(RevisionAsistentes& r, const QString& ruc) {
    ErrorSQL e;
    const QString v = ValorCasillaSemana(QStringLiteral("128"), QStringLiteral("6"), ruc, sEjercicio,
                                         sCodFormulario, QStringLiteral("0"), false, &e);
    if (!e.Hay() && !v.isEmpty()) {
        const double acta = LeeActa(QStringLiteral("6"), ruc, sEjercicio, sCodFormulario, QStringLiteral("0"),
                                    false, QStringLiteral("4"), &e);
        if (!e.Hay() && std::fabs(Vb::Val(v)) != acta) {
            Anota(r, QStringLiteral(" Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle"));
            return;
        }
    } else if (!e.Hay()) {
        const long filas = CuentaActa(QStringLiteral("6"), ruc, sEjercicio, sCodFormulario,
                                      QStringLiteral("0"), false, QStringLiteral("4"), &e);
        if (!e.Hay() && filas > 0) {
            Anota(r, QStringLiteral("Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle"));
            return;
        }
    }
    if (e.Hay()) AnotaError(r, e);
}

}  // namespace

QString ComparaCasillaDetalle(const QString& casilla, const QString& tipoDoc, const QString& ruc,
                              const QString& periodo, const QString& formulario, const QString& semana,
                              bool conSemana, const QString& tabla, const QString& columna, const QString&,
                              ErrorSQL* error) {
    ErrorSQL e;
    const auto fin = [&](const QString& r) {
        if (error) *error = e;
        return e.Hay() ? QString() : r;
    };
    const QString v = ValorCasillaSemana(casilla, tipoDoc, ruc, periodo, formulario, semana, false, &e);
    if (e.Hay()) return fin({});
    const double detalle =
        SumaDetalle(tipoDoc, ruc, periodo, formulario, semana, conSemana, tabla, columna, casilla, &e);
    if (e.Hay()) return fin({});
    if (!v.isEmpty()) {
        const QString credito = casilla == QLatin1String("103")   ? QStringLiteral("546")
                                : casilla == QLatin1String("105") ? QStringLiteral("554")
                                                                  : QString();
        const double creditos =
            SumaDetalle(tipoDoc, ruc, periodo, formulario, semana, conSemana, QStringLiteral("FQVWCREDITOS"),
                        QStringLiteral("mto_credito"), credito, &e);
        if (e.Hay()) return fin({});
        if (!Vb::EsNumero(v)) {
            e = {13, QStringLiteral("No coinciden los tipos: el valor de la casilla %1 no es un número.")
                         .arg(casilla)};
            return fin({});
        }
        if (std::fabs(creditos) + std::fabs(detalle) == std::fabs(Vb::ANumero(v).ADouble())) return fin({});
    } else if (!(detalle > 0)) {
        return fin({});
    }
    Eventos::DejaPasar();
    return fin(QStringLiteral("El valor de la casilla ") + casilla +
               QStringLiteral(" no coincide con el detalle."));
}

RevisionAsistentes RevisaAsistentes(const QString& ruc) {
    RevisionAsistentes r;
    RevisaPagosACuenta(r, ruc);
    for (const char* casilla : {"103", "105"}) {
        ErrorSQL e;
        const QString m =
            ComparaCasillaDetalle(QString::fromLatin1(casilla), QStringLiteral("6"), ruc, sEjercicio,
                                  sCodFormulario, QStringLiteral("0"), false, QStringLiteral("FQVLADICDEDUC"),
                                  QStringLiteral("MTO_ADIC_DEDUC"), QString(), &e);
        if (e.Hay()) AnotaError(r, e);
        else if (!m.isEmpty()) Anota(r, m);
    }
    return r;
}

void MuestraAsistentes(const RevisionAsistentes& r) {
    for (const auto& a : r.avisos) {
        if (a.error.Hay()) {
            Mensajes::Muestra(QStringLiteral("Error Número : %1").arg(a.error.numero) + u'\n' + a.error.texto, Msg::Critico,
                              QStringLiteral("Error al Ejecutar Sentencia SQL"));
        } else {
            Mensajes::Muestra(a.texto, Msg::Critico);
            Eventos::DejaPasar();
        }
    }
}

bool ValidaAsistentes(const QString& ruc) {
    const RevisionAsistentes r = RevisaAsistentes(ruc);
    MuestraAsistentes(r);
    return r.acuerdan;
}
