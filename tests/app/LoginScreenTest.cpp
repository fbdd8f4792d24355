/*
 * Exercises the login screen against the test server by filling the form, by keyboard and through
 * the accessibility interface. Each test launches the app, takes the login controller from the
 * root and submits, then compares the error label, alert or progress box with what the server
 * received. A login is asynchronous: isLoggingIn() holds while the request is out, so tests wait
 * for the answer or for the main scene before reading results. Tests that launch more than once
 * call endRun() between launches.
 */
#include "app/AppTestSupport.h"

#include "DevServer.h"
#include "core/config/AppEnvironment.h"
#include "core/config/QZCustomConfig.h"
#include "core/screens/LumoraGetPassWordController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "toolkit/controller/KvDrawerController.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

const QString kLoginPath = QStringLiteral("certification/center/login");

class LoginScreen : public AppTest
{
protected:
    LumoraLoginController *showLogin()
    {
        launch();
        settle();
        auto *login = rootAs<LumoraLoginController>();
        // ASSERT_NE cannot be used in a function that returns a value, so a failure here still
        // returns null and callers assert on the result themselves.
        EXPECT_NE(login, nullptr);
        return login;
    }

    // The body of the last login the service received.
    QJsonObject lastLoginBody() const
    {
        const DevServer::Received *request = testServer().lastReceived(QStringLiteral("account"), kLoginPath);
        // With no request recorded the result is an empty object, whose fields read as an empty
        // string or false; a test expecting a value then fails instead of crashing.
        return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
    }

    // Waits until the login that was just sent has been answered.
    bool answered(LumoraLoginController *login) const
    {
        // Returns at once when no login is out, so it has to follow a submit.
        return waitUntil([login] { return !login->isLoggingIn(); });
    }
};

QImage composed()
{
    // Pending layout and paint events run first, so the picture shows the latest text and focus.
    QCoreApplication::processEvents();
    return Application::shared()->mainWidget()->grab().toImage();
}

} // namespace

TEST_F(LoginScreen, EmptyFieldsAreNamedInOrderAndNothingIsSent)
{
    struct Case
    {
        QString tenant, name, password, message;
    };
    // The fields are checked in the order tenant, name, password, and the first blank one is
    // named. In the second row all three are blank, yet only the tenant message is expected.
    const QList<Case> multiTenant{
        {QString(), QStringLiteral("li"), QStringLiteral("1"), QStringLiteral("企业ID不能为空")},
        {QStringLiteral("   "), QString(), QString(), QStringLiteral("企业ID不能为空")},
        {QStringLiteral("T01"), QStringLiteral(" \t"), QStringLiteral("1"), QStringLiteral("帐号不能为空")},
        {QStringLiteral("T01"), QStringLiteral("li"), QString(), QStringLiteral("密码不能为空")},
        // Blanks alone would go out as an empty password, trimmed.
        {QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("   "), QStringLiteral("密码不能为空")},
    };
    LumoraLoginController *login = showLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->errorMsgLabel()->text().isEmpty());
    // One controller serves all the rows, so each message has to replace the one before it.
    for (const Case &item : multiTenant) {
        SCOPED_TRACE(item.message.toStdString());
        submitLogin(login, item.tenant, item.name, item.password);
        EXPECT_EQ(login->errorMsgLabel()->text(), item.message);
        EXPECT_EQ(login->errorMsgLabel()->accessibleName(), item.message) << "read out to assistive tools";
    }
    // Counted after the whole table: not one of the five submits may have reached the server.
    EXPECT_EQ(received(kLoginPath), 0);
    EXPECT_TRUE(composed().save(UiTest::screenFile(QStringLiteral("login_multi_tenant.png"))));
    endRun();

    // A single-tenant build has no tenant code field and sends its own tenant code.
    TempBundle bundle({{QStringLiteral("TenantCode"), QStringLiteral("T01")},
                       {QStringLiteral("Environment"), QStringLiteral("dev")}});
    // The bundle has to exist before the next launch, which takes the tenant code from it, and as
    // a local it stays in force until the test ends.
    const QList<Case> singleTenant{
        {QString(), QStringLiteral("  "), QStringLiteral("1"), QStringLiteral("帐号不能为空")},
        {QString(), QStringLiteral("li"), QString(), QStringLiteral("密码不能为空")},
        {QString(), QStringLiteral("li"), QStringLiteral(" \t "), QStringLiteral("密码不能为空")},
    };
    login = showLogin();
    ASSERT_NE(login, nullptr);
    // Without the field there is nothing to type a tenant into, so the rows below leave it empty
    // and the name becomes the first field checked.
    EXPECT_EQ(login->txtEnterpriseID(), nullptr);
    for (const Case &item : singleTenant) {
        SCOPED_TRACE(item.message.toStdString());
        submitLogin(login, item.tenant, item.name, item.password);
        EXPECT_EQ(login->errorMsgLabel()->text(), item.message);
    }
    EXPECT_EQ(received(kLoginPath), 0);
    EXPECT_TRUE(composed().save(UiTest::screenFile(QStringLiteral("login_single_tenant.png"))));

    // The blanks around the name must be gone in the request: " li " is sent as "li", with "T01"
    // coming from the bundle.
    submitLogin(login, QString(), QStringLiteral(" li "), QStringLiteral("123456"));
    EXPECT_TRUE(login->errorMsgLabel()->text().isEmpty());
    ASSERT_TRUE(waitForMain());
    EXPECT_EQ(lastLoginBody().value(QStringLiteral("tenant_code")).toString(), QStringLiteral("T01"));
    EXPECT_EQ(lastLoginBody().value(QStringLiteral("user_name")).toString(), QStringLiteral("li"));
}

