// The trust-investment entry, opened by its key and typed into as a user
// does: its lists, the two parties' identification, the whole-entry check,
// new entries, a stored entry changed under its own key.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include "ApoyoSinMenu.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "frmFideicomiso.h"

namespace {

const QString kClave = QStringLiteral("frmFideicomiso");
const QString kColumnas = QStringLiteral(
    "tipo_doc_fide, nro_doc_fide, tip_emp_fidu, des_razon_fidu, tipo_doc_ben, nro_doc_ben, cod_pat_fide, tipo_des_fide, "
    "des_nom_razon_fide, ifnull(des_razon_fide, 'NULL'), ifnull(des_apellido_p_fide, 'NULL'), "
    "ifnull(des_apellido_m_fide, 'NULL'), ifnull(des_nombres_fide, 'NULL'), tipo_des_ben, des_nom_razon_ben, "
    "ifnull(des_razon_ben, 'NULL'), ifnull(des_apellido_p_ben, 'NULL'), ifnull(des_apellido_m_ben, 'NULL'), "
    "ifnull(des_nombres_ben, 'NULL'), mto_saldo, cnumero, semana");

// An entry as the user makes it, field by field in the window's order;
// nullptr leaves a field alone.
struct Entrada {
    const char* tipoFide = "06";
    const char* numFide = "20102345674";
    const char* razonFide = "INVERSIONES DEL SUR";
    const char* patFide = nullptr;
    const char* nomFide = nullptr;
    const char* tipoFid = "01";
    const char* razonFidu = "FIDUCIARIA ANDINA";
    const char* tipoBen = "01";
    const char* numBen = "40404040";
    const char* razonBen = nullptr;
    const char* patBen = "QUISPE";
    const char* nomBen = "ROSA";
    const char* patrimonio = "02";
    const char* saldo = "2500";
};

class Fideicomiso : public PruebaSinMenu {
protected:
    QVariant Abre(short accion, const QVariantList& datos, const std::function<void(frmFideicomiso*)>& f,
                  bool historico = false) {
        return PruebaSinMenu::Abre<frmFideicomiso>(kClave, accion, datos, f, historico);
    }
    static QVariantList Nueva() { return QVariantList(7, QString()); }
    static QStringList Filas() { return PruebaSinMenu::Filas(QStringLiteral("TMPFQVGFIDEICO"), kColumnas); }
    static void Texto(QLineEdit* c, const char* t) {
        if (t) Reemplaza(c, QString::fromUtf8(t));
    }
    static void Llena(frmFideicomiso* v, const Entrada& e) {
        auto parte = [](frmFideicomiso::Parte& p, const char* tipo, const char* num, const char* razon, const char* pat,
                        const char* nom) {
            if (tipo) Elige(p.cboDocumento, QString::fromLatin1(tipo));
            Texto(p.txtNumDoc, num);
            if (pat || nom) QTest::mouseClick(p.optDesc[1], Qt::LeftButton);
            Texto(p.TxtRazon, razon);
            Texto(p.txtApePat, pat);
            Texto(p.txtNombres, nom);
        };
        parte(v->fide, e.tipoFide, e.numFide, e.razonFide, e.patFide, e.nomFide);
        if (e.tipoFid) Elige(v->cboTipoFid, QString::fromLatin1(e.tipoFid));
        Texto(v->txtRazonFidu, e.razonFidu);
        parte(v->ben, e.tipoBen, e.numBen, e.razonBen, e.patBen, e.nomBen);
        if (e.patrimonio) Elige(v->cboPatrimonio, QString::fromLatin1(e.patrimonio));
        Texto(v->txtSaldo, e.saldo);
    }
    static void Fila(int tipoFide, const char* numFide, const char* tipoFid, const char* razonFidu, int tipoBen,
                     const char* numBen, const char* patrimonio, int tipoDesFide, const char* saldo) {
        Ejecuta(QStringLiteral(
                    "INSERT INTO TMPFQVGFIDEICO (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc_fide, "
                    "nro_doc_fide, tip_emp_fidu, des_razon_fidu, tipo_doc_ben, nro_doc_ben, cod_pat_fide, tipo_des_fide, "
                    "des_nom_razon_fide, des_razon_fide, des_apellido_p_fide, des_apellido_m_fide, des_nombres_fide, "
                    "tipo_des_ben, des_nom_razon_ben, des_razon_ben, mto_saldo, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, "
                    "?, ?, ?, ?, ?, ?, ?, ?, 'AAA BBB, CCC DDD', NULL, 'AAA', 'BBB', 'CCC DDD', 0, 'BENEF SA', "
                    "'BENEF SA', ?, '123456')"),
                {kRucSinMenu, tipoFide, numFide, tipoFid, razonFidu, tipoBen, numBen, patrimonio, tipoDesFide, saldo});
    }
    static QStringList Codigos(const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i).left(2);
        return l;
    }
};

