#include <gtest/gtest.h>

#include <QApplication>

#include "Entorno.h"

int main(int argc, char** argv) {
    // Every test runs headless, whatever the caller's environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    Entorno::PreparaProceso();
    return RUN_ALL_TESTS();
}
