// The generated return sent: what "Validar" names mended first through the
// window, as a user mends it; the sent copy opened; the sent return
// rectified and sent again.
#include <QCheckBox>
#include <QRegularExpression>

#include "Envio.h"
#include "Generada.h"
#include "Utilitarios.h"
#include "casillas/EntradaCasillas.h"

namespace {

// An amount as a box shows it ("1,234", "(56)"), in whole units.
qlonglong Monto(const QLineEdit* c) {
    QString s = c ? c->text().trimmed().remove(u',') : QString();
    const bool negativo = s.startsWith(u'(') || s.startsWith(u'-');
    s.remove(u'(').remove(u')').remove(u'-');
    const qlonglong v = s.section(u'.', 0, 0).toLongLong();
    return negativo ? -v : v;
}

QString SinAmpersand(QString s) { return s.remove(u'&').simplified(); }

// The complementary questions whose registers "Validar" asks for, by a
// piece of their message: the user answers "No" to a question left open,
// or takes back a "Sí" whose register holds nothing.
const std::pair<const char*, const char*> kPreguntas[] = {
    {"Mermas :", "OptMermas"},
    {"Desmedros :", "OptDesmedros"},
    {"Regalías :", "OptRegalias"},
    {"desuso u obsolescencia", "optDesuso"},
    {"Pérdidas Extraordinarias :", "OptPerdidaExtraord"},
    {"Alquileres pagados :", "OptAlquileres"},
    {"Rentas Internacionales :", "optRentasInternacionales"},
    {"ha administrado operaciones financieras", "OptOperAdminFin"},
    {"le han administrado sus operaciones", "OptOperFinAdmin"},
    {"Gastos de Investigación", "Opttecno"},
    {"Identificación de Vehículos", "optAutos"},
    {"Contrato de colaboración :", "OptColab"},
};

// The lists "Validar" asks a choice of, by a piece of its message.
const std::pair<const char*, const char*> kListas[] = {
    {"Seleccione la base legal de inafectación", "cboBaseLegalInafecta"},
    {"Seleccione la base legal de la Exoneración", "cboBaseLegalExonera"},
    {"Selecciones el rubro del beneficio", "cboBeneficiosTrib"},
    {"Debe seleccionar el tipo de Reorganización", "cboTipoReorganizacion"},
};

}  // namespace

bool Generada::Envia(const char* cuando) {
    if (!Consistente()) {
        Nota(QStringLiteral(
            "the return stored with inconsistencies: \"Modificar\", to mend what \"Validar\" names"));
        Enmienda(cuando);
        if (HasFatalFailure()) return false;
    }
    // The stored return as it is now (a save with no edit may have changed
    // it, which its own comparison says), and as it shows reopened.
    const QStringList guardado = Guardado();
    Registro r;
    Mira([&](FrmQVH& w) { r = Registra(w); });
    const bool consistente = Consistente();
    Nota(QStringLiteral("\"Enviar\" in the host, the return stored %1")
             .arg(consistente ? QStringLiteral("consistent") : QStringLiteral("with inconsistencies")));
    const int copias =
        dbBase.Valor(QStringLiteral("SELECT count(*) FROM HCAB WHERE doc_id_d = ?"), {kRuc}).toInt();
    Anfitrion::ResultadoEnvio envio;
    QString error;
    const bool enviada = Anfitrion::EnviaDeclaracion(
        dbBase, kRuc, QDateTime(QDate(2020, 3, 2 + copias), QTime(9, 0)), &envio, &error);
    if (!consistente) {
        pasos_.last() += QStringLiteral("\n      told «%1»").arg(error);
        EXPECT_FALSE(enviada) << "a return stored with inconsistencies was sent";
        Alcanza(QStringLiteral("refused"));
        return false;
    }
    EXPECT_TRUE(enviada) << error.toStdString();
    if (!enviada) return false;
    Alcanza(copias == 0 ? QStringLiteral("sent") : QStringLiteral("rectification sent"));
    EXPECT_EQ(envio.correl, QStringLiteral("%1").arg(copias + 1, 3, 10, QLatin1Char('0')))
        << "[" << cuando << "]";
    EXPECT_TRUE(Guardado() == guardado) << "sending changed the working return:\n"
                                        << Diferencias(guardado, Guardado());
    const QString casillas =
        QStringLiteral("SELECT casilla, i_valor FROM %1 WHERE doc_id_d = ?%2 ORDER BY casilla");
    EXPECT_EQ(
        Filas(casillas.arg(QStringLiteral("HDET"), QStringLiteral(" AND correl = ?")), {kRuc, envio.correl}),
        Filas(casillas.arg(QStringLiteral("DET"), QString()), {kRuc}))
        << "[" << cuando << "] the sent copy's casillas";
    // "Registrar número de orden" opens the sent copy, to be read only.
    Nota(QStringLiteral("the sent copy %1 opened from \"Registrar número de orden\", and left")
             .arg(envio.correl));
    MDIFrm principal;
    AlMostrar(QStringLiteral("FrmContAbrirEnv"), [&](QDialog* lista) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), [&](FrmQVH& w) {
            EXPECT_TRUE(w.bHistorico);
            // The sent copy shows the frame of its order number, which a
            // working return hides.
            const auto copia = [](const QStringList& vista) {
                QStringList l = LoEscrito(vista);
                l.removeIf([](const QString& s) { return s.startsWith(QLatin1String("fraNOrden")); });
                return l;
            };
            const Registro e = Registra(w);
            EXPECT_TRUE(copia(e.vista) == copia(r.vista))
                << "[" << cuando << "] the sent copy, the pages visited in order:\n"
                << Diferencias(copia(r.vista), copia(e.vista));
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
            mensajes_->respuestas.clear();
        });
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        ASSERT_NE(grd, nullptr);
        // The copy just sent, by its control value: a rectified return has two.
        EligeFila(grd, grd->Columnas().value(6), envio.control);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        if (lista->isVisible()) Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    principal.Ejecuta(QStringLiteral("mnuRegistrar"));
    EXPECT_TRUE(Guardado() == guardado) << "opening the sent copy changed the working return:\n"
                                        << Diferencias(guardado, Guardado());
    return true;
}

