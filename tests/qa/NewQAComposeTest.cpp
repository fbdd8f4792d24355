/*
 * Drives the compose screen for a question through its real editor, picture grid and send action,
 * and checks the two places an outcome can show. An accepted send reaches the delegate and is kept
 * in `host.sent`; a refused one leaves its text in `VXProgressHUD::lastErrorStatus()`. Each test
 * opens a screen on the shared stage, puts in text or pictures, lets the stage settle and then
 * acts. The host and the message record outlive a single screen, so a test that opens several and
 * sends from them clears both before each case.
 */
#include "qa/QAFixture.h"

#include "toolkit/picker/NewBlogPictureCell.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "player/screens/NewQAControllerDelegate.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/NewQATextController.h"
#include "toolkit/picker/NewBlogPictureController.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

using ControllerTest::Stage;

namespace {

// Keeps what the compose screen hands over.
class ComposeHost : public QObject, public NewQAControllerDelegate
{
public:
    // One hand-over. `sync` starts as true, the opposite of what the tests expect, so a false can
    // only have come from the delegate call.
    struct Sent
    {
        QString text;
        bool sync = true;
        int pictures = 0;
        QList<qint64> receivers;
    };
    QList<Sent> sent;
    void newQAController(NewQAController *, const QString &text, bool syncToBlog, const QList<Image> &pictures,
                         const QList<qint64> &receivers) override
    {
        // Pictures are kept only as a number, so the tests can check how many were sent but not
        // which.
        sent.append({text, syncToBlog, int(pictures.size()), receivers});
    }
    void newQAControllerCancelAddNewQA(NewQAController *) override {}
};

class Compose : public QATest
{
protected:
    void TearDown() override
    {
        // The list of visible alerts and the first responder belong to the whole application. An
        // alert left open or an editor left active would carry over into the next test, so both go
        // before the base class tears down the session.
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissQuietly(false);
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        QATest::TearDown();
    }

    // A compose screen set up as its caller would, shown in a stack of its own.
    NewQAController *open(const std::function<void(NewQAController *)> &setUp = {})
    {
        // The order matters: the usual tips and delegate come first, then the caller's `setUp`,
        // which may override them, and only then is the screen put into a stack and shown. Modes
        // such as a hidden toolbar are therefore in place before the first layout. Each call gives
        // the stage a new root, so finish with one screen before opening the next.
        NewQAController *screen = NewQAController::loadFromSB();
        screen->setLengthLimitedTips(QStringLiteral("提问内容请输入6个字以上"));
        screen->setDelegate(&host);
        if (setUp)
            setUp(screen);
        stage.setRoot(new NavigationController(screen));
        stage.settle();
        return screen;
    }

    static TextView *text(NewQAController *screen) { return screen->qaTextController()->txBlogText(); }

    void type(NewQAController *screen, const QString &typed)
    {
        auto *editor = qobject_cast<QPlainTextEdit *>(text(screen)->editorWidget());
        // Selecting everything first makes the insertion replace the old text, so `typed` becomes
        // the whole content. It arrives as one edit, like a paste, not as separate key presses.
        editor->selectAll();
        editor->insertPlainText(typed);
        stage.settle();
    }

    void addPictures(NewQAController *screen, int count)
    {
        for (int i = 0; i < count; ++i) {
            bool done = false;
            // Adding finishes through a callback, so each picture is awaited before the next
            // starts; on return all `count` are in. Colours restart from index 0 on every call, so
            // a tenth picture added separately looks like the first.
            screen->blogPictureController()->addImage(Image(picture(i)), [&] { done = true; });
            ASSERT_TRUE(waitUntil([&] { return done; }));
        }
    }

    Stage stage;
    ComposeHost host;
};

} // namespace

// The length is judged without the surrounding spaces, yet the text is handed over with them. "
// 五个字问题 " has seven characters but counts as five and is refused; "  六个字的问题  " counts as six,
// passes, and arrives with all ten.
TEST_F(Compose, SendChecksTheTextAndHandsItOverAsTyped)
{
    const struct
    {
        const char *name;
        std::function<void(NewQAController *)> setUp;
        QString typed;
        // An empty error marks a case that must be sent; any other value is the exact message of
        // the refusal.
        QString error;
    } cases[] = {
        {"spaces only", {}, QStringLiteral("      "), QStringLiteral("提问内容请输入6个字以上")},
        {"five characters", {}, QStringLiteral(" 五个字问题 "), QStringLiteral("提问内容请输入6个字以上")},
        {"six between spaces", {}, QStringLiteral("  六个字的问题  "), QString()},
        {"no tips set", [](NewQAController *s) { s->setLengthLimitedTips(QString()); }, QStringLiteral("短"),
         QStringLiteral("请输入内容")},
        {"append takes one character",
         [](NewQAController *s) {
             // Lowering the minimum to 1 is what lets the single character through. The case above
             // shows a single character refused under the default minimum, with a general message
             // because its tips are empty.
             s->minContnetLength = 1;
             s->inputContentType = 1;
             s->setLengthLimitedTips(QStringLiteral("内容不能为空"));
             s->hideToolBar(true);
         },
         QStringLiteral("补"), QString()},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        host.sent.clear();
        // The last error stays recorded until reset, so an accepted case would otherwise still see
        // the refusal before it.
        VXProgressHUD::resetRecord();
        NewQAController *screen = open(item.setUp);
        type(screen, item.typed);
        screen->actionSend();
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), item.error);
        ASSERT_EQ(host.sent.size(), item.error.isEmpty() ? 1 : 0);
        if (!host.sent.isEmpty()) {
            EXPECT_EQ(host.sent.first().text, item.typed);
            EXPECT_FALSE(host.sent.first().sync);
            EXPECT_TRUE(host.sent.first().receivers.isEmpty());
        }
    }
}

