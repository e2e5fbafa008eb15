// The entry dialogs the declaration window's grids open: exports,
// representation expenses, assets in disuse, research projects, international
// income and collaboration contracts with their members.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "AyudaDetalles.h"
#include "Base.h"
#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Grilla.h"
#include "OpcionSiNo.h"
#include "Rutinas.h"
#include "Vb.h"
#include "Ventanas.h"
#include "detalles/frmColabEmpresarial.h"
#include "detalles/frmDetalleDesuso.h"
#include "detalles/frmDetalleDirecto.h"
#include "detalles/frmDetalleExportaciones.h"
#include "detalles/frmDetalleGastoPresentacion.h"
#include "detalles/frmRentaInternacional.h"
#include "detalles/frmcabEmpresarial.h"

namespace {

// Today, for the checks that refuse a date after it.
const QDate kHoy(2020, 3, 15);

class DialogosGrilla : public PruebaDetalles {};

// ---------------------------------------------------------------- exports

class ReglasExportacion : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasExportacion, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleExportaciones>(
        GetParam(), QStringLiteral("TMPFQVUEXPORTA"), [](frmDetalleExportaciones& d) { d.hoy = kHoy; },
        QStringLiteral("CmdGrabar"));
}

Llena Exportacion(const char* fecha, const char* dam, const char* montoDam, const char* factura,
                  const char* montoFactura) {
    return [=](QDialog* d) {
        Teclea(d, QStringLiteral("mkeFecInfTecnico"), QString::fromLatin1(fecha));
        Teclea(d, QStringLiteral("txtNum(0)"), QString::fromLatin1(dam));
        Teclea(d, QStringLiteral("txtMontoMerma(0)"), QString::fromLatin1(montoDam));
        Teclea(d, QStringLiteral("txtNum(1)"), QString::fromLatin1(factura));
        Teclea(d, QStringLiteral("txtMontoMerma(1)"), QString::fromLatin1(montoFactura));
    };
}

const char* kDam = "123456789012345678";

