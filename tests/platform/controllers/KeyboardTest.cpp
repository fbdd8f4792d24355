#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/KeyboardTestSupport.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/DrawerController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewCell.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "platform/ui/table/CollectionViewFlowLayout.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;
using namespace KeyboardTest;

namespace {

const QColor kFrame(0, 122, 255);

// The colour on the window at a point of the view.
QColor shownAt(QWidget *view, const QPoint &point)
{
    QWidget *main = Application::shared()->mainWidget();
    return main->grab().toImage().pixelColor(view->mapTo(main, point));
}

// How many pixels of the view's area on the window are the focus colour.
int framePixels(QWidget *view)
{
    QWidget *main = Application::shared()->mainWidget();
    const QImage shot = main->grab(QRect(view->mapTo(main, QPoint(0, 0)), view->size())).toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixelColor(x, y) == kFrame;
    }
    return count;
}

// Ten squares, three to a line, any number chosen.
struct KeyGrid : CollectionViewDataSource, CollectionViewDelegate
{
    int numberOfItems(CollectionView *, int) override { return 10; }
    CollectionViewCell *cellForItem(CollectionView *grid, const IndexPath &path) override
    {
        CollectionViewCell *cell = grid->dequeueReusableCell(QStringLiteral("Square"), path);
        cell->setBackgroundColor(QColor(200, 200, 200));
        cell->setAccessibilityLabel(QStringLiteral("方块 %1").arg(path.item()));
        return cell;
    }
};

// Whether the accessible object of `item` says it has the focus, and its list says so of it.
::testing::AssertionResult heardAsFocused(QWidget *list, QWidget *item)
{
    QAccessibleInterface *listFace = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface *itemFace = QAccessible::queryAccessibleInterface(item);
    if (!itemFace || !itemFace->state().focused)
        return ::testing::AssertionFailure() << "the item's state is not focused";
    if (!listFace || listFace->focusChild() != itemFace)
        return ::testing::AssertionFailure() << "the list's focus child is another";
    return ::testing::AssertionSuccess();
}

// Whether any object below `iface` is the keyboard's frame.
bool treeHoldsFrame(QAccessibleInterface *iface)
{
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (child->object() && child->object()->inherits("FocusFrame"))
            return true;
        if (treeHoldsFrame(child))
            return true;
    }
    return false;
}

} // namespace

TEST(Keyboard, TabFollowsTheLayoutAndSpaceOrReturnTapsTheFocusedControl)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int lowerTaps = 0, middleTaps = 0, others = 0;
    // Made bottom first: the order of making must not matter.
    Button *lower = addButton(root, QRectF(20, 400, 120, 44), QStringLiteral("下"), &lowerTaps);
    auto *field = new TextField(QRectF(20, 100, 300, 44));
    field->setPlaceholder(QStringLiteral("帐号"));
    root->addSubview(field);
    Button *middle = addButton(root, QRectF(20, 250, 120, 44), QStringLiteral("中"), &middleTaps);
    Button *right = addButton(root, QRectF(200, 250, 120, 44), QStringLiteral("右"), &others);
    Button *disabled = addButton(root, QRectF(20, 300, 120, 44), QStringLiteral("停用"), &others);
    disabled->setEnabled(false);
    Button *hidden = addButton(root, QRectF(20, 320, 120, 44), QStringLiteral("隐藏"), &others);
    hidden->setHidden(true);
    auto *inert = new View(QRectF(0, 340, 375, 50));
    inert->setUserInteractionEnabled(false);
    root->addSubview(inert);
    addButton(inert, QRectF(20, 0, 120, 44), QStringLiteral("穿透"), &others);
    addButton(root, QRectF(20, 900, 120, 44), QStringLiteral("窗外"), &others);
    auto *label = new Label(QRectF(20, 200, 300, 20));
    label->setText(QStringLiteral("说明"));
    root->addSubview(label);
    stage.settle();

    const QList<QWidget *> expected{field->editorWidget(), middle, right, lower};
    EXPECT_EQ(KeyboardFocus::chain(), expected);
    QList<QWidget *> visited;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, QList<QWidget *>({field->editorWidget(), middle, right, lower, field->editorWidget()}));
    EXPECT_TRUE(field->isFirstResponder()) << "Tab into a field begins editing";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), lower);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), right);

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lower);
    // The focus is drawn: a ring on the focused button's edge, none on the others.
    const QImage shot = Application::shared()->mainWidget()->grab().toImage();
    const QPoint lowerEdge = lower->mapTo(Application::shared()->mainWidget(), QPoint(1, 22));
    const QPoint middleEdge = middle->mapTo(Application::shared()->mainWidget(), QPoint(1, 22));
    EXPECT_EQ(shot.pixelColor(lowerEdge), QColor(0, 122, 255));
    EXPECT_EQ(shot.pixelColor(middleEdge), QColor(40, 155, 98));

    press(Qt::Key_Space);
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(lowerTaps, 3);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(lower, &repeat);
    EXPECT_EQ(lowerTaps, 3) << "a held key taps once";
    press(Qt::Key_A);
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(lowerTaps, 3);

    // A click does not take the focus from the text being edited.
    field->becomeFirstResponder();
    ASSERT_EQ(QApplication::focusWidget(), field->editorWidget());
    UiTest::click(middle);
    EXPECT_EQ(middleTaps, 1);
    EXPECT_EQ(QApplication::focusWidget(), field->editorWidget());
    EXPECT_EQ(others, 0);
}

