#pragma once
#include <QString>
#include <QVariantList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "Mensajes.h"
#include "Ventanas.h"

// Test environment: a private configuration folder (XDG_CONFIG_HOME), an
// installation copied from a template built once per test program (host
// tables and seed rows, then the installer's run), dbBase open on the copy,
// a message recorder and a modal-window driver that never blocks.
namespace Entorno {

void PreparaProceso();
// Folder of the template installation (built on first use).
QString Plantilla();

}  // namespace Entorno

// Inserts a row into dbBase giving the named columns and "0" to every other
// required one; fails the test on an engine error.
void InsertaRellenando(const QString& tabla, const QList<QPair<QString, QVariant>>& valores);

// The rows of a query on dbBase, each as its columns joined by "|" (Null as "").
QStringList FilasConsulta(const QString& sql, const QVariantList& valores = {});

class PruebaConBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Carpeta() const;  // SysPath of this test's installation, ending in "/"
    QString RutaBase() const;
    // Runs a statement that the test needs to succeed (bound values).
    static void Ejecuta(const QString& sql, const QVariantList& valores = {});

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<GrabadorMensajes> mensajes_;
    QHash<QString, FabricaVentana> registro_;  // the window registry as the test found it
};

// Only the private configuration folder and the recorder; no database.
class PruebaSinBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString Carpeta() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<GrabadorMensajes> mensajes_;
    QHash<QString, FabricaVentana> registro_;
};
