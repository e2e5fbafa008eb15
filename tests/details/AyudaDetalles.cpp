#include "AyudaDetalles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "Base.h"
#include "DetallesVentanas.h"
#include "Globales.h"
#include "InicioMorvel.h"
#include "Vb.h"
#include "Ventanas.h"

void PruebaDetalles::SetUp() {
    PruebaConBase::SetUp();
    RegistraDetallesVentanas();
    InicioMorvel::GrabaDocumentos044();
    Ventanas::FijaMostrador([this](QDialog* d) {
        mostradas << d->objectName();
        d->show();
        QApplication::setActiveWindow(d);
        const auto it = guiones_.constFind(d->objectName());
        if (it != guiones_.constEnd()) (*it)(d);
    });
}

void PruebaDetalles::TearDown() {
    Ventanas::FijaMostrador([](QDialog*) {});
    guiones_.clear();
    PruebaConBase::TearDown();
}

QString PruebaDetalles::Abre(const QString& clave, short accion, const QString& valor, const QString& casilla,
                             bool historico, const QString& correl, const QVariantList& datos) {
    return Vb::Texto(AbreDetalle(kRuc, accion, clave, valor, casilla, historico, correl, datos));
}

void PruebaDetalles::Inserta(const QString& tabla, const QVariantMap& columnas) {
    QVariantMap m = {
        {"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", sEjercicio}, {"formulario", sCodFormulario}};
    for (auto it = columnas.begin(); it != columnas.end(); ++it) m.insert(it.key(), it.value());
    QStringList marcas;
    for (int i = 0; i < m.size(); ++i) marcas << QStringLiteral("?");
    Ejecuta(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, m.keys().join(u','), marcas.join(u',')),
        m.values());
}

QStringList PruebaDetalles::Filas(const QString& sql, const QVariantList& valores) { return FilasConsulta(sql, valores); }

QStringList PruebaDetalles::Mensajes() const {
    QStringList l;
    for (const MensajeGrabado& m : mensajes_->mensajes) l << m.titulo + u'|' + m.texto;
    return l;
}