TEST(Keyboard, AnAlertTakesTheKeyboardWhileItIsUp)
{
    struct Case
    {
        const char *name;
        QString cancel;
        QStringList others;
        bool sheet;
        Qt::Key key;
        // The button the key chooses, or -1 when the panel stays.
        int chosen;
    };
    const QList<Case> cases{
        {"Return takes the last other button", QStringLiteral("取消"), {QStringLiteral("确定"), QStringLiteral("稍后")}, false,
         Qt::Key_Return, 2},
        {"Escape takes the cancel button", QStringLiteral("取消"), {QStringLiteral("确定")}, false, Qt::Key_Escape, 0},
        {"Escape without a cancel button does nothing", QString(), {QStringLiteral("确定")}, false, Qt::Key_Escape, -1},
        {"Return with only a cancel button takes it", QStringLiteral("确定"), {}, false, Qt::Key_Return, 0},
        {"Return in a sheet takes its last other button", QStringLiteral("取消"),
         {QStringLiteral("拍照"), QStringLiteral("从相册选择")}, true, Qt::Key_Return, 1},
        {"Escape in a sheet takes its cancel button", QStringLiteral("取消"), {QStringLiteral("拍照")}, true, Qt::Key_Escape,
         1},
    };
    Stage stage;
    ASSERT_TRUE(activateMain());
    auto *field = new TextField(QRectF(20, 100, 300, 44));
    stage.window()->addSubview(field);
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        field->becomeFirstResponder();
        ASSERT_EQ(QApplication::focusWidget(), field->editorWidget());
        QList<int> clicked;
        QPointer<OverlayPanel> panel;
        if (item.sheet) {
            auto *sheet = new ActionSheet(QStringLiteral("选择"), item.cancel, {}, item.others);
            ActionSheet::Delegate delegate;
            delegate.clickedButtonAtIndex = [&clicked](ActionSheet *, int index) { clicked << index; };
            sheet->setDelegate(nullptr, delegate);
            sheet->showInView(stage.window());
            panel = sheet;
        } else {
            auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定吗？"), item.cancel, item.others);
            AlertView::Delegate delegate;
            delegate.clickedButtonAtIndex = [&clicked](AlertView *, int index) { clicked << index; };
            alert->setDelegate(nullptr, delegate);
            alert->show();
            panel = alert;
        }
        stage.settle();
        ASSERT_TRUE(panel);
        EXPECT_EQ(QApplication::focusWidget(), panel.data()) << "typing no longer reaches the field below";
        QList<QWidget *> buttons;
        for (int i = 0; i < panel->numberOfButtons(); ++i)
            buttons << panel->buttonAtIndex(i);
        QList<QWidget *> chain = KeyboardFocus::chain();
        std::sort(chain.begin(), chain.end());
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(chain, buttons) << "Tab stays among the panel's buttons";

        press(item.key);
        stage.settle();
        if (item.chosen < 0) {
            EXPECT_TRUE(clicked.isEmpty());
            EXPECT_TRUE(panel && panel->isShowing());
            panel->dismissWithClickedButtonIndex(0, false);
            stage.settle();
        } else {
            EXPECT_EQ(clicked, QList<int>{item.chosen});
            EXPECT_TRUE(!panel || !panel->isShowing());
        }
        nextTurn();
        EXPECT_EQ(QApplication::focusWidget(), field->editorWidget()) << "the focus is back in the field";
    }

    // A button focused by Tab is what Return or Space chooses.
    QList<int> clicked;
    auto *alert = new AlertView(QStringLiteral("提示"), QString(), QStringLiteral("取消"), {QStringLiteral("确定")});
    AlertView::Delegate delegate;
    delegate.clickedButtonAtIndex = [&clicked](AlertView *, int index) { clicked << index; };
    alert->setDelegate(nullptr, delegate);
    alert->show();
    stage.settle();
    for (int i = 0; i < 3 && QApplication::focusWidget() != alert->buttonAtIndex(0); ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), alert->buttonAtIndex(0));
    press(Qt::Key_Space);
    stage.settle();
    EXPECT_EQ(clicked, QList<int>{0});
}

