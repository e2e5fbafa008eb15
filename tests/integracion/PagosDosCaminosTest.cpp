// Casilla 128's months reach TMPACTA by two roads: the payment archive window
// "Importar Pagos a Cuenta" (seven fields a line) and casilla 128's own
// importer, opened from its assistant's "&Importar" (six fields). Whatever a
// month's amount is written as, both roads keep the same row, in one form,
// or both leave the month out and say so; the assistant then shows the
// figure stored, never another one it reads from the text.
#include "ImportaPagos.h"
#include "Recorrido.h"

namespace {

struct CasoMonto {
    const char* escrito;
    const char* guardado;  // nullptr: the month is left out
    const char* mostrado;  // the figure the assistant's first box shows, without separators
};
void PrintTo(const CasoMonto& c, std::ostream* os) { *os << c.escrito; }

// The payment archive window's folder and taxpayer.
class PagosACuenta : public Recorrido {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        ImportadorPagos::FijaCarpetaPrograma(Carpeta() + QStringLiteral("datos"));
        sRucActual = kRuc;
    }
    void TearDown() override {
        ImportadorPagos::FijaCarpetaPrograma(QString());
        Recorrido::TearDown();
    }
    static QString Archivo() { return QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("128.TXT"); }
    static QStringList Meses() {
        return Filas(QStringLiteral(
            "SELECT per_pag, saluti, pago_r FROM TMPACTA WHERE tipo_asist = '4' ORDER BY per_pag"));
    }
    // Casilla 128's assistant as its casilla opens it: the figure its first
    // month shows (grouped or not, as the focus has it).
    QString Muestra128(const std::function<void(QDialog*)>& antes = {}) {
        QString visto;
        AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
            if (antes) antes(a);
            visto = Hijo<QLineEdit>(a, QStringLiteral("TxtUtilSaldo(1)"))->text().remove(u',');
            Pulsa(a, QStringLiteral("cmdCerrar"));
        });
        AbreDetalle(kRuc, 1, QStringLiteral("frmanexo128"));
        return visto;
    }
};

class DosCaminos : public PagosACuenta, public ::testing::WithParamInterface<CasoMonto> {};

TEST_P(DosCaminos, ElMismoMesPorLasDosVentanas) {
    const CasoMonto& c = GetParam();
    const QByteArray m = c.escrito;
    const QStringList esperados =
        c.guardado
            ? QStringList{QStringLiteral("201901|") + QString::fromUtf8(c.guardado) + u'|', "201902||7"}
            : QStringList{"201902||7"};

    // The payment archive window.
    EscribeDatos(Archivo(), "201901|" + m + "||||||\r\n201902||||||7|\r\n");
    AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
        Pulsa(d, QStringLiteral("CmdGrabar"));
        Pulsa(d, QStringLiteral("CmdCancelar"));
    });
    AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
    EXPECT_EQ(Meses(), esperados);
    QString avisos = QStringLiteral("La importación ha terminado satisfactoriamente");
    if (!c.guardado)
        avisos += QStringLiteral("\nNo se importaron estas líneas del archivo:\nLínea 1: el importe \"") +
                  QString::fromUtf8(m) +
                  QStringLiteral("\" del campo 2 (Utilización del saldo a favor) no es un importe entero.");
    EXPECT_EQ(mensajes_->Textos(), avisos);
    EXPECT_EQ(Muestra128(), QString::fromUtf8(c.mostrado));

    // Casilla 128's own importer, from the assistant.
    Ejecuta(QStringLiteral("DELETE FROM TMPACTA"));
    mensajes_->Limpia();
    EscribeDatos(Archivo(), "201901|" + m + "|||||\r\n201902|||||7|\r\n");
    QStringList importados;
    const QString visto = Muestra128([&](QDialog* a) {
        AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                  [](QDialog* d) { ImportaArchivo(d, Archivo()); });
        Pulsa(a, QStringLiteral("CmdImportar"));
        importados = Meses();
    });
    EXPECT_EQ(visto, QString::fromUtf8(c.mostrado));
    EXPECT_EQ(importados, esperados);
    EXPECT_EQ(Meses(), QStringList());  // the assistant left with "Cancelar" keeps nothing of the import
    EXPECT_EQ(mostradas.contains(QStringLiteral("frmPreview")), !c.guardado);  // the report of a refused line
}

