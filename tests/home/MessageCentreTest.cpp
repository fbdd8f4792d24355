/*
 * Drives the message centre and the pages it leads to (announcements, system messages, the pages
 * behind to-dos) inside a navigation stack, with answers coming from a development server. Each
 * screen test logs a user in, loads a controller, puts it in a ScreenStage, then alternates
 * between acting and waiting until the rows, dots or request counts have changed. Answers arrive
 * later than the calls that ask for them, so a count or flag is usually read after a wait on
 * something the answer changes. The clock is set by hand, because the weekly to-do depends on the
 * day and the hour. The last test calls the to-do-to-page mapping directly and needs no stage.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/OnWindow.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "core/net/AnswerCache.h"
#include "core/hooks/ScreenHooks.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/TrainingDevData.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/ReportHomeController.h"
#include "home/data/TodoManager.h"
#include "home/screens/AnnouncementCell.h"
#include "home/screens/AnnouncementCellObject.h"
#include "home/screens/AnnouncementController.h"
#include "home/screens/AnnouncementHomeController.h"
#include "home/screens/AnnouncementSearchController.h"
#include "home/screens/AnnouncementTabController.h"
#include "home/screens/NotificationCell.h"
#include "home/screens/NotificationCellObj.h"
#include "home/screens/TodoController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/MessageController.h"
#include "qa/screens/RecommendController.h"
#include "report/screens/LearningPlanController.h"
#include "report/screens/LineCell.h"
#include "report/screens/LineObject.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "training/data/AnnouncementManager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// Day 2 of this month is a Sunday, so juneDay(2, 21) falls in the evening when the weekly to-do is
// due.
QDateTime juneDay(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute));
}

// A screen on a navigation stack under a plain root, shown in the stage's window.
struct ScreenStage
{
    Stage stage;
    // The plain controller stays at the bottom, so the screen under test has been pushed like in
    // the app and back() has something to return to.
    NavigationController *navigation = new NavigationController(new ViewController);

    explicit ScreenStage(ViewController *screen)
    {
        // The root is set and settled before the push, so the screen goes onto a stack that is
        // already in place; the second settle lets its first appearance finish before the test
        // looks at it.
        stage.setRoot(navigation);
        stage.settle();
        screen->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(screen, false);
        stage.settle();
    }
    ViewController *top() const { return navigation->topViewController(); }
    // Goes through the back button's own handler instead of popping directly. It acts on whatever
    // page is on top, so a test that is two pages deep must call it twice.
    void back()
    {
        ViewControllerAutoBackBarItem::goBack(top(), nullptr);
        stage.settle();
    }
    // Checks that the picture could be written, not what it shows; nothing here compares it with
    // an earlier one.
    void save(const QString &name) { EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(name))); }
};

class MessageCentreTest : public HomeTest
{
protected:
    // The hooks sit in a shared object that outlives a test. Without the reset, a page factory set
    // by one test would still answer in the next, and the tap test relies on having no welfare
    // page.
    void TearDown() override
    {
        ScreenHooks::shared().courseList = nullptr;
        ScreenHooks::shared().welfare = nullptr;
        HomeTest::TearDown();
    }

    // Returns null for a separator row, whose object is not a NotificationCellObj, so callers can
    // walk over rows of both kinds. The pointer is borrowed from the row's object and should not
    // be kept across a reload.
    static TodoModel *todoAt(TodoController *screen, int row)
    {
        auto *object = qobject_cast<NotificationCellObj *>(screen->model()->objectAtIndexPath(IndexPath::forRow(row, 0)));
        return object ? object->todo.get() : nullptr;
    }
    // Separators are skipped, so a table of 12 alternating rows gives 6 titles, in the order
    // shown.
    static QStringList todoTitles(TodoController *screen)
    {
        QStringList titles;
        for (int row = 0; row < screen->tableView()->numberOfRows(0); ++row) {
            if (TodoModel *todo = todoAt(screen, row))
                titles.append(todo->title);
        }
        return titles;
    }
};

} // namespace

TEST_F(MessageCentreTest, TheCentreLightsItsDotsAndOpensEachKindOfMessage)
{
    loginLi();
    // Set before the screen is loaded, since its appearance is what asks for the flags. Two are
    // true and the others are left out, which is why the test expects two dots lit and two hidden.
    trainingData()->newMessageFlags[HomeDevData::kLi] = QJsonObject{{QStringLiteral("qa_msg"), true},
                                                                    {QStringLiteral("system_msg"), true}};
    auto *centre = AnnouncementHomeController::loadFromSB();
    ScreenStage view(centre);
    EXPECT_EQ(centre->title(), QStringLiteral("消息中心"));
    // One answer carries the flags together, so after waiting for this dot the others can be read
    // without waiting again.
    ASSERT_TRUE(waitUntil([&] { return !centre->vQANewMessage()->isHidden(); }));
    EXPECT_TRUE(centre->vWaitMyAnswer()->isHidden());
    EXPECT_TRUE(centre->vEnterpriseNewMessage()->isHidden());
    EXPECT_FALSE(centre->vSystemNewMessage()->isHidden());
    for (const char *row : {"等我回答", "问答消息", "企业公告", "系统消息"})
        EXPECT_TRUE(showsText(centre->tableView(), QString::fromUtf8(row))) << row;
    view.save(QStringLiteral("message_centre.png"));

    // Each appearance asks again: unless a test sets them, the flags follow what is unread.
    trainingData()->newMessageFlags.remove(HomeDevData::kLi);
    // Both rows open the same controller class; the title and the message type are what tell them
    // apart.
    const struct
    {
        int row;
        QString title;
        quint64 type;
    } qa[] = {{0, QStringLiteral("等我回答"), 4}, {1, QStringLiteral("问答消息"), 0}};
    for (const auto &entry : qa) {
        tapRow(centre->tableView(), IndexPath::forRow(entry.row, 0));
        view.stage.settle();
        auto *messages = qobject_cast<MessageController *>(view.top());
        ASSERT_TRUE(messages);
        EXPECT_EQ(messages->title(), entry.title);
        EXPECT_EQ(messages->messageType, entry.type);
        EXPECT_EQ(messages->status, 1u);
        view.back();
    }
    // Both halves are the reverse of the first answer, where the enterprise dot was dark and the
    // question dot lit. The old state therefore cannot satisfy the wait; a new answer has to
    // arrive.
    ASSERT_TRUE(waitUntil([&] { return !centre->vEnterpriseNewMessage()->isHidden() && centre->vQANewMessage()->isHidden(); }));

    // The announcements and the system messages open the container on their own tab; the
    // search button stands over the announcements only.
    tapRow(centre->tableView(), IndexPath::forRow(3, 0));
    view.stage.settle();
    auto *tabs = qobject_cast<AnnouncementTabController *>(view.top());
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->title(), QStringLiteral("消息公告"));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_FALSE(tabs->navigationItem()->rightBarButtonItem());
    // Calls the tab bar's callback with the index in place of a tap. The next lines go there and
    // back to show that the search button is added and removed on each change, not just set up
    // once.
    tabs->KvTabBar(tabs->barView(), 0);
    view.stage.settle();
    ASSERT_TRUE(tabs->navigationItem()->rightBarButtonItem());
    EXPECT_EQ(tabs->navigationItem()->rightBarButtonItem()->customView()->accessibilityLabel(), QStringLiteral("搜索"));
    tabs->KvTabBar(tabs->barView(), 1);
    view.stage.settle();
    EXPECT_FALSE(tabs->navigationItem()->rightBarButtonItem());
    // Tab 1 has no search button, so tab 0 must be selected again before the button's view is
    // reached through the navigation item.
    tabs->KvTabBar(tabs->barView(), 0);
    view.stage.settle();
    qobject_cast<Button *>(tabs->navigationItem()->rightBarButtonItem()->customView())
        ->sendActionsForControlEvents(Control::TouchUpInside);
    view.stage.settle();
    EXPECT_TRUE(qobject_cast<AnnouncementSearchController *>(view.top()));
    // The first call leaves the search page, the second the tab container; only then is the
    // centre's table on top for the next tap.
    view.back();
    view.back();
    tapRow(centre->tableView(), IndexPath::forRow(2, 0));
    view.stage.settle();
    tabs = qobject_cast<AnnouncementTabController *>(view.top());
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(tabs->navigationItem()->rightBarButtonItem());
    view.back();

    // A failed check says so in the throttled box and leaves the dots.
    answerAccount("GET", QStringLiteral("announcement/hasNewMsg"), 500,
                  QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器内部错误")}});
    // Keeps an answer from an earlier check from standing in for the 500.
    AnswerCache::clear();
    centre->checkHasNewMessage();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    // The dot was lit before the failure, so this shows that an error is not taken for an answer
    // with no new messages.
    EXPECT_FALSE(centre->vEnterpriseNewMessage()->isHidden());
}

TEST_F(MessageCentreTest, TheAnnouncementListPagesAndClearsARowsNewTagWhenOpened)
{
    loginLi();
    auto *list = AnnouncementController::loadFromSB();
    ScreenStage view(list);
    TableView *table = list->tableView();
    // The account has 25 announcements: a first page of 20 with the footer still offering more,
    // then 5 more, after which the footer hides.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    EXPECT_TRUE(list->navigationItem()->rightBarButtonItem()) << "the search button";
    view.save(QStringLiteral("announcement_list.png"));

    // Newest first; read ones without the tag.
    auto *first = qobject_cast<AnnouncementCell *>(cellAt(table, IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->lblNewTag()->isHidden());
    EXPECT_FALSE(first->lblTitle()->text().isEmpty());
    // The tag starts at least 8 to the right of the title's end; the 0.01 leaves room for rounding
    // in the layout.
    EXPECT_GE(first->lblNewTag()->frame().left(), first->lblTitle()->frame().right() + 8 - 0.01);

    list->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 25; }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    // The cursor is the list item's id, not the announcement's. Row 0 opens announcement 9025 and
    // row 24 is 9001, so counting down by one, the twentieth row is 9006, while the cursor sent is
    // 6.
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/getAnnouncements")).queryItemValue(QStringLiteral("last_item_id")),
              QStringLiteral("6"));
    auto *read = qobject_cast<AnnouncementCell *>(cellAt(table, IndexPath::forRow(24, 0)));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->lblNewTag()->isHidden()) << "announcement 9001 was read";

    // Opening a row clears its tag on this page only and opens the announcement's page.
    tapRow(table, IndexPath::forRow(0, 0));
    view.stage.settle();
    auto *detail = qobject_cast<AnnouncementDetailController *>(view.top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->announcement_id().toLongLong(), 9025);
    // The page fetches the announcement, which the service counts as its reading.
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("notice/detail")) > 0; }, 30000));
    view.back();
    // The cell is fetched again because the table may have rebuilt or reused its cells while the
    // other page was on top.
    first = qobject_cast<AnnouncementCell *>(cellAt(table, IndexPath::forRow(0, 0)));
    EXPECT_TRUE(first->lblNewTag()->isHidden());
    // So the next first page keeps it read.
    const int listed = received(QStringLiteral("announcement/getAnnouncements"));
    list->loadData();
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/getAnnouncements")) > listed; }));
    view.stage.settle();
    // The hidden tag alone proves nothing, as the tap had already cleared it. The drop from 25
    // rows to 20 shows that the new first page has replaced the list. The cell may be missing
    // while this polls, hence the null check.
    ASSERT_TRUE(waitUntil([&] {
        auto *cell = qobject_cast<AnnouncementCell *>(cellAt(table, IndexPath::forRow(0, 0)));
        return table->numberOfRows(0) == 20 && cell && cell->lblNewTag()->isHidden();
    }));

    // A failure shows nothing and changes nothing; an empty answer shows the hint.
    answerAccount("GET", QStringLiteral("announcement/getAnnouncements"), 500,
                  QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器内部错误")}});
    AnswerCache::clear();
    const int asked = received(QStringLiteral("announcement/getAnnouncements"));
    list->loadData();
    // A failure leaves no visible change to wait for, so the test waits for the request itself,
    // settles, and then checks that the 20 rows are still there.
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/getAnnouncements")) > asked; }));
    view.stage.settle();
    EXPECT_EQ(table->numberOfRows(0), 20);
    EXPECT_TRUE(errors().isEmpty());
    // An empty array is a success, unlike the 500 before it: here the rows must go and the hint
    // take their place.
    answerAccount("GET", QStringLiteral("announcement/getAnnouncements"), 200, QJsonArray());
    list->loadData();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 0; }));
    EXPECT_TRUE(showsText(table->backgroundView(), QStringLiteral("暂时没有内容")));
}

TEST_F(MessageCentreTest, SystemMessagesMergeTheServersListWithTheDueTodosNewestFirst)
{
    // This week's Sunday, so that the server's to-dos of the last days read as recent.
    const QDate today = QDate::currentDate();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) moves on 4 days and a
    // Sunday stays where it is.
    const QDate sunday = today.addDays(7 - today.dayOfWeek());
    const auto sundayAt = [sunday](int hour, int minute) { return QDateTime(sunday, QTime(hour, minute)); };
    // One minute before the weekly to-do's window opens, so the first list holds the server's
    // to-dos alone.
    setNow(sundayAt(19, 59));
    loginLi();
    // Comes after the login because local to-dos are kept in a file under the user's own path.
    TodoManager::shareTodoManager()->setupLocalNotifications();
    auto *screen = TodoController::loadFromSB();
    ScreenStage view(screen);
    TableView *table = screen->tableView();
    // Five to-dos, each followed by its separator: to-dos on the even rows 0 to 8, separators on
    // the odd ones.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 10; }));
    // A separator under each to-do; newest release first, the undated one last.
    QDateTime previous;
    for (int row = 0; row < 10; ++row) {
        KWCellObject *object = screen->model()->objectAtIndexPath(IndexPath::forRow(row, 0));
        if (row % 2) {
            EXPECT_TRUE(qobject_cast<LineObject *>(object)) << row;
            continue;
        }
        TodoModel *todo = todoAt(screen, row);
        ASSERT_TRUE(todo) << row;
        // Row 0 has nothing to be compared with, and an undated to-do has no time to compare; the
        // check after the loop pins the undated one to row 8, the last to-do.
        if (row > 0 && todo->release_time.isValid()) {
            EXPECT_LE(todo->release_time, previous) << row;
        }
        previous = todo->release_time;
    }
    EXPECT_FALSE(todoAt(screen, 8)->release_time.isValid());
    auto *cell = qobject_cast<NotificationCell *>(cellAt(table, IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->lblNotiType()->text(), todoAt(screen, 0)->title);
    EXPECT_EQ(cell->lblNotiContent()->text(), todoAt(screen, 0)->content);
    // The separators run across the window, as far from its right edge as from its left.
    auto *separator = qobject_cast<LineCell *>(cellAt(table, IndexPath::forRow(1, 0)));
    ASSERT_TRUE(separator);
    ASSERT_TRUE(OnWindow::shown(separator->line()));
    const QRect line = OnWindow::areaOf(separator->line());
    EXPECT_EQ(line.left(), 10);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a window 375
    // wide, a line from 10 to 364 leaves 375 - 1 - 364 = 10 on the right, the same as on the left.
    EXPECT_EQ(separator->window()->width() - 1 - line.right(), line.left()) << "ends at " << line.right();
    view.save(QStringLiteral("system_messages.png"));

    // While shown, every minute merges again without a request: the weekly to-do comes once
    // its window opens.
    const int asked = received(QStringLiteral("account/getTodoList"));
    ASSERT_TRUE(screen->readTodoTimer());
    setNow(sundayAt(20, 0));
    // Moving the stage's clock fires the timer without real waiting. The merge uses data already
    // held, so the count is checked straight away: 10 rows plus the weekly to-do and its separator
    // make 12.
    view.stage.clock().advance(TodoController::kMergeInterval);
    ASSERT_EQ(table->numberOfRows(0), 12);
    EXPECT_EQ(todoTitles(screen).count(QStringLiteral("学习跟踪")), 1);
    EXPECT_EQ(received(QStringLiteral("account/getTodoList")), asked);

    // Not while another page covers it.
    view.navigation->pushViewController(new ViewController, false);
    view.stage.settle();
    EXPECT_FALSE(screen->readTodoTimer());
    // A finish time inside this evening's window takes the weekly to-do off the list. If the timer
    // still ran under the covering page, one of the three intervals would merge and the count
    // would fall below 12.
    TodoManager::shareTodoManager()->todoArray.first()->finishDate = sundayAt(20, 30);
    view.stage.clock().advance(TodoController::kMergeInterval * 3);
    EXPECT_EQ(table->numberOfRows(0), 12);
    // Moved back to before the window opened, so the to-do is due again when the screen returns
    // and lists once more.
    TodoManager::shareTodoManager()->todoArray.first()->finishDate = sundayAt(19, 0);
    view.navigation->popViewControllerAnimated(false);
    view.stage.settle();
    ASSERT_TRUE(screen->readTodoTimer());
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 12; }));
}

TEST_F(MessageCentreTest, NoTodoOfEitherKindShowsTheHint)
{
    loginWang();
    auto *screen = TodoController::loadFromSB();
    ScreenStage view(screen);
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("account/getTodoList")) == 1; }));
    // A table that is still waiting for its answer has no rows either. The background view is
    // awaited first, so that the zero below means an empty answer.
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->backgroundView() != nullptr; }));
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    EXPECT_TRUE(showsText(screen->tableView()->backgroundView(), QStringLiteral("暂时没有内容")));
}

TEST_F(MessageCentreTest, ATapMarksOrFinishesTheTodoAndOpensItsPage)
{
    // Sunday at 21:00, inside the weekly window, so the list starts with 12 rows. The time stands
    // still, which lets the stored finish date be compared exactly further down.
    setNow(juneDay(2, 21));
    const UserModel::Ptr li = loginLi();
    TodoManager::shareTodoManager()->setupLocalNotifications();
    ScreenHooks::shared().courseList = [](int type) {
        return new ControllerTest::LoggingScreen(QStringLiteral("课程列表%1").arg(type), nullptr);
    };
    auto *screen = TodoController::loadFromSB();
    ScreenStage view(screen);
    TableView *table = screen->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 12; }));
    // Looks a row up by its content, and is called anew before each tap because removals and
    // reloads shift the rows. It gives -1 when there is no match, so the result must be checked
    // before it is used in a tap.
    const auto rowOf = [&](const QString &content) {
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            if (TodoModel *todo = todoAt(screen, row); todo && todo->content == content)
                return row;
        }
        return -1;
    };

    // The weekly to-do: finished here, its row gone at once, its page opened.
    int row = rowOf(QStringLiteral("快来看看您本周的学习情况吧"));
    ASSERT_GE(row, 0);
    tapRow(table, IndexPath::forRow(row, 0));
    // Read before settling, as the row has to go within the tap itself. That leaves 11 rows for
    // the moment; the reload on return rebuilds the list as 10, five to-dos with their separators.
    EXPECT_EQ(table->numberOfRows(0), 11) << "the to-do's row; its separator stays";
    view.stage.settle();
    EXPECT_TRUE(qobject_cast<RankingController *>(view.top()));
    EXPECT_TRUE(view.top()->hidesBottomBarWhenPushed());
    view.back();
    // Read back from disk into a separate manager, so this proves that the finish was saved and
    // not merely set on the shared manager's copy.
    const auto stored = TodoManager::loadFromFile(li->userResPath(TodoManager::kFileName));
    ASSERT_EQ(stored->todoArray.size(), 1);
    EXPECT_EQ(stored->todoArray.first()->finishDate, juneDay(2, 21));
    // Coming back lists again: not the weekly to-do, until next Sunday.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 10; }));
    EXPECT_EQ(todoTitles(screen).count(QStringLiteral("学习跟踪")), 0);

    // A server to-do with an id: the read mark goes out, the page opens at once, and the
    // list comes again without it.
    const int reads = received(QStringLiteral("announcement/readAnnouncement"));
    row = rowOf(QStringLiteral("您有新的学习任务，请按时完成"));
    ASSERT_GE(row, 0);
    tapRow(table, IndexPath::forRow(row, 0));
    // Checked without waiting, as the page must not depend on the answer to the read mark; the
    // row's disappearance, which does, is awaited below.
    EXPECT_EQ(view.top()->title(), QStringLiteral("课程列表0"));
    EXPECT_FALSE(view.top()->hidesBottomBarWhenPushed());
    ASSERT_TRUE(waitUntil([&] { return rowOf(QStringLiteral("您有新的学习任务，请按时完成")) < 0; }));
    EXPECT_EQ(received(QStringLiteral("announcement/readAnnouncement")), reads + 1);
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/readAnnouncement")).queryItemValue(QStringLiteral("announcement_id")),
              QStringLiteral("18"));
    view.back();

    // Without an id nothing is sent; without a welfare page nothing opens. An unknown action
    // and type do nothing either.
    for (const QString &content : {QStringLiteral("您有未领取的福利，快去福利池看看吧"), QStringLiteral("新版本中才能打开的消息")}) {
        row = rowOf(content);
        ASSERT_GE(row, 0);
        tapRow(table, IndexPath::forRow(row, 0));
        view.stage.settle();
        EXPECT_EQ(view.top(), screen) << content.toStdString();
    }
    EXPECT_EQ(received(QStringLiteral("announcement/readAnnouncement")), reads + 1);

    // A failed read mark says so and keeps the row.
    answerAccount("GET", QStringLiteral("announcement/readAnnouncement"), 500,
                  QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器内部错误")}});
    row = rowOf(QStringLiteral("公司发布了新的公告，请及时查看"));
    ASSERT_GE(row, 0);
    tapRow(table, IndexPath::forRow(row, 0));
    ASSERT_TRUE(waitUntil([&] { return errors().contains(QStringLiteral("服务器内部错误")); }));
    EXPECT_GE(rowOf(QStringLiteral("公司发布了新的公告，请及时查看")), 0);
    // The page opens even though the mark failed: the error costs the user the mark, not the
    // announcement.
    auto *detail = qobject_cast<AnnouncementDetailController *>(view.top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->announcement_id().toLongLong(), 9025);
}

TEST_F(MessageCentreTest, EachTransactionTypeOpensItsPageWithItsBottomBar)
{
    ScreenHooks::shared().courseList = [](int type) {
        return new ControllerTest::LoggingScreen(QStringLiteral("课程列表%1").arg(type), nullptr);
    };
    ScreenHooks::shared().welfare = [] { return new ControllerTest::LoggingScreen(QStringLiteral("福利"), nullptr); };
    // A page by its class, or by its title for the pages the hooks open.
    const struct
    {
        qint64 type;
        // Null means that the type opens no page; for those entries the bottom-bar value is not
        // checked.
        const char *page;
        bool hidesBottomBar;
    } cases[] = {
        {1, "AnnouncementDetailController", true},
        {2, "课程列表0", false},
        {3, "福利", true},
        {5, "ReportHomeController", false},
        {6, "RankingController", true},
        {7, "RecommendController", true},
        {8, "LearningPlanController", true},
        {4, nullptr, true},
        {0, nullptr, true},
        {9, nullptr, true},
    };
    for (const auto &c : cases) {
        auto todo = TodoModel::create();
        todo->transaction_type = c.type;
        todo->transaction_id = QStringLiteral("9003");
        // Starts as the opposite of the expected value, so pageForTodo has to write it. For type
        // 1, which expects true, it starts false, and a call that left it alone would fail the
        // check.
        bool hides = !c.hidesBottomBar;
        ViewController *page = TodoController::pageForTodo(*todo, &hides);
        if (!c.page) {
            EXPECT_FALSE(page) << c.type;
            continue;
        }
        ASSERT_TRUE(page) << c.type;
        const QString name = QString::fromUtf8(c.page);
        // The course list and welfare pages come from the hooks and share one class, so they are
        // recognised by title, the others by their exact class name.
        EXPECT_TRUE(QLatin1String(page->metaObject()->className()) == name || page->title() == name) << c.type;
        EXPECT_EQ(hides, c.hidesBottomBar) << c.type;
        // The to-do's transaction id, given as text, must reach the page as the announcement to
        // show.
        if (auto *detail = qobject_cast<AnnouncementDetailController *>(page)) {
            EXPECT_EQ(detail->announcement_id().toLongLong(), 9003);
        }
        // The page was never pushed onto a stack, so the test has to free it.
        delete page;
    }
    // A wire type 4 arrives as 8, the learning plans.
    EXPECT_EQ(TodoModel::transactionTypeFromWire(4), 8);
}
