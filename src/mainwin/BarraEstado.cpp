#include "BarraEstado.h"

#include <QPointer>

#include "Globales.h"

namespace {
QPointer<BarraEstado> g_principal;
BarraEstado* g_suelta = nullptr;
}  // namespace

BarraEstado::BarraEstado(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("BarradeEstadoZOV1"));
    setSizeGripEnabled(false);
    setFixedHeight(24);  // 360 twips
    numdoc_ = Campo("numdoc", 110, 0);
    razonsocial_ = Campo("razonsocial", 0, 1);
    periodo_ = Campo("periodo_ejercicio", 50, 0);
    formulario_ = Campo("formulario", 50, 0);
    if (parent) g_principal = this;
}

BarraEstado::~BarraEstado() {
    if (g_suelta == this) g_suelta = nullptr;
}

QLabel* BarraEstado::Campo(const char* nombre, int ancho, int estirar) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (ancho) l->setMinimumWidth(ancho);
    addWidget(l, estirar);
    return l;
}

BarraEstado* BarraEstado::Principal() {
    if (g_principal) return g_principal;
    if (!g_suelta) g_suelta = new BarraEstado;
    return g_suelta;
}

void MuestraContribuyente(const QString& sRuc, const QString& sNombre, bool marcaRuc) {
    BarraEstado* b = BarraEstado::Principal();
    if (marcaRuc) b->setEsruc(1);
    b->setNumdoc(sRuc);
    b->setRazonsocial(sNombre);
    b->setPeriodo_ejercicio(sEjercicio);
    b->setFormulario(sCodFormulario);
}