INSTANTIATE_TEST_SUITE_P(Pagos, DosCaminos,
                         ::testing::Values(CasoMonto{"1E3", nullptr, ""}, CasoMonto{"1.5E3", nullptr, ""},
                                           CasoMonto{"1E+300", nullptr, ""}, CasoMonto{"(100)", nullptr, ""},
                                           CasoMonto{"1.5", nullptr, ""}, CasoMonto{"1,2", nullptr, ""},
                                           CasoMonto{"12,34", nullptr, ""}, CasoMonto{"1D2", nullptr, ""},
                                           CasoMonto{"-0.0", nullptr, ""}, CasoMonto{"NaN", nullptr, ""},
                                           CasoMonto{"-0", "0", "0"}, CasoMonto{"+05", "5", "5"},
                                           CasoMonto{"007", "7", "7"}, CasoMonto{"45,000", "45000", "45000"},
                                           CasoMonto{"-1,234", "-1234", "-1234"},
                                           // The minus sign Gnumeric writes in a UTF-8 text file.
                                           CasoMonto{"\u22121,234", "-1234", "-1234"},
                                           // Fourteen digits, which with February's 7 casilla 128 holds: it
                                           // keeps its total negative, in fifteen characters.
                                           CasoMonto{"99999999999990", "99999999999990", "99999999999990"}),
                         [](const auto& i) {
                             std::string n;
                             for (const char c : std::string(i.param.escrito))
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return "M" + n + "_" + std::to_string(i.index);
                         });

// A month written without amounts holds no payment: on both roads the row
// the month had goes and none comes, also once the assistant is accepted.
// "Importar Pagos a Cuenta" replaces every month, so a file of that month
// alone leaves none; casilla 128's importer replaces the months it names.
struct CasoMesVacio {
    const char* nombre;
    const char* meses;      // period and amount paid of each line ("201905|" has no amount)
    QStringList cuenta;     // what "Importar Pagos a Cuenta" leaves
    QStringList asistente;  // what casilla 128's importer leaves, accepted
};
void PrintTo(const CasoMesVacio& c, std::ostream* os) { *os << c.nombre; }

class MesVacio : public PagosACuenta, public ::testing::WithParamInterface<CasoMesVacio> {
protected:
    static QStringList Pagados() {
        return Filas(
            QStringLiteral("SELECT per_pag, pago_r FROM TMPACTA WHERE tipo_asist = '4' ORDER BY per_pag"));
    }
    static void MesesAntes() {
        Ejecuta(QStringLiteral("DELETE FROM TMPACTA"));
        Ejecuta(QStringLiteral(
            "INSERT INTO TMPACTA (per_pag, pago_r, tipo_asist, factor) VALUES ('201905', '500', "
            "'4', 1), ('201907', '70', '4', 1)"));
    }
    // The file of one road: each line's period, blank amounts before the
    // amount paid (`blancos` of them), the amount paid.
    static QByteArray Lineas(int blancos) {
        QByteArray t;
        for (const QString& m : QString::fromLatin1(GetParam().meses).split(u',')) {
            const QStringList p = m.split(u'|');
            t += p[0].toLatin1() + QByteArray(blancos + 1, '|') + p[1].toLatin1() + "|\r\n";
        }
        return t;
    }
};

