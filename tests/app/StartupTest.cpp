/*
 * Starts the app delegate inside the test process, and the real program as a child process, and
 * checks what start-up, relaunch, crashes and shutdown leave behind in memory and on disk. A test
 * typically calls launch(), perhaps loginToMain(), then endRun() or relaunch(), and reads back
 * property lists and the day's log under the test's home folder. Shared managers, the environment
 * and the scheduler live as long as the process, so a test that alters them does so before the
 * launch it examines, and several put them back afterwards. The lifecycle tests bypass launch()
 * and drive an AppLifecycle with a recording delegate.
 */
#include "app/AppTestSupport.h"
#include "platform/ui/OnWindow.h"

#include "DevServer.h"
#include "DevState.h"
#include "app/AppLifecycle.h"
#include "blog/data/BlogManager.h"
#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/crash/CollectionGuards.h"
#include "core/crash/CrashCapture.h"
#include "core/log/FileLogger.h"
#include "core/net/AnswerCache.h"
#include "core/net/QZHttpManager.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserStateObserver.h"
#include "core/update/CheckUpdateManager.h"
#include "course/data/CourseManager.h"
#include "course/data/LocalDatabase.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/NotificationCenter.h"
#include "platform/PravixClient.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "report/data/OnlineTimeClock.h"
#include "toolkit/alert/AlertViewHook.h"
#include "toolkit/controller/KvDrawerController.h"
#include "toolkit/hud/VXProgressHUDHook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QWidget>

#include <cerrno>
#include <csignal>