// Pointer taps never ring a control: when a tapped list leaves the window with its page, the
// focus Qt hands on to the next control (the bar's back button) is not drawn; Tab still is.
TEST(Keyboard, TheFocusATapLeavesBehindIsNotRinged)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    navigation->pushViewController(new ViewController, false);
    stage.settle();
    auto *page = new ViewController;
    auto *list = new TableView(page->view()->bounds());
    page->view()->addSubview(list);
    navigation->pushViewController(page, false);
    stage.settle();

    const auto rings = [] {
        const QImage shot = Application::shared()->mainWidget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixelColor(x, y) == QColor(0, 122, 255);
        }
        return count;
    };
    UiTest::clickOnScreen(OnWindow::areaOf(list).center());
    stage.settle();
    ASSERT_EQ(QApplication::focusWidget(), list) << "a tapped list takes the keys for scrolling";
    Button *back = navigation->navigationBar()->backButton();
    ASSERT_TRUE(back && OnWindow::shown(back));
    UiTest::clickOnScreen(OnWindow::areaOf(back).center());
    stage.settle();
    nextTurn();
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(rings(), 0) << "a ring shows after taps alone";

    // The back button is the one control left: Tab lands on it again, and rings it now.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), navigation->navigationBar()->backButton())
        << QApplication::focusWidget()->metaObject()->className();
    EXPECT_GT(rings(), 0) << "Tab rings what it focuses";
}

TEST(Keyboard, APointerTapLeavesNoFrameBehindAndTheNextKeyShowsItAgain)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int backTaps = 0, otherTaps = 0;
    Button *back = addButton(root, QRectF(10, 30, 80, 44), QStringLiteral("返回"), &backTaps);
    Button *other = addButton(root, QRectF(20, 300, 120, 44), QStringLiteral("生日"), &otherTaps);
    stage.settle();

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), back);
    EXPECT_EQ(shownAt(back, QPoint(1, 22)), kFrame);
    UiTest::click(other);
    EXPECT_EQ(otherTaps, 1);
    EXPECT_EQ(shownAt(back, QPoint(1, 22)), QColor(40, 155, 98)) << "no frame stays on the button after a tap elsewhere";
    EXPECT_EQ(shownAt(other, QPoint(1, 22)), QColor(40, 155, 98));
    UiTest::click(back);
    EXPECT_EQ(backTaps, 1);
    EXPECT_EQ(shownAt(back, QPoint(1, 22)), QColor(40, 155, 98)) << "nor on the button tapped";

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(shownAt(other, QPoint(1, 22)), kFrame);
    EXPECT_EQ(shownAt(back, QPoint(1, 22)), QColor(40, 155, 98));
}

