// The vehicle register as a user keeps it: the vehicles information window,
// the vehicle form and the substitute's form, opened by their keys.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ApoyoAnexos.h"
#include "CajaFecha.h"
#include "CajaImporte.h"
#include "DialogoVehiculo.h"
#include "Grilla.h"
#include "ListaDetalle.h"
#include "ListaVehiculos.h"
#include "OpcionSiNo.h"

namespace {

struct Vehiculo {
    int categoria = -1;  // optCategVeh index, -1 none
    QString placa, fecha, costo;
    int condicion = -1, actividad = -1;
    QStringList gastos;  // boxes 1, 2, 4, 5
    int deduce = -1, sustituido = -1;
    int motivo = -1;
};

}  // namespace

class PruebaVehiculos : public PruebaAnexos {
protected:
    // Fills the form as a user does: clicks, keys and choices.
    static void Llena(QDialog* d, const Vehiculo& v) {
        Activa(d);
        if (v.categoria >= 0) Pulsa(d, QStringLiteral("optCategVeh(%1)").arg(v.categoria));
        if (!v.placa.isNull()) Teclea(d, "txtPlaca", v.placa);
        if (!v.fecha.isNull()) {
            auto* f = d->findChild<CajaFecha*>("mkeFecIng");
            f->setFocus();
            f->setCursorPosition(0);
            QTest::keyClicks(f, QString(v.fecha).remove(u'/'));
        }
        if (!v.costo.isNull()) Teclea(d, "txtcosto", v.costo);
        if (v.condicion >= 0) d->findChild<QComboBox*>("cboCondicion")->setCurrentIndex(v.condicion);
        if (v.actividad >= 0) d->findChild<QComboBox*>("cboActividad")->setCurrentIndex(v.actividad);
        const int cajas[] = {1, 2, 4, 5};
        for (int i = 0; i < v.gastos.size(); ++i)
            Teclea(d, QStringLiteral("txtMonto(%1)").arg(cajas[i]), v.gastos[i]);
        if (v.deduce >= 0) Pulsa(d, QStringLiteral("OptGastos(%1)").arg(v.deduce));
        if (v.sustituido >= 0) Pulsa(d, QStringLiteral("optSustituido(%1)").arg(v.sustituido));
        if (v.motivo >= 0) d->findChild<QComboBox*>("cboSustitucion")->setCurrentIndex(v.motivo);
    }
    static Vehiculo Completo() {
        Vehiculo v;
        v.categoria = 0;
        v.placa = "ABC-123";
        v.fecha = "15/03/2018";
        v.costo = "50000";
        v.condicion = 0;
        v.actividad = 0;
        v.gastos = {"1000", "2000", "300", "400"};
        v.deduce = 1;
        v.sustituido = 0;
        return v;
    }
    // A new vehicle's form, loaded as its opener loads it.
    static std::unique_ptr<frmDetVehiculos> Formulario(const QDate& hoy = QDate(2020, 1, 1)) {
        auto d = std::make_unique<frmDetVehiculos>();
        d->sRuc = kRuc;
        d->iAccion = 1;
        d->hoy = hoy;
        d->Form_Load();
        return d;
    }
    static QVariantMap Vehic(const QString& placa) {
        return Fila(QStringLiteral("SELECT * FROM TMPFQVWvehic WHERE des_placa = ?"), {placa});
    }
    void Abre() {
        AbreDetalle(kRuc, 1, QStringLiteral("frmVehiculos"), {}, {}, false, {}, {QString(), QString()});
    }
    void Guarda(const Vehiculo& v, const QString& clave = QStringLiteral("frmDetVehiculos")) {
        AlAbrir<DialogoVehiculo>(clave, [v](DialogoVehiculo* d) {
            d->hoy = QDate(2020, 3, 1);
            Llena(d, v);
            Pulsa(d, "cmdAccion(0)");
        });
    }
};

