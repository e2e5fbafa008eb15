// A return answered the way a company answers it, its details filled through
// their own windows, saved and opened again from "Modificar": every control
// of every page comes back as the save left it, opening and leaving changes
// no stored row, a second "Grabar" with no edit stores what the first stored,
// and "Validar" says the same before the save and after the reopen. The
// load restores what was stored: it never replays what a changed answer does
// to the data (emptying boxes, deleting rows).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QTabBar>

#include "Esquema.h"
#include "Llenados.h"
#include "OpcionSiNo.h"
#include "TextoWin.h"
#include "UbigeoZOV.h"
#include "frmUbigeo.h"

namespace {

class PuntoFijo;
using Paso = std::function<void(PuntoFijo&, FrmQVH&)>;

struct Perfil {
    const char* nombre;
    std::vector<Paso> pasos;  // in the order the user gives them
};
void PrintTo(const Perfil& p, std::ostream* os) { *os << p.nombre; }

class PuntoFijo : public Recorrido, public ::testing::WithParamInterface<Perfil> {
public:
    using Recorrido::AlFrente;
    using Recorrido::AlMostrar;
    using Recorrido::Casilla;
    using Recorrido::Enter;
    using Recorrido::Escoge;
    using Recorrido::Responde;
    using Recorrido::Diferencias;
    using Recorrido::Ventas;