namespace {

using Startup = AppTest;

// The fire date lies three days ahead, so the reminder stays scheduled for the whole test and
// leaves the list only when something cancels it.
LocalNotification reminder(const QString &identifier)
{
    LocalNotification notification;
    notification.identifier = identifier;
    notification.fireDate = QDateTime::currentDateTime().addDays(3);
    notification.alertBody = QStringLiteral("学习提醒");
    return notification;
}

// Reduces the schedule to its identifiers, so that a test can compare it with a plain list of
// strings.
QStringList scheduledIdentifiers()
{
    QStringList identifiers;
    for (const LocalNotification &notification : LocalNotificationScheduler::shared()->scheduledLocalNotifications())
        identifiers.append(notification.identifier);
    return identifiers;
}

// Reads the file from disk, so only lines already written count, not those the logger still holds
// in memory. A missing or unreadable file gives an empty string: a check that some text is absent
// passes then too.
QString todaysLog(const TempHome &home)
{
    QFile file(home.file(QStringLiteral("log/") + FileLogger::fileNameForDay(QDate::currentDate())));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Seeds state that a fresh installation must clear, launches once and checks every step's trace,
// then relaunches to show that the clearing belongs to the first launch alone.
TEST_F(Startup, FirstLaunchSetsUpEveryServiceAndShowsTheLoginScreen)
{
    LocalNotificationScheduler::shared()->reload();
    // The reminder, the badge of 7 and the timing of 1234 are leftovers for start-up to wipe: the
    // checks below expect an empty schedule, a badge of 0 and a timing of 0. Without them those
    // checks would hold even if start-up did nothing.
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder(QStringLiteral("before-install")));
    Application::shared()->setApplicationIconBadgeNumber(7);
    OnlineTimeClock::setTiming(1234);

    AppDelegate *app = launch();

    // The push-and-analytics client hears start-up's calls in their order (the device token's
    // registration follows them, on a later turn).
    PravixClient *client = PravixClient::shared();
    // Comparing the first six names also guards the indexing below: the test stops here if there
    // are fewer than six calls, so calls[0] to calls[5] exist. Later calls are left out because
    // the device token's registration may or may not have arrived yet.
    ASSERT_EQ(client->callNames().mid(0, 6),
              QStringList({QStringLiteral("setLogEnabled"), QStringLiteral("setAutoAlert"),
                           QStringLiteral("startWithAppKey"), QStringLiteral("registerForRemoteNotifications"),
                           QStringLiteral("startAnalytics"), QStringLiteral("setAppVersion")}));
    const QList<PravixClient::Call> &calls = client->calls();
    EXPECT_TRUE(calls[0].arguments.value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(calls[1].arguments.value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(calls[2].arguments.value(QStringLiteral("appKey")).toString(), QStringLiteral("dev-app-key"));
    EXPECT_EQ(calls[3].arguments.value(QStringLiteral("types")).toStringList(),
              QStringList({QStringLiteral("badge"), QStringLiteral("sound"), QStringLiteral("alert")}));
    const QVariantList categories = calls[3].arguments.value(QStringLiteral("categories")).toList();
    // Asserted rather than expected, because first() on an empty list is not allowed; the size
    // check on the two actions below serves the same purpose.
    ASSERT_EQ(categories.size(), 1);
    const QVariantMap category = categories.first().toMap();
    EXPECT_EQ(category.value(QStringLiteral("identifier")).toString(), QStringLiteral("alert"));
    const QVariantList actions = category.value(QStringLiteral("actions")).toList();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Accept"));
    EXPECT_EQ(actions[0].toMap().value(QStringLiteral("activationMode")).toString(), QStringLiteral("foreground"));
    EXPECT_EQ(actions[1].toMap().value(QStringLiteral("identifier")).toString(), QStringLiteral("action2"));
    EXPECT_TRUE(actions[1].toMap().value(QStringLiteral("destructive")).toBool());
    EXPECT_EQ(calls[4].arguments.value(QStringLiteral("reportPolicy")).toInt(), 1);
    EXPECT_EQ(calls[4].arguments.value(QStringLiteral("channelId")).toString(), QStringLiteral("dev"));
    EXPECT_EQ(calls[5].arguments.value(QStringLiteral("version")).toString(), AppInfo::shortVersion());
    EXPECT_FALSE(AppInfo::shortVersion().isEmpty());

    // The first launch after installation is handled once, and saved.
    EXPECT_TRUE(scheduledIdentifiers().isEmpty());
    // The flag is false once the first launch has been handled, which is the reverse of what its
    // name suggests.
    EXPECT_FALSE(AppConfig::sharedConfig()->isEverLaunch());
    // Read back from the file, since the config object would show its value in memory whether or
    // not it had been saved.
    const auto stored = PropertyList::readFile(AppConfig::filePath());
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->toMap().value(QStringLiteral("isEverLaunch")).toBool());

    EXPECT_TRUE(UserStateObserver::shareObserver()->arrObservers().contains(app));
    EXPECT_TRUE(AlertViewHook::isHookEnabled());
    EXPECT_TRUE(VXProgressHUDHook::isHookEnabled());
    EXPECT_EQ(VXProgressHUD::throttleInterval(), 60);
    EXPECT_EQ(ProgressHUDView::minimumDismissTimeInterval(), 2);
    EXPECT_TRUE(DebugTools::isRuntimeProtecting());
    EXPECT_EQ(Application::shared()->statusBarStyle(), Application::StatusBarStyle::LightContent);

    EXPECT_EQ(AppEnvironment::environment(), int(AppEnvironment::Develop));
    // Compares the managers themselves: the shared one has to be the very manager the environment
    // hands out, not another with the same settings.
    EXPECT_EQ(HttpManager::shareHttp(), AppEnvironment::httpMgrColleaguecircle());
    // The local database has its place; it opens there at its first use.
    const QSqlDatabase database = LocalDatabase::openDefault();
    EXPECT_TRUE(database.isOpen());
    EXPECT_EQ(database.databaseName(), m_home.file(QStringLiteral("HRB.sqlite")));

    EXPECT_TRUE(app->window()->isKeyWindow());
    EXPECT_FALSE(app->window()->isHidden());
    EXPECT_EQ(Application::shared()->delegateWindow(), app->window());
    auto *login = rootAs<LumoraLoginController>();
    ASSERT_NE(login, nullptr);
    EXPECT_NE(login->txtEnterpriseID(), nullptr) << "the shipped development bundle is multi-tenant";
    EXPECT_EQ(Application::shared()->applicationIconBadgeNumber(), 0);
    EXPECT_EQ(app->timing(), 0);

    // A later launch leaves the reminders alone.
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder(QStringLiteral("after-install")));
    relaunch();
    // The reminder set before the first launch was dropped, but this one, set after it, has to
    // survive the relaunch: the list goes from empty to exactly one entry.
    EXPECT_EQ(scheduledIdentifiers(), QStringList{QStringLiteral("after-install")});
    // The scheduler is shared and outlives this run, so the reminder is removed here instead of
    // being left for a later test.
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
}

// The environment is set before the scene restores a user, so the restored session's
// headers go to managers of the right environment, and the launch options step keeps the
// user the scene restored.
TEST_F(Startup, RelaunchRestoresTheSessionOnceInTheConfiguredEnvironment)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Taken before the relaunch, to show afterwards that the restored user carries the same ticket
    // and did not get a new one from another login.
    const QString ticket = UserModel::currentUser()->ticket();