TEST_F(LoginScreen, RefusalsAndFailuresSayWhatWentWrongAndKeepTheForm)
{
    // Each case fills just one of the two messages: a refusal by the service is shown in an alert,
    // an unusable answer or none at all in the progress box. A null serve leaves the normal routes
    // in place.
    struct Case
    {
        const char *name;
        QString password;
        std::function<void()> serve;
        QString alertMessage;
        QString boxMessage;
    };
    const QList<Case> cases{
        {"wrong password", QStringLiteral("bad"), nullptr, QStringLiteral("用户名或密码错误"), QString()},
        {"refusal without a message", QStringLiteral("123456"),
         [this] {
             // The answer carries an error code but no text, so the screen has to supply its own
             // wording.
             answerAccount("POST", kLoginPath, 400, QJsonObject{{QStringLiteral("errorCode"), 10009}});
         },
         QStringLiteral("您输入的信息不正确,请重新输入\n若忘记密码联系管理员"), QString()},
        {"page instead of an answer", QStringLiteral("123456"),
         [this] {
             // The status is 200, so the failure can only be noticed from the body, which is not
             // JSON.
             server().route(
                 QStringLiteral("account"), "POST", kLoginPath,
                 [](const DevRequest &) {
                     return DevResponse::text("<html><body>维护中</body></html>", 200, "text/html");
                 },
                 false);
         },
         QString(), QStringLiteral("服务不可用，请稍后再试")},
        {"service down", QStringLiteral("123456"),
         [] {
             // Points the account service at a local port where no server is expected, so the
             // request fails without any answer. The managers are reset afterwards so that they
             // take up the new address.
             AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account,
                                               QUrl(QStringLiteral("http://127.0.0.1:9/account/")));
             resetServiceManagers();
         },
         QString(), QStringLiteral("服务不可用，请稍后再试")},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // Routes, address and managers are put back before each case, because the previous one may
        // have replaced them; only then does the case install its own failure.
        restoreAccountRoutes();
        AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, server().baseUrl(QStringLiteral("account")));
        resetServiceManagers();
        if (item.serve)
            item.serve();
        LumoraLoginController *login = showLogin();
        ASSERT_NE(login, nullptr);
        submitLogin(login, QStringLiteral("T01"), QStringLiteral("li"), item.password);
        // Read before waiting, since the busy text shows only while the request is out.
        EXPECT_EQ(boxText(), QStringLiteral("登录中..."));
        ASSERT_TRUE(answered(login));

        if (!item.alertMessage.isEmpty()) {
            AlertView *alert = shownAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), QStringLiteral("提示"));
            EXPECT_EQ(alert->message(), item.alertMessage);
            EXPECT_EQ(alert->numberOfButtons(), 1);
            EXPECT_EQ(alert->buttonTitleAtIndex(0), QStringLiteral("确定"));
            EXPECT_TRUE(boxText().isEmpty()) << "the busy box is gone";
            tapAlertButton(0);
        } else {
            EXPECT_EQ(shownAlert(), nullptr);
            // The failure text takes over the box that showed the busy text, and no alert may
            // appear beside it.
            EXPECT_EQ(boxText(), item.boxMessage);
            EXPECT_EQ(ProgressHUDView::sharedView()->accessibleName(), item.boxMessage);
        }
        EXPECT_EQ(root(), login);
        EXPECT_EQ(login->txtUserName()->text(), QStringLiteral("li")) << "the form stays as typed";
        // The current user may be null after a failed login, so it is tested before being asked.
        EXPECT_FALSE(UserModel::currentUser() && UserModel::currentUser()->isLogined());
        endRun();
    }
}

