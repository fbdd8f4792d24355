#pragma once

#include "core/screens/LumoraLoginControllerDelegate.h"
#include "core/session/UserStateObserverDelegate.h"
#include "home/screens/AdControllerDelegate.h"
#include "platform/ReachabilityMonitor.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

class KvDrawerController;
class MainMenuBar;
class NavigationController;
class TabBarController;
class ViewController;
class Window;

// The root object of the program. It runs the start-up sequence when launching finishes,
// owns the window and the main scene for the life of the process, chooses the window's
// scene (login, start-up advertisement, main scene), answers the lifecycle callbacks and
// saves, through saveData, everything that must survive the process.
//
// The lifecycle callbacks and the operations marked as hooks are virtual: the reactions to
// activation, the foreground, the network, push and launch notifications build on them.
class AppDelegate : public QObject,
                    public UserStateObserverDelegate,
                    public LumoraLoginControllerDelegate,
                    public AdControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppDelegate)

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The running application's delegate, if any.
    static AppDelegate *shareAppDelegate();

    // Lifecycle, as AppLifecycle reports it.
    // The start-up sequence; answers true.
    virtual bool didFinishLaunchingWithOptions(const QVariantMap &launchOptions);
    virtual void applicationDidBecomeActive();
    virtual void applicationWillResignActive();
    // Saves the state.
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
    // Saves the state.
    virtual void applicationWillTerminate();

    // Saves the app flags, the user lists and, while a user is logged in, the user's record;
    // then writes the log entries still waiting.
    void saveData();

    // The steps of the start-up sequence, in their order.
    void setupExceptionCaught();
    void setupLog();
    void setupHook();
    void loadAppConfig();
    void setupGlobalUIStyle();
    void setupNetwork();
    void setupScene();
    void setupTicketObserve();
    void setupPravixPush(const QVariantMap &launchOptions);
    void setupPravixAnalytics();
    void setupCoreData();
    void setupNotificationCenter();
    // Tells the user once, in an alert, when the documents folder cannot be written: the app
    // runs on, and what it saves is kept until it ends.
    void warnWhenDocumentsCannotBeWritten();
    // Restores a logged-in last user unless it is current already, then routes what the
    // app was launched for.
    void handleLaunchOptions(const QVariantMap &launchOptions);

    // Scenes.
    // Builds the main scene unless it exists; its screens load when first shown.
    void setupMainScene();
    void showMain();
    void showLogin();
    // Makes a new login screen the window's root unless one is already.
    void showLumoraLogin();
    void showAd();
    // Every opening and closing gesture of the drawer on, or off.
    void enableDrawer();
    void disableDrawer();
    // The drawer has no side panel: nothing to do.
    void enableLeftDrawer();

    // Hooks of the main scene for the course downloads.
    virtual void setupDownloadService();
    virtual void loadUserData();
    virtual void resumeUserDownloadTask();

    // Online time.
    virtual void startTime();
    virtual void endTime();
    virtual void sendOnLineTime();
    // The push alias of the logged-in user.
    void bindPushingDevice();
    void UnbindPushingDevice();

    // The automatic update check; a new version is offered in an alert.
    void checkUpdate();
    // Lets work already queued for the main thread run before termination goes on.
    void holdOnASecondForDownloadTask();
    void applicationDidReceiveMemoryWarning();
    // The platform's wake-up for background transfers: the handler waits for the download
    // service.
    void handleEventsForBackgroundURLSession(const QString &identifier, std::function<void()> completionHandler);
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken);

    // Notifications while the app runs.
    void didReceiveRemoteNotification(const QVariantMap &payload);
    void didReceiveLocalNotification(const QVariantMap &userInfo);
    // Where the app is: in front and active, in front but inactive (launching, just tapped a
    // notification, covered), or in the background.
    enum class ApplicationState { Active, Inactive, Background };
    ApplicationState applicationState() const { return m_applicationState; }

    void didCloseAd(AdController *controller) override;
    void loginSucc(LumoraLoginController *controller, const QVariant &object) override;
    void loginError(LumoraLoginController *controller, const ErrorInfoPtr &error) override;
    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

    Window *window() const;
    TabBarController *centerTabVC() const;
    KvDrawerController *drawerController() const;
    // The window's menu bar, made when the main scene first shows; none before.
    MainMenuBar *mainMenuBar() const;
    // Never set: the drawer has no side panel.
    ViewController *leftVC() const;
    // Start of the running online period in seconds since 1970; 0 while none runs.
    double timing() const;
    // Push-alias removal attempts since the last return to the foreground.
    qint64 unbindPravixTaskCountMax() const;
    // Kept until the download service takes it.
    std::function<void()> backgroundCompletionHandler() const { return m_backgroundCompletionHandler; }
    void setBackgroundCompletionHandler(std::function<void()> handler);

protected:
    // Routes the notification the app was launched by; runs only while logged in.
    virtual void routeLaunchNotification(const QVariantMap &launchOptions);
    // The reaction to every new reachability report.
    virtual void reachabilityChanged(ReachabilityMonitor::Status status);
    // The navigation stack of the home tab: it shows the offline tip while the home screen
    // is on top.
    virtual NavigationController *homeNavigationController(ViewController *home);

private:
    // Forgets the main scene; the next showMain builds a fresh one.
    void dropMainScene();
    // Whose crash a fatal signal reports.
    void noteCurrentUser();
    // The menu bar shows while the main scene is the window's root, and only then.
    void showMenuBarWithMainScene();

    QPointer<Window> m_window;
    QPointer<TabBarController> m_centerTabVC;
    QPointer<ViewController> m_leftVC;
    QPointer<KvDrawerController> m_drawerController;
    QPointer<MainMenuBar> m_mainMenuBar;
    std::function<void()> m_backgroundCompletionHandler;
    ApplicationState m_applicationState = ApplicationState::Inactive;
    bool m_checkedUpdateThisProcess = false;
};
