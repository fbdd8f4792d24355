/*
 * Checks logging and crash capture from two sides. In-process tests drive the shared logger
 * through LogUtil and read the day's file back from a temporary home. The crash tests instead
 * start a helper program in a named mode, because a process that dies by signal cannot check
 * itself, and then judge its exit state and the files it left. Both sides read the log through the
 * same function, so they agree on its folder and its name for the day.
 */
#include "common/SessionFixture.h"
#include "common/TestSupport.h"

#include "core/crash/CollectionGuards.h"
#include "core/log/FileLogger.h"
#include "core/log/LogUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty string, so a missing log and an empty one look alike
// to the callers.
QString todaysLog(const TempHome &home)
{
    QFile file(home.file(QStringLiteral("log/") + FileLogger::fileNameForDay(QDate::currentDate())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

struct Logging : ::testing::Test
{
    void SetUp() override
    {
        // Drops a logger left by an earlier test in the same process, so that setup() starts
        // afresh.
        LogUtil::teardown();
        LogUtil::setUserProvider([] { return std::pair<QString, QString>(QStringLiteral("T01"), QStringLiteral("li")); });
        LogUtil::setup();
    }
    void TearDown() override
    {
        LogUtil::teardown();
        LogUtil::setUserProvider(nullptr);
    }
    // Built before SetUp() and destroyed after TearDown(), so the home outlives the logger that
    // writes into it.
    TempHome home;
};

} // namespace

TEST_F(Logging, ErrorsWaitForTheFlushAndCrashesAreWrittenAtOnce)
{
    LogUtil::info(QStringLiteral("info never reaches the file"));
    LogUtil::debug(QStringLiteral("debug reaches nothing"));
    LogUtil::error(QStringLiteral("网络错误"));
    // Of the three calls above only the error is queued; info and debug add nothing to the count.
    EXPECT_EQ(LogUtil::shared()->fileLogger()->pendingCount(), 1);
    EXPECT_FALSE(todaysLog(home).contains(QStringLiteral("网络错误")));

    LogUtil::crash(QStringLiteral("[name:boom], [reason:why], [userInfo:{}]"));
    const QString log = todaysLog(home);
    const QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The crash call also writes the waiting error, and ahead of its own line. This must stop the
    // test on a wrong count, since at(0) and at(1) below need both lines.
    ASSERT_EQ(lines.size(), 2) << log.toStdString();
    const QRegularExpression shape(QStringLiteral(
        R"(^\[ERROR\]\[T01-li\]\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]-网络错误$)"));
    EXPECT_TRUE(shape.match(lines.at(0)).hasMatch()) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("[CRASH][T01-li][")));
    EXPECT_FALSE(log.contains(QStringLiteral("info never")));
}

TEST_F(Logging, LaterFlushesAppendAndNothingIsLoggedWithoutSetup)
{
    LogUtil::error(QStringLiteral("one"));
    LogUtil::flush();
    LogUtil::wtf(QStringLiteral("two"));
    LogUtil::flush();
    // Each entry ends in one newline, so a count of two shows that the second flush kept the first
    // entry.
    EXPECT_EQ(todaysLog(home).count(QLatin1Char('\n')), 2);

    LogUtil::teardown();
    LogUtil::error(QStringLiteral("three"));
    EXPECT_FALSE(todaysLog(home).contains(QStringLiteral("three")));
}

// The log holds user names and server answers: owner-only. Entries that could not be
// appended wait for the next flush.
TEST_F(Logging, TheLogIsOwnerOnlyAndAFailedAppendKeepsItsEntries)
{
    const QString path = home.file(QStringLiteral("log/") + FileLogger::fileNameForDay(QDate::currentDate()));
    // A folder in the file's place makes every append fail.
    ASSERT_TRUE(QDir().mkpath(path));
    LogUtil::error(QStringLiteral("first"));
    LogUtil::flush();
    EXPECT_EQ(LogUtil::shared()->fileLogger()->pendingCount(), 1);

    ASSERT_TRUE(QDir(path).removeRecursively());
    LogUtil::error(QStringLiteral("second"));
    LogUtil::flush();
    // Both entries went out in this one flush: "first" had stayed queued after the failed append.
    EXPECT_EQ(LogUtil::shared()->fileLogger()->pendingCount(), 0);
    const QString log = todaysLog(home);
    EXPECT_TRUE(log.contains(QStringLiteral("first")) && log.contains(QStringLiteral("second"))) << log.toStdString();
    EXPECT_FALSE(reachesBeyondOwner(path));
    EXPECT_FALSE(reachesBeyondOwner(home.file(QStringLiteral("log"))));
}

