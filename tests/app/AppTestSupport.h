#pragma once

#include "common/SessionFixture.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "app/AppDelegate.h"
#include "core/config/AppConfig.h"
#include "core/log/LogUtil.h"
#include "core/screens/LumoraLoginController.h"
#include "core/session/UsersManager.h"
#include "core/update/CheckUpdateManager.h"
#include "platform/AppScoped.h"
#include "platform/PravixClient.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "report/data/LoginStatisticsManager.h"
#include "toolkit/controller/KvDrawerController.h"
#include "endpoints/WelfareDevData.h"

#include <QJsonArray>

#include <memory>

// The app as a process runs it: a delegate launched in a fresh documents folder, against the
// in-process back end, on a manual clock for the view layer. relaunch() ends the run as a
// quit does and starts the next with everything read from disk again.
class AppTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        resetProcess();
        // No start-up advertisement: the screen closes by itself and the main scene follows.
        WelfareDevData::renew(server())->ads[1] = QJsonArray();
    }

    void TearDown() override
    {
        endRun();
        SessionTest::TearDown();
    }

    AppDelegate *launch(const QVariantMap &options = {}) { return launchAs<AppDelegate>(options); }

    template<class T = AppDelegate>
    T *launchAs(const QVariantMap &options = {})
    {
        auto delegate = std::make_unique<T>();
        T *raw = delegate.get();
        m_delegate = std::move(delegate);
        raw->didFinishLaunchingWithOptions(options);
        // Start-up ends after the first frame, with the work it left until then.
        bool finished = false;
        QObject marker;
        Application::shared()->afterFirstFrame(&marker, [&finished] { finished = true; });
        EXPECT_TRUE(waitUntil([&finished] { return finished; })) << "start-up did not finish";
        return raw;
    }

    // A delegate that has not launched yet, for whoever launches it (an AppLifecycle).
    template<class T = AppDelegate>
    T *adopt()
    {
        auto delegate = std::make_unique<T>();
        T *raw = delegate.get();
        m_delegate = std::move(delegate);
        return raw;
    }

    // Ends the run as a quit does and starts the next one.
    template<class T = AppDelegate>
    T *relaunch()
    {
        m_delegate->applicationWillTerminate();
        endRun();
        return launchAs<T>();
    }

    // Ends the run without saving anything and forgets what the process held in memory.
    void endRun()
    {
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        VXProgressHUD::dismiss();
        m_delegate.reset();
        settle(10);
        ControllerTest::nextTurn();
        resetProcess();
    }

    AppDelegate *delegate() const { return m_delegate.get(); }

    ViewController *root() const { return ViewController::rootViewController(m_delegate->window()); }

    template<class T>
    T *rootAs() const
    {
        return qobject_cast<T *>(root());
    }

    // Waits for the main scene, moving the view layer's time on meanwhile so that the start-up
    // advertisement closes.
    bool waitForMain()
    {
        return waitUntil([this] {
            m_clock.advance(0.05);
            return rootAs<KvDrawerController>() != nullptr;
        });
    }

    // Moves the view layer's time on, far enough for every animation and box to end.
    void settle(double seconds = 3) { m_clock.advance(seconds); }

    // The alert on screen, if any.
    static AlertView *shownAlert()
    {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    // Taps a button of the alert on screen and lets it close.
    void tapAlertButton(int index)
    {
        AlertView *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(alert->buttonAtIndex(index), nullptr);
        UiTest::click(alert->buttonAtIndex(index));
        settle();
    }

    // Fills the login screen's form and taps its button, as a person would.
    static void submitLogin(LumoraLoginController *login, const QString &tenant, const QString &name,
                            const QString &password)
    {
        if (login->txtEnterpriseID())
            login->txtEnterpriseID()->setText(tenant);
        login->txtUserName()->setText(name);
        login->txtPassword()->setText(password);
        UiTest::click(login->loginButton());
    }

    // Logs in through the login screen and waits for the main scene.
    void loginToMain(const QString &tenant, const QString &name, const QString &password);

    // What the message box says now, or an empty text when none is up.
    static QString boxText()
    {
        ProgressHUDView *box = ProgressHUDView::existingSharedView();
        return box && box->isShowingBox() ? box->status() : QString();
    }

private:
    // A new process: nothing in memory that the last run made.
    static void resetProcess()
    {
        UserModel::setCurrentUser(nullptr);
        UsersManager::reset();
        AppConfig::reset();
        LoginStatisticsManager::dropShared();
        resetAppScoped<CheckUpdateManager>();
        LogUtil::teardown();
        PravixClient::shared()->clearCalls();
        VXProgressHUD::setMaskType(VXProgressHUD::MaskType::None);
    }

    ScopedManualClock m_clock;
    std::unique_ptr<AppDelegate> m_delegate;
};
