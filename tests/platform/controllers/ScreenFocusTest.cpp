#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/KeyboardTestSupport.h"

#include "common/TestSupport.h"
#include "platform/AccessibleViews.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;
using namespace KeyboardTest;

namespace {

// Lets the screens' transitions end and the focus keeper settle, as the event loop would.
void settleAll(Stage &stage, int rounds = 4)
{
    for (int i = 0; i < rounds; ++i) {
        stage.settle();
        nextTurn();
    }
}

// The press an assistive tool gives a view: what a screen reader user does, with no keyboard.
void pressByTool(QWidget *view)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Whether the list has the focus and the reader hears its row `path` as the focused one.
::testing::AssertionResult onRow(TableView *list, const IndexPath &path)
{
    if (QApplication::focusWidget() != list)
        return ::testing::AssertionFailure() << "the focus is on " << focusedName().toStdString();
    if (list->keyboardRow() != std::optional<IndexPath>(path))
        return ::testing::AssertionFailure() << "the list is on another row";
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list->cellForRow(path));
    if (!row || !row->state().focused)
        return ::testing::AssertionFailure() << "the row is not told as focused";
    return ::testing::AssertionSuccess();
}

} // namespace

// When a screen goes, the focus is back on the control that opened it, however it was opened:
// a row pressed by a screen reader (the list is back on that row), a row of a page inside a
// screen of pages, and a bar's button, which the bar makes anew each time it shows its item.
TEST(ScreenFocus, AScreenGoingGivesTheFocusBackToTheControlThatOpenedIt)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    int taps = 0;
    KeyRows rows;
    QPointer<TableView> list;
    // The closed exams: a page of the exam centre, inside its view.
    auto *closed = new ControlsScreen(QStringLiteral("已截止"), [&](View *view) {
        list = new TableView(QRectF(0, 0, 375, 500), TableView::Style::Plain);
        list->setDataSource(&rows);
        list->setDelegate(&rows);
        view->addSubview(list);
    });
    auto *centre = new ControlsScreen(QStringLiteral("考试中心"), [&](View *view) {
        addButton(view, QRectF(20, 10, 120, 40), QStringLiteral("搜索"), &taps);
        closed->view()->setFrame(QRectF(0, 60, 375, 500));
        view->addSubview(closed->view());
    });
    centre->addChildViewController(closed);
    auto *navigation = new NavigationController(centre);
    QPointer<BarButtonItem> ranking = new BarButtonItem(QStringLiteral("排行榜"), BarButtonItem::Style::Plain, centre,
                                                        [navigation](BarButtonItem *) {
                                                            navigation->pushViewController(
                                                                new ControlsScreen(QStringLiteral("排行"), [](View *) {}), true);
                                                        });
    centre->navigationItem()->setRightBarButtonItem(ranking);
    rows.opens = [navigation](const IndexPath &) {
        navigation->pushViewController(new ControlsScreen(QStringLiteral("考试详情"), [](View *view) {
                                           int none = 0;
                                           addButton(view, QRectF(20, 100, 200, 40), QStringLiteral("开始考试"), &none);
                                       }),
                                       true);
    };
    stage.setRoot(navigation);
    settleAll(stage);

    // A row pressed by a screen reader, the keyboard elsewhere.
    pressByTool(list->cellForRow(IndexPath(0, 1)));
    settleAll(stage);
    ASSERT_EQ(navigation->topViewController()->title(), QStringLiteral("考试详情"));
    press(Qt::Key_Escape);
    settleAll(stage);
    EXPECT_TRUE(onRow(list, IndexPath(0, 1)));

    // A row chosen by the keyboard further down.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    settleAll(stage);
    press(Qt::Key_Escape);
    settleAll(stage);
    EXPECT_TRUE(onRow(list, IndexPath(1, 0)));

    // The bar's button, pressed by a screen reader: back, the bar's new button for the item.
    QPointer<QWidget> first = navigation->navigationBar()->viewForItem(ranking);
    ASSERT_NE(first, nullptr);
    pressByTool(first);
    settleAll(stage);
    ASSERT_EQ(navigation->topViewController()->title(), QStringLiteral("排行"));
    press(Qt::Key_Escape);
    settleAll(stage);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    EXPECT_EQ(KeyboardFocus::standsFor(focus), ranking.data()) << focusedName().toStdString();
    EXPECT_TRUE(focus->isVisible());
    list->setDataSource(nullptr);
    list->setDelegate(nullptr);
}