TEST(Keyboard, ArrowsMoveThroughTheRowsOfAListAndReturnTapsTheRow)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int taps = 0;
    Button *top = addButton(root, QRectF(20, 20, 120, 44), QStringLiteral("顶"), &taps);
    KeyRows rows;
    auto *table = new TableView(QRectF(0, 100, 375, 300));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    root->addSubview(table);
    table->reloadData();
    stage.settle();

    EXPECT_EQ(KeyboardFocus::chain(), (QList<QWidget *>{top, table}));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table);
    ASSERT_EQ(table->keyboardRow(), IndexPath::forRow(0, 0));
    EXPECT_EQ(shownAt(table->cellForRow(IndexPath::forRow(0, 0)), QPoint(1, 20)), kFrame);

    // Down goes on across sections; the frame moves along and none stays behind.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(table->keyboardRow(), IndexPath::forRow(0, 1));
    EXPECT_EQ(framePixels(table->cellForRow(IndexPath::forRow(0, 0))), 0);
    EXPECT_EQ(shownAt(table->cellForRow(IndexPath::forRow(0, 1)), QPoint(1, 20)), kFrame);

    // Rows below the screen are scrolled into view.
    press(Qt::Key_End);
    const IndexPath last = IndexPath::forRow(19, 1);
    ASSERT_EQ(table->keyboardRow(), last);
    TableViewCell *lastCell = table->cellForRow(last);
    ASSERT_NE(lastCell, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), table->size()).contains(QRect(lastCell->mapTo(table, QPoint(0, 0)), lastCell->size())));
    EXPECT_EQ(shownAt(lastCell, QPoint(1, 20)), kFrame);
    press(Qt::Key_Return);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    EXPECT_EQ(rows.tapped, (QList<IndexPath>{last, IndexPath::forRow(18, 1)}));

    // A tap selects as before and leaves no frame; the keyboard goes on from the row tapped.
    UiTest::click(table->cellForRow(IndexPath::forRow(16, 1)));
    EXPECT_EQ(rows.tapped.last(), IndexPath::forRow(16, 1));
    EXPECT_EQ(framePixels(table), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(table->keyboardRow(), IndexPath::forRow(17, 1));
    EXPECT_EQ(shownAt(table->cellForRow(IndexPath::forRow(17, 1)), QPoint(1, 20)), kFrame);

    // Leaving by Tab takes the frame away.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), top);
    EXPECT_EQ(framePixels(table), 0);
    EXPECT_EQ(taps, 0);
}

// A message list drawn as a message row, a 1-px rule, a message row…: the keyboard and a
// screen reader go from message to message; a row's arrow is read as part of its row.
TEST(Keyboard, RulesBetweenRowsAreNeitherReachedNorReadAndArrowsBelongToTheirRows)
{
    struct RuledRows : TableViewDataSource, TableViewDelegate
    {
        // Rules at even rows, the first and the last included.
        int numberOfRows(TableView *, int) override { return 9; }
        std::optional<double> heightForRow(TableView *, const IndexPath &path) override
        {
            return path.row % 2 == 0 ? std::optional<double>(1) : std::nullopt;
        }
        TableViewCell *cellForRow(TableView *, const IndexPath &path) override
        {
            auto *cell = new TableViewCell(TableViewCell::CellStyle::Default, QString());
            if (path.row % 2 == 0) {
                auto *line = new View(QRectF(10, 0, 300, 1));
                line->setBackgroundColor(QColor(227, 227, 227));
                cell->contentView()->addSubview(line);
            } else {
                cell->textLabel()->setText(QStringLiteral("消息 %1").arg(path.row / 2 + 1));
                cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
            }
            return cell;
        }
    };
    Stage stage;
    ASSERT_TRUE(activateMain());
    RuledRows rows;
    auto *table = new TableView(QRectF(0, 0, 375, 400));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    stage.window()->addSubview(table);
    table->reloadData();
    stage.settle();

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->keyboardRow(), IndexPath::forRow(1, 0));
    const struct
    {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 5}, {Qt::Key_Down, 7}, {Qt::Key_Down, 7}, {Qt::Key_Up, 5},
                 {Qt::Key_Home, 1}, {Qt::Key_Up, 1},   {Qt::Key_End, 7},  {Qt::Key_PageUp, 1}};
    for (const auto &step : steps) {
        press(step.key);
        EXPECT_EQ(table->keyboardRow(), IndexPath::forRow(step.row, 0)) << "after key " << step.key;
    }

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(list, nullptr);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *row = list->child(i);
        read << row->text(QAccessible::Name);
        QList<QAccessibleInterface *> under{row};
        while (!under.isEmpty()) {
            QAccessibleInterface *one = under.takeFirst();
            EXPECT_NE(one->role(), QAccessible::Button) << "a button under " << row->text(QAccessible::Name).toStdString();
            for (int j = 0; j < one->childCount(); ++j)
                under << one->child(j);
        }
    }
    EXPECT_EQ(read, (QStringList{QStringLiteral("消息 1"), QStringLiteral("消息 2"), QStringLiteral("消息 3"),
                                 QStringLiteral("消息 4")}));
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
}

