/*
 * Drives the password retrieval screen inside the launched app, with the development server
 * answering its requests. open() has to run first: it reaches the screen through the login
 * controller and stores that controller in m_login, which later checks of the presented stack rely
 * on. A test then fills the form, confirms it and waits with answered(). After that it compares
 * what the server received with what the box, the alert and the navigation stack show.
 */
#include "app/AppTestSupport.h"

#include "DevServer.h"
#include "core/screens/LumoraGetPassWordController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Label.h"

#include <QJsonArray>
#include <QTest>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Requests are counted, looked up and given prepared answers under this one path, so a changed
// endpoint is changed here only.
const QString kPath = QStringLiteral("certification/center/getPassword");

// What the sample user li identifies themselves with.
struct Identity
{
    // These defaults pass the screen's check for empty fields, so a test starts from a complete
    // form and alters only what it is about. The member order matters too, because the blanks case
    // below initialises them by position.
    QString card = QStringLiteral("6222000010001");
    QString businessPassword = QStringLiteral("880001");
    QString certificate = QStringLiteral("110101199005120011");
    QString phone = QStringLiteral("13800010001");
};

class PasswordRetrieval : public AppTest
{
protected:
    // The login screen, with password retrieval presented over it.
    LumoraGetPassWordController *open()
    {
        launch();
        settle();
        m_login = rootAs<LumoraLoginController>();
        if (!m_login)
            return nullptr;
        m_login->getPassword();
        settle();
        // What the login screen presents is a navigation stack, and the retrieval screen is its
        // top. If either cast fails the result is null, which the tests assert on before using the
        // screen.
        auto *stack = qobject_cast<NavigationController *>(m_login->presentedViewController());
        return stack ? qobject_cast<LumoraGetPassWordController *>(stack->topViewController()) : nullptr;
    }

    // Overwrites all four fields, so nothing from an earlier round of a loop survives into the
    // next.
    static void fill(LumoraGetPassWordController *screen, const Identity &identity)
    {
        screen->cardNumTextField()->setText(identity.card);
        screen->passwordTextField()->setText(identity.businessPassword);
        screen->certificateTextField()->setText(identity.certificate);
        screen->phoneNumTextField()->setText(identity.phone);
    }

    // Taps "确定" in the navigation bar.
    static void confirm(LumoraGetPassWordController *screen)
    {
        BarButtonItem *item = screen->navigationItem()->rightBarButtonItem();
        // A fatal assertion returns from this helper only, after marking the test as failed; it
        // also requires the helper to return void.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title(), QStringLiteral("确定"));
        item->trigger();
    }

    // True means no request is pending, which also holds when none was sent. Callers therefore go
    // on to check the server's record, the box or the alert.
    bool answered(LumoraGetPassWordController *screen) const
    {
        return waitUntil([screen] { return !screen->isRequesting(); });
    }

    QPointer<LumoraLoginController> m_login;
};

} // namespace

TEST_F(PasswordRetrieval, EmptyFieldsAreNamedInOrderAndBlanksGoOutAsTyped)
{
    LumoraGetPassWordController *screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), QStringLiteral("获取密码"));
    EXPECT_EQ(screen->navigationController()->navigationBar()->barTintColor(), QColor(0x28, 0x9b, 0x62));
    EXPECT_TRUE(screen->cardNumTextField()->isFirstResponder());
    EXPECT_TRUE(screen->errorMsgLabel()->isHidden());

    struct Case
    {
        Identity identity;
        QString message;
    };
    // Starts from the valid defaults and applies one change, so each case states only the fields
    // it empties.
    auto with = [](std::function<void(Identity &)> change) {
        Identity identity;
        change(identity);
        return identity;
    };
    // The second case shows the order of the check: with both card and phone empty, only the card
    // message is expected.
    const QList<Case> cases{
        {with([](Identity &i) { i.card.clear(); }), QStringLiteral("卡号不能为空")},
        {with([](Identity &i) { i.card.clear(); i.phone.clear(); }), QStringLiteral("卡号不能为空")},
        {with([](Identity &i) { i.businessPassword.clear(); }), QStringLiteral("业务密码不能为空")},
        {with([](Identity &i) { i.certificate.clear(); }), QStringLiteral("证件号码不能为空")},
        {with([](Identity &i) { i.phone.clear(); }), QStringLiteral("手机号码不能为空")},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.message.toStdString());
        fill(screen, item.identity);
        confirm(screen);
        EXPECT_FALSE(screen->errorMsgLabel()->isHidden());
        // The label may still be visible from the previous round, so it is the text that ties the
        // result to this case.
        EXPECT_EQ(screen->errorMsgLabel()->text(), item.message);
        EXPECT_EQ(screen->errorMsgLabel()->accessibleName(), item.message);
    }
    EXPECT_EQ(received(kPath), 0);

    // Only truly empty fields are refused. Spaces count as content and are not trimmed: " 138 "
    // must reach the server with all five characters.
    const Identity blanks{QStringLiteral(" "), QStringLiteral("  "), QStringLiteral(" "), QStringLiteral(" 138 ")};
    fill(screen, blanks);
    confirm(screen);
    EXPECT_TRUE(screen->errorMsgLabel()->isHidden()) << "the line hides after a valid attempt";
    ASSERT_TRUE(answered(screen));
    const DevServer::Received *request = server().lastReceived(QStringLiteral("account"), kPath);
    ASSERT_NE(request, nullptr);
    const QJsonObject body = QJsonDocument::fromJson(request->body).object();
    EXPECT_EQ(body.value(QStringLiteral("dealerNo")).toString(), QStringLiteral(" "));
    EXPECT_EQ(body.value(QStringLiteral("phone")).toString(), QStringLiteral(" 138 "));
}

