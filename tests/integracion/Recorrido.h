#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Acciones.h"
#include "CajaFecha.h"
#include "Base.h"
#include "Entorno.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "ImprimeQString.h"
#include "InicioMorvel.h"
#include "Mensajes.h"
#include "TextoWin.h"
#include "ParOpciones.h"
#include "Vb.h"
#include "Verificacion.h"
#include "importacion/VentanaImportacion.h"
#include "VentanasMorvel.h"
#include "Ventanas.h"


// What is typed into a dialog.
using Llena = std::function<void(QDialog*)>;

// A date typed into its masked box digit by digit from its first place, as
// a user types it.
inline void TecleaFecha(CajaFecha* f, const QString& t) {
    f->setFocus();
    f->setCursorPosition(0);
    QTest::keyClicks(f, QString(t).remove(QLatin1Char('/')));
}
// Where set (the generated returns), the dates of entry dialogs are typed;
// elsewhere they are given to their masked box whole.
inline bool& FechasTecleadas() {
    static bool si = false;
    return si;
}
// What is typed into a box of an entry dialog: dates as the masked box takes
// them, the rest key by key.
inline void Caja(QDialog* d, const char* nombre, const QString& t) {
    auto* c = Hijo<QLineEdit>(d, QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    if (auto* f = qobject_cast<CajaFecha*>(c)) {
        if (FechasTecleadas())
            TecleaFecha(f, t);
        else
            f->FijaTexto(t);
        return;
    }
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
}
// A box of a dialog typed key by key where its cursor stands, then left, as
// the user goes on to the next box.
inline void Teclea(QDialog* d, const char* nombre, const char* texto) {
    auto* c = Hijo<QLineEdit>(d, QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    c->setFocus();
    QTest::keyClicks(c, QString::fromLatin1(texto));
    c->clearFocus();
}
// A list's item chosen by its code at the start or, with alFinal, at the end of its text.
inline void Lista(QDialog* d, const char* nombre, const QString& codigo, bool alFinal = false) {
    auto* c = Hijo<QComboBox>(d, QString::fromLatin1(nombre));
    ASSERT_NE(c, nullptr) << nombre;
    for (int i = 0; i < c->count(); ++i)
        if (alFinal ? c->itemText(i).right(10).trimmed() == codigo : c->itemText(i).startsWith(codigo)) {
            c->setCurrentIndex(i);
            emit c->activated(i);
            return;
        }
    QStringList hay;
    for (int i = 0; i < c->count(); ++i) hay << c->itemText(i);
    FAIL() << "no item " << codigo.toStdString() << " in " << nombre << ": " << hay.join(u'|').toStdString();
}
// A user's road through morvel: every window registered as the program
// registers them, each window shown runs the script the test queued for its
// class (in order; a window without one is shown and left as it is), and the
// declaration window is reached as the user reaches it, from the main menu's
// entries.
class Recorrido : public PruebaConBase {
protected:
    static inline const QString kRuc = QStringLiteral("20102345674");
    static inline const QString kRazon = QStringLiteral("COMERCIAL ANDINA S.A.C.");
    using Guion = std::function<void(QDialog*)>;
    // Every save of one test is dated alike: a run that crosses midnight
    // would otherwise store another header on a save with no edit.
    const QDate hoy_ = QDate::currentDate();

    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        RegistraVentanasMorvel();
        InicioMorvel::GrabaDocumentos044();
        carpetaDatos_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpetaDatos_);
        VentanaImportacion::FijaCarpetaInicial(carpetaDatos_);
        Ventanas::FijaMostrador([this](QDialog* d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className());
            mostradas << clase;
            QWidget* antes = QApplication::activeWindow();
            d->show();
            QApplication::setActiveWindow(d);
            Guion g = porDefecto_;
            for (int i = 0; i < guiones_.size(); ++i)
                if (guiones_[i].first == clase) {
                    g = guiones_.takeAt(i).second;
                    break;
                }
            if (g) {
                g(d);
                // A scripted window is left as the user leaves it: one still
                // open would keep the program waiting on it.
                if (d->isVisible()) ADD_FAILURE() << "the window " << clase.toStdString() << " is still open after its script";
            }
            d->hide();
            // The window under a closed modal one is active again, unless
            // another program's window comes to the front as one over the
            // declaration window (or over debajoSinFoco) closes.
            const bool sinFoco = debajoSinFoco ? antes == debajoSinFoco : qobject_cast<FrmQVH*>(antes) != nullptr;
            if (frenteAlCerrar && sinFoco) QApplication::setActiveWindow(frenteAlCerrar);
            else if (antes) QApplication::setActiveWindow(antes);
        });
    }
    void TearDown() override {
        VentanaImportacion::FijaCarpetaInicial(QString());
        Ventanas::FijaMostrador([](QDialog*) {});
        porDefecto_ = {};
        EXPECT_TRUE(guiones_.isEmpty()) << "a window the test expected never opened: " << guiones_.front().first.toStdString();
        guiones_.clear();
        PruebaConBase::TearDown();
    }

    // What the next window of a class does while it is shown.
    void AlMostrar(const QString& clase, Guion g) { guiones_.append({clase, std::move(g)}); }
    // What a window does that the test queued nothing for (empty: it is shown and left).
    void PorDefecto(Guion g) { porDefecto_ = std::move(g); }
    template <class T>
    void AlMostrar(const QString& clase, std::function<void(T&)> g) {
        AlMostrar(clase, Guion([g](QDialog* d) {
                      auto* t = qobject_cast<T*>(d);
                      ASSERT_NE(t, nullptr);
                      g(*t);
                  }));
    }

    // A new return: "Nueva declaración" of the main menu.
    void DeclaracionNueva(std::function<void(FrmQVH&)> g) {
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), std::move(g));
        AbreDeclaracion(0);
    }
    // The taxpayer's return begun in a new window, answered as far as a save
    // asks, and saved: the return the other roads go on with.
    void DeclaracionGuardada() {
        DeclaracionNueva([this](FrmQVH& w) {
            const int i = w.CmbRuc->findText(kRuc, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            Escoge(w.CmbRuc, w.CmbRuc->itemText(i));
            RespondeIdentificacion(w);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        mensajes_->Limpia();
    }
    // The identification questions answered as a domiciled company of the
    // general regime answers them ("No" to every special case), so that the
    // pages beyond the first can be reached. A pair closed by an earlier
    // answer is left alone.
    static void RespondeIdentificacion(FrmQVH& w) {
        const std::pair<const char*, int> respuestas[] = {
            {"OptDomiciliado", 1}, {"OpRegRenta", 1},      {"OptITF", 1},          {"OptRectifica", 0},
            {"OptActEco", 0},      {"OptTipoCont", 0},     {"OptInafectacion", 0}, {"OptDonaciones", 0},
            {"OptConvEstab", 0},   {"OptContMonExt", 0},   {"OptDecPagMonExt", 1}, {"OptBeneficiosTrib", 0},
            {"OptMineria", 0},     {"OptHidrocarburos", 0}, {"OptReorganizacion", 0}, {"OptItan", 0},
            {"OptItanAnexo", 0},   {"OptLeyAmazonia", 0},  {"OptUbicAmazonia", 0}, {"OptDomFiscal", 0}};
        for (const auto& [par, boton] : respuestas) {
            ParOpciones* p = w.Opcion(QString::fromLatin1(par));
            ASSERT_NE(p, nullptr) << par;
            if (p->Boton(boton) && p->Boton(boton)->isEnabled() && !p->Boton(boton)->isChecked()) Responde(w, par, boton);
        }
        // The first page lets the user go on.
        w.SSTab1->setCurrentIndex(1);
        ASSERT_EQ(w.SSTab1->currentIndex(), 1) << "the identification page keeps the user";
        w.SSTab1->setCurrentIndex(0);
    }
    // The stability agreement answered "Si" with the number of the form that
    // communicated it and its currency questions: only under it are the mining
    // and hydrocarbon questions asked; a hydrocarbons "No" opens mining.
    static void RespondeConvenio(FrmQVH& w, int hidrocarburos) {
        Responde(w, "OptConvEstab", 1);
        Casilla(w, 224, QStringLiteral("12345678"));
        Responde(w, "OptContMonExt", 0);
        Responde(w, "OptHidrocarburos", hidrocarburos);
    }
    // Everything a domiciled company with no special case must answer
    // before its return can be sent (the identification answered first).
    void Completa(FrmQVH& w) {
        // The partners, imported from their file.
        const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("SOCIOS.TXT");
        EscribeDatos(archivo, "1|1|11111111|Socio Uno|01/01/1980||60|01/01/2000|\r\n1|1|22222222|Socio Dos|01/01/1981||40|01/01/2000|\r\n");
        AlMostrar(QStringLiteral("frmImportarSocios"), [archivo](QDialog* d) { ImportaArchivo(d, archivo); });
        AlFrente(w.findChild<Grilla*>(QStringLiteral("grdPricipalesSocios")));
        Pulsa(&w, QStringLiteral("cmdSocios(3)"));
        for (const char* par : {"OptMermas", "OptDesmedros", "OptRegalias", "optDesuso", "OptPerdidaExtraord", "OptAlquileres",
                                "optRentasInternacionales", "OptOperAdminFin", "OptOperFinAdmin", "optAutos"})
            Responde(w, par, 0);
        Ventas(w, QStringLiteral("30000"));
        // A balance sheet that balances.
        Casilla(w, 359, QStringLiteral("10000"));
        Casilla(w, 401, QStringLiteral("4000"));
        Casilla(w, 414, QStringLiteral("6000"));
        // Its payments, most of them through the banking system.
        Casilla(w, 155, QStringLiteral("40"));
        Casilla(w, 156, QStringLiteral("10"));
        Escoge(w.cboTipDocRepLegal, QStringLiteral("01"));
        Casilla(w, 226, QStringLiteral("12345678"));
        Escoge(w.cboContador, QStringLiteral("99"));
        // Paid in cash, all of what is owed.
        AlFrente(w.FormaDePagoZOV1);
        Pulsa(&w, QStringLiteral("optFormaPago(1)"));
        Casilla(w, 180, w.txtValor(146)->text());
        Casilla(w, 181, w.txtValor(165)->text());
        // "Validar" finds nothing left to answer.
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdValidar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("no presenta inconsistencias"))) << mensajes_->Textos().toStdString();
    }
    // A working return picked in "Modificar" and opened with its button.
    void Modifica(std::function<void(FrmQVH&)> g) {
        AlMostrar(QStringLiteral("FrmContAbrir"), [](QDialog* lista) {
            auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
            ASSERT_NE(grd, nullptr);
            int fila = -1;
            for (int i = 0; i < grd->Filas(); ++i)
                if (grd->Texto(i, grd->Columnas().value(0)).trimmed() == kRuc) fila = i;
            ASSERT_GE(fila, 0) << "the return is not in the list";
            QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualRect(grd->Modelo()->index(fila, 0)).center());
            ASSERT_EQ(grd->FilaActual(), fila);
            Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
            Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
        });
        AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), std::move(g));
        AbreVentana(QStringLiteral("FrmContAbrir"), {{"iOpcion", 1}});
    }
    // The next assistant of a class shown: an amount typed in one of its
    // boxes, the box left, and the assistant accepted.
    void AlMostrarAsistente(const QString& clase, const char* caja, const QString& monto) {
        AlMostrar(clase, [caja, monto](QDialog* a) {
            auto* c = Hijo<QLineEdit>(a, QString::fromLatin1(caja));
            ASSERT_NE(c, nullptr) << caja;
            c->setFocus();
            QTest::keyClicks(c, monto);
            c->clearFocus();
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
    }
    // Casilla 105's assistant as the user works it, three windows deep: its
    // "Otros" line detailed in the credits list of casilla 554, each row
    // typed by its filler in the list's entry dialog; `antes` sees the
    // assistant before it is accepted.
    void AlMostrarDeducciones105(std::vector<Llena> filas, Guion antes = {}) {
        AlMostrar(QStringLiteral("FrmAnexo105"), [this, filas, antes](QDialog* a) {
            AlMostrar(QStringLiteral("frmLstDetalleCredReinvers"), [this, filas](QDialog* lista) {
                AlMostrar(QStringLiteral("frmDetalleCredReinversIng"), [filas](QDialog* e) {
                    for (const Llena& fila : filas) {
                        fila(e);
                        Pulsa(e, QStringLiteral("cmdAccion(0)"));
                    }
                    Pulsa(e, QStringLiteral("cmdAccion(1)"));
                });
                Pulsa(lista, QStringLiteral("cmdAccion(0)"));
                Pulsa(lista, QStringLiteral("cmdAccion(3)"));
            });
            auto* otros = Hijo<QLineEdit>(a, QStringLiteral("TxtMonto(7)"));
            ASSERT_NE(otros, nullptr);
            otros->setFocus();
            QTest::keyClick(otros, Qt::Key_Return);
            if (antes) antes(a);
            Pulsa(a, QStringLiteral("CmdGrabar"));
        });
    }
    // Sales through casilla 461's assistant, opened by a digit typed in it.
    void Ventas(FrmQVH& w, const QString& monto) {
        AlMostrarAsistente(QStringLiteral("frmPerGan2015"), "TxtMonto(0)", monto);
        QLineEdit* c = w.txtValor(461);
        AlFrente(c);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_5);
        c->clearFocus();
    }
    // What "Validar" tells: its message and the list it writes.
    QStringList Valida(FrmQVH& w) {
        QFile::remove(sSysPath + QStringLiteral("Mens.txt"));
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdValidar"));
        QStringList lineas;
        TextoWin::LeeLineas(sSysPath + QStringLiteral("Mens.txt"), &lineas);
        return lineas << mensajes_->Textos();
    }
    // The lines of two lists that differ, for a readable failure.
    static std::string Diferencias(const QStringList& a, const QStringList& b) {
        QStringList d;
        for (const QString& s : a)
            if (!b.contains(s)) d << QStringLiteral("- ") + s;
        for (const QString& s : b)
            if (!a.contains(s)) d << QStringLiteral("+ ") + s;
        return d.join(u'\n').toStdString();
    }
    // The annual income window of the vehicles, open: casilla 705 from its
    // detail window (net income 70,000,000), then the window accepted.
    void IngresoAnual705(QDialog* ingresos) {
        AlMostrar(QStringLiteral("frmvehcas705"), [](QDialog* c) {
            Caja(c, "txtValor(707)", QStringLiteral("70500000"));
            Caja(c, "txtValor(708)", QStringLiteral("500000"));
            Caja(c, "txtValor(709)", QStringLiteral("0"));
            Pulsa(c, QStringLiteral("cmdGrabar"));
        });
        auto* c705 = Hijo<QLineEdit>(ingresos, QStringLiteral("txtValor(705)"));
        ASSERT_NE(c705, nullptr);
        c705->setFocus();
        QTest::keyClick(c705, Qt::Key_Return);
        Pulsa(ingresos, QStringLiteral("cmdGrabar"));
    }
    // "Grabar" and its confirmation.
    void Graba(FrmQVH& w) {
        mensajes_->Limpia();
        w.hoy = hoy_;
        Pulsa(&w, QStringLiteral("CmdGrabar"));
        EXPECT_TRUE(mensajes_->Textos().contains(QStringLiteral("fue grabada"))) << mensajes_->Textos().toStdString();
    }

    // Brings the tabs that hold a control to the front, as the user clicks them.
    static void AlFrente(QWidget* c) {
        for (QWidget* w = c; w && w->parentWidget(); w = w->parentWidget())
            if (auto* pestanas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                if (pestanas->indexOf(w) >= 0) {
                    pestanas->setCurrentWidget(w);
                    if (pestanas->currentWidget() != w)
                        ADD_FAILURE() << "tab " << pestanas->tabText(pestanas->indexOf(w)).toStdString() << " of "
                                      << pestanas->objectName().toStdString() << " cannot be brought to the front";
                }
    }
    // Types into a casilla box of its page.
    static void Casilla(FrmQVH& w, int n, const QString& texto) {
        QLineEdit* c = w.txtValor(n);
        ASSERT_NE(c, nullptr) << n;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << "casilla " << n << " is closed";
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
    // Enter in a casilla box of its page, as the user opens the casilla's
    // assistant; then the user goes on to another box.
    static void Enter(FrmQVH& w, int n) {
        QLineEdit* c = w.txtValor(n);
        ASSERT_NE(c, nullptr) << n;
        AlFrente(c);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        c->clearFocus();
    }
    // Answers an option pair with a click on one of its buttons, numbered as
    // the pair numbers them.
    static void Responde(FrmQVH& w, const char* par, int boton) {
        ParOpciones* p = w.Opcion(QString::fromLatin1(par));
        ASSERT_NE(p, nullptr) << par;
        QRadioButton* b = p->Boton(boton);
        ASSERT_NE(b, nullptr) << par << boton;
        AlFrente(b);
        ASSERT_TRUE(b->isEnabled()) << par << boton;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        ASSERT_TRUE(b->isChecked()) << par << boton;
    }
    // Picks an item of a list as the user does from its popup.
    static void Escoge(QComboBox* c, const QString& inicio) {
        ASSERT_NE(c, nullptr);
        AlFrente(c);
        // The list takes the focus as the user opens it.
        c->setFocus();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).trimmed().startsWith(inicio)) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                return;
            }
        FAIL() << "no item " << inicio.toStdString() << " in " << c->objectName().toStdString();
    }

    // The dialog's saving button; a dialog that stays open for the next row is left by its other button.
    static Guion Acepta(Llena llena, const char* aceptar) {
        return [=](QDialog* d) {
            llena(d);
            Pulsa(d, QString::fromLatin1(aceptar));
            if (!d->isVisible()) return;
            for (const char* salir : {"CmdCancelar", "cmdCancelar", "cmdAccion(1)"})
                if (auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(salir)); b && b->isVisible()) {
                    Pulsa(d, QString::fromLatin1(salir));
                    return;
                }
        };
    }
    // A grid's row clicked, found by the text of one of its columns.
    static void EligeFila(Grilla* g, const QString& columna, const QString& valor) {
        for (int i = 0; i < g->Filas(); ++i)
            if (g->Texto(i, columna).trimmed() == valor) {
                const QModelIndex celda = g->Modelo()->index(i, g->Columna(columna));
                g->scrollTo(celda);
                ASSERT_TRUE(g->visualRect(celda).isValid()) << "row " << i << " cannot be seen";
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
                ASSERT_EQ(g->FilaActual(), i);
                return;
            }
        QStringList hay;
        for (int i = 0; i < g->Filas(); ++i) hay << g->Texto(i, columna);
        FAIL() << "no row " << valor.toStdString() << " among " << hay.join(u',').toStdString();
    }
    static int Cuenta(const QString& sql, const QVariantList& v = {}) { return dbBase.Valor(sql, v).toInt(); }
    // The rows of a query, each as its columns joined by "|" (Null as "").
    static QStringList Filas(const QString& sql, const QVariantList& valores = {}) { return FilasConsulta(sql, valores); }
    // The checker run on the stored return, as dastrel runs it.
    Verificacion::Resultado Verifica() const {
        return Verificacion::VerificaEnvio({QStringLiteral("06"), kRuc, QStringLiteral("2019"), QStringLiteral("0QVZ")},
                                           Carpeta() + QStringLiteral("TMP/v.ERR"), QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    }
    // The checker runs and finds nothing to say.
    void VerificadorSinHallazgos() const {
        const Verificacion::Resultado r = Verifica();
        EXPECT_TRUE(r.fallos.isEmpty()) << r.fallos.join(u'\n').toStdString();
        EXPECT_TRUE(r.hallazgos.isEmpty()) << r.hallazgos.join(u'\n').toStdString();
    }
    // An importer window worked as the user works it: the file clicked in its
    // list, "&Aceptar", and "&Salir" when it stays open.
    static void ImportaArchivo(QDialog* d, const QString& archivo) {
        auto* v = qobject_cast<VentanaImportacion*>(d);
        ASSERT_NE(v, nullptr);
        bool hallado = false;
        for (int i = 0; i < v->flFiles->count(); ++i)
            if (v->flFiles->item(i)->text() == archivo) {
                QTest::mouseClick(v->flFiles->viewport(), Qt::LeftButton, {}, v->flFiles->visualItemRect(v->flFiles->item(i)).center());
                hallado = true;
            }
        ASSERT_TRUE(hallado) << "the file is not in the importer's list";
        QTest::mouseClick(v->cmdTransferir, Qt::LeftButton);
        if (v->isVisible()) QTest::mouseClick(v->cmCancelar, Qt::LeftButton);
    }
    // A file in the folder the importers' lists start in.
    void EscribeDatos(const QString& nombre, const QByteArray& bytes) const {
        QFile f(carpetaDatos_ + u'/' + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QStringList mostradas;  // the classes of the windows shown, in order
    // The window that comes to the front when a window over the declaration
    // window closes, where the window manager does not give the declaration
    // window the focus back; nullptr: the declaration window gets it back.
    QWidget* frenteAlCerrar = nullptr;
    // The window that does not get the focus back then; nullptr: the declaration window.
    QWidget* debajoSinFoco = nullptr;

private:
    QList<QPair<QString, Guion>> guiones_;
    Guion porDefecto_;
    QString carpetaDatos_;
};
