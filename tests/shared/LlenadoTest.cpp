#include <gtest/gtest.h>

#include <QComboBox>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <functional>

#include "Base.h"
#include "ComboCodigo.h"
#include "Entorno.h"
#include "Filas.h"
#include "Globales.h"
#include "Llenado.h"
#include "Vb.h"

namespace {

using C = CondicionParam;

class LlenadoTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Filas::TiposDoc();
    }
    QStringList Items() const {
        QStringList r;
        for (int i = 0; i < combo_.count(); ++i) r << combo_.itemText(i);
        return r;
    }
    QStringList Codigos(int n = 2) const {
        QStringList r;
        for (const QString& s : Items()) r << s.left(n).trimmed();
        return r;
    }
    void Lista(const char* numero, const QStringList& args, const QString& texto = "TEXTO") {
        Filas::VaciaLista(numero);
        for (const QString& a : args) Filas::Param(numero, a, texto + " " + a);
    }
    QComboBox combo_;
};

TEST_F(LlenadoTest, TiposDeDocumentoEnSuOrdenSinLosNuncaOfrecidos) {
    CargaComboTipoDocLargo(&combo_, 89, false);
    EXPECT_EQ(Codigos(3), (QStringList{"06", "01", "04", "101", "102", "07", "00"}));
    const QString ruc = combo_.itemText(0);
    EXPECT_EQ(Vb::Mid(ruc, 8, 60).trimmed(), "REG. UNICO DE CONTRIBUYENTES");
    EXPECT_EQ(Vb::Mid(ruc, 68, 2), "11");
    EXPECT_EQ(Vb::Mid(ruc, 71, 1), "5");
    EXPECT_EQ(Vb::Mid(ruc, 73, 1), "1");
    EXPECT_EQ(Vb::Mid(combo_.itemText(3), 69, 2), "12");  // a three-digit code moves every column
    CargaComboTipoDocSin101y102(&combo_, 89, false);
    EXPECT_EQ(Codigos(3), (QStringList{"06", "01", "04", "07", "00"}));
    CargaComboTipoDocSin07(&combo_, 89, false);
    EXPECT_EQ(Codigos(3), (QStringList{"06", "01", "04", "101", "102", "00"}));
    CargaComboTipoDoc(&combo_, 97, true);
    EXPECT_EQ(combo_.itemText(0), QString(75, ' '));
    EXPECT_EQ(Vb::Mid(combo_.itemText(1), 8, 60).trimmed(), "DNI");
    EXPECT_FALSE(Codigos().contains("02"));
    EXPECT_FALSE(Codigos().contains("06"));  // the RUC's flag 97 is off
}

