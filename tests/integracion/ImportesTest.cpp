// Amounts of every size in every window of morvel that has an amount box.
// Each window is reached from the declaration window as the user reaches it;
// every amount box it lets the user type into takes the largest amount its
// typing limit allows (the largest negative where it takes a minus), is
// left, entered and left again, and the window is accepted; the return is
// saved, opened again, and so is the window: what it loaded, then entered,
// left, entered again and accepted once more, and at last what it shows when
// opened a third time. At every step each box shows its amount whole, within
// the box as the window lays it out, and the database holds it whole. A window registered without a row in the table
// must be one whose boxes hold no amount.
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "Llenados.h"
#include "Medidas.h"
#include "PestanaBalanceFQVH.h"
#include "VentanaAnexo.h"
#include "frmTransferencia.h"

namespace {

enum class Fase { Tecleada, Reabierta, Ultima };

// The window of a row, what reaches it and what else it needs.
struct Caso {
    const char* clase;
    // Reaches the window from the declaration window; the window's work is
    // already waiting for it. `otra` is true when the window is reached again
    // for what was kept the first time.
    std::function<void(class Importes&, FrmQVH&, bool otra)> llega;
    Llena llena = {};          // the boxes other than amounts that a first entry needs
    const char* aceptar = "CmdGrabar";
    const char* salir = "cmdCancelar";
    QStringList fuera = {};    // CajaImporte boxes that hold no typed amount
    QStringList negativos = {};  // boxes that take a minus
    QList<QPair<QString, QString>> montos = {};  // boxes that take a smaller amount
    std::function<void(FrmQVH&)> prepara = {};   // answers the declaration window needs first
    QStringList tambien = {};  // windows on the road, whose amounts are all computed
    const char* nombre = nullptr;  // the row's name when the window has two rows
    // A window whose rows are no part of the saved return: it is reopened
    // while the declaration window stays open.
    bool sinDeclaracion = false;
    bool guarda = true;  // false: the window hands its amount back instead
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.clase; }

// A shown amount is whole when it reads as the typed one, with its
// separators grouped by threes and its parentheses closed.
::testing::AssertionResult Entero(const QString& texto, const QString& tecleado) {
    static const QRegularExpression forma(
        QStringLiteral(R"(^(\(?-?(\d{1,3}(,\d{3})+|\d+)(\.\d+)?\)?)$)"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch() || t.startsWith(u'(') != t.endsWith(u')'))
        return ::testing::AssertionFailure() << "\"" << t.toStdString() << "\" is not a whole amount";
    if (Vb::ANumero(t).Abs() != Vb::ANumero(tecleado).Abs())
        return ::testing::AssertionFailure() << "\"" << t.toStdString() << "\" does not read as " << tecleado.toStdString();
    return ::testing::AssertionSuccess();
}
// A computed amount is whole when it is empty or reads as some whole amount.
::testing::AssertionResult Formado(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || !Vb::EsNumero(t)) return ::testing::AssertionSuccess();
    return Entero(t, t);
}

class Importes : public Recorrido, public ::testing::WithParamInterface<Caso> {
public:
    // Brings a box into view as the user does: its tab to the front, or the
    // window's scroll bar to the page that holds it.
    static void Muestra(QDialog* d, QWidget* c) {
        AlFrente(c);
        for (QScrollBar* b : d->findChildren<QScrollBar*>())
            for (int v = b->minimum(); v <= b->maximum() && !c->isVisibleTo(d); v += qMax(1, b->singleStep())) b->setValue(v);
    }
    // The box the user types in: shown, open and not locked.
    static bool Abierta(const CajaImporte* c) { return c->isVisibleTo(c->window()) && c->isEnabled() && !c->isReadOnly(); }
    QList<CajaImporte*> Cajas(QDialog* d, const Caso& caso) const {
        QList<CajaImporte*> r;
        for (CajaImporte* c : d->findChildren<CajaImporte*>())
            if (!caso.fuera.contains(c->objectName())) r << c;
        return r;
    }
    // The largest amount a box takes, read while it has the focus: as many
    // nines as its limit lets the user type (fifteen where it sets none), a
    // minus first where it takes one.
    static QString Mayor(CajaImporte* c, const Caso& caso) {
        for (const auto& [nombre, monto] : caso.montos)
            if (nombre == c->objectName()) return monto;
        const int largo = qMin(c->maxLength(), 15);
        return caso.negativos.contains(c->objectName()) ? QStringLiteral("-") + QString(largo - 1, u'9') : QString(largo, u'9');
    }
    // Every amount the boxes show whole; the computed ones whole as well;
    // none of them with a limit of its own that would cut what is written.
    void Revisa(QDialog* d, const Caso& caso, const char* paso) {
        SCOPED_TRACE(paso);
        for (CajaImporte* c : Cajas(d, caso)) {
            EXPECT_EQ(static_cast<QLineEdit*>(c)->maxLength(), 32767) << c->objectName().toStdString();
            const QString t = c->text();
            EXPECT_TRUE(tecleados_.contains(c->objectName()) ? Entero(t, tecleados_.value(c->objectName())) : Formado(t))
                << c->objectName().toStdString();
            // A box on a page in front, laid out as the user sees it.
            if (c->isVisible()) {
                EXPECT_TRUE(CabeEnLaCaja(c, t));
            }
        }
    }
    // Enters and leaves every typed box twice, the amount whole each time.
    void EntraYSale(QDialog* d, const Caso& caso) {
        for (CajaImporte* c : Cajas(d, caso)) {
            if (!tecleados_.contains(c->objectName())) continue;
            Muestra(d, c);
            if (!Abierta(c)) continue;
            for (int vez = 0; vez < 2; ++vez) {
                c->setFocus();
                EXPECT_TRUE(Entero(c->text(), tecleados_.value(c->objectName()))) << c->objectName().toStdString() << " entered";
                EXPECT_TRUE(CabeEnLaCaja(c, c->text())) << "entered";
                c->clearFocus();
                EXPECT_TRUE(Entero(c->text(), tecleados_.value(c->objectName()))) << c->objectName().toStdString() << " left";
                EXPECT_TRUE(CabeEnLaCaja(c, c->text())) << "left";
            }
        }
    }
    // The work in the window, by phase.
    Guion Trabaja(const Caso& caso, Fase fase) {
        return [this, caso, fase](QDialog* d) {
            SCOPED_TRACE(caso.clase);
            if (fase == Fase::Tecleada) {
                if (caso.llena) caso.llena(d);
                for (CajaImporte* c : Cajas(d, caso)) {
                    Muestra(d, c);
                    if (!Abierta(c)) continue;
                    c->setFocus();
                    const QString monto = Mayor(c, caso);
                    // What the box held is deleted first, as a minus goes in front of a text.
                    c->selectAll();
                    QTest::keyClick(c, Qt::Key_Backspace);
                    QTest::keyClicks(c, monto);
                    EXPECT_TRUE(Entero(c->text(), monto)) << c->objectName().toStdString() << " typed";
                    // One more digit does not fit.
                    if (monto.size() == c->maxLength()) {
                        const QString lleno = c->text();
                        QTest::keyClick(c, Qt::Key_9);
                        EXPECT_EQ(c->text(), lleno) << c->objectName().toStdString() << ": a digit past the limit";
                    }
                    c->clearFocus();
                    tecleados_.insert(c->objectName(), monto);
                }
                EXPECT_FALSE(tecleados_.isEmpty()) << "no amount box was typed in";
                Revisa(d, caso, "typed and left");
                EntraYSale(d, caso);
            } else {
                Revisa(d, caso, fase == Fase::Reabierta ? "loaded" : "opened at last");
                if (fase == Fase::Reabierta) EntraYSale(d, caso);
            }
            Revisa(d, caso, "before closing");
            mensajes_->Limpia();
            Pulsa(d, QString::fromLatin1(fase == Fase::Ultima ? caso.salir : caso.aceptar));
            dichos_ = mensajes_->Textos();
            // Accepted, the window closes or moves on to the next entry: no box holds what was typed.
            if (fase != Fase::Ultima && d->isVisible()) {
                for (CajaImporte* c : Cajas(d, caso)) {
                    EXPECT_FALSE(tecleados_.contains(c->objectName()) && !c->text().trimmed().isEmpty() &&
                                 Entero(c->text(), tecleados_.value(c->objectName())))
                        << c->objectName().toStdString() << ": not accepted; the window said: " << dichos_.toStdString();
                }
            }
            if (d->isVisible())
                for (const char* salir : {"CmdCancelar", "cmdCancelar", "cmdAccion(1)", "cmdCerrar"})
                    if (auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(salir)); b && b->isVisible()) {
                        Pulsa(d, QString::fromLatin1(salir));
                        break;
                    }
        };
    }
    // Each typed amount is in the database, whole (digits, a minus for a
    // negative one or one shown in parentheses).
    void Guardados() {
        QSqlDatabase db = dbBase.Conexion();
        for (auto it = tecleados_.begin(); it != tecleados_.end(); ++it) {
            const QString digitos = QString(it.value()).remove(u'-');
            bool hallado = false;
            for (const QString& tabla : db.tables()) {
                const QSqlRecord r = db.record(tabla);
                for (int i = 0; i < r.count() && !hallado; ++i) {
                    QSqlQuery q(db);
                    // Amounts with cents are stored with them.
                    q.prepare(QStringLiteral("SELECT 1 FROM \"%1\" WHERE ltrim(CAST(\"%2\" AS TEXT), '-') IN (?, ?) LIMIT 1")
                                  .arg(tabla, r.fieldName(i)));
                    q.addBindValue(digitos);
                    q.addBindValue(digitos + QStringLiteral(".00"));
                    hallado = q.exec() && q.next();
                }
                if (hallado) break;
            }
            EXPECT_TRUE(hallado) << it.key().toStdString() << ": " << it.value().toStdString()
                                 << " is not stored whole; the window said: " << dichos_.toStdString();
        }
    }

