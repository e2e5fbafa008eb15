#include "frmcabEmpresarial.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "Llenado.h"
#include "Vb.h"

namespace {
const QString kClave =
    QStringLiteral("tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? AND cod_contrato = ?");
}

frmcabEmpresarial::frmcabEmpresarial(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Contratos de colaboración empresarial"), QString(), parent) {
    setObjectName(QStringLiteral("frmcabEmpresarial"));
    txtCorrelativo = Muestra(QStringLiteral("txtCorrelativo"));
    txtDescripcion = Texto(QStringLiteral("txtDescripcion"), 100, FiltrosEntrada::Nombre);
    grdColabEmpresarial = new Grilla(marco);
    grdColabEmpresarial->setObjectName(QStringLiteral("grdColabEmpresarial"));
    Renglon(QStringLiteral("Correlativo Contrato"), txtCorrelativo);
    Renglon(QStringLiteral("Descripción del Contrato"), txtDescripcion);
    static_cast<QGridLayout*>(marco->layout())->addWidget(grdColabEmpresarial, 2, 0, 1, 2);
    auto* h = new QHBoxLayout;
    const char* textos[] = {"&Nuevo Participante", "&Modificar Participante", "&Eliminar Participante",
                            "&Aceptar", "&Salir"};
    for (int i = 0; i < 5; ++i) {
        cmdColabEmp[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdColabEmp[i]->setObjectName(QStringLiteral("cmdColabEmp(%1)").arg(i));
        cmdColabEmp[i]->setAutoDefault(false);
        h->addWidget(cmdColabEmp[i]);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(h);
    connect(cmdColabEmp[3], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdColabEmp[4], &QPushButton::clicked, this, [this] { SalirContrato(); });

    DefListaDetalle d;
    d.tabla = QStringLiteral("TMPFQVUCOLDET");
    d.origen = QStringLiteral("SELECT * FROM TMPFQVUCOLDET");
    d.condicion = QStringLiteral("cod_contrato = ?");
    d.valores = [this] { return QVariantList{contrato_}; };
    d.columnas = {{"tipo_doc", "Tipo de Documento", nullptr, 1500},
                  {"nro_doc", "Número de Documento", nullptr, 1500},
                  {"des_razon", "Nombre o Razón Social", nullptr, 3000},
                  {"por_participacion", "%  de participacion en el contrato", "##0.#0", 1500},
                  {"tipo", "Tipo", nullptr, 1000}};
    d.listas = {{QStringLiteral("tipo_doc"), [] { return CargaListaTipoDoc(); }},
                {QStringLiteral("tipo"), [] { return CargaListaParam(QStringLiteral("849"), 1, 45, true); }}};
    d.columnaSeleccion = QStringLiteral("tipo_doc");
    d.dialogo = QStringLiteral("frmColabEmpresarial");
    d.datos = [this](bool nuevo) {
        if (nuevo) return QVariantList{QString(), QString(), QString(), QString()};
        return QVariantList{participantes_->Texto(QStringLiteral("nro_doc")),
                            participantes_->Texto(QStringLiteral("tipo_doc")),
                            participantes_->Texto(QStringLiteral("tipo"))};
    };
    d.correl = [this](bool) { return txtCorrelativo->text().trimmed(); };
    d.sinFilasModificar = {QStringLiteral("No existen datos para modificar.")};
    d.seleccionModificar = {QStringLiteral("Tiene que seleccionar el registro a modificar.")};
    d.pregunta = QStringLiteral(
        "¿Desea eliminar los datos del participante del contrato de colaboracion empresarial ?");
    d.borrados = {Borrado::Por(d.tabla, {"cod_contrato", "tipo", "tipo_doc", "nro_doc"})};
    participantes_ = new ListaDetalle(std::move(d), this, grdColabEmpresarial,
                                      {cmdColabEmp[0], cmdColabEmp[1], cmdColabEmp[2]});
    // The description comes before the first member.
    participantes_->antes = [this](ListaDetalle::Accion a) {
        return a != ListaDetalle::Accion::Nuevo || valida();
    };
    // A new contract's list is bound once its first member is in.
    participantes_->despues = [this](ListaDetalle::Accion) {
        if (!participantes_->Enlazada()) CargoDetalle(txtCorrelativo->text());
    };
    config.ayuda = 1066;
    reglas = {
        {[this] { return txtCorrelativo->text().trimmed().isEmpty(); },
         QStringLiteral("Debe ingresar el correlativo del contrato.")},
        {[this] { return txtDescripcion->text().trimmed().isEmpty(); },
         QStringLiteral("Debe ingresar la descripción del contrato."), QStringLiteral("txtDescripcion")}};
}

void frmcabEmpresarial::Form_Load() {
    txtCorrelativo->setText(sCorrel);
    if (!EsNuevo()) {
        txtDescripcion->setText(sDesProy);
        CargoDetalle(sCorrel);
    }
    DialogoDetalle::Form_Load();
}

void frmcabEmpresarial::CargoDetalle(const QString& numero) {
    contrato_ = numero.trimmed();
    if (participantes_->Enlazada())
        participantes_->Refresca(0);
    else
        participantes_->Enlaza();
}

int frmcabEmpresarial::CanCab(const QString& numero) {
    try {
        return ValorOFalla(QStringLiteral("SELECT count(*) FROM TMPFQVUCOLCAB WHERE ") + kClave,
                           {sRuc.trimmed(), sEjercicio, sCodFormulario, numero.trimmed()})
            .toInt();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return 0;
    }
}

bool frmcabEmpresarial::HayParticipantes() {
    try {
        return ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVUCOLDET WHERE ") + kClave,
                           {sRuc.trimmed(), sEjercicio, sCodFormulario, sCorrel.trimmed()})
            .isValid();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
}

DialogoEntrada::Registro frmcabEmpresarial::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUCOLCAB");
    r.claves = {{QStringLiteral("cod_contrato"), [this] { return txtCorrelativo->text().trimmed(); }}};
    r.datos = {{QStringLiteral("des_contrato"), [this] { return txtDescripcion->text(); }},
               {QStringLiteral("semana"), [] { return 0; }}};
    return r;
}

bool frmcabEmpresarial::ExisteCabecera() {
    try {
        return ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVUCOLCAB WHERE ") + kClave +
                               QStringLiteral(" AND des_contrato = ?"),
                           {sRuc.trimmed(), sEjercicio, sCodFormulario, txtCorrelativo->text().trimmed(),
                            txtDescripcion->text().trimmed()})
            .isValid();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return true;
    }
}

