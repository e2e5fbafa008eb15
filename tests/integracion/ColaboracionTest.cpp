// A collaboration contract as the user records it: the question answered
// "Si", the contract opened from the declaration window's grid, its members
// added in their own dialog, one of them deleted, the contract accepted;
// "Grabar", reopened: the contract and the member that remains.
#include <QAction>
#include <QKeyEvent>
#include <QRadioButton>

#include "OpcionSiNo.h"
#include "Recorrido.h"
#include "frmPreview.h"

namespace {

Llena Miembro(const char* tipo, const char* numero, const char* nombre, const char* porcentaje, int rol) {
    return [=](QDialog* d) {
        Lista(d, "cboTipoDoc", QString::fromLatin1(tipo));
        Caja(d, "txtNumDoc", QString::fromLatin1(numero));
        Caja(d, "txtDesNomRazon", QString::fromLatin1(nombre));
        Caja(d, "txtPorcentaje", QString::fromLatin1(porcentaje));
        auto* o = Hijo<OpcionSiNo>(d, QStringLiteral("Optipopart"));
        ASSERT_NE(o, nullptr);
        QRadioButton* b = o->Boton(rol);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    };
}

class Colaboracion : public Recorrido {};

TEST_F(Colaboracion, ElContratoYSusMiembrosVuelvenComoSeDejaron) {
    DeclaracionGuardada();
    QStringList contratoVisto;
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptColab", 1);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [this](QDialog* cab) {
            Caja(cab, "txtDescripcion", QStringLiteral("consorcio norte"));
            AlMostrar(QStringLiteral("frmColabEmpresarial"), [this](QDialog* d) {
                Miembro("06", "20600000013", "operadora sa", "60", 0)(d);
                Pulsa(d, QStringLiteral("CmdGrabar"));
                Miembro("01", "12345678", "ana", "40", 1)(d);
                Pulsa(d, QStringLiteral("CmdGrabar"));
                EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
                Pulsa(d, QStringLiteral("CmdCancelar"));
            });
            mensajes_->Limpia();
            Pulsa(cab, QStringLiteral("cmdColabEmp(0)"));
            Grilla* miembros = Hijo<Grilla>(cab, QStringLiteral("grdColabEmpresarial"));
            ASSERT_EQ(miembros->Filas(), 2);
            EligeFila(miembros, QStringLiteral("nro_doc"), QStringLiteral("12345678"));
            mensajes_->Responde(Msg::RSi);
            Pulsa(cab, QStringLiteral("cmdColabEmp(2)"));
            EXPECT_EQ(miembros->Filas(), 1);
            Pulsa(cab, QStringLiteral("cmdColabEmp(3)"));
        });
        Pulsa(&w, QStringLiteral("cmdColabEmp(0)"));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
        for (const QString& c : g->Columnas()) contratoVisto << g->Texto(0, c);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT cod_contrato, des_contrato FROM FQVUCOLCAB")), QStringList{"1|CONSORCIO NORTE"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT cod_contrato, nro_doc, tipo, por_participacion FROM FQVUCOLDET")),
              QStringList{"1|20600000013|0|60.00"});
    Modifica([&](FrmQVH& w) {
        EXPECT_EQ(w.Opcion(QStringLiteral("OptColab"))->Seleccion(), 1);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
        ASSERT_EQ(g->Filas(), 1);
        QStringList visto;
        for (const QString& c : g->Columnas()) visto << g->Texto(0, c);
        EXPECT_EQ(visto, contratoVisto);
        EXPECT_FALSE(w.AlgunCambio());
        // The contract opened again shows its member.
        AlFrente(g);
        EligeFila(g, QStringLiteral("cod_contrato"), QStringLiteral("1"));
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [](QDialog* cab) {
            EXPECT_EQ(Hijo<QLineEdit>(cab, QStringLiteral("txtDescripcion"))->text(), QStringLiteral("CONSORCIO NORTE"));
            Grilla* miembros = Hijo<Grilla>(cab, QStringLiteral("grdColabEmpresarial"));
            ASSERT_EQ(miembros->Filas(), 1);
            EXPECT_EQ(miembros->Texto(0, QStringLiteral("nro_doc")).trimmed(), QStringLiteral("20600000013"));
            // A contract opened to be changed stays open after "&Aceptar"; "&Salir" leaves it.
            Pulsa(cab, QStringLiteral("cmdColabEmp(3)"));
            EXPECT_TRUE(cab->isVisible());
            Pulsa(cab, QStringLiteral("cmdColabEmp(4)"));
        });
        Pulsa(&w, QStringLiteral("cmdColabEmp(1)"));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// A party's share imported as a file may write it ("12.5", "87.5"): it is
// stored in the one form the windows keep (two decimals), the contract's
// list shows it, and the party's own dialog opens with it and saves it
// unchanged.
TEST_F(Colaboracion, LaParticipacionImportadaSeLeeComoLaGrabaLaVentana) {
    DeclaracionGuardada();
    const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("COLABORA.TXT");
    EscribeDatos(archivo,
                 "1|Consorcio Norte|6|20600000013|Operadora|12.5|0|\r\n"
                 "1|Consorcio Norte|1|12345678|Ana|87.5|1|\r\n");
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptColab", 1);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                  [archivo](QDialog* d) { ImportaArchivo(d, archivo); });
        Pulsa(&w, QStringLiteral("cmdColabEmp(3)"));
        ASSERT_EQ(g->Filas(), 1) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->Textos(), QStringLiteral("Carga satisfactoria"));
        mensajes_->Limpia();
        EXPECT_EQ(
            Filas(QStringLiteral("SELECT nro_doc, por_participacion FROM TMPFQVUCOLDET ORDER BY nro_doc")),
            QStringList({"12345678|87.50", "20600000013|12.50"}));
        EligeFila(g, QStringLiteral("cod_contrato"), QStringLiteral("1"));
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [this](QDialog* cab) {
            Grilla* miembros = Hijo<Grilla>(cab, QStringLiteral("grdColabEmpresarial"));
            ASSERT_EQ(miembros->Filas(), 2);
            EligeFila(miembros, QStringLiteral("nro_doc"), QStringLiteral("20600000013"));
            EXPECT_EQ(miembros->Texto(QStringLiteral("por_participacion")).trimmed(),
                      QStringLiteral("12.50"));
            AlMostrar(QStringLiteral("frmColabEmpresarial"), [this](QDialog* d) {
                EXPECT_EQ(Hijo<QLineEdit>(d, QStringLiteral("txtPorcentaje"))->text(),
                          QStringLiteral("12.50"));
                Pulsa(d, QStringLiteral("CmdGrabar"));
                EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
                if (d->isVisible()) Pulsa(d, QStringLiteral("CmdCancelar"));
            });
            Pulsa(cab, QStringLiteral("cmdColabEmp(1)"));
            Pulsa(cab, QStringLiteral("cmdColabEmp(4)"));
        });
        Pulsa(&w, QStringLiteral("cmdColabEmp(1)"));
        EXPECT_EQ(
            Filas(QStringLiteral("SELECT nro_doc, por_participacion FROM TMPFQVUCOLDET ORDER BY nro_doc")),
            QStringList({"12345678|87.50", "20600000013|12.50"}));
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
}