    // Roads to a window.
    // Enter on a casilla box, as the user opens its assistant or its list.
    static void PorCasilla(FrmQVH& w, int n) {
        QLineEdit* c = w.txtValor(n);
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << "casilla " << n << " is closed";
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        c->clearFocus();
    }
    // A grid's "&Nuevo" the first time; its row and "&Modificar" afterwards.
    static void PorGrilla(QWidget* w, const char* grilla, const char* botones, bool otra, int nuevo = 0) {
        auto* g = w->findChild<Grilla*>(QString::fromLatin1(grilla));
        ASSERT_NE(g, nullptr) << grilla;
        AlFrente(g);
        if (otra) {
            ASSERT_EQ(g->Filas(), 1) << grilla;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->Modelo()->index(0, 0)).center());
        }
        Pulsa(w, QStringLiteral("%1(%2)").arg(QString::fromLatin1(botones)).arg(nuevo + (otra ? 1 : 0)));
    }
    // A list window on the road: the next window opened from its grid, then
    // the list left by its exit button.
    Guion Lista(const char* grilla, const char* botones, const char* salir, bool otra, int nuevo = 0) {
        return [=, this](QDialog* d) {
            PorGrilla(d, grilla, botones, otra, nuevo);
            RevisaCalculadas(d);
            Pulsa(d, QString::fromLatin1(salir));
        };
    }
    // The computed amounts of a window on the road are whole.
    void RevisaCalculadas(QDialog* d) {
        for (CajaImporte* c : d->findChildren<CajaImporte*>()) {
            EXPECT_EQ(static_cast<QLineEdit*>(c)->maxLength(), 32767) << c->objectName().toStdString();
            EXPECT_TRUE(Formado(c->text())) << d->metaObject()->className() << " " << c->objectName().toStdString();
        }
    }

    using Llega = std::function<void(Importes&, FrmQVH&, bool)>;
    // The ITAN paid, in its own return.
    static std::function<void(FrmQVH&)> Itan() {
        return [](FrmQVH& w) {
            Responde(w, "OptItan", 1);
            Responde(w, "OptItanAnexo", 0);
        };
    }
    // The ITAN paid and used as a credit: casilla 126 opens.
    static std::function<void(FrmQVH&)> ItanComoCredito() {
        return [](FrmQVH& w) {
            Responde(w, "OptItan", 1);
            Responde(w, "OptItanAnexo", 1);
            auto* credito = Hijo<QAbstractButton>(&w, QStringLiteral("chkItanPagos(1)"));
            ASSERT_NE(credito, nullptr);
            AlFrente(credito);
            Pulsa(&w, QStringLiteral("chkItanPagos(1)"));
        };
    }
    // The elements of a box array, named as the windows name them.
    static QStringList Arreglo(const char* nombre, int desde, int hasta) {
        QStringList r;
        for (int i = desde; i <= hasta; ++i) r << QStringLiteral("%1(%2)").arg(QString::fromLatin1(nombre)).arg(i);
        return r;
    }
    // The sector questions and counts that open the annexes' grids.
    static std::function<void(FrmQVH&)> Mineria() {
        return [](FrmQVH& w) {
            Recorrido::RespondeConvenio(w, 0);
            Responde(w, "OptMineria", 1);
            Recorrido::Casilla(w, 238, QStringLiteral("1"));
            Recorrido::Casilla(w, 228, QStringLiteral("0"));
        };
    }
    static std::function<void(FrmQVH&)> Hidrocarburos() {
        return [](FrmQVH& w) {
            Recorrido::RespondeConvenio(w, 1);
            Recorrido::Casilla(w, 275, QStringLiteral("1"));
            Recorrido::Casilla(w, 276, QStringLiteral("0"));
            Recorrido::Casilla(w, 277, QStringLiteral("0"));
        };
    }
    // A question of the declaration window answered "Si" first.
    static std::function<void(FrmQVH&)> Si(const char* par) {
        return [par](FrmQVH& w) { Responde(w, par, 1); };
    }
    // An assistant opened from its casilla.
    static Llega Casilla(int n) {
        return [n](Importes&, FrmQVH& w, bool) { PorCasilla(w, n); };
    }
    // An entry dialog of a list opened from its casilla.
    static Llega ListaDeCasilla(int n, const char* lista) {
        return [=](Importes& t, FrmQVH& w, bool otra) {
            t.AlMostrar(QString::fromLatin1(lista), t.Lista("grdDetalleCasilla", "cmdAccion", "cmdAccion(3)", otra));
            PorCasilla(w, n);
        };
    }
    // An entry dialog of one of the declaration window's grids.
    static Llega DeGrilla(const char* grilla, const char* botones, int nuevo = 0) {
        return [=](Importes&, FrmQVH& w, bool otra) { PorGrilla(&w, grilla, botones, otra, nuevo); };
    }
    // A window that an annex of a concession or block opens by Enter on one
    // of its boxes: the annex is added through its grid the first time (its
    // number, name and dates typed), opened again afterwards, and saved.
    static Llega DeAnexo(const char* grilla, const char* botones, const char* anexo, int caja) {
        return [=](Importes& t, FrmQVH& w, bool otra) {
            t.AlMostrar(QString::fromLatin1(anexo), [&t, otra, caja](QDialog* d) {
                auto* a = qobject_cast<VentanaAnexo*>(d);
                ASSERT_NE(a, nullptr);
                if (!otra) LlenaAnexo(d);
                CajaImporte* c = a->txtValor(caja);
                ASSERT_NE(c, nullptr);
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Return);
                t.RevisaCalculadas(d);
                a->CmdCancelar->setFocus();
                t.mensajes_->Limpia();
                QTest::mouseClick(a->CmdGrabar, Qt::LeftButton);
                EXPECT_TRUE(t.mensajes_->mensajes.empty()) << t.mensajes_->Textos().toStdString();
                if (a->isVisible()) QTest::mouseClick(a->CmdCancelar, Qt::LeftButton);
            });
            PorGrilla(&w, grilla, botones, otra);
        };
    }
    // What an annex needs besides its amounts: its number, its name, its
    // term in years and its dates, the rate of its tax, and assets that equal
    // liabilities and equity.
    static void LlenaAnexo(QDialog* d) {
        auto* a = qobject_cast<VentanaAnexo*>(d);
        ASSERT_NE(a, nullptr);
        const bool mina = QLatin1String(d->metaObject()->className()) == QLatin1String("frmDetalleMineras");
        Caja(d, "txtValor(0)", mina ? QStringLiteral("c55") : QStringLiteral("l88"));
        Caja(d, "txtValor(1)", mina ? QStringLiteral("mina sur") : QStringLiteral("lote norte"));
        Caja(d, "txtValor(4)", QStringLiteral("10"));
        Caja(d, mina ? "txtValor(24)" : "txtValor(25)", QStringLiteral("29.5"));
        // A balance sheet that balances.
        Caja(d, "txtValor(5)", QStringLiteral("1000"));
        Caja(d, "txtValor(6)", QStringLiteral("400"));
        Caja(d, "txtValor(7)", QStringLiteral("600"));
        a->mkeFecFirma->FijaTexto(QStringLiteral("15/03/2019"));
        a->mkeFecVigencia->FijaTexto(QStringLiteral("15/03/2019"));
    }
    // Windows on the road to the one worked: each does its step, which opens
    // the next, and is left by its button; the first is opened from a casilla.
    struct Paso {
        const char* clase;
        std::function<void(QDialog*, bool otra)> hace;
        const char* deja;
    };
    static Llega Camino(int casilla, std::vector<Paso> pasos) {
        return [=](Importes& t, FrmQVH& w, bool otra) {
            t.Pasos(pasos, otra);
            PorCasilla(w, casilla);
        };
    }
    void Pasos(const std::vector<Paso>& pasos, bool otra) {
        for (const Paso& p : pasos)
            AlMostrar(QString::fromLatin1(p.clase), [this, p, otra](QDialog* d) {
                p.hace(d, otra);
                RevisaCalculadas(d);
                mensajes_->Limpia();
                Pulsa(d, QString::fromLatin1(p.deja));
            });
    }
    static std::function<void(QDialog*, bool)> EnterEn(const char* caja) {
        return [caja](QDialog* d, bool) {
            auto* c = Hijo<QLineEdit>(d, QString::fromLatin1(caja));
            ASSERT_NE(c, nullptr) << caja;
            AlFrente(c);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Return);
        };
    }
    static std::function<void(QDialog*, bool)> EnGrilla(const char* grilla, const char* botones) {
        return [=](QDialog* d, bool otra) { PorGrilla(d, grilla, botones, otra); };
    }
    // The vehicles' annual net income (casilla 876): its start date typed the
    // first time, then `paso` opens the window of 705 or 706.
    static Llega IngresosNetos(const char* fecha, std::function<void(Importes&, QDialog*, bool)> paso) {
        return [=](Importes& t, FrmQVH& w, bool otra) {
            t.AlMostrar(QStringLiteral("frmVehIngresosNetos"), [&t, otra, fecha, paso](QDialog* d) {
                auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
                ASSERT_NE(f, nullptr);
                if (!otra) {
                    f->setFocus();
                    f->setCursorPosition(0);
                    QTest::keyClicks(f, QString::fromLatin1(fecha));
                }
                Hijo<QWidget>(d, QStringLiteral("cmdCancelar"))->setFocus();
                paso(t, d, otra);
                t.RevisaCalculadas(d);
                Pulsa(d, QStringLiteral("cmdGrabar"));
            });
            PorCasilla(w, 876);
        };
    }
    // Casilla 876 worked out from a small 707 the first time, so that 877,
    // the vehicles, opens; then the vehicles' window does `paso`.
    static void Casilla876(Importes& t, FrmQVH& w) {
        t.AlMostrar(QStringLiteral("frmvehcas705"), [](QDialog* c) {
            Caja(c, "txtValor(707)", QStringLiteral("70500000"));
            Caja(c, "txtValor(708)", QStringLiteral("0"));
            Caja(c, "txtValor(709)", QStringLiteral("0"));
            Pulsa(c, QStringLiteral("cmdGrabar"));
        });
        IngresosNetos("15062010", [](Importes&, QDialog* d, bool) {
            QTest::keyClick(Hijo<QLineEdit>(d, QStringLiteral("txtValor(705)")), Qt::Key_Return);
        })(t, w, false);
    }
    static Llega Vehiculos(std::function<void(Importes&, QDialog*, bool)> paso) {
        return [=](Importes& t, FrmQVH& w, bool otra) {
            if (!otra) Casilla876(t, w);
            t.AlMostrar(QStringLiteral("frmVehiculos"), [&t, otra, paso](QDialog* d) {
                if (!otra) {
                    Caja(d, "txtValor(710)", QStringLiteral("2"));
                    Caja(d, "txtValor(711)", QStringLiteral("1"));
                }
                paso(t, d, otra);
                t.RevisaCalculadas(d);
                Pulsa(d, QStringLiteral("CmdGrabar"));
            });
            PorCasilla(w, 877);
        };
    }
    // The vehicles' window itself: one vehicle of small amounts added through
    // its grid the first time (the window needs one).
    static Llega ConUnVehiculo() {
        return [](Importes& t, FrmQVH& w, bool otra) {
            if (!otra) {
                Casilla876(t, w);
                t.AlMostrar(QStringLiteral("frmDetVehiculos"), [&t](QDialog* d) {
                    UnVehiculo(d);
                    Caja(d, "txtcosto", QStringLiteral("40000"));
                    for (const char* gasto : {"txtMonto(1)", "txtMonto(2)", "txtMonto(4)", "txtMonto(5)"})
                        Caja(d, gasto, QStringLiteral("1000"));
                    t.mensajes_->Limpia();
                    Pulsa(d, QStringLiteral("cmdAccion(0)"));
                    EXPECT_TRUE(t.mensajes_->mensajes.empty()) << t.mensajes_->Textos().toStdString();
                });
            }
            PorCasilla(w, 877);
        };
    }
    // A vehicle of category A, bought in 2017, without a substitute.
    static void UnVehiculo(QDialog* d) {
        Pulsa(d, QStringLiteral("optCategVeh(0)"));
        Caja(d, "txtPlaca", QStringLiteral("AAA-111"));
        Caja(d, "mkeFecIng", QStringLiteral("01/02/2017"));
        Hijo<QComboBox>(d, QStringLiteral("cboCondicion"))->setCurrentIndex(0);
        Hijo<QComboBox>(d, QStringLiteral("cboActividad"))->setCurrentIndex(1);
        Pulsa(d, QStringLiteral("OptGastos(0)"));
    }
    // A window that no menu opens, by its key: a new entry the first time,
    // the stored one (`clave`) afterwards.
    static Llega PorClave(const char* clave, QVariantList nueva, QVariantList guardada) {
        return [=](Importes&, FrmQVH&, bool otra) {
            AbreDetalle(kRuc, otra ? 1 : 0, QString::fromLatin1(clave), QString(), QString(), false, QString(),
                        otra ? guardada : nueva);
        };
    }
    // A list opened by its class, as no key opens it, and the entry of its
    // grid.
    static Llega ListaSinClave(const char* lista, QList<QPair<const char*, QVariant>> miembros) {
        return [=](Importes& t, FrmQVH&, bool otra) {
            t.AlMostrar(QString::fromLatin1(lista), t.Lista("grdDetalleCasilla", "cmdAccion", "cmdAccion(3)", otra));
            AbreVentana(QString::fromLatin1(lista), QList<QPair<const char*, QVariant>>{{"sRuc", kRuc}} + miembros);
        };
    }
    // The prior-year loss dialog hands its amount back to its opener, which
    // gives it to the dialog again the next time.
    static Llega PerdidaAnterior() {
        return [](Importes& t, FrmQVH&, bool otra) {
            Ventanas::Abierta a(QStringLiteral("frmPerdidaEjercAnt"));
            QDialog* d = a.ventana();
            ASSERT_NE(d, nullptr);
            Ventanas::FijaMiembro(d, "sModoPerdida", otra ? QStringLiteral("1") : QString());
            Ventanas::FijaMiembro(d, "sAnhoPerdida", otra ? QStringLiteral("2017") : QString());
            Ventanas::FijaMiembro(d, "sImportePerdida", t.devuelto_);
            Ventanas::MuestraModal(d);
            t.devuelto_ = d->property("sImportePerdida").toString();
            EXPECT_TRUE(Entero(t.devuelto_, t.tecleados_.value(QStringLiteral("txtImporte")))) << "handed back";
        };
    }
    // The trial balance imported the first time (its tab opened by the
    // economic-activity answer), then its first account in its editor.
    static Llega Balance() {
        return [](Importes& t, FrmQVH& w, bool otra) {
            PestanaBalanceFQVH* b = w.PestanaBalance();
            if (!otra) {
                t.EscribeDatos(QStringLiteral("0QVZ") + kRuc + QStringLiteral("2019.TXT"),
                               "101|5000||1000||||||\r\n70111||||6000|||||\r\n");
                Responde(w, "OptActEco", 1);
                AlFrente(b->grdBalanceAPP);
                t.AlMostrar(QStringLiteral("frmTransferencia"), [](QDialog* d) {
                    auto* tr = qobject_cast<frmTransferencia*>(d);
                    ASSERT_NE(tr, nullptr);
                    QTest::mouseClick(tr->cmdTransferir, Qt::LeftButton);
                    QTest::mouseClick(tr->cmCancelar, Qt::LeftButton);
                });
                QTest::mouseClick(b->CmdImportar, Qt::LeftButton);
            }
            AlFrente(b->grdBalanceAPP);
            EligeFila(b->grdBalanceAPP, QStringLiteral("codigo"), QStringLiteral("101"));
            QTest::mouseClick(b->cmdDetalleBalance, Qt::LeftButton);
        };
    }
    // A vehicle whose expenses are deducted, replacing another: its
    // substitute is entered from casilla 712.
    static void VehiculoConSustituto(Importes& t, QDialog* d, bool otra) {
        if (!otra) {
            UnVehiculo(d);
            Caja(d, "txtcosto", QStringLiteral("40000"));
            for (const char* gasto : {"txtMonto(1)", "txtMonto(2)", "txtMonto(4)", "txtMonto(5)"})
                Caja(d, gasto, QStringLiteral("1000"));
            Pulsa(d, QStringLiteral("OptGastos(1)"));
            Pulsa(d, QStringLiteral("optSustituido(1)"));
            Hijo<QComboBox>(d, QStringLiteral("cboSustitucion"))->setCurrentIndex(0);
        }
        auto* c = Hijo<QLineEdit>(d, QStringLiteral("txtSustituido"));
        ASSERT_NE(c, nullptr);
        QTest::mouseDClick(c, Qt::LeftButton);
        t.RevisaCalculadas(d);
    }
    // The row dialog of an additions or deductions assistant, opened by Enter
    // on its row's box.
    static Llega FilaDeAsistente(int casilla, const char* asistente, const char* fila) {
        return [=](Importes& t, FrmQVH& w, bool) {
            t.AlMostrar(QString::fromLatin1(asistente), [&t, fila](QDialog* a) {
                auto* c = Hijo<CajaImporte>(a, QString::fromLatin1(fila));
                ASSERT_NE(c, nullptr) << fila;
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Return);
                t.RevisaCalculadas(a);
                Pulsa(a, QStringLiteral("CmdGrabar"));
            });
            PorCasilla(w, casilla);
        };
    }

    QMap<QString, QString> tecleados_;  // box name -> the amount typed in it
    QString dichos_;                    // what the window said when it was accepted
    QString devuelto_;                  // what a window handed back
};

