#include "Instalador.h"

#include <QFile>

#include "Base.h"
#include "Carga.h"
#include "CreaTablas.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "Sentencias.h"

static void IniciaRecursos() { Q_INIT_RESOURCE(installer); }

namespace Instalador {

bool Instala(BaseDatos& base, const QString& rutaListaEnvio) {
    IniciaRecursos();
    CreaTablasDonaciones(base);
    CreaTablasCreditos(base);
    CreaTablasBalance(base);
    CreaTablasActivos(base);
    AjustaPropiedades(base);
    // The loaders write into these tables: without one of them every row
    // would fail, so the run stops with one message instead.
    for (const char* tabla : {"FQVLBALCUEN", "PARAM", "Reportes", "envio_t"}) {
        if (!ExisteTabla(base, QString::fromLatin1(tabla))) {
            ReportaError(
                {3078, DescripcionJet(3078) + QStringLiteral(" (%1)").arg(QString::fromLatin1(tabla))});
            return false;
        }
    }
    CargaPlanCuentas(base);
    CargaPlanCuentas2(base);
    CargaParametrosPaises(base);
    CargaParametros(base);
    return CargaListaEnvio(base, rutaListaEnvio);
}

QByteArray ListaEnvioIncluida() {
    IniciaRecursos();
    QFile f(QStringLiteral(":/installer/data/") + NombreListaEnvio());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int EjecutaSelvant() {
    QString sysPath = Perfil::LeeValor(QStringLiteral("SysPath"));
    if (sysPath.isEmpty()) {
        Mensajes::Muestra(QStringLiteral("Debe instalar primero el ZOV "), Msg::Informacion,
                          QStringLiteral("Mensaje"));
        return 1;
    }
    if (sysPath.endsWith(QLatin1String("\\\\"))) sysPath.chop(1);
    sysPath.replace(u'\\', u'/');
    // SysPath and DBName are joined as they stand: a folder without its final
    // separator runs into the file name and the open fails, as reported below.
    const QString ruta = sysPath + Perfil::LeeValor(QStringLiteral("DBName"));
    ErrorSQL e;
    if (!dbBase.Abre(ruta, &e)) {
        Mensajes::Muestra(TextoErrorConexion(e.numero, true), Msg::Aceptar,
                          QStringLiteral("Error de Conección"));
        return 1;
    }
    // "tmp" here and the "TMP" the other programs write are one folder.
    const QString lista = ConSeparador(SubCarpeta(sysPath, QStringLiteral("tmp"))) + NombreListaEnvio();
    const bool ok = Instala(dbBase, lista);
    dbBase.Cierra();
    return ok ? 0 : 1;
}

}  // namespace Instalador