    int restored = 0;
    SessionHooks::shared().setupCurrentUser = [&restored](const UserModel::Ptr &) { ++restored; };
    // Test is deliberately the wrong environment, and the managers are reset so that start-up has
    // to build them anew. If the user were restored before start-up set the configured
    // environment, the ticket would go to a manager of Test.
    AppEnvironment::setEnvironment(AppEnvironment::Test);
    resetServiceManagers();
    relaunch();

    // A count of 2 would mean that a second start-up step had restored the user again after the
    // scene did.
    EXPECT_EQ(restored, 1);
    const UserModel::Ptr user = UserModel::currentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->username, QStringLiteral("li"));
    EXPECT_EQ(user->ticket(), ticket);
    // The address and the ticket header are checked on the same manager: the right address alone
    // would not show that the restored session reached it.
    EXPECT_EQ(AppEnvironment::httpMgrAccount()->baseURL(), server().baseUrl(QStringLiteral("account")));
    EXPECT_EQ(AppEnvironment::httpMgrAccount()->httpHeaderInfo().value(QStringLiteral("ticket")).toString(), ticket);
    ASSERT_TRUE(waitForMain());

    // The restored session is a working one.
    bool answered = false;
    // The failure callback does nothing on purpose: a refused request leaves answered false, so
    // the wait runs out and the expectation below fails.
    user->fetchLoginUserDetailOnSucc([&answered](RequestOperation *, const UserDetailResInfo::Ptr &) { answered = true; },
                                     [](RequestOperation *, const ErrorInfoPtr &) {});
    EXPECT_TRUE(waitUntil([&answered] { return answered; }));
}

