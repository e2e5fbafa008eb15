#include "Spool.h"

#include <QDir>
#include <QRegularExpression>

#include "Globales.h"
#include "Vb.h"

namespace {

ErrorSQL LeeMaximos(const QString& codRep, long long* secuencia, long long* archivo) {
    ErrorSQL e;
    const QVariant sec = dbBase.Valor(
        QStringLiteral("SELECT max(Secuencia) AS SecTipo FROM SPOOL WHERE CodRep = ?"), {codRep}, &e);
    if (e.Hay()) return e;
    *secuencia = sec.isNull() ? 0 : static_cast<long long>(Vb::Val(sec.toString()));
    const QVariant arc =
        dbBase.Valor(QStringLiteral("SELECT max(substr(Archivo,1,8)) AS SecRep FROM SPOOL"), {}, &e);
    if (e.Hay()) return e;
    if (arc.isNull()) {
        *archivo = 0;
        return {};
    }
    // Another writer that broke the eight-digit rule would make every later
    // name wrong: refuse instead of guessing.
    static const QRegularExpression ocho(QStringLiteral("^[0-9]{8}$"));
    if (!ocho.match(arc.toString()).hasMatch())
        return {13,
                QStringLiteral("No coinciden los tipos: el último archivo del registro de reportes (%1) no "
                               "empieza con ocho dígitos.")
                    .arg(arc.toString())};
    *archivo = arc.toString().toLongLong();
    return {};
}

}  // namespace

QString RegistraSpool(const QString& codRep, int tipDoc, const QString& ruc, ErrorSQL* error,
                      const QDateTime& ahora) {
    ErrorSQL e;
    QString nombre;
    {
        Transaccion t;
        long long secuencia = 0, archivo = 0;
        if (!t.Activa()) e = t.Error();
        if (!e.Hay()) e = LeeMaximos(codRep, &secuencia, &archivo);
        if (!e.Hay()) {
            nombre = QStringLiteral("%1.PRN").arg(archivo + 1, 8, 10, QLatin1Char('0'));
            e = dbBase.Ejecuta(
                QStringLiteral("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, usuario, "
                               "TIP_DOC_D, Doc_id_d) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {codRep, QStringLiteral("%1").arg(secuencia + 1, 6, 10, QLatin1Char('0')), nombre,
                 ahora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), sSysUser, tipDoc, ruc});
        }
        if (!e.Hay() && !t.Confirma()) e = t.Error();
    }
    if (error) *error = e;
    return e.Hay() ? QString() : nombre;
}

ReporteSpool::~ReporteSpool() { Descarta(); }

bool ReporteSpool::Registra(const QString& codRep, int tipDoc, const QString& ruc, const QString& carpeta,
                            const QDateTime& ahora) {
    Descarta();
    error_ = {};
    unidad_.emplace();
    if (!unidad_->Activa()) {
        error_ = unidad_->Error();
        unidad_.reset();
        return false;
    }
    archivo_ = RegistraSpool(codRep, tipDoc, ruc, &error_, ahora);
    if (archivo_.isEmpty()) {
        if (!error_.Hay()) error_ = {3000, QStringLiteral("No se pudo registrar el reporte.")};
        unidad_.reset();
        return false;
    }
    ruta_ = QDir(carpeta).filePath(archivo_);
    return true;
}

bool ReporteSpool::Confirma() {
    if (!unidad_) return false;
    const bool ok = unidad_->Confirma();
    if (!ok) error_ = unidad_->Error();
    unidad_.reset();
    if (!ok) Archivos::Borra(ruta_, nullptr);
    return ok;
}

void ReporteSpool::Descarta() {
    if (!unidad_) return;
    Archivos::Borra(ruta_, nullptr);
    unidad_.reset();
}
