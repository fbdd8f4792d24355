/*
 * Covers the dialogs built as panels: the text dialogs that a DialogController slides in over a
 * host, and the avatar sheet, which brings a window of its own. Answers come back through blocks
 * or a delegate, usually while the panel is still on its way out, so the tests check them before
 * moving the clock. Afterwards they advance or settle the stage to end the animation, then call
 * nextTurn() to let deferred deletions happen. Panels that are never shown are deleted by the test
 * that made them.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/dialog/AvatarChooseView.h"
#include "toolkit/dialog/CommonDialog.h"
#include "toolkit/dialog/CourseWifiDownloadAlert.h"
#include "toolkit/dialog/DialogController.h"
#include "toolkit/dialog/KvAlertView.h"
#include "toolkit/dialog/PromptDialog.h"
#include "toolkit/view/ViewMetrics.h"

#include <QTest>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

// Logs just the two closing calls, as a repeated dismissal would show up there as doubled entries.
class LoggingDialogController : public DialogController
{
public:
    QStringList log;

protected:
    void viewWillDisappear(bool) override { log << QStringLiteral("willDisappear"); }
    void viewDidDisappear(bool) override { log << QStringLiteral("didDisappear"); }
};

// Records the two choices the sheet can report. Closing it without a choice should add nothing
// here.
class Chooser : public QObject, public AvatarChooseViewDelegate
{
public:
    QStringList calls;
    void avatarTakePicture(AvatarChooseView *) override { calls << QStringLiteral("camera"); }
    void avatarChooseAlbum(AvatarChooseView *) override { calls << QStringLiteral("album"); }
};

struct XibFixture : ::testing::Test
{
    Stage stage;
    ViewController *host = new ViewController;

    void SetUp() override
    {
        stage.setRoot(host);
        // The host has finished appearing before a dialog is shown, so clock steps in the tests
        // apply to the dialog's own movement.
        stage.settle();
    }
};

} // namespace

TEST_F(XibFixture, ButtonsAnswerThroughOneCallbackWhileThePanelFades)
{
    QStringList answers;
    QPointer<CommonDialog> dialog = CommonDialog::dialogWithText(QStringLiteral("确定删除这门课程吗？"));
    dialog->setDismissBlock([&](XibDialog *panel, qint64 index) {
        // A panel that still has a superview has not been removed yet, so the text tells whether
        // the answer came before or after the fade.
        answers << QStringLiteral("dismiss %1 %2").arg(index).arg(panel->superview() ? "on screen" : "gone");
    });
    dialog->setCancelBlock([&](XibDialog *) { answers << QStringLiteral("cancel"); });
    dialog->showDialogOnViewController(host);
    DialogController *controller = ViewControllerXibDialog::dialogController(host);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(dialog->dialogController(), controller);
    // center() already holds the final place when the animation starts, so the starting point has
    // to be read from the presentation frame.
    EXPECT_EQ(dialog->presentationFrame().center(), controller->dialogOutPoint()) << "starts below the bottom edge";
    stage.clock().advance(DialogController::moveInDuration);
    // The middle of the 375 by 667 host.
    EXPECT_EQ(dialog->center(), QPointF(187.5, 333.5));

    UiTest::click(dialog->btnConfirm());
    // A press on the other button while the panel is leaving must not give a second answer.
    UiTest::click(dialog->btnCancel());
    EXPECT_EQ(answers, QStringList{QStringLiteral("dismiss 0 on screen")});
    stage.clock().advance(DialogController::moveOutDuration);
    // The host forgets its controller as soon as the animation ends; the objects themselves go one
    // turn of the event loop later.
    EXPECT_EQ(ViewControllerXibDialog::dialogController(host), nullptr);
    nextTurn();
    EXPECT_TRUE(dialog.isNull()) << "closing lets the controller and the panel go";

    auto *second = CommonDialog::dialogWithText(QStringLiteral("退出登录？"));
    // Only the cancel title is given. The null second title leaves the confirm button with its
    // default.
    second->setCancelBtn(QStringLiteral("再想想"), QString());
    EXPECT_EQ(second->btnCancel()->title(), QStringLiteral("再想想"));
    EXPECT_EQ(second->btnConfirm()->title(), QStringLiteral("确定"));
    second->setDismissBlock([&](XibDialog *, qint64) { answers << QStringLiteral("dismiss"); });
    // The comparison is formatted as a number, so "cancel 1" below means that the block was handed
    // this very panel.
    second->setCancelBlock([&](XibDialog *panel) { answers << QStringLiteral("cancel %1").arg(panel == second); });
    second->showDialogOnViewController(host);
    stage.settle();
    UiTest::click(second->btnCancel());
    stage.settle();
    EXPECT_EQ(answers.last(), QStringLiteral("cancel 1"));
    // With both blocks set, cancelling calls the cancel block alone; a "dismiss" as well would
    // make this 3.
    EXPECT_EQ(answers.size(), 2);

    // Escape in the dialog is its cancel, whatever that is titled.
    auto *third = CommonDialog::dialogWithText(QStringLiteral("退出登录？"));
    third->setCancelBtn(QStringLiteral("再想想"), QString());
    third->setCancelBlock([&](XibDialog *) { answers << QStringLiteral("cancel by Escape"); });
    third->showDialogOnViewController(host);
    stage.settle();
    // The key goes to the confirm button on purpose: Escape must cancel even when the focus is on
    // the other choice.
    QTest::keyClick(third->btnConfirm(), Qt::Key_Escape);
    stage.settle();
    EXPECT_EQ(answers.last(), QStringLiteral("cancel by Escape"));
}

TEST_F(XibFixture, PanelsFitTheirTextAndRoundByTheirWidth)
{
    XibDialog wide(QRectF(0, 0, 300, 100));
    // Called by hand because this panel is constructed directly and not loaded from a nib, and the
    // rounding is applied here.
    wide.awakeFromNib();
    // The radius is an eightieth of the width: 300 / 80 = 3.75.
    EXPECT_DOUBLE_EQ(wide.cornerRadius(), 3.75);

    CommonDialog *common = XibDialog::dialog<CommonDialog>();
    common->setText(QStringLiteral("这是一段很长的提示文字，用来检查对话框会不会随着文字的行数一起变高，而按钮始终跟在文字下面。"));
    // Long text pushes the buttons down: they start 5 points below the label, and the panel ends
    // where they end.
    EXPECT_EQ(ViewMetrics::top(common->buttonsPanel()), ViewMetrics::bottom(common->lblTitle()) + 5);
    EXPECT_EQ(common->frame().height(), ViewMetrics::bottom(common->buttonsPanel()));
    // Makes sure the label did grow for this text, as the two checks above would also hold for a
    // short one.
    EXPECT_GT(common->lblTitle()->frame().height(), 40.0);
    // Never shown, so no controller took it over and the test has to delete it.
    delete common;

    KvAlertView *alert = KvAlertView::ALertView();
    alert->setTitle(QStringLiteral("版本更新"), QStringLiteral("发现新版本，是否立即更新？"));
    EXPECT_EQ(ViewMetrics::top(alert->buttonsPanel()), ViewMetrics::bottom(alert->lblContent()) + 5);
    EXPECT_EQ(alert->frame().height(), ViewMetrics::bottom(alert->buttonsPanel()));
    delete alert;

    PromptDialog *prompt = XibDialog::dialog<PromptDialog>();
    prompt->setCloseBtn(QStringLiteral("好的"));
    QList<qint64> indexes;
    prompt->setDismissBlock([&](XibDialog *, qint64 index) { indexes << index; });
    prompt->showDialogOnViewController(host);
    UiTest::click(prompt->btnConfirm());
    // The prompt's single button reports index 0, during the click and before the panel has gone.
    EXPECT_EQ(indexes, QList<qint64>{0});
    stage.settle();

    auto *wifi = XibDialog::dialog<CourseWifiDownloadAlert>();
    EXPECT_FALSE(wifi->lblContent()->text().isEmpty());
    delete wifi;
}

TEST_F(XibFixture, ANavigationHostSendsTheClosingCallsOnce)
{
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    auto *controller = new LoggingDialogController;
    controller->setXibDialog(XibDialog::dialog<PromptDialog>());
    controller->showDialogOnViewController(navigation);
    stage.settle();
    controller->dismissDialogAnimate(true);
    // Comes while the first dismissal is still running and must be ignored, or the closing calls
    // would be logged twice.
    controller->dismissDialogAnimate(true);
    stage.settle();
    EXPECT_EQ(controller->log, (QStringList{QStringLiteral("willDisappear"), QStringLiteral("didDisappear")}));
}

TEST_F(XibFixture, TheAvatarSheetReportsAndTakesItsWindowDown)
{
    Chooser chooser;
    // A small view that is not on the stage. The sheet must not end up inside it, although it is
    // passed as the place to show.
    View elsewhere(QRectF(0, 0, 10, 10));
    AvatarChooseView *sheet = AvatarChooseView::showInView(&elsewhere);
    sheet->setDelegate(&chooser);
    // Held weakly, so the test can see the window being deleted without keeping it alive.
    QPointer<Window> window = AvatarChooseView::existingMaskWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(sheet->superview(), window.data()) << "its own window, whatever view was named";
    EXPECT_TRUE(window->isKeyWindow());
    stage.settle();
    EXPECT_EQ(sheet->center(), window->bounds().center());
    EXPECT_DOUBLE_EQ(sheet->maskView()->alpha(), AvatarChooseView::dimAlpha);

    UiTest::click(sheet->btnTakePicture());
    EXPECT_EQ(chooser.calls, QStringList{QStringLiteral("camera")}) << "told before the sheet has left";
    // One slide and one turn of the event loop are enough for the last sheet to leave and its
    // window to be deleted.
    stage.clock().advance(AvatarChooseView::slideDuration);
    nextTurn();
    EXPECT_TRUE(window.isNull());

    // A sheet over another keeps the window until the last one closes.
    AvatarChooseView *first = AvatarChooseView::showInView(nullptr);
    QPointer<Window> shared = AvatarChooseView::existingMaskWindow();
    // Finds the first sheet's window still up and joins it instead of opening another.
    AvatarChooseView *second = AvatarChooseView::showInView(nullptr);
    EXPECT_EQ(AvatarChooseView::existingMaskWindow(), shared.data());
    second->setDelegate(&chooser);
    // Closes the lower sheet first, so the window must outlive the sheet that created it.
    UiTest::click(first->btnClose());
    stage.settle();
    nextTurn();
    ASSERT_TRUE(shared);
    EXPECT_EQ(second->superview(), shared.data());
    UiTest::click(second->btnClose());
    stage.settle();
    nextTurn();
    EXPECT_TRUE(shared.isNull());
    // Still only the "camera" entry from the first sheet, although second had the delegate set
    // when it was closed.
    EXPECT_EQ(chooser.calls.size(), 1) << "closing tells nothing";
    AvatarChooseView *third = AvatarChooseView::showInView(nullptr);
    EXPECT_NE(AvatarChooseView::existingMaskWindow(), nullptr) << "a new window for the next sheet";
    // Closes the last sheet from code, so that no key window is left over for the tests that
    // follow.
    third->cancel();
    stage.settle();
    nextTurn();
}