TEST_F(LlenadoTest, LlenarNoSeleccionaYUbicarSeleccionaCadaItem) {
    ComboCodigo combo;
    QSignalSpy clicks(&combo, &ComboCodigo::Click);
    CargaComboTipoDocLargo(&combo, 89, false);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
    combo.setCurrentIndex(1);
    clicks.clear();
    short orden = 1;
    CargaComboParam(&combo, "058", "*", 1, 30, 0, 0, orden);  // appends: the selection stays
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(clicks.count(), 0);
    // Item 0 first, then items 0, 1 and 2 in turn until "04" is found.
    UbicaComboNumero(&combo, "4", 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(LlenadoTest, UbicaComboNumeroPorValorNumerico) {
    CargaComboTipoDocLargo(&combo_, 89, true);
    for (const char* v : {"06", "6", " 6"}) {
        UbicaComboNumero(&combo_, v, 2);
        EXPECT_EQ(combo_.currentText().left(2), "06") << v;
    }
    UbicaComboNumero(&combo_, "", 2);
    EXPECT_EQ(combo_.currentIndex(), 0);  // the blank item reads as 0
    UbicaComboNumero(&combo_, "55", 2);
    EXPECT_EQ(combo_.currentIndex(), combo_.count() - 1);
}

TEST_F(LlenadoTest, CargaComboFuncionDetalleOCodigoPrimero) {
    Lista("838", {"01", "05", "07"});
    Filas::Param("838", "09", QString(20, ' ') + "OCULTO");
    CargaComboFuncion(&combo_, "838", {}, 45, 1, true, false, 1);
    ASSERT_EQ(combo_.count(), 4);
    EXPECT_EQ(combo_.itemText(1), Vb::Rellena("TEXTO 05", 170) + "05");
    EXPECT_EQ(combo_.itemText(3), QString(170, ' ') + "09");
    UbicaComboCodigo(&combo_, " 05 ", 2);
    EXPECT_EQ(combo_.currentIndex(), 1);
    UbicaComboNumero(&combo_, "05", 2);
    EXPECT_EQ(combo_.currentIndex(), 3);  // no item begins with the code
    UbicaComboCodigo(&combo_, "99", 2);
    EXPECT_EQ(combo_.currentIndex(), 3);

    CargaComboFuncion(&combo_, "838", {}, 45, 1, false, true, 2);
    EXPECT_EQ(combo_.itemText(0), QString(75, ' '));
    EXPECT_EQ(combo_.itemText(1), Vb::Rellena("09", 15) + QString(5, ' '));  // blank range: the code alone
    EXPECT_EQ(combo_.itemText(2), Vb::Rellena("01", 15) + QString(5, ' ') + "TEXTO 01");
}

// What a user sees of each layout: the code and the description, never the
// columns that follow them far to the right.
TEST_F(LlenadoTest, LosCombosMuestranCodigoYDescripcionSinLasColumnasOcultas) {
    Lista("838", {"01", "05"});
    Lista("863", {"1", "2"});
    Lista("600", {"1", "2"});
    Filas::VaciaLista("848");
    Filas::Param("848", "03", QString(100, 'A') + QString(68, 'B'));  // a text that fills its width
    const struct {
        const char* caso;
        std::function<void()> llena;
        int item;
        QString visto;
    } casos[] = {
        {"tipo de documento", [&] { CargaComboTipoDocLargo(&combo_, 89, false); }, 0,
         "06  -  REG. UNICO DE CONTRIBUYENTES"},
        {"nombre corto y blanco", [&] { CargaComboTipoDoc(&combo_, 97, true); }, 1, "01  -  DNI"},
        {"el item en blanco", [&] { CargaComboTipoDoc(&combo_, 97, true); }, 0, ""},
        {"tres cifras", [&] { CargaComboTipoDocLargo(&combo_, 89, false); }, 3, "101  -  TRABAJADOR ONP 1"},
        {"detalle primero", [&] { CargaComboFuncion(&combo_, "838", {}, 45, 1, true, false, 1); }, 1, "TEXTO 05"},
        {"detalle que llena su ancho", [&] { CargaComboFuncion(&combo_, "848", {}, 170, 1, true, false, 1); }, 0,
         QString(100, 'A') + QString(68, 'B')},
        {"codigo oculto", [&] { CargaComboCodigoOculto(&combo_, "863", {}, 10, 1, false, false, 1); }, 1, "TEXTO 2"},
        {"codigo primero", [&] { CargaComboLike(&combo_, "600", "*", 20, 1, false, 1); }, 0,
         Vb::Rellena("1", 12) + QString(5, ' ') + "TEXTO 1"},
    };
    for (const auto& c : casos) {
        c.llena();
        EXPECT_EQ(ComboCodigo::TextoMostrado(&combo_, c.item), c.visto) << c.caso;
    }
    // Items the combo gains later show the same way.
    combo_.addItem(Vb::Rellena("EXTRA", 170) + "99");
    EXPECT_EQ(ComboCodigo::TextoMostrado(&combo_, combo_.count() - 1), "EXTRA");
}

TEST_F(LlenadoTest, LaListaAbreEnSuDialogoTanAnchaComoSusTextos) {
    QWidget dialogo;
    dialogo.setGeometry(100, 100, 420, 240);
    auto* c = new QComboBox(&dialogo);
    c->setGeometry(20, 20, 150, 24);
    CargaComboTipoDocLargo(c, 89, false);
    int texto = 0;
    for (int i = 0; i < c->count(); ++i)
        texto = qMax(texto, c->fontMetrics().horizontalAdvance(ComboCodigo::TextoMostrado(c, i)));
    EXPECT_LE(c->sizeHint().width(), texto + 60);  // the box asks no room for the hidden columns
    dialogo.show();
    c->showPopup();
    const QRect lista = c->view()->window()->geometry();
    const int vista = c->view()->viewport()->width();
    c->hidePopup();
    EXPECT_GE(vista, texto + 12);  // every text whole, with the item's margins
    EXPECT_LE(lista.width(), qMax(texto + 80, c->width()));
    EXPECT_GE(lista.x(), dialogo.geometry().x());
    EXPECT_LE(lista.x(), dialogo.geometry().right());
}

TEST_F(LlenadoTest, FiltrosEstructuradosNuncaSonSql) {
    Lista("862", {"1", "2", "3", "6", "7", "X"});
    const struct {
        FiltroParam filtro;
        QStringList codigos;
    } casos[] = {
        {{C::ValArgumentoEn({6, 7})}, {"6", "7"}},
        {{C::ArgumentoNoEn({"2", "6", "7"})}, {"1", "3", "X"}},
        {{C::ArgumentoNumerico()}, {"1", "2", "3", "6", "7"}},
        {{C::FuncionIgual(7, 1, "3")}, {"3"}},
        {{C::ArgumentoNoEn({"1' OR '1'='1"})}, {"1", "2", "3", "6", "7", "X"}},
    };
    for (const auto& c : casos) {
        CargaComboFuncion(&combo_, "862", c.filtro, 100, 1, false, false, 1);
        EXPECT_EQ(Codigos(1), c.codigos);
    }
    CargaComboCodigoOculto(&combo_, "862", {C::ValArgumentoEn({6})}, 10, 1, false, false, 1);
    EXPECT_EQ(Items(), QStringList{"TEXTO 6" + QString(300, ' ') + "6"});
    UbicaComboCodigo(&combo_, "6", 1);
    EXPECT_EQ(combo_.currentIndex(), 0);
}

TEST_F(LlenadoTest, CargaComboLikeConBanderaEnFuncion) {
    QString conBandera(80, ' '), sinBandera(80, ' ');
    conBandera.replace(0, 4, "UNO ");
    conBandera[70] = '1';
    sinBandera.replace(0, 4, "DOS ");
    Filas::VaciaLista("919");
    Filas::Param("919", "01", conBandera);
    Filas::Param("919", "02", sinBandera);
    Filas::Param("919", "10", conBandera);
    CargaComboLike(&combo_, "919", "*", 20, 1, true, 1, {C::FuncionIgual(71, 1, "1")});
    EXPECT_EQ(Items(),
              (QStringList{QString(75, ' '), Vb::Rellena("01", 12) + QString(5, ' ') + Vb::Rellena("UNO", 20),
                           Vb::Rellena("10", 12) + QString(5, ' ') + Vb::Rellena("UNO", 20)}));
    CargaComboLike(&combo_, "919", "0?", 20, 1, false, 1);
    EXPECT_EQ(Codigos(), (QStringList{"01", "02"}));
}

TEST_F(LlenadoTest, CargaComboOrdenYParamAgreganSinVaciar) {
    Lista("605", {"2", "1"});
    combo_.addItem("PREVIO");
    CargaComboOrden(&combo_, "605", 7, 1);
    EXPECT_EQ(Items(), (QStringList{"PREVIO", "1 TEXTO 1", "2 TEXTO 2"}));

    combo_.clear();
    Filas::VaciaLista("058");
    Filas::Param("058", "01", "AV.  AVENIDA");
    Filas::Param("058", "12", "OTROS TIPOS DE VIA");
    Filas::Param("058", "03", QString(16, ' ') + "X");
    short orden = 0;
    CargaComboParam(&combo_, "058", "*", 1, 30, 0, 0, orden);
    EXPECT_EQ(orden, 2);
    // Ordered by the text; "12" shows its text from the start, the others from the sixth character.
    EXPECT_EQ(Items(), (QStringList{"", "03" + QString(5, ' '), "01" + QString(5, ' ') + "AVENIDA",
                                    "12" + QString(5, ' ') + "OTROS TIPOS DE VIA"}));
    combo_.clear();
    CargaComboParam(&combo_, "058", "AV", 1, 30, 1, 2, orden);
    EXPECT_EQ(Codigos(), (QStringList{"", "01"}));
}

TEST_F(LlenadoTest, ListasDeValoresDeGrilla) {
    Lista("976", {"10", "9", "0101"});
    EXPECT_EQ(CargaListaParam("976", 1, 8, false),
              (ListaValores{{"9", "TEXTO 9"}, {"10", "TEXTO 10"}, {"0101", "TEXTO 01"}}));
    EXPECT_EQ(CargaListaParam("976", 7, 4, true), (ListaValores{{"9", "9"}, {"10", "10"}, {"101", "0101"}}));
    EXPECT_TRUE(CargaListaParam("977", 1, 8, true).isEmpty());
    const ListaValores tipos = CargaListaTipoDoc();
    ASSERT_EQ(tipos.size(), 9);  // every type, 2 and 3 included
    EXPECT_EQ(tipos[6], (QPair<QString, QString>{"7", Vb::Rellena("PASAPORTE", 11)}));
}

TEST_F(LlenadoTest, ListaDeUbigeoRepiteLosCodigos) {
    for (const char* n : {"030", "031", "001"}) Filas::VaciaLista(n);
    Filas::Param("030", "15", "NORTE");
    Filas::Param("031", "1501", "CENTRO");
    Filas::Param("001", "150101", "RIO");
    for (int i = 1; i <= 3; ++i)
        Filas::Inserta("TMPFQVUALQUILER",
                       Filas::Clave(Filas::kRuc, {{"correl_pred", i}, {"cod_ubigeo", "150101"}}));
    Filas::Inserta("TMPFQVUALQUILER",
                   Filas::Clave(Filas::kRuc, {{"correl_pred", 4}, {"cod_ubigeo", QVariant()}}));
    const ListaValores l = CargaListaUbigeo("TMPFQVUALQUILER");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], (QPair<QString, QString>{"", ""}));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(l[i], (QPair<QString, QString>{"150101", "NORTE-CENTRO-RIO"}));
    EXPECT_TRUE(CargaListaUbigeo("PARAM; DROP TABLE DET").isEmpty());
}

