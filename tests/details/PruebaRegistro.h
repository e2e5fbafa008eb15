#pragma once
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "Base.h"
#include "CajaFecha.h"
#include "Entorno.h"
#include "Globales.h"
#include "Utilitarios.h"
#include "Vb.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The declarant of every test return.
inline const QString kRuc = QStringLiteral("20102345674");
// A valid RUC of a third party: ten digits and their check digit.
inline QString RucValido(const char* diez = "2010000000") { return oUtilidad.DigitoVerificador(QString::fromLatin1(diez)); }

// Controls of a dialog by name.
template <class T = QWidget>
inline T* C(QWidget* d, const char* nombre) {
    T* c = d->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}
inline void Texto(QWidget* d, const char* nombre, const QString& t) {
    if (auto* f = qobject_cast<CajaFecha*>(C<QLineEdit>(d, nombre))) f->FijaTexto(t);
    else C<QLineEdit>(d, nombre)->setText(t);
}
// Chooses the first item whose text starts with (or, with alFinal, ends in) the code.
inline void Elige(QWidget* d, const char* combo, const QString& codigo, bool alFinal = false) {
    auto* c = C<QComboBox>(d, combo);
    for (int i = 0; i < c->count(); ++i) {
        const QString t = c->itemText(i);
        if (alFinal ? t.right(10).trimmed() == codigo : t.startsWith(codigo)) {
            c->setCurrentIndex(i);
            return;
        }
    }
    ADD_FAILURE() << "no item " << codigo.toStdString() << " in " << combo;
}
inline QString Foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
// The rows of a work table, the named columns joined by "|".
inline QStringList Filas(const QString& tabla, const QString& columnas, const QString& orden) {
    QStringList l;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tabla +
                                  QStringLiteral(" ORDER BY ") + orden);
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i) c << Vb::Texto(q.value(i));
        l << c.join(u'|');
    }
    return l;
}

// A case of a rules table: what is typed, the message and the control that ends with the focus.
struct CasoRegla {
    const char* nombre;
    std::function<void(QWidget*)> llena;
    const char* mensaje;
    const char* foco;  // "" : the focus stays where it was
};

// An entry dialog over a test installation, shown and active so that focus
// moves are real; today is fixed.
template <class D>
class PruebaRegistro : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
    }
    // A dialog with its members set as the opener sets them, loaded and shown.
    std::unique_ptr<D> Abre(int accion, std::initializer_list<std::pair<const char*, QString>> claves = {}) {
        auto d = std::make_unique<D>();
        d->sRuc = kRuc;
        d->iAccion = accion;
        d->hoy = QDate(2020, 3, 15);
        for (const auto& [k, v] : claves) d->setProperty(k, v);
        d->Form_Load();
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
    // The first message of the recorder ("" when none) and the focused control's name.
    QString Mensaje() const { return mensajes_->mensajes.empty() ? QString() : mensajes_->mensajes.front().texto; }
    // Saves what `caso` types, from the save button `grabar`: the first failing
    // rule's message is shown and its control ends with the focus.
    void CompruebaRegla(D* d, const CasoRegla& caso, const char* grabar = "CmdGrabar") {
        caso.llena(d);
        C(d, grabar)->setFocus();
        mensajes_->Limpia();
        d->Grabar();
        EXPECT_EQ(Mensaje(), QString::fromUtf8(caso.mensaje)) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Foco(), QString::fromLatin1(*caso.foco ? caso.foco : grabar));
    }
};

