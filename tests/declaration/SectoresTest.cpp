// The mining, hydrocarbon, vehicle and non-domiciled sections and the
// international-income report, driven through the declaration window.
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QSqlRecord>

#include "CausasArchivo.h"
#include "Control.h"
#include "ParOpciones.h"
#include "PruebaSecciones.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "VentanasPrueba.h"
#include "detalle/frmNoDomic.h"

namespace {

void Anexo(const char* tabla, const char* codigo, int anexo, const char* impuesto, const char* perdida = "") {
    const bool mineria = QLatin1String(tabla).endsWith(QLatin1String("MINERIA"));
    ASSERT_FALSE(dbBase
                     .Ejecuta(QStringLiteral("INSERT INTO %1 (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, %2, mto_imp_renta, "
                                             "mto_tot_perdida, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, ?, ?, '000000')")
                                  .arg(QString::fromLatin1(tabla), mineria ? QStringLiteral("nro_concesion") : QStringLiteral("nro_lote")),
                              {kRuc, anexo, QString::fromLatin1(codigo), QString::fromLatin1(impuesto), QString::fromLatin1(perdida)})
                     .Hay());
}

void Adicion(const char* tabla, const char* codigo, int anexo) {
    ASSERT_FALSE(dbBase
                     .Ejecuta(QStringLiteral("INSERT INTO %1 (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote, cnumero) "
                                             "VALUES (6, ?, '2019', '0QVZ', ?, ?, '000000')")
                                  .arg(QString::fromLatin1(tabla)),
                              {kRuc, anexo, QString::fromLatin1(codigo)})
                     .Hay());
}

class Sectores : public Secciones {
protected:
    void SetUp() override {
        Secciones::SetUp();
        for (const char* c : {"frmDetalleMineras", "frmDetalleHidrocarburos"})
            Ventanas::Registra(QString::fromLatin1(c), [] { return new VentanaRegistro; });
        VentanaRegistro::abiertas.clear();
        VentanaRegistro::alMostrar = nullptr;
        Ventanas::FijaMostrador([](QDialog* d) {
            if (auto* v = qobject_cast<VentanaRegistro*>(d)) v->Muestra();
        });
    }
    void TearDown() override {
        for (const char* c : {"frmDetalleMineras", "frmDetalleHidrocarburos"}) Ventanas::Quita(QString::fromLatin1(c));
        Secciones::TearDown();
    }
};

// With mining answered "Si", casilla 504 is the annexes' tax less the credits,
// from the load on, whatever casilla changes.
TEST_F(Sectores, TheMiningTotalIsLoadedAndKeepsCasilla504Right) {
    // Mining and hydrocarbons are asked only under a stability agreement.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("804"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("822"), QStringLiteral("1"));
    Anexo("FQVRMINERIA", "C-1", 1, "1000");
    Anexo("FQVRMINERIA", "C-2", 2, "500");
    auto w = Abre();
    EXPECT_EQ(w->txtTotalImpuestoRenta->text(), QStringLiteral("1,500"));
    ModeloCasillas& m = w->Modelo();
    for (const auto& [casilla, valor, esperado] :
         {std::tuple{123, "200", "1,300"}, std::tuple{113, "9999", "1,300"}, std::tuple{136, "300", "1,000"}}) {
        m.FijaTexto(casilla, QString::fromLatin1(valor));
        EXPECT_EQ(m.Texto(504), QString::fromLatin1(esperado)) << casilla;
    }
}

TEST_F(Sectores, ANewAnnexTakesANumberNoRowHoldsAndADeleteKeepsTheOtherSectorsRows) {
    // Mining and hydrocarbons are asked only under a stability agreement.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("804"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("822"), QStringLiteral("1"));
    for (int n = 1; n <= 4; ++n) Anexo("FQVRMINERIA", QStringLiteral("C-%1").arg(n).toLatin1().constData(), n, "0");
    // A hydrocarbon block with the code of a concession keeps its own detail.
    Anexo("FQVJHIDROCAR", "C-2", 7, "0");
    Adicion("FQVRADMINH", "C-2", 2);
    Adicion("FQVRADMINH", "C-2", 7);
    Adicion("FQVRDEMINH", "C-2", 2);
    auto w = Abre();
    Grilla* g = Rejilla(*w, "grdMineria");
    ASSERT_EQ(g->Filas(), 4);
    g->FijaFilaActual(1);
    ASSERT_EQ(g->Texto(QStringLiteral("nro_concesion")), QStringLiteral("C-2"));
    mensajes_->Responde(Msg::RSi);
    Pulsa(w.get(), "cmdMineria(2)");
    EXPECT_EQ(mensajes_->mensajes.front().texto, QStringLiteral("Desea eliminar los datos de la concesión ?"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVRMINERIA")), 3);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVRADMINH WHERE nro_anexo = 7")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVRADMINH WHERE nro_anexo = 2")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVRDEMINH")), 0);
    // Annexes 1, 3 and 4 remain: the next one is 5, not a second 4.
    Pulsa(w.get(), "cmdMineria(0)");
    ASSERT_EQ(VentanaRegistro::abiertas.size(), 1u);
    EXPECT_EQ(VentanaRegistro::abiertas[0].value(QStringLiteral("sNumAnexo")).toString(), QStringLiteral("4"));
    EXPECT_FALSE(VentanaRegistro::abiertas[0].value(QStringLiteral("bSinConvenio")).toBool());
    // Concessions not linked to stabilised investments open annex 0 first.
    w->Modelo().FijaTexto(228, QStringLiteral("2"));
    Pulsa(w.get(), "cmdMineria(0)");
    EXPECT_EQ(VentanaRegistro::abiertas[1].value(QStringLiteral("sNumAnexo")).toString(), QStringLiteral("0"));
    EXPECT_TRUE(VentanaRegistro::abiertas[1].value(QStringLiteral("bSinConvenio")).toBool());
}