TEST_F(PruebaVehiculos, DosVehiculosYUnSustitutoDesdeLaVentanaDeInformacion) {
    Vehiculo segundo = Completo();
    segundo.categoria = 4;
    segundo.placa = "XYZ-9";
    segundo.gastos = {"0", "500", "0", "250"};
    segundo.deduce = 0;  // "No" answers the substitution too
    segundo.sustituido = -1;
    Vehiculo sustituto;
    sustituto.categoria = 1;
    sustituto.placa = "SUB-1";
    sustituto.fecha = "10/10/2019";
    sustituto.costo = "30000";
    sustituto.condicion = 1;
    sustituto.actividad = 2;
    sustituto.gastos = {"500", "600", "0", "100"};

    AlAbrir<frmVehiculos>("frmVehiculos", [&](frmVehiculos* w) {
        Activa(w);
        Teclea(w, "txtValor(710)", "3");
        Teclea(w, "txtValor(711)", "3");
        Guarda(Completo());
        Pulsa(w, "cmdVehiculos(0)");
        Guarda(segundo);
        Pulsa(w, "cmdVehiculos(0)");
        ASSERT_EQ(w->grdVehiculos->Filas(), 2);
        // The first vehicle was substituted: its form saves it, then opens the substitute's.
        AlAbrir<DialogoVehiculo>("frmDetVehiculos", [&](DialogoVehiculo* d) {
            Llena(d, {});
            EXPECT_EQ(d->findChild<QLineEdit*>("txtPlaca")->isEnabled(),
                      false);  // the key of a row cannot change
            Pulsa(d, "optSustituido(1)");
            d->findChild<QComboBox*>("cboSustitucion")->setCurrentIndex(1);
            Guarda(sustituto, "frmDetVehiculosSus");
            auto* sus = d->findChild<QLineEdit*>("txtSustituido");
            QTest::mouseDClick(sus, Qt::LeftButton);
            EXPECT_EQ(sus->text(), "1200");
            Pulsa(d, "cmdAccion(0)");
        });
        w->grdVehiculos->FijaFilaActual(0);
        const QString primera = w->grdVehiculos->Valor("des_placa").toString();
        Pulsa(w, "cmdVehiculos(1)");
        EXPECT_EQ(w->grdVehiculos->Valor("des_placa").toString(),
                  primera);  // the changed row is current again
        EXPECT_EQ(w->grdVehiculos->Texto("ind_sustitucion"), "SI");
        Pulsa(w, "CmdGrabar");
    });
    Abre();
    EXPECT_EQ(abiertas, (QStringList{"frmVehiculos", "frmDetVehiculos", "frmDetVehiculos", "frmDetVehiculos",
                                     "frmDetVehiculosSus"}));
    EXPECT_EQ(mensajes_->Textos(), "");

    const QVariantMap a = Vehic("ABC-123");
    EXPECT_EQ(a["cod_categ"], "A2");
    EXPECT_EQ(a["fec_ing"], "2018-03-15");
    EXPECT_EQ(a["mto_adq"], "50000");
    EXPECT_EQ(a["cod_condicion"], "1");
    EXPECT_EQ(a["cod_actividad"], "1");
    EXPECT_EQ(a["mto_alquiler"], "1000");
    EXPECT_EQ(a["mto_dep"], "2000");
    EXPECT_EQ(a["mto_otros"], "300");
    EXPECT_EQ(a["mto_com"], "400");
    EXPECT_EQ(a["mto_gasto"], "3700");
    EXPECT_EQ(a["ind_ded_gasto"], "1");
    EXPECT_EQ(a["ind_sustitucion"], "1");
    EXPECT_EQ(a["cod_motivo"], "02");
    EXPECT_EQ(a["cod_categ_sus"], "A3");
    EXPECT_EQ(a["des_placa_sus"], "SUB-1");
    EXPECT_EQ(a["fec_ing_sus"], "2019-10-10");
    EXPECT_EQ(a["mto_adq_sus"], "30000");
    EXPECT_EQ(a["cod_condicion_sus"], "2");
    EXPECT_EQ(a["cod_actividad_sus"], "3");
    EXPECT_EQ(a["mto_gasto_sus"], "1200");
    EXPECT_EQ(a["cnumero"], "000000");
    const QVariantMap b = Vehic("XYZ-9");
    EXPECT_EQ(b["cod_categ"], "B.14");
    EXPECT_EQ(b["ind_ded_gasto"], "0");
    EXPECT_EQ(b["ind_sustitucion"], "0");
    EXPECT_EQ(b["mto_gasto"], "750");
    EXPECT_TRUE(b["fec_ing_sus"].isNull());
    for (auto [casilla, valor] : {std::pair{"710", "3"}, {"711", "3"}, {"712", "1200"}})
        EXPECT_EQ(Det(casilla), valor);
}

