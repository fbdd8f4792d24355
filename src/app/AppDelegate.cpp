/*
 * Runs the app from launch to termination. Launch sets up crash capture, log, hooks, configuration
 * and network before the first screen, then puts either the login screen or, for a user still
 * logged in, the ad in the window; closing the ad brings the main scene, a drawer around three
 * tabs. A logout or a refused ticket saves, drops that scene and returns to the login screen. The
 * life-cycle callbacks record the application state, which decides how notifications are routed,
 * and start and stop the online clock. Other modules reach the running delegate through hooks that
 * look it up in a shared slot.
 */
#include "app/AppDelegate.h"
#include "app/DevScenes.h"
#include "app/MainMenuBar.h"
#include "app/PlaceholderScreens.h"

#include "blog/data/BlogManager.h"
#include "core/config/AppConfig.h"
#include "platform/Dispatch.h"
#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/config/QZCustomConfig.h"
#include "core/crash/CollectionGuards.h"
#include "core/crash/CrashCapture.h"
#include "core/hooks/CourseHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "core/hooks/PlanHooks.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "core/log/LogUtil.h"
#include "core/model/ArchiveWriteQueue.h"
#include "core/net/AnswerCache.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RequestErrorPath.h"
#include "core/network/ReachabilityReaction.h"
#include "core/offline/OffLineNavBar.h"
#include "core/offline/OffLineNavController.h"
#include "core/push/PushAlias.h"
#include "core/routing/NotificationRouter.h"
#include "core/screens/LumoraLoginController.h"
#include "core/session/SessionHooks.h"
#include "core/session/UserModel.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UsersManager.h"
#include "core/update/CheckUpdateManager.h"
#include "course/data/CourseManager.h"
#include "course/data/LocalDatabase.h"
#include "home/screens/AdController.h"
#include "home/screens/MyHomeController.h"
#include "mine/screens/MyViewController.h"
#include "platform/AppPaths.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/ModulePreload.h"
#include "platform/NotificationCenter.h"
#include "platform/PravixClient.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/AnimatedProgressBar.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"
#include "qa/screens/LearningCircleController.h"
#include "report/data/LoginStatisticsManager.h"
#include "report/data/OnlineTimeClock.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewHook.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ApplicationRunloop.h"
#include "toolkit/controller/KvDrawerController.h"
#include "toolkit/controller/NavigationControllerPrivateMethod.h"
#include "toolkit/controller/NavigationControllerTvk.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/hud/VXProgressHUDHook.h"
#include "toolkit/hud/ViewControllerRestVXProgressTime.h"

#include <QDebug>
#include <QPointer>
#include <QVersionNumber>

namespace {

// The slot holds the delegate weakly: it turns null when the delegate is destroyed, and a later
// delegate simply takes its place.
QPointer<AppDelegate> &sharedSlot()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}

const QColor kGreen(40, 155, 98);
constexpr double kErrorBoxInterval = 60;
// Message boxes that close by themselves stay up long enough to be read.
constexpr double kMinimumBoxSeconds = 2;

// Versions are compared number by number, not as text: "10.3" is at least 7, although as text it
// would sort before "7". A string that does not parse gives a null version, which is below every
// major asked for here.
bool systemVersionAtLeast(int major)
{
    return QVersionNumber::fromString(Device::systemVersion()) >= QVersionNumber(major);
}