TEST_F(Fideicomiso, TheListsAndTheFirstFocus) {
    Abre(0, Nueva(), [&](frmFideicomiso* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Inversión en Fideicomiso"));
        EXPECT_EQ(v->property("HelpContextID").toInt(), 1056);
        // The settlor never 02 and 03; the beneficiary never 99.
        EXPECT_EQ(Codigos(v->fide.cboDocumento), (QStringList{"06", "01", "04", "07"}));
        EXPECT_EQ(Codigos(v->ben.cboDocumento), (QStringList{"06", "01", "02", "03", "04", "07", "00"}));
        EXPECT_EQ(v->fide.cboDocumento->itemText(0),
                  QStringLiteral("06  -  ") + QStringLiteral("REG. UNICO DE CONTRIBUYENTES").leftJustified(60, u' ') +
                      QStringLiteral("11 5 1"));
        EXPECT_EQ(Codigos(v->cboTipoFid), (QStringList{"01", "02"}));
        EXPECT_EQ(Codigos(v->cboPatrimonio), (QStringList{"01", "02", "03", "04", "05", "06", "99"}));
        EXPECT_EQ(Foco(), QStringLiteral("cboTipoFid"));
        EXPECT_TRUE(v->fide.optDesc[0]->isChecked());
        v->Salir();
    });
}

