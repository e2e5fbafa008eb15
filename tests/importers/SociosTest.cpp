// The partners importer: its checks, its look-up of a partner already
// registered, the percentage sum and the limit of partners.
#include <QTest>

#include "ApoyoImportacion.h"
#include "TextoWin.h"
#include "LineasSocios.h"
#include "RegistraImportadores.h"
#include "Ventanas.h"
#include "importacion/VentanaImportacion.h"

namespace {

QString Col(const QString& t, int n) { return t.leftJustified(n, u' ', true); }
const QString R1 = QStringLiteral("20456789014");

class Socios : public PruebaImportacion {
protected:
    Revision Linea(const QString& linea) {
        auto tipo =
            Importadores::CreaSocios(kRuc, regActuales_, QStringLiteral("Importar Detalle de Socios"));
        return Revisa(*tipo, linea, Importadores::kCamposSocios, 10);
    }
    void Socio(const QString& tipo, int doc, const QString& numero, const QString& porcentaje) {
        Ejecuta(
            "INSERT INTO TMPFQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, "
            "tipo_doc_socio, "
            "nro_doc_socio, des_nom_razon, porcentaje, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, ?, 'X', "
            "?, "
            "'000000')",
            {kRuc, tipo, doc, numero, porcentaje});
    }
    QString regActuales_ = QStringLiteral("0");
};

struct CasoSocio {
    QString linea;
    QStringList lineas;
};

class ReglasSocios : public Socios, public ::testing::WithParamInterface<CasoSocio> {};

TEST_P(ReglasSocios, GiveTheirReportLines) {
    const Revision r = Linea(GetParam().linea);
    EXPECT_EQ(r.lineas, GetParam().lineas);
    EXPECT_EQ(r.valida, GetParam().lineas.isEmpty());
}

const QString kDni = Col("DNI", 15) + Col("12345678", 20);
const QString kSinDoc = Col("", 15) + Col("", 20);

INSTANTIATE_TEST_SUITE_P(
    Lineas, ReglasSocios,
    ::testing::Values(
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||50|01/01/2000|", {}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||50|01/01/2000|sobra|", {}},
        CasoSocio{"2|6|" + R1 + "|Empresa SA|||10.5|15/06/2019|", {}},
        CasoSocio{"1|1|1234567|Juan Perez|01/01/1980||50|01/01/2000|",
                  {Col("DNI", 15) + Col("1234567", 20) + "El número de documento es inválido"}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||33.333|01/01/2000|",
                  {kDni + "El Porcentaje debe tener máximo 2 decimales."}},
        // A percentage typed with its sign is no figure.
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||12.50%|01/01/2000|",
                  {kDni + "El Porcentaje debe ser un número, sin el signo %."}},
        // Without a point every character of a percentage below 100 counts.
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||050|01/01/2000|",
                  {kDni + "El Porcentaje debe tener máximo 2 decimales."}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||50|01/01/2000|", {}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||050.5|01/01/2000|", {}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||100|01/01/2000|", {}},
        CasoSocio{
            "1|1|12345678|Juan Perez|01/01/1980||50||",
            {kDni + "Debe registar la fecha en que se constituye como socio.",
             kDni +
                 "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser "
                 "menor que la fecha de nacimiento."}},
        CasoSocio{"1|1|12345678|Juan Perez|01/01/1980||50|01/01/2020|",
                  {kDni + "La fecha en que se constituye como socio no es válida."}},
        CasoSocio{"1|1|12345678|Juan Perez|||50|01/01/2000|",
                  {kDni + "Debe registar la fecha de Nacimiento."}},
        CasoSocio{"2|1|12345678|Juan Perez|01/01/1980||50|01/01/2000|",
                  {kDni + "El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe "
                          "registrar RUC"}},
        CasoSocio{
            "4|1|12345678|Juan Perez|||50|01/01/2000|",
            {kDni + "No debe Registrar Tipo de documento.", kDni + "Debe registar la fecha de Nacimiento.",
             kDni + "Debe registrar el país de Residencia."}},
        CasoSocio{"3|1|12345678|Juan Perez|01/01/1980|0000|50|01/01/2000|",
                  {kDni + "El código de país es inválido."}},
        CasoSocio{"|1|12345678|Juan Perez|01/01/1980||50|01/01/2000|",
                  {kDni + "El tipo de socio está en blanco"}},
        CasoSocio{"7|1|12345678|Juan Perez|01/01/1980||101|01/01/2000|",
                  {kDni + "El tipo de socio no es válido.",
                   kDni + "La sumatoria de los porcentajes ingresados de  todos los socios  supera el máximo "
                          "permitido.",
                   kDni + "La cantidad ingresada supera el máximo permitido."}},
        // A name refused names the first character it may not hold.
        CasoSocio{"1|1|12345678|Juan@Perez|01/01/1980||0|01/01/2000|",
                  {kDni + " Debe registrar Razón Social o Apellidos y Nombres. El campo 4 tiene el carácter "
                          "\"@\", que un nombre no admite.",
                   kDni + "El Porcentaje no puede ser 0."}},
        CasoSocio{"1|1|12345678|Juan \u2018Pepe\u2019 Perez|01/01/1980||50|01/01/2000|",
                  {kDni + " Debe registrar Razón Social o Apellidos y Nombres. El campo 4 tiene el carácter "
                          "\"\u2018\", que un nombre no admite."}},
        // The consolidated line: its dates and names are its own.
        CasoSocio{"5|6|||||12||", {}}));

