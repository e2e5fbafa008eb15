// The roads of a generated return that leave the declaration window: the
// save through "Salir", the module started again before a reopen, the
// windows of the casillas opened and compared, and a second taxpayer's
// return in the same installation.
#include <QLabel>

#include "Generada.h"
#include "Rutinas.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/ModeloCasillas.h"

namespace {

// What the user sees of a window over the declaration window: each named
// control's text, choice or mark, whether it takes input, and each grid's
// rows (without what only a save writes into them).
QStringList Cuadro(QDialog* d) {
    QStringList r{
        QStringLiteral("%1 «%2»").arg(QString::fromLatin1(d->metaObject()->className()), d->windowTitle())};
    for (QWidget* c : d->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        QString e;
        if (auto* t = qobject_cast<QLineEdit*>(c)) {
            if (qobject_cast<QComboBox*>(t->parentWidget())) continue;
            const auto* fecha = qobject_cast<CajaFecha*>(t);
            e = QStringLiteral("'%1'%2").arg(fecha ? fecha->Texto() : t->text(),
                                             t->isReadOnly() ? QStringLiteral(" bloqueado") : QString());
        } else if (auto* l = qobject_cast<QComboBox*>(c)) {
            e = QStringLiteral("[%1]").arg(l->currentText().simplified());
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!b->isCheckable()) continue;
            e = b->isChecked() ? QStringLiteral("elegido") : QString();
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            e = QStringLiteral("'%1'").arg(l->text());
        } else if (auto* g = qobject_cast<Grilla*>(c)) {
            for (int i = 0; i < g->Filas(); ++i) {
                QStringList fila;
                for (const QString& col : g->Columnas())
                    if (!VentanaPuntoFijo::DeLaGrabacion(*g, i, col)) fila << g->Texto(i, col);
                r << QStringLiteral("%1 #%2 {%3}")
                         .arg(n)
                         .arg(i, 4, 10, QLatin1Char('0'))
                         .arg(fila.join(u'|'));
            }
            continue;
        } else {
            continue;
        }
        r << QStringLiteral("%1 %2%3").arg(n, e, c->isEnabled() ? QString() : QStringLiteral(" gris"));
    }
    return r;
}

// The casilla a box of the declaration window stands for, 0 for another control.
int NumeroDe(const QWidget* c) {
    const QString n = c->objectName();
    return n.startsWith(QLatin1String("txtValor(")) ? n.mid(9, n.size() - 10).toInt() : 0;
}

}  // namespace

void Abandona(QDialog* d) {
    for (int i = 0; i < 3 && d->isVisible(); ++i) {
        QPushButton* salir = nullptr;
        for (const char* t : {"Cancelar", "Salir", "Cerrar", "Retornar"})
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (!salir && b->isVisible() && b->isEnabled() &&
                    b->text().remove(u'&').simplified() == QLatin1String(t))
                    salir = b;
        if (salir)
            QTest::mouseClick(salir, Qt::LeftButton);
        else
            QTest::keyClick(d, Qt::Key_Escape);
    }
}

bool Generada::GrabaAlSalir(FrmQVH& w, const std::function<void()>& antes) {
    antes();
    mensajes_->Limpia();
    mensajes_->respuestas.clear();
    mensajes_->Responde(Msg::RSi);
    Nota(QStringLiteral("\"Salir\", asked whether to keep the changes, answered \"Sí\""));
    w.hoy = hoy_;
    // Work that changed nothing since the last save (every step of it
    // refused or taken back) leaves nothing to ask about.
    const bool cambio = w.AlgunCambio();
    Pulsa(&w, QStringLiteral("CmdCancelar"));
    mensajes_->respuestas.clear();
    const QString dicho = mensajes_->Textos(QStringLiteral("» «"));
    if (!dicho.isEmpty()) pasos_.last() += QStringLiteral("\n      told «%1»").arg(dicho);
    if (!cambio) {
        Nota(QStringLiteral("nothing changed since the save: the window closed with no question"));
        EXPECT_FALSE(w.isVisible()) << "\"Salir\" with nothing changed left the window open";
        EXPECT_TRUE(dicho.isEmpty()) << "\"Salir\" with nothing changed said: " << dicho.toStdString();
        return !w.isVisible();
    }
    if (w.isVisible()) {
        Nota(QStringLiteral("the window stays open: the return saved with \"Grabar\" instead"));
        return false;
    }
    EXPECT_TRUE(dicho.contains(QLatin1String("fue grabada")))
        << "\"Salir\" answered \"Sí\" closed the window without a save: " << dicho.toStdString();
    return true;
}

