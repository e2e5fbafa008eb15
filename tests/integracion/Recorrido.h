#pragma once
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Acciones.h"
#include "Base.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "InicioMorvel.h"
#include "Mensajes.h"
#include "ParOpciones.h"
#include "Vb.h"
#include "VentanasMorvel.h"
#include "Ventanas.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A user's road through morvel: every window registered as the program
// registers them, each window shown runs the script the test queued for its
// class (in order; a window without one is shown and left as it is), and the
// declaration window is reached as the user reaches it, from the main menu's
// entries.
class Recorrido : public PruebaConBase {
protected:
    static inline const QString kRuc = QStringLiteral("20102345674");
    static inline const QString kRazon = QStringLiteral("COMERCIAL ANDINA S.A.C.");
    using Guion = std::function<void(QDialog*)>;

    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        RegistraVentanasMorvel();
        InicioMorvel::GrabaDocumentos044();
        Ventanas::FijaMostrador([this](QDialog* d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className());
            mostradas << clase;
            QWidget* antes = QApplication::activeWindow();
            d->show();
            QApplication::setActiveWindow(d);
            for (int i = 0; i < guiones_.size(); ++i)
                if (guiones_[i].first == clase) {
                    const Guion g = guiones_.takeAt(i).second;
                    g(d);
                    break;
                }
            d->hide();
            // The window under a closed modal one is active again.
            if (antes) QApplication::setActiveWindow(antes);
        });
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        EXPECT_TRUE(guiones_.isEmpty()) << "a window the test expected never opened: " << guiones_.front().first.toStdString();
        guiones_.clear();
        PruebaConBase::TearDown();
    }

    // What the next window of a class does while it is shown.
    void AlMostrar(const QString& clase, Guion g) { guiones_.append({clase, std::move(g)}); }
    template <class T>
    void AlMostrar(const QString& clase, std::function<void(T&)> g) {
        AlMostrar(clase, Guion([g](QDialog* d) {
                      auto* t = qobject_cast<T*>(d);
                      ASSERT_NE(t, nullptr);
                      g(*t);
                  }));
    }

    // A new return: "Nueva declaración" of the main menu.
    void DeclaracionNueva(std::function<void(FrmQVH&)> g) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), std::move(g));
        AbreDeclaracion(0);
    }
    // The taxpayer's return begun in a new window, answered as far as a save
    // asks, and saved: the return the other roads go on with.
    void DeclaracionGuardada() {
        DeclaracionNueva([this](FrmQVH& w) {
            const int i = w.CmbRuc->findText(kRuc, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            Escoge(w.CmbRuc, w.CmbRuc->itemText(i));
            Responde(w, "OptITF", 1);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        mensajes_->Limpia();
    }
    // A working return picked in "Modificar" and opened with its button.
    void Modifica(std::function<void(FrmQVH&)> g) {
        AlMostrar(QStringLiteral("FrmContAbrir"), [](QDialog* lista) {
            auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
            ASSERT_NE(grd, nullptr);
            int fila = -1;
            for (int i = 0; i < grd->Filas(); ++i)
                if (grd->Texto(i, grd->Columnas().value(0)).trimmed() == kRuc) fila = i;
            ASSERT_GE(fila, 0) << "the return is not in the list";
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualRect(grd->Modelo()->index(fila, 0)).center());
            ASSERT_EQ(grd->FilaActual(), fila);
            Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
            Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
        });
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), std::move(g));
        AbreVentana(QStringLiteral("FrmContAbrir"), {{"iOpcion", 1}});
    }
    // "Grabar" and its confirmation.
    void Graba(FrmQVH& w) {
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue grabada"))) << mensajes_->Textos().toStdString();
    }

    // Brings the tabs that hold a control to the front, as the user clicks them.
    static void AlFrente(QWidget* c) {
        for (QWidget* w = c; w && w->parentWidget(); w = w->parentWidget())
            if (auto* pestanas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                if (pestanas->indexOf(w) >= 0) pestanas->setCurrentWidget(w);
    }
    // Types into a casilla box of its page.
    static void Casilla(FrmQVH& w, int n, const QString& texto) {
        QLineEdit* c = w.txtValor(n);
        ASSERT_NE(c, nullptr) << n;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << "casilla " << n << " is closed";
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
    // Answers an option pair with a click on one of its buttons.
    static void Responde(FrmQVH& w, const char* par, int boton) {
        ParOpciones* p = w.Opcion(QString::fromLatin1(par));
        ASSERT_NE(p, nullptr) << par;
        QRadioButton* b = p->Boton(boton);
        AlFrente(b);
        ASSERT_TRUE(b->isEnabled()) << par << boton;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        ASSERT_TRUE(b->isChecked()) << par << boton;
    }
    // Picks an item of a list as the user does from its popup.
    static void Escoge(QComboBox* c, const QString& inicio) {
        ASSERT_NE(c, nullptr);
        AlFrente(c);
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed().startsWith(inicio)) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                return;
            }
        FAIL() << "no item " << inicio.toStdString() << " in " << c->objectName().toStdString();
    }

    static int Cuenta(const QString& sql, const QVariantList& v = {}) { return dbBase.Valor(sql, v).toInt(); }
    // The rows of a query, each as its columns joined by "|" (Null as "").
    static QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
        QStringList filas;
        QSqlQuery q = dbBase.Consulta(sql, valores);
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) c << Vb::Texto(q.value(i));
            filas << c.join(u'|');
        }
        return filas;
    }

    QStringList mostradas;  // the classes of the windows shown, in order

private:
    QList<QPair<QString, Guion>> guiones_;
};
