#include "Programa.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "Aplicacion.h"
#include "Base.h"
#include "Globales.h"
#include "LineaDeclaracion.h"
#include "Mensajes.h"
#include "Perfil.h"

QString sRutaReportes;

namespace Programa {

namespace {
QDateTime g_ahora;
}

std::unique_ptr<InstanciaUnica> BloqueaInstancia(const QString& programa) {
    auto instancia = std::make_unique<InstanciaUnica>(programa);
    if (instancia->Adquiere()) return instancia;
    Mensajes::Muestra(QStringLiteral("La aplicación ya se encuentra en Ejecución"), Msg::Informacion,
                      QStringLiteral("Presentación Telemática"));
    return nullptr;
}

bool LeeIni(const std::function<bool()>& abreBase) {
    if (!QFileInfo::exists(Perfil::RutaIni())) {
        Mensajes::Muestra(QStringLiteral("No se encontró el archivo de configuración ") + Perfil::RutaIni(),
                          Msg::Critico, QStringLiteral("Error de Configuración"));
        return false;
    }
    ::LeeIni();
    if (sSysPath.isEmpty() || !QFileInfo(sSysPath).isDir() || !QDir::setCurrent(sSysPath)) {
        Mensajes::Muestra(QStringLiteral("La carpeta del sistema no existe: ") + sSysPath, Msg::Critico,
                          QStringLiteral("Error de Configuración"));
        return false;
    }
    if (!abreBase()) return false;
    sRutaReportes = ConSeparador(sRutaRpt);
    return true;
}

bool AbreBaseResumen() {
    ErrorSQL e;
    if (dbBase.Abre(sRutaBase, &e)) return true;
    Mensajes::Muestra(TextoErrorConexion(e.numero), Msg::Aceptar, QStringLiteral("Error de Conección"));
    return false;
}

bool ExisteArchivo(const QString& ruta) {
    const QFileInfo f(ruta);
    return f.exists() && f.isFile();
}

QString NoSePudo(const QString& que, const QString& ruta, const FalloArchivo& f) {
    return QStringLiteral("No se pudo ") + que + u' ' + ruta + QStringLiteral(": ") + f.Mensaje();
}

QDateTime Ahora() { return g_ahora.isValid() ? g_ahora : QDateTime::currentDateTime(); }
void FijaAhora(const QDateTime& momento) { g_ahora = momento; }

void FijaAhoraDesdeEntorno() {
    const QString v = qEnvironmentVariable("ORV_AHORA");
    if (v.isEmpty()) return;
    const QDateTime m = QDateTime::fromString(v, Qt::ISODate);
    if (m.isValid()) FijaAhora(m);
}

std::unique_ptr<QCoreApplication> CreaAplicacion(int& argc, char** argv, const QString& nombre) {
    const bool pantalla = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                          !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> app;
    if (pantalla) {
        app = std::make_unique<QApplication>(argc, argv);
        Aplicacion::CargaTraducciones(app.get());
    } else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(nombre);
    Mensajes::FijaTituloPrograma(nombre);
    FijaAhoraDesdeEntorno();
    return app;
}

int Arranca(const QString& programa, const QStringList& argumentos, const std::function<bool()>& abreBase,
            std::unique_ptr<InstanciaUnica>* lock, LineaDeclaracion* linea) {
    *lock = BloqueaInstancia(programa);
    if (!*lock) return kYaEnEjecucion;
    QString error;
    if (!Linea::Corta(Linea::UneArgumentos(argumentos), linea, &error)) {
        Mensajes::Muestra(error, Msg::Critico, Linea::TituloError());
        return kLineaInvalida;
    }
    if (!LeeIni(abreBase)) return kErrorInicio;
    return kNormal;
}

}  // namespace Programa