// Read afresh at each call, because the log is given this function and not the names. Without a
// current user both names are empty.
std::pair<QString, QString> currentUserNames()
{
    const UserModel::Ptr user = UserModel::currentUser();
    if (!user)
        return {};
    return {user->tenantCode(), user->username};
}

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
    // The slot is set first, and the screen hooks below look the delegate up in it instead of
    // capturing this one. The hooks are shared by the process, so they keep working for the next
    // delegate and give null, or do nothing, when none is left.
    sharedSlot() = this;
    // What the session asks of the platform at logout.
    SessionHooks &hooks = SessionHooks::shared();
    hooks.cancelAllLocalNotifications = [] { LocalNotificationScheduler::shared()->cancelAllLocalNotifications(); };
    hooks.setApplicationIconBadgeNumber = [](qint64 number) {
        Application::shared()->setApplicationIconBadgeNumber(number);
    };
    ScreenHooks::shared().drawerController = []() -> DrawerController * {
        AppDelegate *app = shareAppDelegate();
        return app ? app->drawerController() : nullptr;
    };
    ScreenHooks::shared().centerTabVC = []() -> ViewController * {
        AppDelegate *app = shareAppDelegate();
        return app ? app->centerTabVC() : nullptr;
    };
    // Screens switch the drawer's gestures of whichever delegate runs.
    ScreenHooks::shared().enableDrawer = [] {
        if (AppDelegate *running = shareAppDelegate())
            running->enableDrawer();
    };
    ScreenHooks::shared().disableDrawer = [] {
        if (AppDelegate *running = shareAppDelegate())
            running->disableDrawer();
    };
    // The scheduler and the push client outlive any one delegate (tests make several).
    LocalNotificationScheduler::shared()->setHandler(
        [self = QPointer<AppDelegate>(this)](const LocalNotification &notification) {
            if (self)
                self->didReceiveLocalNotification(notification.userInfo);
        });
}

AppDelegate::~AppDelegate()
{
    // A main scene that never reached the window has no other owner.
    if (m_drawerController && !m_drawerController->parent())
        delete m_drawerController.data();
    // Any of these may be gone already; the guarded pointers are null then and deleting null does
    // nothing. A drawer that has a parent is left to that parent.
    delete m_mainMenuBar.data();
    delete m_window.data();
}

AppDelegate *AppDelegate::shareAppDelegate()
{
    return sharedSlot();
}

Window *AppDelegate::window() const
{
    return m_window;
}

TabBarController *AppDelegate::centerTabVC() const
{
    return m_centerTabVC;
}

KvDrawerController *AppDelegate::drawerController() const
{
    return m_drawerController;
}

MainMenuBar *AppDelegate::mainMenuBar() const
{
    return m_mainMenuBar;
}

ViewController *AppDelegate::leftVC() const
{
    return m_leftVC;
}

// The order matters. Crash capture comes first, so that it covers the later steps; hooks,
// configuration and styles precede the first screen; the window exists before the scene is put in
// it; and the launch options come after the scene set-up, which restores the user that routing
// asks for.
bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap &launchOptions)
{
    setupExceptionCaught();
    ViewControllerRestVXProgressTime::resetVXProgressShowErrorTimeBeforeViewWillAppear();
    LogUtil::setup();
    setupLog();
    setupHook();
    loadAppConfig();
    setupGlobalUIStyle();
    setupNetwork();
    // Made before setupScene, which sets the window's root controller, and shown only after it, so
    // that the first thing on screen is already the login or the ad.
    m_window = new Window(Device::screenBounds());
    Application::shared()->setDelegateWindow(m_window);
    setupScene();
    setupTicketObserve();
    setupPravixPush(launchOptions);
    setupPravixAnalytics();
    setupCoreData();
    setupNotificationCenter();
    m_window->makeKeyAndVisible();
    // The local database opens at its first use, by the downloads, and the main scene is
    // built when it first shows: neither is held while the login screen waits for a user.
    Application::shared()->afterFirstFrame(this, [this] { warnWhenDocumentsCannotBeWritten(); });
    handleLaunchOptions(launchOptions);
    Application::shared()->setApplicationIconBadgeNumber(0);
    OnlineTimeClock::setTiming(0);
    return true;
}

void AppDelegate::warnWhenDocumentsCannotBeWritten()
{
    // Only a warning: the app goes on with what it holds in memory. It waits for the first frame
    // so that the box has a visible window to appear over.
    if (AppPaths::isWritableFolder(AppPaths::documentsDir()))
        return;
    AlertViewBlock::alertViewWithTitle(QStringLiteral("提示"),
                                       QStringLiteral("存储空间无法写入，本次的更改将在退出后丢失，请检查存储权限或清理空间后重新打开"),
                                       QStringLiteral("确定"));
}

