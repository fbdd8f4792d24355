#include "platform/AppPaths.h"
#include "platform/EventLoopChoice.h"
#include "platform/ui/Font.h"
#include "platform/web/WebEngineSetup.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs on the offscreen platform with the documents folder in a
// temporary folder of its own.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sample tenant and its users' phones live at UTC+8, and the development back end
    // writes its times there: the app under test reads them in that zone too, unless the run
    // names another to try the app elsewhere. Spelt as a POSIX rule, which needs no zone
    // database on the machine.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "CST-8");
    // As the app: what the code under test writes is the user's alone.
    AppPaths::makeNewFilesOwnerOnly();
    EventLoopChoice::prepareProcess();
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    // Sets flags only; the web engine starts with the first web view a test makes.
    WebEngineSetup::prepareProcess();
    QApplication app(argc, argv);
    // Background work may wait for the main thread, and the main thread's picture scaling
    // waits for pool threads: on a machine of one or two cores that would starve both.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(8, QThread::idealThreadCount()));
    // As the app: one family for every script.
    Font::installApplicationFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