    // An item of a list on the identification pages, by its code at the far right.
    static void Item(FrmQVH& w, const char* combo, const char* codigo) {
        auto* c = w.findChild<QComboBox*>(QString::fromLatin1(combo));
        ASSERT_NE(c, nullptr) << combo;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << combo << " is closed";
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).right(10).trimmed() == QLatin1String(codigo)) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                return;
            }
        FAIL() << "no item " << codigo << " in " << combo;
    }
    // A text box of the identification pages typed key by key, then left.
    static void Texto(FrmQVH& w, const char* caja, const QString& texto) {
        auto* c = w.findChild<QLineEdit*>(QString::fromLatin1(caja));
        ASSERT_NE(c, nullptr) << caja;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << caja << " is closed";
        Caja(&w, caja, texto);
        c->clearFocus();
    }
    // A check box clicked as the user clicks it.
    static void Marca(FrmQVH& w, const char* caja) {
        auto* c = w.findChild<QCheckBox*>(QString::fromLatin1(caja));
        ASSERT_NE(c, nullptr) << caja;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << caja << " is closed";
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // A casilla's assistant opened with Enter, a box of it typed, accepted.
    void Asistente(FrmQVH& w, int casilla, const char* clase, const char* caja, const char* monto) {
        AlMostrarAsistente(QString::fromLatin1(clase), caja, QString::fromLatin1(monto));
        Enter(w, casilla);
    }
    // A casilla's detail list opened with Enter, one row added through its
    // entry dialog, the list accepted.
    void ListaCasilla(FrmQVH& w, int casilla, const char* lista, const char* entrada, Llena fila) {
        AlMostrar(QString::fromLatin1(lista), [this, entrada, fila](QDialog* d) {
            AlMostrar(QString::fromLatin1(entrada), Acepta(fila, "cmdAccion(0)"));
            Pulsa(d, QStringLiteral("cmdAccion(0)"));
            Pulsa(d, QStringLiteral("cmdAccion(3)"));
        });
        Enter(w, casilla);
    }
    // A collaboration contract with one member, from the window's grid.
    void Contrato(FrmQVH& w) {
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial")));
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [this](QDialog* cab) {
            Caja(cab, "txtDescripcion", QStringLiteral("consorcio norte"));
            AlMostrar(QStringLiteral("frmColabEmpresarial"), [](QDialog* d) {
                Lista(d, "cboTipoDoc", QStringLiteral("06"));
                Caja(d, "txtNumDoc", QStringLiteral("20600000013"));
                Caja(d, "txtDesNomRazon", QStringLiteral("operadora sa"));
                Caja(d, "txtPorcentaje", QStringLiteral("60"));
                Llenados::Marca(d, "Optipopart", 0);
                Pulsa(d, QStringLiteral("CmdGrabar"));
                Pulsa(d, QStringLiteral("CmdCancelar"));
            });
            Pulsa(cab, QStringLiteral("cmdColabEmp(0)"));
            Pulsa(cab, QStringLiteral("cmdColabEmp(3)"));
        });
        Pulsa(&w, QStringLiteral("cmdColabEmp(0)"));
    }
    // The zone's ubigeo chosen in the picker that CmdZona1 opens.
    void Ubigeo(FrmQVH& w, const char* codigo) {
        AlMostrar(QStringLiteral("frmUbigeo"), [codigo](QDialog* d) {
            auto* f = qobject_cast<frmUbigeo*>(d);
            ASSERT_NE(f, nullptr);
            f->UbigeoZOV1->setCodigoubigeo(QString::fromLatin1(codigo));
            f->cmdAccion_Click(0);
        });
        AlFrente(w.findChild<QWidget*>(QStringLiteral("CmdZona1")));
        Pulsa(&w, QStringLiteral("CmdZona1"));
    }

    // A tab chosen with the mouse, as the user moves between pages: its
    // control takes the focus and the page's own handlers run.
    static void ClicEnPestana(QTabWidget* t, int i) {
        QTabBar* barra = t->tabBar();
        // The user clicks in the window in front, coming from a box of the page, not from the tabs.
        QApplication::setActiveWindow(t->window());
        if (QWidget* f = QApplication::focusWidget(); f && qobject_cast<QTabBar*>(f)) f->clearFocus();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        QApplication::processEvents();
    }
    // The user looks at every page that can be reached, inner pages included,
    // and comes back to the first.
    static void RecorrePaginas(FrmQVH& w) {
        // The user's clicks go to the window in front.
        QApplication::setActiveWindow(&w);
        for (int i = 0; i < w.SSTab1->count(); ++i) {
            if (!w.SSTab1->isTabVisible(i) || !w.SSTab1->isTabEnabled(i)) continue;
            ClicEnPestana(w.SSTab1, i);
            if (w.SSTab1->currentIndex() != i) continue;
            for (QTabWidget* t : w.SSTab1->widget(i)->findChildren<QTabWidget*>())
                for (int j = 0; j < t->count(); ++j)
                    if (t->isTabVisible(j) && t->isTabEnabled(j) && t->isVisible()) ClicEnPestana(t, j);
        }
        ClicEnPestana(w.SSTab1, 0);
        ClicEnPestana(w.SSTab2, 0);
    }
    // The page of a tab control a widget stands on, when the user cannot open
    // that tab (hidden or greyed); nullptr when every tab above it opens.
    static QWidget* PaginaCerrada(QWidget* c) {
        for (QWidget* p = c; p && p->parentWidget(); p = p->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                if (const int i = t->indexOf(p); i >= 0 && (!t->isTabVisible(i) || !t->isTabEnabled(i)))
                    return p;
        return nullptr;
    }
    // Everything the user sees on every page: each named control with its
    // text, its list's choice, its tick, whether it is greyed or hidden and
    // its background; each grid's rows; each tab's state.
    // A page the user cannot open shows nothing until an answer opens it:
    // its controls count by their own state (a handler that shows a hidden
    // page enables it), and its casilla boxes without their figures, which
    // there are what the save blanked in the live window and what the stored
    // figures give in the reopened one. A control hidden for good shows no text.
    static QStringList Estado(FrmQVH& w) {
        QStringList e;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            const QString n = c->objectName();
            // The taxpayer is picked from a list in a new window and shown in a box in a stored one;
            // the hint follows the box that had the focus.
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n == QLatin1String("CmbRuc") ||
                n == QLatin1String("TxtNumRuc") || n.startsWith(QLatin1String("TxtAyuda")) ||
                n.startsWith(QLatin1String("Scroll")))
                continue;
            QWidget* cerrada = PaginaCerrada(c);
            const bool habilitado = cerrada ? (c == cerrada || c->isEnabledTo(cerrada)) : c->isEnabled();
            // Which page of a tab control is in front is where the user last went.
            const bool pagina =
                c->parentWidget() && qobject_cast<QTabWidget*>(c->parentWidget()->parentWidget());
            QString s = n + (habilitado ? QString() : QStringLiteral(" gris")) +
                        (c->isHidden() && !pagina ? QStringLiteral(" oculto") : QString());
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) {
                if (b->isChecked()) s += QStringLiteral(" elegido");
            } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
                s += QStringLiteral(" [%1] de %2").arg(cb->currentText().trimmed()).arg(cb->count());
            } else if (auto* le = qobject_cast<QLineEdit*>(c)) {
                const bool sinCifra = c->isHidden() || (cerrada && qobject_cast<CajaImporte*>(c));
                s += QStringLiteral(" '%1' %2")
                         .arg(sinCifra ? QStringLiteral("-") : le->text(),
                              le->palette().color(QPalette::Active, QPalette::Base).name());
            } else if (auto* g = qobject_cast<Grilla*>(c)) {
                for (int i = 0; i < g->Filas(); ++i) {
                    QStringList fila;
                    for (const QString& col : g->Columnas()) fila << g->Texto(i, col);
                    s += QStringLiteral(" {") + fila.join(u'|') + u'}';
                }
            }
            e << s;
        }
        for (QTabWidget* t : w.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                e << QStringLiteral("%1[%2]%3%4")
                         .arg(t->objectName())
                         .arg(i)
                         .arg(t->isTabEnabled(i) || !t->isTabVisible(i) ? QString() : QStringLiteral(" gris"),
                              t->isTabVisible(i) ? QString() : QStringLiteral(" oculta"));
        e.sort();
        return e;
    }
    // The return's stored rows: header, casillas, monthly rows and every
    // stored detail table, each row with every column.
    static QStringList Guardado() {
        QStringList r;
        QStringList tablas = {QStringLiteral("CAB"), QStringLiteral("DET"), QStringLiteral("ACTA")};
        for (const Tabla& t : Esquema::TablasModulo())
            if (t.nombre.startsWith(u'F', Qt::CaseInsensitive) && t.TieneColumna(QStringLiteral("doc_id_d")))
                tablas << t.nombre;
        for (const QString& t : tablas) {
            const Tabla* d = Esquema::Busca(t);
            const QString orden = d ? d->Nombres().join(u',') : QStringLiteral("1");
            for (const QString& f : FilasConsulta(QStringLiteral("SELECT * FROM ") + t +
                                                      QStringLiteral(" WHERE doc_id_d = ? ORDER BY ") + orden,
                                                  {kRuc}))
                r << t + u':' + f;
        }
        return r;
    }
    // Leaving a window that has nothing unsaved asks nothing.
    void Sale(FrmQVH& w) {
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    }
};