INSTANTIATE_TEST_SUITE_P(
    Exportaciones, ReglasExportacion,
    ::testing::Values(CasoDetalle{"SinFecha", Exportacion("", "", "", "", ""),
                                "Registre correctamente la fecha .", "mkeFecInfTecnico"},
                      CasoDetalle{"FechaSinAnio", Exportacion("1506", "", "", "", ""),
                                "Registre correctamente la fecha .", "mkeFecInfTecnico"},
                      CasoDetalle{"FechaImposible", Exportacion("31022019", "", "", "", ""),
                                "La Fecha de embarque no es Válida.", "mkeFecInfTecnico"},
                      CasoDetalle{"FechaFutura", Exportacion("01042020", "", "", "", ""),
                                "La fecha de embarque  no puede ser mayor a la fecha actual",
                                "mkeFecInfTecnico"},
                      // Shipments belong to the exercise year.
                      CasoDetalle{"FechaDeOtroAnio", Exportacion("31122018", "", "", "", ""),
                                "La fecha de embarque  no es Válida.", "mkeFecInfTecnico"},
                      CasoDetalle{"FechaDelAnioFijoAntiguo", Exportacion("15062015", "", "", "", ""),
                                "La fecha de embarque  no es Válida.", "mkeFecInfTecnico"},
                      CasoDetalle{"SinDam", Exportacion("01012019", "", "", "", ""),
                                "Registre el número de DAM.", "txtNum(0)"},
                      CasoDetalle{"DamCorta", Exportacion("01012019", "12345678901234567", "", "", ""),
                                "El número de documento de DAM es incorrecto.", "txtNum(0)"},
                      CasoDetalle{"SinFactura", Exportacion("31122019", kDam, "", "", ""),
                                "Registre el número de la factura.", "txtNum(1)"},
                      CasoDetalle{"SinImporteDam", Exportacion("31122019", kDam, "", "123", ""),
                                "Registre el importe de la DAM", "txtMontoMerma(0)"},
                      CasoDetalle{"ImporteDamCero", Exportacion("31122019", kDam, "0", "123", ""),
                                "El importe de la DAM debe ser mayor a 0.", "txtMontoMerma(0)"},
                      CasoDetalle{"SinImporteFactura", Exportacion("31122019", kDam, "10", "123", ""),
                                "Registre el importe de la factura", "txtMontoMerma(1)"},
                      CasoDetalle{"ImporteFacturaCero", Exportacion("31122019", kDam, "10", "123", "000"),
                                "El importe de la factura debe ser mayor a 0.", "txtMontoMerma(1)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosGrilla, ExportsAreStoredPlainWithTheirInvoiceZeroFilledAndEachPairOnce) {
    auto d = Dialogo<frmDetalleExportaciones>([](frmDetalleExportaciones& x) { x.hoy = kHoy; });
    Exportacion("15062019", kDam, "1500", "123", "2000")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(d->mkeFecInfTecnico->Texto(), CajaFecha::TextoVacio());
    // The same DAM with another invoice is another row; the same pair is refused.
    Exportacion("01012019", kDam, "7", "124", "7")(d.get());
    EXPECT_EQ(d->txtMontoMerma[0]->text(), QStringLiteral("7"));
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    Exportacion("02012019", kDam, "1", "00000123", "1")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(Mensajes(), QStringList{"Registro de Detalle de Exportaciones|Ya se registró el dato."});
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT num_dam, num_factura, fec_embarque, mto_dam, mto_factura, cnumero FROM TMPFQVUEXPORTA "
            "ORDER BY 2")),
        (QStringList{QString::fromLatin1(kDam) + "|00000123|2019-06-15|1500|2000|000000",
                     QString::fromLatin1(kDam) + "|00000124|2019-01-01|7|7|000000"}));
    // "&Salir" leaves at once, whatever was typed.
    Pulsa(d.get(), QStringLiteral("CmdCancelar"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVUEXPORTA")), QStringList{"2"});
}

TEST_F(DialogosGrilla, AnExportOpenedFromItsGridRowChangesOnlyItsDateAndAmounts) {
    Inserta(QStringLiteral("TMPFQVUEXPORTA"), {{"num_dam", kDam},
                                               {"num_factura", "00000001"},
                                               {"fec_embarque", "2019-02-03"},
                                               {"mto_dam", "10"},
                                               {"mto_factura", "20"},
                                               {"cnumero", "111111"}});
    AlMostrar(QStringLiteral("frmDetalleExportaciones"), [](QDialog* d) {
        auto* x = static_cast<frmDetalleExportaciones*>(d);
        x->hoy = kHoy;
        EXPECT_EQ(x->mkeFecInfTecnico->Texto(), QStringLiteral("03/02/2019"));
        EXPECT_FALSE(x->txtNum[0]->isEnabled());
        EXPECT_FALSE(x->txtNum[1]->isEnabled());
        x->mkeFecInfTecnico->FijaTexto(QStringLiteral("04/02/2019"));
        x->txtMontoMerma[1]->clear();
        Teclea(d, QStringLiteral("txtMontoMerma(1)"), QStringLiteral("25"));
        Pulsa(d, QStringLiteral("CmdGrabar"));
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(Abre(QStringLiteral("frmDetalleExportaciones"), 2, {}, {}, false, {},
                   {QString::fromLatin1(kDam), "00000001", "", ""}),
              QString());
    EXPECT_EQ(Filas(QStringLiteral(
                  "SELECT num_factura, fec_embarque, mto_dam, mto_factura, cnumero FROM TMPFQVUEXPORTA")),
              QStringList{"00000001|2019-02-04|10|25|000000"});
}

// ---------------------------------------------------------------- representation expenses

class ReglasGasto : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasGasto, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleGastoPresentacion>(GetParam(), QStringLiteral("TMPFQVTGASREP"), {},
                                       QStringLiteral("CmdGrabar"));
}

Llena Gasto(const char* ruc, const char* razon, const char* monto) {
    return [=](QDialog* d) {
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(ruc));
        Teclea(d, QStringLiteral("txtDesNomRazon"), QString::fromLatin1(razon));
        Teclea(d, QStringLiteral("txtgasto"), QString::fromLatin1(monto));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Gastos, ReglasGasto,
    ::testing::Values(
        CasoDetalle{"SinRuc", Gasto("", "", ""), "Registre el número de RUC.", "txtNumDoc"},
        CasoDetalle{"RucCorto", Gasto("2060000001", "", ""), "El número de RUC es incorrecto.", "txtNumDoc"},
        CasoDetalle{"RucInvalido", Gasto("20600000014", "", ""), "El número de RUC es incorrecto.",
                  "txtNumDoc"},
        CasoDetalle{"RucDelDeclarante", Gasto("20100070970", "", ""),
                  "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
        CasoDetalle{"SinRazon", Gasto("20600000013", "", ""), "Falta ingresar la Razón Social.",
                  "txtDesNomRazon"},
        CasoDetalle{"SinMonto", Gasto("20600000013", "hotel", ""), "Registre el monto .", "txtgasto"},
        CasoDetalle{"MontoCero", Gasto("20600000013", "hotel", "000"), "Monto debe ser mayor a cero .",
                  "txtgasto"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The declaration window as this dialog sees it: open, with its expenses grid.
class DeclaracionDePrueba : public Ventana {
public:
    Grilla* grilla;
    DeclaracionDePrueba() {
        auto* v = new QVBoxLayout(this);
        grilla = new Grilla(this);
        grilla->setObjectName(QStringLiteral("grdgastosPresent"));
        v->addWidget(grilla);
    }
};

TEST_F(DialogosGrilla, EachNewExpenseShowsAtOnceInTheDeclarationsGridWhileTheDialogStaysOpen) {
    Ventanas::Registra(QStringLiteral("FrmQVH"), [] { return new DeclaracionDePrueba; });
    Ventanas::Abierta declaracion(QStringLiteral("FrmQVH"));
    Grilla* grilla = static_cast<DeclaracionDePrueba*>(declaracion.ventana())->grilla;
    ASSERT_FALSE(RefrescaData(grilla, QStringLiteral("SELECT * FROM TMPFQVTGASREP")).Hay());
    auto d = Dialogo<frmDetalleGastoPresentacion>();
    Gasto("20600000013", "hotel  sol  ", "000150")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(grilla->Filas(), 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->bCambio);
    Gasto("20600000013", "otro", "9")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(Mensajes(), QStringList{"Detalle de Gastos de Representacion|Ya se registró el dato."});
    EXPECT_EQ(Filas(QStringLiteral(
                  "SELECT semana, tipo_doc, nro_doc, des_razon, mto_anual, cnumero FROM TMPFQVTGASREP")),
              QStringList{"0|6|20600000013|HOTEL  SOL|150|000000"});
    Ventanas::Quita(QStringLiteral("FrmQVH"));
}

// ---------------------------------------------------------------- assets in disuse

class ReglasDesuso : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasDesuso, TheFirstFailingCheckSpeaks) {
    Regla<frmDetalleDesuso>(
        GetParam(), QStringLiteral("TMPFQVKDESUSO"), [](frmDetalleDesuso& d) { d.hoy = kHoy; },
        QStringLiteral("CmdGrabar"));
}

Llena Desuso(const char* activo, const char* informe, const char* fecha, const char* tipo, const char* numero,
             const char* nombre, const char* colegiatura, const char* valor, const char* fechaDesuso) {
    return [=](QDialog* d) {
        if (*activo) Elige(d, QStringLiteral("cboInformeElabPor"), QString::fromLatin1(activo));
        Teclea(d, QStringLiteral("txtNumInforme"), QString::fromLatin1(informe));
        Teclea(d, QStringLiteral("mkeFecInfTecnico"), QString::fromLatin1(fecha));
        if (*tipo) Elige(d, QStringLiteral("cboTipoDoc"), QString::fromLatin1(tipo));
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(numero));
        Teclea(d, QStringLiteral("txtDesNomRazon"), QString::fromLatin1(nombre));
        Teclea(d, QStringLiteral("txtNumColegiatura"), QString::fromLatin1(colegiatura));
        Teclea(d, QStringLiteral("txtBien"), QString::fromLatin1(valor));
        Teclea(d, QStringLiteral("mkeFecDesuso"), QString::fromLatin1(fechaDesuso));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Desuso, ReglasDesuso,
    ::testing::Values(
        CasoDetalle{"SinActivo", Desuso("", "", "", "", "", "", "", "", ""),
                  "Debe seleccionar el tipo de activo.", "cboInformeElabPor"},
        CasoDetalle{"SinInforme", Desuso("4.", "", "", "", "", "", "", "", ""),
                  "Registre el número del informe técnico.", "txtNumInforme"},
        CasoDetalle{"InformeDeGuiones", Desuso("4.", "---", "", "", "", "", "", "", ""),
                  "El número del informe técnico es inválido.", "txtNumInforme"},
        CasoDetalle{"SinFechaInforme", Desuso("4.", "a-15", "", "", "", "", "", "", ""),
                  "Registre correctamente la fecha .", "mkeFecInfTecnico"},
        CasoDetalle{"InformeAntesDe1950", Desuso("4.", "a-15", "31121949", "", "", "", "", "", ""),
                  "La fecha registrada no es Válida.", "mkeFecInfTecnico"},
        CasoDetalle{"InformeFuturo", Desuso("4.", "a-15", "16032020", "", "", "", "", "", ""),
                  "La fecha del informe técnico  no puede ser mayor a la fecha actual", "mkeFecInfTecnico"},
        CasoDetalle{"SinTipoDoc", Desuso("4.", "a-15", "15032010", "", "", "", "", "", ""),
                  "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
        CasoDetalle{"SinNumero", Desuso("4.", "a-15", "15032010", "01", "", "", "", "", ""),
                  "Registre el número de documento.", "txtNumDoc"},
        CasoDetalle{"DniCorto", Desuso("4.", "a-15", "15032010", "01", "1234567", "", "", "", ""),
                  "El número de documento es incorrecto.", "txtNumDoc"},
        CasoDetalle{"RucInvalido", Desuso("4.", "a-15", "15032010", "06", "20600000014", "", "", "", ""),
                  "El número de RUC es incorrecto.", "txtNumDoc"},
        CasoDetalle{"RucDelDeclarante", Desuso("4.", "a-15", "15032010", "06", "20100070970", "", "", "", ""),
                  "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
        CasoDetalle{"SinNombre", Desuso("4.", "a-15", "15032010", "01", "12345678", "", "", "", ""),
                  "Registre los nombres o razón social .", "txtDesNomRazon"},
        CasoDetalle{"SinColegiatura", Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "", "", ""),
                  "Debe registrar el número de colegiatura.", "txtNumColegiatura"},
        CasoDetalle{"DesusoImposible",
                  Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "cip-1", "", "31022019"),
                  "La registrada Fecha no es Válida.", "mkeFecDesuso"},
        CasoDetalle{"DesusoDeOtroAnio",
                  Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "cip-1", "", "31122018"),
                  "La fecha registrada no es Válida.", "mkeFecDesuso"},
        CasoDetalle{"SinValor",
                  Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "cip-1", "", "01012019"),
                  "Registre el valor del bien a la fecha de retiro.", "txtBien"},
        CasoDetalle{"ValorCero",
                  Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "cip-1", "0", "31122019"),
                  "El valor del bien a la fecha de retiro debe ser mayor a 0.", "txtBien"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosGrilla, AnAssetInDisuseIsStoredOnceAndARowToChangeStartsChanged) {
    auto d = Dialogo<frmDetalleDesuso>([](frmDetalleDesuso& x) { x.hoy = kHoy; });
    Desuso("4.", "a-15", "15032010", "01", "12345678", "ana", "cip-1", "000150", "30062019")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(FocoActual(), QStringLiteral("cboInformeElabPor"));
    Desuso("4.", "a-15", "15032010", "01", "12345678", "otra", "x", "9", "30062019")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(Mensajes(),
              QStringList{"Registro de Detalle de Desuso u Obsolescencia |Ya se registró el dato."});
    EXPECT_EQ(Filas(QStringLiteral("SELECT cod_activo, num_inf_tecnico, fec_inf_tecnico, tip_documento, "
                                   "num_documento, des_nom_razon, "
                                   "num_colegiatura, fec_desuso, mto_bien, cnumero FROM TMPFQVKDESUSO")),
              QStringList{"4|A-15|2010-03-15|1|12345678|ANA|CIP-1|2019-06-30|150|000000"});
    mensajes_->Limpia();
    auto e = Dialogo<frmDetalleDesuso>([](frmDetalleDesuso& x) {
        x.iAccion = 2;
        x.stipActivo = QStringLiteral("4");
        x.sNumInfTecnico = QStringLiteral("A-15");
        x.sTipDocumento = QStringLiteral("1");
        x.sNumDocumento = QStringLiteral("12345678");
    });
    EXPECT_EQ(e->txtNumDoc->text(), QStringLiteral("12345678"));
    EXPECT_EQ(e->mkeFecDesuso->Texto(), QStringLiteral("30/06/2019"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{e->cboInformeElabPor, e->txtNumInforme, e->cboTipoDoc, e->txtNumDoc})
        EXPECT_FALSE(w->isEnabled());
    mensajes_->Responde(Msg::RNo);
    Pulsa(e.get(), QStringLiteral("CmdCancelar"));
    EXPECT_EQ(
        Mensajes(),
        QStringList{
            "Registro de Detalle de Desuso u Obsolescencia |¿El formulario ha sido modificado, desea guardar "
            "los cambios?"});
    EXPECT_FALSE(e->isVisible());
}

// ---------------------------------------------------------------- research projects

Llena Proyecto(int vinculo, const char* descripcion, const char* total, const char* deducible,
               const char* noDeducible) {
    return [=](QDialog* d) {
        if (vinculo) Pulsa(d, QStringLiteral("optVinculo(%1)").arg(vinculo));
        Teclea(d, QStringLiteral("txtDesProyecto"), QString::fromLatin1(descripcion));
        Teclea(d, QStringLiteral("txtMonto(0)"), QString::fromLatin1(total));
        Teclea(d, QStringLiteral("txtMonto(1)"), QString::fromLatin1(deducible));
        Teclea(d, QStringLiteral("txtMonto(2)"), QString::fromLatin1(noDeducible));
    };
}

Llena Centro(const char* parte, const char* ruc, const char* razon, const char* concytec,
             const char* centro) {
    return [=](QDialog* d) {
        Pulsa(d, QStringLiteral("optRealizo(2)"));
        if (*parte) Pulsa(d, QStringLiteral("optParte(%1)").arg(QString::fromLatin1(parte)));
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(ruc));
        Teclea(d, QStringLiteral("txtDesNomRazon(0)"), QString::fromLatin1(razon));
        Teclea(d, QStringLiteral("txtDesNomRazon(1)"), QString::fromLatin1(concytec));
        Teclea(d, QStringLiteral("txtDesNomRazon(2)"), QString::fromLatin1(centro));
    };
}

Llena Beneficio(const char* calificacion, const char* autorizacion, const char* porcentaje,
                const char* importe) {
    return [=](QDialog* d) {
        Teclea(d, QStringLiteral("mkeFecCalificacion"), QString::fromLatin1(calificacion));
        Teclea(d, QStringLiteral("mkeFecAutorizacion"), QString::fromLatin1(autorizacion));
        if (*porcentaje) Elige(d, QStringLiteral("cboBeneficio"), QString::fromLatin1(porcentaje));
        Teclea(d, QStringLiteral("txtMonto(3)"), QString::fromLatin1(importe));
    };
}

Llena Juntos(std::initializer_list<Llena> pasos) {
    std::vector<Llena> v(pasos);
    return [v](QDialog* d) {
        for (const Llena& p : v) p(d);
    };
}

class ReglasProyecto : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasProyecto, TheFirstFailingCheckOfAProjectWithTheBenefitSpeaks) {
    Regla<frmDetalleDirecto>(
        GetParam(), QStringLiteral("TMPFQVWGASINV"),
        [](frmDetalleDirecto& d) {
            d.hoy = kHoy;
            d.sTipo = QStringLiteral("2");
            d.sCorrelProyecto = QStringLiteral("1");
        },
        QStringLiteral("CmdGrabar"));
}

const Llena kProyecto = Proyecto(1, "prototipo", "1000", "800", "700");

INSTANTIATE_TEST_SUITE_P(
    Proyectos, ReglasProyecto,
    ::testing::Values(
        CasoDetalle{"SinParte", Centro("", "", "", "", ""),
                  "Indique si este Centro de I+D+I se encuentra adscrito o forma parte de  Institución, "
                  "Organismo Público u otra "
                  "Persona Jurídica",
                  ""},
        CasoDetalle{"RucNoValido", Centro("0", "2060000001", "", "", ""), "El número de RUC no es válido", ""},
        CasoDetalle{"SinRazon", Centro("0", "20600000013", "", "", ""), "Registre la razón social.",
                  "txtDesNomRazon(0)"},
        CasoDetalle{"SinConcytec", Centro("1", "ab-12", "entidad", "", ""),
                  "Ingrese el número de registro otorgado por el CONCYTEC", "txtDesNomRazon(1)"},
        CasoDetalle{"SinCentro", Centro("1", "ab12", "entidad", "c1", ""),
                  "Registre el nombre del centro (I+D+I)", ""},
        CasoDetalle{"SinVinculo", [](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); },
                  "Indique si el proyecto esta vinculado o no al giro del negocio", ""},
        CasoDetalle{"DescripcionDeGuiones",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); },
                          Proyecto(2, "--", "", "", "")}),
                  "El número del informe técnico es inválido.", "txtDesProyecto"},
        CasoDetalle{"CalificacionIncompleta",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto,
                          Beneficio("1205", "", "", "")}),
                  "Registre correctamente la fecha de calificación .", "mkeFecCalificacion"},
        CasoDetalle{"CalificacionDeOtroAnio",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto,
                          Beneficio("15052018", "", "", "")}),
                  "La Fecha de calificación no es Válida.", "mkeFecCalificacion"},
        CasoDetalle{"AutorizacionIncompleta",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto,
                          Beneficio("", "12", "", "")}),
                  "Registre correctamente la fecha de autorización .", "mkeFecAutorizacion"},
        CasoDetalle{"AutorizacionAntesDeCalificacion",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto,
                          Beneficio("10102019", "09102019", "", "")}),
                  "La Fecha de Autorización no puede ser menor a la fecha de calificación.",
                  "mkeFecAutorizacion"},
        CasoDetalle{"NoDeducibleCero",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); },
                          Proyecto(1, "p", "1000", "800", "0")}),
                  "El monto no deducible debe ser mayor a 0.", "txtMonto(2)"},
        CasoDetalle{"DeducibleMayorAlTotal",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); },
                          Proyecto(1, "p", "1000", "1001", "1")}),
                  "El importe total no puede ser menor al monto deducible", "txtMonto(0)"},
        CasoDetalle{"SinPorcentaje",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto}),
                  "Debe seleccionar el Porcentaje Beneficio Ley 30309 (Deducción Adicional)", "cboBeneficio"},
        // 1335 UIT of 2019 (4,200) is 5,607,000.
        CasoDetalle{"BeneficioSobreElTope",
                  Juntos({[](QDialog* d) { Pulsa(d, QStringLiteral("optRealizo(1)")); }, kProyecto,
                          Beneficio("", "", "75", "5607001")}),
                  "Sr. Contribuyente el monto del Beneficio Ley 30309 (Deducción Adicional) no puede ser "
                  "mayor a 1,335 UIT",
                  "txtMonto(3)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosGrilla, ProjectsOfOneOpeningEachTakeTheirOwnNumberAndKindOneStoresNoBenefit) {
    auto d = Dialogo<frmDetalleDirecto>([](frmDetalleDirecto& x) {
        x.hoy = kHoy;
        x.sTipo = QStringLiteral("1");
        x.sCorrelProyecto = QStringLiteral("1");
    });
    EXPECT_FALSE(d->fraRealizo->isVisibleTo(d.get()));
    EXPECT_FALSE(d->fraben->isVisibleTo(d.get()));
    Proyecto(1, "robot", "1,000", "800", "700")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_EQ(d->sCorrelProyecto, QStringLiteral("2"));
    Proyecto(2, "dron", "50", "10", "40")(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT correl_proyecto, ind_beneficio, tip_proyecto, ind_vinculo, ind_parte, des_proyecto, "
            "fec_calificacion, mto_total, mto_deducible, mto_no_deducible, mto_por_beneficio, mto_beneficio, "
            "cnumero FROM TMPFQVWGASINV ORDER BY 1")),
        (QStringList{"1|1|0|1||ROBOT||1000|800|700|0|0|000000", "2|1|0|2||DRON||50|10|40|0|0|000000"}));
}

