#pragma once
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

#include "BalanceVentanas.h"
#include "Base.h"
#include "Entorno.h"
#include "Escritor.h"
#include "Globales.h"
#include "TextoWin.h"
#include "Ventanas.h"
#include "balance/BalanceComprobacion.h"
#include "importacion/VentanaImportacion.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A seeded company and its trial-balance file name.
inline const QString kRuc = QStringLiteral("20102345674");
inline const QString kRazon = QStringLiteral("COMERCIAL ANDINA S.A.C.");
inline const QString kArchivo = QStringLiteral("0QVZ") + kRuc + QStringLiteral("2019.TXT");

// An installation with the trial-balance windows registered, the plan of the
// open return set to the general business plan, a fixed report clock and a
// folder of the test's own for the files to import.
class PruebaBalance : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sPlan = QStringLiteral("2");
        sCuentaBalance.clear();
        Escritor::FijaReloj([] { return QDateTime(QDate(2020, 3, 15), QTime(10, 20, 30)); });
        RegistraBalanceVentanas();
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        VentanaImportacion::FijaCarpetaInicial(QString());
        Escritor::FijaReloj({});
        PruebaConBase::TearDown();
    }

    void EscribeArchivo(const QByteArray& bytes, const QString& nombre = kArchivo) {
        QFile f(carpeta_ + u'/' + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString RutaErrores() const { return QDir(sRutaRpt).filePath(QStringLiteral("0QVZ") + kRuc + QStringLiteral("2019.Err")); }

    // The work table of the plan without amounts, then amounts for some accounts.
    static void Cuentas() {
        Transaccion t;
        Balance::LlenaCuentas(QStringLiteral("2"), false);
        t.Confirma();
    }
    static void Montos(const QString& codigo, const QStringList& montos) {
        QStringList sets;
        for (int i = 0; i < montos.size(); ++i) sets << Balance::Montos()[i] + QStringLiteral(" = ?");
        QVariantList v(montos.cbegin(), montos.cend());
        v << codigo;
        Ejecuta(QStringLiteral("UPDATE TMPFQVUBALANCE SET ") + sets.join(u',') + QStringLiteral(" WHERE codigo = ?"), v);
    }
    // An account's sixteen amounts joined by "|" ("<null>" for no value).
    static QString Fila(const QString& codigo) {
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT ") + Balance::Montos().join(u',') +
                                          QStringLiteral(" FROM TMPFQVUBALANCE WHERE codigo = ?"),
                                      {codigo});
        if (!q.next()) return QStringLiteral("<sin fila>");
        QStringList c;
        for (int i = 0; i < 16; ++i) c << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        return c.join(u'|');
    }
    // The whole work table: every row's code and amounts.
    static QStringList Tabla() {
        QStringList r;
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM TMPFQVUBALANCE ORDER BY rowid"));
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
    static int Cuenta(const QString& tabla) {
        return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla).toInt();
    }
    static QStringList Lineas(const QString& ruta) {
        QStringList l;
        TextoWin::LeeLineas(ruta, &l);
        return l;
    }

    QString carpeta_;
};
