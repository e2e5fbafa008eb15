#pragma once
#include <QString>
#include <memory>
#include <ostream>
#include <gtest/gtest.h>

#include "Base.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Ventanas.h"
#include "DeclaracionGuardada.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// An assistant registered by a test: records how it was opened and gives back
// the total the test chose.
class AsistentePrueba : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    QString sRuc, sTotal;
    static inline QString total;
    static inline int abiertas = 0;
    void Form_Load() override {
        ++abiertas;
        sTotal = total;
    }
};

inline void FilaDet(const QString& tabla, const QString& ruc, const QString& casilla, const QString& valor,
                    const QString& correl = QString()) {
    const bool h = !correl.isEmpty();
    const QString sql = QStringLiteral("INSERT INTO ") + tabla +
                        (h ? QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, i_valor, "
                                            "idcasilla, estado, cnumero) VALUES (6, ?, '2019', '0QVZ', ?, 0, ?, ?, '01', 0, '000000')")
                           : QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, i_valor, idcasilla, "
                                            "estado, cnumero) VALUES (6, ?, '2019', '0QVZ', 0, ?, ?, '01', 0, '000000')"));
    const QVariantList v = h ? QVariantList{ruc, correl, casilla, valor} : QVariantList{ruc, casilla, valor};
    const ErrorSQL e = dbBase.Ejecuta(sql, v);
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

// The declaration window over a test installation, with the assistants
// registered by the tests.
inline const QString kRuc = "20102345674";
inline const QString kRazon = "COMERCIAL ANDINA S.A.C.";

class Declaracion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sEjercicio = kEjercicio;
        sCodFormulario = kCodFormulario;
        Ventanas::FijaMostrador([](QDialog*) {});
        for (const char* c : {"frmPerGan2015", "frmcostos", "FrmAnexo128"})
            Ventanas::Registra(c, [] { return new AsistentePrueba; });
        AsistentePrueba::abiertas = 0;
    }
    void TearDown() override {
        for (const char* c : {"frmPerGan2015", "frmcostos", "FrmAnexo128"}) Ventanas::Quita(c);
        Ventanas::FijaMostrador({});
        PruebaConBase::TearDown();
    }
    // A stored or sent return opened as its opener opens it.
    std::unique_ptr<FrmQVH> Abre(bool historico = false, const QString& correl = QString()) {
        return AbreGuardada(kRuc, kRazon, historico, correl);
    }
    QString Caja(FrmQVH& w, int n) { return w.txtValor(n)->text(); }
};