// Bad files on disk: the app still starts on the login screen and keeps what it has.
TEST_F(Startup, BadStoredFilesStillStartOnTheLoginScreen)
{
    // One way of damaging the stored files: spoil prepares the folder before the launch, and check
    // looks at what the app made of it once the login screen is up.
    struct Case
    {
        const char *name;
        std::function<void()> spoil;
        std::function<void()> check;
    };
    const QList<Case> cases{
        {"unreadable AppConfig.plist",
         [] {
             QFile file(AppConfig::filePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The length is passed because the data starts with a zero byte: taken as a C string
             // it would be empty and nothing would be written. The two control bytes and the 20
             // characters after them make 22.
             file.write("\x00\x01 not a property list", 22);
         },
         [] {
             // Taken as a first launch, and replaced by a good file.
             const auto stored = PropertyList::readFile(AppConfig::filePath());
             ASSERT_TRUE(stored.has_value());
             EXPECT_FALSE(stored->toMap().value(QStringLiteral("isEverLaunch")).toBool());
         }},
        {"corrupt userInfo.plist of the last user",
         [this] {
             launch();
             loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
             // The path is asked for while the user is still logged in, because there is no
             // current user to ask once the run has ended.
             const QString record = UserModel::currentUser()->userResPath(UserModel::kUserInfoFileName);
             // Saving and ending the run come before the damage. In the other order the app's own
             // save would replace the broken file with a good one.
             delegate()->applicationWillTerminate();
             endRun();
             QFile file(record);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // Cut off after a key, with no value and no closing tags, as an interrupted write
             // might leave it.
             file.write("<plist><dict><key>ticket</key>");
         },
         [] {
             // The list of users is stored apart from the user's own record, so one bad record
             // costs the session but not the list: one user is still known and none is current.
             EXPECT_EQ(UsersManager::usersManager()->usersLogined.size(), 1) << "the user lists are kept";
             EXPECT_EQ(UserModel::currentUser(), nullptr);
         }},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // Each case gets its own folder, so one case's damage cannot reach the next. It is created
        // before spoil() writes into it and is destroyed only after endRun() has finished with it.
        TempHome home;
        item.spoil();
        launch();
        EXPECT_NE(rootAs<LumoraLoginController>(), nullptr);
        item.check();
        endRun();
    }
}

// A documents folder that cannot be written (one below a file, where nobody may write: a
// read-only folder stops no writes of root, who runs these tests here) is said once, in an
// alert on top of the first screen; the app runs on, and a login holds for the run.
TEST_F(Startup, ADocumentsFolderThatCannotBeWrittenIsSaidOnceAndTheAppRunsOn)
{
    // A control run in the ordinary folder: without it, an alert shown at every launch would pass
    // the checks below.
    launch();
    EXPECT_EQ(shownAlert(), nullptr) << "a folder that can be written is not mentioned";
    endRun();

    // An empty plain file stands where a folder would be needed, so blocker/home cannot be created
    // by any user, root included.
    QFile blocker(m_home.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Kept so that the variable can be restored at the end, as it belongs to the whole process and
    // not to this run.
    const QByteArray home = qgetenv("LUMORA_HOME");
    qputenv("LUMORA_HOME", QFile::encodeName(m_home.file(QStringLiteral("blocker/home"))));
    // The settings have to be read again after the variable changes, or the store would go on with
    // what it took from the earlier folder. The same pair of steps is repeated at the end for the
    // way back.
    SettingsStore::reload();
    launch();
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = shownAlert();
    EXPECT_EQ(alert->message(), QStringLiteral("存储空间无法写入，本次的更改将在退出后丢失，请检查存储权限或清理空间后重新打开"));
    // Being in the list of visible alerts is not enough: after the events have settled, the alert
    // has to be really shown on its window, above the login screen.
    settle();
    EXPECT_TRUE(OnWindow::shown(alert));
    EXPECT_TRUE(alert->messageLabel()->isVisible());
    tapAlertButton(0);
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_TRUE(UserModel::currentUser() && UserModel::currentUser()->isLogined());
    EXPECT_EQ(shownAlert(), nullptr) << "said once";
    // What a user sets is not lost when it is read back within the run (a logout drops the
    // course manager, and the next login reads it from its file).
    CourseManager::shareCourseManager()->wifiAutoDownload = true;
    logout(UserModel::currentUser());
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_TRUE(CourseManager::shareCourseManager()->wifiAutoDownload);

    // The run ends while the variable still points to the unwritable folder, so whatever it does
    // on its way out does not land in the restored one.
    endRun();
    qputenv("LUMORA_HOME", home);
    SettingsStore::reload();
}

// With a bundle that carries no build configuration, start-up falls back to the production
// environment and the login form with the enterprise field. TempBundle stays in place until the
// end of the test, so the whole run sees it.
TEST_F(Startup, WithoutBuildConfigurationTheAppStartsMultiTenantInProduction)
{
    TempBundle bundle;
    launch();
    EXPECT_EQ(AppEnvironment::environment(), int(AppEnvironment::UserPro));
    EXPECT_EQ(CheckUpdateManager::shareManager()->env(), AppEnvironment::UserPro) << "the update checker knows it";
    auto *login = rootAs<LumoraLoginController>();
    ASSERT_NE(login, nullptr);
    EXPECT_NE(login->txtEnterpriseID(), nullptr);
    endRun();
    // The environment is a process-wide setting that endRun() does not put back, so the
    // development one is set again for the tests that follow.
    AppEnvironment::setEnvironment(AppEnvironment::Develop);
}

// Logs in while the server answers, then relaunches with the account service at a dead address:
// the stored session alone must be enough to reach the main scene.
TEST_F(Startup, ABackEndDownAtLaunchStillReachesTheMainScene)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Something to send when the main scene shows.
    LoginStatisticsManager::shareManager()->addOnlineSeconds(90, QDateTime::currentDateTime().addDays(-1));
    const QUrl dead(QStringLiteral("http://127.0.0.1:9/account/"));
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, dead);
    // The managers are reset after the address changes, so that none built for the working server
    // is used again.
    resetServiceManagers();

    relaunch();
    ASSERT_TRUE(waitForMain());
    EXPECT_TRUE(UserModel::currentUser() && UserModel::currentUser()->isLogined());
    // The failed upload keeps the time for later.
    EXPECT_TRUE(waitUntil([] { return !LoginStatisticsManager::shareManager()->isUploading(); }, 20000));
    // Checked after the uploading has stopped: the 90 seconds added above may leave the statistics
    // only when the server has taken them.
    EXPECT_FALSE(LoginStatisticsManager::shareManager()->statistics.isEmpty());
}

