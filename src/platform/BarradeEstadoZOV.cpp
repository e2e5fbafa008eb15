#include "BarradeEstadoZOV.h"

#include <QLabel>
#include <QPointer>

namespace {
QPointer<BarradeEstadoZOV> g_principal;
}

BarradeEstadoZOV::BarradeEstadoZOV(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("BarradeEstadoZOV1"));
    setSizeGripEnabled(false);
    const char* nombres[4] = {"lblNumDoc", "lblRazonSocial", "lblPeriodo", "lblFormulario"};
    for (int i = 0; i < 4; ++i) {
        etiquetas_[i] = new QLabel(this);
        etiquetas_[i]->setObjectName(QLatin1String(nombres[i]));
        etiquetas_[i]->setFrameShape(QFrame::StyledPanel);
        addWidget(etiquetas_[i], i == 1 ? 1 : 0);
    }
    Muestra();
}

BarradeEstadoZOV::~BarradeEstadoZOV() = default;

BarradeEstadoZOV* BarradeEstadoZOV::Principal() { return g_principal.data(); }
void BarradeEstadoZOV::HazPrincipal() { g_principal = this; }

void BarradeEstadoZOV::setEsruc(int v) {
    esruc_ = v;
    Muestra();
}
void BarradeEstadoZOV::setNumdoc(const QString& v) {
    numdoc_ = v;
    Muestra();
}
void BarradeEstadoZOV::setRazonsocial(const QString& v) {
    razonsocial_ = v;
    Muestra();
}
void BarradeEstadoZOV::setPeriodo_ejercicio(const QString& v) {
    periodo_ = v;
    Muestra();
}
void BarradeEstadoZOV::setFormulario(const QString& v) {
    formulario_ = v;
    Muestra();
}
void BarradeEstadoZOV::setSemana(const QString& v) {
    semana_ = v;
    Muestra();
}

void BarradeEstadoZOV::Muestra() {
    etiquetas_[0]->setText((esruc_ ? QStringLiteral("RUC: ") : QStringLiteral("Doc.: ")) + numdoc_);
    etiquetas_[1]->setText(razonsocial_);
    etiquetas_[2]->setText(QStringLiteral("Ejercicio: ") + periodo_);
    etiquetas_[3]->setText(QStringLiteral("Formulario: ") + formulario_);
}
