#pragma once
// A piece of the declaration report written alone into a file of its own,
// for the stored return of kRucReporte: the print state set, the report
// values and flags of any earlier job cleared.
#include <QStringList>

#include "Anexos.h"
#include "ApoyoListado.h"
#include "Entorno.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"

inline const char* kRucReporte = "20100100100";

class PruebaReporte : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sRucActual = QString::fromLatin1(kRucReporte);
        sEjercicio = QStringLiteral("2019");
        sCodFormulario = QStringLiteral("0QVZ");
        sCorrelActual.clear();
        bHistoricoImpresion = bHistoricoReporte = false;
        for (QString& v : aValorCasilla) v.clear();
        for (auto& f : aTextoAdicion) f = {};
        sBancoCheque.clear();
        gFlags = FlagsListados();
        ruta_ = Carpeta() + QStringLiteral("reporte.PRN");
    }
    void TearDown() override {
        bHistoricoImpresion = bHistoricoReporte = false;
        sCorrelActual.clear();
        gFlags = FlagsListados();
        PruebaConBase::TearDown();
    }
    template <class F>
    QStringList Escribe(F f) {
        return EscribeReporte(ruta_, f);
    }

    QString ruta_;
};