TEST_F(Sectores, TheLossCarryChoiceIsOfferedOnlyForALossWithoutEarlierLosses) {
    // Mining and hydrocarbons are asked only under a stability agreement.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("804"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("822"), QStringLiteral("1"));
    Anexo("FQVRMINERIA", "C-1", 1, "", "350");
    auto w = Abre();
    ParOpciones* ab = w->Opcion(QStringLiteral("optArrastreMin"));
    // An action on the annexes recomputes: total 0 and a loss offer the choice.
    VentanaRegistro::alMostrar = [](VentanaRegistro*) {};
    Pulsa(w.get(), "cmdMineria(1)");
    EXPECT_TRUE(w->FraArrastreMineria->isEnabled());
    ab->Selecciona(1);
    Pulsa(w.get(), "cmdMineria(1)");
    EXPECT_EQ(ab->Seleccion(), 1);
    EXPECT_EQ(w->Modelo().Texto(504), QStringLiteral("0"));
    Ejecuta(QStringLiteral("UPDATE TMPFQVRMINERIA SET mto_per_ejer_a = '120'"));
    Pulsa(w.get(), "cmdMineria(1)");
    EXPECT_FALSE(w->FraArrastreMineria->isEnabled());
    EXPECT_EQ(ab->Seleccion(), -1);
}

TEST_F(Sectores, AHydrocarbonBlockWithReiOpensCasilla142) {
    // Mining and hydrocarbons are asked only under a stability agreement.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("804"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("820"), QStringLiteral("1"));
    Anexo("FQVJHIDROCAR", "L-1", 1, "700");
    auto w = Abre();
    EXPECT_EQ(w->txtTotalHidrocar->text(), QStringLiteral("700"));
    Ejecuta(QStringLiteral("UPDATE TMPFQVJHIDROCAR SET mto_rei_positi = '0'"));
    Pulsa(w.get(), "cmdHidrocarburos(1)");
    EXPECT_TRUE(w->Modelo().Habilitada(142));
    EXPECT_TRUE(w->Calculo().bCasilla142Habilitada);
    Ejecuta(QStringLiteral("UPDATE TMPFQVJHIDROCAR SET mto_rei_positi = NULL"));
    Pulsa(w.get(), "cmdHidrocarburos(1)");
    EXPECT_FALSE(w->Modelo().Habilitada(142));
    EXPECT_FALSE(w->Calculo().bCasilla142Habilitada);
    // The new block's base is the highest annex number.
    Pulsa(w.get(), "cmdHidrocarburos(0)");
    EXPECT_EQ(VentanaRegistro::abiertas.back().value(QStringLiteral("sNumAnexo")).toString(), QStringLiteral("1"));
}