bool Generada::Enmienda(const char* cuando) {
    Registro r;
    bool grabada = false;
    Modifica([&](FrmQVH& w) {
        Reabierta(w);
        bool enmendada = false;
        for (int ronda = 0; ronda < 40 && !HasFatalFailure(); ++ronda) {
            ClicEnPestana(w.SSTab1, 0);
            // The list "Validar" writes; its last line is what it told.
            QStringList dicho = Valida(w);
            Nota(QStringLiteral("\"Validar\"") +
                 (dicho.isEmpty()
                      ? QString()
                      : QStringLiteral("\n      told «%1»").arg(dicho.join(QStringLiteral("»\n      «")))));
            dicho.removeLast();
            if (dicho.isEmpty() || !EnmiendaUna(w, dicho)) break;
            enmendada = true;
        }
        if (!enmendada || HasFatalFailure()) return SaleSinGrabar(w);
        grabada = GrabaYRegistra(w, r, cuando);
        SaleSinGrabar(w);
    });
    if (!grabada) return false;
    Alcanza(QStringLiteral("mended"));
    Mira([&](FrmQVH& w) {
        const Registro e = Registra(w);
        EXPECT_TRUE(e.vista == r.vista)
            << "[" << cuando << "] the mended return reopened, the pages visited in order:\n"
            << Diferencias(r.vista, e.vista);
    });
    return Consistente();
}

namespace {

// The balance sheet's boxes the user types, by side, as its totals add them.
QList<int> Tramos(std::initializer_list<std::pair<int, int>> tramos, QList<int> salvo = {}) {
    QList<int> r;
    for (const auto& [a, b] : tramos)
        for (int n = a; n <= b; ++n)
            if (!salvo.contains(n) && !Casillas::EsAsistente(n)) r << n;
    return r;
}

}  // namespace

// The totals of the balance sheet made to agree as a user makes them: a
// figure of the larger side lowered, or, where none can be, one of the
// smaller side raised (a box holds twelve digits).
bool Generada::Cuadra(FrmQVH& w, const std::function<bool(int, const QString&)>& teclea) {
    auto* plan = w.findChild<QRadioButton*>(QStringLiteral("OptPlan(1)"));
    const bool plan1 = plan && plan->isChecked();
    const qlonglong falta = plan1 ? Monto(w.txtValor(330)) - Monto(w.txtValor(358))
                                  : Monto(w.txtValor(390)) - Monto(w.txtValor(426));
    if (falta == 0) return false;
    const QList<int> activo = plan1 ? Tramos({{300, 308}, {310, 311}, {313, 317}, {325, 329}})
                                    : Tramos({{359, 389}}, {367, 376, 383, 386, 387});
    const QList<int> pasivo = plan1 ? Tramos({{331, 333}, {335, 341}, {344, 350}, {352, 355}})
                                    : Tramos({{401, 411}, {414, 423}}, {417, 422});
    const QList<int>& mayor = falta > 0 ? activo : pasivo;
    const QList<int>& menor = falta > 0 ? pasivo : activo;
    const qlonglong diferencia = qAbs(falta);
    for (int n : mayor) {
        CajaImporte* c = w.txtValor(n);
        if (c && Abierto(c) && Monto(c) > 0 && teclea(n, QString::number(qMax(0LL, Monto(c) - diferencia))))
            return true;
    }
    constexpr qlonglong kTope = 999999999999LL;
    for (int n : menor) {
        CajaImporte* c = w.txtValor(n);
        if (c && Abierto(c) && qAbs(Monto(c)) < kTope &&
            teclea(n, QString::number(qMin(kTope, qAbs(Monto(c)) + diferencia))))
            return true;
    }
    return false;
}