namespace {

// A current user can exist without being logged in, so both are tested.
bool loggedIn()
{
    const UserModel::Ptr user = UserModel::currentUser();
    return user && user->isLogined();
}

NotificationRouter::AppState routerState(AppDelegate::ApplicationState state)
{
    switch (state) {
    case AppDelegate::ApplicationState::Active: return NotificationRouter::AppState::Active;
    case AppDelegate::ApplicationState::Inactive: return NotificationRouter::AppState::Inactive;
    case AppDelegate::ApplicationState::Background: return NotificationRouter::AppState::Background;
    }
    // Reached only by a value outside the enumeration, which counts as inactive. Without a default
    // case the compiler can warn when a new state is not handled above.
    return NotificationRouter::AppState::Inactive;
}

} // namespace

void AppDelegate::applicationDidBecomeActive()
{
    m_applicationState = ApplicationState::Active;
    if (loggedIn())
        startTime();
    // The flag is set before the check is scheduled, so a second activation ahead of the first
    // frame does not queue another one. Later checks come from applicationWillEnterForeground.
    if (!m_checkedUpdateThisProcess) {
        m_checkedUpdateThisProcess = true;
        // At launch, once the first window shows: the check is the first request, and loads
        // the HTTP stack.
        Application::shared()->afterFirstFrame(this, [this] { checkUpdate(); });
    }
}

void AppDelegate::applicationWillResignActive()
{
    m_applicationState = ApplicationState::Inactive;
    if (loggedIn())
        endTime();
}

// On the usual way here applicationWillResignActive has already stopped the clock for a logged-in
// user, so endTime has to bear being called twice in a row.
void AppDelegate::applicationDidEnterBackground()
{
    m_applicationState = ApplicationState::Background;
    saveData();
    endTime();
}

void AppDelegate::applicationWillEnterForeground()
{
    // The app counts as inactive until applicationDidBecomeActive follows; a notification that
    // arrives in between is routed with that state.
    m_applicationState = ApplicationState::Inactive;
    PushAlias::resetAttempts();
    checkUpdate();
    if (loggedIn()) {
        // The upload is asked for before the clock starts again. applicationDidBecomeActive then
        // calls startTime once more, so a repeated start has to be harmless to the clock.
        sendOnLineTime();
        startTime();
    }
}

void AppDelegate::applicationWillTerminate()
{
    // Courses are paused before saveData, so that the download tasks are saved in their paused
    // state, and the download service is dropped only after that.
    if (CourseHooks::shared().callPauseAllCourse())
        holdOnASecondForDownloadTask();
    saveData();
    // Transfers stop where they are; their partial files are complete on disk.
    KvDownloadService::dropShared();
    endTime();
}

void AppDelegate::applicationDidReceiveMemoryWarning()
{
    AnswerCache::clear();
}

void AppDelegate::handleEventsForBackgroundURLSession(const QString &, std::function<void()> completionHandler)
{
    // Kept until setupDownloadService hands it to the download service, which happens each time
    // showMain runs.
    m_backgroundCompletionHandler = std::move(completionHandler);
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken)
{
    // Reached through the token handler that setupPravixPush installs. The push client gets the
    // token before the binding is asked for.
    PravixClient::shared()->registerDeviceToken(deviceToken);
    bindPushingDevice();
}

void AppDelegate::holdOnASecondForDownloadTask()
{
    // The interval is zero, whatever the name suggests, so this is no wait of a whole second.
    ApplicationRunloop::blockHereForInterval(0);
}

void AppDelegate::checkUpdate()
{
    // Without an answer, or with one that names no new version, nothing is shown. The manager
    // itself decides whether a check is due, so calling this on every return to the foreground is
    // fine.
    CheckUpdateManager::shareManager()->checkUpdateIfNeed([](const CheckUpdateResInfo::Ptr &answer) {
        if (answer && answer->hasNewVersion)
            CheckUpdateManager::shareManager()->showNewVersionAlert();
    });
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap &payload)
{
    // Routed by the state the life-cycle callbacks recorded last, not by one asked of the system
    // at this moment.
    NotificationRouter::didReceiveRemoteNotification(payload, routerState(m_applicationState));
}

