#include "platform/web/WebEngineSetup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs on the offscreen platform with the documents folder in a
// temporary folder of its own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    // Sets flags only; the web engine starts with the first web view a test makes.
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