TEST_F(Fideicomiso, ADocumentTypeRulesItsPartysNumberAndName) {
    Abre(0, Nueva(), [&](frmFideicomiso* v) {
        auto& f = v->fide;
        // No type yet: no key goes in.
        f.txtNumDoc->setFocus();
        QTest::keyClick(f.txtNumDoc, Qt::Key_Backspace);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Tipo de Documento Inválido"));
        EXPECT_EQ(mensajes_->mensajes[0].titulo, QStringLiteral("Inversión en Fideicomiso"));
        EXPECT_EQ(Foco(), QStringLiteral("cboDocumentoFide"));
        EXPECT_TRUE(v->bCambio);
        // A passport: twelve letters and digits, a person's names only.
        Elige(f.cboDocumento, QStringLiteral("07"));
        EXPECT_EQ(f.txtDescDoc->text().trimmed(), QStringLiteral("PASAPORTE"));
        EXPECT_EQ(Foco(), QStringLiteral("txtNumDocFide"));
        QTest::keyClicks(f.txtNumDoc, QStringLiteral("ab-12.cd34ef567"));
        EXPECT_EQ(f.txtNumDoc->text(), QStringLiteral("AB12CD34EF56"));
        EXPECT_TRUE(f.optDesc[1]->isChecked());
        EXPECT_FALSE(f.optDesc[0]->isEnabled());
        EXPECT_FALSE(f.fraDescripcion[0]->isVisibleTo(v));
        EXPECT_TRUE(f.fraDescripcion[1]->isVisibleTo(v));
        Teclea(f.txtApePat, QStringLiteral("  pérez  "));
        f.txtNombres->setFocus();
        EXPECT_EQ(f.txtApePat->text(), QStringLiteral("PÉREZ"));
        // The RUC: eleven digits; a business or a person again. The number
        // goes, the names stay.
        Elige(f.cboDocumento, QStringLiteral("06"));
        EXPECT_TRUE(f.txtNumDoc->text().isEmpty());
        EXPECT_TRUE(f.optDesc[0]->isChecked());
        EXPECT_TRUE(f.optDesc[1]->isEnabled());
        EXPECT_TRUE(f.fraDescripcion[0]->isVisibleTo(v));
        EXPECT_EQ(Foco(), QStringLiteral("txtNumDocFide"));
        QTest::keyClicks(f.txtNumDoc, QStringLiteral("2010A23456749"));
        EXPECT_EQ(f.txtNumDoc->text(), QStringLiteral("20102345674"));
        EXPECT_EQ(f.txtApePat->text(), QStringLiteral("PÉREZ"));
        QTest::mouseClick(f.optDesc[1], Qt::LeftButton);
        EXPECT_EQ(Foco(), QStringLiteral("txtApePatFide"));
        // Enter in the list empties the number and leaves the focus there.
        f.cboDocumento->setFocus();
        QTest::keyClick(f.cboDocumento, Qt::Key_Return);
        EXPECT_TRUE(f.txtNumDoc->text().isEmpty());
        EXPECT_EQ(Foco(), QStringLiteral("cboDocumentoFide"));
        // The beneficiary is untouched by all this; the context-menu key
        // keeps the clipboard in a person's names, not in the business name.
        EXPECT_EQ(v->ben.cboDocumento->currentIndex(), -1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        v->ben.txtApeMat->setFocus();
        QTest::keyClick(v->ben.txtApeMat, Qt::Key_Menu);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
        v->ben.TxtRazon->setFocus();
        QTest::keyClick(v->ben.TxtRazon, Qt::Key_Menu);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
}

struct CasoValida {
    const char* nombre;
    std::function<void(Entrada&)> cambia;
    const char* mensaje;
    const char* foco;
};

class Valida : public Fideicomiso, public ::testing::WithParamInterface<CasoValida> {};

TEST_P(Valida, TheFirstFailingCheckIsToldAndNothingIsStored) {
    const CasoValida& c = GetParam();
    Abre(0, Nueva(), [&](frmFideicomiso* v) {
        Entrada e;
        c.cambia(e);
        Llena(v, e);
        mensajes_->Limpia();
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
        EXPECT_EQ(mensajes_->mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
        EXPECT_EQ(Foco(), QString::fromLatin1(c.foco));
        mensajes_->Responde(Msg::RNo);
        v->Salir();
    });
    EXPECT_TRUE(Filas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fideicomiso, Valida,
    ::testing::Values(
        CasoValida{"Nada", [](Entrada& e) { e = Entrada{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}; },
                   "Seleccione el Tipo de Documento del Fideicomitente.", "cboDocumentoFide"},
        CasoValida{"SinNumeroFide", [](Entrada& e) { e.numFide = nullptr; },
                   "Ingrese el número de documento del Fideicomitente.", "txtNumDocFide"},
        CasoValida{"NumeroCortoFide", [](Entrada& e) { e.numFide = "2010234567"; }, "Número de Documento Inválido",
                   "txtNumDocFide"},
        CasoValida{"RucInvalidoFide", [](Entrada& e) { e.numFide = "20102345675"; }, "Número de RUC es Invalido",
                   "txtNumDocFide"},
        CasoValida{"RazonEnBlancoFide", [](Entrada& e) { e.razonFide = "   "; }, "Ingrese Razón Social del Fideicomitente",
                   "TxtRazonFide"},
        // A person without given names: message 8, the focus on the surname.
        CasoValida{"SinNombresFide",
                   [](Entrada& e) {
                       e.tipoFide = "01";
                       e.numFide = "10101010";
                       e.razonFide = nullptr;
                       e.patFide = "AAA";
                   },
                   "Ingrese Apellidos y Nombres del Fideicomitente", "txtApePatFide"},
        CasoValida{"SinTipoFiduciaria", [](Entrada& e) { e.tipoFid = nullptr; }, "Seleccione el Tipo de Empresa Fiduciaria.",
                   "cboTipoFid"},
        CasoValida{"SinRazonFiduciaria", [](Entrada& e) { e.razonFidu = "  "; },
                   "Ingrese la razón social de la empresa Fiduciaria.", "txtRazonFidu"},
        CasoValida{"SinTipoBen", [](Entrada& e) { e.tipoBen = nullptr; }, "Seleccione el Tipo de Documento del Beneficiario.",
                   "cboDocumentoBen"},
        CasoValida{"NumeroLetrasDni", [](Entrada& e) { e.numBen = "4040404"; }, "Número de Documento Inválido",
                   "txtNumDocBen"},
        CasoValida{"RucInvalidoBen",
                   [](Entrada& e) {
                       e.tipoBen = "06";
                       e.numBen = "20501234567";
                       e.razonBen = "BENEF";
                   },
                   "Número de RUC es Invalido", "txtNumDocBen"},
        CasoValida{"SinRazonBen",
                   [](Entrada& e) {
                       e.tipoBen = "06";
                       e.numBen = "20501234568";
                       e.patBen = e.nomBen = nullptr;
                   },
                   "Ingrese Razón Social del Beneficiario.", "TxtRazonBen"},
        CasoValida{"SinNombresBen", [](Entrada& e) { e.patBen = "  "; }, "Ingrese Apellidos y Nombres del Beneficiario",
                   "TxtApePatBen"},
        CasoValida{"SinPatrimonio", [](Entrada& e) { e.patrimonio = nullptr; },
                   "Seleccione el Tipo de Patrimonio Fideicometido.", "cboPatrimonio"},
        CasoValida{"SinSaldo", [](Entrada& e) { e.saldo = nullptr; }, "Debe registrar el Saldo .", "txtSaldo"},
        CasoValida{"SaldoCero", [](Entrada& e) { e.saldo = "000"; }, "El Saldo debe ser mayor a 0.", "txtSaldo"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Fideicomiso, ANewEntryIsStoredTheWindowEmptiesAndARepeatedKeyIsRefused) {
    Abre(0, Nueva(), [&](frmFideicomiso* v) {
        Entrada e;
        e.tipoFide = "01";
        e.numFide = "10101010";
        e.razonFide = nullptr;
        e.patFide = "AAA";
        e.nomFide = "CCC DDD";
        Llena(v, e);
        Teclea(v->fide.txtApeMat, QStringLiteral("BBB"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
        EXPECT_TRUE(v->isVisible());
        for (QComboBox* c : {static_cast<QComboBox*>(v->fide.cboDocumento), static_cast<QComboBox*>(v->cboTipoFid),
                             static_cast<QComboBox*>(v->ben.cboDocumento), static_cast<QComboBox*>(v->cboPatrimonio)})
            EXPECT_EQ(c->currentIndex(), -1);
        for (QLineEdit* c : v->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(c->parent())) {
                EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
            }
        EXPECT_FALSE(v->bCambio);
        EXPECT_EQ(Foco(), QStringLiteral("cboDocumentoFide"));
        // Only the balance differs: the same key, refused.
        e.saldo = "99";
        Llena(v, e);
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("Ya se registró el dato."));
        EXPECT_EQ(v->txtSaldo->text(), QStringLiteral("99"));
        mensajes_->Responde(Msg::RNo);
        QTest::mouseClick(v->cmdAccion[1], Qt::LeftButton);
    });
    EXPECT_EQ(Filas(), QStringList{"1|10101010|01|FIDUCIARIA ANDINA|1|40404040|02|1|AAA BBB, CCC DDD|NULL|AAA|BBB|CCC DDD|1|"
                                   "QUISPE , ROSA|NULL|QUISPE||ROSA|2500|000000|0"});
}

// A stored entry opens with its seven key controls locked, shows its names,
// and is written back under its own key; a business name then leaves the
// former names in place. A code no list offers shows and stays the key.
TEST_F(Fideicomiso, AStoredEntryIsChangedUnderItsOwnKey) {
    Fila(6, "20102345674", "01", "FIDU SA", 1, "40404040", "77", 1, "1000");
    const QVariantList clave = {"6", "20102345674", "01", "FIDU SA", "1", "40404040", "77"};
    Abre(1, clave, [&](frmFideicomiso* v) {
        for (const char* n : {"cboDocumentoFide", "txtNumDocFide", "cboTipoFid", "txtRazonFidu", "cboDocumentoBen",
                              "txtNumDocBen", "cboPatrimonio"})
            EXPECT_FALSE(v->findChild<QWidget*>(QString::fromLatin1(n))->isEnabled()) << n;
        EXPECT_EQ(v->fide.txtNumDoc->text(), QStringLiteral("20102345674"));
        EXPECT_TRUE(v->fide.optDesc[1]->isChecked());
        EXPECT_EQ(v->fide.txtApePat->text(), QStringLiteral("AAA"));
        EXPECT_EQ(v->txtRazonFidu->text(), QStringLiteral("FIDU SA"));
        // The stored kind wins over the one the document type suggests.
        EXPECT_TRUE(v->ben.optDesc[0]->isChecked());
        EXPECT_EQ(v->ben.TxtRazon->text(), QStringLiteral("BENEF SA"));
        EXPECT_EQ(v->cboPatrimonio->currentText().trimmed(), QStringLiteral("77"));
        EXPECT_FALSE(v->bCambio);
        QTest::mouseClick(v->fide.optDesc[0], Qt::LeftButton);
        Teclea(v->fide.TxtRazon, QStringLiteral("NUEVA RAZON"));
        Reemplaza(v->txtSaldo, QStringLiteral("3000"));
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    });
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas(), QStringList{"6|20102345674|01|FIDU SA|1|40404040|77|0|NUEVA RAZON|NUEVA RAZON|AAA|BBB|CCC DDD|0|"
                                   "BENEF SA|BENEF SA|NULL|NULL|NULL|3000|000000|0"});
}

// Any action but 0 and 1 opens empty and stores without the existence check;
// a sent copy changes nothing of that.
TEST_F(Fideicomiso, AnotherActionStoresOverTheKeyAndCloses) {
    Fila(6, "20102345674", "01", "FIDUCIARIA ANDINA", 1, "40404040", "02", 0, "1000");
    Abre(2, Nueva(), [&](frmFideicomiso* v) {
        EXPECT_EQ(v->fide.cboDocumento->currentIndex(), -1);
        Llena(v, Entrada{});
        QTest::mouseClick(v->cmdAccion[0], Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
    }, true);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    ASSERT_EQ(Filas().size(), 1);
    EXPECT_TRUE(Filas()[0].startsWith(QStringLiteral("6|20102345674|01|FIDUCIARIA ANDINA|1|40404040|02|0|INVERSIONES DEL SUR|")));
    EXPECT_TRUE(Filas()[0].endsWith(QStringLiteral("|2500|000000|0")));
}

}  // namespace
