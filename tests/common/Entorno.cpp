#include "Entorno.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Anfitrion.h"
#include "Base.h"
#include "Globales.h"
#include "Instalador.h"
#include "Perfil.h"
#include "Vb.h"
#include "Ventanas.h"

namespace {
QTemporaryDir* g_raiz = nullptr;
QString g_plantilla;

void CopiaCarpeta(const QString& de, const QString& a) {
    QDir().mkpath(a);
    QDirIterator it(de, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = QDir(de).relativeFilePath(p);
        if (it.fileInfo().isDir())
            QDir().mkpath(QDir(a).filePath(rel));
        else
            QFile::copy(p, QDir(a).filePath(rel));
    }
}

void Configura(const QString& carpeta) {
    const QString cfg = QDir(carpeta).filePath(QStringLiteral("config"));
    QDir().mkpath(cfg);
    qputenv("XDG_CONFIG_HOME", cfg.toLocal8Bit());
}
}  // namespace

namespace Entorno {

void PreparaProceso() {
    g_raiz = new QTemporaryDir();
    FijaTerminacion([](int codigo) { throw ProgramaTerminado{codigo}; });
    Eventos::Desactiva(true);
    // No window a test opens through the protocol may block: by default it is
    // loaded and closed at once.
    Ventanas::FijaMostrador([](QDialog*) {});
}

namespace {
// The template depends only on the code linked into this test program, so
// one copy is kept per build of the program and shared by its processes.
QString CarpetaCache() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QByteArray clave = (exe.absoluteFilePath() + QString::number(exe.size()) +
                              QString::number(exe.lastModified().toMSecsSinceEpoch()))
                                 .toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(clave, QCryptographicHash::Sha1).toHex());
    return QDir(QDir::tempPath()).filePath(QStringLiteral("orv-plantillas/") + hash);
}

void ConstruyePlantilla(const QString& dir) {
    Configura(dir);
    QString error;
    if (!Anfitrion::CreaInstalacion(QDir(dir).filePath(QStringLiteral("sys")), QStringLiteral("ADMIN"), &error))
        throw std::runtime_error(error.toStdString());
    BaseDatos base;
    ErrorSQL e;
    if (!base.Abre(QDir(dir).filePath(QStringLiteral("sys/")) + Anfitrion::NombreBase(), &e))
        throw std::runtime_error(e.texto.toStdString());
    if (!Instalador::Instala(base)) throw std::runtime_error("installer failed");
    base.Ejecuta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    base.Ejecuta(QStringLiteral("PRAGMA journal_mode=DELETE"));
    base.Cierra();
}
}  // namespace

QString Plantilla() {
    if (!g_plantilla.isEmpty()) return g_plantilla;
    const QString cache = CarpetaCache();
    if (!QFileInfo::exists(cache + QStringLiteral("/listo"))) {
        const QString dir = QDir(g_raiz->path()).filePath(QStringLiteral("plantilla"));
        ConstruyePlantilla(dir);
        // Publish with one rename so that parallel test processes never see half a copy.
        const QString tmp = cache + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
        CopiaCarpeta(QDir(dir).filePath(QStringLiteral("sys")), tmp + QStringLiteral("/sys"));
        QFile listo(tmp + QStringLiteral("/listo"));
        listo.open(QIODevice::WriteOnly);
        listo.close();
        QDir().mkpath(QFileInfo(cache).absolutePath());
        if (!QDir().rename(tmp, cache)) QDir(tmp).removeRecursively();
        if (!QFileInfo::exists(cache + QStringLiteral("/listo"))) {
            g_plantilla = dir;
            return g_plantilla;
        }
    }
    g_plantilla = cache;
    return g_plantilla;
}

}  // namespace Entorno

// A test may register its own windows or a driver for modal windows; the
// next test starts from the registry and driver the process began with.
namespace {
void RestauraVentanas(const QHash<QString, FabricaVentana>& registro) {
    Ventanas::FijaRegistro(registro);
    Ventanas::FijaMostrador([](QDialog*) {});
}
}  // namespace

void PruebaConBase::SetUp() {
    registro_ = Ventanas::Registro();
    const QString plantilla = Entorno::Plantilla();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    Configura(dir_->path());
    CopiaCarpeta(QDir(plantilla).filePath(QStringLiteral("sys")), Carpeta());
    Perfil::EscribeValor(QStringLiteral("SysPath"), Carpeta());
    Perfil::EscribeValor(QStringLiteral("DBPath"), Carpeta());
    Perfil::EscribeValor(QStringLiteral("DBName"), Anfitrion::NombreBase());
    Perfil::EscribeValor(QStringLiteral("SysUser"), QStringLiteral("ADMIN"));
    mensajes_ = std::make_unique<GrabadorMensajes>();
    sCodFormulario = QString::fromLatin1(kCodFormulario);
    sEjercicio = QString::fromLatin1(kEjercicio);
    LeeIni();
    ErrorSQL e;
    ASSERT_TRUE(dbBase.Abre(RutaBase(), &e)) << e.texto.toStdString();
}

void PruebaConBase::TearDown() {
    RestauraVentanas(registro_);
    dbBase.Cierra();
    mensajes_.reset();
    dir_.reset();
}

void PruebaConBase::Ejecuta(const QString& sql, const QVariantList& valores) {
    const ErrorSQL e = dbBase.Ejecuta(sql, valores);
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString() << "\n" << sql.toStdString();
}

void InsertaRellenando(const QString& tabla, const QList<QPair<QString, QVariant>>& valores) {
    QStringList cols, marcas;
    QVariantList datos;
    QSqlQuery info = dbBase.Consulta(QStringLiteral("PRAGMA table_info(") + tabla + QStringLiteral(")"));
    while (info.next()) {
        const QString c = info.value(1).toString();
        QVariant v;
        bool dado = false;
        for (const auto& p : valores)
            if (p.first.compare(c, Qt::CaseInsensitive) == 0) v = p.second, dado = true;
        if (!dado && info.value(3).toInt() == 0) continue;
        cols << c;
        marcas << QStringLiteral("?");
        datos << (dado ? v : QVariant(QStringLiteral("0")));
    }
    ASSERT_FALSE(cols.isEmpty()) << tabla.toStdString();
    const ErrorSQL e =
        dbBase.Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, cols.join(u','), marcas.join(u',')), datos);
    ASSERT_FALSE(e.Hay()) << e.texto.toStdString();
}

QString PruebaConBase::Carpeta() const { return QDir(dir_->path()).filePath(QStringLiteral("sys")) + u'/'; }
QString PruebaConBase::RutaBase() const { return Carpeta() + Anfitrion::NombreBase(); }

void PruebaSinBase::SetUp() {
    registro_ = Ventanas::Registro();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    Configura(dir_->path());
    mensajes_ = std::make_unique<GrabadorMensajes>();
}

void PruebaSinBase::TearDown() {
    RestauraVentanas(registro_);
    mensajes_.reset();
    dir_.reset();
}

QString PruebaSinBase::Carpeta() const { return dir_->path() + u'/'; }

QStringList FilasConsulta(const QString& sql, const QVariantList& valores) {
    QStringList filas;
    QSqlQuery q = dbBase.Consulta(sql, valores);
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i) c << Vb::Texto(q.value(i));
        filas << c.join(u'|');
    }
    return filas;
}
