#pragma once
// What the identification tests share: the real declaration window built
// offscreen with its handlers attached, and small helpers over work tables.
#include <QSqlQuery>
#include <memory>

#include "Base.h"
#include "Entorno.h"
#include "FrmQVH.h"
#include "ParOpciones.h"
#include "identificacion/IdentificacionFQVH.h"

// Inserts a row giving the named columns and "0" to every other required one.
inline void Inserta(const QString& tabla, const QList<QPair<QString, QVariant>>& valores) {
    InsertaRellenando(tabla, valores);
}

inline int Filas(const QString& tabla, const QString& donde = QStringLiteral("1=1"), const QVariantList& v = {}) {
    return dbBase.Valor(QStringLiteral("SELECT count(*) FROM ") + tabla + QStringLiteral(" WHERE ") + donde, v).toInt();
}

// A new return's window with the identification handlers attached.
class PruebaVentanaIdent : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        w_ = std::make_unique<FrmQVH>();
        w_->iAccion = 0;
        w_->Form_Load();
        h_ = IdentificacionFQVH::Conecta(w_.get());
        mensajes_->Limpia();
    }
    void TearDown() override {
        w_.reset();
        PruebaConBase::TearDown();
    }
    ParOpciones* Op(const char* n) { return w_->Opcion(QString::fromLatin1(n)); }
    void Responde(const char* par, int i) {
        ParOpciones* p = Op(par);
        ASSERT_NE(p, nullptr) << par;
        p->Selecciona(i);
    }
    QString Cas(int n) { return w_->Modelo().Texto(n); }

    std::unique_ptr<FrmQVH> w_;
    IdentificacionFQVH* h_ = nullptr;
};