// Posts the uncaught-exception notification by hand instead of crashing, so the handling runs in
// the test process and its effects can be read afterwards.
TEST_F(Startup, ACrashIsLoggedAndTheStateSaved)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    const UserModel::Ptr user = UserModel::currentUser();
    // Changed in memory only, with no save requested here: finding the count of 1 in the file
    // below shows that the crash handling wrote it.
    user->moduleUseTimesPlusOne(QStringLiteral("CrashScreen"));
    BlogManager::shareBlogManager()->setLastItemIdWithBlog(QStringLiteral("45"));
    const QUrl cached(QStringLiteral("http://127.0.0.1:1/cached"));
    AnswerCache::store(cached, "{\"a\":1}");
    // Makes sure the answer really is in the cache, since the last check of this test expects it
    // to be gone.
    ASSERT_FALSE(AnswerCache::load(cached).isEmpty());

    const QVariantMap record = CrashCapture::makeRecord(
        QStringLiteral("std::runtime_error"), QStringLiteral("boom"),
        {{CrashCapture::kAddressesKey, QStringList{QStringLiteral("frame 1"), QStringLiteral("frame 2")}}});
    NotificationCenter::defaultCenter()->post(CrashCapture::QZNotiAppUncaughtException, nullptr,
                                              {{QStringLiteral("exception"), record}});

    // Read straight after the post, with no wait between: the handling must have written the log
    // and the files by the time post() returns, as a crashing program gets no further turn of the
    // event loop.
    const QString log = todaysLog(m_home);
    EXPECT_TRUE(log.contains(QStringLiteral("[CRASH][T01-li][")));
    EXPECT_TRUE(log.contains(QStringLiteral("[name:std::runtime_error], [reason:boom]")));
    const auto saved = PropertyList::readFile(user->userResPath(UserModel::kUserInfoFileName));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->toMap().value(QStringLiteral("moduleUseTimes")).toMap().value(QStringLiteral("CrashScreen")).toInt(), 1);
    // The newest post the user has seen survives too.
    const auto marker = PropertyList::readFile(user->userResPath(BlogManager::kFileName));
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->toMap().value(QStringLiteral("blogLastItemIdDic")).toMap().value(QStringLiteral("10001")).toString(),
              QStringLiteral("45"));
    // Unlike the user's data, cached answers are not kept across a crash.
    EXPECT_TRUE(AnswerCache::load(cached).isEmpty());
}

namespace {

// Notes every lifecycle callback it hears.
class LifecycleDelegate : public AppDelegate
{
public:
    // Callback names in order of arrival since the last take().
    QStringList calls;

    bool didFinishLaunchingWithOptions(const QVariantMap &options) override
    {
        // Noted before the call is passed on, so the list keeps the order in which callbacks begin
        // even if the base class sets off another one. The base still does its work, so the app
        // really runs under this delegate.
        calls << QStringLiteral("didFinishLaunching");
        return AppDelegate::didFinishLaunchingWithOptions(options);
    }
    void applicationDidBecomeActive() override
    {
        calls << QStringLiteral("didBecomeActive");
        AppDelegate::applicationDidBecomeActive();
    }
    void applicationWillResignActive() override
    {
        calls << QStringLiteral("willResignActive");
        AppDelegate::applicationWillResignActive();
    }
    void applicationDidEnterBackground() override
    {
        calls << QStringLiteral("didEnterBackground");
        AppDelegate::applicationDidEnterBackground();
    }
    void applicationWillEnterForeground() override
    {
        calls << QStringLiteral("willEnterForeground");
        AppDelegate::applicationWillEnterForeground();
    }
    void applicationWillTerminate() override
    {
        calls << QStringLiteral("willTerminate");
        AppDelegate::applicationWillTerminate();
    }

    // Hands over the names and empties the list in one step, so each check covers only what
    // happened since the previous one.
    QStringList take() { return std::exchange(calls, {}); }
};

} // namespace

