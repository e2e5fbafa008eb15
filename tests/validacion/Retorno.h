#pragma once
#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "Base.h"
#include "Entorno.h"
#include "Globales.h"
#include "TextoWin.h"
#include "casillas/DetCasillas.h"
#include "casillas/ModeloCasillas.h"
#include "validacion/Validacion.h"
#include "validacion/VistaModelo.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
    *os << ']';
}

inline const char* kRuc = "10123456789";

// A stored return that passes every check; each case spoils one thing.
class Retorno : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        for (int n = 100; n < 1000; ++n) modelo.Agrega(n);
        Limpio();
    }

    void Limpio() {
        vista = std::make_unique<VistaModelo>(modelo);
        modelo.LimpiaSinEventos();
        for (int n = 100; n < 1000; ++n) {
            modelo.FijaHabilitada(n, true);
            modelo.FijaBloqueada(n, false);
        }
        VistaModelo& w = *vista;
        w.ruc = QString::fromLatin1(kRuc);
        w.textos[QStringLiteral("TxtNumRuc")] = w.ruc + QStringLiteral(" - EMPRESA");
        for (const char* o : {"OpRegRenta(1)", "OptRectifica(0)", "OptActEco(0)", "OptBeneficiosTrib(0)",
                              "OptTipoCont(0)", "OptInafectacion(0)", "OptDonaciones(0)", "OptConvEstab(0)",
                              "OptContMonExt(0)", "OptDecPagMonExt(1)", "OptReorganizacion(0)", "OptItan(0)",
                              "OptItanAnexo(0)", "OptDomiciliado(1)", "OptPlan(2)", "OptMermas(0)", "OptDesmedros(0)",
                              "OptRegalias(0)", "optDesuso(0)", "OptPerdidaExtraord(0)", "OptAlquileres(0)",
                              "optRentasInternacionales(0)", "OptOperAdminFin(0)", "OptOperFinAdmin(0)", "optAutos(0)",
                              "OptITF(0)", "OptColab(0)"})
            w.seleccion.insert(QString::fromLatin1(o));
        w.ocultas = {QStringLiteral("SSTab3(3)"), QStringLiteral("SSTab2(4)")};
        w.textos[QStringLiteral("cboContador")] = QStringLiteral("99 SIN DATOS");
        w.textos[QStringLiteral("cboTipDocRepLegal")] = QStringLiteral("01 DNI");
        const std::pair<int, const char*> cajas[] = {{359, "1,000"}, {401, "500"}, {414, "500"}, {390, "1,000"},
                                                     {426, "1,000"}, {461, "2,000"}, {113, "0"}, {180, "0"},
                                                     {181, "0"}, {225, "1"}, {226, "12345678"}, {279, "0"}};
        for (const auto& [n, t] : cajas) modelo.FijaTexto(n, QString::fromLatin1(t));
        aDetCasillas.Limpia();
        aDetCasillas2.Limpia();
        aDetCasillas2.Fija(461, 670, QStringLiteral("2000"));
    }

    void Caja(int n, const char* texto) { modelo.FijaTexto(n, QString::fromUtf8(texto)); }
    void Elige(const char* nombre, int i) { vista->Elige(QString::fromLatin1(nombre), i); }
    void Sin(const char* nombre) { vista->Limpia(QString::fromLatin1(nombre)); }
    void Texto(const char* control, const char* texto) {
        vista->textos[QString::fromLatin1(control)] = QString::fromUtf8(texto);
    }

    // A row of a table of the open return (declaration key added).
    void Fila(const char* tabla, const QStringList& columnas, const QVariantList& valores, bool conClave = true) {
        QStringList cols = columnas;
        QVariantList vals = valores;
        if (conClave) {
            cols << QStringLiteral("tip_doc_d") << QStringLiteral("doc_id_d") << QStringLiteral("periodo")
                 << QStringLiteral("formulario");
            vals << 6 << QString::fromLatin1(kRuc) << sEjercicio << sCodFormulario;
        }
        QStringList marcas;
        for (int i = 0; i < cols.size(); ++i) marcas << QStringLiteral("?");
        const ErrorSQL e = dbBase.Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(QLatin1String(tabla), cols.join(','), marcas.join(',')),
                                          vals);
        ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
    }

    QString RutaMens() const { return sSysPath + QStringLiteral("Mens.txt"); }
    QByteArray BytesMens() const {
        QFile f(RutaMens());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    QStringList LineasMens() const {
        QString t = TextoWin::DecodificaCp1252(BytesMens());
        if (t.isEmpty()) return {};
        EXPECT_TRUE(t.endsWith(QLatin1String("\r\n")));
        t.chop(2);
        return t.split(QStringLiteral("\r\n"));
    }

    bool Valida(const char* modo) { return ValidacionDeclaracion(*vista).ValidaDeclaracion(QString::fromLatin1(modo)); }

    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        QStringList lineas;  // exact lines of "Mens.txt", in order
    };
    // Mode "0" writes exactly the lines; mode "2" stops at the first with
    // False and leaves the file as it was. Rows added by a case are undone.
    void Comprueba(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            Limpio();
            ASSERT_TRUE(dbBase.Inicia());
            c.prepara();
            mensajes_->Limpia();
            EXPECT_TRUE(Valida("0"));
            EXPECT_EQ(LineasMens(), c.lineas);
            EXPECT_EQ(iErrorValida, c.lineas.isEmpty() ? 0 : 1);
            const QByteArray antes = BytesMens();
            sMensajeValida.clear();
            EXPECT_EQ(Valida("2"), c.lineas.isEmpty());
            if (!c.lineas.isEmpty()) {
                EXPECT_EQ(sMensajeValida, c.lineas.first());
            }
            EXPECT_EQ(iErrorValida, 0);
            EXPECT_EQ(BytesMens(), antes);
            dbBase.Deshace();
        }
    }

    ModeloCasillas modelo;
    std::unique_ptr<VistaModelo> vista;
};

inline QString U(const char* t) { return QString::fromUtf8(t); }
