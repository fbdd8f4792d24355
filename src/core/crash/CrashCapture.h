#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Records a crash before the process ends. An uncaught C++ exception is logged and the
// app's state saved on the main thread (through QZNotiAppUncaughtException); a fatal signal
// writes its pre-formatted CRASH line and backtrace straight to the day's log file, since a
// signal handler may do nothing else safely. Either way the process then ends by its cause.
namespace CrashCapture {

inline const QString QZNotiAppUncaughtException = QStringLiteral("QZNotiAppUncaughtException");
inline const QString kSignalExceptionName = QStringLiteral("UncaughtExceptionHandlerSignalExceptionName");
inline const QString kSignalKey = QStringLiteral("UncaughtExceptionHandlerSignalKey");
inline const QString kAddressesKey = QStringLiteral("UncaughtExceptionHandlerAddressesKey");
inline constexpr int kMaxHandledCrashes = 10;
inline constexpr int kMaxFrames = 128;

// The uncaught-exception handler and the handlers of SIGABRT, SIGILL, SIGSEGV, SIGFPE and
// SIGBUS; SIGPIPE is ignored (a closed socket is not a crash).
void InstallUncaughtExceptionHandler();

// Where the signal handler writes: the day's log file.
void setLogFilePath(const QString &path);
// Whose crash it is, for the line's prefix.
void setUser(const QString &tenantCode, const QString &userName);

// The five frames after the four innermost (the handler's own) of the calling thread.
QStringList backtrace();

// "[name:%1], [reason:%2], [userInfo:%3]" of a crash record.
QString exceptionDescription(const QVariantMap &record);
// A crash record: "name", "reason" and "userInfo".
QVariantMap makeRecord(const QString &name, const QString &reason, const QVariantMap &userInfo);

int handledCrashCount();

} // namespace CrashCapture