void Generada::Reinicia() {
    Nota(QStringLiteral("the module left with \"Salir\" and started again"));
    MDIFrm::FijaFin([] {});
    {
        // The module that saved the return: its main window, left with "Salir".
        MDIFrm antes;
        antes.Ejecuta(QStringLiteral("mnuSalir"));
    }
    EXPECT_FALSE(dbBase.EstaAbierta()) << "the database stays open after \"Salir\"";
    // A new start reads KV000.INI and opens the database from its file.
    principal_ = std::make_unique<MDIFrm>();
    principal_->Form_Load();
    ASSERT_TRUE(dbBase.EstaAbierta()) << "the module started again has no database";
    Alcanza(QStringLiteral("restarted"));
}

QMap<int, QStringList> Generada::VentanasDeCasillas(FrmQVH& w) {
    QMap<int, QStringList> r;
    const QStringList guardado = Guardado();
    const QStringList filas = LoEntrado(w).filas;
    // The change flag is not compared: the key that opens an assistant marks
    // the return changed, as any key typed in a box does.
    for (int n : Casillas::ListaCasillas()) {
        CajaImporte* c = w.txtValor(n);
        if (!Casillas::EsAsistente(n) || !c || !Abierto(c)) continue;
        // Only a casilla that holds something: an empty one opens on nothing.
        const QString t = c->text().trimmed();
        if (t.isEmpty() || t == QLatin1String("0")) continue;
        QApplication::setActiveWindow(&w);
        VeA(c);
        if (!c->isVisible()) continue;
        QStringList cuadro;
        const QStringList antes = Visto(w);
        PorDefecto([&](QDialog* d) {
            cuadro << Cuadro(d);
            Abandona(d);
        });
        mensajes_->Limpia();
        mensajes_->respuestas.clear();
        for (int i = 0; i < 3; ++i) mensajes_->Responde(Msg::RNo);
        Enfoca(c);
        QTest::keyClick(c, Qt::Key_Return);
        c->clearFocus();
        PorDefecto({});
        mensajes_->respuestas.clear();
        // Each window on its own: the one that changes something names itself.
        const QStringList ahora = Visto(w);
        EXPECT_TRUE(ahora == antes) << "opening and leaving the window of casilla " << n
                                    << " changed what the window shows:\n"
                                    << Diferencias(antes, ahora);
        for (const MensajeGrabado& m : mensajes_->mensajes)
            cuadro << QStringLiteral("told «%1»").arg(m.texto);
        r.insert(n, cuadro);
    }
    if (!r.isEmpty())
        Nota(QStringLiteral("the windows of casillas %1 opened with Enter, looked at and left").arg([&] {
            QStringList l;
            for (int n : r.keys()) l << QString::number(n);
            return l.join(QStringLiteral(", "));
        }()));
    EXPECT_TRUE(Guardado() == guardado) << "opening and leaving the casillas' windows stored something:\n"
                                        << Diferencias(guardado, Guardado());
    const QStringList filasDespues = LoEntrado(w).filas;
    EXPECT_TRUE(filasDespues == filas) << "opening and leaving the casillas' windows changed the rows:\n"
                                       << Diferencias(filas, filasDespues);
    return r;
}

void Generada::ModificaDe(const QString& ruc, std::function<void(FrmQVH&)> g) {
    AlMostrar(QStringLiteral("FrmContAbrir"), [ruc](QDialog* lista) {
        auto* grd = Hijo<Grilla>(lista, QStringLiteral("grdContrib"));
        ASSERT_NE(grd, nullptr);
        EligeFila(grd, grd->Columnas().value(0), ruc);
        Pulsa(lista, QStringLiteral("CmdOpciones(0)"));
        Pulsa(lista, QStringLiteral("CmdOpciones(1)"));
    });
    AlMostrar<FrmQVH>(QStringLiteral("FrmQVH"), std::move(g));
    AbreVentana(QStringLiteral("FrmContAbrir"), {{"iOpcion", 1}});
}