// A list reloads while the screen its row opened covers it (a chapter list refreshed as a
// courseware is learned), at first with no rows while it asks again: when the screen goes, the
// list is still on the row that opened it.
TEST(ScreenFocus, AListReloadedWhileCoveredIsBackOnTheRowThatOpened)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    struct Reloading : KeyRows
    {
        bool asking = false;
        int numberOfRows(TableView *table, int section) override { return asking ? 0 : KeyRows::numberOfRows(table, section); }
    } rows;
    QPointer<TableView> list;
    auto *chapters = new ControlsScreen(QStringLiteral("章节列表"), [&](View *view) {
        list = new TableView(QRectF(0, 0, 375, 600), TableView::Style::Plain);
        list->setDataSource(&rows);
        list->setDelegate(&rows);
        view->addSubview(list);
    });
    auto *navigation = new NavigationController(chapters);
    rows.opens = [navigation](const IndexPath &) {
        navigation->pushViewController(new ControlsScreen(QStringLiteral("视频课件"), [](View *view) {
                                           int none = 0;
                                           addButton(view, QRectF(20, 100, 200, 40), QStringLiteral("播放"), &none);
                                       }),
                                       true);
    };
    stage.setRoot(navigation);
    settleAll(stage);

    pressByTool(list->cellForRow(IndexPath(1, 2)));
    settleAll(stage);
    ASSERT_EQ(navigation->topViewController()->title(), QStringLiteral("视频课件"));
    rows.asking = true;
    list->reloadData();
    settleAll(stage);
    rows.asking = false;
    list->reloadData();
    settleAll(stage);
    press(Qt::Key_Escape);
    settleAll(stage);
    EXPECT_TRUE(onRow(list, IndexPath(1, 2)));
    list->setDataSource(nullptr);
    list->setDelegate(nullptr);
}

// The control that has the focus may go while the person is on the screen: hidden under an
// alert it opened (a task taken, its row reloaded), or hidden by the screen itself. The focus
// then goes to the control nearest to where it was, not to the screen's first control, nor
// nowhere.
TEST(ScreenFocus, AControlThatGoesLeavesTheFocusToTheNearestControl)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    int taps = 0;
    QPointer<Button> first;
    QPointer<Button> take;
    QPointer<Button> beside;
    QPointer<Button> below;
    auto *tasks = new ControlsScreen(QStringLiteral("每日任务"), [&](View *view) {
        first = addButton(view, QRectF(20, 20, 100, 40), QStringLiteral("生日祝福"), &taps);
        take = addButton(view, QRectF(260, 300, 80, 30), QStringLiteral("签到"), &taps);
        beside = addButton(view, QRectF(260, 350, 80, 30), QStringLiteral("领取"), &taps);
        below = addButton(view, QRectF(260, 450, 80, 30), QStringLiteral("去完成"), &taps);
    });
    stage.setRoot(new NavigationController(tasks));
    settleAll(stage);

    take->setFocus(Qt::TabFocusReason);
    auto *reward = new AlertView(QStringLiteral("完成任务"), QStringLiteral("奖励金币 5"), QStringLiteral("确定"), {});
    reward->show();
    settleAll(stage);
    take->setHidden(true);
    press(Qt::Key_Return);
    settleAll(stage);
    EXPECT_EQ(QApplication::focusWidget(), beside.data()) << focusedName().toStdString();

    // Hidden by the screen, no alert about.
    beside->setHidden(true);
    settleAll(stage);
    EXPECT_EQ(QApplication::focusWidget(), below.data()) << focusedName().toStdString();
}

namespace {

// A composer whose text view the screen makes first responder as it comes into view, before
// the view is laid out (the text view joins its view a turn later, as a table's row does),
// and whose controls slide in from below the window.
class LateFieldScreen : public ViewController
{
public:
    QPointer<View> content;
    QPointer<TextView> text;
    QPointer<Button> cancel;

    void slideIn() { content->setFrame(view()->bounds()); }

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(Qt::white);
        content = new View(view()->bounds().translated(0, view()->bounds().height()));
        content->setBackgroundColor(Qt::white);
        view()->addSubview(content);
        int none = 0;
        cancel = addButton(content, QRectF(10, 30, 60, 30), QStringLiteral("取消"), &none);
        text = new TextView(QRectF(10, 100, 355, 190));
        text->setPlaceholder(QStringLiteral("分享点什么吧..."));
    }
    void viewDidAppear(bool animated) override
    {
        ViewController::viewDidAppear(animated);
        text->becomeFirstResponder();
        const QPointer<LateFieldScreen> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->text)
                self->content->addSubview(self->text);
        });
    }
};

} // namespace