// Escape that no control takes goes back where a back button shows, by that button: a
// screen's own back that asks first is asked, and a screen with no way back stays. The
// window reads as a frame named after the product and the screen in front.
TEST(Keyboard, EscapeGoesBackByTheBackButtonAndTheWindowIsNamedAfterTheScreen)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    QWidget *main = Application::shared()->mainWidget();
    const QString product = main->windowTitle();
    main->setWindowTitle(QStringLiteral("Lumora"));
    auto *home = new ViewController;
    home->setTitle(QStringLiteral("首页"));
    auto *navigation = new NavigationController(home);
    stage.setRoot(navigation);
    stage.settle();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(main);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("首页 - Lumora"));

    // The default back button.
    auto *centre = new ViewController;
    centre->setTitle(QStringLiteral("考试中心"));
    navigation->pushViewController(centre, false);
    stage.settle(0.5);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("考试中心 - Lumora"));
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_EQ(navigation->topViewController(), home);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("首页 - Lumora"));

    // Nothing to go back to: Escape does nothing.
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_EQ(navigation->topViewController(), home);

    // A screen's own back, which asks before leaving: asked, and the screen stays.
    auto *composer = new ViewController;
    composer->setTitle(QStringLiteral("发微博"));
    int asked = 0;
    auto *back = new Button(QRectF(0, 0, 40, 30));
    back->setAccessibilityLabel(QStringLiteral("返回"));
    back->addTarget(nullptr, Control::TouchUpInside, [&asked](Control *) { ++asked; });
    NavigationBar::markAsBack(back);
    composer->navigationItem()->setLeftBarButtonItem(new BarButtonItem(back, composer));
    navigation->pushViewController(composer, false);
    stage.settle(0.5);
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(navigation->topViewController(), composer);

    // A titled item the bar makes a button for ("取消" closing a composer), marked as the way
    // back: its button is pressed.
    auto *contacts = new ViewController;
    auto *leave = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Plain, nullptr,
                                    [&asked](BarButtonItem *) { ++asked; }, contacts);
    NavigationBar::markAsBack(leave);
    contacts->navigationItem()->setLeftBarButtonItem(leave);
    navigation->pushViewController(contacts, false);
    stage.settle(0.5);
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_EQ(asked, 2);

    // Pages switched by segments in the title's place, the screen without a title of its own:
    // the window is named after the page shown, and told so as the segment changes.
    auto *tasks = new ViewController;
    auto *segments = new SegmentedControl({QStringLiteral("学习任务"), QStringLiteral("考试任务")});
    segments->setSelectedSegmentIndex(0);
    tasks->navigationItem()->setTitleView(segments);
    navigation->pushViewController(tasks, false);
    stage.settle(0.5);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("学习任务 - Lumora"));
    segments->chooseSegment(1);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("考试任务 - Lumora"));
    main->setWindowTitle(product);
}

namespace {

// A composer that asks before throwing away what was written: it takes Escape while it holds
// text, and goes back by its way back otherwise.
class AskingScreen : public ViewController
{
public:
    bool holdsText = false;
    int asked = 0;

    bool escapePressed() override
    {
        if (holdsText)
            ++asked;
        return holdsText;
    }
};

} // namespace

