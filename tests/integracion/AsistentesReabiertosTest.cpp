// The assistants and detail windows reopened on the rows they stored, as
// the user reaches them from the declaration window: filled and accepted,
// then opened again in the same session and again after the return's
// "Grabar", close and reopen. Each named control shows what it showed when
// the user accepted (its text, whether it takes input, its mark, its
// background), and "Aceptar" with no edit stores the same rows.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "CajaImporte.h"
#include "Llenados.h"

namespace {

using namespace Llenados;

// What a user sees of a window, control by control. A key control that the
// reopened row locks on purpose is compared by its text only.
QStringList Estado(QDialog* d, const QStringList& claves) {
    QStringList r{QStringLiteral("caption = ") + d->windowTitle()};
    for (QWidget* c : d->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        const bool clave = claves.contains(n);
        const auto abierta = [&] {
            if (clave) return QString();
            QString e = c->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
            if (auto* t = qobject_cast<QLineEdit*>(c))
                e += (t->isReadOnly() ? QStringLiteral(" locked ") : QStringLiteral(" open ")) +
                     t->palette().color(QPalette::Base).name();
            return e;
        };
        QString e;
        if (auto* t = qobject_cast<QLineEdit*>(c)) {
            if (qobject_cast<QComboBox*>(t->parentWidget())) continue;
            const auto* fecha = qobject_cast<CajaFecha*>(t);
            e = QStringLiteral("\"%1\"").arg(fecha ? fecha->Texto() : t->text()) + abierta();
        } else if (auto* l = qobject_cast<QComboBox*>(c)) {
            e = QStringLiteral("\"%1\"").arg(l->currentText().simplified()) + abierta();
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!b->isCheckable()) continue;
            e = (b->isChecked() ? QStringLiteral("marked") : QStringLiteral("unmarked")) + abierta();
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            e = QStringLiteral("\"%1\"").arg(l->text());
        } else {
            continue;
        }
        r << n + QStringLiteral(" = ") + e + (c->isVisibleTo(d) ? QString() : QStringLiteral(" (hidden)"));
    }
    return r;
}

std::string Difieren(const QStringList& primero, const QStringList& luego) {
    QStringList d;
    for (int i = 0; i < qMax(primero.size(), luego.size()); ++i)
        if (primero.value(i) != luego.value(i))
            d << QStringLiteral("  accepted: ") + primero.value(i) << QStringLiteral("  reopened: ") + luego.value(i);
    return d.join(u'\n').toStdString();
}

// How the declaration window reaches the window compared.
enum class Via {
    Asistente,       // Enter on the casilla opens it
    FilaAsistente,   // Enter on the casilla opens its assistant, Enter on a row box the row's dialog
    ListaAsistente,  // as FilaAsistente, the row box opening a list whose "&Nuevo"/"&Modificar" open the dialog
    ListaCasilla,    // Enter on the casilla opens its list, whose "&Nuevo"/"&Modificar" open the dialog
};