// The partners' register made to hold 100% of the capital as a user makes
// it: its rows deleted one by one, then the partners' file imported.
bool Generada::Socios(FrmQVH& w) {
    auto* g = w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios"));
    if (!g || !Abierto(g) || !g->parentWidget()) return false;
    QPushButton *eliminar = nullptr, *importar = nullptr;
    for (QPushButton* b :
         g->parentWidget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString t = SinAmpersand(b->text());
        if (t == QLatin1String("Eliminar")) eliminar = b;
        if (t == QLatin1String("Importar")) importar = b;
    }
    VeA(g);
    if (g->Filas() > 0) {
        if (!eliminar || !Abierto(eliminar)) return false;
        const QModelIndex celda = g->Modelo()->index(0, 0);
        g->scrollTo(celda);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
        Nota(QStringLiteral("%1: %2 row 1 of %3 clicked, \"Eliminar\", as \"Validar\" asks")
                 .arg(Donde(g), g->objectName())
                 .arg(g->Filas()));
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RSi);
        const int filas = g->Filas();
        Vigila(w, {}, true, [&] { QTest::mouseClick(eliminar, Qt::LeftButton); });
        mensajes_->respuestas.clear();
        return g->Filas() < filas;
    }
    if (!importar || !Abierto(importar)) return false;
    const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("SOCIOS.TXT");
    EscribeDatos(archivo,
                 "1|1|11111111|SOCIO UNO|01/01/1980||60|01/01/2000|\r\n"
                 "1|1|22222222|SOCIO DOS|01/01/1981||40|01/01/2000|\r\n");
    Nota(QStringLiteral("%1: \"Importar\", %2 clicked, as \"Validar\" asks").arg(Donde(g), archivo));
    PorDefecto([&](QDialog* d) {
        if (qobject_cast<VentanaImportacion*>(d)) return ImportaArchivo(d, archivo);
        Abandona(d);
    });
    Vigila(w, {}, true, [&] { QTest::mouseClick(importar, Qt::LeftButton); });
    PorDefecto({});
    return g->Filas() > 0;
}