TEST(Keyboard, AScreenMayTakeEscapeBeforeItGoesBack)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    auto *composer = new AskingScreen;
    navigation->pushViewController(composer, false);
    stage.settle(0.5);

    composer->holdsText = true;
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_EQ(composer->asked, 1);
    EXPECT_EQ(navigation->topViewController(), composer);

    composer->holdsText = false;
    press(Qt::Key_Escape);
    stage.settle(0.5);
    EXPECT_NE(navigation->topViewController(), composer);
}

TEST(Keyboard, ArrowsMoveThroughAGridAndSpaceChoosesTheItem)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(100, 100));
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    auto *grid = new CollectionView(QRectF(0, 0, 340, 500), layout);
    grid->setAllowsMultipleSelection(true);
    grid->registerNib([] { return new CollectionViewCell; }, QStringLiteral("Square"));
    KeyGrid items;
    grid->setDataSource(&items);
    grid->setDelegate(&items);
    stage.window()->addSubview(grid);
    grid->reloadData();
    stage.settle();

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    ASSERT_EQ(grid->keyboardItem(), IndexPath::forItem(0, 0));
    struct Step
    {
        Qt::Key key;
        int item;
    };
    // Three to a line: 0 1 2 / 3 4 5 / 6 7 8 / 9.
    const QList<Step> steps{{Qt::Key_Right, 1}, {Qt::Key_Down, 4}, {Qt::Key_Down, 7}, {Qt::Key_Down, 9},
                            {Qt::Key_Down, 9},  {Qt::Key_Up, 6},   {Qt::Key_Left, 5}, {Qt::Key_Up, 2},
                            {Qt::Key_Up, 2},    {Qt::Key_Right, 3}};
    for (const Step &step : steps) {
        const std::optional<IndexPath> from = grid->keyboardItem();
        press(step.key);
        EXPECT_EQ(grid->keyboardItem(), IndexPath::forItem(step.item, 0))
            << "key " << step.key << " from " << (from ? from->item() : -1);
    }
    EXPECT_EQ(shownAt(grid->cellForItem(IndexPath::forItem(3, 0)), QPoint(1, 50)), kFrame);
    EXPECT_EQ(framePixels(grid->cellForItem(IndexPath::forItem(2, 0))), 0);

    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->indexPathsForSelectedItems(), (QList<IndexPath>{IndexPath::forItem(3, 0), IndexPath::forItem(4, 0)}));
    EXPECT_TRUE(grid->cellForItem(IndexPath::forItem(4, 0))->isSelected());
    press(Qt::Key_Space);
    EXPECT_EQ(grid->indexPathsForSelectedItems(), QList<IndexPath>{IndexPath::forItem(3, 0)}) << "a second press takes it back";
    EXPECT_FALSE(grid->cellForItem(IndexPath::forItem(4, 0))->isSelected());
}

TEST(Keyboard, WhatLiesUnderAPanelIsNotReached)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int taps = 0;
    Button *under = addButton(root, QRectF(20, 200, 120, 44), QStringLiteral("下面"), &taps);
    Button *beside = addButton(root, QRectF(20, 600, 120, 44), QStringLiteral("旁边"), &taps);
    // A mask over the upper part of the window, as a dialog lays over its page.
    auto *mask = new View(QRectF(0, 0, 375, 500));
    mask->setBackgroundColor(QColor(0, 0, 0, 120));
    root->addSubview(mask);
    Button *onMask = addButton(mask, QRectF(20, 300, 120, 44), QStringLiteral("确定"), &taps);
    // A view that lets touches through covers nothing.
    auto *glass = new View(QRectF(0, 550, 375, 117));
    glass->setUserInteractionEnabled(false);
    root->addSubview(glass);
    stage.settle();

    EXPECT_EQ(KeyboardFocus::chain(), (QList<QWidget *>{onMask, beside}));
    mask->setHidden(true);
    EXPECT_EQ(KeyboardFocus::chain(), (QList<QWidget *>{under, beside}));
}

TEST(Keyboard, HidingTheFocusedControlLetsTheFocusGoInsteadOfStartingAnEdit)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int taps = 0;
    auto *page = new View(QRectF(0, 0, 375, 300));
    root->addSubview(page);
    Button *button = addButton(page, QRectF(20, 100, 120, 44), QStringLiteral("下一步"), &taps);
    // Made after the button: next in the order of making, though lower on the window.
    auto *field = new TextField(QRectF(20, 400, 300, 44));
    root->addSubview(field);
    stage.settle();

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    page->setHidden(true);
    EXPECT_FALSE(field->isFirstResponder()) << "the focus of a page going away starts no edit elsewhere";
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field->editorWidget());
}