// With hydrocarbons answered "Si", casilla 504 is the blocks' tax less the
// credits: a block added, changed or deleted carries into 504 and the debt.
TEST_F(Sectores, TheHydrocarbonTotalCarriesIntoCasilla504AfterEveryChange) {
    // Mining and hydrocarbons are asked only under a stability agreement.
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("804"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("820"), QStringLiteral("1"));
    Anexo("FQVJHIDROCAR", "L-1", 1, "700");
    auto w = Abre();
    ModeloCasillas& m = w->Modelo();
    m.FijaTexto(134, QStringLiteral("100"));
    ASSERT_EQ(m.Texto(504), QStringLiteral("600"));
    VentanaRegistro::alMostrar = [](VentanaRegistro*) { Anexo("TMPFQVJHIDROCAR", "L-2", 2, "1500"); };
    Pulsa(w.get(), "cmdHidrocarburos(0)");
    EXPECT_EQ(w->txtTotalHidrocar->text(), QStringLiteral("2,200"));
    EXPECT_EQ(m.Texto(504), QStringLiteral("2,100"));
    EXPECT_EQ(m.Texto(139), QStringLiteral("2,100"));
    Rejilla(*w, "grdHidrocarburos")->FijaFilaActual(0);
    mensajes_->Responde(Msg::RSi);
    Pulsa(w.get(), "cmdHidrocarburos(2)");
    EXPECT_EQ(m.Texto(504), QStringLiteral("1,400"));
    EXPECT_EQ(m.Texto(139), QStringLiteral("1,400"));
}

TEST_F(Sectores, NoToVehiclesEmptiesTheirCasillasAndRows) {
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("895"), QStringLiteral("1"));
    FilaDet(QStringLiteral("DET"), kRuc, QStringLiteral("710"), QStringLiteral("3"));
    Ejecuta(QStringLiteral("INSERT INTO FQVWvehic (tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, cnumero) "
                           "VALUES (6, ?, '2019', '0QVZ', 0, 'A2', 'ABC123', '000000')"),
            {kRuc});
    auto w = Abre();
    ParOpciones* autos = w->Opcion(QStringLiteral("optAutos"));
    autos->Selecciona(1);
    w->Modelo().FijaTexto(703, QStringLiteral("5000"));
    mensajes_->Responde(Msg::RSi);
    autos->Selecciona(0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVWDET WHERE casilla = '710'")), 0);
    EXPECT_EQ(w->Modelo().Texto(703), QString());
    EXPECT_FALSE(w->Modelo().Habilitada(876));
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cmdVehiculos(0)"))->isEnabled());
}

TEST_F(Sectores, TheValidationReportHoldsTheRowsItAnnounces) {
    Ejecuta(QStringLiteral("INSERT INTO FQVXIDERTA (tip_doc_d, doc_id_d, periodo, formulario, semana, correl_rta, cod_renta, cod_pais, "
                           "ind_convenio, mto_renta, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, 1, '003', '249', '1', '5000', '000000')"),
            {kRuc});
    auto w = Abre();
    w->Opcion(QStringLiteral("optRentasInternacionales"))->Selecciona(1);
    mensajes_->Limpia();
    Pulsa(w.get(), "cmdInternacional(3)");
    const QString nombre = QStringLiteral("ZOVRI0QVZ_") + kRuc + QStringLiteral(".txt");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("La declaración se encuentra en el directorio ") + sRutaTmp + QStringLiteral(" con el nombre: ") + nombre);
    QStringList lineas;
    ASSERT_TRUE(TextoWin::LeeLineas(QDir(sRutaTmp).filePath(nombre), &lineas));
    EXPECT_EQ(lineas, QStringList{QStringLiteral("1|003|249|1|5000|")});
}

