/*
 * Drives the settings, password, product introduction and web page screens through their own
 * controls against a local test server. A test logs in, pushes a controller onto a Stage, acts by
 * tapping rows or activating controls, and polls with waitUntil() wherever the result depends on a
 * server reply. Outcomes are read from labels, alerts, the HUD records and the server's request
 * counts. Much of the state lives in shared objects such as AppConfig, CourseHooks, ScreenHooks
 * and the server's state, so it has to be set before the step that reads it.
 */
#include "PersonalFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "core/config/AppEnvironment.h"
#include "core/config/AppInfo.h"
#include "core/config/QZCustomConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/hooks/ScreenHooks.h"
#include "core/update/CheckUpdateManager.h"
#include "home/screens/CommonSettingController.h"
#include "home/screens/EditPwdController.h"
#include "home/screens/FeedbackController.h"
#include "home/screens/HtmlController.h"
#include "home/screens/ProductIntroductionController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/TableView.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/KvDrawerController.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Gives the alert only when exactly one is visible. With none, or with two stacked up, the result
// is null, so an unexpected second alert fails the caller's check instead of being picked at
// random.
AlertView *settingsAlert()
{
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    return alerts.size() == 1 ? alerts.first() : nullptr;
}

// Taps the alert's button with that title.
void tapSettingsAlert(const QString &title)
{
    AlertView *alert = settingsAlert();
    // A fatal assertion leaves only this helper: the calling test is marked as failed but carries
    // on with its next line.
    ASSERT_TRUE(alert);
    // Buttons are dismissed by index, so the title is searched for first. The first match ends the
    // search, and the alert is not touched again after its dismissal.
    for (int i = 0; i < alert->numberOfButtons(); ++i) {
        if (alert->buttonTitleAtIndex(i) == title) {
            alert->dismissWithClickedButtonIndex(i, false);
            return;
        }
    }
    FAIL() << "no button " << title.toStdString();
}

} // namespace

