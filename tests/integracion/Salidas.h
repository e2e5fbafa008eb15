#pragma once
// The roads out of a window that hands a figure back to a box, and the
// return's stored rows that each road must leave as they were.
#include "Esquema.h"
#include "Recorrido.h"

namespace Salidas {

// The roads that accept nothing, and "Aceptar" with no edit.
enum class Salida { Cancelar, Escape, Cierre, Aceptar };
inline constexpr Salida kSalidas[] = {Salida::Cancelar, Salida::Escape, Salida::Cierre, Salida::Aceptar};

inline const char* Nombre(Salida s) {
    switch (s) {
        case Salida::Cancelar:
            return "Cancelar";
        case Salida::Escape:
            return "Escape";
        case Salida::Cierre:
            return "close box";
        case Salida::Aceptar:
            return "Aceptar with no edit";
    }
    return "";
}

// The window left by one road: its button that leaves without accepting,
// Escape where the focus stands, its close box, or its accepting button. A
// window that refuses the road (it has no close box, or Escape does nothing
// in it) is then left by the first button.
inline void Sale(QDialog* d, Salida s, const char* salir, const char* aceptar) {
    const auto boton = [d](const char* nombre) {
        auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nombre;
        QTest::mouseClick(b, Qt::LeftButton);
    };
    switch (s) {
        case Salida::Cancelar:
            boton(salir);
            break;
        case Salida::Aceptar:
            boton(aceptar);
            break;
        case Salida::Escape: {
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && d->isAncestorOf(f) ? f : d, Qt::Key_Escape);
            break;
        }
        case Salida::Cierre:
            d->close();
            break;
    }
    if (d->isVisible()) boton(salir);
}

// The return's stored rows: header, casillas, monthly rows and every stored
// detail table, each row with every column.
inline QStringList Guardado(const QString& ruc) {
    QStringList r;
    QStringList tablas = {QStringLiteral("CAB"), QStringLiteral("DET"), QStringLiteral("ACTA")};
    for (const Tabla& t : Esquema::TablasModulo())
        if (t.nombre.startsWith(u'F', Qt::CaseInsensitive) && t.TieneColumna(QStringLiteral("doc_id_d")))
            tablas << t.nombre;
    for (const QString& t : tablas) {
        const Tabla* d = Esquema::Busca(t);
        const QString orden = d ? d->Nombres().join(u',') : QStringLiteral("1");
        for (const QString& f : FilasConsulta(QStringLiteral("SELECT * FROM ") + t +
                                                  QStringLiteral(" WHERE doc_id_d = ? ORDER BY ") + orden,
                                              {ruc}))
            r << t + u':' + f;
    }
    return r;
}

}  // namespace Salidas
