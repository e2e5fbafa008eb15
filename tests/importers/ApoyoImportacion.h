#pragma once
#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <memory>

#include "Base.h"
#include "Entorno.h"
#include "Escritor.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "RegistraImportadores.h"
#include "TextoWin.h"
#include "Utilitarios.h"
#include "Ventanas.h"
#include "importacion/Importacion.h"
#include "importacion/VentanaImportacion.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The report lines a kind writes, without the report file.
struct InformeGrabado : Importacion::Informe {
    QStringList lineas;
    void InsertaLineaRep(const QString& t) override { lineas << t; }
};

// What the checks of one line give.
struct Revision {
    bool valida = false;
    bool bNuevo = false;
    int modificados = 0;
    QStringList lineas;
    Importacion::Campos campos;
};

inline Revision Revisa(Importacion::TipoLinea& tipo, const QString& linea, int campos, int tamano = 21) {
    Revision r;
    Importacion::SeparaCampos(linea, campos, r.campos, tamano);
    InformeGrabado informe;
    r.bNuevo = true;
    tipo.iLinea = 1;  // the first line of a file
    r.valida = tipo.ValidaLinea(r.campos, r.bNuevo, r.modificados, informe);
    r.lineas = informe.lineas;
    return r;
}

inline void EscribeBytes(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The classes of the fixed-asset matrix that hold a value, each as
// "class:" and its nine columns joined by "|".
inline QStringList MatrizActivos() {
    QStringList matriz;
    for (int r = 1; r <= 10; ++r) {
        QStringList fila;
        for (int col = 1; col <= 9; ++col) fila << aImportaActivos[r][col];
        if (!fila.join(QString()).isEmpty()) matriz << QString::number(r) + u':' + fila.join(u'|');
    }
    return matriz;
}

// A workbook or text file the tests keep (tests/fixtures/libros/...).
inline QString Fijo(const QString& ruta) { return QStringLiteral(ORV_FIXTURES_DIR "/libros/") + ruta; }

// A RUC with its check digit: ten digits and the eleventh.
inline QString RucValido(const QString& diez) { return oUtilidad.DigitoVerificador(diez); }

// The taxpayer of the tests' returns (a seeded company).
inline const QString kRuc = QStringLiteral("20102345674");

// A database fixture whose report clock is fixed and whose parameter 044
// holds the two letter-coded types the main window adds.
class PruebaImportacion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Escritor::FijaReloj([] { return QDateTime(QDate(2020, 3, 15), QTime(10, 20, 30)); });
        InicioMorvel::GrabaDocumentos044();
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) aImportaActivos[r][c].clear();
    }
    void TearDown() override {
        Escritor::FijaReloj({});
        PruebaConBase::TearDown();
    }
    int Cuenta(const QString& tabla) {
        return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla).toInt();
    }
    // The rows of a query, each as its columns joined by "|".
    QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
        QStringList out;
        QSqlQuery q = dbBase.Consulta(sql, valores);
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i)
                c << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << c.join(u'|');
        }
        return out;
    }
};

// The importer windows registered, their lists starting in a folder of the
// test's own, and a viewer that only keeps the name of the report it was
// asked to show. `actua` drives each importer window the protocol opens.
class PruebaVentanaImportacion : public PruebaImportacion {
protected:
    void SetUp() override {
        PruebaImportacion::SetUp();
        RegistraImportadoresVentanas();
        Ventanas::Registra(QStringLiteral("frmPreview"), [] { return new Ventana; });
        carpeta_ = Carpeta() + QStringLiteral("datos");
        QDir().mkpath(carpeta_);
        VentanaImportacion::FijaCarpetaInicial(carpeta_);
        Ventanas::FijaMostrador([this](QDialog* d) {
            if (auto* w = qobject_cast<VentanaImportacion*>(d)) {
                w->show();
                if (actua) actua(w);
                return;
            }
            vistos_ << d->property("sRut").toString();
        });
    }
    void TearDown() override {
        Ventanas::FijaMostrador([](QDialog*) {});
        Ventanas::Quita(QStringLiteral("frmPreview"));
        VentanaImportacion::FijaCarpetaInicial(QString());
        PruebaImportacion::TearDown();
    }
    // The body of a report: its positioned lines after each sheet's seven,
    // without their five blanks; with no name, the last report shown.
    QStringList CuerpoReporte(const QString& archivo = QString()) const {
        const QString nombre = archivo.isEmpty() ? vistos_.value(vistos_.size() - 1) : archivo;
        if (nombre.isEmpty()) return {};
        QFile f(QDir(sRutaRpt).filePath(nombre));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<sin archivo>")};
        QStringList c;
        int enHoja = 0;
        for (const QString& x : TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"))) {
            if (x == QLatin1String("pNuevaHoja")) enHoja = 0;
            if (x.startsWith(QLatin1String("pPos|")) && ++enHoja > 7) c << x.section(u'|', 3, 3).mid(5);
        }
        return c;
    }
    // Copies a file under the name the window lists, opens the window by
    // its key, picks the file, accepts and leaves: what the window answered.
    QVariant ImportaDesde(const QString& origen, const QString& nombre, const QString& sTipo,
                          const QString& sCasilla,
                          const QString& clave = QStringLiteral("frmImportarGastoPresent")) {
        QFile::remove(carpeta_ + u'/' + nombre);
        EXPECT_TRUE(QFile::copy(origen, carpeta_ + u'/' + nombre)) << origen.toStdString();
        actua = [&](VentanaImportacion* w) {
            EXPECT_TRUE(w->flFiles->Selecciona(nombre));
            QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
            if (w->isVisible()) QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
        };
        return AbreDetalle(kRuc, 0, clave, sCasilla, QString(), false, QString(),
                           {QStringLiteral("0"), sTipo});
    }
    std::function<void(VentanaImportacion*)> actua;
    QString carpeta_;
    QStringList vistos_;  // reports shown in the viewer
};