// What a spreadsheet's autocorrection types in place of "-", "'" and '"' is
// no character of a name on any road: the party's name box does not take
// it as it is typed, and the import refuses the line, its report (in the
// viewer) naming the character.
class CaracterDeNombre : public Colaboracion, public ::testing::WithParamInterface<const char*> {
protected:
    // A box typed key by key; a character no key of QTest's table types
    // (the dash, the curly quotes) comes as the key event a keyboard
    // layout or a compose sequence gives: no key code, the character as text.
    static void Escribe(QDialog* d, const char* nombre, const QString& t) {
        auto* c = Hijo<QLineEdit>(d, QString::fromLatin1(nombre));
        ASSERT_NE(c, nullptr) << nombre;
        c->setFocus();
        for (const QChar x : t) {
            if (x.unicode() < 0x80) {
                QTest::keyClick(c, x.toLatin1());
                continue;
            }
            QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(x));
            QApplication::sendEvent(c, &pulsa);
            QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(x));
            QApplication::sendEvent(c, &suelta);
        }
    }
};

TEST_P(CaracterDeNombre, NingunCaminoLoToma) {
    const QString c = QString::fromUtf8(GetParam());
    DeclaracionGuardada();
    const QString archivo = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("COLABORA.TXT");
    EscribeDatos(archivo, (QStringLiteral("1|Consorcio Norte|6|20600000013|Operadora ") + c +
                           QStringLiteral("Sur|60|0|\r\n"))
                              .toUtf8());
    QString tecleado, informe;
    AlMostrar(QStringLiteral("frmPreview"), [&](QDialog* d) {
        for (const HojaPantalla& h : qobject_cast<frmPreview*>(d)->Documento().hojas)
            for (const LineaMarcado& l : h.lineas)
                if (l.tipo == LineaMarcado::Texto) informe += l.texto + u' ';
        d->findChild<QAction*>(QStringLiteral("tlbPrevia(5)"))->trigger();  // "Salir"
    });
    Modifica([&](FrmQVH& w) {
        Responde(w, "OptColab", 1);
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdColabEmpresarial"));
        ASSERT_NE(g, nullptr);
        AlFrente(g);
        AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                  [archivo](QDialog* d) { ImportaArchivo(d, archivo); });
        Pulsa(&w, QStringLiteral("cmdColabEmp(3)"));
        EXPECT_EQ(g->Filas(), 0);
        AlMostrar(QStringLiteral("frmcabEmpresarial"), [&](QDialog* cab) {
            Escribe(cab, "txtDescripcion", QStringLiteral("consorcio ") + c + QStringLiteral("norte"));
            EXPECT_EQ(Hijo<QLineEdit>(cab, QStringLiteral("txtDescripcion"))->text(),
                      QStringLiteral("CONSORCIO NORTE"));
            AlMostrar(QStringLiteral("frmColabEmpresarial"), [&](QDialog* d) {
                Escribe(d, "txtDesNomRazon", QStringLiteral("operadora ") + c + QStringLiteral("sur"));
                tecleado = Hijo<QLineEdit>(d, QStringLiteral("txtDesNomRazon"))->text();
                mensajes_->Responde(Msg::RNo);
                Pulsa(d, QStringLiteral("CmdCancelar"));
            });
            Pulsa(cab, QStringLiteral("cmdColabEmp(0)"));
            mensajes_->Responde(Msg::RNo);
            Pulsa(cab, QStringLiteral("cmdColabEmp(4)"));
        });
        Pulsa(&w, QStringLiteral("cmdColabEmp(0)"));
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(tecleado, QStringLiteral("OPERADORA SUR"));
    EXPECT_TRUE(informe.simplified().contains(QStringLiteral("El campo 5 tiene el carácter \"") + c +
                                              QStringLiteral("\", que un nombre no admite.")))
        << informe.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Autocorreccion, CaracterDeNombre,
                         ::testing::Values("\u2013", "\u2018", "\u2019", "\u201C", "\u201D"),
                         [](const auto& i) { return "C" + std::to_string(i.index); });

}  // namespace