TEST_F(DialogosGrilla, AProjectThroughACentreIsStoredWithItsCentreAndItsWayIsLockedWhenChanged) {
    auto d = Dialogo<frmDetalleDirecto>([](frmDetalleDirecto& x) {
        x.hoy = kHoy;
        x.sTipo = QStringLiteral("2");
        x.sCorrelProyecto = QStringLiteral("3");
    });
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Realizó el proyecto a traves de un centro de investigación"));
    EXPECT_FALSE(d->fraDirecto->isEnabled());
    Centro("1", "ab12", "entidad", "c1", "centro uno")(d.get());
    EXPECT_EQ(d->txtNumDoc->text(), QStringLiteral("AB12"));  // not a RUC: letters pass
    Juntos({Proyecto(1, "vacuna", "1000", "800", "700"), Beneficio("10102019", "10102019", "75", "5607000")})(
        d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT correl_proyecto, tip_proyecto, ind_parte, num_ruc, des_razon, num_concytec, des_centro, "
            "fec_calificacion, fec_autorizacion, mto_por_beneficio, mto_beneficio FROM TMPFQVWGASINV")),
        QStringList{"3|2|1|AB12|ENTIDAD|C1|CENTRO UNO|2019-10-10|2019-10-10|75|5607000"});
    // "No ": the centre's name is emptied and locked.
    Pulsa(d.get(), QStringLiteral("optParte(0)"));
    EXPECT_FALSE(d->txtDesNomRazon[2]->isEnabled());
    auto e = Dialogo<frmDetalleDirecto>([](frmDetalleDirecto& x) {
        x.iAccion = 2;
        x.sTipo = QStringLiteral("2");
        x.sVinculo = QStringLiteral("1");
        x.sProyecto = QStringLiteral("2");
        x.sCorrelProyecto = QStringLiteral("3");
    });
    EXPECT_TRUE(e->optRealizo[2]->isChecked());
    EXPECT_FALSE(e->optRealizo[1]->isEnabled());
    EXPECT_FALSE(e->optRealizo[2]->isEnabled());
    EXPECT_EQ(e->txtMonto[3]->text(), QStringLiteral("5,607,000"));
    EXPECT_EQ(e->cboBeneficio->currentText(), QStringLiteral("75"));
    e->txtMonto[0]->clear();
    Teclea(e.get(), QStringLiteral("txtMonto(0)"), QStringLiteral("1200"));
    Pulsa(e.get(), QStringLiteral("CmdGrabar"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT count(*), max(mto_total), max(mto_deducible) FROM TMPFQVWGASINV")),
              QStringList{"1|1200|800"});
}