void AppDelegate::didReceiveLocalNotification(const QVariantMap &userInfo)
{
    NotificationRouter::didReceiveLocalNotification(userInfo, routerState(m_applicationState));
}

// Called on entering the background, at termination, at logout, on a refused ticket and after an
// uncaught exception, so it must work with no user and at any stage. Configuration, user list and
// download tasks are saved regardless; the user's record and the blog only while that user is
// logged in. The wait for queued archives stays below the saves, because it has to cover the
// writes they queue.
void AppDelegate::saveData()
{
    AppConfig::sharedConfig()->save();
    UsersManager::usersManager()->save();
    // The local database commits each statement as it runs: nothing of it waits to be saved.
    const UserModel::Ptr user = UserModel::currentUser();
    if (user && user->isLogined()) {
        user->save();
        BlogManager::shareBlogManager()->saveToFile();
    }
    // Only a manager that exists: none is made for a user who is leaving.
    if (const auto courses = CourseManager::existingManager())
        courses->saveToFile();
    DownloadTaskManager::shareDownloadMgr()->save();
    // Archives are written off the main thread; the process may end after this returns.
    ArchiveWriteQueue::shared().waitForWrites();
    // A normal quit must lose no log entry.
    LogUtil::flush();
}

void AppDelegate::setupExceptionCaught()
{
    CrashCapture::InstallUncaughtExceptionHandler();
    // Posted on the main thread while the crashing thread waits, so this completes first.
    NotificationCenter::defaultCenter()->observe(
        this, CrashCapture::QZNotiAppUncaughtException, [this](const Notification &notice) {
            // Logged before saveData, whose last step flushes the log, so that the crash entry is
            // written out with everything else.
            LogUtil::crash(CrashCapture::exceptionDescription(notice.userInfo.value(QStringLiteral("exception")).toMap()));
            saveData();
            AnswerCache::clear();
        });
}

void AppDelegate::setupLog()
{
    // Every entry is the app's own logger's; no console logger is attached.
    LogUtil::setUserProvider(currentUserNames);
}

// Runs ahead of setupScene, so the alert, progress box and navigation hooks are in place when the
// first screen is built.
void AppDelegate::setupHook()
{
    AlertViewHook::enableHook();
    ProgressHUDView::install();
    ProgressHUDView::setMinimumDismissTimeInterval(kMinimumBoxSeconds);
    VXProgressHUDHook::enableHook();
    VXProgressHUDHook::setHudInterval(kErrorBoxInterval);
    DebugTools::enableRuntimeProtecting();
    NavigationControllerHook::enableHook();
}

void AppDelegate::loadAppConfig()
{
    AppConfig *config = AppConfig::sharedConfig();
    // True here means that the app has not been started before, despite the name: the block runs
    // at the first launch and turns the value off.
    if (config->isEverLaunch()) {
        config->setIsEverLaunch(false);
        // Kept once the first screen shows: its write to disk need not hold that up. Should the
        // app end before, the next start is a first launch again, with nothing lost.
        Application::shared()->afterFirstFrame(this, [] { AppConfig::sharedConfig()->save(); });
        // Reminders of an earlier installation must not fire in this one.
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    }
    // Registered before setupScene restores a user, so that this delegate hears the changes of
    // user state from the start.
    UserStateObserver::shareObserver()->registObserver(this);
}

// These are defaults for controls still to be made, which is why they are set before any screen
// exists.
void AppDelegate::setupGlobalUIStyle()
{
    Application::shared()->setStatusBarStyle(Application::StatusBarStyle::LightContent, false);

    ProgressHUDView::Appearance &box = ProgressHUDView::appearance();
    box.backgroundColor = QColor(65, 65, 65);
    box.foregroundColor = Qt::white;

    NavigationBar::Appearance &bar = NavigationBar::appearance();
    // From version 7 on the bar's fill and its items have colours of their own, a green bar with
    // white items. Below that the single tint is given the green, and title and tab bar keep their
    // defaults.
    if (systemVersionAtLeast(7)) {
        TabBar::appearance().tintColor = kGreen;
        bar.titleTextAttributes.color = Qt::white;
        bar.barTintColor = kGreen;
        bar.tintColor = Qt::white;
    } else {
        bar.tintColor = AppColor::navBgGreenColor();
    }

    AnimatedProgressBar::Appearance &progress = AnimatedProgressBar::appearance();
    progress.barColor = kGreen;
    progress.flat = true;
    progress.animate = false;
    progress.font = Font::boldSystemFont(14);
}