TEST(Keyboard, ScreenReadersHearTheRowOrItemTheArrowsMoveTo)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    KeyRows rows;
    auto *table = new TableView(QRectF(0, 0, 375, 300));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    root->addSubview(table);
    table->reloadData();
    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize(QSizeF(100, 100));
    auto *grid = new CollectionView(QRectF(0, 320, 340, 300), layout);
    grid->registerNib([] { return new CollectionViewCell; }, QStringLiteral("Square"));
    KeyGrid items;
    grid->setDataSource(&items);
    grid->setDelegate(&items);
    root->addSubview(grid);
    grid->reloadData();
    stage.settle();

    const auto row = [table](int r, int section) { return table->cellForRow(IndexPath::forRow(r, section)); };
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table);
    EXPECT_TRUE(heardAsFocused(table, row(0, 0)));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(row(1, 0))->state().focused);
    // The frame is a drawing: no object of its own in the tree.
    EXPECT_FALSE(treeHoldsFrame(QAccessible::queryAccessibleInterface(table)));

    press(Qt::Key_Down);
    EXPECT_TRUE(heardAsFocused(table, row(1, 0)));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(row(0, 0))->state().focused) << "the row left is no longer focused";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(heardAsFocused(table, row(0, 1)));

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    const auto item = [grid](int i) { return grid->cellForItem(IndexPath::forItem(i, 0)); };
    EXPECT_TRUE(heardAsFocused(grid, item(0)));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(row(0, 1))->state().focused) << "the list left keeps no focused row";
    press(Qt::Key_Right);
    EXPECT_TRUE(heardAsFocused(grid, item(1)));
    EXPECT_FALSE(treeHoldsFrame(QAccessible::queryAccessibleInterface(grid)));

    // A pointer press takes the frame away, and with it the row's focus.
    UiTest::click(item(2));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(item(1))->state().focused);
    EXPECT_NE(QAccessible::queryAccessibleInterface(grid)->focusChild(), QAccessible::queryAccessibleInterface(item(1)));
}

// Screens that hide their bars until a tap brings them back hear of every key once: the one
// the focused control takes, the one it leaves to its parents, and one with the focus nowhere.
TEST(Keyboard, EveryKeyIsToldOnceWhereverTheFocusIs)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    View *root = stage.window();
    int taps = 0;
    Button *button = addButton(root, QRectF(20, 100, 120, 44), QStringLiteral("按钮"), &taps);
    auto *field = new TextField(QRectF(20, 200, 300, 44));
    field->setPlaceholder(QStringLiteral("帐号"));
    root->addSubview(field);
    stage.settle();
    int told = 0;
    QObject listener;
    QObject::connect(KeyboardFocus::instance(), &KeyboardFocus::keyPressed, &listener, [&] { ++told; });

    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    press(Qt::Key_Shift);
    EXPECT_EQ(told, 1) << "with the focus nowhere";
    button->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Shift);
    EXPECT_EQ(told, 2) << "a key the button leaves to its parents";
    press(Qt::Key_Space);
    EXPECT_EQ(told, 3) << "a key the button takes";
    EXPECT_EQ(taps, 1);
    field->editorWidget()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_A);
    EXPECT_EQ(told, 4) << "a key typed into a field";
    EXPECT_EQ(field->text(), QStringLiteral("a"));
}

