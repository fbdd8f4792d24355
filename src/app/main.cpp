#include "app/AppDelegate.h"
#include "app/AppLifecycle.h"
#include "blog/screens/BlogScreensStartup.h"
#include "course/data/CourseStartup.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "downloads/screens/DownloadScreensStartup.h"
#include "exam/screens/ExamScreensStartup.h"
#include "home/data/TodoStartup.h"
#include "mine/screens/MineScreensStartup.h"
#include "platform/ui/Application.h"
#include "report/data/PlanStartup.h"
#include "platform/web/WebEngineSetup.h"
#include "platform/AppPaths.h"
#include "platform/EventLoopChoice.h"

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
    QApplication app(argc, argv);
    // Background work may wait for the main thread, and the main thread's picture scaling
    // waits for pool threads: on a machine of one or two cores that would starve both.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(8, QThread::idealThreadCount()));
    QApplication::setApplicationName(QStringLiteral("lumora"));
    Application::shared()->mainWidget()->setWindowTitle(QStringLiteral("Lumora"));

    // What the app core asks of the features, filled before anything can ask.
    installCourseHooks();
    installCourseScreenHooks();
    installBlogScreenHooks();
    installPlanHooks();
    installDownloadScreenHooks();
    installExamScreenHooks();
    installTodoHooks();
    installMineScreenHooks();
    AppDelegate delegate;
    AppLifecycle lifecycle(&delegate);
    lifecycle.launch();
    return app.exec();
}