// A screen shown in a window of its own over the application's (as the microblog composer is)
// comes in sliding: until its controls are in reach the keeper waits, then the text view it
// made first responder has the focus, not the covered button that opened it.
TEST(ScreenFocus, AScreenComingInOverTheWindowTakesTheFocusOnceInReach)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    int taps = 0;
    QPointer<Button> compose;
    auto *timeline = new ControlsScreen(QStringLiteral("同事圈"), [&](View *view) {
        compose = addButton(view, QRectF(250, 20, 100, 40), QStringLiteral("发微博"), &taps);
    });
    stage.setRoot(new NavigationController(timeline));
    settleAll(stage);
    compose->setFocus(Qt::TabFocusReason);

    auto *composer = new LateFieldScreen;
    auto *floating = new Window;
    ViewController::setRootViewController(floating, composer);
    floating->makeKeyAndVisible();
    settleAll(stage);
    EXPECT_EQ(QApplication::focusWidget(), compose.data()) << "the focus waits for the screen to come in";
    composer->slideIn();
    settleAll(stage);
    ASSERT_NE(composer->text, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), composer->text->editorWidget()) << focusedName().toStdString();
    delete floating;
    settleAll(stage);
}

namespace {

// A composer whose text view takes the keyboard each time the screen comes into view, and
// whose 相册 presents the albums, sliding up.
class AlbumComposer final : public ViewController
{
public:
    QPointer<TextView> text;
    QPointer<Button> album;

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(Qt::white);
        text = new TextView(QRectF(10, 20, 355, 190));
        view()->addSubview(text);
        int none = 0;
        album = addButton(view(), QRectF(10, 300, 80, 40), QStringLiteral("相册"), &none);
        album->addTarget(nullptr, Control::TouchUpInside, [this](Control *) {
            presentViewController(new ControlsScreen(QStringLiteral("照片"), [](View *view) {
                                      int none = 0;
                                      addButton(view, QRectF(300, 30, 60, 30), QStringLiteral("取消"), &none);
                                  }),
                                  true);
        });
    }
    void viewDidAppear(bool animated) override
    {
        ViewController::viewDidAppear(animated);
        text->becomeFirstResponder();
    }
};

} // namespace

// The albums opened from 相册 by the keyboard are closed before they have finished sliding in
// (a person quicker than a busy machine): back on the composer, the focus is on 相册, not on
// the text view the composer makes first responder as it comes back into view.
TEST(ScreenFocus, AScreenClosedWhileComingInGivesTheFocusBackToItsOpener)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    auto *composer = new AlbumComposer;
    stage.setRoot(composer);
    settleAll(stage);
    ASSERT_EQ(QApplication::focusWidget(), composer->text->editorWidget()) << focusedName().toStdString();

    composer->album->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_NE(composer->presentedViewController(), nullptr);
    // A tenth of the slide, and every turn of the event loop that comes in it.
    stage.settle(0.04);
    nextTurn();
    ASSERT_FALSE(composer->presentedViewController()->appearState() == ViewController::AppearState::Appeared);
    composer->dismissViewControllerAnimated(true);
    settleAll(stage);
    ASSERT_EQ(composer->presentedViewController(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), composer->album.data()) << focusedName().toStdString();

    // Opened and closed at leisure: the same.
    press(Qt::Key_Return);
    settleAll(stage);
    ASSERT_NE(composer->presentedViewController(), nullptr);
    composer->dismissViewControllerAnimated(true);
    settleAll(stage);
    EXPECT_EQ(QApplication::focusWidget(), composer->album.data()) << focusedName().toStdString();
}