void AppDelegate::setupNetwork()
{
    // The update checker hears every environment set from now on.
    CheckUpdateManager::shareManager();
    // The environment is set before its HTTP manager is asked for, so that the shared manager
    // belongs to the environment chosen here.
    AppEnvironment::setEnvironment(QZCustomConfig::Environment());
    HttpManager::setShareHttp(AppEnvironment::httpMgrColleaguecircle());
    ReachabilityMonitor *monitor = ReachabilityMonitor::sharedMonitor();
    // Connected before monitoring starts, so that the first status it reports is not missed.
    connect(monitor, &ReachabilityMonitor::statusChanged, this,
            [this](ReachabilityMonitor::Status status) { reachabilityChanged(status); });
    // The system's network information is read through the network engine, whose libraries
    // the first window does not wait for.
    Application::shared()->afterFirstFrame(monitor, [monitor] { monitor->startMonitoring(); });
}

// A last user who is still logged in skips the login screen and goes to the ad; no user, or one
// who has logged out, gets the login screen. noteCurrentUser reads the current user, so it has to
// follow setCurrentUser.
void AppDelegate::setupScene()
{
    const UserModel::Ptr last = UserModel::lastUser();
    if (last && last->isLogined()) {
        UserModel::setCurrentUser(last);
        noteCurrentUser();
        showAd();
    } else {
        showLogin();
    }
}

void AppDelegate::setupTicketObserve()
{
    NotificationCenter::defaultCenter()->observe(this, QZNotiRequestTicketInvaild, [this](const Notification &notice) {
        // Requests of an ended session may be refused after someone has logged in again;
        // only a refusal of the running session's ticket ends it.
        const QVariant refused = notice.userInfo.value(QZNotiRequestTicketInvaildTicketKey);
        const UserModel::Ptr current = UserModel::currentUser();
        // If the running session holds ticket B and a late refusal names ticket A, the notice is
        // ignored. A notice that carries no ticket cannot be told apart from one about this
        // session and ends it.
        if (current && refused.isValid() && refused.toString() != current->ticket())
            return;
        saveData();
        // Its logout notice already brings the login screen.
        if (const UserModel::Ptr user = UserModel::currentUser())
            user->onLogout();
        // After onLogout the logout branch of userStateObserver has normally done both steps, and
        // these calls find no drawer and the login screen already in place. They do the work
        // themselves when there was no current user to log out.
        dropMainScene();
        showLumoraLogin();
    });
}

void AppDelegate::setupPravixPush(const QVariantMap &launchOptions)
{
    PravixClient *client = PravixClient::shared();
    client->setLogEnabled(true);
    client->setAutoAlert(false);
    client->startWithAppKey(QZCustomConfig::PravixAppKey(), launchOptions);
    const QStringList types{QStringLiteral("badge"), QStringLiteral("sound"), QStringLiteral("alert")};
    QVariantList categories;
    // Notification actions exist from version 8 on; below that the list stays empty and only the
    // three types are registered.
    if (systemVersionAtLeast(8)) {
        const QVariantMap accept{{QStringLiteral("identifier"), QStringLiteral("action1_identifier")},
                                 {QStringLiteral("title"), QStringLiteral("Accept")},
                                 {QStringLiteral("activationMode"), QStringLiteral("foreground")}};
        const QVariantMap reject{{QStringLiteral("identifier"), QStringLiteral("action2")},
                                 {QStringLiteral("title"), QStringLiteral("Reject")},
                                 {QStringLiteral("activationMode"), QStringLiteral("background")},
                                 {QStringLiteral("authenticationRequired"), true},
                                 {QStringLiteral("destructive"), true}};
        categories.append(QVariantMap{{QStringLiteral("identifier"), QStringLiteral("alert")},
                                      {QStringLiteral("context"), QStringLiteral("minimal")},
                                      {QStringLiteral("actions"), QVariantList{accept, reject}}});
    }
    // The token comes on a later turn, when this delegate may be gone.
    client->setDeviceTokenHandler([self = QPointer<AppDelegate>(this)](const QByteArray &token) {
        if (self)
            self->didRegisterForRemoteNotificationsWithDeviceToken(token);
    });
    client->registerForRemoteNotifications(types, categories);
}