// ---- Answers, as the user gives them ----

Paso Op(const char* par, int boton) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Responde(w, par, boton); };
}
Paso Item(const char* combo, const char* codigo) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Item(w, combo, codigo); };
}
Paso Tecla(int casilla, const char* texto) {
    return [=](PuntoFijo&, FrmQVH& w) {
        PuntoFijo::Casilla(w, casilla, QString::fromLatin1(texto));
        w.txtValor(casilla)->clearFocus();
    };
}
Paso Texto(const char* caja, const char* texto) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Texto(w, caja, QString::fromUtf8(texto)); };
}
Paso Tilda(const char* caja) {
    return [=](PuntoFijo&, FrmQVH& w) { PuntoFijo::Marca(w, caja); };
}
Paso Asistente(int casilla, const char* clase, const char* caja, const char* monto) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Asistente(w, casilla, clase, caja, monto); };
}
Paso Contrato() {
    return [](PuntoFijo& t, FrmQVH& w) { t.Contrato(w); };
}
Paso Ubigeo(const char* codigo) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Ubigeo(w, codigo); };
}
Paso Donacion() {
    return [](PuntoFijo& t, FrmQVH& w) {
        t.ListaCasilla(w, 227, "frmListDetDonaciones", "frmDetalleDonaciones",
                       Llenados::Donacion("20600000013", "15062019", "1500"));
    };
}
Paso Empresa() {
    return [](PuntoFijo& t, FrmQVH& w) {
        t.ListaCasilla(w, 278, "frmListaDetEmpReorg", "frmDetEmpresasReorg", [](QDialog* d) {
            Caja(d, "txtNumDoc", Llenados::kTercero);
            Caja(d, "TxtRazon", QStringLiteral("EMPRESA ABSORBIDA SA"));
        });
    };
}
Paso Vende(const char* monto) {
    return [=](PuntoFijo& t, FrmQVH& w) { t.Ventas(w, QString::fromLatin1(monto)); };
}