TEST_F(PersonalTest, SettingsRowsSwitchesAndUpdateChecks)
{
    // Kept because currentUser() is null after the logout at the end, where this same object must
    // report that it is no longer logged in.
    const UserModel::Ptr user = loginLi();
    bool autoDownload = false;
    int resumed = 0;
    CourseHooks &courses = CourseHooks::shared();
    // The three hooks stand in for the course module and hold references to the locals above, so
    // they are valid only while this test body runs. They are set before the screen is loaded, as
    // the switch takes its first position from them.
    courses.wifiAutoDownload = [&] { return autoDownload; };
    courses.setWifiAutoDownload = [&](bool on) { autoDownload = on; };
    courses.resumeAllCourse = [&] { ++resumed; };
    // Stored as off before the screen loads, so the switch must start off and a single activation
    // further down must turn it on.
    CheckUpdateManager::shareManager()->setShouldCheckUpdateOnLaunch(false);
    const QString version = QStringLiteral("app/version/getNewest");

    Stage stage;
    auto *settings = CommonSettingController::loadFromSB();
    NavigationController *navigation = push(stage, settings);
    // The silent check only writes its finding.
    ASSERT_TRUE(waitUntil([&] { return settings->lblNewVersion()->text() == QStringLiteral("已是最新"); }));
    // Grey goes with "up to date"; the same label turns orange once a newer build is found.
    EXPECT_EQ(settings->lblNewVersion()->textColor(), QColor(QStringLiteral("#8d8d8d")));
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(settings->title(), QStringLiteral("设置"));
    EXPECT_EQ(settings->versionLabel()->text(), QStringLiteral("V") + AppInfo::shortVersion());
    EXPECT_EQ(settings->lblName()->text(), QStringLiteral("学习助手"));
    EXPECT_FALSE(settings->updateCheckSwitch()->isOn()) << "the stored choice";
    EXPECT_FALSE(settings->swhWifiAutoDownload()->isOn());
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("home_settings.png"))));

    settings->updateCheckSwitch()->activate();
    EXPECT_TRUE(CheckUpdateManager::shareManager()->shouldCheckUpdateOnLaunch());
    // Automatic download: turned on while on Wi-Fi it resumes the downloads once; off, or on
    // away from Wi-Fi, it only stores the choice.
    AppConfig::sharedConfig()->setIsWifi(true);
    // The three activations go on, off, on, and the Wi-Fi flag changes only before the last. A
    // resume from the second or third would raise the final count above 1.
    settings->swhWifiAutoDownload()->activate();
    EXPECT_TRUE(autoDownload);
    settings->swhWifiAutoDownload()->activate();
    EXPECT_FALSE(autoDownload);
    AppConfig::sharedConfig()->setIsWifi(false);
    settings->swhWifiAutoDownload()->activate();
    EXPECT_TRUE(autoDownload);
    EXPECT_EQ(resumed, 1);

    // The rows go by row number.
    const struct
    {
        int row;
        // Null marks a row whose tap must leave the settings screen on top. Rows 3, 5 and 6 are
        // left out because they answer with a check, a sheet and an alert, and are tapped
        // separately below.
        const QMetaObject *opens;
    } pushes[] = {{0, &ProductIntroductionController::staticMetaObject},
                  {1, &EditPwdController::staticMetaObject},
                  {2, nullptr},
                  {4, &FeedbackController::staticMetaObject}};
    for (const auto &c : pushes) {
        tapRow(settings->tableView(), IndexPath::forRow(c.row, 0));
        stage.settle();
        ViewController *top = navigation->topViewController();
        if (!c.opens) {
            EXPECT_EQ(top, settings) << c.row;
            continue;
        }
        // Comparing meta-objects demands the exact class, where a qobject_cast would also accept a
        // subclass.
        EXPECT_EQ(top->metaObject(), c.opens) << c.row;
        // Back to the settings screen, so that the next row is tapped with the same controller on
        // top.
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }
    EXPECT_EQ(settings->tableView()->numberOfRows(0), 7) << "nothing past row 6";

    // The manual check: offline nothing goes; a newer build is offered with its alert.
    const int checks = testServer().receivedCount(QStringLiteral("version"), version);
    AppConfig::sharedConfig()->setIsReachAble(false);
    tapRow(settings->tableView(), IndexPath::forRow(3, 0));
    // No wait is needed: the refusal comes from the reachability flag within the tap itself,
    // before any request.
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    EXPECT_EQ(testServer().receivedCount(QStringLiteral("version"), version), checks);
    AppConfig::sharedConfig()->setIsReachAble(true);
    // Set before the tap, since the reply is built from the server's state. The label then joins
    // its fixed text and new_version: "9.9.9" is written as "最新版本 V9.9.9".
    server().state().newestVersion = QJsonObject{{"id", 42}, {"new_version", "9.9.9"}, {"description", "修复了若干问题"},
                                                 {"has_new_version", true}, {"need_update", false}};
    tapRow(settings->tableView(), IndexPath::forRow(3, 0));
    // Read straight after the tap, while the request is still under way. By the time the alert is
    // up, the last HUD event must be the dismissal.
    EXPECT_EQ(m_progressTexts->last(), QStringLiteral("正在检查更新"));
    ASSERT_TRUE(waitUntil([] { return settingsAlert() != nullptr; }));
    EXPECT_EQ(settingsAlert()->title(), QStringLiteral("检测到新版本，是否更新？"));
    EXPECT_EQ(settings->lblNewVersion()->text(), QStringLiteral("最新版本 V9.9.9"));
    EXPECT_EQ(settings->lblNewVersion()->textColor(), QColor(QStringLiteral("#f4692c")));
    EXPECT_EQ(m_hud->last(), QStringLiteral("dismiss"));
    // The alert has to be closed here, because settingsAlert() returns null while two are visible
    // and the logout checks below would then fail.
    tapSettingsAlert(QStringLiteral("取消"));

    // Sharing copies the build's text.
    tapRow(settings->tableView(), IndexPath::forRow(5, 0));
    ASSERT_TRUE(shownSheet());
    EXPECT_EQ(shownSheet()->numberOfButtons(), 2) << "拷贝 and 取消";
    chooseSheetButton(QStringLiteral("拷贝"));
    stage.settle();
    // Compared with the configuration's own text, so the check holds whatever wording a build
    // carries.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QZCustomConfig::ShareWords());

    // Logging out asks first.
    tapRow(settings->tableView(), IndexPath::forRow(6, 0));
    ASSERT_TRUE(settingsAlert());
    EXPECT_EQ(settingsAlert()->message(), QStringLiteral("退出登录?"));
    tapSettingsAlert(QStringLiteral("取消"));
    EXPECT_TRUE(UserModel::currentUser());
    // The first tap showed that cancelling keeps the user. The second confirms, and the logout is
    // complete when the button's action returns, so the checks follow without a wait.
    tapRow(settings->tableView(), IndexPath::forRow(6, 0));
    tapSettingsAlert(QStringLiteral("确定"));
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_FALSE(user->isLogined());
}