void AppDelegate::setupPravixAnalytics()
{
    PravixClient *client = PravixClient::shared();
    client->startAnalytics(QZCustomConfig::PravixAppKey(), 1, QZCustomConfig::PravixAnalyticsChannelId());
    client->setAppVersion(AppInfo::shortVersion());
}

void AppDelegate::setupCoreData()
{
    // Only the location is set here. It has to be known before the database is first used, and the
    // downloads that use it are set up in showMain, after the ad.
    LocalDatabase::setDefaultLocation(AppPaths::documentsFile(QStringLiteral("HRB.sqlite")));
}

void AppDelegate::setupNotificationCenter()
{
    NotificationCenter::defaultCenter()->observe(this, ViewControllerAutoBackBarItem::QZNotiAutoBack,
                                                 [](const Notification &) { VXProgressHUD::dismiss(); });
}

void AppDelegate::handleLaunchOptions(const QVariantMap &launchOptions)
{
    const UserModel::Ptr last = UserModel::lastUser();
    if (last && last->isLogined()) {
        // The scene set-up restored this user already; another copy would restore it twice.
        const UserModel::Ptr current = UserModel::currentUser();
        // Compared by equality and not by pointer, because lastUser may return a separate copy of
        // the same user.
        if (!current || !current->isEqual(last.get()))
            UserModel::setCurrentUser(last);
        noteCurrentUser();
    }
    const UserModel::Ptr current = UserModel::currentUser();
    // Launch options are not kept, so a notification that started the app while nobody was logged
    // in is not routed after a later login.
    if (!current || !current->isLogined())
        return;
    routeLaunchNotification(launchOptions);
}

void AppDelegate::routeLaunchNotification(const QVariantMap &launchOptions)
{
    NotificationRouter::routeLaunchOptions(launchOptions);
}

void AppDelegate::reachabilityChanged(ReachabilityMonitor::Status status)
{
    ReachabilityReaction::react(status);
}

NavigationController *AppDelegate::homeNavigationController(ViewController *home)
{
    OffLineNavController *stack = OffLineNavController::offLineNavController();
    stack->setRootVC(home);
    // The closure is held by the navigation bar, so it watches the stack and the home screen
    // weakly. Both are tested before the comparison: without the test of root, a destroyed home
    // screen and a stack with nothing on top would both be null and compare equal, and the tip
    // would show.
    QPointer<OffLineNavController> guard(stack);
    QPointer<ViewController> root(home);
    // The tip belongs to the home screen only.
    stack->offlineNavBar()->setShouldShowOfflineTip([guard, root] {
        return guard && root && guard->topViewController() == root;
    });
    return stack;
}

void AppDelegate::setupMainScene()
{
    // An existing scene is kept: building another would lose the screens the user has open.
    if (m_drawerController)
        return;
    installPlaceholderRows();
    auto *learning = LearningCircleController::loadFromSB();
    auto *home = MyHomeController::loadFromSB();
    NavigationController *homeStack = homeNavigationController(home);
    DevScenes::openRequested(homeStack);
    auto *mine = MyViewController::loadFromSB();
    NavigationController *learningStack = embedInNavi(learning);
    NavigationController *mineStack = embedInNavi(mine);
    // Each tab shows what its screen gives it.
    homeStack->setTabBarItem(home->tabBarItem());
    learningStack->setTabBarItem(learning->tabBarItem());
    mineStack->setTabBarItem(mine->tabBarItem());

    auto *tabs = new TabBarController;
    // Selecting a tab changes nothing outside the tab container.
    tabs->setDelegate(this, {});
    tabs->setViewControllers({homeStack, learningStack, mineStack});
    m_centerTabVC = tabs;
    // Until showMain puts it in the window the drawer has no parent, and this delegate must delete
    // it, as the destructor and dropMainScene do. It is stored before enableDrawer is called,
    // which does nothing without it.
    m_drawerController = new KvDrawerController(tabs);
    enableDrawer();
}