TEST_F(Socios, TheConsolidatedLineIsSavedAsItsOwnFields) {
    auto tipo = Importadores::CreaSocios(kRuc, regActuales_, QString());
    Revision r = Revisa(*tipo, "5|6|||||12||", 8, 10);
    ASSERT_TRUE(r.valida) << r.lineas.join("\n").toStdString();
    tipo->GrabaLinea(r.campos);
    EXPECT_EQ(
        Filas("SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, "
              "porcentaje, fec_cosnt_socio, cnumero FROM TMPFQVGSOCIOS"),
        QStringList({"05|99|000000000000|CONSOLIDADO OTROS SOCIOS|2019-01-01||12.00|2019-01-01|000000"}));
}

TEST_F(Socios, APartnerWrittenWithOneDigitFindsItsRow) {
    Socio("01", 1, "12345678", "30.00");
    const Revision r = Linea("1|1|12345678|Juan Perez|01/01/1980||40|01/01/2000|");
    EXPECT_TRUE(r.valida);
    EXPECT_FALSE(r.bNuevo);
    EXPECT_EQ(r.modificados, 1);
    EXPECT_EQ(
        r.lineas,
        QStringList({kDni + "Ya existe el tipo y número de documento. Se está actualizando el existente"}));
}

// The notice of an update names the document type as a number: "06" is a RUC.
TEST_F(Socios, TheUpdateNoticeShowsTheTypeWrittenWithAZero) {
    Socio("02", 6, R1, "30.00");
    const Revision r = Linea("2|06|" + R1 + "|Empresa SA|||40|15/06/2019|");
    EXPECT_TRUE(r.valida);
    EXPECT_FALSE(r.bNuevo);
    EXPECT_EQ(r.lineas, QStringList({Col("RUC", 15) + Col(R1, 20) +
                                     "Ya existe el tipo y número de documento. Se está actualizando el existente"}));
}

TEST_F(Socios, ThePercentageSumLeavesOutTheRowBeingReplaced) {
    Socio("01", 1, "12345678", "60.00");
    Socio("01", 1, "87654321", "30.00");
    // Replacing 60 by 70 gives 100 in all: accepted.
    EXPECT_TRUE(Linea("1|1|12345678|Juan Perez|01/01/1980||70|01/01/2000|").valida);
    // A new partner with 20 would make 110.
    const Revision r = Linea("1|1|11112222|Ana Ruiz|01/01/1980||20|01/01/2000|");
    EXPECT_EQ(r.lineas,
              QStringList({Col("DNI", 15) + Col("11112222", 20) +
                           "La sumatoria de los porcentajes ingresados de  todos los socios  supera el "
                           "máximo permitido."}));
}

