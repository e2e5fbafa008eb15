#include "frmColabEmpresarial.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>

#include "ComboCodigo.h"
#include "Ejecucion.h"
#include "FiltrosDetalle.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "OpcionSiNo.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "frmcabEmpresarial.h"

namespace {
const QString kMaximo = QStringLiteral("La cantidad ingresada supera el máximo permitido.");
}

frmColabEmpresarial::frmColabEmpresarial(QWidget* parent)
    : DialogoDetalle(QStringLiteral("Detalle de Contratos de  Colaboracion Empresarial"),
                     QStringLiteral("Detalle de Contratos de Colaboracion Empresarial"), parent) {
    setObjectName(QStringLiteral("frmColabEmpresarial"));
    marco->setObjectName(QStringLiteral("Frame1"));
    cboTipoDoc = Lista(QStringLiteral("cboTipoDoc"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = Texto(QStringLiteral("txtNumDoc"), 15, [this](int t) {
        const int k = Tipo().dato == QLatin1String("5") ? oUtilidad.TeclaNumerica(t, false, 0, 0)
                                                        : oUtilidad.TeclaAlfanumerica(t, false, false);
        return oUtilidad.TeclaMayuscula(k);
    });
    txtDesNomRazon = Texto(QStringLiteral("txtDesNomRazon"), 100, FiltrosEntrada::Letras);
    // As many characters as por_participacion holds ("100.00"): a longer
    // figure could not be stored, and a long enough one overflows.
    txtPorcentaje = Texto(QStringLiteral("txtPorcentaje"), 6,
                          [this](int t) { return FiltrosEntrada::ConPunto(t, txtPorcentaje->text()); });
    txtPorcentaje->setAlignment(Qt::AlignRight);
    Optipopart = new OpcionSiNo(QStringLiteral("Optipopart"), QStringLiteral("Como Operador"),
                                QStringLiteral("Como Participe"), marco);
    Renglon(QStringLiteral("Tipo de Documento :"), cboTipoDoc, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Apellidos y nombres / Razón Social :"), txtDesNomRazon);
    Renglon(QStringLiteral("% de participación en el contrato :"), txtPorcentaje);
    Renglon(QString(), Optipopart);
    Botones();
    connect(cboTipoDoc, &QComboBox::currentIndexChanged, this, [this] { cboTipoDoc_Click(); });
    // No number before its type.
    connect(txtNumDoc, &CajaImporte::KeyPress, this, [this](int* tecla) {
        if (!Tipo().codigo.isEmpty()) return;
        Aviso(QStringLiteral("Tipo de Documento Inválido"));
        *tecla = 0;
        cboTipoDoc->setFocus();
    });
    connect(txtDesNomRazon, &CajaImporte::LostFocus, this,
            [this] { txtDesNomRazon->setText(txtDesNomRazon->text().trimmed()); });
    connect(txtPorcentaje, &QLineEdit::textChanged, this, [this] { txtPorcentaje_Change(); });
    config.ayuda = 3002;
    config.primerControl = QStringLiteral("cboTipoDoc");
    config.claves = {QStringLiteral("cboTipoDoc"), QStringLiteral("txtNumDoc"), QStringLiteral("Optipopart")};
    MarcaCambios({{"txtNumDoc", Evento::Tecla}, {"txtDesNomRazon", Evento::Tecla}});
    const auto numero = [this] { return txtNumDoc->text().trimmed(); };
    const auto porcentaje = [this] { return txtPorcentaje->text().trimmed(); };
    const QString kNumero = QStringLiteral("txtNumDoc");
    const QString kPorcentaje = QStringLiteral("txtPorcentaje");
    reglas = {
        {[this] { return Tipo().codigo.isEmpty(); }, QStringLiteral("Debe seleccionar el tipo de documento."),
         QStringLiteral("cboTipoDoc")},
        {[numero] { return numero().isEmpty(); }, QStringLiteral("Registre el número de documento."),
         kNumero},
        {[this, numero] { return !ValidaNumDoc(Tipo().codigo, numero()); },
         QStringLiteral("El número de documento es incorrecto."), kNumero},
        {[this, numero] { return Vb::Val(Tipo().codigo) == 6 && !oUtilidad.ValidaRuc(numero()); },
         QStringLiteral("El número de RUC es incorrecto."), kNumero},
        {[this] { return txtDesNomRazon->text().trimmed().isEmpty(); },
         QStringLiteral("Registre los nombres o razón social ."), QStringLiteral("txtDesNomRazon")},
        {[porcentaje] { return porcentaje().isEmpty(); },
         QStringLiteral("Registre el Porcentaje de Participación ."), kPorcentaje},
        {[porcentaje] { return Vb::ValDec(porcentaje()).EsCero(); },
         QStringLiteral("El Porcentaje de Participación debe ser mayor a 0."), kPorcentaje},
        {[this] { return Optipopart->Indice() < 0; },
         QStringLiteral("Seleccione  el tipo de participacion .")},
    };
}

frmColabEmpresarial::TipoDoc frmColabEmpresarial::LeeTipo(const QString& item) {
    TipoDoc t;
    const qsizetype separador = item.indexOf(QLatin1String("  -  "));
    if (separador < 0) return t;
    t.codigo = item.left(separador).trimmed();
    const QString resto = item.mid(separador + 5);
    t.nombre = resto.left(60).trimmed();
    const QStringList partes = resto.mid(60).split(u' ', Qt::SkipEmptyParts);
    t.largo = partes.size() > 0 ? static_cast<int>(Vb::Val(partes[0])) : 0;
    t.dato = partes.size() > 1 ? partes[1] : QString();
    return t;
}

frmColabEmpresarial::TipoDoc frmColabEmpresarial::Tipo() const {
    return cboTipoDoc->currentIndex() < 0 ? TipoDoc{} : LeeTipo(cboTipoDoc->currentText());
}

void frmColabEmpresarial::LlenaCombos() {
    CargaComboTipoDocSin07(cboTipoDoc, 89, false);
    cboTipoDoc->setCurrentIndex(-1);
    AnchoCombo(this, cboTipoDoc, 40);
}

void frmColabEmpresarial::cboTipoDoc_Click() {
    AnchoCombo(this, cboTipoDoc, 40);
    const TipoDoc t = Tipo();
    txtNumDoc->setMaxLength(t.largo > 0 ? t.largo : 15);
    txtNumDoc->clear();
    txtDescDoc->setText(t.nombre);
    txtDescDoc->setCursorPosition(0);
}

void frmColabEmpresarial::txtPorcentaje_Change() {
    const QString t = txtPorcentaje->text();
    if (!bCargando && Vb::ValDec(t) > Decimal(100))
        AvisoDeEntrada(txtPorcentaje, QStringLiteral("La cantidad ingresada supera el máximo permitido"));
    const qsizetype punto = t.indexOf(u'.');
    if (punto >= 0 && t.size() - punto - 1 >= 3) {
        if (!bCargando) Aviso(QStringLiteral("El Porcentaje debe ser máximo con 2 decimales."));
        txtPorcentaje->clear();
    }
}

bool frmColabEmpresarial::Excede(bool soloOtros) {
    QString sql = QStringLiteral(
        "SELECT por_participacion FROM TMPFQVUCOLDET WHERE tip_doc_d = 6 AND doc_id_d = ? AND "
        "periodo = ? AND formulario = ? AND cod_contrato = ?");
    QVariantList v = {sRuc.trimmed(), sEjercicio, sCodFormulario, sCorrel};
    if (soloOtros) {
        sql += QStringLiteral(" AND nro_doc <> ?");
        v << txtNumDoc->text().trimmed();
    }
    // Percentages carry two decimals: summed exactly, 100 is the last one accepted.
    Decimal suma = Vb::ValDec(txtPorcentaje->text().trimmed());
    QSqlQuery q = ConsultaOFalla(sql, v);
    while (q.next()) suma += Vb::ValDec(Vb::Texto(q.value(0)));
    return suma > Decimal(100);
}

bool frmColabEmpresarial::ChequeosGrabacion() {
    try {
        if (!Excede(!EsNuevo())) return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    Aviso(kMaximo);
    return false;
}

DialogoEntrada::Registro frmColabEmpresarial::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVUCOLDET");
    const bool carga = bCargando;
    r.claves = {{QStringLiteral("cod_contrato"), [this] { return sCorrel; }},
                {QStringLiteral("tipo_doc"),
                 [this, carga] { return static_cast<int>(Vb::Val(carga ? sTipDocumento : Tipo().codigo)); }},
                {QStringLiteral("nro_doc"),
                 [this, carga] { return carga ? sNumDocumento : txtNumDoc->text().trimmed(); }},
                {QStringLiteral("tipo"), [this, carga] { return carga ? sIndTipo : Optipopart->Valor(); }}};
    r.datos = {{QStringLiteral("des_razon"), [this] { return txtDesNomRazon->text(); }},
               // One form for every share in the table, as the importer stores it: "12.5" is 12.50.
               {QStringLiteral("por_participacion"),
                [this] { return Vb::Formato(txtPorcentaje->text().trimmed(), QStringLiteral("##0.#0")); }},
               {QStringLiteral("semana"), [] { return 0; }}};
    return r;
}

void frmColabEmpresarial::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const int codigo = static_cast<int>(Vb::Val(sTipDocumento));
    for (int i = 0; i < cboTipoDoc->count(); ++i)
        if (static_cast<int>(Vb::Val(LeeTipo(cboTipoDoc->itemText(i)).codigo)) == codigo) {
            cboTipoDoc->Selecciona(i);
            break;
        }
    txtNumDoc->setText(sNumDocumento);
    txtDesNomRazon->setText(Vb::Texto(r.value(QStringLiteral("des_razon"))));
    txtPorcentaje->setText(Vb::Texto(r.value(QStringLiteral("por_participacion"))));
    Optipopart->FijaValor(Vb::Texto(r.value(QStringLiteral("tipo"))).trimmed() == QLatin1String("1")
                              ? QStringLiteral("1")
                              : QStringLiteral("0"));
}

// Runs right after each new member is written: the contract's list behind
// the entry shows it.
void frmColabEmpresarial::LimpiaRegistro() {
    if (auto* contrato = Ventanas::Actual<frmcabEmpresarial>(QStringLiteral("frmcabEmpresarial")))
        contrato->RecargaParticipantes();
    DialogoDetalle::LimpiaRegistro();
}
