// The list of tables of a return that the installer loads into envio_t.
//
// Input: the list file's bytes. Whatever the file holds, every row it leaves
// in envio_t names one of the module's tables (or the CONTROL entry), with
// its first three numbers from 0 to 255.
#include <QFile>

#include "Base.h"
#include "Carga.h"
#include "EntradaFuzz.h"
#include "Esquema.h"
#include "Mensajes.h"

namespace {
BaseDatos* g_base = nullptr;

BaseDatos& Base() {
    if (g_base) return *g_base;
    Fuzz::Aplicacion();
    const QString ruta = Fuzz::Carpeta() + QStringLiteral("lista.db");
    QFile(ruta).open(QIODevice::WriteOnly);
    g_base = new BaseDatos;
    // Closed with the application object, as the programs close theirs.
    qAddPostRoutine([] {
        delete g_base;
        g_base = nullptr;
    });
    ErrorSQL e;
    if (!g_base->Abre(ruta, &e) || g_base->Ejecuta(Esquema::CreaTabla(*Esquema::Busca(QStringLiteral("envio_t")))).Hay()) {
        std::fprintf(stderr, "fuzz: no se pudo preparar la base: %s\n", qPrintable(e.texto));
        std::abort();
    }
    return *g_base;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Base();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    BaseDatos& base = Base();
    const QString ruta = Fuzz::Carpeta() + QStringLiteral("envQVZ.txt");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(largo));
    }
    base.Ejecuta(QStringLiteral("DELETE FROM envio_t"));
    GrabadorMensajes mensajes;
    (void)Instalador::CargaListaEnvio(base, ruta);
    FUZZ_CUMPLE(base.Nivel() == 0);  // no transaction left open
    QSqlQuery q = base.Consulta(QStringLiteral("SELECT tabla_o, indice, obliga, c_tip_doc_d FROM envio_t"));
    while (q.next()) {
        const QString tabla = q.value(0).toString();
        FUZZ_CUMPLE(Esquema::EsTabla(tabla) || tabla.compare(QLatin1String("CONTROL"), Qt::CaseInsensitive) == 0);
        for (int i = 1; i <= 3; ++i) FUZZ_CUMPLE(q.value(i).toLongLong() >= 0 && q.value(i).toLongLong() <= 255);
    }
    return 0;
}
