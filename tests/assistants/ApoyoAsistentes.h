#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>

#include "AsistentesVentanas.h"
#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "Ventanas.h"
#include "casillas/DetCasillas.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline const QString kRuc = QStringLiteral("20102345674");

// The assistants over a test installation, registered as morvel registers
// them. A window opened by key is shown, made active and handed to the
// script the test gave for its class, as a user would work it; a window
// without a script closes at once.
class PruebaAsistentes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = QString::fromLatin1(kEjercicio);
        sCodFormulario = QString::fromLatin1(kCodFormulario);
        RegistraAsistentesVentanas();
        Ventanas::FijaMostrador([this](QDialog* d) { Conduce(d); });
        aDetCasillas.Limpia();
        aDetCasillas2.Limpia();
        sCasilla781.clear();
        sRucActual.clear();
        bImportado = false;
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        PruebaConBase::TearDown();
    }

    void Conduce(QDialog* d) {
        const QString clase = QString::fromLatin1(d->metaObject()->className());
        abiertas << clase;
        QWidget* antes = QApplication::activeWindow();
        d->show();
        QApplication::setActiveWindow(d);
        if (const auto f = guion.value(clase)) f(d);
        d->hide();
        // The window under a closed modal one is active again.
        if (antes) QApplication::setActiveWindow(antes);
    }

    QVariant Abre(const QString& clave, const QString& sValor = {}, const QString& sCasilla = {},
                  const QVariantList& vDatos = {}, short iAccion = 1, bool historico = false,
                  const QString& correl = {}) {
        return AbreDetalle(QStringLiteral(" ") + kRuc + QStringLiteral(" "), iAccion, clave, sValor, sCasilla,
                           historico, correl, vDatos);
    }

public:
    template <class T = QLineEdit>
    static T* Hijo(const QObject* w, const QString& nombre) {
        T* h = w->findChild<T*>(nombre);
        EXPECT_NE(h, nullptr) << nombre.toStdString();
        return h;
    }
    // Types into a box as the user does: the box takes the focus, the keys
    // go through its filter, and the focus leaves it again.
    static void Escribe(const QObject* w, const QString& caja, const QString& texto) {
        auto* c = Hijo<QLineEdit>(w, caja);
        if (!c) return;
        c->setFocus();
        QTest::keyClicks(c, texto);
        c->clearFocus();
    }
    static void Pulsa(const QObject* w, const QString& boton) {
        if (auto* b = Hijo<QAbstractButton>(w, boton)) b->click();
    }
    static QString Texto(const QObject* w, const QString& caja) {
        auto* c = Hijo<QLineEdit>(w, caja);
        return c ? c->text() : QStringLiteral("<sin caja>");
    }

    // Rows of a query, each as its columns joined by "|" (Null as "~").
    static QStringList Filas(const QString& sql, const QVariantList& v = {}) {
        QStringList r;
        QSqlQuery q = dbBase.Consulta(sql, v);
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i)
                c << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    // A casilla row of the return in DET, HDET (with a correl) or TMPFQVWDET.
    static void Casilla(const QString& tabla, const QString& casilla, const QString& valor,
                        const QString& correl = {}) {
        const bool h = !correl.isEmpty();
        const ErrorSQL e = dbBase.Ejecuta(
            QStringLiteral("INSERT INTO ") + tabla +
                (h ? QStringLiteral(
                         " (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, i_valor, "
                         "idcasilla, "
                         "estado, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, 0, ?, ?, '01', 0, '000000')")
                   : QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                                    "idcasilla, estado, "
                                    "cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')")),
            h ? QVariantList{kRuc, correl, casilla, valor} : QVariantList{kRuc, casilla, valor});
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }
    // Every later insert into the table that meets the condition fails, as a
    // full disk or a locked table would make it fail.
    static void FallaAlInsertar(const QString& tabla, const QString& condicion) {
        const ErrorSQL e =
            dbBase.Ejecuta(QStringLiteral("CREATE TRIGGER falla_prueba BEFORE INSERT ON ") + tabla +
                           QStringLiteral(" WHEN ") + condicion +
                           QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END"));
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }
    static QString Cab() {
        return dbBase.Valor(QStringLiteral("SELECT cNumero FROM CAB WHERE doc_id_d = ?"), {kRuc}).toString();
    }

protected:
    QHash<QString, std::function<void(QDialog*)>> guion;
    QStringList abiertas;
};
