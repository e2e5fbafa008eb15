#include <gtest/gtest.h>

#include <QApplication>

#include "Entorno.h"

int main(int argc, char** argv) {
    // Every test runs headless, whatever the caller's environment says, on a
    // desktop screen where every window has room (tests of smaller screens
    // give the windows their own available area, or open them on one of the
    // small screens beside the desktop one).
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORV_FIXTURES_DIR "/pantalla/escritorio.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    Entorno::PreparaProceso();
    return RUN_ALL_TESTS();
}