using namespace Llenados;

const QStringList kNombres = {"txtNumDoc", "txtDesNomRazon", "txtNumInforme", "txtNumColegiatura"};

// Assets equal to liabilities and the largest negative equity.
const QList<QPair<QString, QString>> kBalanceAnexo = {{"txtValor(5)", "900000000000"}, {"txtValor(6)", "999999999999"}};

const Caso kCasos[] = {
    // Assistants of a casilla.
    {"FrmAnexo128", Importes::Casilla(128), {}, "CmdGrabar", "cmdCerrar"},
    {"FrmAnexo126", Importes::Casilla(126), {}, "CmdGrabar", "cmdCerrar", {}, {}, {}, Importes::ItanComoCredito()},
    {"FrmAnexo130", Importes::Casilla(130), {}, "CmdGrabar", "cmdCerrar"},
    {"FrmAnexo131", Importes::Casilla(131), {}, "CmdGrabar", "cmdCerrar", {}, {}, {},
     Importes::Itan()},
    {"frmSaldoFavorEjercAnt", Importes::Casilla(127), {}, "cmdAccion(0)", "cmdAccion(1)", {}, {},
     // What was applied cannot exceed the balance.
     {{"txtValor(203)", "49999999999"}, {"txtValor(204)", "49999999999"}}},
    {"frmPerGan2015", Importes::Casilla(461)},
    {"frmPerGan", Importes::Casilla(486)},
    // Its subtotals are written again from the boxes above them at every change.
    {"frmcostos", Importes::Casilla(464), {}, "cmdGrabar", "cmdCancelar",
     {"txtmonto(758)", "txtmonto(762)", "txtmonto(765)", "txtmonto(768)", "txtmonto(771)", "txtmonto(775)",
      "txtmonto(778)", "txtmonto(513)", "txtmonto(516)"}},
    // Without a profit in the return the window puts its compensations back to 0.
    {"FrmAnexo108", Importes::Casilla(108), [](QDialog* d) { Pulsa(d, QStringLiteral("optsisAnt(1)")); }, "CmdGrabar",
     "cmdCancelar",
     {"TxtMonto(19)", "TxtMonto(21)", "TxtMonto(23)", "TxtMonto(25)", "TxtMonto(27)", "TxtMonto(29)", "TxtMonto(31)",
      "TxtMonto(33)"}},
    {"FrmAnexo317A", Importes::Casilla(317), {}, "CmdGrabar", "cmdCerrar"},
    {"FrmAnexo328B", Importes::Casilla(328), {}, "CmdGrabar", "cmdCerrar", Importes::Arreglo("TxtDeprec", 1, 10)},
    {"frmAdicDeduc", Importes::FilaDeAsistente(103, "FrmAnexo103", "TxtMonto(16)"),
     [](QDialog* d) { Pulsa(d, QStringLiteral("ChkElegir(1)")); }, "CmdGrabar", "cmdCancelar", {}, {}, {}, {},
     {"FrmAnexo103"}},
    // Lists of a casilla and their entries.
    {"frmDetalleCredReinversIng", Importes::ListaDeCasilla(136, "frmLstDetalleCredReinvers"), Credito("27", "1"),
     "cmdAccion(0)", "cmdAccion(1)", {"txtNumero", "txtDetCre"}, {}, {}, {}, {"frmLstDetalleCredReinvers"}},
    {"frmDetalleDonaciones", Importes::ListaDeCasilla(227, "frmListDetDonaciones"), Donacion("20600000013", "15062019", "1"),
     "cmdAccion(0)", "cmdAccion(1)", {"txtNumRUC", "txtNombres", "TxtModalidad"}, {}, {}, 
     Importes::Si("OptDonaciones"), {"frmListDetDonaciones"}},
    {"frmDetalleFuenteExt", Importes::ListaDeCasilla(123, "frmLstDetFuenteExt"), FuenteExterna("AB12", "1"), "cmdAccion(0)",
     "cmdAccion(1)", {"txtNumDocND", "txtmtoAlicuota"}, {}, {}, {}, {"frmLstDetFuenteExt"}},
    // Entries of the declaration window's grids.
    {"frmDetalleMermas", Importes::DeGrilla("grdMermas", "cmdMermas"), Merma("INF-1", "1"), "CmdGrabar", "CmdCancelar", kNombres,
     {}, {}, Importes::Si("OptMermas")},
    {"frmDetalleDesmedros", Importes::DeGrilla("grdDesmedros", "cmdDesmedros"), Desmedro(kTercero, "1"), "CmdGrabar",
     "CmdCancelar", {"txtNumDoc", "txtNombres", "txtJuzgado"}, {}, {},
     Importes::Si("OptDesmedros")},
    {"frmDetalleRegalias", Importes::DeGrilla("grdRegalias", "cmdRegalias"), Regalia("15/03/2019", "1"), "CmdGrabar",
     "CmdCancelar", {"txtNumDoc", "txtNomBeneficiario"}, {}, {}, Importes::Si("OptRegalias")},
    {"frmDetalleAlquileres", Importes::DeGrilla("grdAlquileres", "cmdAlquileres"), Alquiler(kTercero, "1"), "CmdGrabar",
     "cmdCancelar",
     {"txtNumDoc", "txtDes", "txtValor(106)", "txtValor(108)", "txtValor(110)", "txtValor(111)", "txtValor(112)",
      "txtValor(113)", "txtValor(114)", "txtValor(115)", "txtValor(116)", "txtValor(117)"},
     {}, {}, Importes::Si("OptAlquileres")},
    {"frmNoDomic", Importes::DeGrilla("grdGastos", "cmdNoDomic"), NoDomiciliado("A1", "1"), "cmdAccion(0)", "cmdAccion(1)",
     {"txtNumDocND", "Txtvalor(108)", "Txtvalor(110)", "Txtvalor(111)", "Txtvalor(112)", "Txtvalor(113)", "Txtvalor(114)",
      "Txtvalor(115)", "Txtvalor(116)", "Txtvalor(117)"}},
    {"frmDetalleExportaciones", Importes::DeGrilla("grdExportaciones", "cmdExportaciones"), Exportacion("123", "1"),
     "CmdGrabar", "CmdCancelar", {"txtNum(0)", "txtNum(1)"}},
    {"frmRentaInternacional", Importes::DeGrilla("grdInternacional", "cmdInternacional"), Renta("003", "1"), "CmdGrabar",
     "cmdCancelar", {"txtDes(864)", "txtDes(450)", "txtDes(865)"}, {}, {},
     Importes::Si("optRentasInternacionales")},
    {"frmDetalleGastoPresentacion", Importes::DeGrilla("grdgastosPresent", "cmdgastopresent", 1),
     GastoRepresentacion(kTercero, "1"), "CmdGrabar", "CmdCancelar", kNombres},
    {"frmDetalleDesuso", Importes::DeGrilla("grdDesuso", "cmdDistribucion"), Desuso("a-15", "1"), "CmdGrabar", "CmdCancelar",
     kNombres, {}, {}, Importes::Si("optDesuso")},
    {"frmDetalleDirecto", Importes::DeGrilla("grdDirecto", "cmdDirecto"), Proyecto("robot", "1"), "CmdGrabar", "CmdCancelar",
     {"txtNumDoc", "txtDesNomRazon(0)", "txtDesNomRazon(1)", "txtDesNomRazon(2)", "txtDesProyecto"}, {},
     // The deductible part and the rest cannot exceed the total.
     {{"txtMonto(1)", "499999999999999"}, {"txtMonto(2)", "499999999999999"}},
     Importes::Si("Opttecno")},
    {"frmPerdidasExtraord", Importes::DeGrilla("grdPerdidasExtraord", "cmdPerdidasExtraord"),
     PerdidaExtraordinaria("10/05/2019", "1"), "CmdGrabar", "CmdCancelar", {}, {}, {},
     Importes::Si("OptPerdidaExtraord")},

    // Windows that additions and deductions open.
    // The limit and the excess over it are computed from the income and the expense.
    {"frmAdicDeducOtros", Importes::FilaDeAsistente(103, "FrmAnexo103", "TxtMonto(20)"),
     [](QDialog* d) { Pulsa(d, QStringLiteral("ChkElegir(1)")); }, "CmdGrabar", "cmdCancelar",
     {"txtmonto1(3)", "txtmonto1(4)"}, {}, {}, {}, {"FrmAnexo103"}},
    {"frmExesoRem",
     Importes::Camino(103, {{"FrmAnexo103", Importes::EnterEn("TxtMonto(19)"), "CmdGrabar"},
                            {"frmAdicDeduc",
                             [](QDialog* d, bool otra) {
                                 if (!otra) Pulsa(d, QStringLiteral("ChkElegir(1)"));
                                 auto* c = Hijo<QLineEdit>(d, QStringLiteral("TxtMonto(0)"));
                                 ASSERT_NE(c, nullptr);
                                 QTest::mouseDClick(c, Qt::LeftButton);
                                 if (!otra) Caja(d, "TxtMonto(1)", QStringLiteral("1"));  // the tax base
                             },
                             "CmdGrabar"}}),
     {}, "CmdGrabar", "cmdCerrar", {}, {}, {}, {}, {"FrmAnexo103", "frmAdicDeduc"}},
    {"frmDetalleCredReinversIng",
     Importes::Camino(105, {{"FrmAnexo105", Importes::EnterEn("TxtMonto(7)"), "CmdGrabar"},
                            {"frmLstDetalleCredReinvers", Importes::EnGrilla("grdDetalleCasilla", "cmdAccion"), "cmdAccion(3)"}}),
     [](QDialog* d) {
         Lista(d, "CboNorma1", QStringLiteral("Ley"));
         Caja(d, "TxtNumero1", QStringLiteral("27"));
         Pulsa(d, QStringLiteral("ChkElegir(1)"));
         Caja(d, "txtDetCre", QStringLiteral("multa"));
     },
     "cmdAccion(0)", "cmdAccion(1)", {"txtDetCre"}, {}, {}, {}, {"FrmAnexo105", "frmLstDetalleCredReinvers"},
     "frmDetalleCredReinversIng105"},
    // The balances of a financial-statement casilla.
    {"frmAsisCasillasEFIng", Importes::ListaDeCasilla(301, "frmAsisCasillasEF"),
     [](QDialog* d) {
         Lista(d, "cboDocumento", QStringLiteral("06"));
         Caja(d, "TxtNumDoc", kTercero);
         Caja(d, "TxtRazon", QStringLiteral("CLIENTE SAC"));
     },
     "cmdAccion(0)", "cmdAccion(1)", {"TxtNumDoc", "TxtRazon", "TxtApePat", "txtApeMat", "txtNombre1"}, {}, {}, {},
     {"frmAsisCasillasEF"}},
    // The vehicles.
    {"frmvehcas705",
     Importes::IngresosNetos("15062010",
                             [](Importes&, QDialog* d, bool) {
                                 QTest::keyClick(Hijo<QLineEdit>(d, QStringLiteral("txtValor(705)")), Qt::Key_Return);
                             }),
     {}, "cmdGrabar", "cmdCancelar", {}, {}, {}, Importes::Si("optAutos"), {"frmVehIngresosNetos"}},
    {"frmExesoRem",
     Importes::IngresosNetos("15062019",
                             [](Importes& t, QDialog* d, bool) {
                                 t.Pasos({{"frmvehcas706",
                                           [](QDialog* v, bool otra) {
                                               if (!otra) Pulsa(v, QStringLiteral("chk2016"));
                                               QTest::keyClick(Hijo<QLineEdit>(v, QStringLiteral("txtValor(716)")),
                                                               Qt::Key_Return);
                                           },
                                           "cmdGrabar"}},
                                         false);
                                 QTest::keyClick(Hijo<QLineEdit>(d, QStringLiteral("txtValor(706)")), Qt::Key_Return);
                             }),
     {}, "CmdGrabar", "cmdCerrar", {}, {}, {}, Importes::Si("optAutos"), {"frmVehIngresosNetos", "frmvehcas706"},
     "frmExesoRem706"},
    {"frmVehiculos", Importes::ConUnVehiculo(),
     // The counts come before a vehicle can be added.
     [](QDialog* d) {
         Caja(d, "txtValor(710)", QStringLiteral("2"));
         Caja(d, "txtValor(711)", QStringLiteral("1"));
         Importes::PorGrilla(d, "grdVehiculos", "cmdVehiculos", false);
     },
     "CmdGrabar", "cmdCancelar", {}, {},
     {}, Importes::Si("optAutos"), {"frmDetVehiculos"}},
    {"frmDetVehiculos",
     Importes::Vehiculos([](Importes&, QDialog* d, bool otra) { Importes::PorGrilla(d, "grdVehiculos", "cmdVehiculos", otra); }),
     // The expenses' total takes fifteen digits at most.
     &Importes::UnVehiculo, "cmdAccion(0)", "cmdAccion(1)", {"txtPlaca", "txtMarca"}, {},
     {{"txtMonto(1)", "249999999999999"}, {"txtMonto(2)", "249999999999999"}, {"txtMonto(4)", "249999999999999"},
      {"txtMonto(5)", "249999999999999"}},
     Importes::Si("optAutos"), {"frmVehiculos"}},
    {"frmDetalleBalance", Importes::Balance(), {}, "CmdGrabar", "cmdCerrar"},
    {"frmDetVehiculosSus",
     Importes::Vehiculos([](Importes& t, QDialog* d, bool otra) {
         t.Pasos({{"frmDetVehiculos", [&t](QDialog* v, bool o) { Importes::VehiculoConSustituto(t, v, o); }, "cmdAccion(0)"}},
                 otra);
         Importes::PorGrilla(d, "grdVehiculos", "cmdVehiculos", otra);
     }),
     [](QDialog* d) {
         Pulsa(d, QStringLiteral("optCategVeh(0)"));
         Caja(d, "txtPlaca", QStringLiteral("BBB-222"));
         Caja(d, "mkeFecIng", QStringLiteral("01/02/2015"));
         Hijo<QComboBox>(d, QStringLiteral("cboCondicion"))->setCurrentIndex(0);
         Hijo<QComboBox>(d, QStringLiteral("cboActividad"))->setCurrentIndex(1);
     },
     "cmdAccion(0)", "cmdAccion(1)", {"txtPlaca", "txtMarca"}, {},
     {{"txtMonto(1)", "249999999999999"}, {"txtMonto(2)", "249999999999999"}, {"txtMonto(4)", "249999999999999"},
      {"txtMonto(5)", "249999999999999"}},
     Importes::Si("optAutos"), {"frmVehiculos", "frmDetVehiculos"}},
    // Windows that no menu opens, by their keys.
    {"frmInverExtranjero",
     Importes::PorClave("frmInverExtranjero", {"", "", "", ""}, {"ANDES HOLDING", "9249", "02", "05"}),
     [](QDialog* d) {
         Caja(d, "TxtBeneficiario", QStringLiteral("andes holding"));
         Lista(d, "cboPais", QStringLiteral("9249"));
         Lista(d, "cboVinculacion", QStringLiteral("02"));
         Caja(d, "txtPorcentaje", QStringLiteral("45.5"));
         Lista(d, "cboTipoOper", QStringLiteral("05"));
     },
     "cmdAccion(0)", "cmdAccion(1)", {"TxtBeneficiario", "txtPorcentaje"}, {}, {}, {}, {}, nullptr, true},
    {"frmGastosNoDomDet",
     Importes::PorClave("frmGastosNoDomDet", {"7", "P0012345", "", "9249"}, {"7", "P0012345", "01", "9249"}),
     // The expense's limit is set at each key: twelve digits.
     [](QDialog* d) { Lista(d, "cboGastos", QStringLiteral("01")); }, "cmdAccion(0)", "cmdAccion(1)", {}, {},
     {{"txtGastoCosto", "999999999999"}}, {}, {}, nullptr, true},
    {"frmFideicomiso",
     Importes::PorClave("frmFideicomiso", QVariantList(7, QString()),
                        {"6", "20102345674", "01", "FIDUCIARIA ANDINA", "1", "40404040", "02"}),
     [](QDialog* d) {
         Lista(d, "cboDocumentoFide", QStringLiteral("06"));
         Caja(d, "txtNumDocFide", QStringLiteral("20102345674"));
         Caja(d, "TxtRazonFide", QStringLiteral("INVERSIONES DEL SUR"));
         Lista(d, "cboTipoFid", QStringLiteral("01"));
         Caja(d, "txtRazonFidu", QStringLiteral("FIDUCIARIA ANDINA"));
         Lista(d, "cboDocumentoBen", QStringLiteral("01"));
         Caja(d, "txtNumDocBen", QStringLiteral("40404040"));
         Caja(d, "TxtApePatBen", QStringLiteral("QUISPE"));
         Caja(d, "txtNombresBen", QStringLiteral("ROSA"));
         Lista(d, "cboPatrimonio", QStringLiteral("02"));
     },
     "cmdAccion(0)", "cmdAccion(1)",
     {"txtNumDocFide", "TxtRazonFide", "txtApePatFide", "txtApeMatFide", "txtNombresFide", "txtRazonFidu", "txtNumDocBen",
      "TxtRazonBen", "TxtApePatBen", "txtApeMatBen", "txtNombresBen"},
     {}, {}, {}, {}, nullptr, true},
    {"frmPerdidaEjercAnt", Importes::PerdidaAnterior(), [](QDialog* d) { Caja(d, "MkeAnho", QStringLiteral("2017")); },
     "cmdAccion(0)", "cmdAccion(1)", {}, {}, {}, {}, {}, nullptr, true, false},
    {"frmDetInverAmazoniaIng",
     Importes::ListaSinClave("frmListDetInverAmazonia", {{"iAccion", 1}, {"sCasilla", "150"}}),
     [](QDialog* d) {
         Caja(d, "txtNumDoc", kTercero);
         Caja(d, "TxtRazon", QStringLiteral("SELVA SAC"));
     },
     "cmdAccion(0)", "cmdAccion(1)", {"txtNumDoc", "TxtRazon"}, {}, {}, {}, {"frmListDetInverAmazonia"}, nullptr, true},
    // The annexes of a mining concession and of a hydrocarbon block, and the
    // windows they open.
    {"frmDetalleMineras", Importes::DeGrilla("grdMineria", "cmdMineria"), &Importes::LlenaAnexo, "CmdGrabar", "CmdCancelar",
     // 11 and 12 exclude each other: only 11 is typed.
     {"txtValor(0)", "txtValor(1)", "txtValor(4)", "txtValor(12)", "txtValor(17)", "txtValor(18)", "txtValor(24)"},
     // Other expenses take 19 characters, and are stored negative in a column of 15.
     {"txtValor(7)"}, kBalanceAnexo + QList<QPair<QString, QString>>{{"txtValor(13)", "99999999999999"}},
     Importes::Mineria()},
    {"frmDetalleHidrocarburos", Importes::DeGrilla("grdHidrocarburos", "cmdHidrocarburos"), &Importes::LlenaAnexo,
     "CmdGrabar", "CmdCancelar",
     {"txtValor(0)", "txtValor(1)", "txtValor(4)", "txtValor(12)", "txtValor(18)", "txtValor(19)", "txtValor(25)"},
     {"txtValor(7)"}, kBalanceAnexo, Importes::Hidrocarburos()},
    {"DetAdicionesMH", Importes::DeAnexo("grdMineria", "cmdMineria", "frmDetalleMineras", 17), {}, "CmdGrabar",
     "CmdCancelar", {"TxtMonto(26)"}, {}, {}, Importes::Mineria(), {"frmDetalleMineras"}},
    {"DetDeduccionesMH", Importes::DeAnexo("grdHidrocarburos", "cmdHidrocarburos", "frmDetalleHidrocarburos", 19), {},
     "CmdGrabar", "CmdCancelar", {"TxtMonto(7)"}, {}, {}, Importes::Hidrocarburos(), {"frmDetalleHidrocarburos"}},
    {"frmMinOtros", Importes::DeAnexo("grdMineria", "cmdMineria", "frmDetalleMineras", 13), {}, "CmdGrabar", "cmdCancelar",
     {}, {}, {}, Importes::Mineria(), {"frmDetalleMineras"}},
};