// The same file on a full disk (a real device that takes no byte): the message names the cause.
TEST_F(Sectores, TheValidationReportOnAFullDiskSaysSo) {
    Ejecuta(QStringLiteral("INSERT INTO FQVXIDERTA (tip_doc_d, doc_id_d, periodo, formulario, semana, correl_rta, cod_renta, cod_pais, "
                           "ind_convenio, mto_renta, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, 1, '003', '249', '1', '5000', '000000')"),
            {kRuc});
    const QString nombre = QStringLiteral("ZOVRI0QVZ_") + kRuc + QStringLiteral(".txt");
    auto w = Abre();
    w->Opcion(QStringLiteral("optRentasInternacionales"))->Selecciona(1);
    ASSERT_TRUE(EnlazaDiscoLleno(QDir(sRutaTmp).filePath(nombre)));
    mensajes_->Limpia();
    Pulsa(w.get(), "cmdInternacional(3)");
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No se pudo escribir el archivo ") + nombre + QStringLiteral(" en el directorio ") +
                                                sRutaTmp + QStringLiteral("\nError Número 61 - Disco lleno"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}

// The non-domiciled expenses through their real dialog.
class NoDomiciliados : public Secciones {};

void Gasto(QDialog* d, const QString& numero, const QString& monto) {
    Secciones::Elige(d, "CboTipDocND", QStringLiteral("01"));
    Secciones::Escribe(d, "txtNumDocND", numero);
    Secciones::Elige(d, "cboTipoRenta", QStringLiteral("01"));
    Secciones::Elige(d, "cboPais", QStringLiteral("9105"), false);
    Secciones::Escribe(d, "Txtvalor(117)", QStringLiteral("JOHN SMITH"));
    Secciones::Elige(d, "cbocasilla(109)", QStringLiteral("01"));
    Secciones::Escribe(d, "Txtvalor(110)", QStringLiteral("MAIN"));
    Secciones::Escribe(d, "Txtvalor(111)", QStringLiteral("10"));
    Secciones::Escribe(d, "txtSinRetencion", monto);
}

TEST_F(NoDomiciliados, ExpensesAreAddedChangedAndDeletedWithTheirTotal) {
    auto w = Abre();
    Guion([](QDialog* d) {
        Gasto(d, QStringLiteral("A1"), QStringLiteral("15000"));
        Pulsa(d, "cmdAccion(0)");
    });
    Pulsa(w.get(), "cmdNoDomic(0)");
    Guion([](QDialog* d) {
        Gasto(d, QStringLiteral("A2"), QStringLiteral("20000"));
        Pulsa(d, "cmdAccion(0)");
    });
    Pulsa(w.get(), "cmdNoDomic(0)");
    auto* total = w->findChild<QLineEdit*>(QStringLiteral("txtTotalNoSujeto"));
    EXPECT_EQ(total->text(), QStringLiteral("35,000"));
    // The row's control number is computed at once, over the row as written.
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM TMPFQVUNODOMIC WHERE nro_doc = 'A1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("cnumero")).toString(), CalculaControl(q.record(), 7, QStringLiteral("TMPFQVUNODOMIC")));
    EXPECT_EQ(q.value(QStringLiteral("cod_pais")).toString(), QStringLiteral("9105"));
    EXPECT_EQ(q.value(QStringLiteral("cod_ubigeo")).toString(), QStringLiteral("000000"));
    // A stored rate is kept by "Aceptar" on a change.
    Ejecuta(QStringLiteral("UPDATE TMPFQVUNODOMIC SET mto_tasa = '30.00' WHERE nro_doc = 'A1'"));
    Grilla* g = Rejilla(*w, "grdGastos");
    for (int i = 0; i < g->Filas(); ++i)
        if (g->Texto(i, QStringLiteral("nro_doc")) == QLatin1String("A1")) g->FijaFilaActual(i);
    Guion([](QDialog* d) {
        EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("txtNumDocND"))->isEnabled());
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtSinRetencion"))->text(), QStringLiteral("15,000"));
        Escribe(d, "txtSinRetencion", QStringLiteral("16000"));
        Pulsa(d, "cmdAccion(0)");
    });
    Pulsa(w.get(), "cmdNoDomic(1)");
    EXPECT_EQ(Vb::Texto(dbBase.Valor(QStringLiteral("SELECT mto_tasa || '|' || mto_no_retencion FROM TMPFQVUNODOMIC WHERE nro_doc = 'A1'"))),
              QStringLiteral("30.00|16000"));
    EXPECT_EQ(total->text(), QStringLiteral("36,000"));
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    Pulsa(w.get(), "cmdNoDomic(2)");
    EXPECT_EQ(mensajes_->mensajes.front().estilo, Msg::SiNo | Msg::Pregunta | Msg::Defecto2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM TMPFQVUNODOMIC")), 1);
    EXPECT_EQ(total->text(), QStringLiteral("20,000"));
}