// A reader hears the focus where a person sees it: as a list pushes a screen, Qt clears the
// focus off the list being covered (and says so as if the focus landed there), then the new
// screen's control takes it. Only the last is told; and a control of a screen under a
// presented one is never told, whatever Qt hands the focus to.
TEST(ScreenFocus, TheFocusIsToldWhereAPersonSeesIt)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    KeyRows rows;
    QPointer<TableView> list;
    QPointer<Button> compose;
    auto *home = new ControlsScreen(QStringLiteral("首页"), [&](View *view) {
        int none = 0;
        compose = addButton(view, QRectF(250, 10, 100, 40), QStringLiteral("发微博"), &none);
        list = new TableView(QRectF(0, 60, 375, 500), TableView::Style::Plain);
        list->setDataSource(&rows);
        list->setDelegate(&rows);
        view->addSubview(list);
    });
    auto *navigation = new NavigationController(home);
    QPointer<Button> tasksFirst;
    rows.opens = [&](const IndexPath &) {
        navigation->pushViewController(new ControlsScreen(QStringLiteral("每日任务"), [&](View *view) {
                                           int none = 0;
                                           tasksFirst = addButton(view, QRectF(20, 100, 200, 40), QStringLiteral("生日祝福"), &none);
                                       }),
                                       true);
    };
    stage.setRoot(navigation);
    settleAll(stage);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(AccessibleViews::tellsOfFocusOn(list));

    press(Qt::Key_Return);
    stage.settle();
    // The list is hidden with its screen and loses the focus: Qt's word of it is not told.
    EXPECT_NE(QApplication::focusWidget(), list.data());
    EXPECT_FALSE(AccessibleViews::tellsOfFocusOn(list));
    nextTurn();
    settleAll(stage);
    ASSERT_EQ(QApplication::focusWidget(), tasksFirst.data());
    EXPECT_TRUE(AccessibleViews::tellsOfFocusOn(tasksFirst));
    navigation->popViewControllerAnimated(false);
    settleAll(stage);

    // A composer in a window of its own over the application's, and an album picker it
    // presents over itself: the control under them that still holds Qt's focus is not told.
    compose->setFocus(Qt::TabFocusReason);
    auto *composer = new ControlsScreen(QStringLiteral("发微博"), [](View *view) {
        int none = 0;
        addButton(view, QRectF(10, 30, 60, 30), QStringLiteral("相册"), &none);
    });
    auto *floating = new Window;
    ViewController::setRootViewController(floating, composer);
    floating->makeKeyAndVisible();
    composer->presentViewController(new ControlsScreen(QStringLiteral("照片"), [](View *view) {
                                        int none = 0;
                                        addButton(view, QRectF(300, 30, 60, 30), QStringLiteral("取消"), &none);
                                    }),
                                    false);
    ASSERT_TRUE(composer->view()->isHidden()) << "the picker covers the composer";
    ASSERT_EQ(QApplication::focusWidget(), compose.data()) << "before the keeper moves it";
    EXPECT_FALSE(AccessibleViews::tellsOfFocusOn(compose));
    settleAll(stage);
    EXPECT_NE(QApplication::focusWidget(), compose.data());
    delete floating;
    settleAll(stage);
    list->setDataSource(nullptr);
    list->setDelegate(nullptr);
}

// A screen sliding up from below the window may take the focus before it is in: a reader is
// told of its control only once the control is on the window, not while its name is nowhere
// to be seen.
TEST(ScreenFocus, AControlOutsideTheWindowIsToldOnceItIsIn)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    QPointer<View> sheet;
    QPointer<Button> field;
    auto *home = new ControlsScreen(QStringLiteral("发微博"), [&](View *view) {
        sheet = new View(QRectF(0, 2000, 375, 300));
        view->addSubview(sheet);
        int none = 0;
        field = addButton(sheet, QRectF(10, 10, 200, 40), QStringLiteral("微博内容"), &none);
    });
    stage.setRoot(new NavigationController(home));
    settleAll(stage);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field.data());
    EXPECT_FALSE(AccessibleViews::tellsOfFocusOn(field)) << "told while below the window";
    sheet->setFrame(QRectF(0, 100, 375, 300));
    EXPECT_TRUE(AccessibleViews::tellsOfFocusOn(field)) << "not told once on the window";
}

// A widget of Qt's own that takes the keyboard for a screen (a web page's) is not told as
// focused while the screen is covered by one pushed over it, nor while it is outside the window.
TEST(ScreenFocus, AQtWidgetOfACoveredScreenIsNotTold)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    QPointer<QWidget> pageWidget;
    auto *report = new ControlsScreen(QStringLiteral("报表查询"), [&](View *view) {
        pageWidget = new QWidget(view);
        pageWidget->setGeometry(0, 0, 375, 500);
        pageWidget->setFocusPolicy(Qt::StrongFocus);
    });
    auto *navigation = new NavigationController(report);
    stage.setRoot(navigation);
    settleAll(stage);
    pageWidget->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), pageWidget.data());
    EXPECT_TRUE(AccessibleViews::tellsOfFocusOn(pageWidget)) << "the page in front is told";

    navigation->pushViewController(new ControlsScreen(QStringLiteral("综合得分排名"), [](View *) {}), false);
    stage.settle();
    pageWidget->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(AccessibleViews::tellsOfFocusOn(pageWidget)) << "the covered page is told";
    navigation->popViewControllerAnimated(false);
    settleAll(stage);

    pageWidget->move(0, 2000);
    pageWidget->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(AccessibleViews::tellsOfFocusOn(pageWidget)) << "the page outside the window is told";
}

