// Every register and list dialog that the declaration window opens, filled at
// its limits through the real windows (the longest text each box takes, the
// largest amount, the last item of the lists, dates at both ends of the
// exercise year): what the user sees of the row is the same, control by
// control, when the row is opened again with "&Modificar", and again after
// the return's "Grabar", close and reopen; saving the reopened row untouched
// leaves it as it was. And no amount or percentage box can be typed into an
// overflow.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "Aplicacion.h"
#include "CajaImporte.h"
#include "Llenados.h"

namespace {

using namespace Llenados;

// A text longer than any box, that each box cuts at its limit; no blank, so
// that no cut ends on one, and accented letters where a filter takes them.
const QString kLargo = QStringLiteral("ÑÁÉÍÓÚÜABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").repeated(4);
// More digits than any amount may hold.
const QString kTreinta(30, u'9');

// What a user sees of a dialog, control by control: the caption, each box's
// text and typing limit, each list's choice and items, each option's mark,
// each named label's text and each grid's rows; what is hidden says so.
QStringList Estado(QDialog* d) {
    QStringList r{QStringLiteral("caption = ") + d->windowTitle()};
    for (QWidget* c : d->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        QString e;
        if (auto* t = qobject_cast<QLineEdit*>(c)) {
            if (qobject_cast<QComboBox*>(t->parentWidget())) continue;
            const auto* caja = qobject_cast<CajaImporte*>(t);
            const auto* fecha = qobject_cast<CajaFecha*>(t);
            e = QStringLiteral("\"%1\" limit %2")
                    .arg(fecha ? fecha->Texto() : t->text())
                    .arg(caja ? caja->maxLength() : t->maxLength());
        } else if (auto* l = qobject_cast<QComboBox*>(c)) {
            QStringList items;
            for (int i = 0; i < l->count(); ++i) items << l->itemText(i).simplified();
            e = QStringLiteral("\"%1\" of [%2]")
                    .arg(l->currentText().simplified(), items.join(QStringLiteral(" | ")));
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!b->isCheckable()) continue;
            e = b->isChecked() ? QStringLiteral("marked") : QStringLiteral("unmarked");
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            e = QStringLiteral("\"%1\"").arg(l->text());
        } else if (auto* g = qobject_cast<Grilla*>(c)) {
            QStringList filas;
            for (int i = 0; i < g->Filas(); ++i) {
                QStringList celdas;
                for (const QString& col : g->Columnas())
                    if (!g->isColumnHidden(g->Columna(col))) celdas << g->Texto(i, col);
                filas << celdas.join(u'|');
            }
            e = QStringLiteral("rows [%1]").arg(filas.join(QStringLiteral(" / ")));
        } else {
            continue;
        }
        r << n + QStringLiteral(" = ") + e + (c->isVisibleTo(d) ? QString() : QStringLiteral(" (hidden)"));
    }
    return r;
}

// The controls whose state differs, each as typed and as shown again.
std::string ControlesQueDifieren(const QStringList& tecleado, const QStringList& visto) {
    QStringList d;
    for (int i = 0; i < qMax(tecleado.size(), visto.size()); ++i) {
        const QString a = tecleado.value(i), b = visto.value(i);
        if (a != b) d << QStringLiteral("  typed:    ") + a << QStringLiteral("  reopened: ") + b;
    }
    return d.join(u'\n').toStdString();
}

// The user leaves the last box for the saving button, as a click does.
void DejaCajas(QDialog* d, const char* aceptar) {
    auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(aceptar));
    ASSERT_NE(b, nullptr) << aceptar;
    b->setFocus();
}