// Follows one delegate through launch, minimising, restoring and loss of focus, then ends a fresh
// app in each possible way.
TEST_F(Startup, TheDesktopLifecycleReachesTheDelegateAsAPhoneWouldTellIt)
{
    {
        // The delegate is declared before the lifecycle that points to it, and so is destroyed
        // after it.
        LifecycleDelegate delegate;
        AppLifecycle lifecycle(&delegate);
        lifecycle.setQuit([] {});
        lifecycle.launch();
        EXPECT_EQ(delegate.take(), QStringList({QStringLiteral("didFinishLaunching"), QStringLiteral("didBecomeActive")}));
        lifecycle.applicationStateChanged(Qt::ApplicationActive);
        EXPECT_TRUE(delegate.take().isEmpty()) << "a focus event after launch changes nothing";

        // Entering the background writes what the log holds.
        LogUtil::error(QStringLiteral("waiting in memory"));
        // Minimising the main widget stands for going to the background. The delegate must hear
        // that it resigns active before it enters the background, and the reverse pair on the way
        // back.
        QWidget *main = Application::shared()->mainWidget();
        main->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_EQ(delegate.take(), QStringList({QStringLiteral("willResignActive"), QStringLiteral("didEnterBackground")}));
        EXPECT_TRUE(todaysLog(m_home).contains(QStringLiteral("waiting in memory")));

        main->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        EXPECT_EQ(delegate.take(), QStringList({QStringLiteral("willEnterForeground"), QStringLiteral("didBecomeActive")}));

        // Losing focus without being minimised only makes the app inactive: neither the background
        // nor the foreground callback may appear.
        lifecycle.applicationStateChanged(Qt::ApplicationInactive);
        lifecycle.applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(delegate.take(), QStringList({QStringLiteral("willResignActive"), QStringLiteral("didBecomeActive")}));
    }

    // Each way of ending the app tells the delegate once, then quits.
    const QList<std::pair<const char *, std::function<void()>>> endings{
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"last window closed", [] { emit qApp->lastWindowClosed(); }},
    };
    for (const auto &[name, end] : endings) {
        SCOPED_TRACE(name);
        endRun();
        LifecycleDelegate ending;
        int ended = 0;
        AppLifecycle lifecycle(&ending);
        // The quit step is replaced by a counter, so the test process survives and the number of
        // quits can be checked.
        lifecycle.setQuit([&ended] { ++ended; });
        lifecycle.launch();
        // Drops the launch callbacks, so that the list compared below holds only what the ending
        // caused.
        ending.take();
        LogUtil::error(QStringLiteral("written at the end"));
        // The signals must be raised while lifecycle is alive: without its handling, the default
        // action of SIGTERM and SIGINT would end the test process.
        end();
        ASSERT_TRUE(waitUntil([&ended] { return ended == 1; }));
        EXPECT_EQ(ending.take(), QStringList{QStringLiteral("willTerminate")});
        EXPECT_TRUE(todaysLog(m_home).contains(QStringLiteral("written at the end")));
        // Every round logs the same text, so the file is removed; otherwise the next ending would
        // find this round's line and pass without writing its own.
        QFile::remove(m_home.file(QStringLiteral("log/") + FileLogger::fileNameForDay(QDate::currentDate())));
        // All three endings are set off again, including the one just used: a second signal or a
        // mix of them must neither call the delegate nor quit once more.
        for (const auto &[other, again] : endings)
            again();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ending.take().isEmpty()) << "once";
        EXPECT_EQ(ended, 1);
    }
}

// The push client and the reminder scheduler outlive the delegate that registered with them:
// what they deliver afterwards reaches nobody.
TEST_F(Startup, CallbacksArrivingAfterTheDelegateIsGoneReachNobody)
{
    launch();
    endRun();
    // Forgets what start-up itself registered, so the loop at the end judges only calls made after
    // the delegate was gone.
    PravixClient::shared()->clearCalls();
    PravixClient::shared()->registerForRemoteNotifications({}, {});
    LocalNotification reminder;
    // One second before the scheduler's own clock, so the reminder is already due when
    // fireDueNotifications() runs.
    reminder.fireDate = LocalNotificationScheduler::shared()->now().addSecs(-1);
    reminder.userInfo = {{QStringLiteral("type"), 1}};
    LocalNotificationScheduler::shared()->scheduleLocalNotification(reminder);
    LocalNotificationScheduler::shared()->fireDueNotifications();
    settle(1);
    ASSERT_TRUE(waitUntil([] {
        return !PravixClient::shared()->calls().isEmpty();
    }));
    // Gives a delivery still in the queue one more turn before the calls are examined. A delegate
    // that still listened would answer its device token with registerDeviceToken.
    QCoreApplication::processEvents();
    for (const PravixClient::Call &call : PravixClient::shared()->calls())
        EXPECT_NE(call.name, QStringLiteral("registerDeviceToken"));
}

