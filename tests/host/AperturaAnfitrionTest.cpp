// The host's window on a database it cannot open: it says the engine's number
// and text of the cause.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "Base.h"
#include "Entorno.h"
#include "ImprimeQString.h"
#include "MotorDiscoLleno.h"
#include "Perfil.h"
#include "VentanaZov.h"

namespace {

class AperturaAnfitrion : public PruebaConBase {};

// A full disk and a file that is no database.
TEST_F(AperturaAnfitrion, UnaBaseQueNoAbreDiceElNumeroYElTexto) {
    struct Caso {
        const char* nombre;
        int numero;
    } casos[] = {{"DiscoLleno", 3026}, {"NoEsBase", 3343}};
    const QString carpeta = Carpeta() + "otra/";
    ASSERT_TRUE(QDir().mkpath(carpeta));
    Perfil::EscribeValor("DBPath", carpeta);
    QTemporaryDir programas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes_->Limpia();
        QFile::remove(carpeta + "KV000.db");
        if (c.numero == 3026) {
            ASSERT_TRUE(QFile::copy(RutaBase(), carpeta + "KV000.db"));
        } else {
            QFile basura(carpeta + "KV000.db");
            ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
            basura.write(QByteArray(4096, 'x'));
        }
        VentanaZov w(programas.path());
        {
            std::optional<MotorDiscoLleno> lleno;
            if (c.numero == 3026) lleno.emplace(carpeta);
            EXPECT_FALSE(w.Carga());
        }
        ASSERT_EQ(mensajes_->mensajes.size(), 1u);
        EXPECT_EQ(mensajes_->mensajes[0].texto, "No se pudo abrir la base de datos " + carpeta + "KV000.db\n" +
                                                    QStringLiteral("Error Número : %1\n").arg(c.numero) +
                                                    DescripcionJet(c.numero));
    }
}

}  // namespace