class ReglasNoDomic : public NoDomiciliados, public ::testing::WithParamInterface<std::tuple<const char*, std::function<void(QDialog*)>, const char*>> {};

TEST_P(ReglasNoDomic, FirstFailureIsShownAndFocused) {
    SeccionesFQVH::sRucNoDomic = kRuc;
    frmNoDomic d;
    d.iAccion = 0;
    d.Form_Load();
    d.show();
    QApplication::setActiveWindow(&d);
    Gasto(&d, QStringLiteral("A1"), QStringLiteral("12601"));
    std::get<1>(GetParam())(&d);
    mensajes_->Limpia();
    d.Grabar();
    EXPECT_EQ(mensajes_->Textos(), QString::fromUtf8(std::get<2>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    NoDomic, ReglasNoDomic,
    ::testing::Values(
        std::tuple{"TresUIT", std::function<void(QDialog*)>([](QDialog* d) { Secciones::Escribe(d, "txtSinRetencion", "12600"); }),
                   "El importe del gasto debe ser mayor a 3 UIT."},
        std::tuple{"SinImporte", std::function<void(QDialog*)>([](QDialog* d) { Secciones::Escribe(d, "txtSinRetencion", ""); }),
                   "Debe ingresar el importe del gasto"},
        std::tuple{"SinNombre", std::function<void(QDialog*)>([](QDialog* d) { Secciones::Escribe(d, "Txtvalor(117)", " "); }),
                   "Debe ingresar el Nombre o Razón Social del No Domiciliado"},
        std::tuple{"NumeroConManzana", std::function<void(QDialog*)>([](QDialog* d) {
                       Secciones::Escribe(d, "Txtvalor(113)", "B");
                       Secciones::Escribe(d, "Txtvalor(116)", "4");
                   }),
                   "Si tiene información en Número, no deberá tener información en Km, Manzana/Lote  o viceversa del predio."},
        std::tuple{"NumeroCero", std::function<void(QDialog*)>([](QDialog* d) { Secciones::Escribe(d, "Txtvalor(111)", "0"); }),
                   "Debe ingresar número distinto de 0"},
        std::tuple{"Bien", std::function<void(QDialog*)>([](QDialog*) {}), ""}),
    [](const auto& i) { return std::string(std::get<0>(i.param)); });

TEST_F(NoDomiciliados, LeavingWithChangesNeverOverwritesAnotherExpense) {
    SeccionesFQVH::sRucNoDomic = kRuc;
    {
        frmNoDomic d;
        d.iAccion = 0;
        d.Form_Load();
        Gasto(&d, QStringLiteral("A1"), QStringLiteral("15000"));
        d.Grabar();
    }
    frmNoDomic d;
    d.iAccion = 0;
    d.Form_Load();
    // Any edit counts, a country as much as an amount.
    EXPECT_FALSE(d.bCambio);
    Elige(&d, "cboPais", QStringLiteral("9105"));
    EXPECT_TRUE(d.bCambio);
    Gasto(&d, QStringLiteral("A1"), QStringLiteral("99999"));
    mensajes_->Limpia();
    mensajes_->Responde(Msg::RSi);
    d.Salir();
    ASSERT_EQ(mensajes_->mensajes.size(), 2u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("¿Los datos han sido modificados, desea guardar los cambios?"));
    EXPECT_EQ(mensajes_->mensajes[1].texto, QStringLiteral("Ya se registró el gasto."));
    EXPECT_EQ(Vb::Texto(dbBase.Valor(QStringLiteral("SELECT mto_no_retencion FROM TMPFQVUNODOMIC"))), QStringLiteral("15000"));
    // The country the list leaves out is never offered.
    auto* paises = d.findChild<QComboBox*>(QStringLiteral("cboPais"));
    for (int i = 0; i < paises->count(); ++i) EXPECT_FALSE(paises->itemText(i).startsWith(QLatin1String("9589")));
}

}  // namespace