TEST_F(PruebaVehiculos, ChequeosDelFormularioEnOrden) {
    struct Caso {
        const char* que;
        std::function<void(Vehiculo&)> cambia;
        const char* mensaje;
        const char* foco;
    };
    const QString maximo =
        QStringLiteral("La fecha de ingreso al patrimonio no puede ser mayor al 31/12/2019");
    const Caso casos[] = {
        {"sin categoría", [](Vehiculo& v) { v.categoria = -1; },
         "Debe Seleccionar la Categoría del Vehículo.", nullptr},
        {"sin placa", [](Vehiculo& v) { v.placa = "   "; }, "Debe Ingresar la placa del Vehículo",
         "txtPlaca"},
        {"fecha a medias", [](Vehiculo& v) { v.fecha = "1503"; }, "Registre correctamente la fecha .",
         "mkeFecIng"},
        {"fecha imposible", [](Vehiculo& v) { v.fecha = "31/02/2019"; }, "La Fecha registrada no es Válida.",
         "mkeFecIng"},
        {"antes de 1950", [](Vehiculo& v) { v.fecha = "31/12/1949"; }, "La fecha registrada no es Válida.",
         "mkeFecIng"},
        {"después del ejercicio", [](Vehiculo& v) { v.fecha = "01/01/2020"; }, nullptr, "mkeFecIng"},
        {"futura", [](Vehiculo& v) { v.fecha = "01/08/2019"; },
         "La fecha de ingreso al patrimonio no puede ser mayor a la fecha actual", "mkeFecIng"},
        {"costo cero", [](Vehiculo& v) { v.costo = "0"; },
         "El costo de adquisición debe ser mayor  a cero 0. ", "txtcosto"},
        {"sin condición", [](Vehiculo& v) { v.condicion = -1; }, "Debe seleccionar la condición del bien",
         "cboCondicion"},
        {"sin actividad", [](Vehiculo& v) { v.actividad = -1; },
         "Debe seleccionar la actividad a la que esta asignado", "cboActividad"},
        {"sin deducción", [](Vehiculo& v) { v.deduce = -1; },
         "Debe indicar si identifica a este vehículo a efectos de deducción de Gastos ", nullptr},
        {"sin sustitución", [](Vehiculo& v) { v.sustituido = -1; },
         "Debe indicar si el vehículo identificado ha sido sustituido", nullptr},
        {"sin motivo", [](Vehiculo& v) { v.sustituido = 1; }, "Debe seleccionar el motivo de sustitución",
         "cboSustitucion"},
        {"gasto en blanco", [](Vehiculo& v) { v.gastos[2] = ""; },
         "Los Otros Gastos de funcionamiento (lubricantes, Mantenimiento, seguros, reparación y similares) "
         "deben ser "
         "mayor o igual a cero 0. ",
         nullptr},
        {"total de 16 cifras",
         [](Vehiculo& v) {
             v.gastos = {"999999999999999", "1", "0", "0"};
         },
         "El total de gastos contabilizados excede el máximo permitido ", nullptr},
    };
    for (const Caso& c : casos) {
        mensajes_->Limpia();
        auto dp = Formulario(QDate(2019, 6, 30));
        frmDetVehiculos& d = *dp;
        Vehiculo v = Completo();
        c.cambia(v);
        Llena(&d, v);
        Pulsa(&d, "cmdAccion(0)");
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.que << ": " << mensajes_->Textos().toStdString();
        const MensajeGrabado& m = mensajes_->mensajes[0];
        EXPECT_EQ(m.texto, c.mensaje ? QString::fromUtf8(c.mensaje) : maximo) << c.que;
        EXPECT_EQ(m.titulo, "Detalle de Vehículos") << c.que;
        EXPECT_EQ(m.Icono(), Msg::Critico) << c.que;
        if (c.foco) {
            ASSERT_NE(QApplication::focusWidget(), nullptr) << c.que;
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco) << c.que;
        }
        EXPECT_EQ(Cuenta("TMPFQVWvehic"), 0) << c.que;
    }
}

