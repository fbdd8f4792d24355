/*
 * Checks the comment writer: when it sends, how it limits and masks text, how it opens the @
 * chooser and where its panel sits above the keyboard. The fixture shows each writer over a
 * navigation controller and records in a Sender what its delegate hears. Error messages are read
 * back from VXProgressHUD, whose record is shared between tests and so is reset before use. Two
 * tests also save pictures of the screen.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "core/hooks/ScreenHooks.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/dialog/ChooseViewController.h"
#include "toolkit/dialog/WriteCommentController.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

class Sender : public QObject, public WriteCommentDelegate
{
public:
    QStringList sent;
    int atCalls = 0;
    // Whether the chooser was on screen when the writer told of the @ choice.
    bool chooserShown = false;

    void writeCommentController(WriteCommentController *, const QString &comment) override { sent << comment; }
    void writeCommentControllerAtSomeone(WriteCommentController *writer) override
    {
        ++atCalls;
        // Read inside the call, because only here can it be seen whether the chooser was presented
        // before the delegate was told.
        chooserShown = writer->presentedViewController() != nullptr;
    }
};

struct WriterFixture : ::testing::Test
{
    Stage stage;
    NavigationController *navigation = nullptr;
    Sender sender;

    void SetUp() override
    {
        // The record is static and would otherwise still hold the errors of an earlier test.
        VXProgressHUD::resetRecord();
        auto *screen = new ViewController;
        screen->setTitle(QStringLiteral("微博详情"));
        navigation = new NavigationController(screen);
        stage.setRoot(navigation);
        stage.settle();
    }
    void TearDown() override
    {
        // The first responder belongs to the shared application, so a text view left focused would
        // carry its keyboard into the next test.
        if (View *responder = Application::shared()->firstResponder())
            responder->resignFirstResponder();
        // The hook sits on a shared object and captures a local variable of its test by reference.
        // Left in place, it would refer to a variable that no longer exists.
        ScreenHooks::shared().chooseToAt = {};
    }

    // The prepare callback runs after the delegate is set but before the writer is shown, so
    // limits and flags are in place when its view loads. The returned pointer is used without
    // being deleted, as the host keeps the dialog.
    WriteCommentController *showWriter(const std::function<void(WriteCommentController *)> &prepare = {})
    {
        auto *writer = new WriteCommentController;
        writer->setDelegate(&sender);
        if (prepare)
            prepare(writer);
        writer->maskOnViewController(navigation);
        stage.settle();
        return writer;
    }

    static void paste(WriteCommentController *writer, const QString &text)
    {
        // Goes through the inner Qt editor and not setText(), so the text arrives as an edit, the
        // way typing or pasting would bring it.
        auto *editor = qobject_cast<QPlainTextEdit *>(writer->txtComment()->editorWidget());
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(text);
    }
};

} // namespace

TEST_F(WriterFixture, ABlankCommentIsRefusedAndASentOneWaitsForTheCaller)
{
    auto *writer = showWriter();
    EXPECT_TRUE(writer->txtComment()->isFirstResponder()) << "the keyboard rises on arrival";
    // Not empty, but made of spaces, a tab and a newline only, which must be refused like an empty
    // text.
    writer->txtComment()->setText(QStringLiteral("  \n\t "));
    UiTest::click(writer->btnSend());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("内容不能为空"));
    EXPECT_TRUE(sender.sent.isEmpty());

    // A message of the caller's own replaces the default one; the text is still blank, so the same
    // refusal shows it.
    writer->setErrorMessage(QStringLiteral("请输入评论内容"));
    UiTest::click(writer->btnSend());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入评论内容"));

    // The outer spaces, the line break and the markup must all reach the delegate unchanged,
    // although blank text is recognised by ignoring such spaces.
    writer->txtComment()->setText(QStringLiteral(" 说得好 <b>赞</b>\n"));
    UiTest::click(writer->btnSend());
    EXPECT_EQ(sender.sent, QStringList{QStringLiteral(" 说得好 <b>赞</b>\n")}) << "sent as typed, untrimmed";
    EXPECT_FALSE(writer->btnSend()->isEnabled());
    UiTest::click(writer->btnSend());
    EXPECT_EQ(sender.sent.size(), 1) << "no second send before the caller answers";
    // The button stays disabled until the caller does this, for instance after its request has
    // failed, so that the text can be sent again.
    writer->resetSendButton();
    EXPECT_TRUE(writer->btnSend()->isEnabled());
    EXPECT_TRUE(writer->isViewLoaded()) << "the writer stays open";
}

TEST_F(WriterFixture, TextReachingTheMaximumIsCut)
{
    struct Case
    {
        qint64 maximum;
        int pasted;
        int kept;
    };
    // The text must stay shorter than the maximum, so one less is kept: 1023 of 1024, 4 of 5, and
    // nothing at all for 1. A maximum of 0 means no limit, and all 3000 characters stay.
    for (const Case &c : {Case{1024, 2000, 1023}, Case{5, 8, 4}, Case{1, 3, 0}, Case{0, 3000, 3000}}) {
        // Reset for each case, or the error from a limited case would still be counted in the
        // unlimited one.
        VXProgressHUD::resetRecord();
        auto *writer = showWriter([&c](WriteCommentController *w) { w->setMaxContentLength(c.maximum); });
        paste(writer, QString(c.pasted, QLatin1Char('x')));
        EXPECT_EQ(writer->txtComment()->text().size(), c.kept) << c.maximum;
        if (c.maximum == 0) {
            EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0);
            // Zero is not stored as such: it reads back as the largest qint64, so the length
            // comparison needs no special case.
            EXPECT_EQ(writer->maxContentLength(), std::numeric_limits<qint64>::max());
        } else {
            EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("最大输入字符为%1个").arg(c.maximum));
        }
        writer->closeMask();
    }

    // A character of two code units is never halved.
    auto *writer = showWriter([](WriteCommentController *w) { w->setMaxContentLength(4); });
    // The text is five code units long, as the emoji takes two. A maximum of 4 leaves room for
    // three, which would end on the emoji's first half, so the cut moves back to "ab".
    paste(writer, QStringLiteral("ab😀c"));
    EXPECT_EQ(writer->txtComment()->text(), QStringLiteral("ab"));
}

TEST_F(WriterFixture, KeywordsAreMaskedLiterallyIgnoringCase)
{
    auto *writer = showWriter();
    writer->txtComment()->setText(QStringLiteral("ABC和abc, a.c 与 [x]"));
    // Keywords are plain text: read as a pattern, [x] would match only the x and leave the
    // brackets standing. The empty keyword must be skipped, as it would match everywhere. All the
    // others are three characters long, so the three stars do not show whether the mask follows a
    // keyword's length.
    writer->clearContentWithKeywordArray({QStringLiteral("abc"), QString(), QStringLiteral("a.c"), QStringLiteral("[x]")});
    EXPECT_EQ(writer->txtComment()->text(), QStringLiteral("***和***, *** 与 ***"));
}

TEST_F(WriterFixture, TheAtButtonOpensTheChooserThenTellsTheDelegate)
{
    auto *hidden = showWriter([](WriteCommentController *w) { w->setDisableAtSomeOne(true); });
    EXPECT_TRUE(hidden->btnAtSomeOne()->isHidden());
    hidden->closeMask();

    QPointer<ViewController> chooser;
    // Stands in for the screen that picks a colleague. It ignores the delegate it is given, so the
    // test reports the cancel itself further down.
    ScreenHooks::shared().chooseToAt = [&chooser](ChooseToAtDelegate *) {
        chooser = new ViewController;
        chooser->setTitle(QStringLiteral("选择同事"));
        return chooser.data();
    };
    auto *writer = showWriter();
    EXPECT_FALSE(writer->btnAtSomeOne()->isHidden());
    UiTest::click(writer->btnAtSomeOne());
    // Checked before settle(): the delegate is told during the click, when the chooser is already
    // presented but may still be moving.
    EXPECT_EQ(sender.atCalls, 1);
    EXPECT_TRUE(sender.chooserShown);
    stage.settle();
    ASSERT_TRUE(chooser);
    EXPECT_NE(chooser->navigationController(), nullptr) << "wrapped in a navigation stack";
    // Speaks for the chooser; the writer answers by taking the presented screen down again.
    writer->chooseToAtControllerDidCancel(chooser);
    stage.settle();
    EXPECT_EQ(writer->presentedViewController(), nullptr);
}

TEST_F(WriterFixture, ThePanelRidesOnTheKeyboardPicture)
{
    auto *writer = showWriter();
    View *panel = writer->dialogView();
    // The panel's lower edge rests exactly on the top of the keyboard.
    EXPECT_DOUBLE_EQ(panel->frame().bottom(), Keyboard::shownFrame().top());
    writer->txtComment()->setText(QStringLiteral("这门课程讲得很清楚，@李明 也来看看"));
    // Lets pending layout and paint events run, so that the picture shows the new text.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(QStringLiteral("comment_writer.png"))));

    writer->txtComment()->resignFirstResponder();
    stage.settle();
    // The middle of the 667 point high screen: 667 / 2 = 333.5.
    EXPECT_DOUBLE_EQ(panel->center().y(), 333.5) << "back to the middle when the keyboard goes";

    // A tap outside closes the writer and sends nothing.
    UiTest::click(writer->view(), QPointF(5, 5));
    stage.settle();
    EXPECT_FALSE(writer->isViewLoaded());
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(WriterFixture, PictureOfAChooser)
{
    auto *chooser = new ChooseViewController;
    chooser->setChooseTitle(QStringLiteral("请选择"));
    chooser->setItems({QStringLiteral("回复"), QStringLiteral("查看微博"), QStringLiteral("举报")});
    chooser->maskOnViewController(navigation);
    stage.settle();
    QCoreApplication::processEvents();
    const QImage picture = Application::shared()->mainWidget()->grab().toImage();
    // The point lies low and near the left edge, outside the panel. It need only differ from
    // white, so the check does not depend on the exact shade.
    EXPECT_NE(picture.pixelColor(10, 600), QColor(Qt::white)) << "dimmed around the panel";
    EXPECT_TRUE(picture.save(UiTest::screenFile(QStringLiteral("mask_dialog.png"))));
    chooser->closeMask();
}