void Generada::OtroContribuyente() {
    const QStringList primero = Guardado();
    const QString enviadas = QStringLiteral("SELECT * FROM HCAB WHERE doc_id_d = ? ORDER BY correl");
    const QStringList copias = Filas(enviadas, {kRuc});
    QString ruc;
    Registro r;
    bool grabada = false;
    // What the user entered in the first taxpayer's return is not this window's.
    const OtraVentana otra(*this);
    DeclaracionNueva([&](FrmQVH& w) {
        QStringList otros;
        for (int i = 0; i < w.CmbRuc->count(); ++i)
            if (const QString t = w.CmbRuc->itemText(i).trimmed(); t.size() > 11 && !t.startsWith(kRuc))
                otros << t;
        if (otros.isEmpty()) {
            ADD_FAILURE() << "the installation lists no other taxpayer";
            return Pulsa(&w, QStringLiteral("CmdCancelar"));
        }
        const QString item = azar_->De(otros);
        ruc = item.left(11);
        Nota(QStringLiteral("\"Nueva declaración\", another taxpayer: %1").arg(item));
        Escoge(w.CmbRuc, item);
        RespondeIdentificacion(w);
        if (HasFatalFailure()) return Pulsa(&w, QStringLiteral("CmdCancelar"));
        // A few figures on the pages beyond the first.
        QList<CajaImporte*> cajas;
        for (CajaImporte* c : w.findChildren<CajaImporte*>()) {
            const int n = NumeroDe(c);
            const auto p = Pestanas(c);
            if (n && !Casillas::EsAsistente(n) && Abierto(c) && !p.isEmpty() && p.front().first == w.SSTab1 &&
                p.front().second != 0)
                cajas << c;
        }
        azar_->Baraja(cajas);
        for (CajaImporte* c : cajas.mid(0, 3 + azar_->Hasta(4))) {
            if (!Abierto(c)) continue;
            const QString t = azar_->Digitos(3 + azar_->Hasta(5));
            VeA(c);
            Nota(QStringLiteral("%1: casilla %2 ← '%3'").arg(Donde(c)).arg(NumeroDe(c)).arg(t));
            Enfoca(c);
            c->selectAll();
            QTest::keyClicks(c, t);
            c->clearFocus();
        }
        const int antes =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        GrabaGenerada(w, [&] {
            ClicEnPestana(w.SSTab1, 0);
            r = Registra(w);
        });
        grabada =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == antes;
        mensajes_->alMostrar = {};
        SaleSinGrabar(w);
    });
    if (ruc.isEmpty()) return;
    ASSERT_TRUE(grabada) << "the second taxpayer's return is not saved";
    // From now on its stored rows are watched with the first one's.
    otrosRuc_ << ruc;
    const QStringList segundo = Salidas::Guardado(ruc);
    EXPECT_FALSE(segundo.isEmpty()) << "the second taxpayer's return stored nothing";
    Nota(QStringLiteral("the return of %1 reopened and left").arg(ruc));
    ModificaDe(ruc, [&](FrmQVH& w) {
        EXPECT_FALSE(w.AlgunCambio()) << "[the second taxpayer] reopened, the return says it has changes";
        const Registro e = Registra(w);
        EXPECT_TRUE(e.vista == r.vista) << "[the second taxpayer] reopened, the pages visited in order:\n"
                                        << Diferencias(r.vista, e.vista);
        EXPECT_TRUE(e.cerradas == r.cerradas)
            << "[the second taxpayer] reopened, what the closed pages hold:\n"
            << Diferencias(r.cerradas, e.cerradas);
        SaleSinGrabar(w);
    });
    EXPECT_TRUE(Salidas::Guardado(ruc) == segundo) << "[the second taxpayer] opened and left:\n"
                                                   << Diferencias(segundo, Salidas::Guardado(ruc));
    EXPECT_TRUE(Guardado() == primero) << "the second taxpayer's return changed the first one:\n"
                                       << Diferencias(primero, Guardado());
    EXPECT_EQ(Filas(enviadas, {kRuc}), copias)
        << "the second taxpayer's return changed the first one's sent copies";
    Alcanza(QStringLiteral("second taxpayer"));
}
