#include "VentanaAsistente.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "CajaImporte.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/ModeloCasillas.h"

VentanaAsistente::VentanaAsistente(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QPushButton* VentanaAsistente::Boton(const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

QList<QPushButton*> VentanaAsistente::PieBotones(QBoxLayout* v, const std::vector<BotonPie>& botones) {
    auto* fila = new QHBoxLayout;
    v->addLayout(fila);
    fila->addStretch();
    QList<QPushButton*> r;
    for (const BotonPie& b : botones) {
        QPushButton* p = Boton(QString::fromLatin1(b.nombre), QString::fromUtf8(b.texto));
        connect(p, &QPushButton::clicked, this, b.alPulsar);
        fila->addWidget(p);
        r << p;
    }
    return r;
}

void VentanaAsistente::SinCierre() {
    cierreLibre_ = false;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void VentanaAsistente::reject() {
    if (cierreLibre_) Ventana::reject();
}

void VentanaAsistente::keyPressEvent(QKeyEvent* e) {
    if (!Asistentes::PulsaConEnter(this, e)) Ventana::keyPressEvent(e);
}

namespace Asistentes {

const QString kClaveConcesion = QStringLiteral(
    " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?"
    " AND nro_anexo = ? AND num_conc_lote = ?");

QVariantList ClaveConcesion(const QString& ruc, const QString& numAnexo, const QString& numConcesion) {
    return {ruc, sEjercicio, sCodFormulario, Vb::ValDec(numAnexo.trimmed()).AEntero(), numConcesion};
}

void GrabaFilaConcesion(const QString& tabla, const QStringList& columnas, const QVariantList& clave,
                        const QList<const QLineEdit*>& cajas, const QString& total) {
    bool hay = false;
    for (const QLineEdit* c : cajas) hay = hay || !c->text().isEmpty();
    if (!hay) {
        EjecutaOFalla(QStringLiteral("DELETE FROM ") + tabla + kClaveConcesion, clave);
        return;
    }
    auto importe = [](const QString& t) {
        return TextoColumna(t.isEmpty() ? QString() : Formatea(t, "###########0"));
    };
    QVariantList datos;
    for (const QLineEdit* c : cajas) datos << importe(c->text());
    datos << importe(total);
    const QStringList todas = columnas + QStringList{QStringLiteral("mto_tot")};
    if (ValorOFalla(QStringLiteral("SELECT 1 FROM ") + tabla + kClaveConcesion, clave).isValid()) {
        EjecutaOFalla(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
                          todas.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?") + kClaveConcesion,
                      datos + clave);
    } else {
        EjecutaOFalla(QStringLiteral("INSERT INTO ") + tabla +
                          QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote, ") +
                          todas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (6, ?, ?, ?, ?, ?") +
                          QStringLiteral(", ?").repeated(todas.size()) + u')',
                      clave + datos);
    }
}

QColor Color(Fondo f) {
    switch (f) {
        case Fondo::Blanco:
            return QColor(Qt::white);
        case Fondo::Cian:
            return QColor(0, 255, 255);
        case Fondo::Boton:
            return QApplication::palette().color(QPalette::Button);
        case Fondo::Barra:
            return QApplication::palette().color(QPalette::Midlight);
    }
    return QColor(Qt::white);
}

void PintaFondo(QWidget* w, Fondo f) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Color(f));
    // Computed amounts stay readable in a disabled box.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    w->setPalette(p);
}

bool PulsaConEnter(QWidget* ventana, QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    auto* b = qobject_cast<QPushButton*>(ventana->focusWidget());
    if (!b || !b->isEnabled()) return false;
    b->click();
    return true;
}

bool TieneFondo(const QWidget* w, Fondo f) { return w && w->palette().color(QPalette::Base) == Color(f); }

Decimal Monto(const QString& texto) { return Casillas::Lee(texto); }

QString Formatea(const QString& texto, const char* picture) {
    return Casillas::FormatoTexto(texto, QString::fromLatin1(picture));
}

QString Formatea(const Decimal& valor, const char* picture) {
    return Vb::Formato(valor, QString::fromLatin1(picture));
}

QLineEdit* NuevoTotal(QWidget* padre, const QString& nombre, Fondo fondo) {
    auto* t = new CajaImporte(padre);
    t->setObjectName(nombre);
    t->FijaFormatos(QString(), QString());
    t->setAlignment(Qt::AlignRight);
    t->setEnabled(false);
    PintaFondo(t, fondo);
    return t;
}

CajaImporte* NuevaCaja(QWidget* padre, const QString& nombre, const FocoCaja& foco) {
    auto* c = new CajaImporte(padre);
    c->setObjectName(nombre);
    c->setAlignment(Qt::AlignRight);
    c->FijaFormatos(QString::fromLatin1(foco.enFoco), QString::fromLatin1(foco.sinFoco));
    c->FijaLargos(foco.largoEnFoco, foco.largoSinFoco);
    return c;
}

void MarcaCabecera(const QString& ruc) {
    const QVariantList clave = {ruc.trimmed(), sEjercicio, sCodFormulario};
    const QString donde =
        QStringLiteral(" WHERE doc_id_d = ? AND tip_doc_d = 6 AND periodo = ? AND formulario = ?");
    // The mark says the header is the assistant's own, made before any save
    // completed: leaving without saving removes such a return. A header a
    // save numbered (this return's, or one already stored for the taxpayer)
    // is left as it is, or leaving would delete a stored return.
    if (ValorOFalla(QStringLiteral("SELECT 1 FROM CAB") + donde, clave).isValid()) return;
    EjecutaOFalla(QStringLiteral("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, cNumero) "
                                 "VALUES (6, ?, ?, ?, '0')"),
                  clave);
}

QString PeriodoPago(int i) {
    const int anio = sEjercicio.toInt() + (i > 12 ? 1 : 0);
    const int mes = i > 12 ? i - 12 : i;
    return QStringLiteral("%1%2").arg(anio).arg(mes, 2, 10, QLatin1Char('0'));
}

QString RotuloPeriodo(int i) {
    const QString p = PeriodoPago(i);
    return p.mid(4, 2) + QStringLiteral(" - ") + p.left(4);
}

QString Tres(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QString ValorInicial(const QString& totIni) {
    if (totIni.trimmed().isEmpty()) return QString();
    return Monto(Formatea(totIni, "###############0")).Abs().Texto();
}

}  // namespace Asistentes
