#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <deque>
#include <functional>
#include <map>
#include <ostream>

#include "AnexosVentanas.h"
#include "Base.h"
#include "CajaFecha.h"
#include "Entorno.h"
#include "Globales.h"
#include "Vb.h"
#include "VentanaAnexo.h"
#include "Ventanas.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The windows of the vehicles annex and of the sector annexes over a test
// installation. Modal windows never block: each one shown runs what the test
// scripted for its class (AlAbrir), in order; the windows of other modules
// are stand-ins (Ajena) that keep the members they were opened with and hand
// back the result the test chose.
class PruebaAnexos : public PruebaConBase {
protected:
    static constexpr const char* kRuc = "20102345674";

    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        RegistraAnexosVentanas();
        Ventanas::FijaMostrador([this](QDialog* d) { Muestra(d); });
    }
    void TearDown() override {
        Ventanas::FijaMostrador({});
        for (auto it = ajenas_.begin(); it != ajenas_.end(); ++it) Ventanas::Quita(it.key());
        PruebaConBase::TearDown();
    }

    // What to do with the next window of a class that opens.
    template <class T>
    void AlAbrir(const QString& clase, std::function<void(T*)> f) {
        guion_[clase].push_back([f](QDialog* d) {
            T* t = qobject_cast<T*>(d);
            ASSERT_NE(t, nullptr);
            f(t);
        });
    }
    // A window of another module: its result member gets the next text given.
    void Ajena(const QString& clase, const QString& miembro, const QStringList& resultados) {
        ajenas_.insert(clase, {miembro, std::deque<QString>(resultados.begin(), resultados.end())});
        Ventanas::Registra(clase, [clase] {
            auto* v = new Ventana;
            v->setObjectName(clase);
            return v;
        });
    }
    // Members each stand-in window was opened with, in order.
    std::vector<QVariantMap> Abiertas(const QString& clase) const { return miembros_.value(clase); }
    QStringList abiertas;  // every window shown, in order

    static QString Det(const QString& casilla) {
        return Vb::Texto(
            dbBase.Valor(QStringLiteral("SELECT i_valor FROM TMPFQVWDET WHERE casilla = ?"), {casilla}));
    }
    static bool HayDet(const QString& casilla) {
        return dbBase.HayFila(QStringLiteral("SELECT 1 FROM TMPFQVWDET WHERE casilla = ?"), {casilla});
    }
    static void Inserta(const QString& tabla, const QString& columnas, const QVariantList& valores) {
        QStringList m;
        for (int i = 0; i < valores.size(); ++i) m << QStringLiteral("?");
        const ErrorSQL e =
            dbBase.Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas +
                               QStringLiteral(") VALUES (") + m.join(QLatin1Char(',')) + QLatin1Char(')'),
                           valores);
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }
    static void FilaDet(const QString& casilla, const QString& valor) {
        Inserta(QStringLiteral("TMPFQVWDET"),
                QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                               "idcasilla, estado, cnumero"),
                {6, kRuc, "2019", "0QVZ", 0, casilla, valor, "01", 0, "000000"});
    }
    static QVariantList K() { return {6, kRuc, "2019", "0QVZ"}; }
    // One row's columns as a map, "" for Null.
    static QVariantMap Fila(const QString& sql, const QVariantList& valores = {}) {
        QSqlQuery q = dbBase.Consulta(sql, valores);
        QVariantMap m;
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m.insert(q.record().fieldName(i).toLower(), q.value(i));
        return m;
    }
    static int Cuenta(const QString& tabla, const QString& donde = QString(), const QVariantList& v = {}) {
        return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla + donde, v).toInt();
    }
    // The window on screen (offscreen), active, as a user has it.
    static void Activa(QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
    }
    // Clicks a button found by its control name.
    static void Pulsa(QWidget* w, const QString& nombre) {
        auto* b = w->findChild<QAbstractButton*>(nombre);
        ASSERT_NE(b, nullptr) << nombre.toStdString();
        b->click();
    }
    // Types into a control found by its control name (focus first, as a user does).
    static void Teclea(QWidget* w, const QString& nombre, const QString& texto) {
        auto* c = w->findChild<QWidget*>(nombre);
        ASSERT_NE(c, nullptr) << nombre.toStdString();
        c->setFocus();
        QTest::keyClicks(c, texto);
    }

    // Types a date as a user does: the box emptied, then its digits.
    static void Fecha(CajaFecha* f, const QString& texto) {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        f->setCursorPosition(0);
        QTest::keyClicks(f, QString(texto).remove(u'/'));
    }
    // Types into annex boxes, then leaves the last one.
    static void Escribe(VentanaAnexo* w, std::initializer_list<std::pair<int, const char*>> cajas) {
        for (const auto& [n, t] : cajas)
            Teclea(w, QStringLiteral("txtValor(%1)").arg(n), QString::fromUtf8(t));
        w->CmdCancelar->setFocus();
    }

private:
    void Muestra(QDialog* d) {
        const QString clase =
            d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className()) : d->objectName();
        abiertas << clase;
        if (ajenas_.contains(clase)) {
            QVariantMap m;
            for (const QByteArray& n : d->dynamicPropertyNames())
                m.insert(QString::fromLatin1(n), d->property(n.constData()));
            miembros_[clase].push_back(m);
            auto& a = ajenas_[clase];
            if (!a.second.empty()) {
                d->setProperty(a.first.toLatin1().constData(), a.second.front());
                a.second.pop_front();
            }
        }
        auto& q = guion_[clase];
        if (q.empty()) return;
        auto f = q.front();
        q.pop_front();
        // As a modal window does, the opener is active again once it closes.
        QWidget* opener = QApplication::activeWindow();
        f(d);
        d->hide();
        if (opener) QApplication::setActiveWindow(opener);
    }
    std::map<QString, std::deque<std::function<void(QDialog*)>>> guion_;
    QHash<QString, std::pair<QString, std::deque<QString>>> ajenas_;
    QHash<QString, std::vector<QVariantMap>> miembros_;
};