TEST_P(MesVacio, SuFilaSeVaPorLosDosCaminos) {
    const CasoMesVacio& c = GetParam();
    MesesAntes();
    EscribeDatos(Archivo(), Lineas(5));
    AlMostrar(QStringLiteral("FrmImportar"), [](QDialog* d) {
        Pulsa(d, QStringLiteral("CmdGrabar"));
        Pulsa(d, QStringLiteral("CmdCancelar"));
    });
    AbreDetalle(kRuc, 1, QStringLiteral("FrmImportar"));
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_EQ(Pagados(), c.cuenta);

    MesesAntes();
    mensajes_->Limpia();
    EscribeDatos(Archivo(), Lineas(4));
    AlMostrar(QStringLiteral("FrmAnexo128"), [this](QDialog* a) {
        AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                  [](QDialog* d) { ImportaArchivo(d, Archivo()); });
        Pulsa(a, QStringLiteral("CmdImportar"));
        Pulsa(a, QStringLiteral("CmdGrabar"));
    });
    AbreDetalle(kRuc, 1, QStringLiteral("frmanexo128"));
    EXPECT_EQ(mensajes_->Textos(), QStringLiteral("Carga satisfactoria"));
    EXPECT_EQ(Pagados(), c.asistente);
}

INSTANTIATE_TEST_SUITE_P(Pagos, MesVacio,
                         ::testing::Values(CasoMesVacio{"ConOtroMes",
                                                        "201905|,201906|100",
                                                        {"201906|100"},
                                                        {"201906|100", "201907|70"}},
                                           CasoMesVacio{"Solo", "201905|", {}, {"201907|70"}}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The same months of casilla 128 as a text file and as the workbook a user
// keeps (its sixteen month rows, the later ones empty), each imported
// through the assistant's "&Importar", accepted and saved: the same rows in
// TMPACTA and in ACTA, no month the file does not bring.
class TextoYLibro : public Recorrido, public ::testing::WithParamInterface<const char*> {
protected:
    QStringList Importa128(const QString& archivo) {
        QStringList trabajo;
        Modifica([&](FrmQVH& w) {
            AlMostrar(QStringLiteral("FrmAnexo128"), [&](QDialog* a) {
                AlMostrar(QStringLiteral("frmImportarGastoPresent"),
                          [archivo](QDialog* d) { ImportaArchivo(d, archivo); });
                Pulsa(a, QStringLiteral("CmdImportar"));
                trabajo = Filas(kMeses.arg(QLatin1String("TMPACTA")));
                Pulsa(a, QStringLiteral("CmdGrabar"));
            });
            Enter(w, 128);
            Graba(w);
            Pulsa(&w, QStringLiteral("CmdCancelar"));
        });
        return trabajo;
    }
    const QString kMeses = QStringLiteral(
        "SELECT per_pag, saluti, compen, pago_iean, otrcre, pago_r, tipo_asist FROM %1 ORDER BY per_pag");
};

TEST_P(TextoYLibro, LosMismosMesesDejanLasMismasFilas) {
    DeclaracionGuardada();
    const QString nombre = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("128");
    EscribeDatos(nombre + QStringLiteral(".TXT"),
                 "201901|0|0|0|0|9000|\r\n201902|0|0|0|0|10250|\r\n201903|100|0|0|0|2000|\r\n");
    const QStringList texto = Importa128(nombre + QStringLiteral(".TXT"));
    const QStringList acta = Filas(kMeses.arg(QLatin1String("ACTA")));
    EXPECT_EQ(acta, (QStringList{"201901|0|0|0|0|9000|4", "201902|0|0|0|0|10250|4", "201903|100|0|0|0|2000|4"}));
    EXPECT_EQ(texto, acta);

    Ejecuta(QStringLiteral("DELETE FROM ACTA"));
    QFile::remove(Carpeta() + QStringLiteral("datos/") + nombre + QStringLiteral(".TXT"));
    QFile libro(QStringLiteral(ORV_FIXTURES_DIR "/libros/propios/%1/meses128.xls").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(libro.open(QIODevice::ReadOnly));
    EscribeDatos(nombre + QStringLiteral(".xls"), libro.readAll());
    EXPECT_EQ(Importa128(nombre + QStringLiteral(".xls")), texto);
    EXPECT_EQ(Filas(kMeses.arg(QLatin1String("ACTA"))), acta);
}

INSTANTIATE_TEST_SUITE_P(Pagos, TextoYLibro, ::testing::Values("libreoffice", "gnumeric"));

}  // namespace
