/*
 * Drives the tab and segment containers on a test stage: pages lie side by side in a scrolling
 * strip, and a bar of tabs or a segmented control chooses among them. The tests tap and swipe,
 * step the stage's clock, let it settle, and then compare the selection, the strip's offset, the
 * indicator and the indexes reported through didSelectAtIndex. Containers go on the stage before
 * they are tapped, as coming into view is what shows the first page. The frames expected here rest
 * on a stage of 375 by 667.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/container/KvSplitTabBar.h"
#include "toolkit/container/KvTabBarController.h"
#include "toolkit/container/KvTabBarView.h"
#include "toolkit/container/TopSegController.h"
#include "toolkit/widget/ViewBadge.h"

#include <QAccessible>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Makes a page whose title becomes the text of its tab or segment.
ViewController *page(const QString &title)
{
    auto *screen = new ViewController;
    screen->setTitle(title);
    return screen;
}

// A container that writes down every page it is told was shown.
class RecordingTabs : public KvTabBarController
{
public:
    // The bar goes in before the pages, so the tabs are made for the bar that will show them;
    // without one the container uses its own. Pages are titled 页0, 页1 and so on. Zero pages is
    // fine for a test that sets its own afterwards.
    explicit RecordingTabs(int pages, KvTabBarView *bar = nullptr)
    {
        if (bar)
            setBarView(bar);
        QList<ViewController *> children;
        for (int i = 0; i < pages; ++i)
            children.append(page(QStringLiteral("页%1").arg(i)));
        setViewControllers(children);
    }
    // Indexes in the order they were reported. Coming into view adds the first one, so tests clear
    // the list before counting what a tap or swipe adds.
    QList<qint64> shown;

protected:
    void didSelectAtIndex(qint64 index) override { shown.append(index); }
};

// gtest builds a new fixture for each test, so every test starts with its own stage and clock.
struct TabFixture : ::testing::Test
{
    Stage stage;

    // Puts the container on screen, forces a layout so that frames can be read, and lets
    // animations end. It hands the container back so that a test can create and show it in one
    // expression.
    RecordingTabs *show(RecordingTabs *tabs)
    {
        stage.setRoot(tabs);
        tabs->view()->layoutIfNeeded();
        stage.settle();
        return tabs;
    }

    // A finger swiping the page strip by `dx`.
    void swipe(ScrollView *strip, double dx)
    {
        const QPointF from(300, 200);
        // The offset is added at each step because points are given in the strip's own
        // coordinates, which move with its content. Without it, a finger at one place on the
        // screen would seem to move as the strip scrolls.
        UiTest::press(strip, from + strip->contentOffset());
        for (int i = 1; i <= 6; ++i) {
            // Six moves share 0.2 seconds. With dx = -250 each is about 42 points to the left,
            // more than half of a 375 wide page in total, so the strip comes to rest on the next
            // page. A positive dx goes back a page.
            stage.clock().advance(0.2 / 6);
            UiTest::move(strip, from + QPointF(dx * i / 6, 0) + strip->contentOffset());
        }
        UiTest::release(strip, from + QPointF(dx, 0) + strip->contentOffset());
        stage.settle(3);
    }
};

// Reads the names of the selected tabs from the accessibility tree and not from the container, so
// the tests check what a screen reader would be told. Children with another role are skipped, and
// a null list gives no names.
QStringList selectedTabs(QAccessibleInterface *list)
{
    QStringList names;
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        if (child->role() == QAccessible::PageTab && child->state().selected)
            names << child->text(QAccessible::Name);
    }
    return names;
}

} // namespace

// The row of tabs is one list of page tabs named by its screen (or, untitled, by its tabs),
// each tab selected while its page is, after a tap as after a swipe. (That each switch is
// heard is read over the accessibility bus by the acceptance suite: without a reader Qt tells
// nobody.)
TEST_F(TabFixture, TheTabsAreANamedListOfTabsSelectedWithTheirPage)
{
    auto *tabs = new RecordingTabs(3);
    tabs->setTitle(QStringLiteral("消息公告"));
    show(tabs);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs->barView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("消息公告"));
    const QList<Button *> buttons = tabs->barView()->tabItemViews();
    ASSERT_EQ(buttons.size(), 3);
    for (Button *button : buttons) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_TRUE(tab->state().selectable);
    }
    EXPECT_EQ(selectedTabs(list), QStringList{QStringLiteral("页0")});

    UiTest::click(buttons[2]);
    // No time has passed since the tap, so the state has to follow the selection and not the
    // scroll that comes later.
    EXPECT_EQ(selectedTabs(list), QStringList{QStringLiteral("页2")}) << "selected at the tap";
    stage.settle();

    // Moving the finger right brings back the page on the left, from 2 to 1.
    swipe(tabs->pageContainer(), 250);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(selectedTabs(list), QStringList{QStringLiteral("页1")});

    // Without a title the list takes its name from its tabs, joined in order.
    auto *untitled = show(new RecordingTabs(2, new KvSplitTabBar));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(untitled->barView())->text(QAccessible::Name),
              QStringLiteral("页0、页1"));
}

// The segments in the title's place are named by the screen's title, or by what they switch.
TEST_F(TabFixture, SegmentsAreNamedByTheScreenTheyStandFor)
{
    // The empty title stands for an untitled screen; each title gets a new controller and a new
    // navigation stack.
    for (const QString &title : {QStringLiteral("考试中心"), QString()}) {
        auto *segments = new TopSegController;
        segments->setTitle(title);
        segments->setViewControllers({page(QStringLiteral("学习任务")), page(QStringLiteral("考试任务")), page(QStringLiteral("培训班"))});
        stage.setRoot(new NavigationController(segments));
        stage.settle();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(segments->sgmTab());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::PageTabList);
        EXPECT_EQ(list->text(QAccessible::Name), title.isEmpty() ? QStringLiteral("学习任务、考试任务、培训班") : title);
    }
}

TEST_F(TabFixture, TabsShareTheBarAndPagesLieSideBySide)
{
    auto *tabs = show(new RecordingTabs(3));
    KvTabBarView *bar = tabs->barView();
    EXPECT_EQ(tabs->topbarHeight(), 45.0);
    EXPECT_EQ(bar->frame(), QRectF(0, 0, 375, 45));
    const QList<Button *> buttons = bar->tabItemViews();
    ASSERT_EQ(buttons.size(), 3);
    // The 375 points are shared by three tabs, so each is 125 wide and the second starts at 125.
    EXPECT_EQ(buttons[1]->frame(), QRectF(125, 0, 125, 45));
    EXPECT_EQ(buttons[2]->currentTitle(), QStringLiteral("页2"));
    EXPECT_EQ(bar->backgroundColor(), QColor(248, 248, 248));

    ScrollView *strip = tabs->pageContainer();
    // The strip takes what the bar leaves, 667 - 45 = 622. Three pages of 375 make it 1125 wide,
    // and the third page starts at 2 * 375 = 750.
    EXPECT_EQ(strip->frame(), QRectF(0, 45, 375, 622));
    EXPECT_EQ(strip->contentSize(), QSizeF(1125, 622));
    EXPECT_EQ(tabs->viewControllers()[2]->view()->frame(), QRectF(750, 0, 375, 622));

    // Hiding is for good.
    tabs->setHideBar(true);
    EXPECT_EQ(strip->frame(), QRectF(0, 0, 375, 667));
    // Asking for the bar again changes nothing: hideBar stays true, the height stays 0 and the
    // strip keeps the full 667.
    tabs->setHideBar(false);
    EXPECT_TRUE(tabs->hideBar());
    EXPECT_EQ(tabs->topbarHeight(), 0.0);
    EXPECT_EQ(strip->frame(), QRectF(0, 0, 375, 667));
}

TEST(KvTabBarView, FixesTheTabWidthAtFirstUse)
{
    KvTabBarView bar(QRectF(0, 0, 320, 45));
    // Only the third tab brings a colour of its own, which ends up as its background below.
    bar.setTabItems({{QStringLiteral("公告"), {}}, {QStringLiteral("待办"), {}}, {QStringLiteral("消息"), QColor(Qt::yellow)}});
    bar.setNeedsLayout();
    bar.layoutIfNeeded();
    EXPECT_FLOAT_EQ(bar.tabItemWidth(), 320.0f / 3);
    bar.setIndicatorIndex(2);
    // The indicator sits at index times tab width, 2 * 106.67 = 213.33.
    EXPECT_NEAR(bar.indicator()->frame().x(), 213.33, 0.01);
    EXPECT_EQ(bar.indicator()->frame().height(), 5.0);
    EXPECT_EQ(bar.tabItemViews()[2]->backgroundColor(), QColor(Qt::yellow));

    // Dividing the new width would give 200; the width from the first layout is kept instead.
    bar.setFrame(QRectF(0, 0, 600, 45));
    bar.layoutIfNeeded();
    EXPECT_FLOAT_EQ(bar.tabItemWidth(), 320.0f / 3) << "kept when the bar changes width";
}

TEST_F(TabFixture, ATapSelectsAtOnceAndScrollsAfterThePause)
{
    auto *tabs = show(new RecordingTabs(3));
    EXPECT_EQ(tabs->shown, QList<qint64>{0}) << "coming into view shows the selected page";
    tabs->shown.clear();
    const QList<Button *> buttons = tabs->barView()->tabItemViews();

    UiTest::click(buttons[0]);
    stage.settle();
    EXPECT_TRUE(tabs->shown.isEmpty()) << "the selected tab does nothing";

    UiTest::click(buttons[2]);
    // The index changes with the tap itself, while the strip has not moved yet. After 0.25 seconds
    // the pause is over: the page is reported, the indicator is at 2 * 125 = 250 and at 45 - 5 =
    // 40 from the top, and the strip is still on its way to 750.
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->pageContainer()->contentOffset().x(), 0.0);
    stage.clock().advance(0.25);
    EXPECT_EQ(tabs->shown, QList<qint64>{2});
    EXPECT_EQ(tabs->barView()->indicator()->frame(), QRectF(250, 40, 125, 5));
    EXPECT_LT(tabs->pageContainer()->contentOffset().x(), 750.0) << "the page scrolls, animated";
    stage.settle();
    EXPECT_EQ(tabs->pageContainer()->contentOffset().x(), 750.0);
    EXPECT_EQ(tabs->selectedViewCroller(), tabs->viewControllers()[2]);

    // Showing a page from code keeps the selection: a tap on the selected tab stays ignored.
    tabs->showSubViewCtrlAtIndex(1, false);
    EXPECT_EQ(tabs->pageContainer()->contentOffset().x(), 375.0);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    tabs->shown.clear();
    UiTest::click(buttons[2]);
    stage.settle();
    EXPECT_TRUE(tabs->shown.isEmpty());

    // Coming back into view jumps to the selected page without animation.
    tabs->beginAppearanceTransition(false, false);
    tabs->endAppearanceTransition();
    tabs->beginAppearanceTransition(true, false);
    tabs->endAppearanceTransition();
    EXPECT_EQ(tabs->pageContainer()->contentOffset().x(), 750.0);
    EXPECT_EQ(tabs->shown, QList<qint64>{2});
}

TEST_F(TabFixture, ASwipeThatComesToRestSelectsItsPage)
{
    auto *tabs = show(new RecordingTabs(3));
    // Drops the 0 reported on coming into view, so the list below holds only what the swipe
    // reported.
    tabs->shown.clear();
    swipe(tabs->pageContainer(), -250);
    EXPECT_EQ(tabs->pageContainer()->contentOffset().x(), 375.0);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->shown, QList<qint64>{1});
    EXPECT_EQ(tabs->barView()->indicator()->frame().x(), 125.0);
}

TEST_F(TabFixture, ATabCarriesOneDotWhateverTheCount)
{
    auto *tabs = show(new RecordingTabs(2));
    Label *title = tabs->barView()->tabItemViews()[1]->titleLabel();
    // Counts dots by their tag among the label's subviews, so a second dot laid over the first
    // would be noticed.
    const auto dots = [title] {
        int count = 0;
        for (View *view : title->subviews())
            count += view->tag() == ViewBadge::badgeTag ? 1 : 0;
        return count;
    };
    // Measured before any badge is set. Each later value must still give this width plus 10;
    // widening again for every value would reach plus 30 by the third.
    const double textWidth = title->bounds().width();
    for (const qint64 value : {1, 99, 3}) {
        tabs->setBadgeValue(value, 1);
        EXPECT_EQ(dots(), 1) << value;
        EXPECT_EQ(title->bounds().width(), textWidth + 10) << "widened once, past the text";
    }
    EXPECT_EQ(title->subviews().first()->frame().topLeft(), QPointF(textWidth, 0));
    for (const qint64 value : {0, -4}) {
        // A dot is put back first, so that zero and the negative value each have one to remove.
        // The count is read after nextTurn, so the dot may go after the call has returned.
        tabs->setBadgeValue(3, 1);
        tabs->setBadgeValue(value, 1);
        ControllerTest::nextTurn();
        EXPECT_EQ(dots(), 0) << value;
    }
    tabs->setBadgeValue(1, 7);  // no such tab
}

TEST_F(TabFixture, TheSplitBarHasOneSeparatorAGap)
{
    auto *tabs = show(new RecordingTabs(4, new KvSplitTabBar));
    auto *bar = qobject_cast<KvSplitTabBar *>(tabs->barView());
    ASSERT_NE(bar, nullptr);
    // Several layout passes must leave one separator for each gap, not add new ones every time.
    // Four tabs have three gaps, at multiples of 375 / 4 = 93.75, and a separator 15 high is
    // centred in the 45 high bar at y = 15.
    for (int pass = 0; pass < 3; ++pass) {
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
    }
    QList<double> xs;
    for (View *separator : bar->separators()) {
        xs.append(separator->frame().x());
        EXPECT_EQ(separator->frame().size(), QSizeF(1, 15));
        EXPECT_EQ(separator->frame().y(), 15.0);
    }
    EXPECT_EQ(xs, (QList<double>{93.75, 187.5, 281.25}));

    // A single tab has no gap and so no separator.
    KvSplitTabBar single(QRectF(0, 0, 375, 45));
    single.setTabItems({{QStringLiteral("全部"), {}}});
    single.setNeedsLayout();
    single.layoutIfNeeded();
    EXPECT_TRUE(single.separators().isEmpty());
}

TEST_F(TabFixture, SegmentsSwitchPagesAndFollowSwipes)
{
    auto *segments = new TopSegController;
    auto *untitled = new ViewController;
    const QList<ViewController *> children{page(QStringLiteral("任务")), untitled, page(QStringLiteral("培训"))};
    segments->setViewControllers(children);
    // The same pages are set, emptied and set again before anything is on screen; the result must
    // equal setting them once, with no page doubled or lost.
    segments->setViewControllers({});
    segments->setViewControllers(children);
    EXPECT_EQ(segments->subViewControllers(), children);
    auto *navigation = new NavigationController(segments);
    stage.setRoot(navigation);
    stage.settle();

    SegmentedControl *control = segments->sgmTab();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(segments->navigationItem()->titleView(), control);
    // A page without a title still gets its segment, with empty text, so segment and page indexes
    // stay in step.
    EXPECT_EQ(control->titleForSegment(1), QString());
    EXPECT_EQ(control->selectedSegmentIndex(), 0);
    ScrollView *strip = segments->sclContent();
    const double width = strip->bounds().width();
    // The control sits in the navigation bar's title place, so the strip can fill the whole view.
    EXPECT_EQ(strip->frame(), segments->view()->bounds());
    EXPECT_EQ(children[2]->view()->frame().x(), 2 * width);

    control->layoutIfNeeded();
    // The centre of three segments falls in the middle one, index 1, so the strip moves by one
    // page width.
    UiTest::click(control, QPointF(control->bounds().width() / 2, control->bounds().height() / 2));
    stage.settle();
    EXPECT_EQ(strip->contentOffset().x(), width);

    // The tap left the strip on page 1, so this swipe ends on page 2 and the control has to follow
    // it.
    swipe(strip, -250);
    EXPECT_EQ(strip->contentOffset().x(), 2 * width);
    EXPECT_EQ(control->selectedSegmentIndex(), 2);

    // Layout passes place the pages again, without doubles.
    segments->view()->setFrame(segments->view()->frame());
    strip->setNeedsLayout();
    EXPECT_EQ(strip->subviews().size(), 3);
}

// Every title of the segments on the bar stands out from its segment, the chosen one included,
// on the app's green bar with its white tint as on a light bar with a green tint.
TEST_F(TabFixture, SegmentTitlesReadOnTheBarWhicheverIsChosen)
{
    const struct
    {
        QColor bar;
        QColor tint;
    } looks[] = {
        {QColor(40, 155, 98), Qt::white},
        {QColor(247, 247, 247), QColor(40, 155, 98)},
        {QColor(30, 30, 30), QColor(255, 200, 0)},
    };
    for (const auto &look : looks) {
        auto *segments = new TopSegController;
        segments->setViewControllers({page(QStringLiteral("学习任务")), page(QStringLiteral("考试任务")), page(QStringLiteral("培训班"))});
        auto *navigation = new NavigationController(segments);
        navigation->navigationBar()->setBarTintColor(look.bar);
        navigation->navigationBar()->setTintColor(look.tint);
        stage.setRoot(navigation);
        stage.settle();
        SegmentedControl *control = segments->sgmTab();
        ASSERT_TRUE(OnWindow::shown(control));
        // Each segment is chosen in turn and all titles are measured again, because the chosen one
        // is drawn differently from the rest. Column i of the measurement is segment i.
        for (int chosen = 0; chosen < control->numberOfSegments(); ++chosen) {
            control->setSelectedSegmentIndex(chosen);
            const QList<double> contrasts = OnWindow::columnTextContrasts(control, control->numberOfSegments());
            for (int i = 0; i < contrasts.size(); ++i) {
                EXPECT_GE(contrasts.at(i), 3.0) << qPrintable(look.bar.name()) << " segment " << i << " with "
                                                << chosen << " chosen";
            }
        }
    }
}

TEST_F(TabFixture, PictureOfATabContainer)
{
    // Starts without pages, since the ones made below need a label each before they go in.
    auto *tabs = new RecordingTabs(0, new KvSplitTabBar);
    QList<ViewController *> children;
    for (const QString &title : {QStringLiteral("公告"), QStringLiteral("待办"), QStringLiteral("消息")}) {
        auto *screen = page(title);
        auto *label = new Label(QRectF(15, 20, 300, 30));
        label->setText(title + QStringLiteral("列表"));
        label->setFont(Font::systemFont(15));
        screen->view()->addSubview(label);
        children.append(screen);
    }
    tabs->setViewControllers(children);
    auto *navigation = new NavigationController(tabs);
    tabs->setTitle(QStringLiteral("消息中心"));
    stage.setRoot(navigation);
    stage.settle();
    QCoreApplication::processEvents();
    // The dot goes on the last tab while the middle one is tapped, so one picture shows both a
    // badge and a moved selection.
    tabs->setBadgeValue(5, 2);
    UiTest::click(tabs->barView()->tabItemViews()[1]);
    stage.settle();
    // Delivers the Qt events still waiting, so the grab does not miss a late update.
    QCoreApplication::processEvents();
    const QImage picture = Application::shared()->mainWidget()->grab().toImage();
    // Only the saving is checked; the picture itself is there to be looked at.
    EXPECT_TRUE(picture.save(UiTest::screenFile(QStringLiteral("tab_container.png"))));
}