TEST_F(LlenadoTest, ContribuyentesQueElUsuarioPuedeVer) {
    dbBase.Ejecuta("DELETE FROM CLAVES");
    dbBase.Ejecuta("DELETE FROM CONT");
    Filas::Inserta("CLAVES", {{"Usuario", "JEFE"}, {"tipo", "0"}});
    Filas::Inserta("CLAVES", {{"Usuario", "ANA"}, {"tipo", "1"}});
    for (const auto& [ruc, usuario] :
         {std::pair{"20100070970", "ANA"}, {"20999999991", "LUIS"}, {"2099999", "ANA"}})
        Filas::Inserta("CONT", {{"TIP_DOC_D", 6},
                                {"DOC_ID_D", ruc},
                                {"NOMBRE", "X"},
                                {"USUARIO", usuario},
                                {"Tipo_Ingreso", 1}});
    const auto rucs = [](const ConsultaSQL& c) {
        QStringList r;
        QSqlQuery q = dbBase.Consulta(c.sql, c.valores);
        while (q.next()) r << q.value("DOC_ID_D").toString();
        return r;
    };
    sSysUser = "JEFE";
    ConsultaSQL c = CargaComboRuc("0QVZ");
    EXPECT_EQ(
        c.sql,
        " SELECT * FROM CONT  WHERE Tip_doc_d=6  AND len(trim(Doc_id_d))=11  ORDER BY Tip_doc_d, doc_id_d ");
    EXPECT_EQ(rucs(c), (QStringList{"20100070970", "20999999991"}));
    sSysUser = "ANA";
    c = CargaComboRuc("0QVZ");
    EXPECT_TRUE(c.sql.endsWith(" AND Usuario =? Order by Tip_doc_d, doc_id_d "));
    EXPECT_EQ(rucs(c), QStringList{"20100070970"});
    sSysUser = "ANA' OR '1'='1";  // no CLAVES row: restricted, and the name is a value
    EXPECT_TRUE(rucs(CargaComboRuc("0QVZ")).isEmpty());
    sSysUser = "ANA";
    dbBase.Ejecuta("DELETE FROM PARAM WHERE Numero='044' AND Argumento='6'");
    c = CargaComboRuc("0QVQ");
    EXPECT_FALSE(c.sql.contains("len(trim"));
    EXPECT_TRUE(c.sql.contains(" AND Tipo_Ingreso=2 "));
}

}  // namespace