TEST_F(PasswordRetrieval, TheRequestCarriesTheFieldsAndTheDeviceAndSuccessClosesTheStack)
{
    LumoraGetPassWordController *screen = open();
    ASSERT_NE(screen, nullptr);
    fill(screen, Identity());
    confirm(screen);
    // Read before waiting for the answer, because the busy box is expected to be gone once the
    // request has ended.
    EXPECT_EQ(boxText(), QStringLiteral("获取密码中..."));
    EXPECT_EQ(VXProgressHUD::maskType(), VXProgressHUD::MaskType::Gradient);
    ASSERT_TRUE(answered(screen));

    const DevServer::Received *request = server().lastReceived(QStringLiteral("account"), kPath);
    ASSERT_NE(request, nullptr);
    const QJsonObject body = QJsonDocument::fromJson(request->body).object();
    const Identity identity;
    EXPECT_EQ(body.value(QStringLiteral("dealerNo")).toString(), identity.card);
    EXPECT_EQ(body.value(QStringLiteral("businessPwd")).toString(), identity.businessPassword);
    EXPECT_EQ(body.value(QStringLiteral("identity")).toString(), identity.certificate);
    EXPECT_EQ(body.value(QStringLiteral("phone")).toString(), identity.phone);
    // The device data is an array holding a single object, which repeats the card number beside
    // the screen size.
    const QJsonArray device = body.value(QStringLiteral("commonParam")).toArray();
    ASSERT_EQ(device.size(), 1);
    EXPECT_EQ(device.first().toObject().value(QStringLiteral("dealerNo")).toString(), identity.card);
    EXPECT_EQ(device.first().toObject().value(QStringLiteral("screen")).toString(), QStringLiteral("1334x750"));

    EXPECT_TRUE(boxText().isEmpty());
    AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(),
              QStringLiteral("登录密码已以短信的形式发送至你的手机上，将作为登录密码，若需更改密码请至Orvane网修改"));
    // Checked before the alert is tapped, since the tap leads to the screen being deleted and the
    // raw pointer must not be used after that.
    EXPECT_TRUE(screen->getPwdSuccess());
    QPointer<LumoraGetPassWordController> guard(screen);
    tapAlertButton(0);
    EXPECT_EQ(m_login->presentedViewController(), nullptr) << "the whole stack is dismissed";
    // The stack is already detached after the tap, but the screen is deleted later, so the guard
    // is read only after another turn of the event loop.
    ControllerTest::nextTurn();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(root(), m_login.data());
}

