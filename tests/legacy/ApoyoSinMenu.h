#pragma once
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <functional>

#include "Base.h"
#include "Entorno.h"
#include "ImprimeQString.h"
#include "Vb.h"
#include "Ventanas.h"
#include "VentanasSinMenu.h"

// The windows that no menu opens, opened by their keys as an opener would,
// on a copied installation; the recorder answers their questions.
inline const QString kRucSinMenu = QStringLiteral("20100100100");

class PruebaSinMenu : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraVentanasSinMenu();
        // Every window a key opens (also one that another window opens) is
        // shown as the user sees it, then the test's action for its class runs.
        Ventanas::FijaMostrador([this](QDialog* d) {
            d->show();
            QApplication::setActiveWindow(d);
            QApplication::processEvents();
            const QString clase = QString::fromLatin1(d->metaObject()->className());
            vistas_ << clase;
            if (acciones_.contains(clase)) acciones_[clase](d);
            QApplication::setActiveWindow(nullptr);
        });
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        PruebaConBase::TearDown();
    }

    // What the test does with a window of class T when a key opens it.
    template <class T>
    void AlMostrar(const std::function<void(T*)>& accion) {
        acciones_[QString::fromLatin1(T::staticMetaObject.className())] = [accion](QDialog* d) {
            auto* v = qobject_cast<T*>(d);
            ASSERT_NE(v, nullptr);
            accion(v);
        };
    }
    // Opens the window of a key through AbreDetalle, as an opener would, and
    // runs `accion` on it; `accion` closes it (or not: the opener's call
    // returns all the same). The window's result comes back.
    template <class T>
    QVariant Abre(const QString& clave, short iAccion, const QVariantList& vDatos, const std::function<void(T*)>& accion,
                  bool bHistorico = false) {
        AlMostrar<T>(accion);
        const qsizetype antes = vistas_.size();
        const QVariant r = AbreDetalle(kRucSinMenu, iAccion, clave, QString(), QString(), bHistorico, QString(), vDatos);
        EXPECT_GT(vistas_.size(), antes) << clave.toStdString();
        return r;
    }

    QStringList vistas_;  // class names of the windows shown, in order
    QHash<QString, std::function<void(QDialog*)>> acciones_;

    // Every row of a table as "a|b|c" of the given columns, in key order.
    static QStringList Filas(const QString& tabla, const QString& columnas) {
        QStringList l;
        QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columnas, tabla));
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) c << Vb::Texto(q.value(i));
            l << c.join(u'|');
        }
        return l;
    }

    // The item of a combo whose code (its first characters) is `codigo`.
    static int Item(const QComboBox* c, const QString& codigo) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).left(codigo.size()) == codigo) return i;
        return -1;
    }
    // The user picks an item, as a click in the open list does.
    static void Elige(QComboBox* c, const QString& codigo) {
        const int i = Item(c, codigo);
        ASSERT_GE(i, 0) << codigo.toStdString();
        c->setFocus();
        c->setCurrentIndex(i);
    }
    // The user types into a box, after what it holds or over all of it.
    static void Teclea(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        Teclas(caja, texto);
    }
    // Key presses of the characters of a text; a letter the keyboard map
    // does not know (ñ, é) arrives with its text, as a keyboard sends it.
    static void Teclas(QWidget* w, const QString& texto) {
        for (QChar c : texto) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, char(c.unicode()));
                continue;
            }
            QKeyEvent p(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &p);
            QKeyEvent s(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &s);
        }
    }
    static void Reemplaza(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->selectAll();
        Teclas(caja, texto);
    }
    static QString Foco() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
};
