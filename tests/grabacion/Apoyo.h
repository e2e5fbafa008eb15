#pragma once
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <memory>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "casillas/DetCasillas.h"
#include "grabacion/Grabacion.h"

// A declaration window as the save sees it: a new return of one taxpayer
// answered enough to pass the checks, with every casilla box in the model.
class PruebaGrabacion : public PruebaConBase {
protected:
    static constexpr const char* kRuc = "20100066603";
    void SetUp() override {
        PruebaConBase::SetUp();
        modelo_ = std::make_unique<ModeloCasillas>();
        modelo_->Agrega(Casillas::ListaCasillas());
        v.modelo = modelo_.get();
        v.iAccion = 1;
        v.sRuc = v.TxtNumRuc = QString::fromLatin1(kRuc);
        v.CmbRuc = v.sRuc + QStringLiteral(" EMPRESA");
        v.CmbEjercicio = QStringLiteral("2019");
        v.titulo = QStringLiteral("Declaración");
        v.opciones = {{"OptITF", 0}, {"OptPlan", 1}, {"OptRectifica", 0}, {"OpRegRenta", 1}};
        v.hoy = QDate(2020, 3, 5);
        v.ValidaDeclaracion = [](const QString&) { return true; };
        v.tabBalanceVisible = false;
        aDetCasillas.Limpia();
        aDetCasillas2.Limpia();
    }

    // Every row of a table, as text, sorted: a table's whole stored state.
    static QStringList Filas(const QString& tabla) {
        QStringList r;
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM ") + tabla);
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) c << q.value(i).toString();
            r << c.join(QLatin1Char('|'));
        }
        r.sort();
        return r;
    }
    static QString Det(const QString& casilla, const QString& tabla = QStringLiteral("DET")) {
        return dbBase.Valor(QStringLiteral("SELECT i_valor FROM ") + tabla + QStringLiteral(" WHERE casilla = ?"), {casilla}).toString();
    }
    static bool HayDet(const QString& casilla) {
        return dbBase.HayFila(QStringLiteral("SELECT 1 FROM DET WHERE casilla = ?"), {casilla});
    }
    static int Cuenta(const QString& tabla, const QString& donde = QString(), const QVariantList& v = {}) {
        return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla + donde, v).toInt();
    }
    static void Inserta(const QString& tabla, const QString& columnas, const QVariantList& valores) {
        QStringList m;
        for (int i = 0; i < valores.size(); ++i) m << QStringLiteral("?");
        const ErrorSQL e = dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas +
                                              QStringLiteral(") VALUES (") + m.join(QLatin1Char(',')) + QLatin1Char(')'),
                                          valores);
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }
    // Tabs, focus and frames the save asks of the window, each with the
    // number of messages shown before it.
    void RegistraPasos(QStringList& pasos) {
        auto anota = [this, &pasos](const QString& p) { pasos << p + QStringLiteral("@%1").arg(mensajes_->mensajes.size()); };
        v.MuestraPestana = [anota](const QString& tira, int i) { anota(tira + QStringLiteral("=%1").arg(i)); };
        v.Foco = [anota](const QString& c) { anota(QStringLiteral("foco=") + c); };
        v.MuestraControl = [anota](const QString& c) { anota(c); };
    }
    QVariantList K() const { return {6, v.sRuc, sEjercicio, sCodFormulario}; }

    std::unique_ptr<ModeloCasillas> modelo_;
    VentanaGrabacion v;
};