TEST_F(LoginScreen, AnAccountInUseElsewhereIsLoggedInOnlyWhenTheUserInsists)
{
    LumoraLoginController *login = showLogin();
    ASSERT_NE(login, nullptr);
    submitLogin(login, QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"));
    ASSERT_TRUE(answered(login));
    AlertView *prompt = shownAlert();
    ASSERT_NE(prompt, nullptr);
    // The prompt must be the controller's own alert, not a general error alert that happens to
    // look alike.
    EXPECT_EQ(prompt, login->forceLoginAlert());
    EXPECT_EQ(prompt->title(), QStringLiteral("提示"));
    EXPECT_EQ(prompt->message(), QZCustomConfig::WelcomeWords());
    EXPECT_FALSE(prompt->message().isEmpty());
    EXPECT_EQ(prompt->buttonTitleAtIndex(0), QStringLiteral("取消"));
    EXPECT_EQ(prompt->buttonTitleAtIndex(1), QStringLiteral("继续"));

    tapAlertButton(0);
    // The first submit is the only request so far, as cancelling leaves the count at 1.
    EXPECT_EQ(received(kLoginPath), 1) << "cancelling sends nothing";
    EXPECT_EQ(root(), login);

    submitLogin(login, QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"));
    ASSERT_TRUE(answered(login));
    ASSERT_NE(shownAlert(), nullptr);
    // A missing key also reads as false, so this holds whether the first request leaves the flag
    // out or sends it as false.
    EXPECT_FALSE(lastLoginBody().value(QStringLiteral("skip_duplicate_entries")).toBool());
    tapAlertButton(1);
    ASSERT_TRUE(waitForMain());
    // Two submits and one repeat after the user insists make three; the repeat is the only one
    // that carries the flag as true.
    EXPECT_EQ(received(kLoginPath), 3);
    EXPECT_TRUE(lastLoginBody().value(QStringLiteral("skip_duplicate_entries")).toBool());
    EXPECT_EQ(UserModel::currentUser()->username, QStringLiteral("han"));
}

TEST_F(LoginScreen, TheGetPasswordControlPresentsPasswordRetrievalInAStackOfItsOwn)
{
    LumoraLoginController *login = showLogin();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getPasswordButton()->currentTitle(), QStringLiteral("获取密码"));
    UiTest::click(login->getPasswordButton());
    settle();
    auto *stack = qobject_cast<NavigationController *>(login->presentedViewController());
    ASSERT_NE(stack, nullptr);
    auto *retrieval = qobject_cast<LumoraGetPassWordController *>(stack->topViewController());
    ASSERT_NE(retrieval, nullptr);
    // The retrieval screen is the root of its stack, with no other screen beneath it.
    EXPECT_EQ(stack->viewControllers().size(), 1);
}

namespace {

// Qt reports a focus widget only while one of the application's windows is active, so keyboard
// tests need this to succeed before they type.
bool activateMain()
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    main->activateWindow();
    return QTest::qWaitForWindowActive(main);
}

// Types into whatever has the keyboard focus, as a keyboard would.
void type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    // A failed assertion leaves only this helper; the calling test goes on and fails at its next
    // check.
    ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
    if (!text.isEmpty())
        QTest::keyClicks(target, text);
}