void AppDelegate::showMain()
{
    // The weekly to-do is kept before the main scene's screens can list the to-dos.
    if (const auto &keepWeeklyTodo = PlanHooks::shared().todoSetupLocalNotifications)
        keepWeeklyTodo();
    if (!m_drawerController)
        setupMainScene();
    // The root is set before the menu bar is updated, because showMenuBarWithMainScene compares
    // the window's root with the drawer to decide whether the bar shows.
    ViewController::setRootViewController(m_window, m_drawerController);
    showMenuBarWithMainScene();
    setupDownloadService();
    loadUserData();
    sendOnLineTime();
    ModulePreload::startWhenIdle();
}

void AppDelegate::showLogin()
{
    showLumoraLogin();
}

void AppDelegate::showLumoraLogin()
{
    // A login screen already in place is kept, with whatever has been typed into it. This happens
    // when a refused ticket leads here twice, once through the logout notice and once directly.
    if (qobject_cast<LumoraLoginController *>(ViewController::rootViewController(m_window))) {
        showMenuBarWithMainScene();
        return;
    }
    LumoraLoginController *login = LumoraLoginController::loadFromSB();
    if (!login)
        return;
    login->setDelegate(this);
    ViewController::setRootViewController(m_window, login);
    showMenuBarWithMainScene();
}

// Both a restored session and a fresh login come through here. The main scene follows when the ad
// reports its end to didCloseAd, so the delegate must be set before the ad is shown.
void AppDelegate::showAd()
{
    AdController *ad = AdController::loadFromSB();
    if (!ad)
        return;
    ad->setDelegate(this);
    ViewController::setRootViewController(m_window, embedInNavi(ad));
    showMenuBarWithMainScene();
}

void AppDelegate::enableDrawer()
{
    // Screens may call this through ScreenHooks at any time, also before the main scene is built
    // or after a logout has dropped it; there is nothing to switch then.
    if (!m_drawerController)
        return;
    m_drawerController->setOpenDrawerGestureModeMask(DrawerController::OpenAll);
    m_drawerController->setCloseDrawerGestureModeMask(DrawerController::CloseAll);
}

void AppDelegate::disableDrawer()
{
    if (!m_drawerController)
        return;
    m_drawerController->setOpenDrawerGestureModeMask(DrawerController::OpenNone);
    m_drawerController->setCloseDrawerGestureModeMask(DrawerController::CloseNone);
}

void AppDelegate::enableLeftDrawer()
{
}

void AppDelegate::dropMainScene()
{
    // The members are cleared before the drawer goes, so that the hooks give null from here on
    // instead of a scene that is being taken down. deleteLater lets a caller that is itself part
    // of that scene return before it is destroyed.
    KvDrawerController *drawer = m_drawerController;
    m_drawerController = nullptr;
    m_centerTabVC = nullptr;
    // In the window it goes when the window lets go of it; otherwise nothing else holds it.
    if (drawer && !drawer->parent())
        drawer->deleteLater();
    showMenuBarWithMainScene();
}

// Has to be called after every change of the window's root or of the drawer. The bar is made the
// first time the main scene shows and is afterwards only shown or hidden. It asks for the tabs
// through the delegate each time, so after a new login it works on the new scene and not on the
// dropped one.
void AppDelegate::showMenuBarWithMainScene()
{
    const bool mainShows = m_window && m_drawerController
        && ViewController::rootViewController(m_window) == m_drawerController;
    if (!m_mainMenuBar) {
        if (!mainShows)
            return;
        m_mainMenuBar = new MainMenuBar([self = QPointer<AppDelegate>(this)]() -> TabBarController * {
            return self ? self->centerTabVC() : nullptr;
        }, this);
    }
    m_mainMenuBar->setShown(mainShows);
}

