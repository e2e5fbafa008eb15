// The identification of the two parties of a trust investment, the settlor
// and the beneficiary: the document type, which sets the number's length and
// characters and which kind of name the party may have; the number; the
// business name or the person's names.
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSqlRecord>

#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "ControlesSinMenu.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Teclas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "frmFideicomiso.h"

namespace {

// The name rule: capitals, and only what a name may hold; Enter is never
// dropped (the box moves on with it).
int TeclaNombre(int k) {
    k = oUtilidad.TeclaMayuscula(k);
    return k == 13 || oUtilidad.TeclaLetra(k, false) != 0 ? k : 0;
}

}  // namespace

void frmFideicomiso::ConfiguraParte(Parte& p) {
    connect(p.cboDocumento, &ComboCodigo::Click, this, [this, &p] { EligeTipoDoc(p); });
    p.cboDocumento->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        connect(p.optDesc[i], &QRadioButton::toggled, this, [this, &p, i](bool si) {
            if (si) optDesc_Click(p, i);
        });

    // The number: what the type allows, upper-cased; no key before a type.
    p.txtNumDoc->FijaFiltro([&p](int k) {
        k = Vb::Val(Vb::Mid(p.cboDocumento->currentText(), 71, 1)) == 5 ? oUtilidad.TeclaNumerica(k, false, 0, 0)
                                                                          : oUtilidad.TeclaAlfanumerica(k, false, false);
        return oUtilidad.TeclaMayuscula(k);
    });
    connect(p.txtNumDoc, &CajaImporte::KeyPress, this, [this, &p](int* k) { TeclaNumero(p, k); });

    // The names: the business name counts as an edit, a person's names do
    // not; the context-menu key keeps the clipboard in a person's names.
    for (CajaImporte* c : {p.TxtRazon, p.txtApePat, p.txtApeMat, p.txtNombres}) {
        c->FijaFiltro(TeclaNombre);
        connect(c, &CajaImporte::LostFocus, this, [c] { c->setText(c->text().trimmed()); });
        if (c != p.TxtRazon) c->FijaVaciado(CajaImporte::VaciaShiftInsert | CajaImporte::VaciaClicDerecho);
    }
    connect(p.TxtRazon, &CajaImporte::KeyPress, this, [this](int*) {
        if (!bCargando) bCambio = true;
    });
}

// Steps a type shows as soon as it is current: the list's width, the
// number's length (the box emptied) and the type's name.
void frmFideicomiso::MuestraTipoDoc(Parte& p) {
    AnchoCombo(this, p.cboDocumento, 40);
    const QString item = p.cboDocumento->currentText();
    p.txtNumDoc->setMaxLength(static_cast<int>(Vb::Val(Vb::Mid(item, 68, 2))));
    p.txtNumDoc->clear();
    SinMenu::MuestraTexto(p.txtDescDoc, Vb::Mid(item, 8, 60));
}

void frmFideicomiso::EligeTipoDoc(Parte& p) {
    MuestraTipoDoc(p);
    // A RUC may be a business or a person; any other document, a person.
    if (Vb::Left(p.cboDocumento->currentText(), 2) == QLatin1String("06")) {
        for (QRadioButton* o : p.optDesc) o->setEnabled(true);
        p.optDesc[0]->setChecked(true);
    } else {
        p.optDesc[1]->setChecked(true);
        for (QRadioButton* o : p.optDesc) o->setEnabled(false);
        p.fraDescripcion[0]->hide();
        p.fraDescripcion[1]->show();
    }
    if (bCargando) return;
    if (p.txtNumDoc->isEnabled()) p.txtNumDoc->setFocus();
    bCambio = true;
}

void frmFideicomiso::optDesc_Click(Parte& p, int indice) {
    p.fraDescripcion[indice]->setEnabled(true);
    p.fraDescripcion[indice]->show();
    p.fraDescripcion[1 - indice]->hide();
    if (indice == 0) {
        p.TxtRazon->setEnabled(true);
    } else {
        for (CajaImporte* c : {p.txtApePat, p.txtApeMat, p.txtNombres}) c->setEnabled(true);
    }
    if (bCargando) return;
    (indice == 0 ? p.TxtRazon : p.txtApePat)->setFocus();
    bCambio = true;
}