bool Generada::EnmiendaUna(FrmQVH& w, const QStringList& dicho) {
    // A casilla typed on its page, as the user types it.
    const auto teclea = [&](int n, const QString& texto) {
        CajaImporte* c = w.txtValor(n);
        if (!c || !Abierto(c) || Casillas::EsAsistente(n)) return false;
        VeA(c);
        if (!c->isVisible()) return false;
        Nota(QStringLiteral("%1: casilla %2 ← '%3', as \"Validar\" asks").arg(Donde(c)).arg(n).arg(texto));
        mensajes_->Limpia();
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RSi);
        mensajes_->Responde(Msg::RSi);
        Vigila(w, {QStringLiteral("casilla %1").arg(n)}, false, [&] {
            Enfoca(c);
            Reescribe(c, texto);
            c->clearFocus();
        });
        mensajes_->respuestas.clear();
        pasos_.last() += QStringLiteral("\n      the box shows '%1'").arg(c->text());
        return true;
    };
    // An answer clicked; what it asks ("¿Desea continuar?") answered "Sí":
    // the user means to let go what the answer empties.
    const auto responde = [&](const QString& par, int boton) {
        ParOpciones* p = w.Opcion(par);
        QRadioButton* b = p ? p->Boton(boton) : nullptr;
        if (!b || !Abierto(b) || b->isChecked()) return false;
        VeA(b);
        if (!b->isVisible()) return false;
        Nota(QStringLiteral("%1: %2 «%3», as \"Validar\" asks").arg(Donde(b), par, SinAmpersand(b->text())));
        mensajes_->Limpia();
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RSi);
        mensajes_->Responde(Msg::RSi);
        Vigila(w, {par}, false,
               [&] { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); });
        mensajes_->respuestas.clear();
        return b->isChecked();
    };
    // The first of some casillas the user can type into.
    const auto primera = [&](std::initializer_list<int> casillas, const QString& texto) {
        for (int n : casillas)
            if (teclea(n, texto)) return true;
        return false;
    };
    // A text box of the identification pages typed.
    const auto escribe = [&](const char* nombre, const QString& texto) {
        auto* c = w.findChild<QLineEdit*>(QString::fromLatin1(nombre));
        if (!c || !Abierto(c)) return false;
        VeA(c);
        if (!c->isVisible()) return false;
        Nota(QStringLiteral("%1: %2 ← '%3', as \"Validar\" asks").arg(Donde(c), c->objectName(), texto));
        Vigila(w, {c->objectName()}, false, [&] {
            Enfoca(c);
            c->selectAll();
            Teclea(c, texto);
            c->clearFocus();
        });
        return true;
    };
    // An item of a list chosen by the code its text starts with.
    const auto elige = [&](QComboBox* l, const QString& codigo) {
        if (!l || !Abierto(l) || l->currentText().trimmed().startsWith(codigo)) return false;
        // Leaving the page in front may send the user back to it.
        VeA(l);
        if (!l->isVisible()) return false;
        Nota(QStringLiteral("%1: %2 «%3», as \"Validar\" asks").arg(Donde(l), l->objectName(), codigo));
        mensajes_->respuestas.clear();
        mensajes_->Responde(Msg::RSi);
        Vigila(w, {l->objectName()}, false, [&] { Escoge(l, codigo); });
        mensajes_->respuestas.clear();
        pasos_.last() += QStringLiteral("\n      the list shows «%1»").arg(l->currentText().simplified());
        return true;
    };
    const auto ruc = [&] { return oUtilidad.DigitoVerificador(QStringLiteral("20") + azar_->Digitos(8)); };
    for (const QString& linea : dicho) {
        const auto dice = [&](const char* t) { return linea.contains(QString::fromUtf8(t)); };
        for (const auto& [pieza, par] : kPreguntas)
            if (dice(pieza) && responde(QString::fromLatin1(par), 0)) return true;
        if (dice("Indique la forma de pago")) {
            auto* b = w.findChild<QRadioButton*>(QStringLiteral("optFormaPago(1)"));
            if (b && Abierto(b)) {
                VeA(b);
                Nota(QStringLiteral("%1: optFormaPago(1) «%2», as \"Validar\" asks")
                         .arg(Donde(b), SinAmpersand(b->text())));
                Vigila(w, {QStringLiteral("optFormaPago")}, false,
                       [&] { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); });
                return true;
            }
        }
        // What is to be paid is what is owed.
        if (dice("casilla 180") && teclea(180, QString::number(qMax(0LL, Monto(w.txtValor(146))))))
            return true;
        if (dice("casilla 181") && teclea(181, QString::number(qMax(0LL, Monto(w.txtValor(165))))))
            return true;
        if (dice("Debe ingresar valor en la casilla 113") && teclea(113, azar_->Digitos(4))) return true;
        if (dice("(Cas 155)") && teclea(155, azar_->Digitos(6))) return true;
        if ((dice("efectivo o") || dice("156 no puede ser mayor")) && teclea(156, QStringLiteral("0")))
            return true;
        if ((dice("RUC del contador") || dice("RUC del Contador")) && teclea(208, ruc())) return true;
        if ((dice("Representante Legal") || dice("El DNI o LE del representante")) &&
            (elige(w.cboTipDocRepLegal, QStringLiteral("01")) || teclea(226, azar_->Digitos(8))))
            return true;
        if ((dice("Porcentaje de participación sobre el capital debe ser 100%") ||
             dice("Debe consignar información de los principales socios")) &&
            Socios(w))
            return true;
        // A list left without a choice: its first item chosen; "Otros" specified.
        for (const auto& [pieza, lista] : kListas)
            if (dice(pieza)) {
                auto* l = w.findChild<QComboBox*>(QString::fromLatin1(lista));
                if (l && l->count() > 1 && elige(l, l->itemText(1).trimmed())) return true;
            }
        if (dice("Especifique Otros tipos de base legal de inafectación") &&
            teclea(222, QStringLiteral("LEY 27")))
            return true;
        if (dice("Especifique Otros tipos de base legal.") && teclea(216, QStringLiteral("LEY 27")))
            return true;
        if (dice("Especifique Otros rubros") && teclea(201, QStringLiteral("NORTE"))) return true;
        if (dice("tipo de documento del contador") && elige(w.cboContador, QStringLiteral("99"))) return true;
        if (dice("teléfono fijo del contador") && escribe("txtTelCon(0)", azar_->Digitos(7))) return true;
        if (dice("celular del contador") && escribe("txtTelCon(1)", azar_->Digitos(9))) return true;
        if (dice("usted debe declarar en el Régimen General") && responde(QStringLiteral("OpRegRenta"), 1))
            return true;
        if (dice("indique la opción en la casilla 137") && teclea(137, QStringLiteral("2"))) return true;
        // The ITAN not credited: what the message says it must be.
        if (dice("Registre el Saldo de Itan NO aplicado") || dice("debe ser igual a la casilla 131.")) {
            if (teclea(279, QString::number(qAbs(Monto(w.txtValor(131)))))) return true;
        }
        if (dice("debe ser igual a la casilla 506 - 131") &&
            teclea(279, QString::number(Monto(w.txtValor(506)) - qAbs(Monto(w.txtValor(131))))))
            return true;
        if (dice("El valor de la casilla 279 debe ser 0") && teclea(279, QStringLiteral("0"))) return true;
        if (dice("El RUC no es Válido") && teclea(226, ruc())) return true;
        if (dice("El Total Activo debe ser igual a Total Pasivo") && Cuadra(w, teclea)) return true;
        if (dice("Debe ingresar algún valor en Estado de Ganancias") &&
            primera({464, 462, 468, 469, 472, 477, 480, 486}, azar_->Digitos(5)))
            return true;
        if (dice("Debe registrar valores en el Activo") &&
            primera({359, 360, 363, 366, 368, 300, 302, 305, 306}, azar_->Digitos(5)))
            return true;
        if (dice("Debe registrar valores en el Pasivo") &&
            primera({401, 402, 403, 406, 331, 332, 333}, azar_->Digitos(5)))
            return true;
    }
    Nota(QStringLiteral("nothing \"Validar\" names is mended"));
    return false;
}

