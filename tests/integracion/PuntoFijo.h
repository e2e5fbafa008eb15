#pragma once
// The declaration window seen and stored as a whole: what the user sees on
// every page, the return's stored rows, and the user's means of reaching
// them (answers, lists, check boxes, texts, assistants, tabs). The reopen
// tests compare a window and its store before a save and after a reopen.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QTabBar>

#include "Esquema.h"
#include "Llenados.h"
#include "Salidas.h"
#include "UbigeoZOV.h"
#include "frmUbigeo.h"

class VentanaPuntoFijo : public Recorrido {
public:
    using Recorrido::Acepta;
    using Recorrido::AlFrente;
    using Recorrido::AlMostrar;
    using Recorrido::AlMostrarDeducciones105;
    using Recorrido::Casilla;
    using Recorrido::Diferencias;
    using Recorrido::EligeFila;
    using Recorrido::Enter;
    using Recorrido::Escoge;
    using Recorrido::EscribeDatos;
    using Recorrido::Guion;
    using Recorrido::IngresoAnual705;
    using Recorrido::kRuc;
    using Recorrido::Responde;
    using Recorrido::Ventas;

    // An item of a list on the identification pages, by its code at the far right.
    static void Item(FrmQVH& w, const char* combo, const char* codigo) {
        auto* c = w.findChild<QComboBox*>(QString::fromLatin1(combo));
        ASSERT_NE(c, nullptr) << combo;
        AlFrente(c);
        ASSERT_TRUE(c->isEnabled()) << combo << " is closed";
        // The list takes the focus as the user opens it.
        c->setFocus();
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
    // Hidden for good: an ancestor hidden that is no tab page.
    static bool OcultoDelTodo(const QWidget* c) {
        for (const QWidget* p = c; p && !p->isWindow(); p = p->parentWidget()) {
            const bool pagina = p->parentWidget() && qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
            if (p->isHidden() && !pagina) return true;
        }
        return false;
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
    // What the save writes into a stored row and not into the work row the
    // live window lists (the work tables are only read by the save): each
    // row's control number, a hidden column, and the court "1" of an
    // impairment destroyed before anyone but a justice of the peace.
    static bool DeLaGrabacion(const Grilla& g, int fila, const QString& columna) {
        if (columna.compare(QLatin1String("cnumero"), Qt::CaseInsensitive) == 0) return true;
        return g.objectName() == QLatin1String("grdDesmedros") && columna == QLatin1String("id_juzg_paz") &&
               g.Valor(fila, QStringLiteral("ind_destruccion")).toString().trimmed() != QLatin1String("2");
    }
    // The trial balance's import lists the whole chart, the result account
    // with it (always without amounts); a stored return's chart leaves that
    // account out, for its stored row holds 240-243, worked out again at
    // every opening.
    static bool CuentaDeResultado(const Grilla& g, int fila) {
        if (g.objectName() != QLatin1String("grdBalanceAPP")) return false;
        const QString codigo = g.Valor(fila, QStringLiteral("codigo")).toString().trimmed();
        if (codigo != QLatin1String("89") && codigo != QLatin1String("891")) return false;
        for (const QString& c : g.Columnas())
            if (c != QLatin1String("codigo") && c != QLatin1String("descrip") &&
                !g.Texto(fila, c).trimmed().isEmpty())
                return false;
        return true;
    }
    // A grid's rows as the user reads them, each on its own line, numbered,
    // so that a difference names its row; without what only the save writes
    // and, with `sinResultado`, without the result account.
    static QStringList FilasDeGrilla(const Grilla& g, bool sinResultado) {
        const Lectura& l = Lee(g);
        QStringList r;
        for (const auto& [resultado, fila] : l.filas)
            if (!sinResultado || !resultado) r << fila;
        return r;
    }
    // What a grid shows changes only when its query runs again (a reset of
    // its model), its rows or cells change, or its value lists or pictures
    // do: its rows are read again only then, for reading every cell of the
    // trial balance at every step is most of a generated road's time.
    struct Lectura {
        QString nombre;
        QHash<int, QList<QPair<QString, QString>>> listas;
        QHash<int, QString> formatos;
        QList<QPair<bool, QString>> filas;  // (the result account, the row)
        bool leida = false;  // and nothing changed since
    };
    static const Lectura& Lee(const Grilla& g) {
        static QHash<const QObject*, Lectura> lecturas;
        ModeloGrilla* m = g.Modelo();
        if (!lecturas.contains(m)) {
            const auto cambia = [m] { lecturas[m].leida = false; };
            QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, m, cambia);
            QObject::connect(m, &QAbstractItemModel::modelReset, m, cambia);
            QObject::connect(m, &QAbstractItemModel::layoutChanged, m, cambia);
            QObject::connect(m, &QAbstractItemModel::dataChanged, m, cambia);
            QObject::connect(m, &QAbstractItemModel::rowsInserted, m, cambia);
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, m, cambia);
            QObject::connect(m, &QAbstractItemModel::columnsInserted, m, cambia);
            QObject::connect(m, &QAbstractItemModel::columnsRemoved, m, cambia);
            QObject::connect(m, &QObject::destroyed, [m] { lecturas.remove(m); });
        }
        Lectura& l = lecturas[m];
        if (l.leida && l.nombre == g.objectName() && l.listas == m->listas && l.formatos == m->formatos) return l;
        const QStringList columnas = g.Columnas();
        QList<int> indices;
        for (const QString& c : columnas) indices << g.Columna(c);
        l.filas.clear();
        for (int i = 0; i < g.Filas(); ++i) {
            QStringList fila;
            for (int k = 0; k < columnas.size(); ++k)
                if (!DeLaGrabacion(g, i, columnas[k]))
                    fila << (indices[k] < 0 ? QString() : m->index(i, indices[k]).data().toString());
            l.filas.append({CuentaDeResultado(g, i), QStringLiteral("%1 #%2 {%3}")
                                                         .arg(g.objectName())
                                                         .arg(i, 4, 10, QLatin1Char('0'))
                                                         .arg(fila.join(u'|'))});
        }
        l.nombre = g.objectName();
        l.listas = m->listas;
        l.formatos = m->formatos;
        l.leida = true;
        return l;
    }
    // Everything the user sees on every page: each named control with its
    // text, its list's choice, its tick, whether it is greyed or hidden and
    // its background; each grid's rows; each tab's state.
    // A page the user cannot open shows nothing until an answer opens it:
    // its controls count by their own state (a handler that shows a hidden
    // page enables it), without their figures, texts, choices and ticks,
    // which there are what the save blanked or left out in the live window
    // and what the stored rows give in the reopened one. A control hidden
    // for good shows no text.
    // With `solo`, only what that page holds.
    static QStringList Estado(FrmQVH& w, const QWidget* solo = nullptr) {
        QStringList e;
        const QWidget* raiz = solo ? solo : &w;
        for (QWidget* c : raiz->findChildren<QWidget*>()) {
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
                // A frame hidden for good shows no choice (it keeps the one it held).
                if (b->isChecked() && !cerrada && !OcultoDelTodo(b)) s += QStringLiteral(" elegido");
            } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
                s += QStringLiteral(" [%1] de %2").arg(cerrada ? QStringLiteral("-") : cb->currentText().trimmed()).arg(cb->count());
            } else if (auto* le = qobject_cast<QLineEdit*>(c)) {
                const bool sinCifra = c->isHidden() || cerrada;
                s += QStringLiteral(" '%1' %2%3")
                         .arg(sinCifra ? QStringLiteral("-") : le->text(),
                              le->palette().color(QPalette::Active, QPalette::Base).name(),
                              // A greyed box takes no typing whether locked or not.
                              le->isReadOnly() && habilitado ? QStringLiteral(" bloqueado") : QString());
            } else if (auto* g = qobject_cast<Grilla*>(c)) {
                e << FilasDeGrilla(*g, true);
            }
            e << s;
        }
        for (QTabWidget* t : raiz->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                e << QStringLiteral("%1[%2]%3%4")
                         .arg(t->objectName())
                         .arg(i)
                         .arg(t->isTabEnabled(i) || !t->isTabVisible(i) ? QString() : QStringLiteral(" gris"),
                              t->isTabVisible(i) ? QString() : QStringLiteral(" oculta"));
        e.sort();
        return e;
    }
    // What the pages the user cannot open hold (their figures, texts,
    // choices, ticks and rows): what an answer that opens them again shows.
    static QStringList Cerradas(FrmQVH& w) {
        QStringList e;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            const QString n = c->objectName();
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || OcultoDelTodo(c) || !PaginaCerrada(c)) continue;
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) {
                if (b->isChecked()) e << n + QStringLiteral(" elegido");
            } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
                e << QStringLiteral("%1 [%2]").arg(n, cb->currentText().trimmed());
            } else if (auto* le = qobject_cast<QLineEdit*>(c)) {
                if (!qobject_cast<QComboBox*>(le->parentWidget())) e << QStringLiteral("%1 '%2'").arg(n, le->text());
            } else if (auto* g = qobject_cast<Grilla*>(c)) {
                e << FilasDeGrilla(*g, false);
            }
        }
        e.sort();
        return e;
    }
    // The control with the focus and, for a box, what it shows while it has it.
    static QString Foco() {
        QWidget* f = QApplication::focusWidget();
        if (!f) return QStringLiteral("foco: none");
        QString r = QStringLiteral("foco: ") +
                    (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName());
        if (auto* e = qobject_cast<QLineEdit*>(f)) r += QStringLiteral(" '%1'").arg(e->text());
        return r;
    }
    // A picture of the window (from Estado) without what tells whether the
    // user may change a control: a copy opened only to be read greys what
    // the working return opens.
    static QStringList LoEscrito(const QStringList& estado) {
        static const QRegularExpression marcas(QStringLiteral(" gris| bloqueado| #[0-9a-f]{6}"));
        QStringList r;
        for (QString s : estado) r << s.remove(marcas);
        return r;
    }
    // The return's stored rows: header, casillas, monthly rows and every
    // stored detail table, each row with every column.
    static QStringList Guardado() { return Salidas::Guardado(kRuc); }
    // The next question is answered "Si".
    void ContestaSi() { mensajes_->Responde(Msg::RSi); }
    void ContestaNo() { mensajes_->Responde(Msg::RNo); }
    // The header a save writes says what its casilla rows say: the amount to
    // pay is 180 plus 181 as stored (blank with neither), the rectification
    // flag is 805's, and a cheque names the bank of 015 and the number of 012.
    static void CabeceraYDetalleAcuerdan() {
        const QStringList cab = FilasConsulta(
            QStringLiteral("SELECT cheque, Efectivo, rectifica, bcolibrad, nrocheque FROM CAB WHERE doc_id_d = ?"), {kRuc});
        ASSERT_EQ(cab.size(), 1);
        const QStringList c = cab.front().split(u'|');
        ASSERT_EQ(c.size(), 5);
        const auto det = [](const char* casilla) {
            return dbBase.Valor(QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND casilla = ?"),
                                {kRuc, QString::fromLatin1(casilla)});
        };
        const QVariant d180 = det("180"), d181 = det("181");
        const QString saldo = d180.isValid() || d181.isValid()
                                  ? QString::number(d180.toString().toLongLong() + d181.toString().toLongLong())
                                  : QString();
        const std::string fila = cab.front().toStdString();
        EXPECT_EQ((c[0] + c[1]).trimmed(), saldo) << "CAB " << fila << ", DET 180 '" << d180.toString().toStdString()
                                                  << "', 181 '" << d181.toString().toStdString() << "'";
        EXPECT_EQ(c[2], det("805").toString()) << "CAB " << fila;
        if (det("599").toString() == QLatin1String("C")) {
            EXPECT_EQ(c[3].trimmed(), det("015").toString()) << "CAB " << fila;
            EXPECT_EQ(c[4].trimmed(), det("012").toString()) << "CAB " << fila;
        }
    }
    // Leaving a window that has nothing unsaved asks nothing.
    void Sale(FrmQVH& w) {
        mensajes_->Limpia();
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    }
};