class VentanaSocios : public PruebaVentanaImportacion {
protected:
    // Imports the file once, then closes the window; returns what the
    // window's sRegActuales became.
    QString Importa(const QString& regActuales, QStringList* etiquetas = nullptr) {
        QString cuenta;
        actua = [&](VentanaImportacion* w) {
            EXPECT_EQ(w->windowTitle(), "Importar Detalle de Socios");
            w->flFiles->Selecciona(nombre_);
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            EXPECT_TRUE(w->isVisible());
            cuenta = w->property("sRegActuales").toString();
            if (etiquetas) *etiquetas = {w->lblTransferidos->text(), w->lblModificados->text(), w->lblRechazados->text()};
            QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        const QVariant r = AbreDetalle(kRuc, 0, QStringLiteral("frmImportarSocios"), QString(), QString(),
                                       false, QString(), {regActuales});
        EXPECT_EQ(r.toString(), "");
        return cuenta;
    }
    void Socio(const QString& tipo, int doc, const QString& numero, const QString& porcentaje) {
        Ejecuta(
            "INSERT INTO TMPFQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
            "nro_doc_socio, des_nom_razon, porcentaje, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, ?, ?, 'X', ?, '000000')",
            {kRuc, tipo, doc, numero, porcentaje});
    }
    const QString nombre_ = QStringLiteral("0QVZ2019") + kRuc + QStringLiteral("SOCIOS.TXT");
};

// Escape closes the partners importer, and the detail importer, as
// "&Salir" does.
TEST_F(VentanaSocios, EscapeClosesItAsItClosesTheDetailImporter) {
    for (const char* clave : {"frmImportarGastoPresent", "frmImportarSocios"}) {
        SCOPED_TRACE(clave);
        bool abierta = true;
        actua = [&](VentanaImportacion* w) {
            QTest::keyClick(w, Qt::Key_Escape);
            abierta = w->isVisible();
            if (abierta) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        AbreDetalle(kRuc, 0, QString::fromLatin1(clave), QString(), QString(), false, QString(),
                    {QStringLiteral("0"), QStringLiteral("3")});
        EXPECT_FALSE(abierta);
    }
}

TEST_F(VentanaSocios, OneHundredAndOnePartnersAtMost) {
    QByteArray texto;
    for (const char* dni : {"11111111", "22222222", "33333333"})
        texto += QByteArray("1|1|") + dni + "|Socio|01/01/1980||1|01/01/2000|\r\n";
    EscribeBytes(carpeta_ + u'/' + nombre_, texto);
    EXPECT_EQ(Importa("99"), "102");
    EXPECT_EQ(mensajes_->mensajes.at(0).texto, "Solo deben registrarse los 100 principales socios");
    EXPECT_EQ(mensajes_->mensajes.at(0).Icono(), Msg::Exclamacion);
    EXPECT_EQ(mensajes_->mensajes.at(1).texto, "Carga satisfactoria ");
    // The partners before the limit are kept; the one that passed it is not.
    EXPECT_EQ(Filas("SELECT nro_doc_socio FROM TMPFQVGSOCIOS ORDER BY 1"),
              QStringList({"11111111", "22222222"}));
}

// Good, refused and updating lines of one file: the good and the updating
// ones are kept, the count grows by the new partners, the report lists the
// refusal and the update.
TEST_F(VentanaSocios, AcceptedPartnersAreKeptBesideARefusedOne) {
    Socio("01", 1, "33333333", "10.00");
    EscribeBytes(carpeta_ + u'/' + nombre_,
                 "1|1|11111111|Socio Uno|01/01/1980||1|01/01/2000|\r\n"
                 "1|1|2222|Socio Dos|01/01/1980||1|01/01/2000|\r\n"
                 "1|01|33333333|Socio Tres|01/01/1980||20|01/01/2000|\r\n");
    QStringList etiquetas;
    EXPECT_EQ(Importa("3", &etiquetas), "4");
    EXPECT_EQ(etiquetas, QStringList({"1  Registros Adicionados.", "1  Registros Modificados.", "1  Registros Rechazados."}));
    EXPECT_EQ(Filas("SELECT nro_doc_socio, des_nom_razon, porcentaje FROM TMPFQVGSOCIOS ORDER BY 1"),
              QStringList({"11111111|SOCIO UNO|1.00", "33333333|SOCIO TRES|20.00"}));
    ASSERT_EQ(vistos_.size(), 1);
    EXPECT_EQ(Filas("SELECT CodRep, Archivo FROM SPOOL"), QStringList({"RPJ109|" + vistos_[0]}));
    EXPECT_EQ(CuerpoReporte(vistos_[0]),
              QStringList({Col("DNI", 15) + Col("2222", 20) + "El número de documento es inválido",
                           Col("DNI", 15) + Col("33333333", 20) +
                               "Ya existe el tipo y número de documento. Se está actualizando el existente"}));
}

// The same file imported twice: the second run updates every partner, the
// consolidated line of the other partners included (it is stored under its
// own key "99"/"000000000000", so its row is the one being replaced in the
// percentage sum), and refuses none.
TEST_F(VentanaSocios, TheSameFileTwiceUpdatesEveryPartnerTheConsolidatedOneIncluded) {
    EscribeBytes(carpeta_ + u'/' + nombre_,
                 "1|1|11111111|Socio Uno|01/01/1980||60|01/01/2000|\r\n"
                 "5||||||40||\r\n");
    QStringList etiquetas;
    EXPECT_EQ(Importa("0", &etiquetas), "2");
    EXPECT_EQ(etiquetas, QStringList({"2  Registros Adicionados.", "0  Registros Modificados.", "0  Registros Rechazados."}));
    // What the second run must write again.
    Ejecuta("UPDATE TMPFQVGSOCIOS SET des_nom_razon = 'OTRO', cnumero = '123456'");
    EXPECT_EQ(Importa("2", &etiquetas), "2");
    EXPECT_EQ(etiquetas, QStringList({"0  Registros Adicionados.", "2  Registros Modificados.", "0  Registros Rechazados."}));
    EXPECT_EQ(Filas("SELECT tipo_socio, tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje, cnumero "
                    "FROM TMPFQVGSOCIOS ORDER BY tipo_socio"),
              QStringList({"01|1|11111111|SOCIO UNO|60.00|000000",
                           "05|99|000000000000|CONSOLIDADO OTROS SOCIOS|40.00|000000"}));
    ASSERT_EQ(vistos_.size(), 1);
    const QString aviso = QStringLiteral("Ya existe el tipo y número de documento. Se está actualizando el existente");
    EXPECT_EQ(CuerpoReporte(vistos_[0]),
              QStringList({Col("DNI", 15) + Col("11111111", 20) + aviso, Col("CONSOLIDADO", 15) + Col("000000000000", 20) + aviso}));
}

// A document number longer than its column (the consolidated type allows
// sixteen characters) is refused with a line naming the field; the other
// partners are kept.
TEST_F(VentanaSocios, ADocumentNumberLongerThanItsColumnIsRefusedAlone) {
    EscribeBytes(carpeta_ + u'/' + nombre_,
                 "1|1|11111111|Socio Uno|01/01/1980||60|01/01/2000|\r\n"
                 "1|99|1234567890123456|Socio Dos|||10|01/01/2000|\r\n");
    QStringList etiquetas;
    EXPECT_EQ(Importa("0", &etiquetas), "1");
    EXPECT_EQ(etiquetas, QStringList({"1  Registros Adicionados.", "0  Registros Modificados.", "1  Registros Rechazados."}));
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_EQ(Filas("SELECT nro_doc_socio FROM TMPFQVGSOCIOS"), QStringList({"11111111"}));
    ASSERT_EQ(vistos_.size(), 1);
    EXPECT_EQ(
        CuerpoReporte(vistos_[0]),
        QStringList({"Línea 2: el campo 3 (Número de Documento) tiene 16 caracteres; admite hasta 15."}));
}

TEST_F(VentanaSocios, AnEmptyFileGoesThroughTheGeneralError) {
    EscribeBytes(carpeta_ + u'/' + nombre_, "");
    Importa("0");
    EXPECT_EQ(mensajes_->Textos(), "Error Número 62 - La entrada ha pasado del final del archivo");
}

}  // namespace
