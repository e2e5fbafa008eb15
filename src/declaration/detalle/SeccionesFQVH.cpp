#include "SeccionesFQVH.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "FrmQVH.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "ParOpciones.h"

QString SeccionesFQVH::sRucNoDomic, SeccionesFQVH::sTipoDocNoDomic, SeccionesFQVH::sNroDocNoDomic, SeccionesFQVH::sPaisNoDomic,
    SeccionesFQVH::sTipRentaNoDomic;

SeccionesFQVH::SeccionesFQVH(FrmQVH* w) : QObject(w), w_(w) {}

SeccionesFQVH* SeccionesFQVH::Construye(FrmQVH* w) {
    auto* s = new SeccionesFQVH(w);
    s->ConstruyePaginas();
    s->DefineSecciones();
    s->ConectaInterruptores();
    s->ConectaCombos();
    return s;
}

void SeccionesFQVH::Enlaza() {
    for (ListaDetalle* l : std::as_const(secciones_)) l->Enlaza();
    TotalMineria();
    TotalHidrocarburos();
    EstadoArrastres();
}

// A sent copy is shown, not changed.
void SeccionesFQVH::SoloLectura() {
    for (ListaDetalle* l : std::as_const(secciones_)) l->SoloLectura();
    const char* pares[] = {"OptMermas", "OptDesmedros", "OptAlquileres", "Opttecno", "Optmetodo", "OptRegalias",
                           "OptPerdidaExtraord", "OptOperFinAdmin", "OptOperAdminFin", "optDesuso",
                           "optRentasInternacionales", "optAutos"};
    for (const char* p : pares)
        if (ParOpciones* par = w_->Opcion(QString::fromLatin1(p)))
            for (int i = 0; i < 2; ++i) par->Boton(i)->setEnabled(false);
    w_->cboContador->setEnabled(false);
    w_->cboTipDocRepLegal->setEnabled(false);
    for (const char* marco : {"FraContador", "FraRepLegal", "FraInstrumentos"})
        if (auto* m = w_->findChild<QWidget*>(QString::fromLatin1(marco))) m->setEnabled(false);
}
