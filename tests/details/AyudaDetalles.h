#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <ostream>

#include "Acciones.h"
#include "Entorno.h"
#include "Mensajes.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// What the user types into an entry dialog.
using Llena = std::function<void(QDialog*)>;

// One entry of a rule table: what the user types, then the save button.
struct CasoDetalle {
    const char* nombre;
    Llena llena;
    const char* mensaje;
    const char* foco;  // "" : any
    int icono = 16;    // Msg::Critico
};

// The casilla detail windows as the user reaches them: registered as morvel
// registers them, opened by key through AbreDetalle, each shown window driven
// by the script the test gives for its class (a window without one is shown
// and left as it is), over a copied installation with the document types the
// main window adds while it runs.
class PruebaDetalles : public PruebaConBase {
protected:
    static inline const QString kRuc = QStringLiteral("20100070970");

    void SetUp() override;
    void TearDown() override;

    using Guion = std::function<void(QDialog*)>;
    // What a window of a class does while it is shown (replaces any earlier one).
    void AlMostrar(const QString& clase, Guion guion) { guiones_[clase] = std::move(guion); }
    // The classes shown, in order.
    QStringList mostradas;

    // AbreDetalle for the test RUC; the result as text.
    static QString Abre(const QString& clave, short accion = 1, const QString& valor = {},
                        const QString& casilla = {}, bool historico = false, const QString& correl = {},
                        const QVariantList& datos = {});

    // A work row of the test return: the declaration key plus the given columns.
    static void Inserta(const QString& tabla, const QVariantMap& columnas);
    // The rows of a query, each as its columns joined by "|" (Null as "").
    static QStringList Filas(const QString& sql, const QVariantList& valores = {});

    // The messages shown, one line each: "title|text".
    QStringList Mensajes() const;

    // An entry dialog built, given its members and loaded as the protocol
    // does, then shown: a new row unless `prepara` says otherwise.
    template <class T>
    static std::unique_ptr<T> Dialogo(const std::function<void(T&)>& prepara = {}) {
        auto d = std::make_unique<T>();
        d->sRuc = kRuc;
        d->iAccion = 1;
        if (prepara) prepara(*d);
        d->Carga();
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }

    // Runs one rule case on a fresh dialog: the last message is the case's,
    // with its icon, under the dialog's caption, the focus where the case
    // says, and nothing written to the table.
    template <class T>
    void Regla(const CasoDetalle& c, const QString& tabla, const std::function<void(T&)>& prepara = {},
               const QString& grabar = QStringLiteral("cmdAccion(0)")) {
        auto d = Dialogo<T>(prepara);
        c.llena(d.get());
        mensajes_->Limpia();
        Pulsa(d.get(), grabar);
        ASSERT_FALSE(mensajes_->mensajes.empty());
        const MensajeGrabado& m = mensajes_->mensajes.back();
        EXPECT_EQ(m.texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(m.titulo, d->windowTitle());
        EXPECT_EQ(m.Icono(), c.icono);
        if (*c.foco) {
            EXPECT_EQ(FocoActual(), QString::fromLatin1(c.foco));
        }
        EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM ") + tabla), QStringList{"0"});
    }

private:
    QMap<QString, Guion> guiones_;
};