// The modes are told apart by placeholder and toolbar. Hiding the people item leaves one of the
// two toolbar items and also changes the placeholder, while a placeholder given by the caller
// replaces the built-in one.
TEST_F(Compose, ModesShapeTheToolBar)
{
    NewQAController *question = open();
    EXPECT_EQ(question->title(), QStringLiteral("发布问题"));
    EXPECT_EQ(text(question)->placeholder(), QStringLiteral("清晰的描述问题，可以更容易获得答案噢 ~"));
    EXPECT_EQ(question->toolBar()->items().size(), 2);
    EXPECT_EQ(question->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("确定"));

    NewQAController *answer = open([](NewQAController *s) { s->hideSelectPeopleItem(true); });
    EXPECT_EQ(text(answer)->placeholder(), QStringLiteral("请输入添加答案的内容"));
    EXPECT_EQ(answer->toolBar()->items().size(), 1);

    NewQAController *append = open([](NewQAController *s) {
        s->textFieldPlaceHolderString = QStringLiteral("请输入内容让问题更完善吧");
        s->hideToolBar(true);
    });
    EXPECT_EQ(text(append)->placeholder(), QStringLiteral("请输入内容让问题更完善吧"));
    EXPECT_TRUE(append->toolBarView()->isHidden());
}

TEST_F(Compose, TextStaysWithinTheLimit)
{
    NewQAController *screen = open([](NewQAController *s) { s->maxContentLength = 10; });
    // A paste past the limit is cut at once, never between the halves of a character.
    type(screen, QStringLiteral("一二三四五六七八九") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("尾"));
    EXPECT_EQ(text(screen)->text(), QStringLiteral("一二三四五六七八九"));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最大输入字符为10个"));

    // At the limit, typing is refused and deleting still works.
    type(screen, QStringLiteral("一二三四五六七八九十"));
    // The paste above left the same message, so without this reset the check after the refused key
    // would pass on the old one.
    VXProgressHUD::resetRecord();
    text(screen)->becomeFirstResponder();
    QWidget *editor = text(screen)->editorWidget();
    // Key events take the path of real typing, unlike `type()`. "a" would be the eleventh
    // character and is dropped; Backspace then leaves nine, so "b" fits as the tenth.
    QTest::keyClicks(editor, QStringLiteral("a"));
    EXPECT_EQ(text(screen)->text(), QStringLiteral("一二三四五六七八九十"));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最大输入字符为10个"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(text(screen)->text(), QStringLiteral("一二三四五六七八九"));
    QTest::keyClicks(editor, QStringLiteral("b"));
    EXPECT_EQ(text(screen)->text(), QStringLiteral("一二三四五六七八九b"));
}

// Two outcomes are accepted for 10000 characters: the text is cut and sent with at most 1024, or
// nothing is sent and the limit message appears. More than 1024 reaching the delegate fails.
TEST_F(Compose, TextPastTheLimitIsNeverSent)
{
    // Text that arrives whole, past the typing checks: inserted through the accessibility
    // interface, as a screen reader's paste does, or set by a program.
    const QString tooLong = QString(10000, QChar(0x95EE));
    const struct
    {
        const char *name;
        std::function<void(NewQAController *)> put;
    } cases[] = {
        {"accessible insert",
         [](NewQAController *s) {
             QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(text(s)->editorWidget());
             // A fatal assertion returns only from this lambda, which must return void for it to
             // compile.
             ASSERT_TRUE(editor && editor->editableTextInterface());
             editor->editableTextInterface()->insertText(0, QString(10000, QChar(0x95EE)));
         }},
        {"set as a whole", [tooLong](NewQAController *s) { text(s)->setText(tooLong); }},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        host.sent.clear();
        VXProgressHUD::resetRecord();
        NewQAController *screen = open();
        item.put(screen);
        stage.settle();
        screen->actionSend();
        for (const ComposeHost::Sent &sent : host.sent)
            EXPECT_LE(sent.text.size(), 1024);
        if (host.sent.isEmpty()) {
            EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最大输入字符为1024个"));
        }
    }
}

TEST_F(Compose, PicturesAtMostNine)
{
    NewQAController *screen = open();
    addPictures(screen, 9);
    // Choosing and sending each check the limit, with different messages. The picture controller
    // itself still accepts a tenth picture below, so the check in the send is the one that stops
    // it.
    screen->actionSelectPhoto();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最多只能选择9张图片"));
    type(screen, QStringLiteral("九张图片可以发送吗"));
    screen->actionSend();
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent.first().pictures, 9);
    addPictures(screen, 1);
    screen->actionSend();
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最多只能上传9张图片"));
    // Still one hand-over, the earlier one with nine pictures; the refused send added nothing.
    EXPECT_EQ(host.sent.size(), 1);
}