TEST_F(PruebaVehiculos, MismaPlacaActualizaYNoSustituidoVaciaLoDelSustituto) {
    Inserta("TMPFQVWvehic",
            "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, mto_adq, ind_ded_gasto, "
            "ind_sustitucion, cod_motivo, cod_categ_sus, des_placa_sus, fec_ing_sus, mto_adq_sus, "
            "mto_gasto_sus, cnumero",
            K() + QVariantList{0, "A2", "ABC-123", "1", "0", "1", "01", "A3", "SUB-1", "2019-01-01", "900",
                               "900", "000000"});
    auto dp = Formulario(QDate(2020, 1, 1));
    frmDetVehiculos& d = *dp;
    Llena(&d, Completo());
    Pulsa(&d, "cmdAccion(0)");
    EXPECT_EQ(mensajes_->Textos(), "");
    EXPECT_EQ(Cuenta("TMPFQVWvehic"), 1);
    const QVariantMap a = Vehic("ABC-123");
    EXPECT_EQ(a["mto_adq"], "50000");
    EXPECT_EQ(a["ind_sustitucion"], "0");
    for (const char* c : {"cod_motivo", "mto_adq_sus", "mto_gasto_sus"}) EXPECT_EQ(a[c], "") << c;
    EXPECT_TRUE(a["fec_ing_sus"].isNull());
    EXPECT_EQ(a["cod_categ_sus"], "A3");  // category and plate of the substitute stay
    EXPECT_EQ(a["des_placa_sus"], "SUB-1");
    EXPECT_FALSE(HayDet("712"));  // a new vehicle writes no casilla 712
}

TEST_F(PruebaVehiculos, SustitucionSinSustitutoSeRechazaYSalirSinEscribirNoPregunta) {
    auto dp = Formulario(QDate(2020, 1, 1));
    frmDetVehiculos& d = *dp;
    Vehiculo v = Completo();
    v.sustituido = 1;
    v.motivo = 0;
    Llena(&d, v);
    Pulsa(&d, "cmdAccion(0)");
    EXPECT_TRUE(mensajes_->Contiene("Debe ingresar el vehículo  que sustituye."));
    EXPECT_EQ(Cuenta("TMPFQVWvehic"), 0);

    // Choosing options and combo items marks nothing: Salir closes at once.
    auto ep = Formulario();
    frmDetVehiculos& e = *ep;
    Activa(&e);
    Pulsa(&e, "optCategVeh(2)");
    e.findChild<QComboBox*>("cboCondicion")->setCurrentIndex(2);
    EXPECT_EQ(e.findChild<QLabel*>("lblCondicion")->text(), "Cedido en Uso");
    mensajes_->Limpia();
    Pulsa(&e, "cmdAccion(1)");
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(e.result(), QDialog::Accepted);
}

// The cost limit (30 UIT of the acquisition year) and the number of vehicles
// by the previous year's income (UIT 2018 = 4,150).
TEST_F(PruebaVehiculos, LimitesDeCostoYDeCantidad) {
    auto dp = Formulario(QDate(2020, 1, 1));
    frmDetVehiculos& d = *dp;
    const struct {
        long long uits;
        int extra;
        int maximo;
    } cantidad[] = {{0, 0, 1},     {3200, 0, 1},  {3200, 1, 2},  {16100, 0, 2}, {16100, 1, 3},
                    {24200, 0, 3}, {24200, 1, 4}, {32300, 0, 4}, {32300, 1, 5}};
    for (const auto& c : cantidad)
        EXPECT_EQ(d.CntMaxVeh(Decimal(c.uits * 4150 + c.extra)), c.maximo) << c.uits << "+" << c.extra;
    auto* fecha = d.findChild<CajaFecha*>("mkeFecIng");
    auto* costo = d.findChild<QLineEdit*>("txtcosto");
    const struct {
        const char* fecha;
        const char* costo;
        bool permitido;
    } costos[] = {
        {"15/03/2018", "124,500", true},  {"15/03/2018", "124,501", false},  // 30 x 4,150
        {"15/03/1993", "40500", true},    {"15/03/1993", "40501", false},    // the first half of 1993: 1,350
        {"15/07/1993", "31200", true},    {"15/07/1993", "31201", false},    // 30 x 1,040
        {"31/12/1991", "99999999", true}, {"15/03/2021", "99999999", true},  // before 1992, after today
    };
    for (const auto& c : costos) {
        fecha->FijaTexto(QString::fromLatin1(c.fecha));
        costo->setText(QString::fromLatin1(c.costo));
        EXPECT_EQ(d.ValidaDedGastos(), c.permitido) << c.fecha << " " << c.costo;
    }
    // Without a UIT of the previous year the number is measured with 3,950.
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero = '404'");
    EXPECT_EQ(d.CntMaxVeh(Decimal(3200LL * 3950)), 1);
    EXPECT_EQ(d.CntMaxVeh(Decimal(3200LL * 3950 + 1)), 2);
}