TEST_F(PersonalTest, ASilentCheckThatFindsANewBuildOnlyWritesIt)
{
    loginLi();
    // The silent check starts with the screen, so the newer build must be on the server before the
    // controller is pushed.
    server().state().newestVersion = QJsonObject{{"new_version", "3.0"}, {"has_new_version", true}, {"need_update", false}};
    Stage stage;
    auto *settings = CommonSettingController::loadFromSB();
    push(stage, settings);
    ASSERT_TRUE(waitUntil([&] { return settings->lblNewVersion()->text() == QStringLiteral("最新版本 V3.0"); }));
    // Waiting for the label first gives this check its meaning: the reply has been handled by now,
    // so an alert would already be up.
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
}

TEST_F(PersonalTest, PasswordChecksRunInOrderAndStopAtTheFirst)
{
    loginLi();
    Stage stage;
    auto *page = EditPwdController::loadFromSB();
    push(stage, page);
    EXPECT_EQ(page->title(), QStringLiteral("修改密码"));
    // Most cases break more than one rule, so the message tells which check ran first. The first
    // case has three blank fields and gets the old password's message. In the fourth, "abc "
    // differs from "abc": blank checks ignore surrounding whitespace, while the comparison does
    // not.
    const struct
    {
        QString oldPassword;
        QString newPassword;
        QString again;
        QString message;
    } cases[] = {
        {QStringLiteral("   "), QStringLiteral(""), QStringLiteral(""), QStringLiteral("请输入旧密码")},
        {QStringLiteral("123456"), QStringLiteral(" \n"), QStringLiteral("x"), QStringLiteral("请输入新密码")},
        {QStringLiteral("123456"), QStringLiteral("abc"), QStringLiteral("  "), QStringLiteral("请再次输入新密码")},
        {QStringLiteral("123456"), QStringLiteral("abc "), QStringLiteral("abc"), QStringLiteral("两次输入的新密码不相同")},
        {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("新旧密码不能相同")},
    };
    for (const auto &c : cases) {
        page->txtOldPassword()->setText(c.oldPassword);
        page->txtNewPassword()->setText(c.newPassword);
        page->txtNewPwdAgain()->setText(c.again);
        page->btnConfirm()->activate();
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), c.message);
    }
    // None of the five refusals may reach the server.
    EXPECT_EQ(received(QStringLiteral("account/changePass")), 0);

    // The third check's box is the throttled one: a second tap soon after shows nothing new.
    stage.clock().advance(VXProgressHUD::throttleInterval() + 1);
    // errors() already holds messages from the loop, so only the growth counts: two taps must add
    // one.
    const qsizetype shown = errors().size();
    page->txtOldPassword()->setText(QStringLiteral("123456"));
    page->txtNewPassword()->setText(QStringLiteral("abc"));
    page->txtNewPwdAgain()->setText(QString());
    page->btnConfirm()->activate();
    page->btnConfirm()->activate();
    EXPECT_EQ(errors().size(), shown + 1);

    // The service's refusal is shown and the user stays.
    page->txtOldPassword()->setText(QStringLiteral("999999"));
    // The new password is still "abc" from the step above, so filling in the repeat is enough to
    // pass the local checks and send the request.
    page->txtNewPwdAgain()->setText(QStringLiteral("abc"));
    page->btnConfirm()->activate();
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("原密码错误"); }));
    EXPECT_TRUE(UserModel::currentUser());
    EXPECT_EQ(page->txtOldPassword()->text(), QStringLiteral("999999"));
}

TEST_F(PersonalTest, AChangedPasswordLogsOutASecondLaterWithTheTabsBackInTheDrawer)
{
    const UserModel::Ptr user = loginLi();
    Stage stage;
    // A QPointer turns null if the controller is deleted, and the hook below keeps its own copy of
    // it.
    QPointer<TabBarController> tabs = new TabBarController;
    tabs->setViewControllers({new ViewController});
    // The drawer starts with this stack in its centre and the tabs outside it, so finding the tabs
    // there at the end proves that the logout swapped them in.
    auto *stack = new NavigationController(new ViewController);
    auto *drawer = new KvDrawerController(stack);
    ScreenHooks::shared().drawerController = [drawer]() -> DrawerController * { return drawer; };
    ScreenHooks::shared().centerTabVC = [tabs]() -> ViewController * { return tabs; };
    stage.setRoot(drawer);
    auto *page = EditPwdController::loadFromSB();
    stack->pushViewController(page, false);
    stage.settle();

    page->txtOldPassword()->setText(QStringLiteral("123456"));
    // The leading space is deliberate: it must survive both in the request body and in the
    // password kept on the user, which would fail if the input were trimmed.
    page->txtNewPassword()->setText(QStringLiteral(" 654321"));
    page->txtNewPwdAgain()->setText(QStringLiteral(" 654321"));
    page->btnConfirm()->activate();
    EXPECT_EQ(m_hud->last(), QStringLiteral("progress"));
    ASSERT_TRUE(waitUntil([&] { return successes().contains(QStringLiteral("修改密码成功")); }));
    EXPECT_EQ(lastAccountBody(QStringLiteral("account/changePass")),
              (QJsonObject{{"old_pass", "123456"}, {"new_pass", " 654321"}}))
        << "sent as typed";
    EXPECT_EQ(user->password, QStringLiteral(" 654321"));

    // The test clock is moved by hand, so no real time passes. 0.9 stays short of the second and
    // the user remains; a further 0.2 makes 1.1 and the logout has run.
    stage.clock().advance(0.9);
    EXPECT_TRUE(UserModel::currentUser()) << "a second later, not at once";
    stage.clock().advance(0.2);
    EXPECT_FALSE(UserModel::currentUser());
    EXPECT_EQ(drawer->centerViewController(), tabs.data());
    EXPECT_EQ(drawer->openSide(), DrawerController::Side::None);
    stage.settle();
}

