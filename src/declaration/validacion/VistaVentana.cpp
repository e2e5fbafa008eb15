#include "VistaVentana.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QTabWidget>

#include "Validacion.h"
#include "casillas/ModeloCasillas.h"

namespace {
QString NombreCasilla(int n) { return QStringLiteral("txtValor(%1)").arg(n); }
}  // namespace

QWidget* VistaVentana::Control(const QString& nombre) const {
    if (!w_) return nullptr;
    if (w_->objectName() == nombre) return w_;
    return w_->findChild<QWidget*>(nombre);
}

QString VistaVentana::Casilla(int n) const {
    if (modelo_ && modelo_->Existe(n)) return modelo_->Texto(n);
    return Texto(NombreCasilla(n));
}

bool VistaVentana::CasillaHabilitada(int n) const {
    if (modelo_ && modelo_->Existe(n)) return modelo_->Habilitada(n);
    return Habilitado(NombreCasilla(n));
}

bool VistaVentana::CasillaBloqueada(int n) const {
    if (modelo_ && modelo_->Existe(n)) return modelo_->Bloqueada(n);
    auto* e = qobject_cast<QLineEdit*>(Control(NombreCasilla(n)));
    return e && e->isReadOnly();
}

bool VistaVentana::Seleccionado(const QString& control) const {
    auto* b = qobject_cast<QAbstractButton*>(Control(control));
    return b && b->isChecked();
}

int VistaVentana::Marca(const QString& control) const {
    auto* c = qobject_cast<QCheckBox*>(Control(control));
    if (!c) return 0;
    switch (c->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;  // greyed
        default: return 0;
    }
}

QString VistaVentana::Texto(const QString& control) const {
    QWidget* c = Control(control);
    if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
    // A masked box reads with its prompt characters, "__/__/____" untouched.
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->inputMask().isEmpty() ? e->text() : e->displayText();
    return c ? c->property("text").toString() : QString();
}

// A control's own enabled flag: a control inside a disabled frame or page
// still counts as enabled, as the checks have always read it.
bool VistaVentana::Habilitado(const QString& control) const {
    QWidget* c = Control(control);
    return c && !c->testAttribute(Qt::WA_ForceDisabled);
}

bool VistaVentana::PestanaVisible(const QString& tira, int i) const {
    auto* t = qobject_cast<QTabWidget*>(Control(tira));
    return t && t->isTabVisible(i);
}

bool VistaVentana::PestanaHabilitada(const QString& tira, int i) const {
    auto* t = qobject_cast<QTabWidget*>(Control(tira));
    return t && t->isTabEnabled(i);
}

void VistaVentana::MuestraPestana(const QString& tira, int i) {
    if (auto* t = qobject_cast<QTabWidget*>(Control(tira))) t->setCurrentIndex(i);
}

void VistaVentana::Foco(const QString& control) {
    if (QWidget* c = Control(control)) c->setFocus();
}

int VistaVentana::FilasLista(const QString& lista) const {
    return filasLista ? filasLista(lista) : Validacion::FilasListaTrabajo(lista, sRuc());
}

int VistaVentana::iAccion() const { return w_ ? w_->property("iAccion").toInt() : 0; }
QString VistaVentana::sDeclaracionNueva() const { return w_ ? w_->property("sDeclaracionNueva").toString() : QString(); }
QString VistaVentana::sRuc() const { return w_ ? w_->property("sRuc").toString() : QString(); }
bool VistaVentana::bHistorico() const { return w_ && w_->property("bHistorico").toBool(); }
QString VistaVentana::sCorrel() const { return w_ ? w_->property("sCorrel").toString() : QString(); }
QString VistaVentana::Caption() const { return w_ ? w_->windowTitle() : QString(); }

QString VistaVentana::FormaPago() const {
    if (formaPago) return formaPago();
    QWidget* c = Control(QStringLiteral("ZOVFormaDePago"));
    const QString f = c ? c->property("formapago").toString() : QString();
    return f.isEmpty() ? QStringLiteral("X") : f;
}

void VistaVentana::Calcular113() {
    if (calcular113) {
        calcular113();
        return;
    }
    if (w_ && w_->metaObject()->indexOfMethod("Calcular113()") >= 0) QMetaObject::invokeMethod(w_, "Calcular113");
}

QString VistaVentana::Mensaje_Vehiculos2(const QString& modo) {
    return mensajeVehiculos ? mensajeVehiculos(modo) : QString();
}
