#pragma once
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "ActivosVentanas.h"
#include "Base.h"
#include "Entorno.h"
#include "Escritor.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "RegistraImportadores.h"
#include "Ventanas.h"
#include "importacion/VentanaImportacion.h"
#include "DeclaracionGuardada.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace Activos {
// A seeded company, another taxpayer with a valid RUC, and the name of the first.
inline const QString kRuc = QStringLiteral("20102345674");
inline const QString kRazon = QStringLiteral("COMERCIAL ANDINA S.A.C.");
}  // namespace Activos

// An installation with the windows of fixed assets and financial statements
// and the importers registered. Every window the protocol opens is shown and
// handed to `actua`, by its class name, which drives it as a user would and
// closes it; the viewer only keeps the name of the report it was asked to show.
class PruebaActivos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sPlan = QStringLiteral("1");
        Escritor::FijaReloj([] { return QDateTime(QDate(2020, 3, 15), QTime(10, 20, 30)); });
        InicioMorvel::GrabaDocumentos044();
        RegistraActivosVentanas();
        RegistraImportadoresVentanas();
        Ventanas::Registra(QStringLiteral("frmPreview"), [] { return new Ventana; });
        for (auto& fila : aImportaActivos)
            for (QString& c : fila) c.clear();
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
        Ventanas::FijaMostrador([this](QDialog* d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className());
            abiertas << clase;
            if (clase == QLatin1String("Ventana")) {  // the viewer
                vistos << d->property("sRut").toString();
                return;
            }
            d->show();
            QApplication::setActiveWindow(d);
            if (const auto it = actua.find(clase); it != actua.end() && it->second) it->second(d);
        });
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        Ventanas::Quita(QStringLiteral("frmPreview"));
        VentanaImportacion::FijaCarpetaInicial(QString());
        Escritor::FijaReloj({});
        PruebaConBase::TearDown();
    }

    // The declaration window of a stored return of the plan, as the list of returns opens it.
    std::unique_ptr<FrmQVH> Declaracion(const QString& plan = QStringLiteral("1"), bool historico = false,
                                        const QString& correl = QString()) {
        if (!historico)
            Ejecuta("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) VALUES (6, ?, '2019', '0QVZ', 0, '1')",
                    {Activos::kRuc});
        const QString tabla = historico ? QStringLiteral("HDET") : QStringLiteral("DET");
        const QString correlCol = historico ? QStringLiteral(", correl") : QString();
        const QString correlVal = historico ? QStringLiteral(", ?") : QString();
        QVariantList v = {Activos::kRuc, plan};
        if (historico) v << correl;
        Ejecuta("INSERT INTO " + tabla + " (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, estado, cnumero" +
                    correlCol + ") VALUES (6, ?, '2019', '0QVZ', 0, '870', ?, '01', 0, '000000'" + correlVal + ")",
                v);
        return AbreGuardadaVisible(Activos::kRuc, Activos::kRazon, historico, correl);
    }

    void EscribeArchivo(const QString& nombre, const QByteArray& bytes) {
        QFile f(carpeta_ + u'/' + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The rows of a query, each as its columns joined by "|".
    static QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
        QStringList out;
        QSqlQuery q = dbBase.Consulta(sql, valores);
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) c << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << c.join(u'|');
        }
        return out;
    }
    static QString Det(const QString& casilla) {
        return dbBase.Valor("SELECT i_valor FROM DET WHERE casilla = ?", {casilla}).toString();
    }
    // Types a text into a box as the keyboard does, the box having the focus first.
    static void Teclea(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        QTest::keyClicks(caja, texto);
    }
    // The importer's file picked in its list, "&Aceptar", then "&Salir".
    static void Importa(QDialog* d, const QString& archivo) {
        auto* w = qobject_cast<VentanaImportacion*>(d);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->flFiles->Selecciona(archivo)) << archivo.toStdString();
        QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
        QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
    }

    std::map<QString, std::function<void(QDialog*)>> actua;
    QStringList abiertas;
    QStringList vistos;
    QString carpeta_;
};