TEST_F(Compose, ThePictureGridStaysWholeOnScreenAfterASend)
{
    // A send whose post then fails leaves the screen as it was: the pictures must still show,
    // each whole inside the window, and still take taps.
    NewQAController *screen = open();
    addPictures(screen, 4);
    type(screen, QStringLiteral("这台机器怎么调试？"));
    // The send starts with the editor active, as it does when someone has just finished typing.
    ASSERT_TRUE(text(screen)->becomeFirstResponder());
    screen->actionSend();
    ASSERT_EQ(host.sent.size(), 1);
    stage.settle();
    QWidget *window = Application::shared()->mainWidget();
    CollectionView *grid = screen->blogPictureController()->collectionView();
    for (int item = 0; item < 4; ++item) {
        auto *cell = qobject_cast<NewBlogPictureCell *>(grid->cellForItem(IndexPath{0, item}));
        ASSERT_TRUE(cell) << item;
        EXPECT_TRUE(cell->isVisible()) << item;
        // The cell's rectangle is moved into window coordinates, so a grid that was shifted or
        // clipped by the window's edge shows up even when the cell's own geometry looks right.
        const QRect onWindow(cell->mapTo(window, QPoint()), cell->size());
        EXPECT_TRUE(window->rect().contains(onWindow)) << item << " lies at " << onWindow.x() << "," << onWindow.y()
                                                       << " " << onWindow.width() << "x" << onWindow.height();
        // `childAt` finds the topmost visible widget at the cell's centre. If another view covered
        // the grid, the result would be neither the cell nor one of its children.
        QWidget *shown = window->childAt(onWindow.center());
        EXPECT_TRUE(shown && (shown == cell || cell->isAncestorOf(shown))) << item;
    }
    // The fourth picture's delete button, tapped where it shows, takes it away.
    auto *fourth = qobject_cast<NewBlogPictureCell *>(grid->cellForItem(IndexPath{0, 3}));
    ASSERT_TRUE(fourth);
    Button *remove = fourth->btnDelete();
    stage.settle();
    // The click goes to a position, not to the button's handler, so a button that is drawn in one
    // place but takes taps in another fails here.
    UiTest::clickOnScreen(remove->convertPointTo(remove->bounds().center(), nullptr));
    EXPECT_EQ(screen->blogPictureController()->arrayOfPictures().size(), 3);
}

TEST_F(Compose, RefusedWordsAreMaskedWordAfterWord)
{
    // Case is ignored and each character becomes one star. The words are applied to parts of the
    // text too, so "abc" must be fully masked: replacing "ab" alone would leave "**c".
    EXPECT_EQ(NewQAController::maskedText(QStringLiteral("abc ABC ab aBc"), {QStringLiteral("abc"), QStringLiteral("ab")}),
              QStringLiteral("*** *** ** ***"));
    // Words are never read as patterns.
    EXPECT_EQ(NewQAController::maskedText(QStringLiteral("a.c abc (x"), {QStringLiteral("a.c"), QStringLiteral("(")}),
              QStringLiteral("*** abc *x"));
    NewQAController *screen = open();
    type(screen, QStringLiteral("有人知道赌博和Spam吗"));
    screen->clearContentWithKeywordArray({QStringLiteral("赌博"), QStringLiteral("SPAM")});
    EXPECT_EQ(text(screen)->text(), QStringLiteral("有人知道**和****吗"));
}

TEST_F(Compose, LeavingWithSomethingTypedAsksFirst)
{
    NewQAController *screen = open();
    // A single space is enough to bring up the question, although a send would refuse it as too
    // short.
    type(screen, QStringLiteral(" "));
    screen->actionAutoBack(nullptr);
    stage.settle();
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->message(), QStringLiteral("放弃编辑的内容？"));
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_compose_leave.png"))));
}

TEST_F(Compose, ScreenPicture)
{
    NewQAController *screen = open();
    type(screen, QStringLiteral("#新人入职# 第一周应该先学习哪些课程？"));
    addPictures(screen, 3);
    auto first = StaffModel::create();
    first->account_id = 30001;
    first->staff_name = QStringLiteral("张伟");
    auto second = StaffModel::create();
    second->account_id = 30002;
    second->staff_name = QStringLiteral("刘洋");
    // The selection is handed straight to the screen's callback, as if two people had been picked,
    // so no picker has to be opened.
    screen->editSelectUserController(nullptr, {first, second});
    stage.settle();
    screen->qaTextController()->tableView()->layoutIfNeeded();
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("qa_compose.png"))));
    screen->actionSend();
    ASSERT_EQ(host.sent.size(), 1);
    // The receivers are the account ids, in the order in which the people were selected.
    EXPECT_EQ(host.sent.first().receivers, (QList<qint64>{30001, 30002}));
}