bool frmcabEmpresarial::GrabaCabecera() {
    return FiltrosDetalle::EnTransaccion([this] { Upsert(DefRegistro()); });
}

void frmcabEmpresarial::Aceptar() {
    if (!valida()) return;
    CursorOcupado ocupado;
    if (EsNuevo() && ExisteCabecera()) {
        Aviso(config.mensajeDuplicado);
        return;
    }
    if (!GrabaCabecera()) return;
    Aviso(QStringLiteral("La información se grabó correctamente."), Msg::Informacion);
    // A changed contract stays open; "&Salir" closes it.
    if (EsNuevo()) Cierra();
}

// A new contract whose header was never written keeps no members behind:
// the user writes the header or the members entered under its number go,
// so the next new contract, which takes the same number, starts empty.
void frmcabEmpresarial::SalirContrato() {
    const bool sinCabecera = EsNuevo() && CanCab(sCorrel) == 0;
    if (!sinCabecera || (txtDescripcion->text().trimmed().isEmpty() && !HayParticipantes())) {
        Cierra();
        return;
    }
    if (Mensajes::Muestra(QStringLiteral("¿Desea guardar los cambios?"), Msg::SiNo | Msg::Informacion,
                          QStringLiteral("Confirma Salir")) == Msg::RSi) {
        if (!valida() || !GrabaCabecera()) return;
        Cierra();
        return;
    }
    const bool borrados = FiltrosDetalle::EnTransaccion([this] {
        EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVUCOLDET WHERE ") + kClave,
                      {sRuc.trimmed(), sEjercicio, sCodFormulario, sCorrel.trimmed()});
    });
    if (borrados) Cierra();
}

void frmcabEmpresarial::reject() { SalirContrato(); }

// A sent copy's contract: its members are only listed.
void frmcabEmpresarial::SoloLectura() {
    DialogoDetalle::SoloLectura();
    participantes_->SoloLectura();
    cmdColabEmp[3]->hide();
}