TEST_F(DialogosGrilla, AProjectsNumberTravelsApartFromTheSentCopysNumber) {
    QStringList vistos;
    AlMostrar(QStringLiteral("frmDetalleDirecto"), [&](QDialog* d) {
        vistos << d->property("sCorrelProyecto").toString() << d->property("sCorrel").toString()
               << d->property("sTipo").toString();
    });
    Abre(QStringLiteral("frmDetalleDirecto"), 1, {}, {}, true, QStringLiteral("002"), {"2", "", "", "5"});
    // An opener that gives no element 3 still hands the number over in sCorrel.
    Abre(QStringLiteral("frmDetalleDirecto"), 1, {}, {}, false, QStringLiteral("6"), {"1", "", "0"});
    EXPECT_EQ(vistos, (QStringList{"5", "002", "2", "6", "6", "1"}));
}

// ---------------------------------------------------------------- international income

class ReglasRenta : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasRenta, TheFirstFailingCheckSpeaks) {
    Regla<frmRentaInternacional>(
        GetParam(), QStringLiteral("TMPFQVXIDERTA"),
        [](frmRentaInternacional& d) { d.sCorrel_rta = QStringLiteral("1"); }, QStringLiteral("CmdGrabar"));
}

Llena Renta(const char* tipo, const char* pais, const char* convenio, const char* monto) {
    return [=](QDialog* d) {
        if (*tipo) Elige(d, QStringLiteral("cboInternacional(864)"), QString::fromLatin1(tipo));
        if (*pais) Elige(d, QStringLiteral("cboInternacional(450)"), QString::fromLatin1(pais));
        if (*convenio) Elige(d, QStringLiteral("cboInternacional(865)"), QString::fromLatin1(convenio));
        Teclea(d, QStringLiteral("txtDes(0)"), QString::fromLatin1(monto));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Rentas, ReglasRenta,
    ::testing::Values(CasoDetalle{"SinTipo", Renta("", "", "", ""), "Elija el Tipo de Renta",
                                "cboInternacional(864)"},
                      CasoDetalle{"SinPais", Renta("003", "", "", ""), "Elija el País Origen de la Renta",
                                "cboInternacional(450)"},
                      CasoDetalle{"OtrosSinNombre", Renta("003", "999", "", ""),
                                "Debe ingresar la descripción del país", "txtDes(450)"},
                      CasoDetalle{"SinConvenio", Renta("003", "CL", "", ""), "Elija si aplica convenio o no",
                                "cboInternacional(865)"},
                      CasoDetalle{"SinMonto", Renta("003", "CL", "001", ""),
                                "Ingrese el monto en  S/  de la renta", "txtDes(0)"},
                      CasoDetalle{"MontoCero", Renta("003", "CL", "001", "00"),
                                "El Monto en  S/  de la renta debe ser mayor a 0.", "txtDes(0)"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosGrilla, AnIncomeRowIsSavedOncePerOpeningAndReopensAsStored) {
    auto d =
        Dialogo<frmRentaInternacional>([](frmRentaInternacional& x) { x.sCorrel_rta = QStringLiteral("4"); });
    Renta("005", "999", "002", "1234567")(d.get());
    EXPECT_EQ(Mensajes(),
              QStringList{"|Verifique en la lista de  países el nombre del País a declarar"}.replaceInStrings(
                  QStringLiteral("|"), Mensajes::TituloPrograma() + u'|'));
    Teclea(d.get(), QStringLiteral("txtDes(450)"), QStringLiteral("narnia"));
    EXPECT_EQ(d->txtDes[0]->text(), QStringLiteral("1,234,567"));  // it left its box for the name box
    EXPECT_EQ(d->txtDes[865]->text(), QStringLiteral("NO"));
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(
        Filas(QStringLiteral(
            "SELECT semana, correl_rta, cod_renta, des_renta, cod_pais, des_pais, ind_convenio, mto_renta, "
            "cnumero FROM TMPFQVXIDERTA")),
        QStringList{"0|4|005||999|NARNIA|2|1234567|000000"});
    mensajes_->Limpia();
    auto e = Dialogo<frmRentaInternacional>([](frmRentaInternacional& x) {
        x.iAccion = 2;
        x.sCorrel_rta = QStringLiteral("4");
    });
    EXPECT_TRUE(mensajes_->mensajes.empty());  // no reminder while the row loads
    EXPECT_EQ(e->txtDes[450]->text(), QStringLiteral("NARNIA"));
    EXPECT_EQ(e->txtDes[865]->text(), QStringLiteral("NO"));
    Elige(e.get(), QStringLiteral("cboInternacional(450)"), QStringLiteral("CL"));
    EXPECT_TRUE(e->txtDes[450]->isReadOnly());
    // Leaving a stored row closes at once and keeps it as it was.
    Pulsa(e.get(), QStringLiteral("cmdCancelar"));
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT cod_pais FROM TMPFQVXIDERTA")), QStringList{"999"});
}

TEST_F(DialogosGrilla, LeavingANewIncomeRowAlwaysAsksAndYesSavesIt) {
    auto d =
        Dialogo<frmRentaInternacional>([](frmRentaInternacional& x) { x.sCorrel_rta = QStringLiteral("1"); });
    EXPECT_TRUE(d->txtDes[450]->text().isEmpty());  // no country chosen yet
    mensajes_->Responde(Msg::RCancelar);
    Pulsa(d.get(), QStringLiteral("cmdCancelar"));
    EXPECT_TRUE(d->isVisible());
    Renta("001", "CL", "001", "10")(d.get());
    mensajes_->Responde(Msg::RSi);
    Pulsa(d.get(), QStringLiteral("cmdCancelar"));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Filas(QStringLiteral("SELECT cod_pais, des_pais, ind_convenio, mto_renta FROM TMPFQVXIDERTA")),
              QStringList{"CL||1|10"});
    EXPECT_EQ(mensajes_->mensajes.size(), 2u);
}

TEST_F(DialogosGrilla, AnIncomeRowsNumberTravelsApartFromTheSentCopysNumber) {
    QStringList vistos;
    AlMostrar(QStringLiteral("frmRentaInternacional"), [&](QDialog* d) {
        vistos << d->property("sCorrel_rta").toString() << d->property("sCorrel").toString();
    });
    Abre(QStringLiteral("frmrentaInternacional"), 1, {}, {}, true, QStringLiteral("001"), {"7"});
    // Openers that give the row number in sCorrel: no array, or empty elements.
    Abre(QStringLiteral("frmrentaInternacional"), 2, {}, {}, false, QStringLiteral("3"));
    Abre(QStringLiteral("frmrentaInternacional"), 1, {}, {}, false, QStringLiteral("4"), {"", "", "", ""});
    EXPECT_EQ(vistos, (QStringList{"7", "001", "3", "3", "4", "4"}));
}

// ---------------------------------------------------------------- collaboration contracts

Llena Miembro(const char* tipo, const char* numero, const char* nombre, const char* porcentaje, int rol) {
    return [=](QDialog* d) {
        if (*tipo) Elige(d, QStringLiteral("cboTipoDoc"), QString::fromLatin1(tipo));
        Teclea(d, QStringLiteral("txtNumDoc"), QString::fromLatin1(numero));
        Teclea(d, QStringLiteral("txtDesNomRazon"), QString::fromLatin1(nombre));
        Teclea(d, QStringLiteral("txtPorcentaje"), QString::fromLatin1(porcentaje));
        if (rol >= 0) Hijo<OpcionSiNo>(d, QStringLiteral("Optipopart"))->FijaValor(QString::number(rol));
    };
}

class ReglasMiembro : public DialogosGrilla, public ::testing::WithParamInterface<CasoDetalle> {};

TEST_P(ReglasMiembro, TheFirstFailingCheckSpeaks) {
    Regla<frmColabEmpresarial>(
        GetParam(), QStringLiteral("TMPFQVUCOLDET"),
        [](frmColabEmpresarial& d) { d.sCorrel = QStringLiteral("1"); }, QStringLiteral("CmdGrabar"));
}

INSTANTIATE_TEST_SUITE_P(
    Miembros, ReglasMiembro,
    ::testing::Values(CasoDetalle{"SinTipo", Miembro("", "", "", "", -1),
                                "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
                      CasoDetalle{"SinNumero", Miembro("06", "", "", "", -1),
                                "Registre el número de documento.", "txtNumDoc"},
                      CasoDetalle{"DniCorto", Miembro("01", "1234567", "", "", -1),
                                "El número de documento es incorrecto.", "txtNumDoc"},
                      CasoDetalle{"RucInvalido", Miembro("06", "20600000014", "", "", -1),
                                "El número de RUC es incorrecto.", "txtNumDoc"},
                      CasoDetalle{"SinNombre", Miembro("06", "20600000013", "", "", -1),
                                "Registre los nombres o razón social .", "txtDesNomRazon"},
                      CasoDetalle{"SinPorcentaje", Miembro("06", "20600000013", "socio", "", -1),
                                "Registre el Porcentaje de Participación .", "txtPorcentaje"},
                      CasoDetalle{"PorcentajeCero", Miembro("06", "20600000013", "socio", "0.00", -1),
                                "El Porcentaje de Participación debe ser mayor a 0.", "txtPorcentaje"},
                      CasoDetalle{"SinRol", Miembro("06", "20600000013", "socio", "10", -1),
                                "Seleccione  el tipo de participacion .", ""},
                      CasoDetalle{"MasDeCien", Miembro("06", "20600000013", "socio", "100.01", 0),
                                "La cantidad ingresada supera el máximo permitido.", ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DialogosGrilla, AContractTakesItsMembersUpToOneHundredPerCentAndItsHeader) {
    int grilla = -1;
    AlMostrar(QStringLiteral("frmColabEmpresarial"), [&](QDialog* d) {
        Miembro("06", "20600000013", "operadora sa", "060", 0)(d);
        Pulsa(d, QStringLiteral("CmdGrabar"));
        grilla = Hijo<Grilla>(Ventanas::Actual(QStringLiteral("frmcabEmpresarial")),
                              QStringLiteral("grdColabEmpresarial"))
                     ->Filas();
        // The same RUC in the other role is another member.
        Miembro("06", "20600000013", "operadora sa", "40", 1)(d);
        Pulsa(d, QStringLiteral("CmdGrabar"));
        Miembro("01", "12345678", "ana", "0.01", 1)(d);
        Pulsa(d, QStringLiteral("CmdGrabar"));
        mensajes_->Responde(Msg::RNo);  // the entry typed is dropped
        Pulsa(d, QStringLiteral("CmdCancelar"));
    });
    AlMostrar(QStringLiteral("frmcabEmpresarial"), [&](QDialog* d) {
        Pulsa(d, QStringLiteral("cmdColabEmp(0)"));  // no description yet
        Teclea(d, QStringLiteral("txtDescripcion"), QStringLiteral("consorcio, norte-1"));
        Pulsa(d, QStringLiteral("cmdColabEmp(0)"));
        EXPECT_EQ(Hijo<Grilla>(d, QStringLiteral("grdColabEmpresarial"))->Filas(), 2);
        Pulsa(d, QStringLiteral("cmdColabEmp(3)"));
        EXPECT_FALSE(d->isVisible());
    });
    Abre(QStringLiteral("frmcabEmpresarial"), 1, {}, {}, false, QStringLiteral("1"), {"", "", "", ""});
    EXPECT_EQ(grilla, 1);
    EXPECT_EQ(
        Mensajes(),
        (QStringList{
            "Contratos de colaboración empresarial|Debe ingresar la descripción del contrato.",
            "Detalle de Contratos de  Colaboracion Empresarial|La cantidad ingresada supera el máximo "
            "permitido.",
            "Detalle de Contratos de  Colaboracion Empresarial|¿El formulario ha sido modificado, desea "
            "guardar los cambios?",
            "Contratos de colaboración empresarial|La información se grabó correctamente."}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT semana, cod_contrato, des_contrato, cnumero FROM TMPFQVUCOLCAB")),
              QStringList{"0|1|CONSORCIO NORTE1|000000"});
    EXPECT_EQ(Filas(QStringLiteral(
                  "SELECT cod_contrato, tipo_doc, nro_doc, tipo, des_razon, por_participacion, cnumero FROM "
                  "TMPFQVUCOLDET ORDER BY tipo")),
              (QStringList{"1|6|20600000013|0|OPERADORA SA|60.00|000000",
                           "1|6|20600000013|1|OPERADORA SA|40.00|000000"}));
}

TEST_F(DialogosGrilla, ANewContractLeftWithoutItsHeaderKeepsNoMembersForTheNext) {
    // Members were entered and the description emptied again: leaving still asks.
    for (const char* descripcion : {"obra", ""}) {
        Ejecuta(QStringLiteral("DELETE FROM TMPFQVUCOLDET"));
        AlMostrar(QStringLiteral("frmColabEmpresarial"), [&](QDialog* d) {
            Miembro("06", "20600000013", "socio", "50", 0)(d);
            Pulsa(d, QStringLiteral("CmdGrabar"));
        });
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [&](QDialog* d) {
            Teclea(d, QStringLiteral("txtDescripcion"), QStringLiteral("obra"));
            Pulsa(d, QStringLiteral("cmdColabEmp(0)"));
            auto* caja = Hijo<QLineEdit>(d, QStringLiteral("txtDescripcion"));
            caja->setText(QString::fromLatin1(descripcion));
            mensajes_->Limpia();
            mensajes_->Responde(Msg::RNo);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_EQ(Mensajes(), QStringList{"Confirma Salir|¿Desea guardar los cambios?"});
            EXPECT_FALSE(d->isVisible());
        });
        Abre(QStringLiteral("frmcabEmpresarial"), 1, {}, {}, false, QStringLiteral("1"), {"", "", "", ""});
        EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVUCOLDET")), QStringList{"0"})
            << descripcion;
        EXPECT_EQ(Filas(QStringLiteral("SELECT count(*) FROM TMPFQVUCOLCAB")), QStringList{"0"})
            << descripcion;
    }
}

TEST_F(DialogosGrilla, AChangedMemberIsMeasuredAgainstTheOthersOnly) {
    Inserta(QStringLiteral("TMPFQVUCOLCAB"),
            {{"semana", 0}, {"cod_contrato", "2"}, {"des_contrato", "C"}, {"cnumero", "0"}});
    for (const auto& [numero, tipo, porcentaje] :
         {std::tuple{"20600000013", "0", "60"}, std::tuple{"20600000021", "1", "40"}})
        Inserta(QStringLiteral("TMPFQVUCOLDET"), {{"semana", 0},
                                                  {"cod_contrato", "2"},
                                                  {"tipo_doc", 6},
                                                  {"nro_doc", numero},
                                                  {"tipo", tipo},
                                                  {"des_razon", "X"},
                                                  {"por_participacion", porcentaje}});
    const auto abre = [](frmColabEmpresarial& x) {
        x.iAccion = 2;
        x.sCorrel = QStringLiteral("2");
        x.sNumDocumento = QStringLiteral("20600000021");
        x.sTipDocumento = QStringLiteral("6");
        x.sIndTipo = QStringLiteral("1");
    };
    for (const auto& [porcentaje, pasa] : {std::pair{"40.01", false}, std::pair{"040.00", true}}) {
        auto d = Dialogo<frmColabEmpresarial>(abre);
        EXPECT_FALSE(d->cboTipoDoc->isEnabled());
        EXPECT_FALSE(d->Optipopart->isEnabled());
        EXPECT_EQ(d->Optipopart->Valor(), QStringLiteral("1"));
        d->txtPorcentaje->clear();
        Teclea(d.get(), QStringLiteral("txtPorcentaje"), QString::fromLatin1(porcentaje));
        mensajes_->Limpia();
        Pulsa(d.get(), QStringLiteral("CmdGrabar"));
        EXPECT_EQ(d->isVisible(), !pasa) << porcentaje;
        EXPECT_EQ(mensajes_->mensajes.empty(), pasa) << porcentaje;
    }
    EXPECT_EQ(Filas(QStringLiteral("SELECT por_participacion FROM TMPFQVUCOLDET WHERE tipo = '1'")),
              QStringList{"40.00"});
}

TEST_F(DialogosGrilla, MemberTypesWithThreeDigitCodesAreReadWhole) {
    auto d = Dialogo<frmColabEmpresarial>([](frmColabEmpresarial& x) { x.sCorrel = QStringLiteral("1"); });
    Elige(d.get(), QStringLiteral("cboTipoDoc"), QStringLiteral("101"));
    EXPECT_EQ(d->txtNumDoc->maxLength(), 12);
    EXPECT_EQ(d->txtDescDoc->text(), QStringLiteral("CARNET DE IDENTIDAD"));
    Miembro("", "ab123456", "luis", "033.50", 1)(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Filas(QStringLiteral("SELECT tipo_doc, nro_doc, por_participacion FROM TMPFQVUCOLDET")),
              QStringList{"101|AB123456|33.50"});
}

// A share typed is stored in the one form the importer stores one: its
// figure with two decimals, however it was typed.
class ParticipacionTecleada : public DialogosGrilla,
                              public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ParticipacionTecleada, SeGuardaConDosDecimales) {
    const auto& [tecleada, guardada] = GetParam();
    auto d = Dialogo<frmColabEmpresarial>([](frmColabEmpresarial& x) { x.sCorrel = QStringLiteral("1"); });
    Miembro("06", "20600000013", "socio", tecleada, 0)(d.get());
    Pulsa(d.get(), QStringLiteral("CmdGrabar"));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(Filas(QStringLiteral("SELECT por_participacion FROM TMPFQVUCOLDET")),
              QStringList{QString::fromLatin1(guardada)});
}

INSTANTIATE_TEST_SUITE_P(Miembros, ParticipacionTecleada,
                         ::testing::Values(std::pair{"12.5", "12.50"}, std::pair{"060", "60.00"},
                                           std::pair{"100", "100.00"}, std::pair{".5", "0.50"},
                                           std::pair{"33.3", "33.30"}),
                         [](const auto& i) { return "P" + std::to_string(i.index); });

TEST_F(DialogosGrilla, TheMembersPercentageBoxGuardsItsDecimalsAndAsksNothing) {
    auto d = Dialogo<frmColabEmpresarial>([](frmColabEmpresarial& x) { x.sCorrel = QStringLiteral("1"); });
    Teclea(d.get(), QStringLiteral("txtNumDoc"), QStringLiteral("1"));
    EXPECT_EQ(Mensajes(),
              QStringList{"Detalle de Contratos de  Colaboracion Empresarial|Tipo de Documento Inválido"});
    EXPECT_TRUE(d->txtNumDoc->text().isEmpty());
    mensajes_->Limpia();
    d = Dialogo<frmColabEmpresarial>([](frmColabEmpresarial& x) { x.sCorrel = QStringLiteral("1"); });
    Teclea(d.get(), QStringLiteral("txtPorcentaje"), QStringLiteral("12.345"));
    EXPECT_TRUE(d->txtPorcentaje->text().isEmpty());
    Teclea(d.get(), QStringLiteral("txtPorcentaje"), QStringLiteral("150"));
    EXPECT_EQ(d->txtPorcentaje->text(), QStringLiteral("150"));
    EXPECT_EQ(Mensajes(), (QStringList{"Detalle de Contratos de  Colaboracion Empresarial|El Porcentaje debe "
                                       "ser máximo con 2 decimales.",
                                       "Detalle de Contratos de  Colaboracion Empresarial|La cantidad "
                                       "ingresada supera el máximo permitido"}));
    mensajes_->Limpia();
    Pulsa(d.get(), QStringLiteral("CmdCancelar"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_FALSE(d->isVisible());
}

}  // namespace

namespace {

// ---------------------------------------------------------------- a sent copy

TEST_F(DialogosGrilla, ASentCopysRowsAreOnlyShownAndLeftWithoutAQuestion) {
    Inserta(QStringLiteral("TMPFQVKDESUSO"), {{"cod_activo", "4"},
                                              {"num_inf_tecnico", "A-1"},
                                              {"fec_inf_tecnico", "2010-01-02"},
                                              {"tip_documento", 1},
                                              {"num_documento", "12345678"},
                                              {"des_nom_razon", "ANA"},
                                              {"num_colegiatura", "C"},
                                              {"fec_desuso", "2019-05-05"},
                                              {"mto_bien", "10"},
                                              {"cnumero", "123456"}});
    Inserta(QStringLiteral("TMPFQVUCOLCAB"),
            {{"semana", 0}, {"cod_contrato", "1"}, {"des_contrato", "C"}, {"cnumero", "0"}});
    Inserta(QStringLiteral("TMPFQVUCOLDET"), {{"semana", 0},
                                              {"cod_contrato", "1"},
                                              {"tipo_doc", 6},
                                              {"nro_doc", "20600000013"},
                                              {"tipo", "0"},
                                              {"des_razon", "X"},
                                              {"por_participacion", "100"}});
    const auto filas = [] {
        return Filas(QStringLiteral("SELECT * FROM TMPFQVKDESUSO")) +
               Filas(QStringLiteral("SELECT * FROM TMPFQVUCOLCAB")) +
               Filas(QStringLiteral("SELECT * FROM TMPFQVUCOLDET"));
    };
    const QStringList antes = filas();
    ASSERT_EQ(antes.size(), 3);
    QStringList editables;
    const auto revisa = [&](QDialog* d) {
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled() && e->isVisibleTo(d)) editables << e->objectName();
        for (QComboBox* c : d->findChildren<QComboBox*>())
            if (c->isEnabled() && c->isVisibleTo(d)) editables << c->objectName();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisibleTo(d) && b->isEnabled() && b->text() != QLatin1String("&Salir"))
                editables << b->objectName();
        QTest::keyClicks(d->focusWidget() ? d->focusWidget() : d, QStringLiteral("9"));
        Pulsa(d, d->findChild<QPushButton*>(QStringLiteral("CmdCancelar"))
                     ? QStringLiteral("CmdCancelar")
                     : QStringLiteral("cmdColabEmp(4)"));
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
    };
    AlMostrar(QStringLiteral("frmDetalleDesuso"), revisa);
    AlMostrar(QStringLiteral("frmcabEmpresarial"), revisa);
    Abre(QStringLiteral("frmDetalleDesuso"), 2, {}, {}, true, QStringLiteral("001"),
         {"4", "A-1", "1", "12345678"});
    Abre(QStringLiteral("frmcabEmpresarial"), 2, {}, {}, true, QStringLiteral("1"), {"C"});
    EXPECT_EQ(editables, QStringList{});
    EXPECT_TRUE(mensajes_->mensajes.empty()) << Mensajes().join(u'\n').toStdString();
    EXPECT_EQ(filas(), antes);
}

}  // namespace