// The keyboard is on the screen a person sees: a screen pushed or presented takes the focus
// on its first control (not on a text field, which would begin editing), and the screen it
// covered gets back the control that opened it when it comes into view again, as after an
// alert whose opener went meanwhile. It holds under an application object made anew after
// screens were shown under an earlier one, as happens between tests.
TEST(Keyboard, TheFocusFollowsTheScreenInFrontAndComesBackToTheControlThatLeftIt)
{
    {
        Stage earlier;
        earlier.setRoot(new ViewController);
    }
    resetAppScoped<Application>();
    Stage stage;
    ASSERT_TRUE(activateMain());
    int taps = 0;
    QPointer<Button> daily;
    QPointer<Button> centreButton;
    auto *home = new ControlsScreen(QStringLiteral("首页"), [&](View *view) {
        daily = addButton(view, QRectF(20, 100, 200, 40), QStringLiteral("每日任务"), &taps);
        centreButton = addButton(view, QRectF(20, 200, 200, 40), QStringLiteral("考试中心"), &taps);
    });
    // In a drawer, as the application's tabs are.
    auto *navigation = new NavigationController(home);
    stage.setRoot(new DrawerController(navigation));
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), daily.data()) << focusedName().toStdString();

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), centreButton.data());

    // Pushed: the list under the search field takes the focus, on its first row.
    KeyRows rows;
    QPointer<TableView> list;
    auto *centre = new ControlsScreen(QStringLiteral("考试中心"), [&](View *view) {
        view->addSubview(new TextField(QRectF(10, 70, 355, 36)));
        list = new TableView(QRectF(0, 120, 375, 500), TableView::Style::Plain);
        list->setDataSource(&rows);
        list->setDelegate(&rows);
        view->addSubview(list);
    });
    navigation->pushViewController(centre, true);
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), list.data()) << focusedName().toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(rows.tapped, QList<IndexPath>{IndexPath(0, 0)});

    // Back: the button that opened it has the focus again.
    press(Qt::Key_Escape);
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), centreButton.data()) << focusedName().toStdString();

    // Presented over the stack, and dismissed.
    QPointer<Button> cancel;
    QPointer<Button> send;
    auto *composer = new ControlsScreen(QStringLiteral("发微博"), [&](View *view) {
        cancel = addButton(view, QRectF(10, 30, 60, 30), QStringLiteral("取消"), &taps);
        send = addButton(view, QRectF(300, 30, 60, 30), QStringLiteral("发送"), &taps);
    });
    navigation->presentViewController(composer, true);
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), cancel.data()) << focusedName().toStdString();

    // An alert over it, opened from "发送", which goes away meanwhile: the focus comes back to
    // the screen, not to whatever Qt found next.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), send.data());
    auto *alert = new AlertView(QStringLiteral("是否放弃编辑？"), QString(), QStringLiteral("取消"), {QStringLiteral("确定")});
    alert->show();
    stage.settle();
    nextTurn();
    send->setHidden(true);
    press(Qt::Key_Escape);
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), cancel.data()) << focusedName().toStdString();

    composer->dismissViewControllerAnimated(true);
    stage.settle();
    nextTurn();
    EXPECT_EQ(QApplication::focusWidget(), centreButton.data()) << focusedName().toStdString();
    if (list) {
        list->setDataSource(nullptr);
        list->setDelegate(nullptr);
    }
}

// Page Down and Page Up page a screen's list from wherever the focus is, as a desktop page
// scrolls under its buttons; the focus stays where it was.
TEST(Keyboard, PageKeysPageTheScreensListWhereverTheFocusIs)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    int taps = 0;
    KeyRows rows;
    QPointer<Button> search;
    QPointer<TableView> list;
    auto *board = new ControlsScreen(QStringLiteral("问答"), [&](View *view) {
        search = addButton(view, QRectF(10, 70, 60, 30), QStringLiteral("搜索"), &taps);
        list = new TableView(QRectF(0, 110, 375, 500), TableView::Style::Plain);
        list->setDataSource(&rows);
        list->setDelegate(&rows);
        view->addSubview(list);
    });
    stage.setRoot(new NavigationController(board));
    stage.settle();
    nextTurn();
    search->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), search.data());

    press(Qt::Key_PageDown);
    stage.settle();
    const double paged = list->contentOffset().y();
    EXPECT_GT(paged, 300);
    EXPECT_EQ(QApplication::focusWidget(), search.data());
    press(Qt::Key_PageUp);
    stage.settle();
    EXPECT_LT(list->contentOffset().y(), paged);
    EXPECT_EQ(QApplication::focusWidget(), search.data());
    list->setDataSource(nullptr);
    list->setDelegate(nullptr);
}
