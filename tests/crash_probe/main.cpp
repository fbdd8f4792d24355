#include "core/crash/CrashCapture.h"
#include "core/log/LogUtil.h"
#include "platform/AppPaths.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <stdexcept>

// A program that crashes on purpose, the way the app is set up: crash capture installed,
// logging on, and an observer of the crash notice that logs it and saves state.
// Usage: crash_probe segv | abort | exception-main | exception-thread
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CrashCapture::InstallUncaughtExceptionHandler();
    LogUtil::setup();
    LogUtil::setUserProvider([] { return std::pair<QString, QString>(QStringLiteral("T01"), QStringLiteral("li")); });
    CrashCapture::setUser(QStringLiteral("T01"), QStringLiteral("li"));
    NotificationCenter::defaultCenter()->observe(&app, CrashCapture::QZNotiAppUncaughtException, [](const Notification &n) {
        LogUtil::crash(CrashCapture::exceptionDescription(n.userInfo.value(QStringLiteral("exception")).toMap()));
        QFile saved(AppPaths::documentsFile(QStringLiteral("saved.txt")));
        if (saved.open(QIODevice::WriteOnly))
            saved.write("saved");
    });

    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QTimer::singleShot(0, &app, [mode] {
        if (mode == QLatin1String("segv")) {
            std::raise(SIGSEGV);
        } else if (mode == QLatin1String("pipe")) {
            std::raise(SIGPIPE);
            QCoreApplication::exit(3);
        } else if (mode == QLatin1String("exception-main")) {
            throw std::runtime_error("boom on main");
        } else if (mode == QLatin1String("exception-thread")) {
            QThread *worker = QThread::create([] { throw std::logic_error("boom on worker"); });
            worker->start();
        }
    });
    return app.exec();
}