INSTANTIATE_TEST_SUITE_P(Ventanas, Importes, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre ? i.param.nombre : i.param.clase); });

TEST_P(Importes, CadaMontoSeVeYSeGuardaEntero) {
    const Caso& caso = GetParam();
    const QString clase = QString::fromLatin1(caso.clase);
    DeclaracionGuardada();
    if (caso.sinDeclaracion) {
        Modifica([&](FrmQVH& w) {
            for (Fase fase : {Fase::Tecleada, Fase::Reabierta, Fase::Ultima}) {
                AlMostrar(clase, Trabaja(caso, fase));
                caso.llega(*this, w, fase != Fase::Tecleada);
                if (fase != Fase::Ultima && caso.guarda) Guardados();
            }
            mensajes_->Responde(Msg::RNo);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        return;
    }
    for (Fase fase : {Fase::Tecleada, Fase::Reabierta, Fase::Ultima}) {
        Modifica([&](FrmQVH& w) {
            if (fase == Fase::Tecleada && caso.prepara) caso.prepara(w);
            AlMostrar(clase, Trabaja(caso, fase));
            caso.llega(*this, w, fase != Fase::Tecleada);
            if (fase == Fase::Ultima) {
                if (w.AlgunCambio()) mensajes_->Responde(Msg::RNo);
            } else {
                Graba(w);
            }
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        if (fase != Fase::Ultima) Guardados();
    }
}

}  // namespace

namespace {

// Windows whose amounts other tests take through these steps.
const QStringList kFilasPropias = {
    "FrmQVH",  // the declaration window: ImportesDeclaracion
};
// Windows without a row: the boxes of the amount box's type they hold,
// none of which holds an amount (names, document numbers, percentages).
const QMap<QString, QStringList> kSinImportes = {
    {"Dialog_Inicial", {}},
    {"FrmConsist", {}},
    {"FrmConsultas", {}},
    {"FrmContAbrir", {}},
    {"FrmContAbrirEnv", {}},
    {"FrmImportar", {}},
    {"FrmRecuperar", {}},
    {"FrmTipPrnR", {}},
    {"frmAcercade", {}},
    {"frmImportAnticipo", {}},
    {"frmImportarCasEF", {}},
    {"frmImportarGastoPresent", {}},
    {"frmImportarSocios", {}},
    {"frmImpxPag", {}},
    {"frmPreview", {}},
    {"frmTransferencia", {}},
    {"frmVPrevia", {}},
    {"frmAsistGastosSujRet", {}},
    {"frmOperacFinancieras", {"txtNumDoc", "txtDesNomRazon"}},
    {"frmDetEmpresasReorg", {"txtNumDoc", "TxtRazon", "txtNombre(0)", "txtNombre(1)", "txtNombre(2)"}},
    {"frmListaDetEmpReorg", {"TxtTotalEmpresas"}},  // the number of companies
    {"frmDetalleSocios", {"txtNumDoc", "TxtAccion(10)", "TxtValor(265)"}},  // a percentage
    {"frmColabEmpresarial", {"txtNumDoc", "txtDesNomRazon", "txtPorcentaje"}},
    {"frmcabEmpresarial", {"txtDescripcion"}},
};
// Plain boxes that limit what they hold: texts, never amounts.
const QStringList kTextos = {"TxtNombreA", "TxtNombreN", "txtcorreo(0)", "txtcorreo(1)", "txtTelCon(0)", "txtTelCon(1)",
                             "txtApellidoRL", "txtNombreRL", "txtNumCheque", "TxtUbigeo", "TxtOfReg", "TxtFicha",
                             "TxtFolio", "TxtAsiento", "TxtNumRuc", "txtmail", "TxtNumOrdenE(0)", "TxtNumOrdenE(1)",
                             "TxtRuc", "TxtRazon", "TxtNOrden", "TxtFechaE", "TxtNumero1"};

class ImportesCobertura : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        RegistraVentanasMorvel();
    }
};

// Every window morvel registers has its row in the table, stands on the
// road of one, has steps of its own, or holds no amount; and no box of any
// window limits what the program writes into it.
TEST_F(ImportesCobertura, CadaVentanaConImportesTieneSuFila) {
    QSet<QString> cubiertas(kFilasPropias.begin(), kFilasPropias.end());
    for (const Caso& c : kCasos) {
        cubiertas << QString::fromLatin1(c.clase);
        for (const QString& t : c.tambien) cubiertas << t;
    }
    for (const QString& clase : Ventanas::Registro().keys()) {
        SCOPED_TRACE(clase.toStdString());
        Ventanas::Abierta abierta(clase);
        ASSERT_NE(abierta.ventana(), nullptr);
        QStringList cajas;
        for (QLineEdit* e : abierta.ventana()->findChildren<QLineEdit*>()) {
            if (auto* c = qobject_cast<CajaImporte*>(e)) {
                cajas << c->objectName();
                EXPECT_EQ(e->maxLength(), 32767) << c->objectName().toStdString() << " cuts what is written into it";
            } else if (e->maxLength() != 32767 && e->inputMask().isEmpty()) {
                EXPECT_TRUE(kTextos.contains(e->objectName())) << e->objectName().toStdString() << " is a plain box with a limit";
            }
        }
        if (cubiertas.contains(clase)) continue;
        if (!kSinImportes.contains(clase)) {
            ADD_FAILURE() << "a window without a row; its boxes: " << cajas.join(u' ').toStdString();
            continue;
        }
        cajas.sort();
        QStringList textos = kSinImportes.value(clase);
        textos.sort();
        EXPECT_EQ(cajas, textos) << "a box that may hold an amount";
    }
}

}  // namespace