struct Caso {
    const char* nombre;
    Via via;
    int casilla;
    const char* pregunta;   // answered "Si" first ("" none)
    const char* asistente;  // FilaAsistente, ListaAsistente: the assistant, and its row box
    const char* fila;
    const char* lista;      // ListaAsistente, ListaCasilla: the list
    const char* clase;      // the window compared
    const char* aceptar;    // its accepting button
    Llena llena;            // what the user types into it
    const char* tabla;      // the query of the rows it keeps
    QStringList claves;     // the controls of a row's key, locked when it reopens
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class AsistentesReabiertos : public Recorrido, public ::testing::WithParamInterface<Caso> {
protected:
    // The window compared, reached as the user reaches it; `enVentana` runs
    // while it is shown. `nueva`: a new row of a list, else its one row.
    void Abre(FrmQVH& w, const Caso& c, bool nueva, Guion enVentana) {
        const QString clase = QString::fromLatin1(c.clase);
        const auto porLista = [=, this](QDialog* l) {
            Grilla* g = Hijo<Grilla>(l, QStringLiteral("grdDetalleCasilla"));
            ASSERT_NE(g, nullptr);
            if (!nueva) {
                ASSERT_EQ(g->Filas(), 1);
                const QModelIndex celda = g->Modelo()->index(0, 0);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
            }
            AlMostrar(clase, enVentana);
            Pulsa(l, nueva ? QStringLiteral("cmdAccion(0)") : QStringLiteral("cmdAccion(1)"));
            Pulsa(l, QStringLiteral("cmdAccion(3)"));
        };
        switch (c.via) {
            case Via::Asistente:
                AlMostrar(clase, std::move(enVentana));
                break;
            case Via::ListaCasilla:
                AlMostrar(QString::fromLatin1(c.lista), porLista);
                break;
            case Via::FilaAsistente:
            case Via::ListaAsistente:
                AlMostrar(QString::fromLatin1(c.asistente), [=, this](QDialog* a) {
                    if (c.via == Via::FilaAsistente)
                        AlMostrar(clase, enVentana);
                    else
                        AlMostrar(QString::fromLatin1(c.lista), porLista);
                    auto* fila = Hijo<QLineEdit>(a, QString::fromLatin1(c.fila));
                    ASSERT_NE(fila, nullptr) << c.fila;
                    AlFrente(fila);
                    fila->setFocus();
                    QTest::keyClick(fila, Qt::Key_Return);
                    Pulsa(a, QStringLiteral("CmdGrabar"));
                });
                break;
        }
        Enter(w, c.casilla);
    }
    // The user leaves the last box for the accepting button, as a click does.
    static void DejaCajas(QDialog* d, const char* aceptar) {
        auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(aceptar));
        ASSERT_NE(b, nullptr) << aceptar;
        b->setFocus();
    }
    // Accepted; a new row's dialog stays open for the next and is left.
    void Acepta(QDialog* d, const char* aceptar) {
        mensajes_->Limpia();
        Pulsa(d, QString::fromLatin1(aceptar));
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        mensajes_->Responde(Msg::RNo);
        for (const char* b : {"cmdCancelar", "cmdAccion(1)"})
            if (auto* s = Hijo<QAbstractButton>(d, QString::fromLatin1(b)); d->isVisible() && s && s->isVisible())
                Pulsa(d, QString::fromLatin1(b));
        mensajes_->Responde(Msg::RSi);
    }
    static QStringList Tabla(const Caso& c) { return Filas(QString::fromLatin1(c.tabla)); }
    // The same rows in the stored return (its casillas are kept in DET).
    static QStringList Guardadas(const Caso& c) {
        return Filas(QString::fromLatin1(c.tabla)
                         .replace(QStringLiteral("FROM TMPFQVWDET"), QStringLiteral("FROM DET"))
                         .replace(QStringLiteral("FROM TMPFQV"), QStringLiteral("FROM FQV")));
    }
};