void Generada::Rectifica() {
    Registro r;
    bool grabada = false;
    Modifica([&](FrmQVH& w) {
        Nota(QStringLiteral("\"Modificar\" on the sent return, to rectify it"));
        Reabierta(w);
        ParOpciones* p = w.Opcion(QStringLiteral("OptRectifica"));
        QRadioButton* si = p ? p->Boton(1) : nullptr;
        ASSERT_TRUE(si && Abierto(si)) << "the rectification cannot be answered";
        // Answered "Sí", and again where the edit took it back, with a concept ticked.
        const auto rectifica = [&] {
            ClicEnPestana(w.SSTab1, 0);
            if (!si->isChecked() && Abierto(si)) {
                Nota(QStringLiteral("%1: OptRectifica «%2»").arg(Donde(si), SinAmpersand(si->text())));
                mensajes_->Limpia();
                Vigila(w, {QStringLiteral("OptRectifica")}, false,
                       [&] { QTest::mouseClick(si, Qt::LeftButton, {}, QPoint(6, si->height() / 2)); });
                mensajes_->respuestas.clear();
            }
            if (w.ChkRenta->isChecked() || w.ChkITF->isChecked()) return;
            for (QCheckBox* k : {w.ChkRenta, w.ChkITF})
                if (Abierto(k)) {
                    Nota(QStringLiteral("%1: %2 ticked").arg(Donde(k), k->objectName()));
                    Vigila(w, {k->objectName()}, false,
                           [&] { QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2)); });
                    if (k->isChecked()) return;
                }
        };
        rectifica();
        // Edited as a reopen is.
        Edita(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        rectifica();
        grabada = GrabaYRegistra(w, r, "the save of the rectification");
        SaleSinGrabar(w);
    });
    ASSERT_TRUE(grabada);
    EXPECT_EQ(dbBase.Valor(QStringLiteral("SELECT rectifica FROM CAB WHERE doc_id_d = ?"), {kRuc}).toString(),
              QStringLiteral("1"))
        << "the rectification is stored as an original return";
    Alcanza(QStringLiteral("rectified"));
    Comprueba(r, Guardado(), "the save of the rectification");
    Envia("the send of the rectification");
}