void key(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    // Unlike typing text, a single key falls back to the main window when nothing has the focus.
    QTest::keyClick(target ? target : Application::shared()->mainWidget(), key);
}

} // namespace

TEST_F(LoginScreen, ReturnMovesThroughTheFormAndLogsInFromTheLastField)
{
    LumoraLoginController *login = showLogin();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(activateMain());
    // The form opens with the tenant field focused, so typing can begin without a click. The focus
    // sits on the field's inner editor, not on the field itself.
    ASSERT_EQ(QApplication::focusWidget(), login->txtEnterpriseID()->editorWidget());

    // The same check as the button's: an empty password is named and nothing is sent.
    type(QStringLiteral("T01"));
    key(Qt::Key_Return);
    EXPECT_TRUE(login->txtUserName()->isFirstResponder());
    type(QStringLiteral("li"));
    key(Qt::Key_Return);
    EXPECT_TRUE(login->txtPassword()->isFirstResponder());
    // The password is still empty here, so Return runs the form's check and stays on the screen.
    key(Qt::Key_Return);
    EXPECT_EQ(login->errorMsgLabel()->text(), QStringLiteral("密码不能为空"));
    EXPECT_FALSE(login->isLoggingIn());

    type(QStringLiteral("123456"));
    key(Qt::Key_Return);
    EXPECT_TRUE(login->isLoggingIn());
    EXPECT_TRUE(login->errorMsgLabel()->text().isEmpty());
    // A second Return while the first login is out starts none.
    QTest::keyClick(login->txtPassword()->editorWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitForMain());
    // Return was pressed three times in the password field: once while it was empty, once to log
    // in and once during that login. Only the second may send a request.
    EXPECT_EQ(received(kLoginPath), 1);
    EXPECT_EQ(lastLoginBody().value(QStringLiteral("user_name")).toString(), QStringLiteral("li"));
}

TEST_F(LoginScreen, TabToTheButtonAndSpaceOrAScreenReadersPressLogsIn)
{
    LumoraLoginController *login = showLogin();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(activateMain());

    // A screen reader finds "登录" as a push button and can press it.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(login->loginButton());
    // Qt keeps ownership of the interface, so the test does not delete it and can use the same
    // pointer again further down.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("登录"));
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // All fields are empty, so the press must end in the same message a tap would give, without a
    // request.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(login->errorMsgLabel()->text(), QStringLiteral("企业ID不能为空")) << "pressed as a tap";
    EXPECT_EQ(received(kLoginPath), 0);

    // The first field is focused explicitly, so the Tab sequence does not depend on where the
    // press left the focus.
    login->txtEnterpriseID()->becomeFirstResponder();
    type(QStringLiteral("T01"));
    key(Qt::Key_Tab);
    type(QStringLiteral("li"));
    key(Qt::Key_Tab);
    type(QStringLiteral("123456"));
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), login->loginButton()) << "the button follows the last field";
    EXPECT_TRUE(composed().save(UiTest::screenFile(QStringLiteral("login_keyboard_focus.png"))));
    key(Qt::Key_Space);
    // The login is already out here, so the accessible press and the second Space that follow must
    // both be ignored.
    EXPECT_TRUE(login->isLoggingIn());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    key(Qt::Key_Space);
    ASSERT_TRUE(waitForMain());
    EXPECT_EQ(received(kLoginPath), 1) << "one login however often the button is pressed";
}