TEST_F(PruebaVehiculos, IdentificarMasVehiculosDeLosQuePermitenLosIngresos) {
    Inserta("TMPFQVWvehic",
            "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, ind_ded_gasto",
            K() + QVariantList{0, "A4", "OLD-1", "1"});
    FilaDet("705", QString::number(3200LL * 4150));  // one vehicle allowed, already identified
    auto dp = Formulario(QDate(2020, 1, 1));
    frmDetVehiculos& d = *dp;
    Vehiculo v = Completo();
    v.sustituido = -1;
    Llena(&d, v);
    EXPECT_TRUE(mensajes_->Textos().contains(
        "de acuerdo a su nivel de ingresos no puede identificar un mayor número de vehículos"));
    EXPECT_EQ(mensajes_->mensajes.back().Icono(), Msg::Informacion);
    EXPECT_EQ(d.findChild<OpcionSiNo*>("OptGastos")->Indice(), -1);  // "Si" cleared
    // One sol more of income allows a second one.
    dbBase.Ejecuta("UPDATE TMPFQVWDET SET i_valor = ? WHERE casilla = '705'",
                   {QString::number(3200LL * 4150 + 1)});
    mensajes_->Limpia();
    Pulsa(&d, "OptGastos(1)");
    EXPECT_TRUE(mensajes_->mensajes.empty());
    EXPECT_EQ(d.findChild<OpcionSiNo*>("OptGastos")->Indice(), 1);
    // A cost over 30 UIT clears "Si" at once and again before a save.
    d.findChild<QLineEdit*>("txtcosto")->setText("124501");
    Pulsa(&d, "OptGastos(0)");
    Pulsa(&d, "OptGastos(1)");
    EXPECT_TRUE(mensajes_->Textos().contains("es superior a 30 UIT"));
    EXPECT_EQ(d.findChild<OpcionSiNo*>("OptGastos")->Indice(), -1);
}

