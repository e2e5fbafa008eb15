// An importer as the user reaches it: the "&Importar" button of a grid of
// the declaration window, the file picked in the importer's list, "&Aceptar";
// the rows in the grid, saved with the return and back when it is reopened.
// A file with a refused line changes nothing.
#include <QDir>
#include <QFile>
#include <QListWidget>

#include "Recorrido.h"
#include "importacion/VentanaImportacion.h"

namespace {

const QString kR1 = QStringLiteral("20456789014");
const QString kR2 = QStringLiteral("10123456781");

class Importacion : public Recorrido {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
    }
    void TearDown() override {
        VentanaImportacion::FijaCarpetaInicial(QString());
        Recorrido::TearDown();
    }
    QString Archivo() const { return QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("GASTOSREP.TXT"); }
    void Escribe(const QByteArray& texto) {
        QFile f(carpeta_ + u'/' + Archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    // "&Importar" of the representation expenses; the file clicked in the list, then "&Aceptar".
    void Importa(FrmQVH& w) {
        AlMostrar(QStringLiteral("frmImportarGastoPresent"), [this](QDialog* d) {
            auto* v = qobject_cast<VentanaImportacion*>(d);
            ASSERT_NE(v, nullptr);
            bool hallado = false;
            for (int i = 0; i < v->flFiles->count(); ++i)
                if (v->flFiles->item(i)->text() == Archivo()) {
                    QTest::mouseClick(v->flFiles->viewport(), Qt::LeftButton, {},
                                      v->flFiles->visualItemRect(v->flFiles->item(i)).center());
                    hallado = true;
                }
            ASSERT_TRUE(hallado) << "the file is not in the importer's list";
            QTest::mouseClick(v->cmdTransferir, Qt::LeftButton);
        });
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdgastosPresent"));
        AlFrente(g);
        Pulsa(&w, QStringLiteral("cmdgastopresent(0)"));
    }
    static QStringList Vista(Grilla* g) {
        QStringList r;
        for (int i = 0; i < g->Filas(); ++i) r << g->Texto(i, QStringLiteral("nro_doc")) + u'|' + g->Texto(i, QStringLiteral("mto_anual"));
        r.sort();
        return r;
    }
    QString carpeta_;
};

TEST_F(Importacion, LoImportadoSeGrabaYVuelveYUnArchivoMaloNoCambiaNada) {
    DeclaracionGuardada();
    Escribe((kR1 + "|Empresa Uno|1500|\r\n" + kR2 + "|JUAN PEÑA|200|\r\n").toUtf8());
    const QStringList importadas = {kR2 + "|200", kR1 + "|1,500"};
    Modifica([&](FrmQVH& w) {
        Importa(w);
        EXPECT_TRUE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria"))) << mensajes_->Textos().toStdString();
        EXPECT_EQ(Vista(w.findChild<Grilla*>(QStringLiteral("grdgastosPresent"))), importadas);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM FQVTGASREP ORDER BY nro_doc")),
              (QStringList{kR2 + "|JUAN PEÑA|200", kR1 + "|EMPRESA UNO|1500"}));
    // A file with one refused line: nothing of it is kept, the report is shown.
    Escribe((kR1 + "|Nueva|10|\r\n" + kR2 + "|Otra|0|\r\n").toUtf8());
    Modifica([&](FrmQVH& w) {
        Grilla* g = w.findChild<Grilla*>(QStringLiteral("grdgastosPresent"));
        EXPECT_EQ(Vista(g), importadas);
        mostradas.clear();
        Importa(w);
        EXPECT_TRUE(mostradas.contains(QStringLiteral("frmPreview"))) << mostradas.join(u',').toStdString();
        EXPECT_FALSE(mensajes_->Contiene(QStringLiteral("Carga satisfactoria")));
        EXPECT_EQ(Vista(g), importadas);
        Graba(w);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
    });
    EXPECT_EQ(Filas(QStringLiteral("SELECT nro_doc, des_razon, mto_anual FROM FQVTGASREP ORDER BY nro_doc")),
              (QStringList{kR2 + "|JUAN PEÑA|200", kR1 + "|EMPRESA UNO|1500"}));
}

}  // namespace