std::vector<Paso> operator+(std::vector<Paso> a, const std::vector<Paso>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The general page, in the order of its questions.
std::vector<Paso> Generales(int domicilio, int regimen, int itf, int balance) {
    return {Op("OptRectifica", 0), Op("OptDomiciliado", domicilio), Op("OpRegRenta", regimen),
            Op("OptITF", itf), Op("OptActEco", balance)};
}
// A domiciled company of the general regime under no special rule.
const std::vector<Paso> kRegimenComun = {Op("OptTipoCont", 0), Op("OptInafectacion", 0),
                                         Op("OptConvEstab", 0), Op("OptBeneficiosTrib", 0),
                                         Op("OptDonaciones", 0)};
const std::vector<Paso> kSinReorganizacion = {Op("OptReorganizacion", 0), Op("OptItan", 0)};
const std::vector<Paso> kSinAmazonia = {Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 0)};
const std::vector<Paso> kComun = Generales(1, 1, 1, 0) + kRegimenComun;
// The ITAN paid and its annex presented: the two uses of its payments.
const std::vector<Paso> kItanConAnexo = {Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 1)};
Paso Credito126() { return Asistente(126, "FrmAnexo126", "TxtUtilSaldo(1)", "300"); }

const std::vector<Perfil>& Perfiles() {
    static const std::vector<Perfil> p = {
        {"ColaboracionConContratos", kComun + kSinReorganizacion + kSinAmazonia +
                                         std::vector<Paso>{Op("OptColab", 1), Contrato(), Vende("30000")}},
        {"ColaboracionSinContratos",
         kComun + kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Op("OptColab", 0), Vende("30000")}},
        {"Donaciones",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 0), Op("OptDonaciones", 1), Donacion()} +
             kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")}},
        {"ReorganizacionConEmpresas",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "1"),
                               Texto("mkeFechaReorganiza", "15/06/2019"), Empresa(), Op("OptItan", 0),
                               Vende("30000")}},
        {"ItanSinAnexo",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 0), Op("OptItan", 1), Op("OptItanAnexo", 0),
                               Asistente(131, "FrmAnexo131", "TxtUtilSaldo(4)", "40"), Tecla(279, "0"),
                               Vende("30000")}},
        {"ItanCreditoLuegoGasto", kComun + kSinAmazonia + kItanConAnexo +
                                      std::vector<Paso>{Tilda("chkItanPagos(1)"), Credito126(),
                                                        Tilda("chkItanPagos(0)"), Vende("30000")}},
        {"ItanGastoLuegoCredito", kComun + kSinAmazonia + kItanConAnexo +
                                      std::vector<Paso>{Tilda("chkItanPagos(0)"), Tilda("chkItanPagos(1)"),
                                                        Credito126(), Vende("30000")}},
        {"ItanSoloGasto",
         kComun + kSinAmazonia + kItanConAnexo + std::vector<Paso>{Tilda("chkItanPagos(0)"), Vende("30000")}},
        {"ReorganizacionEItanCredito",
         kComun + kSinAmazonia +
             std::vector<Paso>{Op("OptReorganizacion", 1), Item("cboTipoReorganizacion", "2"),
                               Texto("mkeFechaReorganiza", "01/03/2019"), Empresa(), Op("OptItan", 1),
                               Op("OptItanAnexo", 1), Tilda("chkItanPagos(1)"), Credito126()}},
        {"AmazoniaLeyZona2",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 1), Op("OptDomFiscal", 1), Op("OptZona", 1),
                               Ubigeo("160101"), Texto("TxtOfReg", "IQUITOS"), Texto("TxtFicha", "12"),
                               Texto("TxtFolio", "3"), Texto("TxtAsiento", "A1"),
                               Texto("TxtActFijAmazonia", "150000"), Vende("30000")}},
        {"AmazoniaUbicacionSinDomicilio",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 1), Op("OptDomFiscal", 0),
                               Vende("30000")}},
        {"AmazoniaUbicacionZona1",
         kComun + kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 0), Op("OptUbicAmazonia", 1), Op("OptDomFiscal", 1),
                               Op("OptZona", 0), Ubigeo("250101"), Texto("TxtOfReg", "PUCALLPA"),
                               Texto("TxtFicha", "7"), Texto("TxtFolio", "8"), Texto("TxtAsiento", "B2"),
                               Texto("TxtActFijAmazonia", "90000"), Vende("30000")}},
        {"BeneficioFrontera",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "3"),
                               Op("OptDonaciones", 0)} +
             kSinReorganizacion +
             std::vector<Paso>{Op("OptLeyAmazonia", 1), Op("OptDomFiscal", 1), Op("OptZona", 0),
                               Ubigeo("250101"), Texto("TxtOfReg", "PUCALLPA"), Texto("TxtFicha", "7"),
                               Texto("TxtFolio", "8"), Texto("TxtAsiento", "B2"),
                               Texto("TxtActFijAmazonia", "90000"), Vende("30000")}},
        {"BeneficioOtros",
         Generales(1, 1, 1, 1) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 0),
                               Op("OptBeneficiosTrib", 1), Item("cboBeneficiosTrib", "9"),
                               Tecla(201, "REGIMEN ESPECIAL"), Op("OptDonaciones", 0)} +
             kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")}},
        {"Exonerado", Generales(1, 1, 1, 0) +
                          std::vector<Paso>{Op("OptTipoCont", 1), Item("cboBaseLegalExonera", "5"),
                                            Tecla(216, "LEY 99999")} +
                          kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"Inafecto", Generales(1, 1, 1, 0) + std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 1),
                                                               Item("cboBaseLegalInafecta", "6"),
                                                               Tecla(222, "OTRA NORMA"), Vende("30000")}},
        {"NoDomiciliado",
         Generales(0, 1, 1, 0) + std::vector<Paso>{Op("OptDonaciones", 0), Op("OptItan", 0), Vende("30000")}},
        {"ConvenioMineria",
         Generales(1, 1, 1, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                               Tecla(224, "12345678"), Op("OptContMonExt", 1), Op("OptDecPagMonExt", 2),
                               Op("OptDonaciones", 0), Op("OptHidrocarburos", 0), Op("OptMineria", 1),
                               Tecla(228, "2"), Tecla(238, "1")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"ConvenioHidrocarburos",
         Generales(1, 1, 0, 0) +
             std::vector<Paso>{Op("OptTipoCont", 0), Op("OptInafectacion", 0), Op("OptConvEstab", 1),
                               Tecla(224, "87654321"), Op("OptContMonExt", 0), Op("OptDonaciones", 0),
                               Op("OptHidrocarburos", 1), Tecla(275, "1"), Tecla(276, "2"), Tecla(277, "3")} +
             kSinReorganizacion + std::vector<Paso>{Vende("30000")}},
        {"RectificaRenta", std::vector<Paso>{Op("OptITF", 1), Op("OptRectifica", 1), Tilda("ChkRenta"),
                                             Op("OptDomiciliado", 1), Op("OpRegRenta", 1)} +
                               kRegimenComun + kSinReorganizacion + kSinAmazonia +
                               std::vector<Paso>{Vende("30000")}},
        {"RectificaItf", std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkITF"), Op("OpRegRenta", 1),
                                           Op("OptITF", 1), Tecla(155, "40"), Tecla(156, "10")}},
        {"RectificaAmbos", std::vector<Paso>{Op("OptRectifica", 1), Tilda("ChkRenta"), Tilda("ChkITF"),
                                             Op("OptDomiciliado", 1), Op("OpRegRenta", 2), Op("OptITF", 1)} +
                               kRegimenComun + kSinReorganizacion + kSinAmazonia +
                               std::vector<Paso>{Vende("30000")}},
        {"EstadoDeResultadosVacio", kComun + kSinReorganizacion + kSinAmazonia},
    };
    return p;
}

