/*
 * Shows mask dialogs over a host controller and closes them by taps, buttons, Escape or code,
 * checking what is on screen, who is told and when, and how long a dialog lives. Clicks go through
 * UiTest to a view and a point in it, and the stage's clock moves the fades and slides. A dialog's
 * view is unloaded once it has closed, so isViewLoaded() serves throughout as the sign that it is
 * up. Deletions need nextTurn() after the close or replacement before a QPointer shows them.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/ModalScreens.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "toolkit/dialog/AlertConfirmController.h"
#include "toolkit/dialog/ChooseViewController.h"
#include "toolkit/dialog/ConfirmController.h"
#include "toolkit/dialog/ConfirmViewController2.h"
#include "toolkit/dialog/MaskController.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

// A dialog with a panel on whole points, writing down its appearance calls.
class PanelDialog : public MaskController
{
public:
    // Both arguments are optional: without a log the appearance calls are simply not recorded, and
    // a tap outside the panel closes by default.
    explicit PanelDialog(QStringList *log = nullptr, bool tapToDismiss = true)
        : m_log(log)
    {
        setTapBackgroundToDismiss(tapToDismiss);
    }

protected:
    // The panel spans x 50 to 325 and y 200 to 400 in a 375 by 667 view. The tap points in the
    // tests are worked out from these numbers, so change them together.
    void loadView() override
    {
        setView(new View(QRectF(0, 0, 375, 667)));
        auto *panel = new View(QRectF(50, 200, 275, 200));
        panel->setBackgroundColor(Qt::white);
        view()->addSubview(panel);
        // Names the panel to the base class, which needs it to tell a tap on the dialog from one
        // outside.
        setDialogView(panel);
    }
    void viewDidLoad() override
    {
        MaskController::viewDidLoad();
        note(QStringLiteral("didLoad"));
    }
    void viewWillAppear(bool) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(bool animated) override
    {
        MaskController::viewDidAppear(animated);
        note(QStringLiteral("didAppear"));
    }
    void viewWillDisappear(bool) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

private:
    void note(const QString &call)
    {
        if (m_log)
            m_log->append(call);
    }
    QStringList *m_log;
};

// Plays all three delegate roles and writes into one list, so a test can check the order of calls
// and that nothing extra came in.
class Recorder : public QObject,
                 public MaskControllerDelegate,
                 public ChooseViewControllerDelegate,
                 public AlertConfirmControllerDelegate
{
public:
    QStringList calls;
    // Whether the dialog's view was still on screen when the delegate heard of it.
    QList<bool> onScreen;

    void closeMaskController(MaskController *) override { calls << QStringLiteral("closed"); }
    void didSelectInChooseViewController(ChooseViewController *chooser, qint64 index) override
    {
        calls << QStringLiteral("chose %1").arg(index);
        // A closed dialog has its view unloaded, so false here means the choice was reported after
        // the dialog had left.
        onScreen << chooser->isViewLoaded();
    }
    void confirmInAlertConfirmController(AlertConfirmController *dialog) override
    {
        calls << QStringLiteral("confirm");
        onScreen << dialog->isViewLoaded();
    }
    void cancelInAlertConfirmController(AlertConfirmController *) override { calls << QStringLiteral("cancel"); }
};

struct MaskFixture : ::testing::Test
{
    // Declared first and therefore destroyed last, after the recorder that the dialogs report to.
    Stage stage;
    ViewController *host = new ViewController;
    Recorder recorder;

    void SetUp() override
    {
        stage.setRoot(host);
        // Lets the host finish appearing, so that later clock steps measure the dialogs alone.
        stage.settle();
    }
};

} // namespace

TEST_F(MaskFixture, ATapOnThePanelsBorderKeepsItAndOneOutsideFadesItOut)
{
    QPointer<PanelDialog> dialog = new PanelDialog;
    // The close delegate is separate from the delegates of the chooser and the confirm dialog;
    // "closed" is recorded only where it is set.
    dialog->setCloseDelegate(&recorder);
    dialog->maskOnViewController(host);
    EXPECT_EQ(ViewControllerMask::maskViewController(host), dialog);
    EXPECT_EQ(dialog->underController(), host);
    // The dialog's view takes the host's size, so points in it match points on the host.
    EXPECT_EQ(dialog->view()->frame(), host->view()->bounds());

    // The points lie exactly on the right edge (50 + 275 = 325), the bottom left corner (200 + 200
    // = 400) and the top edge. All of them must count as inside, although a half-open rectangle
    // test would reject the first two.
    for (const QPointF &border : {QPointF(325, 300), QPointF(50, 400), QPointF(200, 200)}) {
        UiTest::click(dialog->view(), border);
        stage.settle();
        EXPECT_TRUE(dialog->isViewLoaded()) << border.x() << "," << border.y();
    }
    EXPECT_TRUE(recorder.calls.isEmpty());

    // One point past the right edge at 325 is already outside.
    UiTest::click(dialog->view(), QPointF(326, 300));
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("closed")}) << "told when the fade starts";
    View *dim = dialog->background();
    // The alpha set on the view jumps to its end value when the fade starts; presentationAlpha()
    // gives the value currently shown.
    EXPECT_EQ(dim->alpha(), 0.0);
    stage.clock().advance(0.1);
    EXPECT_GT(dim->presentationAlpha(), 0.0) << "the dimming view created at 0.38 fades out";
    EXPECT_TRUE(dialog->isViewLoaded());

    UiTest::click(dialog->view(), QPointF(10, 10));
    EXPECT_EQ(recorder.calls.size(), 1) << "a tap during the fade does nothing twice";
    // Brings the total to 0.16. Still loaded at 0.1 and gone by 0.16, the fade must end between
    // the two, and the second tap must not have restarted it.
    stage.clock().advance(0.06);
    EXPECT_FALSE(dialog->isViewLoaded());
    EXPECT_EQ(dialog->underController(), nullptr);
    // Gives a deferred deletion the chance to run, so the next check really proves that the host
    // still holds the dialog.
    nextTurn();
    ASSERT_FALSE(dialog.isNull()) << "the host keeps its last dialog after it closed";

    // Shown again, the view loads afresh.
    dialog->maskOnViewController(host);
    EXPECT_TRUE(dialog->isViewLoaded());
    EXPECT_EQ(dialog->background()->alpha(), MaskController::backgroundAlpha);
    dialog->closeMask();
}

TEST_F(MaskFixture, AHostKeepsEveryDialogOnScreenAndLetsReplacedOnesGoWhenTheyClose)
{
    QPointer<PanelDialog> first = new PanelDialog;
    QPointer<PanelDialog> second = new PanelDialog;
    first->maskOnViewController(host);
    // Makes second the host's current dialog while first is still showing, so both are on screen
    // at once.
    second->maskOnViewController(host);
    nextTurn();
    ASSERT_FALSE(first.isNull()) << "a replaced dialog still on screen stays alive";
    EXPECT_EQ(ViewControllerMask::maskViewController(host), second);
    UiTest::click(first->view(), QPointF(10, 10));  // the first answers its own taps
    stage.settle();
    nextTurn();
    EXPECT_TRUE(first.isNull()) << "let go once it has left the screen";

    // Closed while it is still the host's current dialog, so second lives on until third takes its
    // place.
    second->closeMask();
    QPointer<PanelDialog> third = new PanelDialog;
    third->maskOnViewController(host);
    nextTurn();
    EXPECT_TRUE(second.isNull()) << "a closed dialog goes when another replaces it";

    // Nothing changes for a dialog that has an owner of its own.
    QObject owner;
    QPointer<PanelDialog> owned = new PanelDialog;
    // With a parent set, the host must neither take the dialog over nor delete it when it is
    // replaced.
    owned->setParent(&owner);
    owned->maskOnViewController(host);
    owned->closeMask();
    // third was displaced by owned but never closed, so it is still alive here. Showing it again
    // displaces the closed owned, which without a parent would now be deleted as second was.
    third->maskOnViewController(host);
    nextTurn();
    EXPECT_FALSE(owned.isNull());
    third->closeMask();
}

TEST_F(MaskFixture, OnlyContainerHostsSendAppearanceCalls)
{
    QStringList log;
    auto *plain = new PanelDialog(&log);
    plain->maskOnViewController(host);
    plain->closeMask();
    // A plain host loads the dialog's view but passes on no appearance calls.
    EXPECT_EQ(log, QStringList{QStringLiteral("didLoad")});

    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    // Starts afresh, because the plain dialog's didLoad is still in the log.
    log.clear();
    auto *hosted = new PanelDialog(&log);
    hosted->maskOnViewController(navigation);
    hosted->closeMask();
    // No settle() comes before this check: showing and closing in code send the full sequence
    // within the two calls.
    EXPECT_EQ(log, (QStringList{QStringLiteral("didLoad"), QStringLiteral("willAppear"), QStringLiteral("didAppear"),
                                QStringLiteral("willDisappear"), QStringLiteral("didDisappear")}));
}

TEST_F(MaskFixture, AChooserTellsItsRowAfterClosingAndNothingOnATapOutside)
{
    auto *chooser = new ChooseViewController;
    chooser->setChooseTitle(QStringLiteral("操作"));
    chooser->setItems({QStringLiteral("回复"), QStringLiteral("查看微博")});
    chooser->setDelegate(&recorder);
    chooser->maskOnViewController(host);
    // Forces the layout now, so that the frames read below are final.
    chooser->view()->layoutIfNeeded();
    EXPECT_EQ(chooser->lblTitle()->text(), QStringLiteral("操作"));
    // Two rows of 44 points each; a third item would make it 132.
    EXPECT_EQ(chooser->tvContent()->frame().height(), 88.0);
    // The title and the list overlap by one point, hence the 1 taken off the sum of their heights.
    EXPECT_EQ(chooser->dialogView()->frame().height(), 88.0 + chooser->lblTitle()->frame().height() - 1);

    UiTest::click(chooser->view(), QPointF(5, 5));
    stage.settle();
    EXPECT_FALSE(chooser->isViewLoaded());
    // A tap outside is not a choice, so this delegate hears nothing. No close delegate was set, so
    // "closed" is not expected either.
    EXPECT_TRUE(recorder.calls.isEmpty());

    chooser->maskOnViewController(host);
    chooser->view()->layoutIfNeeded();
    // Fetched after the second showing, because the view was unloaded in between and has loaded
    // again.
    TableView *table = chooser->tvContent();
    table->layoutIfNeeded();
    // Rows count from 0, so row 1 is the second item, and "chose 1" below carries the same index.
    TableViewCell *cell = table->cellForRow(IndexPath::forRow(1, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("查看微博"));
    EXPECT_EQ(cell->textLabel()->textColor(), QColor(0x8d, 0x8d, 0x8c));
    UiTest::click(cell);
    EXPECT_TRUE(recorder.calls.isEmpty()) << "told only after the fade";
    stage.settle();
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("chose 1")});
    EXPECT_EQ(recorder.onScreen, QList<bool>{false});
}

TEST_F(MaskFixture, AConfirmSlidesInAndTellsItsDelegateAfterLeaving)
{
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    auto *confirm = new AlertConfirmController;
    confirm->setDelegate(&recorder);
    confirm->maskOnViewController(navigation);
    stage.settle();
    // Once the slide has ended the panel rests at the vertical middle of the dialog's view.
    EXPECT_EQ(confirm->dialogView()->center().y(), confirm->view()->bounds().center().y());

    UiTest::click(confirm->btnConfirm());
    // Clicks again while the dialog is leaving; the one "confirm" below shows that the second
    // click is dropped.
    UiTest::click(confirm->btnConfirm());
    stage.settle();
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("confirm")});
    EXPECT_EQ(recorder.onScreen, QList<bool>{false});

    // A tap outside closes it and tells this delegate nothing.
    confirm->maskOnViewController(navigation);
    stage.settle();
    UiTest::click(confirm->view(), QPointF(5, 5));
    stage.settle();
    EXPECT_FALSE(confirm->isViewLoaded());
    EXPECT_EQ(recorder.calls.size(), 1);
}

TEST_F(MaskFixture, NoticesCloseAtOnceFromTheirButton)
{
    auto *notice = new ConfirmController;
    notice->maskOnViewController(host);
    EXPECT_TRUE(notice->tapBackgroundToDismiss());
    UiTest::click(notice->btnConfirm());
    // Checked without settle(), since this button closes the notice within the click and no fade
    // has to run.
    EXPECT_FALSE(notice->isViewLoaded());

    auto *titled = new ConfirmViewController2;
    titled->lblMessage()->setText(QStringLiteral("积分已到账"));
    titled->maskOnViewController(host);
    UiTest::click(titled->btnClose());
    EXPECT_FALSE(titled->isViewLoaded());
}

// A screen reader meets each dialog's panel as an alert named after its first text, as it
// meets the system's alerts.
TEST_F(MaskFixture, ADialogsPanelIsAnAlertToScreenReaders)
{
    auto *confirm = new AlertConfirmController;
    confirm->maskOnViewController(host);
    auto *titled = new ConfirmViewController2;
    titled->lblMessage()->setText(QStringLiteral("积分已到账"));
    titled->maskOnViewController(host);
    // The casts give both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (MaskController *dialog : {static_cast<MaskController *>(confirm), static_cast<MaskController *>(titled)}) {
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(dialog->dialogView());
        // Stops the test here if there is no interface, because the next lines dereference it.
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->role(), QAccessible::AlertMessage);
        EXPECT_FALSE(panel->text(QAccessible::Name).isEmpty());
    }
    UiTest::click(titled->btnClose());
    UiTest::click(confirm->btnConfirm());
}

// A dialog is modal to the keyboard: it takes the focus on its first control as it shows,
// Escape is its cancel (its only button for a notice), and the focus is back on the control
// that opened it once it goes.
TEST_F(MaskFixture, ADialogTakesTheKeyboardAndEscapeIsItsCancel)
{
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    main->activateWindow();
    // Qt gives widgets the focus only in an active window, so the focus checks below would fail or
    // find null without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto *opener = new Button(QRectF(20, 100, 120, 40));
    opener->setTitle(QStringLiteral("删除"));
    host->view()->addSubview(opener);
    stage.settle();
    // The opener must hold the focus before the dialog shows, since that is the control the focus
    // has to return to.
    opener->setFocus(Qt::TabFocusReason);

    auto *confirm = new AlertConfirmController;
    confirm->setDelegate(&recorder);
    confirm->maskOnViewController(host);
    stage.settle();
    EXPECT_TRUE(ModalScreens::isUp(confirm));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && confirm->view()->isAncestorOf(focus)) << "the dialog has the keyboard";
    // Sent to the focused control and not to the dialog itself, as a real key press would be, so
    // it also proves that Escape is handled from inside.
    QTest::keyClick(focus, Qt::Key_Escape);
    stage.settle();
    nextTurn();
    // Exactly one call: Escape counts as cancel, never as confirm.
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("cancel")});
    EXPECT_FALSE(confirm->isViewLoaded());
    EXPECT_FALSE(ModalScreens::isUp(confirm));
    EXPECT_EQ(QApplication::focusWidget(), opener);

    auto *notice = new ConfirmController;
    notice->maskOnViewController(host);
    stage.settle();
    ASSERT_TRUE(QApplication::focusWidget() && notice->view()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    stage.settle();
    nextTurn();
    EXPECT_FALSE(notice->isViewLoaded()) << "a notice's only button closes it";
    // The second dialog hands the focus back as well, so the return does not depend on the kind of
    // dialog or on a delegate.
    EXPECT_EQ(QApplication::focusWidget(), opener);
}