TEST_F(PruebaVehiculos, ListaRefusaConteosYEliminarRecalculaLaCasilla712) {
    AlAbrir<frmVehiculos>("frmVehiculos", [&](frmVehiculos* w) {
        Activa(w);
        const struct {
            const char* t710;
            const char* t711;
            const char* mensaje;
        } casos[] = {
            {"3", "5",
             "Sr. Contribuyente el número de vehículos totales de su propiedad y/o posesión no puede ser "
             "inferior"},
            {"0", "",
             "El número TOTAL de Vehículos de propiedad y/o en posesión de la Empresa debe ser mayor a "
             "cero "},
            {"", "", "Ingrese el número TOTAL de Vehículos de propiedad y/o en posesión de la Empresa "},
            {"2", "0", "debe ser mayor a cero "},
            {"2", "", "Ingrese el número total de Vehículos asignados"},
        };
        for (const auto& c : casos) {
            mensajes_->Limpia();
            w->txtValor710->setText(c.t710);
            w->txtValor711->setText(c.t711);
            Pulsa(w, "cmdVehiculos(0)");
            ASSERT_EQ(mensajes_->mensajes.size(), 1u) << c.t710 << "/" << c.t711;
            EXPECT_TRUE(mensajes_->mensajes[0].texto.contains(QString::fromUtf8(c.mensaje)))
                << c.t710 << "/" << c.t711;
            EXPECT_EQ(mensajes_->mensajes[0].titulo, "Información de Vehículos");
        }
        mensajes_->Limpia();
        w->txtValor710->setText("4");
        w->txtValor711->setText("4");
        Pulsa(w, "CmdGrabar");
        EXPECT_TRUE(mensajes_->Contiene("Sr. Contribuyente debe ingresar algún vehículo "));
        Pulsa(w, "cmdVehiculos(2)");
        EXPECT_TRUE(mensajes_->Contiene("No existen datos para eliminar."));
        EXPECT_EQ(Det("712"), "800");  // nothing was deleted: nothing is written
        // The only substituted vehicle deleted: 712 goes to 0. "No" first: the first row is current again.
        for (const char* placa : {"DEL-1", "OTRO-1"})
            Inserta("TMPFQVWvehic",
                    "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa, ind_sustitucion, "
                    "mto_gasto_sus",
                    K() + QVariantList{0, "A3", placa, QLatin1String(placa) == QLatin1String("DEL-1") ? "1" : "0", "800"});
        w->Lista()->Refresca();
        Grilla* g = w->findChild<Grilla*>("grdVehiculos");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->Modelo()->index(1, g->Columna("cod_categ"))).center());
        ASSERT_EQ(g->FilaActual(), 1);
        mensajes_->Responde(Msg::RNo);
        Pulsa(w, "cmdVehiculos(2)");
        EXPECT_EQ(g->FilaActual(), 0);
        EXPECT_EQ(Det("712"), "800");
        mensajes_->Responde(Msg::RSi);
        Pulsa(w, "cmdVehiculos(2)");
        Pulsa(w, "cmdCancelar");
    });
    FilaDet("712", "800");
    Abre();
    EXPECT_EQ(Cuenta("TMPFQVWvehic"), 1);
    EXPECT_EQ(Det("712"), "0");
    EXPECT_FALSE(HayDet("710"));  // Cancelar stores no count
}

TEST_F(PruebaVehiculos, CopiaEnviadaSoloSeMuestra) {
    Inserta("TMPFQVWvehic", "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa",
            K() + QVariantList{0, "A2", "ENV-1"});
    FilaDet("710", "2");
    AlAbrir<frmVehiculos>("frmVehiculos", [&](frmVehiculos* w) {
        Activa(w);
        EXPECT_EQ(w->txtValor710->text(), "2");
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->cmdVehiculos[i]->isEnabled()) << i;
        EXPECT_FALSE(w->CmdGrabar->isEnabled());
        EXPECT_TRUE(w->txtValor710->isReadOnly());
        QTest::keyClicks(w->txtValor710, "9");
        Pulsa(w, "cmdCancelar");
    });
    AbreDetalle(kRuc, 1, QStringLiteral("frmVehiculos"), {}, {}, true, "001", {QString(), QString()});
    EXPECT_EQ(Det("710"), "2");
    EXPECT_EQ(abiertas, QStringList{"frmVehiculos"});
}

TEST_F(PruebaVehiculos, ElegirCondicionYActividadNoMueveLasCajas) {
    auto d = Formulario();
    d->show();
    d->layout()->activate();
    auto* costo = d->findChild<QLineEdit*>("txtcosto");
    const QRect caja = costo->geometry();
    const QSize tam = d->size();
    for (const char* combo : {"cboCondicion", "cboActividad"}) {
        auto* c = d->findChild<QComboBox*>(combo);
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            d->layout()->activate();
            EXPECT_EQ(costo->geometry(), caja) << combo << " " << i;
            EXPECT_EQ(d->size(), tam) << combo << " " << i;
        }
    }
    // The longest description stands clear of the right edge of the frames.
    auto* etiqueta = d->findChild<QLabel*>("lblactividad");
    EXPECT_EQ(etiqueta->text(), "Representación");
    const QGroupBox* categoria = nullptr;
    for (const QGroupBox* g : d->findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Categoría")) categoria = g;
    ASSERT_TRUE(categoria);
    EXPECT_LT(etiqueta->mapTo(d.get(), QPoint(etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()), 0)).x(),
              categoria->geometry().right() - 4);
}

TEST_F(PruebaVehiculos, LaEtiquetaDeDosLineasSeLeeEntera) {
    auto d = Formulario();
    d->show();
    d->layout()->activate();
    auto* l = d->findChild<QLabel*>("lblgasto(4)");
    ASSERT_TRUE(l);
    EXPECT_GE(l->height(), l->heightForWidth(l->width()));
}
