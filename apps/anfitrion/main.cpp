#include <QDateTime>
#include <QDir>
#include <cstdio>

#include "Anfitrion.h"
#include "Aplicacion.h"
#include "Base.h"
#include "Envio.h"
#include "Mensajes.h"
#include "Programas.h"
#include "VentanaZov.h"

// anfitrion                         the host's window "ZOV"
// anfitrion init DIR [--user U]     prepares an installation in DIR
// anfitrion enviar RUC              sends the stored return of RUC
// anfitrion quirrin|dastrel RUC [CORREL]
//                                   runs the program for a return and waits
namespace {

int Falla(const QString& texto, int codigo = 1) {
    std::fprintf(stderr, "anfitrion: %s\n", qPrintable(texto));
    return codigo;
}

int Uso() {
    return Falla(QStringLiteral("uso: anfitrion [init CARPETA [--user USUARIO] | enviar RUC | "
                                "quirrin RUC [CORREL] | dastrel RUC [CORREL]]"),
                 2);
}

bool AbreBaseIni(BaseDatos& base, QString* error) {
    ErrorSQL e;
    if (base.Abre(Anfitrion::RutaBaseIni(), &e)) return true;
    *error = Anfitrion::TextoSinBase(Anfitrion::RutaBaseIni(), e);
    return false;
}

int Init(const QStringList& a) {
    if (a.size() != 3 && !(a.size() == 5 && a[3] == QStringLiteral("--user"))) return Uso();
    const QString usuario = a.size() == 5 ? a[4] : QStringLiteral("ADMIN");
    QString error;
    if (!Anfitrion::CreaInstalacion(a[2], usuario, &error)) return Falla(error);
    std::printf("Instalación lista en %s\n", qPrintable(QDir(a[2]).absolutePath()));
    return 0;
}

int Enviar(const QStringList& a) {
    if (a.size() != 3) return Uso();
    BaseDatos base;
    QString error;
    if (!AbreBaseIni(base, &error)) return Falla(error);
    Anfitrion::ResultadoEnvio r;
    if (!Anfitrion::EnviaDeclaracion(base, a[2], QDateTime::currentDateTime(), &r, &error))
        return Falla(error);
    std::printf("correl %s\ncontrol %s\nnumero de orden %s\ntablas %s\n", qPrintable(r.correl),
                qPrintable(r.control), qPrintable(r.numeroOrden), qPrintable(r.tablas.join(u' ')));
    return 0;
}

int Ejecuta(const QStringList& a) {
    if (a.size() != 3 && a.size() != 4) return Uso();
    QString linea, error;
    {
        BaseDatos base;
        if (!AbreBaseIni(base, &error)) return Falla(error);
        if (!Anfitrion::LineaDeDeclaracion(base, a[2], a.value(3), &linea, &error)) return Falla(error);
    }
    const QString programa = Anfitrion::RutaPrograma(QCoreApplication::applicationDirPath(), a[1]);
    if (programa.isEmpty()) return Falla(QStringLiteral("no se encontró el programa %1").arg(a[1]));
    const int codigo = Anfitrion::EjecutaYEspera(programa, {linea}, &error);
    return codigo < 0 ? Falla(error) : codigo;
}

}  // namespace

int main(int argc, char** argv) {
    const bool ventana = argc == 1;
    std::unique_ptr<QCoreApplication> app(ventana ? new Aplicacion(argc, argv)
                                                  : new QCoreApplication(argc, argv));
    const QStringList a = QCoreApplication::arguments();
    if (!ventana) {
        if (a[1] == QStringLiteral("init")) return Init(a);
        if (a[1] == QStringLiteral("enviar")) return Enviar(a);
        if (a[1] == QStringLiteral("quirrin") || a[1] == QStringLiteral("dastrel")) return Ejecuta(a);
        return Uso();
    }
    Mensajes::FijaTituloPrograma(QStringLiteral("ZOV"));
    VentanaZov w(QCoreApplication::applicationDirPath());
    if (!w.Carga()) return 1;
    w.show();
    return app->exec();
}
