#include "app/AppDelegate.h"
#include "app/AppLifecycle.h"
#include "app/FeatureHooks.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/web/WebEngineSetup.h"
#include "platform/AppPaths.h"
#include "platform/EventLoopChoice.h"
#include "platform/ModulePreload.h"
#include "platform/SessionBusAutolaunch.h"
#include "platform/StartupWarmUp.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

int main(int argc, char *argv[])
{
    // Before any thread or writer starts: what the app writes is the user's alone.
    AppPaths::makeNewFilesOwnerOnly();
    EventLoopChoice::prepareProcess();
    WebEngineSetup::prepareProcess();
    SessionBusAutolaunch::prepareProcess();
    StartupWarmUp warmUp;
    QApplication app(argc, argv);
    // Background work may wait for the main thread, and the main thread's picture scaling
    // waits for pool threads: on a machine of one or two cores that would starve both.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(8, QThread::idealThreadCount()));
    warmUp.applicationMade();
    QApplication::setApplicationName(QStringLiteral("lumora"));
    Font::installApplicationFont();
    Application::shared()->mainWidget()->setWindowTitle(QStringLiteral("Lumora"));

    // What the app core asks of the features, filled before anything can ask.
    installFeatureHooks();
    // The engines of a first web page, video or PDF load in the background once the main
    // screen shows (the tests, which make the delegate without this, load only what they drive).
    ModulePreload::enable();
    AppDelegate delegate;
    AppLifecycle lifecycle(&delegate);
    lifecycle.launch();
    return app.exec();
}