TEST(CollectionGuards, MisusesAreHarmless)
{
    QList<int> list{1, 2, 3};
    // Index 5 is past the end of three items and changes nothing; index 0 then removes the 1,
    // leaving 2 and 3.
    CollectionGuards::removeObjectAtIndex(list, 5);
    CollectionGuards::removeObjectAtIndex(list, 0);
    EXPECT_EQ(list, (QList<int>{2, 3}));
    QVariantMap map{{QStringLiteral("k"), 1}};
    // An invalid variant neither replaces nor removes the stored 1.
    CollectionGuards::setObject(map, QStringLiteral("k"), QVariant());
    EXPECT_EQ(map.value("k").toInt(), 1);
    // A number compared with an invalid variant ranks as the greater, giving 1.
    EXPECT_EQ(CollectionGuards::compareNumber(3, QVariant()), 1);
    EXPECT_EQ(CollectionGuards::compareNumber(3, 4), -1);
}

namespace {

struct ProbeRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
    QString log;
    bool saved = false;
};

// Runs the helper in a home of its own and collects the results after it ends. If it fails to
// start or takes over 20 seconds, the defaults come back: normal exit, code 0, empty log. No crash
// test accepts those.
ProbeRun runProbe(const QString &mode)
{
    TempHome home;
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMORA_HOME"), home.path());
    probe.setProcessEnvironment(environment);
    probe.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("crash_probe")), {mode});
    ProbeRun run;
    if (!probe.waitForFinished(20000))
        return run;
    run.status = probe.exitStatus();
    run.code = probe.exitCode();
    run.log = todaysLog(home);
    run.saved = QFile::exists(home.file(QStringLiteral("saved.txt")));
    return run;
}

} // namespace

// On the main thread, and on a pool thread whose stack overflowed (the handler runs on a
// stack of its own there too).
TEST(CrashCapture, ASignalWritesItsLineAndEndsTheProcessBySignal)
{
    for (const QString &mode : {QStringLiteral("segv"), QStringLiteral("overflow-pool")}) {
        SCOPED_TRACE(mode.toStdString());
        const ProbeRun run = runProbe(mode);
        EXPECT_EQ(run.status, QProcess::CrashExit);
        // After a crash exit on Unix, Qt reports the signal number as the exit code, so this tells
        // death by SIGSEGV from an abort.
        EXPECT_EQ(run.code, SIGSEGV);
        EXPECT_TRUE(run.log.startsWith(QStringLiteral("[CRASH][T01-li][")));
        EXPECT_TRUE(run.log.contains(QStringLiteral(
            "-[name:UncaughtExceptionHandlerSignalExceptionName], [reason:Signal 11 was raised.], [userInfo:")))
            << run.log.toStdString();
        EXPECT_FALSE(run.saved) << "no state is saved from a signal handler";
    }
}

TEST(CrashCapture, UncaughtExceptionsAreLoggedAndStateSavedOnTheMainThread)
{
    for (const QString &mode : {QStringLiteral("exception-main"), QStringLiteral("exception-thread")}) {
        const ProbeRun run = runProbe(mode);
        EXPECT_EQ(run.status, QProcess::CrashExit) << mode.toStdString();
        EXPECT_EQ(run.code, SIGABRT);
        EXPECT_TRUE(run.log.contains(QStringLiteral("[CRASH][T01-li]"))) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(QStringLiteral("[reason:boom on"))) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(QStringLiteral("UncaughtExceptionHandlerAddressesKey")));
        // Holds for the thread mode too, unlike the signal case above, where nothing is saved.
        EXPECT_TRUE(run.saved) << mode.toStdString();
    }
}

TEST(CrashCapture, ABrokenPipeIsNotACrash)
{
    const ProbeRun run = runProbe(QStringLiteral("pipe"));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    // The 3 differs from the default 0 of ProbeRun, so a helper that never ran cannot pass,
    // although its log would be empty as well.
    EXPECT_EQ(run.code, 3);
    EXPECT_TRUE(run.log.isEmpty());
}