TEST_F(PersonalTest, ProductIntroductionSizesItsBriefAndOpensTheHelpPages)
{
    loginLi();
    Stage stage;
    auto *intro = ProductIntroductionController::loadFromSB();
    NavigationController *navigation = push(stage, intro);
    EXPECT_EQ(intro->title(), QStringLiteral("产品介绍"));
    EXPECT_EQ(intro->lblDesp()->text(), QZCustomConfig::ProductBrief());
    EXPECT_GT(intro->lblDesp()->frame().height(), 20) << "the brief wraps";
    // The header follows the label: wherever the wrapped brief ends, 35 is added below it.
    EXPECT_EQ(intro->tableView()->tableHeaderView()->frame().height(), intro->lblDesp()->frame().bottom() + 35);
    EXPECT_EQ(intro->lblName()->text(), QStringLiteral("学习助手"));

    const struct
    {
        int row;
        QString title;
        QString page;
    } rows[] = {{0, QStringLiteral("常见问题"), QStringLiteral("help/faq.html")},
                {1, QStringLiteral("操作手册"), QStringLiteral("help/manual.html")}};
    for (const auto &c : rows) {
        tapRow(intro->tableView(), IndexPath::forRow(c.row, 0));
        stage.settle();
        auto *html = qobject_cast<HtmlController *>(navigation->topViewController());
        ASSERT_TRUE(html);
        EXPECT_EQ(html->title(), c.title);
        // The expected address is the relative page resolved against the account service's base,
        // compared as a QUrl and not as plain text.
        EXPECT_EQ(QUrl(html->htmlUrl()), server().baseUrl(QStringLiteral("account")).resolved(QUrl(c.page)));
        // The page is served, and the busy box goes once it is in.
        EXPECT_TRUE(waitUntil([&] { return received(c.page) == 1 && !html->webView()->isLoading(); }, 15000));
        EXPECT_EQ(m_hud->last(), QStringLiteral("dismiss"));
        navigation->popViewControllerAnimated(false);
        stage.settle();
    }

    // An address and a text: the address; neither: nothing is loaded.
    auto *both = new HtmlController;
    both->setHtmlUrl(server().baseUrl(QStringLiteral("account")).resolved(QUrl(QStringLiteral("help/faq.html"))).toString());
    both->setHtmlStr(QStringLiteral("<p>x</p>"));
    navigation->pushViewController(both, false);
    stage.settle();
    EXPECT_EQ(both->title(), QStringLiteral("详情"));
    // The second request for this page, after the one from the row loop, shows that the address
    // was loaded although a text was set too.
    EXPECT_TRUE(waitUntil([&] { return received(QStringLiteral("help/faq.html")) == 2; }, 15000));
    auto *neither = new HtmlController;
    navigation->pushViewController(neither, false);
    stage.settle();
    EXPECT_FALSE(neither->webView()->isLoading());
    EXPECT_TRUE(neither->webView()->url().isEmpty());

    // An empty brief: a label of no height and a header of 35 points.
    TempBundle bundle({{QStringLiteral("ProductBrief"), QString()}});
    // The configuration is read again while the temporary bundle is in place and before the next
    // controller is loaded, so that screen sees the empty brief.
    QZCustomConfig::reload();
    auto *bare = ProductIntroductionController::loadFromSB();
    navigation->pushViewController(bare, false);
    stage.settle();
    EXPECT_EQ(bare->lblDesp()->frame().height(), 0);
    EXPECT_EQ(bare->tableView()->tableHeaderView()->frame().height(), 35);
    QZCustomConfig::reload();
}