// A list's last item, chosen as the user chooses it.
void Ultimo(QDialog* d, const char* nombre) {
    auto* c = Hijo<QComboBox>(d, QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    ASSERT_GT(c->count(), 0) << nombre;
    c->setCurrentIndex(c->count() - 1);
    emit c->activated(c->count() - 1);
}

// How the declaration window reaches a dialog.
enum class Via {
    Grilla,    // a grid's "&Nuevo" and "&Modificar"
    Casilla,   // Enter on a casilla opens its list, whose "&Nuevo" and "&Modificar" open the dialog
    Contrato,  // a collaboration contract's member, inside the contract's dialog
    Asistente, // Enter on a casilla opens its assistant, the first time and the next
};

struct Dialogo {
    const char* nombre;
    Via via;
    const char* pregunta;              // answered "Si" the first time ("" none)
    const char* botones;               // Grilla: the button array; Casilla: the list's class
    const char* grilla;                // Grilla: the grid
    int casilla;                       // Casilla: the casilla
    const char* clase;                 // the entry dialog
    const char* aceptar;               // its saving button
    Llena llena;                       // the row at its limits
    const char* tabla;                 // its work table, or the query of its rows there
    QStringList montos;                // its amount and percentage boxes
    int nuevo = 0;                     // Grilla: the index of "&Nuevo"
    const char* sinTeclear = nullptr;  // Grilla: a column the user typed nothing into, shown empty
    bool conIngresos = false;  // the vehicles' net income determined first (casilla 876), a vehicle ready
};

void PrintTo(const Dialogo& d, std::ostream* os) { *os << d.nombre; }

Llena VehiculoLargo();

class FilasReabiertas : public Recorrido, public ::testing::WithParamInterface<Dialogo> {
protected:
    // Answers the dialog's question and determines what it needs before it opens.
    void Prepara(FrmQVH& w, const Dialogo& f) {
        if (*f.pregunta) Responde(w, f.pregunta, 1);
        if (!f.conIngresos) return;
        AlMostrar(QStringLiteral("frmVehIngresosNetos"), [this](QDialog* d) {
            Caja(d, "mkeFecIni", QStringLiteral("15/06/2010"));
            Pulsa(d, QStringLiteral("cmdCancelar"));
            IngresoAnual705(d);
        });
        Enter(w, 876);
        // The vehicles' window takes its counts with a vehicle listed.
        AlMostrar(QStringLiteral("frmDetVehiculos"), [](QDialog* d) {
            VehiculoLargo()(d);
            Pulsa(d, QStringLiteral("cmdAccion(0)"));
        });
    }
    // The dialog of a new row (nueva) or of the one row there is, reached as
    // the user reaches it; `enDialogo` runs while it is shown.
    void Abre(FrmQVH& w, const Dialogo& f, bool nueva, Guion enDialogo) {
        const QString clase = QString::fromLatin1(f.clase);
        switch (f.via) {
            case Via::Grilla: {
                Grilla* g = w.findChild<Grilla*>(QString::fromLatin1(f.grilla));
                ASSERT_NE(g, nullptr) << f.grilla;
                AlFrente(g);
                if (!nueva) {
                    ASSERT_EQ(g->Filas(), 1) << f.grilla;
                    ClicFila(g);
                }
                AlMostrar(clase, std::move(enDialogo));
                Pulsa(&w, QStringLiteral("%1(%2)")
                              .arg(QString::fromLatin1(f.botones))
                              .arg(f.nuevo + (nueva ? 0 : 1)));
                break;
            }
            case Via::Asistente:
                AlMostrar(clase, std::move(enDialogo));
                EnterEn(w, f.casilla);
                break;
            case Via::Casilla: {
                AlMostrar(QString::fromLatin1(f.botones), [=, this](QDialog* l) {
                    Grilla* g = Hijo<Grilla>(l, QStringLiteral("grdDetalleCasilla"));
                    ASSERT_NE(g, nullptr);
                    if (!nueva) {
                        ASSERT_EQ(g->Filas(), 1);
                        ClicFila(g);
                    }
                    AlMostrar(clase, enDialogo);
                    Pulsa(l, nueva ? QStringLiteral("cmdAccion(0)") : QStringLiteral("cmdAccion(1)"));
                    Pulsa(l, QStringLiteral("cmdAccion(3)"));
                });
                EnterEn(w, f.casilla);
                break;
            }
            case Via::Contrato: {
                Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
                ASSERT_NE(g, nullptr);
                AlFrente(g);
                if (!nueva) {
                    ASSERT_EQ(g->Filas(), 1);
                    ClicFila(g);
                }
                AlMostrar(QStringLiteral("frmcabEmpresarial"), [=, this](QDialog* cab) {
                    Grilla* miembros = Hijo<Grilla>(cab, QStringLiteral("grdColabEmpresarial"));
                    ASSERT_NE(miembros, nullptr);
                    if (nueva) {
                        Caja(cab, "txtDescripcion", kLargo);
                    } else {
                        ASSERT_EQ(miembros->Filas(), 1);
                        ClicFila(miembros);
                    }
                    AlMostrar(clase, enDialogo);
                    Pulsa(cab, nueva ? QStringLiteral("cmdColabEmp(0)") : QStringLiteral("cmdColabEmp(1)"));
                    // The contract accepted, then left.
                    Pulsa(cab, QStringLiteral("cmdColabEmp(3)"));
                    if (cab->isVisible()) Pulsa(cab, QStringLiteral("cmdColabEmp(4)"));
                });
                Pulsa(&w, nueva ? QStringLiteral("cmdColabEmp(0)") : QStringLiteral("cmdColabEmp(1)"));
                break;
            }
        }
    }
    // Enter on a casilla, as the user opens what it details.
    static void EnterEn(FrmQVH& w, int casilla) {
        QLineEdit* c = w.txtValor(casilla);
        ASSERT_NE(c, nullptr) << casilla;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << casilla;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        c->clearFocus();
    }
    static void ClicFila(Grilla* g) {
        const QModelIndex celda = g->Modelo()->index(0, 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
        ASSERT_EQ(g->FilaActual(), 0);
    }
    // Leaves a dialog by its leaving button, answering "No" to the question.
    void Sale(QDialog* d) {
        mensajes_->Responde(Msg::RNo);
        for (const char* b : {"CmdCancelar", "cmdCancelar", "cmdAccion(1)"})
            if (auto* s = Hijo<QAbstractButton>(d, QString::fromLatin1(b)); s && s->isVisible()) {
                Pulsa(d, QString::fromLatin1(b));
                break;
            }
        mensajes_->Responde(Msg::RSi);
    }
    QStringList Tabla(const Dialogo& f) const {
        const QString t = QString::fromLatin1(f.tabla);
        return Filas(t.startsWith(QLatin1String("SELECT")) ? t : QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY rowid"));
    }
};

TEST_P(FilasReabiertas, VuelveComoSeTecleo) {
    const Dialogo& f = GetParam();
    QStringList tecleado, reabierto, trasGrabar, fila;
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Prepara(w, f);
        Abre(w, f, true, [&](QDialog* d) {
            mensajes_->Limpia();
            f.llena(d);
            DejaCajas(d, f.aceptar);
            tecleado = Estado(d);
            Pulsa(d, QString::fromLatin1(f.aceptar));
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            if (d->isVisible()) Sale(d);
        });
        fila = Tabla(f);
        ASSERT_EQ(fila.size(), f.via == Via::Asistente ? fila.size() : 1) << mensajes_->Textos().toStdString();
        ASSERT_FALSE(fila.isEmpty()) << mensajes_->Textos().toStdString();
        if (f.sinTeclear) {
            EXPECT_EQ(w.findChild<Grilla*>(QString::fromLatin1(f.grilla))
                          ->Texto(0, QString::fromLatin1(f.sinTeclear))
                          .trimmed(),
                      QString());
        }
        Abre(w, f, false, [&](QDialog* d) {
            DejaCajas(d, f.aceptar);
            reabierto = Estado(d);
            // Saved untouched, the row stays as it was.
            mensajes_->Limpia();
            Pulsa(d, QString::fromLatin1(f.aceptar));
            EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
            EXPECT_FALSE(d->isVisible());
            if (d->isVisible()) Sale(d);
        });
        EXPECT_EQ(Tabla(f), fila);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const std::string reabiertoDifiere = ControlesQueDifieren(tecleado, reabierto);
    EXPECT_TRUE(reabiertoDifiere.empty()) << reabiertoDifiere;
    Modifica([&](FrmQVH& w) {
        Abre(w, f, false, [&](QDialog* d) {
            DejaCajas(d, f.aceptar);
            trasGrabar = Estado(d);
            Sale(d);
        });
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const std::string trasGrabarDifiere = ControlesQueDifieren(tecleado, trasGrabar);
    EXPECT_TRUE(trasGrabarDifiere.empty()) << trasGrabarDifiere;
}

// Thirty digits typed into each amount and percentage box of a new row: the
// box takes no more than an amount holds, and nothing overflows.
TEST_P(FilasReabiertas, NingunaCajaDesborda) {
    const Dialogo& f = GetParam();
    DeclaracionGuardada();
    Modifica([&](FrmQVH& w) {
        Prepara(w, f);
        Abre(w, f, true, [&](QDialog* d) {
            f.llena(d);
            for (const QString& n : f.montos) {
                auto* c = Hijo<QLineEdit>(d, n);
                ASSERT_NE(c, nullptr) << n.toStdString();
                mensajes_->Limpia();
                const bool sigue = Aplicacion::Protegido([&] {
                    c->setFocus();
                    c->selectAll();
                    QTest::keyClicks(c, kTreinta);
                    DejaCajas(d, f.aceptar);
                    return true;
                });
                EXPECT_TRUE(sigue) << n.toStdString() << ": " << mensajes_->Textos().toStdString();
                for (const MensajeGrabado& m : mensajes_->mensajes)
                    EXPECT_FALSE(m.texto.contains(QStringLiteral("error")))
                        << n.toStdString() << ": " << m.texto.toStdString();
                EXPECT_LE(QString(c->text()).remove(u',').size(), 15)
                    << n.toStdString() << ": " << c->text().toStdString();
            }
            Sale(d);
            if (d->isVisible()) Sale(d);
        });
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// The fills, at the limits.
const QString kPersona = oUtilidad.DigitoVerificador(QStringLiteral("1012345678"));

// A technical report's row (shrinkage; disuse, which adds the date the asset fell out of use).
Llena InformeLargo(const char* monto, const char* desuso = nullptr) {
    return [=](QDialog* d) {
        Ultimo(d, "cboInformeElabPor");
        Caja(d, "txtNumInforme", kLargo);
        Caja(d, "mkeFecInfTecnico", desuso ? QStringLiteral("01/01/2019") : QStringLiteral("31/12/2019"));
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtDesNomRazon", kLargo);
        Caja(d, "txtNumColegiatura", kLargo);
        Caja(d, monto, kTreinta);
        if (desuso) Caja(d, desuso, QStringLiteral("31/12/2019"));
    };
}
Llena DesmedroAnte(bool juez) {
    return [=](QDialog* d) {
        Lista(d, "cboDestruccionEfectuada", juez ? QStringLiteral("2") : QStringLiteral("1"), true);
        if (juez) {
            Caja(d, "txtJuzgado", kLargo);
        } else {
            Caja(d, "txtNumDoc", kTercero);
            Caja(d, "txtNombres", kLargo);
        }
        Caja(d, "mkeFecComTavro", QStringLiteral("01/12/2018"));
        Caja(d, "mkeFecDestrucc", QStringLiteral("31/12/2019"));
        Caja(d, "txtImporteDesmedro", kTreinta);
    };
}
Llena RegaliaLarga() {
    return [](QDialog* d) {
        Caja(d, "mkeFecContrato", QStringLiteral("31/12/2019"));
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtNomBeneficiario", kLargo);
        Caja(d, "txtMontoDevengado", kTreinta);
    };
}
// A good (the last kind of the list, with its identification) or a property.
Llena AlquilerLargo(int bien) {
    return [=](QDialog* d) {
        Lista(d, "CmbTipDoc245", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtMontoAnual", kTreinta);
        Pulsa(d, QStringLiteral("optbien(%1)").arg(bien));
        if (bien == 2) return;
        Ultimo(d, "cboMueble");
        Caja(d, "txtDes", kLargo);
    };
}
Llena SocioLargo(bool conDocumento) {
    return [=](QDialog* d) {
        if (conDocumento) {
            Lista(d, "cboTipoSocio240", QStringLiteral("03"), true);
            Lista(d, "CmbTipDoc245", QStringLiteral("01"));
            Caja(d, "txtNumDoc", QStringLiteral("12345678"));
            Caja(d, "MaskEdBox1", QStringLiteral("01/01/2019"));
        } else {
            Lista(d, "cboTipoSocio240", QStringLiteral("04"), true);
        }
        Caja(d, "TxtAccion(10)", kLargo);
        Ultimo(d, "cboPais260");
        Caja(d, "TxtValor(265)", QStringLiteral("100.00"));
        Caja(d, "MaskEdBox2", QStringLiteral("31/12/2019"));
    };
}
// An operation with its end date (the term not indefinite).
Llena OperacionLarga() {
    return [](QDialog* d) {
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtDesNomRazon", kLargo);
        Caja(d, "mkeFecContrato", QStringLiteral("01/01/2019"));
        Pulsa(d, QStringLiteral("optPlazoDuracion(0)"));
        Caja(d, "mkeFecFinContrato", QStringLiteral("31/12/2019"));
    };
}
// A loss that was useless to take to court, or one proven before a court.
Llena PerdidaLarga(bool juzgado) {
    return [=](QDialog* d) {
        Caja(d, "mkePerdidaExtraord", QStringLiteral("01/01/2019"));
        Pulsa(d, QStringLiteral("OptPerdidaExtraorIndem(1)"));
        Pulsa(d, juzgado ? QStringLiteral("OptPerdExtraorHInutil(0)") : QStringLiteral("OptPerdExtraorHInutil(1)"));
        if (juzgado) {
            Pulsa(d, QStringLiteral("OptPerdidaExtraorHecho(1)"));
            Caja(d, "mkeFecResolJudic", QStringLiteral("31/12/2019"));
            Ultimo(d, "cboIdentifJuzgado");
        }
        Caja(d, juzgado ? "txtValor(0)" : "txtValor(1)", kTreinta);
    };
}
Llena NoDomiciliadoLargo() {
    return [](QDialog* d) {
        Ultimo(d, "CboTipDocND");
        Caja(d, "txtNumDocND", kLargo);
        Ultimo(d, "cboTipoRenta");
        Ultimo(d, "cboPais");
        Caja(d, "Txtvalor(117)", kLargo);
        Ultimo(d, "cbocasilla(109)");
        Caja(d, "Txtvalor(110)", kLargo);
        Caja(d, "Txtvalor(111)", kLargo);
        Caja(d, "txtSinRetencion", kTreinta);
    };
}
Llena GastoLargo() {
    return [](QDialog* d) {
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtDesNomRazon", kLargo);
        Caja(d, "txtgasto", kTreinta);
    };
}
Llena ExportacionLarga() {
    return [](QDialog* d) {
        Caja(d, "mkeFecInfTecnico", QStringLiteral("01/01/2019"));
        Caja(d, "txtNum(0)", kTreinta);
        Caja(d, "txtMontoMerma(0)", kTreinta);
        Caja(d, "txtNum(1)", kTreinta);
        Caja(d, "txtMontoMerma(1)", kTreinta);
    };
}
Llena RentaLarga() {
    return [](QDialog* d) {
        Ultimo(d, "cboInternacional(864)");
        Lista(d, "cboInternacional(450)", QStringLiteral("P4"));
        Ultimo(d, "cboInternacional(865)");
        Caja(d, "txtDes(0)", kTreinta);
    };
}
Llena ProyectoLargo() {
    return [](QDialog* d) {
        Pulsa(d, QStringLiteral("optVinculo(2)"));
        Caja(d, "txtDesProyecto", kLargo);
        for (const char* m : {"txtMonto(0)", "txtMonto(1)", "txtMonto(2)"}) Caja(d, m, kTreinta);
    };
}
// Carried out through a research centre attached to another entity, with the
// largest benefit its cap allows (1335 UIT of 4,200).
Llena ProyectoConBeneficioLargo() {
    return [](QDialog* d) {
        Pulsa(d, QStringLiteral("optRealizo(2)"));
        Pulsa(d, QStringLiteral("optParte(1)"));
        Caja(d, "txtNumDoc", kLargo);
        for (const char* n : {"txtDesNomRazon(0)", "txtDesNomRazon(1)", "txtDesNomRazon(2)"}) Caja(d, n, kLargo);
        Pulsa(d, QStringLiteral("optVinculo(2)"));
        Caja(d, "txtDesProyecto", kLargo);
        Caja(d, "mkeFecCalificacion", QStringLiteral("01/01/2019"));
        Caja(d, "mkeFecAutorizacion", QStringLiteral("31/12/2019"));
        for (const char* m : {"txtMonto(0)", "txtMonto(1)", "txtMonto(2)"}) Caja(d, m, kTreinta);
        Ultimo(d, "cboBeneficio");
        Caja(d, "txtMonto(3)", QStringLiteral("5607000"));
    };
}
Llena VehiculoLargo() {
    return [](QDialog* d) {
        Pulsa(d, QStringLiteral("optCategVeh(4)"));
        Caja(d, "txtPlaca", kLargo);
        Caja(d, "mkeFecIng", QStringLiteral("31/12/2019"));
        Caja(d, "txtcosto", kTreinta);
        Ultimo(d, "cboCondicion");
        Ultimo(d, "cboActividad");
        // The total of the four takes fifteen digits too.
        for (const char* m : {"txtMonto(1)", "txtMonto(2)", "txtMonto(4)", "txtMonto(5)"}) Caja(d, m, QStringLiteral("99999999999999"));
        Pulsa(d, QStringLiteral("OptGastos(0)"));
    };
}
// A credit of a casilla; 125 and 129 describe it too.
Llena CreditoLargo(bool conDetalle) {
    return [=](QDialog* d) {
        Ultimo(d, "cboNorma");
        Caja(d, "txtNumero", kLargo);
        Caja(d, "TxtMtoRetenido", kTreinta);
        if (conDetalle) Caja(d, "txtDetCre", kLargo + kLargo);
    };
}
Llena DonacionLarga() {
    return [](QDialog* d) {
        Ultimo(d, "cboTipo");
        Ultimo(d, "cboModalidad");
        Ultimo(d, "CmbTipDoc245");
        Caja(d, "txtNumRUC", kTercero);
        Caja(d, "txtNombres", kLargo);
        Caja(d, "mkeFecDonacion", QStringLiteral("31/12/2019"));
        Caja(d, "txtMontoDonacion", kTreinta);
    };
}
Llena FuenteExternaLarga() {
    return [](QDialog* d) {
        Ultimo(d, "CboTipDocND");
        Caja(d, "txtNumDocND", kLargo);
        Ultimo(d, "cboPais");
        Caja(d, "TxtMtoImpuesto", kTreinta);
        Caja(d, "txtmtoAlicuota", QStringLiteral("99.99"));
    };
}
// A person, whose RUC begins with 10: the surnames and names.
Llena ReorganizadaLarga() {
    return [](QDialog* d) {
        Caja(d, "txtNumDoc", kPersona);
        for (const char* n : {"txtNombre(0)", "txtNombre(1)", "txtNombre(2)"}) Caja(d, n, kLargo);
    };
}
Llena MiembroLargo() {
    return [](QDialog* d) {
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtDesNomRazon", kLargo);
        Caja(d, "txtPorcentaje", QStringLiteral("100.00"));
        Pulsa(d, QStringLiteral("Optipopart(1)"));
    };
}

// The prior-year losses under system B, each year's balance at its largest.
Llena PerdidasAnterioresLargas() {
    return [](QDialog* d) {
        Pulsa(d, QStringLiteral("optsisAnt(1)"));
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 20, 22, 24, 26, 28, 30, 32})
            Caja(d, QStringLiteral("TxtMonto(%1)").arg(i).toLatin1().constData(), kTreinta);
    };
}

// The vehicles the company has and those it reports, at their largest.
Llena ConteosLargos() {
    return [](QDialog* d) {
        Caja(d, "txtValor(710)", kTreinta);
        Caja(d, "txtValor(711)", kTreinta);
        Pulsa(d, QStringLiteral("cmdVehiculos(0)"));
    };
}

Dialogo PorGrilla(const char* nombre, const char* pregunta, const char* botones, const char* grilla, const char* clase,
                  const char* aceptar, Llena llena, const char* tabla, QStringList montos, int nuevo = 0,
                  const char* sinTeclear = nullptr) {
    return {nombre, Via::Grilla, pregunta, botones, grilla, 0, clase, aceptar, std::move(llena), tabla, std::move(montos), nuevo,
            sinTeclear};
}
Dialogo PorCasilla(const char* nombre, int casilla, const char* pregunta, const char* lista, const char* clase, Llena llena,
                   const char* tabla, QStringList montos) {
    return {nombre, Via::Casilla, pregunta, lista, nullptr, casilla, clase, "cmdAccion(0)", std::move(llena), tabla, std::move(montos)};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dialogos, FilasReabiertas,
    ::testing::Values(
        PorGrilla("Mermas", "OptMermas", "cmdMermas", "grdMermas", "frmDetalleMermas", "CmdGrabar", InformeLargo("txtMontoMerma"),
                  "TMPFQVGMERMAS", {"txtMontoMerma"}),
        PorGrilla("DesmedrosAnteNotario", "OptDesmedros", "cmdDesmedros", "grdDesmedros", "frmDetalleDesmedros", "CmdGrabar",
                  DesmedroAnte(false), "TMPFQVGDESMEDROS", {"txtImporteDesmedro"}),
        PorGrilla("DesmedrosAnteJuez", "OptDesmedros", "cmdDesmedros", "grdDesmedros", "frmDetalleDesmedros", "CmdGrabar",
                  DesmedroAnte(true), "TMPFQVGDESMEDROS", {"txtImporteDesmedro"}, 0, "num_documento"),
        PorGrilla("Regalias", "OptRegalias", "cmdRegalias", "grdRegalias", "frmDetalleRegalias", "CmdGrabar", RegaliaLarga(),
                  "TMPFQVGREGALIAS", {"txtMontoDevengado"}),
        PorGrilla("AlquileresDeUnBien", "OptAlquileres", "cmdAlquileres", "grdAlquileres", "frmDetalleAlquileres", "CmdGrabar",
                  AlquilerLargo(3), "TMPFQVUALQUILER", {"txtMontoAnual"}),
        PorGrilla("AlquileresDeUnPredio", "OptAlquileres", "cmdAlquileres", "grdAlquileres", "frmDetalleAlquileres", "CmdGrabar",
                  AlquilerLargo(2), "TMPFQVUALQUILER", {"txtMontoAnual"}),
        PorGrilla("SociosConDocumento", "", "cmdSocios", "grdPricipalesSocios", "frmDetalleSocios", "cmdAccion(0)",
                  SocioLargo(true), "TMPFQVGSOCIOS", {"TxtValor(265)"}),
        PorGrilla("SociosSinDocumento", "", "cmdSocios", "grdPricipalesSocios", "frmDetalleSocios", "cmdAccion(0)",
                  SocioLargo(false), "TMPFQVGSOCIOS", {"TxtValor(265)"}),
        PorGrilla("OperacionesAdministradas", "OptOperFinAdmin", "cmdOperAdminis", "grdOperAdministradas",
                  "frmOperacFinancieras", "CmdGrabar", OperacionLarga(), "TMPFQVKOPERFIN", {}),
        PorGrilla("OperacionesDeTerceros", "OptOperAdminFin", "cmdAdministradorOper", "grdAdmistOperaciones",
                  "frmOperacFinancieras", "CmdGrabar", OperacionLarga(), "TMPFQVKOPERFIN", {}),
        PorGrilla("PerdidasExtraordinarias", "OptPerdidaExtraord", "cmdPerdidasExtraord", "grdPerdidasExtraord",
                  "frmPerdidasExtraord", "CmdGrabar", PerdidaLarga(false), "TMPFQVGPEREXTRA", {"txtValor(1)"}),
        PorGrilla("PerdidasProbadasEnJuicio", "OptPerdidaExtraord", "cmdPerdidasExtraord", "grdPerdidasExtraord",
                  "frmPerdidasExtraord", "CmdGrabar", PerdidaLarga(true), "TMPFQVGPEREXTRA", {"txtValor(0)"}),
        PorGrilla("NoDomiciliados", "", "cmdNoDomic", "grdGastos", "frmNoDomic", "cmdAccion(0)", NoDomiciliadoLargo(),
                  "TMPFQVUNODOMIC", {"txtSinRetencion"}),
        PorGrilla("GastosRepresentacion", "", "cmdgastopresent", "grdgastosPresent", "frmDetalleGastoPresentacion",
                  "CmdGrabar", GastoLargo(), "TMPFQVTGASREP", {"txtgasto"}, 1),
        PorGrilla("Desuso", "optDesuso", "cmdDistribucion", "grdDesuso", "frmDetalleDesuso", "CmdGrabar", InformeLargo("txtBien", "mkeFecDesuso"),
                  "TMPFQVKDESUSO", {"txtBien"}),
        PorGrilla("Exportaciones", "", "cmdExportaciones", "grdExportaciones", "frmDetalleExportaciones", "CmdGrabar",
                  ExportacionLarga(), "TMPFQVUEXPORTA", {"txtMontoMerma(0)", "txtMontoMerma(1)"}),
        PorGrilla("RentasInternacionales", "optRentasInternacionales", "cmdInternacional", "grdInternacional",
                  "frmRentaInternacional", "CmdGrabar", RentaLarga(), "TMPFQVXIDERTA", {"txtDes(0)"}),
        PorGrilla("ProyectosDirectos", "Opttecno", "cmdDirecto", "grdDirecto", "frmDetalleDirecto", "CmdGrabar",
                  ProyectoLargo(), "TMPFQVWGASINV", {"txtMonto(0)", "txtMonto(1)", "txtMonto(2)"}),
        PorGrilla("ProyectosIndirectos", "Opttecno", "cmdIndirecto", "grdIndirecto", "frmDetalleDirecto", "CmdGrabar",
                  ProyectoConBeneficioLargo(), "TMPFQVWGASINV", {"txtMonto(0)", "txtMonto(1)", "txtMonto(2)", "txtMonto(3)"}),
        PorGrilla("Vehiculos", "optAutos", "cmdVehiculos", "grdVehiculos", "frmDetVehiculos", "cmdAccion(0)", VehiculoLargo(),
                  "TMPFQVWvehic", {"txtcosto", "txtMonto(1)", "txtMonto(2)", "txtMonto(4)", "txtMonto(5)"}),
        PorCasilla("Creditos136", 136, "", "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng", CreditoLargo(false),
                   "TMPFQVWCREDITOS", {"TxtMtoRetenido"}),
        PorCasilla("Creditos125", 125, "", "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng", CreditoLargo(true),
                   "TMPFQVWCREDITOS", {"TxtMtoRetenido"}),
        PorCasilla("Creditos129", 129, "", "frmLstDetalleCredReinvers", "frmDetalleCredReinversIng", CreditoLargo(true),
                   "TMPFQVWCREDITOS", {"TxtMtoRetenido"}),
        PorCasilla("Donaciones227", 227, "OptDonaciones", "frmListDetDonaciones", "frmDetalleDonaciones", DonacionLarga(),
                   "TMPFQVXDONAC", {"txtMontoDonacion"}),
        PorCasilla("FuenteExterna123", 123, "", "frmLstDetFuenteExt", "frmDetalleFuenteExt", FuenteExternaLarga(),
                   "TMPFQVURTAFTEEXT", {"TxtMtoImpuesto", "txtmtoAlicuota"}),
        PorCasilla("Reorganizadas278", 278, "OptReorganizacion", "frmListaDetEmpReorg", "frmDetEmpresasReorg",
                   ReorganizadaLarga(), "TMPFQVKREOEMP", {}),
        Dialogo{"Colaboracion", Via::Contrato, "OptColab", nullptr, nullptr, 0, "frmColabEmpresarial", "CmdGrabar",
                MiembroLargo(), "TMPFQVUCOLDET", {"txtPorcentaje"}},
        Dialogo{"PerdidasAnteriores108", Via::Asistente, "", nullptr, nullptr, 108, "FrmAnexo108", "CmdGrabar",
                PerdidasAnterioresLargas(), "SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('781', '881', '882', '886', '842') ORDER BY casilla",
                {"TxtMonto(0)", "TxtMonto(32)"}},
        Dialogo{"InformacionDeVehiculos877", Via::Asistente, "optAutos", nullptr, nullptr, 877, "frmVehiculos", "CmdGrabar",
                ConteosLargos(), "SELECT casilla, i_valor FROM TMPFQVWDET WHERE casilla IN ('710', '711') ORDER BY casilla",
                {"txtValor(710)", "txtValor(711)"}, 0, nullptr, true}),
    [](const auto& i) { return std::string(i.param.nombre); });
// clang-format on

}  // namespace