void frmFideicomiso::TeclaNumero(Parte& p, int* tecla) {
    if (!bCargando) bCambio = true;  // every key, a dropped one too
    if (!Vb::Left(p.cboDocumento->currentText(), 2).trimmed().isEmpty()) return;
    *tecla = 0;
    Mensajes::Muestra(QStringLiteral("Tipo de Documento Inválido"), Msg::Aceptar | Msg::Critico, windowTitle());
    p.cboDocumento->setFocus();
}

bool frmFideicomiso::eventFilter(QObject* obj, QEvent* ev) {
    // A key typed in a list shows what the current item shows before the list
    // acts on the key (which may choose another item).
    if (ev->type() == QEvent::KeyPress && Teclas::Codigo(static_cast<QKeyEvent*>(ev)) != 0) {
        if (obj == fide.cboDocumento) MuestraTipoDoc(fide);
        else if (obj == ben.cboDocumento) MuestraTipoDoc(ben);
        else if (obj == cboTipoFid) MuestraCodigo(cboTipoFid, txtDescTipoEmpFidu, 65);
        else if (obj == cboPatrimonio) MuestraCodigo(cboPatrimonio, txtDescTipoPat, 80);
    }
    return DialogoEntrada::eventFilter(obj, ev);
}

// ---- the party in the row ----

void frmFideicomiso::CargaParte(Parte& p, const QString& tipo, const QString& numero, const QSqlRecord& fila,
                                const QString& col) {
    SinMenu::UbicaOMuestra(p.cboDocumento, Vb::Formato(Vb::ValDec(tipo), QStringLiteral("00")), 2, SinMenu::ItemTipoDoc);
    p.txtNumDoc->setText(numero);
    if (fila.isEmpty()) return;
    auto campo = [&](const char* nombre) { return Vb::Texto(fila.value(QString::fromLatin1(nombre) + col)); };
    const int kind = campo("tipo_des_") == QLatin1String("0") ? 0 : 1;
    p.optDesc[kind]->setChecked(true);
    optDesc_Click(p, kind);
    if (kind == 0) {
        p.TxtRazon->setText(campo("des_razon_"));
        return;
    }
    p.txtApePat->setText(campo("des_apellido_p_"));
    p.txtApeMat->setText(campo("des_apellido_m_"));
    p.txtNombres->setText(campo("des_nombres_"));
}

// What a store writes of a party: its kind, the name the list shows, and the
// columns of that kind only (the other kind's columns keep what they held).
void frmFideicomiso::DatosParte(const Parte& p, const QString& col, std::vector<Campo>& datos) {
    const bool razon = p.optDesc[0]->isChecked();
    datos.push_back({QStringLiteral("tipo_des_") + col, [razon] { return razon ? 0 : 1; }});
    if (razon) {
        datos.push_back({QStringLiteral("des_nom_razon_") + col, [&p] { return QVariant(p.TxtRazon->text()); }});
        datos.push_back({QStringLiteral("des_razon_") + col, [&p] { return QVariant(p.TxtRazon->text()); }});
        return;
    }
    datos.push_back({QStringLiteral("des_nom_razon_") + col, [&p] {
                         const QString nombre = p.txtApePat->text() + u' ' + p.txtApeMat->text() + QStringLiteral(", ") +
                                                p.txtNombres->text();
                         return QVariant(nombre.left(60));
                     }});
    datos.push_back({QStringLiteral("des_apellido_p_") + col, [&p] { return QVariant(p.txtApePat->text()); }});
    datos.push_back({QStringLiteral("des_apellido_m_") + col, [&p] { return QVariant(p.txtApeMat->text()); }});
    datos.push_back({QStringLiteral("des_nombres_") + col, [&p] { return QVariant(p.txtNombres->text()); }});
}
