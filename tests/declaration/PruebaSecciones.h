#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "AyudaPrueba.h"
#include "CajaFecha.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "RegistrosEntrada.h"
#include "detalle/SeccionesFQVH.h"

// The declaration window of a stored return with the real entry dialogs: a
// dialog opened by a section runs the test's script, then closes.
class Secciones : public Declaracion {
protected:
    void SetUp() override {
        Declaracion::SetUp();
        RegistraDeclaracionVentanas();
        RegistraRegistrosVentanas();
        Ventanas::FijaMostrador([this](QDialog* d) {
            ++abiertos_;
            if (!guiones_.empty()) {
                auto g = guiones_.front();
                guiones_.erase(guiones_.begin());
                g(d);
            }
        });
        ASSERT_FALSE(dbBase
                         .Ejecuta(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, estado, cNumero) "
                                                 "VALUES (6, ?, '2019', '0QVZ', 0, '1')"),
                                  {kRuc})
                         .Hay());
    }
public:
    // Controls of a window or dialog by name.
    static void Pulsa(QWidget* w, const char* boton) {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        ASSERT_TRUE(b->isEnabled()) << boton;
        b->click();
    }
    static void Escribe(QWidget* d, const char* caja, const QString& t) {
        auto* e = d->findChild<QLineEdit*>(QString::fromLatin1(caja));
        ASSERT_NE(e, nullptr) << caja;
        if (auto* f = qobject_cast<CajaFecha*>(e)) f->FijaTexto(t);
        else e->setText(t);
    }
    static void Elige(QWidget* d, const char* combo, const QString& codigo, bool alFinal = false) {
        auto* c = d->findChild<QComboBox*>(QString::fromLatin1(combo));
        ASSERT_NE(c, nullptr) << combo;
        for (int i = 0; i < c->count(); ++i)
            if (alFinal ? c->itemText(i).right(10).trimmed() == codigo : c->itemText(i).startsWith(codigo)) {
                c->setCurrentIndex(i);
                return;
            }
        FAIL() << "no item " << codigo.toStdString() << " in " << combo;
    }

protected:
    // What the next dialogs do, in order.
    void Guion(std::function<void(QDialog*)> g) { guiones_.push_back(std::move(g)); }
    static Grilla* Rejilla(FrmQVH& w, const char* nombre) { return w.findChild<Grilla*>(QString::fromLatin1(nombre)); }
    static int Cuenta(const QString& sql, const QVariantList& v = {}) { return dbBase.Valor(sql, v).toInt(); }
    std::vector<std::function<void(QDialog*)>> guiones_;
    int abiertos_ = 0;
};