// Only an answer that says 0 counts as sent; anything else keeps the screen for another try.
TEST_F(PasswordRetrieval, AnswersOtherThanZeroAreFailures)
{
    struct Case
    {
        const char *name;
        QJsonObject answer;
    };
    // The last two cases matter because QJsonValue::toInt() gives 0 by default for a missing value
    // or a text, which would look like success. Only a real number 0 may count.
    const QList<Case> cases{
        {"refused", QJsonObject{{QStringLiteral("result"), 1}, {QStringLiteral("msg"), QStringLiteral("信息有误")}}},
        {"no result", QJsonObject{{QStringLiteral("msg"), QStringLiteral("ok")}}},
        {"result not a number", QJsonObject{{QStringLiteral("result"), QStringLiteral("ok")}}},
    };
    // One screen serves all the rounds, so each later round also proves that a failed attempt
    // leaves it able to ask again.
    LumoraGetPassWordController *screen = open();
    ASSERT_NE(screen, nullptr);
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // The status is 200, so the failure can only be read from the body. The answer has to be
        // in place before confirm() sends the request.
        answerAccount("POST", kPath, 200, item.answer);
        fill(screen, Identity());
        confirm(screen);
        ASSERT_TRUE(answered(screen));
        AlertView *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("获取失败"));
        EXPECT_EQ(alert->message(), QStringLiteral("您输入的信息有误，请重新输入"));
        EXPECT_FALSE(screen->getPwdSuccess());
        // Closing the alert here makes sure the one found in the next round belongs to that round.
        tapAlertButton(0);
        ASSERT_NE(m_login->presentedViewController(), nullptr) << "the screen stays";
        EXPECT_EQ(screen->cardNumTextField()->text(), Identity().card);
    }
}

TEST_F(PasswordRetrieval, AFailedRequestAlwaysSaysSoAndNeverLeavesTheBusyBox)
{
    LumoraGetPassWordController *screen = open();
    ASSERT_NE(screen, nullptr);
    // A background failure has just used up the throttled error box.
    VXProgressHUD::showErrorWithStatus(QStringLiteral("后台加载失败"));
    // Clears the background message, so the text read after the request can only come from the
    // request itself.
    VXProgressHUD::dismiss();
    answerAccount("POST", kPath, 500, QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器错误")}});

    fill(screen, Identity());
    confirm(screen);
    ASSERT_TRUE(answered(screen));
    EXPECT_EQ(boxText(), QStringLiteral("获取密码失败: 服务器错误"));
    // A failed request reports in the box, while a refusal inside a 200 answer reports in an
    // alert; the two never appear together here.
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_NE(m_login->presentedViewController(), nullptr);
    settle();
    EXPECT_TRUE(boxText().isEmpty());
}

TEST_F(PasswordRetrieval, TheBackButtonClosesTheWholeStack)
{
    // A QPointer, because the test outlives the screen and ends by checking that it was deleted.
    QPointer<LumoraGetPassWordController> screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->cardNumTextField()->isFirstResponder());
    BarButtonItem *back = screen->navigationItem()->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->customView(), nullptr);
    // The item carries its own view, so the click goes to that view as a user's would, instead of
    // triggering the item.
    UiTest::click(back->customView());
    // Checked before settle(), which pins the loss of focus to the click itself and not to the
    // closing of the stack.
    EXPECT_FALSE(screen->cardNumTextField()->isFirstResponder()) << "the keyboard goes first";
    settle();
    EXPECT_EQ(m_login->presentedViewController(), nullptr);
    EXPECT_EQ(root(), m_login.data());
    ControllerTest::nextTurn();
    EXPECT_TRUE(screen.isNull());
}

TEST_F(PasswordRetrieval, ReturnMovesThroughTheFieldsAndAsksFromTheLast)
{
    LumoraGetPassWordController *screen = open();
    ASSERT_NE(screen, nullptr);
    const QList<TextField *> fields{screen->cardNumTextField(), screen->passwordTextField(),
                                    screen->certificateTextField(), screen->phoneNumTextField()};
    fill(screen, Identity());
    // Stops one short of the end: Return is pressed in fields 0 to 2, and each press must move the
    // focus to the next. The fourth field is handled below because its Return sends the request.
    for (int i = 0; i + 1 < fields.size(); ++i) {
        ASSERT_TRUE(fields.at(i)->isFirstResponder()) << i;
        QTest::keyClick(fields.at(i)->editorWidget(), Qt::Key_Return);
    }
    ASSERT_TRUE(fields.last()->isFirstResponder());
    EXPECT_EQ(received(kPath), 0) << "only the last field asks";
    QTest::keyClick(fields.last()->editorWidget(), Qt::Key_Return);
    // The request is pending as soon as the key is handled, so the next Return arrives while it is
    // still running.
    EXPECT_TRUE(screen->isRequesting());
    // As "确定" does: the same check, and one request at a time.
    QTest::keyClick(fields.last()->editorWidget(), Qt::Key_Return);
    ASSERT_TRUE(answered(screen));
    // Counted after the answer, so a second request started by the repeated Return would show up
    // as 2.
    EXPECT_EQ(received(kPath), 1);
}