// A list is read by its rows: one whose rows say nothing (a form's fields held in rows) or
// that has no row is no stop for Tab, which goes to what they hold; a list without a name of
// its own is named after its screen.
TEST(ScreenFocus, NothingUnnamedTakesTheFocus)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    struct FieldRows : TableViewDataSource
    {
        QList<TableViewCell *> cells;
        int numberOfRows(TableView *, int) override { return int(cells.size()); }
        TableViewCell *cellForRow(TableView *, const IndexPath &path) override { return cells.value(path.row); }
    } fieldRows;
    struct NoRows : TableViewDataSource
    {
        int numberOfRows(TableView *, int) override { return 0; }
        TableViewCell *cellForRow(TableView *, const IndexPath &) override { return nullptr; }
    } noRows;
    KeyRows named;
    QPointer<TableView> form;
    QPointer<TableView> empty;
    QPointer<TableView> list;
    QPointer<TextField> field;
    auto *screen = new ControlsScreen(QStringLiteral("发微博"), [&](View *view) {
        auto *row = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("Field"));
        field = new TextField(QRectF(10, 5, 300, 34));
        field->setPlaceholder(QStringLiteral("微博内容"));
        row->contentView()->addSubview(field);
        fieldRows.cells << row;
        form = new TableView(QRectF(0, 0, 375, 150), TableView::Style::Plain);
        form->setDataSource(&fieldRows);
        view->addSubview(form);
        empty = new TableView(QRectF(0, 160, 375, 100), TableView::Style::Plain);
        empty->setDataSource(&noRows);
        view->addSubview(empty);
        list = new TableView(QRectF(0, 270, 375, 300), TableView::Style::Plain);
        list->setDataSource(&named);
        view->addSubview(list);
    });
    stage.setRoot(new NavigationController(screen));
    settleAll(stage);

    const QList<QWidget *> chain = KeyboardFocus::chain();
    EXPECT_FALSE(chain.contains(form.data())) << "a list of fields";
    EXPECT_FALSE(chain.contains(empty.data())) << "a list without rows";
    EXPECT_TRUE(chain.contains(field->editorWidget())) << "the field the list holds";
    EXPECT_TRUE(chain.contains(list.data()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), QStringLiteral("发微博"));
    for (TableView *table : {form.data(), empty.data(), list.data()})
        table->setDataSource(nullptr);
}

// A row of tabs comes into reach on the tab that is chosen, and the arrows go to the tab
// beside and choose it, as they do in the exam centre's segments.
TEST(ScreenFocus, TabListsOpenOnTheChosenTabAndTheArrowsChooseTheTabBeside)
{
    Stage stage;
    ASSERT_TRUE(activateMain());
    QList<QPointer<Button>> tabs;
    QStringList chosen;
    auto *notices = new ControlsScreen(QStringLiteral("消息公告"), [&](View *view) {
        auto *bar = new View(QRectF(0, 0, 375, 44));
        AccessibleViews::markAsTabList(bar);
        view->addSubview(bar);
        const QStringList titles{QStringLiteral("企业公告"), QStringLiteral("系统消息"), QStringLiteral("待办")};
        for (int i = 0; i < titles.size(); ++i) {
            auto *tab = new Button(QRectF(i * 125, 0, 125, 44));
            tab->setTitle(titles.at(i));
            tab->setAccessibilityLabel(titles.at(i));
            tab->setSelected(i == 1);
            tab->addTarget(nullptr, Control::TouchUpInside, [&tabs, &chosen](Control *sender) {
                for (const QPointer<Button> &each : tabs)
                    each->setSelected(each == sender);
                chosen << static_cast<Button *>(sender)->title();
            });
            bar->addSubview(tab);
            tabs << tab;
        }
        int none = 0;
        addButton(view, QRectF(20, 100, 200, 40), QStringLiteral("搜索"), &none);
    });
    stage.setRoot(new NavigationController(notices));
    settleAll(stage);
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), tabs.at(1).data()) << focusedName().toStdString();

    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), tabs.at(2).data()) << focusedName().toStdString();
    EXPECT_TRUE(tabs.at(2)->isSelected());
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), tabs.at(2).data()) << "past the last tab";
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), tabs.at(0).data());
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("待办"), QStringLiteral("系统消息"), QStringLiteral("企业公告")}));
}