TEST_P(AsistentesReabiertos, MuestraLoAceptadoYAceptarSinCambiosGuardaLoMismo) {
    const Caso& c = GetParam();
    QStringList aceptado, reabierto, trasGrabar, filas, grabadas;
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        if (*c.pregunta) Responde(w, c.pregunta, 1);
        Abre(w, c, true, [&](QDialog* d) {
            c.llena(d);
            DejaCajas(d, c.aceptar);
            aceptado = Estado(d, c.claves);
            Acepta(d, c.aceptar);
        });
        filas = Tabla(c);
        Abre(w, c, false, [&](QDialog* d) {
            DejaCajas(d, c.aceptar);
            reabierto = Estado(d, c.claves);
            Acepta(d, c.aceptar);
        });
        EXPECT_EQ(Tabla(c), filas) << "accepted again with no edit";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    grabadas = Guardadas(c);
    EXPECT_FALSE(grabadas.isEmpty());
    EXPECT_TRUE(Difieren(aceptado, reabierto).empty()) << Difieren(aceptado, reabierto);
    Modifica([&](FrmQVH& w) {
        filas = Tabla(c);
        Abre(w, c, false, [&](QDialog* d) {
            DejaCajas(d, c.aceptar);
            trasGrabar = Estado(d, c.claves);
            Acepta(d, c.aceptar);
        });
        EXPECT_EQ(Tabla(c), filas) << "accepted with no edit after the return's reopen";
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Guardadas(c), grabadas) << "saved again with no edit";
    EXPECT_TRUE(Difieren(aceptado, trasGrabar).empty()) << Difieren(aceptado, trasGrabar);
}

// The largest amount the row boxes take.
const QString kMaximo = QStringLiteral("9999999999");

// System "B" with neither income nor loss: the balances typed, and 5,000
// tried in the compensation of 2011.
Llena PerdidasSinRenta() {
    return [](QDialog* d) {
        Pulsa(d, QStringLiteral("optsisAnt(1)"));
        Caja(d, "TxtMonto(18)", QStringLiteral("9000"));
        Caja(d, "TxtMonto(20)", QStringLiteral("7000"));
        Caja(d, "TxtMonto(19)", QStringLiteral("5000"));
    };
}
// A row of the additions or deductions: its kind, then its bases.
Llena AdicDeduc(int tipo) {
    return [=](QDialog* d) {
        Pulsa(d, QStringLiteral("ChkElegir(%1)").arg(tipo));
        if (tipo == 0) Caja(d, "TxtMonto(0)", kMaximo);
        Caja(d, "TxtMonto(1)", tipo == 0 ? QStringLiteral("1") : kMaximo);
    };
}
// A credit of the other additions (temporary) or deductions (permanent).
Llena Credito(int tipo) {
    return [=](QDialog* d) {
        Lista(d, "CboNorma1", QStringLiteral("Ley"));
        Caja(d, "TxtNumero1", QStringLiteral("27"));
        Pulsa(d, QStringLiteral("ChkElegir(%1)").arg(tipo));
        if (tipo == 0) Caja(d, "TxtMonto(0)", kMaximo);
        Caja(d, "TxtMonto(1)", tipo == 0 ? QStringLiteral("1") : kMaximo);
        Caja(d, "txtDetCre", QStringLiteral("MULTA"));
    };
}
// Income by source: the Peruvian and the foreign part.
Llena Partes(const char* peruana, const char* extranjera) {
    return [=](QDialog* d) {
        Caja(d, "TxtMonto(0)", QString::fromLatin1(peruana));
        Caja(d, "TxtMonto(1)", QString::fromLatin1(extranjera));
    };
}
Llena Distribucion() {
    return [](QDialog* d) {
        Caja(d, "TxtMonto(0)", QStringLiteral("1500000"));
        Caja(d, "TxtMonto(4)", QStringLiteral("2000"));
    };
}
// A donation of "Otros", what was given said in words.
Llena DonacionDeOtros() {
    return [](QDialog* d) {
        Lista(d, "cboTipo", QStringLiteral("Entidades"));
        Lista(d, "cboModalidad", QStringLiteral("7"));
        Caja(d, "TxtModalidad", QStringLiteral("ROPA USADA"));
        Lista(d, "CmbTipDoc245", QStringLiteral("6"));
        Caja(d, "txtNumRUC", kTercero);
        Caja(d, "txtNombres", QStringLiteral("CRUZ ROJA"));
        Caja(d, "mkeFecDonacion", QStringLiteral("15/06/2019"));
        Caja(d, "txtMontoDonacion", QStringLiteral("1500000"));
    };
}
// A list's last item, chosen as the user chooses it.
void Ultimo(QDialog* d, const char* nombre) {
    auto* c = Hijo<QComboBox>(d, QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    ASSERT_GT(c->count(), 0) << nombre;
    c->setCurrentIndex(c->count() - 1);
    emit c->activated(c->count() - 1);
}
// A donation of a modality whose text the list gives: the first type's
// first modality, or the last type's last.
Llena DonacionEnEfectivo(bool ultima = false) {
    return [=](QDialog* d) {
        if (ultima) {
            Ultimo(d, "cboTipo");
            Ultimo(d, "cboModalidad");
        } else {
            Lista(d, "cboTipo", QStringLiteral("Entidades"));
            Lista(d, "cboModalidad", QStringLiteral("1"));
        }
        Lista(d, "CmbTipDoc245", QStringLiteral("6"));
        Caja(d, "txtNumRUC", kTercero);
        Caja(d, "txtNombres", QStringLiteral("CRUZ ROJA"));
        Caja(d, "mkeFecDonacion", QStringLiteral("15/06/2019"));
        Caja(d, "txtMontoDonacion", QStringLiteral("1500000"));
    };
}

const char* const kAdicDeduc = "SELECT anexo, casilla, tipo, mto_base_cont, mto_base_trib, mto_adic_deduc FROM TMPFQVLADICDEDUC ORDER BY anexo, casilla";
const char* const kCreditos = "SELECT casilla, tip_norma, num_norma, tipo, mto_base_cont, mto_base_trib, mto_credito, det_credito FROM TMPFQVWCREDITOS ORDER BY casilla, num_norma";
const QStringList kClavesCredito = {"CboNorma1", "TxtNumero1"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ventanas, AsistentesReabiertos,
    ::testing::Values(
        Caso{"PerdidasSistemaBSinRenta108", Via::Asistente, 108, "", nullptr, nullptr, nullptr, "FrmAnexo108", "CmdGrabar",
             PerdidasSinRenta(),
             "SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('781', '861', '862', '863', '864', '108') ORDER BY casilla", {}},
        Caso{"FilaAdiciones103", Via::FilaAsistente, 103, "", "FrmAnexo103", "TxtMonto(16)", nullptr, "frmAdicDeduc", "CmdGrabar",
             AdicDeduc(0), kAdicDeduc, {}},
        Caso{"FilaDeducciones105", Via::FilaAsistente, 105, "", "FrmAnexo105", "TxtMonto(4)", nullptr, "frmAdicDeduc", "CmdGrabar",
             AdicDeduc(1), kAdicDeduc, {}},
        Caso{"CreditoOtrasAdiciones546", Via::ListaAsistente, 103, "", "FrmAnexo103", "TxtMonto(26)", "frmLstDetalleCredReinvers",
             "frmDetalleCredReinversIng", "cmdAccion(0)", Credito(0), kCreditos, kClavesCredito},
        Caso{"CreditoOtrasDeducciones554", Via::ListaAsistente, 105, "", "FrmAnexo105", "TxtMonto(7)", "frmLstDetalleCredReinvers",
             "frmDetalleCredReinversIng", "cmdAccion(0)", Credito(1), kCreditos, kClavesCredito},
        Caso{"Ventas461", Via::Asistente, 461, "", nullptr, nullptr, nullptr, "frmPerGan2015", "CmdGrabar", Partes("1500000", "2500"),
             "SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('461', '670', '671') ORDER BY casilla", {}},
        Caso{"DistribucionLegal486", Via::Asistente, 486, "", nullptr, nullptr, nullptr, "frmPerGan", "CmdGrabar", Distribucion(),
             "SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('486', '434', '435', '436', '437', '438') ORDER BY casilla", {}},
        Caso{"Donacion227", Via::ListaCasilla, 227, "OptDonaciones", nullptr, nullptr, "frmListDetDonaciones", "frmDetalleDonaciones",
             "cmdAccion(0)", DonacionEnEfectivo(),
             "SELECT tip_donacion, tip_modalidad, tip_documento, num_documento, des_nom_razon, des_donacion, mto_donacion FROM TMPFQVXDONAC",
             {"cboTipo", "cboModalidad", "CmbTipDoc245", "txtNumRUC", "mkeFecDonacion"}},
        Caso{"DonacionDeOtros227", Via::ListaCasilla, 227, "OptDonaciones", nullptr, nullptr, "frmListDetDonaciones",
             "frmDetalleDonaciones", "cmdAccion(0)", DonacionDeOtros(),
             "SELECT tip_donacion, tip_modalidad, tip_documento, num_documento, des_nom_razon, des_donacion, mto_donacion FROM TMPFQVXDONAC",
             {"cboTipo", "cboModalidad", "CmbTipDoc245", "txtNumRUC", "mkeFecDonacion"}},
        Caso{"DonacionUltimaModalidad227", Via::ListaCasilla, 227, "OptDonaciones", nullptr, nullptr, "frmListDetDonaciones",
             "frmDetalleDonaciones", "cmdAccion(0)", DonacionEnEfectivo(true),
             "SELECT tip_donacion, tip_modalidad, tip_documento, num_documento, des_nom_razon, des_donacion, mto_donacion FROM TMPFQVXDONAC",
             {"cboTipo", "cboModalidad", "CmbTipDoc245", "txtNumRUC", "mkeFecDonacion"}}),
    [](const auto& i) { return std::string(i.param.nombre); });
// clang-format on

}  // namespace
