#include "core/crash/CrashCapture.h"
#include "core/log/LogUtil.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <stdexcept>

// A program that crashes on purpose, the way the app is set up: crash capture installed,
// logging on, and an observer of the crash notice that logs it and saves state.
// Usage: crash_probe segv | overflow-pool | pipe | exception-main | exception-thread
namespace {

// Recurses until the stack runs out; the frame's buffer keeps each call from being folded.
int overflow(int depth)
{
    volatile char frame[1024];
    if (depth < 0)
        return 0;
    std::memset(const_cast<char *>(frame), depth & 0xff, sizeof(frame));
    return overflow(depth + 1) + frame[depth % sizeof(frame)];
}

} // namespace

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
        } else if (mode == QLatin1String("overflow-pool")) {
            Dispatch::runInBackground([] { overflow(0); });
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