// New, answered, saved; opened and left; opened and looked through; opened
// and saved again with no edit.
TEST_P(PuntoFijo, ReabiertaYGrabadaSinCambiosQuedaComoSeGuardo) {
    QStringList validaAntes, vista, guardado;
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : GetParam().pasos) {
            p(*this, w);
            if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        ClicEnPestana(w.SSTab1, 0);
        validaAntes = Valida(w);
        Graba(w);
        guardado = Guardado();
        RecorrePaginas(w);
        vista = Estado(w);
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Guardado(), guardado) << "looking through the pages after the save stored something";

    Modifica([&](FrmQVH& w) {
        EXPECT_FALSE(w.AlgunCambio());
        const QStringList validaDespues = Valida(w);
        EXPECT_EQ(validaDespues, validaAntes) << Diferencias(validaAntes, validaDespues);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "opened and left:\n" << Diferencias(guardado, Guardado());

    Modifica([&](FrmQVH& w) {
        RecorrePaginas(w);
        EXPECT_EQ(Estado(w), vista) << "reopened:\n" << Diferencias(vista, Estado(w));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });

    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << "saved again:\n" << Diferencias(guardado, Guardado());
}

INSTANTIATE_TEST_SUITE_P(Respuestas, PuntoFijo, ::testing::ValuesIn(Perfiles()),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace

namespace {

class PuntoFijoGuardada : public PuntoFijo {
protected:
    // A return begun as a domiciled company under no special rule answers it,
    // its sales typed unless told otherwise, saved and closed.
    void Nueva(const std::vector<Paso>& pasos) {
        DeclaracionNueva([&](FrmQVH& w) {
            Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
            for (const Paso& p : pasos) {
                p(*this, w);
                if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
            }
            Graba(w);
            Sale(w);
        });
    }
    static QString Det(const char* casilla) {
        return dbBase
            .Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = ?"),
                   {kRuc, QString::fromLatin1(casilla)})
            .toString();
    }
};

// A return saved while the window still asked the agreement's currency
// questions and the benefit's item under their "No" carries those answers.
// Opened, they are as the "No" leaves them, greyed and unanswered; the next
// save stores none of them, and from there the return is a fixed point.
TEST_F(PuntoFijoGuardada, LasRespuestasQueSuPreguntaCierraNoVuelven) {
    Nueva(kComun + kSinReorganizacion + kSinAmazonia + std::vector<Paso>{Vende("30000")});
    ASSERT_EQ(Det("804"), QStringLiteral("0"));
    ASSERT_EQ(Det("802"), QStringLiteral("0"));
    for (const auto& [casilla, valor] : {std::pair{"813", "1"}, {"816", "2"}, {"199", "9"}})
        Ejecuta(QStringLiteral(
                    "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, "
                    "idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')"),
                {kRuc, QString::fromLatin1(casilla), QString::fromLatin1(valor)});
    Modifica([&](FrmQVH& w) {
        for (const char* par : {"OptContMonExt", "OptDecPagMonExt"}) {
            ParOpciones* p = w.Opcion(QString::fromLatin1(par));
            EXPECT_EQ(p->Seleccion(), -1) << par;
            const int primero = QLatin1String(par) == QLatin1String("OptDecPagMonExt") ? 1 : 0;
            EXPECT_FALSE(p->Boton(primero)->isEnabled()) << par;
            EXPECT_FALSE(p->Boton(primero + 1)->isEnabled()) << par;
        }
        EXPECT_FALSE(w.cboBeneficiosTrib->isEnabled());
        EXPECT_LE(w.cboBeneficiosTrib->currentIndex(), 0);
        EXPECT_FALSE(w.AlgunCambio());
        Graba(w);
        Sale(w);
    });
    for (const char* c : {"813", "816", "199"}) EXPECT_EQ(Det(c), QString()) << c;
    const QStringList guardado = Guardado();
    Modifica([&](FrmQVH& w) {
        Graba(w);
        Sale(w);
    });
    EXPECT_EQ(Guardado(), guardado) << Diferencias(guardado, Guardado());
}

// An income statement left empty is told by "Validar" before the save and
// after the reopen alike, although the save stores "0" for 461, 473, 475 and
// 476; a zero typed into one of them is no figure either. The checker reads
// those zeros as nothing declared: it finds nothing to compare them with.
TEST_F(PuntoFijoGuardada, UnEstadoDeResultadosVacioSeDiceAntesYDespues) {
    const QString vacio =
        QStringLiteral("Estados Financieros - Debe ingresar algún valor en Estado de Ganancias y Pérdidas");
    DeclaracionNueva([&](FrmQVH& w) {
        Escoge(w.CmbRuc, w.CmbRuc->itemText(w.CmbRuc->findText(kRuc, Qt::MatchStartsWith)));
        for (const Paso& p : kComun + kSinReorganizacion + kSinAmazonia) p(*this, w);
        EXPECT_TRUE(Valida(w).contains(vacio));
        Graba(w);
        Sale(w);
    });
    for (const char* c : {"461", "473", "475", "476"}) EXPECT_EQ(Det(c), QStringLiteral("0")) << c;
    Modifica([&](FrmQVH& w) {
        for (int n : {461, 473, 475, 476}) EXPECT_EQ(w.txtValor(n)->text(), QString()) << n;
        EXPECT_TRUE(Valida(w).contains(vacio));
        Casilla(w, 473, QStringLiteral("0"));
        w.txtValor(473)->clearFocus();
        EXPECT_TRUE(Valida(w).contains(vacio));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    const Verificacion::Resultado r = Verifica();
    EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
}

}  // namespace