// A termination signal arriving while the pipe to the event loop is full (many signals at
// once) leaves errno as the interrupted code had it.
TEST_F(Startup, ATerminationSignalLeavesErrnoAsItWas)
{
    endRun();
    LifecycleDelegate delegate;
    int ended = 0;
    AppLifecycle lifecycle(&delegate);
    lifecycle.setQuit([&ended] { ++ended; });
    lifecycle.launch();
    int changed = 0;
    // More signals than a pipe holds bytes.
    for (int i = 0; i < 70000 && changed == 0; ++i) {
        // Cleared each time, as a value left by an earlier call would count as a change. A signal
        // raised in its own thread is handled before raise() returns, so errno can be checked at
        // once.
        errno = 0;
        std::raise(SIGTERM);
        changed += errno != 0 ? 1 : 0;
    }
    EXPECT_EQ(changed, 0);
    // However many signals came in, the app quits a single time.
    ASSERT_TRUE(waitUntil([&ended] { return ended == 1; }));
}

// The app as its own process, with a session restored from disk: SIGTERM ends it cleanly
// with everything saved; a fatal signal leaves its CRASH line, naming the user, and ends
// it by that signal.
TEST_F(Startup, TheAppProcessQuitsCleanlyOnSIGTERMAndLogsAFatalSignal)
{
    launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    const QString record = UserModel::currentUser()->userResPath(UserModel::kUserInfoFileName);
    // Writes the session to disk and ends the run here, before the child process starts on the
    // same folder and restores it.
    delegate()->applicationWillTerminate();
    endRun();

    // A signal to send to the child, and how the process must then end.
    struct Case
    {
        int signalNumber;
        QProcess::ExitStatus status;
        int code;
    };
    // SIGTERM has to lead to an ordinary exit with code 0. SIGSEGV has to kill the process even
    // though it is caught for logging: QProcess then reports a crash, with the signal's number,
    // 11, as the code.
    for (const Case &item : {Case{SIGTERM, QProcess::NormalExit, 0}, Case{SIGSEGV, QProcess::CrashExit, SIGSEGV}}) {
        SCOPED_TRACE(item.signalNumber);
        // The local database is opened late in start-up; its file shows the app is up.
        const QString database = m_home.file(QStringLiteral("HRB.sqlite"));
        // The file left by the login above or by the previous round would end the wait below at
        // once, before the child is up.
        QFile::remove(database);
        // With the old logs gone, whatever is read below was written by this child.
        QDir(m_home.file(QStringLiteral("log"))).removeRecursively();
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child inherits the test's environment but is pointed at the prepared folder, and the
        // offscreen platform lets it run without a display.
        environment.insert(QStringLiteral("LUMORA_HOME"), m_home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        app.setProcessEnvironment(environment);
        app.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lumora")));
        ASSERT_TRUE(app.waitForStarted());
        ASSERT_TRUE(waitUntil([&database] { return QFile::exists(database); }, 20000)) << "the app never came up";
        ::kill(pid_t(app.processId()), item.signalNumber);
        ASSERT_TRUE(app.waitForFinished(20000));
        EXPECT_EQ(app.exitStatus(), item.status);
        EXPECT_EQ(app.exitCode(), item.code);

        const QString log = todaysLog(m_home);
        const auto saved = PropertyList::readFile(record);
        ASSERT_TRUE(saved.has_value());
        EXPECT_FALSE(saved->toMap().value(QStringLiteral("ticket")).toString().isEmpty()) << "the session is kept";
        if (item.signalNumber == SIGTERM) {
            // Existence is checked separately because a missing log reads as an empty string,
            // which would pass the check for no CRASH line.
            EXPECT_TRUE(QFile::exists(m_home.file(QStringLiteral("log/") + FileLogger::fileNameForDay(QDate::currentDate()))))
                << "the log was written at termination";
            EXPECT_FALSE(log.contains(QStringLiteral("[CRASH]")));
        } else {
            // The folder was emptied before this run, so the CRASH line has to be the first thing
            // written to the file. The name in it comes from the session the child restored, since
            // nobody logged in there.
            EXPECT_TRUE(log.startsWith(QStringLiteral("[CRASH][T01-li]["))) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("[reason:Signal 11 was raised.]")));
        }
    }
}
