/*
 * Opens sample screens the way the development list does, by row title or by class name, and
 * checks their behaviour. Screens that need interaction are put on a Stage inside a navigation
 * stack and settled before they are clicked or read. The tree and wish dialog tests also save a
 * screenshot of the window.
 */
#include "app/PhotoPickerSampleController.h"
#include "app/PlaceholderScreens.h"
#include "app/TreeSampleController.h"
#include "app/DevScenes.h"
#include "app/WishDialogSampleController.h"
#include "mine/screens/SendBlessController.h"
#include "core/hooks/PlaceholderRows.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/tree/TZTreeView.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Lays the table out first so that its cells exist. A row without a cell yields an empty string,
// which keeps the list positions equal to the row numbers.
QStringList rowTexts(TZTreeView *tree)
{
    TableView *table = tree->tableView();
    table->layoutIfNeeded();
    QStringList texts;
    for (int row = 0; row < table->numberOfRows(0); ++row) {
        TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
        texts << (cell ? cell->accessibilityLabel() : QString());
    }
    return texts;
}

// Rows are installed on each call, so a test needs no other setup. The result is null for an
// unknown title, and the tests check it before handing the screen to a stack.
ViewController *openRow(const QString &title)
{
    installPlaceholderRows();
    for (const PlaceholderRow &row : PlaceholderRows::rows(PlaceholderRows::Tab::Home)) {
        if (row.title == title)
            return row.open();
    }
    return nullptr;
}

} // namespace

TEST(SampleScreens, TheTreeOpensFromHomeAndFillsALateDepartment)
{
    Stage stage;
    auto *screen = qobject_cast<TreeSampleController *>(openRow(QStringLiteral("树形列表")));
    ASSERT_NE(screen, nullptr);
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    TZTreeView *tree = screen->treeView();
    EXPECT_EQ(rowTexts(tree), (QStringList{QStringLiteral("总经办"), QStringLiteral("人力资源部"), QStringLiteral("研发中心"), QStringLiteral("市场部")}));

    // Row numbers shift as departments open. The tree starts with 4 rows; opening row 1 and then
    // row 2 adds 4 more, which moves 研发中心 from row 2 to row 6, the one clicked last.
    UiTest::click(tree->tableView()->cellForRow(IndexPath::forRow(1, 0)));
    stage.settle();
    UiTest::click(tree->tableView()->cellForRow(IndexPath::forRow(2, 0)));
    stage.settle();
    UiTest::click(tree->tableView()->cellForRow(IndexPath::forRow(6, 0)));
    // The short wait ends before the staff arrive, so the count is still 8. The longer one below
    // lets the 3 late rows in, making 11.
    stage.settle(0.1);
    EXPECT_EQ(tree->numberOfRows(), 8) << "the department opens empty";
    stage.settle(0.5);
    EXPECT_EQ(tree->numberOfRows(), 11) << "its staff come in once they arrive";
    stage.settle(0.3);
    EXPECT_EQ(rowTexts(tree), (QStringList{QStringLiteral("总经办"), QStringLiteral("人力资源部"), QStringLiteral("培训组"),
                                           QStringLiteral("赵老师"), QStringLiteral("钱老师"), QStringLiteral("孙经理"),
                                           QStringLiteral("研发中心"), QStringLiteral("陈工"), QStringLiteral("林工"),
                                           QStringLiteral("郑工"), QStringLiteral("市场部")}));
    stage.window()->layoutIfNeeded();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("tree_opened.png"))));
}

TEST(SampleScreens, ThePickerOpensFromHome)
{
    Stage stage;
    ViewController *screen = openRow(QStringLiteral("照片多选"));
    ASSERT_NE(qobject_cast<PhotoPickerSampleController *>(screen), nullptr);
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    Button *choose = nullptr;
    // Looks only at direct children of the view and keeps the last button found.
    for (View *child : screen->view()->subviews()) {
        if (auto *button = qobject_cast<Button *>(child))
            choose = button;
    }
    ASSERT_NE(choose, nullptr);
    UiTest::click(choose);
    stage.settle();
    auto *picker = qobject_cast<XPAssetsPickerController *>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->maximumNumberOfSelection(), 9);
    // Cancelling must also dismiss the picker, which is checked once the stage has settled.
    picker->cancel();
    stage.settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// The built screens that no screen of the app opens are each a scene of the list, found by
// their class as LUMORA_SCENE names them.
TEST(SampleScreens, EveryScreenNothingOpensIsAScene)
{
    installPlaceholderRows();
    for (const char *name : {"PDFBrowserController", "CourseBrowserController", "ViewController1", "ViewController2",
                             "CourseTrainingController", "WishDialogSampleController"}) {
        const std::unique_ptr<ViewController> screen(DevScenes::makeScene(QLatin1String(name)));
        ASSERT_TRUE(screen) << name;
        EXPECT_STREQ(screen->metaObject()->className(), name);
    }
}

// The wish dialog needs a screen to lie over: its row opens one that lays it over itself for
// a sample colleague, once.
TEST(SampleScreens, TheWishDialogShowsOverItsRowsScreen)
{
    Stage stage;
    auto *screen = qobject_cast<WishDialogSampleController *>(openRow(QStringLiteral("送祝福")));
    ASSERT_NE(screen, nullptr);
    auto *stack = new NavigationController(screen);
    stage.setRoot(stack);
    stage.settle();
    // The screen lays the dialog over itself when it comes on stage, so it is fetched only after
    // settling.
    SendBlessController *dialog = screen->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isViewLoaded());
    EXPECT_TRUE(dialog->view()->isVisible());
    EXPECT_TRUE(dialog->lblBlessTo()->text().contains(QStringLiteral("王芳")));
    // Accepts whichever preset the dialog starts with, since the test does not depend on a
    // particular one.
    EXPECT_TRUE(SendBlessController::presetBlessings().contains(dialog->tvBlessContent()->text()));
    // A QPointer becomes null if the dialog is deleted, so a replacement could not pass for the
    // first one even at the same address.
    const QPointer<SendBlessController> first(dialog);
    // Coming on screen again while the dialog is up lays no second one over it.
    stack->pushViewController(new ViewController, false);
    stage.settle();
    // Popping brings the screen back on stage, which is the moment a second dialog could be laid
    // over it.
    stack->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_EQ(screen->dialog(), first.data());
    stage.window()->layoutIfNeeded();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("wish_dialog.png"))));
}
