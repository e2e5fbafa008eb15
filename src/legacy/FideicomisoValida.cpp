// The fiduciary company and the kind of trust assets of a trust investment,
// the balance, and the check of the whole entry before it is stored.
#include <QRadioButton>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "ControlesSinMenu.h"
#include "Declaracion.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "frmFideicomiso.h"

namespace {

bool Vacio(const QString& t) { return t.trimmed().isEmpty(); }

}  // namespace

// Choosing a fiduciary type or a kind of assets shows its name; it is no edit.
void frmFideicomiso::MuestraCodigo(QComboBox* combo, QLineEdit* descripcion, int ancho) {
    AnchoCombo(this, combo, ancho);
    SinMenu::MuestraTexto(descripcion, Vb::Mid(combo->currentText(), 18, 60));
}

void frmFideicomiso::ConfiguraFiduciaria() {
    connect(cboTipoFid, &ComboCodigo::Click, this, [this] { MuestraCodigo(cboTipoFid, txtDescTipoEmpFidu, 65); });
    connect(cboPatrimonio, &ComboCodigo::Click, this, [this] { MuestraCodigo(cboPatrimonio, txtDescTipoPat, 80); });
    for (QComboBox* c : {static_cast<QComboBox*>(cboTipoFid), static_cast<QComboBox*>(cboPatrimonio)})
        c->installEventFilter(this);

    txtRazonFidu->FijaFiltro([](int k) {
        k = oUtilidad.TeclaMayuscula(k);
        return k == 13 || oUtilidad.TeclaLetra(k, false) != 0 ? k : 0;
    });
    connect(txtRazonFidu, &CajaImporte::LostFocus, this, [this] { txtRazonFidu->setText(txtRazonFidu->text().trimmed()); });
    txtSaldo->FijaFiltro([](int k) { return oUtilidad.TeclaNumerica(k, false, 0, 0); });
    // Every key is an edit, a refused one too.
    for (CajaImporte* c : {txtRazonFidu, txtSaldo})
        connect(c, &CajaImporte::KeyPress, this, [this](int*) {
            if (!bCargando) bCambio = true;
        });
}

// Checks 1-5 of a party (8-12 for the beneficiary).
void frmFideicomiso::ReglasParte(Parte& p, const QString& del) {
    const QString tipo = p.cboDocumento->objectName(), numero = p.txtNumDoc->objectName();
    auto codigo = [&p] { return Vb::Left(p.cboDocumento->currentText(), 2); };
    reglas.push_back({[&p] { return p.cboDocumento->currentText().isEmpty(); },
                      QStringLiteral("Seleccione el Tipo de Documento del %1.").arg(del), tipo});
    reglas.push_back({[&p] { return Vacio(p.txtNumDoc->text()); },
                      QStringLiteral("Ingrese el número de documento del %1.").arg(del), numero});
    reglas.push_back({[&p, codigo] { return !ValidaNumDoc(codigo(), p.txtNumDoc->text()); },
                      QStringLiteral("Número de Documento Inválido"), numero});
    reglas.push_back({[&p, codigo] { return codigo() == QLatin1String("06") && !oUtilidad.ValidaRuc(p.txtNumDoc->text()); },
                      QStringLiteral("Número de RUC es Invalido"), numero});
    // The settlor's message ends without a point, the beneficiary's with one.
    const QString razon = p.sufijo == QLatin1String("Fideicomitente")
                              ? QStringLiteral("Ingrese Razón Social del Fideicomitente")
                              : QStringLiteral("Ingrese Razón Social del Beneficiario.");
    reglas.push_back({[&p] { return p.optDesc[0]->isChecked() && Vacio(p.TxtRazon->text()); }, razon,
                      p.TxtRazon->objectName()});
    reglas.push_back(Regla::Prueba(
        [&p, del] {
            if (p.optDesc[0]->isChecked() || (!Vacio(p.txtApePat->text()) && !Vacio(p.txtNombres->text()))) return QString();
            return MensajeError(8) + QStringLiteral(" del ") + del;
        },
        p.txtApePat->objectName()));
}

void frmFideicomiso::ReglasValida() {
    reglas.clear();
    ReglasParte(fide, QStringLiteral("Fideicomitente"));
    reglas.push_back({[this] { return Vacio(Vb::Left(cboTipoFid->currentText(), 4)); },
                      QStringLiteral("Seleccione el Tipo de Empresa Fiduciaria."), QStringLiteral("cboTipoFid")});
    reglas.push_back({[this] { return Vacio(txtRazonFidu->text()); },
                      QStringLiteral("Ingrese la razón social de la empresa Fiduciaria."), QStringLiteral("txtRazonFidu")});
    ReglasParte(ben, QStringLiteral("Beneficiario"));
    reglas.push_back({[this] { return Vacio(Vb::Left(cboPatrimonio->currentText(), 2)); },
                      QStringLiteral("Seleccione el Tipo de Patrimonio Fideicometido."), QStringLiteral("cboPatrimonio")});
    reglas.push_back({[this] { return Vacio(txtSaldo->text()); }, QStringLiteral("Debe registrar el Saldo ."),
                      QStringLiteral("txtSaldo")});
    reglas.push_back({[this] { return Vb::ValDec(txtSaldo->text().trimmed()).EsCero(); },
                      QStringLiteral("El Saldo debe ser mayor a 0."), QStringLiteral("txtSaldo")});
}