void AppDelegate::setupDownloadService()
{
    KvDownloadService::shareDownloadService()->setBackgroundCompletionHandler(m_backgroundCompletionHandler);
    // The hook may not be set, in which case only the completion handler is passed on.
    if (const auto &setup = CourseHooks::shared().setupDownloadService)
        setup();
}

void AppDelegate::loadUserData()
{
    if (const auto &load = CourseHooks::shared().loadUserData)
        load();
}

void AppDelegate::resumeUserDownloadTask()
{
    // Once the start-up picture is gone, downloads continue on their own where the user wants
    // that and no mobile data is used.
    Dispatch::after(3.0, this, [] {
        // Setting and network are read when the three seconds are over, so a switch to mobile data
        // in the meantime still prevents the resume.
        const CourseHooks &courses = CourseHooks::shared();
        if (courses.callWifiAutoDownload() && AppConfig::sharedConfig()->isWifi() && courses.resumeAllCourse)
            courses.resumeAllCourse();
    });
}

double AppDelegate::timing() const
{
    return OnlineTimeClock::timing();
}

void AppDelegate::setBackgroundCompletionHandler(std::function<void()> handler)
{
    m_backgroundCompletionHandler = std::move(handler);
}

void AppDelegate::startTime()
{
    OnlineTimeClock::startTime();
}

void AppDelegate::endTime()
{
    OnlineTimeClock::endTime();
}

void AppDelegate::sendOnLineTime()
{
    // No callbacks are passed: nothing here waits for the upload or reacts to its failure.
    LoginStatisticsManager::shareManager()->uploadStatistics(nullptr, nullptr);
}

void AppDelegate::bindPushingDevice()
{
    PushAlias::bindPushingDevice();
}

void AppDelegate::UnbindPushingDevice()
{
    PushAlias::UnbindPushingDevice();
}

qint64 AppDelegate::unbindPravixTaskCountMax() const
{
    // This is the count of attempts so far, which applicationWillEnterForeground resets, and not a
    // fixed limit.
    return PushAlias::attempts();
}

void AppDelegate::didCloseAd(AdController *)
{
    // Only scheduled here: the delay leaves showMain time to set up the download service before
    // any course resumes.
    resumeUserDownloadTask();
    showMain();
}

void AppDelegate::loginSucc(LumoraLoginController *, const QVariant &)
{
    // The device is unbound before the new user goes on, so that a binding left by an earlier user
    // is not carried along. From the ad on, the path is that of a restored session.
    UnbindPushingDevice();
    showAd();
}

void AppDelegate::loginError(LumoraLoginController *, const ErrorInfoPtr &)
{
}

// States other than login and logout are ignored. At logout the data is saved while the main scene
// still exists, then the scene is dropped and the login screen takes its place.
void AppDelegate::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &user, qint64 state)
{
    if (state == Logout) {
        UnbindPushingDevice();
        saveData();
        dropMainScene();
        showLogin();
        endTime();
        // Cleared so that a crash after the logout is not put down to the user who has left.
        CrashCapture::setUser(QString(), QString());
    } else if (state == Login) {
        // The user's fresh alias must not be taken for one of a logged-out user.
        PushAlias::userDidLogin(user);
        // Started here because the app is usually active already when someone logs in, and
        // applicationDidBecomeActive, finding no logged-in user, did not start the clock.
        startTime();
        // A process killed later must not lose the new session.
        UsersManager::usersManager()->save();
        if (user)
            user->save();
        if (user)
            CrashCapture::setUser(user->tenantCode(), user->username);
    }
}

// For users restored at launch; a login reported by the observer sets the names in
// userStateObserver. Without a current user this sets both names empty.
void AppDelegate::noteCurrentUser()
{
    const auto [tenantCode, userName] = currentUserNames();
    CrashCapture::setUser(tenantCode, userName);
}
