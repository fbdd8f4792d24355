/*
 * Drives the announcement search from the list's search button to the result rows, the detail page
 * and the kept history. The first test fills a single cell by hand and checks how a title is cut
 * and coloured around its keyword. The others go through the fixture: openSearch must come first
 * because it sets the pointers that the helpers read, and the result table may be asked for only
 * after a search has been accepted. Network answers arrive later, so checks on rows wait for them,
 * while checks on the page turn let the transition run out first. Clock, login and keyword history
 * are shared state, and the steps inside a test build on one another.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "endpoints/HomeDevData.h"
#include "exam/screens/AnnouncementDetailController.h"
#include "home/screens/AnnouncementCell.h"
#include "home/screens/AnnouncementCellObject.h"
#include "home/screens/AnnouncementController.h"
#include "home/screens/AnnouncementHistoryCell.h"
#include "home/screens/AnnouncementHistoryController.h"
#include "home/screens/AnnouncementHistoryHeaderSection.h"
#include "home/screens/AnnouncementResultController.h"
#include "home/screens/AnnouncementSearchController.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/view/ViewMetrics.h"
#include "training/data/AnnouncementManager.h"

#include <QTest>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// A character without a colour gives an invalid QColor, which never equals the green the tests
// expect, so a missing highlight fails the comparison instead of passing by chance.
QColor highlightAt(const AttributedString &text, qsizetype at)
{
    return text.attributesAt(at).foregroundColor.value_or(QColor());
}

// Looks at the runs instead of one position, so a colour anywhere in the text counts, including
// one at a place where it isn't expected.
bool anyHighlight(const AttributedString &text)
{
    for (const AttributedString::Run &run : text.runs()) {
        if (run.attributes.foregroundColor)
            return true;
    }
    return false;
}

// Keeps the page under test and its neighbours at hand. The three pointers are null until
// openSearch has run.
class AnnouncementSearchTest : public HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // A fixed start time that the tests later move on by a second between searches, so that
        // two keywords are never recorded at the same moment.
        setNow(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        loginLi();
    }

    // The search page pushed from the announcement list's search button.
    void openSearch()
    {
        list = AnnouncementController::loadFromSB();
        navigation = new NavigationController(list);
        stage.setRoot(navigation);
        stage.settle();
        // Goes through the real bar button, so the way from the list to the search page is tested
        // as well. The list has to be settled in the stage before its button is pressed.
        qobject_cast<Button *>(list->navigationItem()->rightBarButtonItem()->customView())
            ->sendActionsForControlEvents(Control::TouchUpInside);
        stage.settle(0.5);
        // The cast gives null if the button led to some other page, and the assertion below
        // reports that before a test uses the pointer.
        search = qobject_cast<AnnouncementSearchController *>(navigation->topViewController());
        ASSERT_TRUE(search);
    }
    void typeAndPress(const QString &text)
    {
        // The text is set from code as it stands, blanks included, so that trimming is left to the
        // page.
        search->txtSearch()->setText(text);
        search->btnSearch()->sendActionsForControlEvents(Control::TouchUpInside);
        // Waits a tenth of a second longer than the page turn, so callers see the page that has
        // stayed and not the two in motion.
        stage.settle(AnnouncementSearchController::kTransitionDuration + 0.1);
    }
    // The key goes to the editor inside the field, the way a real key press arrives, and not to a
    // method of the page.
    void pressReturn() { QTest::keyClick(search->txtSearch()->editorWidget(), Qt::Key_Return); }
    // Needs an accepted search: resultVC() is null before that, as after a blank keyword, and this
    // call would go through the null pointer.
    TableView *results() const { return search->resultVC()->tableView(); }
    TableView *history() const { return search->historyVC()->tableView(); }
    // Whether every row of the results came for the keyword, and there are `rows` of them.
    bool showsResultsOf(const QString &keyword, int rows) const
    {
        // The null check has to stay in front, because results() reads through resultVC(). That
        // lets callers poll this method before there is a result page.
        if (!search->resultVC() || results()->numberOfRows(0) != rows)
            return false;
        for (int row = 0; row < rows; ++row) {
            // Each row carries the keyword it was fetched for, so a row left over from an earlier
            // search is noticed even when the number of rows is right.
            auto *object = qobject_cast<AnnouncementCellObject *>(
                search->resultVC()->model()->objectAtIndexPath(IndexPath::forRow(row, 0)));
            if (!object || object->keyWord != keyword)
                return false;
        }
        return true;
    }
    void save(const QString &name) { EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(name))); }

    Stage stage;
    NavigationController *navigation = nullptr;
    AnnouncementController *list = nullptr;
    AnnouncementSearchController *search = nullptr;
};

} // namespace

// Runs one table of titles through a cell without any page or network, which leaves the cut and
// the colour as the only things that vary.
TEST(AnnouncementRow, ASearchResultShowsTheTitleFromJustBeforeAFarKeywordAndColoursIt)
{
    // Ten different characters repeated to a hundred, long enough for the pieces taken below. None
    // of them occurs in the keyword, so the keyword is found at just one place.
    const QString filler = QStringLiteral("甲乙丙丁戊己庚辛壬癸").repeated(10);
    // The keyword starts at index 60, after 60 characters of filler, and the title has 60 + 2 + 20
    // = 82 characters.
    const QString far = filler.left(60) + QStringLiteral("培训") + filler.left(20);
    // The same title with the keyword three characters earlier, at index 57, which is still shown
    // whole.
    const QString near = filler.left(57) + QStringLiteral("培训") + filler.left(20);
    const struct
    {
        const char *what;
        QString title;
        QString keyword;
        QString shown;
        // Where the first coloured character stands in the shown text, not in the title; -1 means
        // nothing may be coloured. For the keyword at 60 the text is cut at 58, so three dots and
        // two filler characters come first and the colour starts at 3 + 2 = 5.
        qsizetype colouredAt;
    } cases[] = {
        {"keyword at 60", far, QStringLiteral("培训"), QStringLiteral("...") + far.mid(58), 5},
        {"keyword at 57", near, QStringLiteral("培训"), near, 57},
        {"another letter case", QStringLiteral("Office 安全通知"), QStringLiteral("office"), QStringLiteral("Office 安全通知"), 0},
        {"keyword not in the title", QStringLiteral("员工体检时间调整"), QStringLiteral("考勤"), QStringLiteral("员工体检时间调整"), -1},
        {"no keyword", QStringLiteral("员工体检时间调整"), QString(), QStringLiteral("员工体检时间调整"), -1},
    };
    // One cell serves every case, as a table reuses its cells. A colour left from an earlier case
    // would show up in the later ones that expect none.
    AnnouncementCell cell;
    cell.awakeFromNib();
    for (const auto &c : cases) {
        auto result = AnnouncementSearchModel::create();
        result->title = c.title;
        result->announcementTypeName = QStringLiteral("人事通知");
        result->publishTime = QStringLiteral("2026-11-30 08:05");
        // Already read, which is why the tag is expected to be hidden further down.
        result->readStatus = 1;
        // Tells a null string from an empty one: the last case passes QString() and so takes the
        // call without a keyword.
        const auto row = c.keyword.isNull() ? AnnouncementCellObject::objectWithAnnouncementSearch(result)
                                            : AnnouncementCellObject::objectWithAnnouncementSearch(result, c.keyword);
        cell.shouldUpdateCellWithObject(row.get());
        EXPECT_EQ(cell.lblContent()->text(), c.shown) << c.what;
        // Compares both ways: a missing colour fails where one is due, and a stray colour fails
        // where none is.
        EXPECT_EQ(anyHighlight(cell.lblContent()->attributedText()), c.colouredAt >= 0) << c.what;
        if (c.colouredAt >= 0) {
            EXPECT_EQ(highlightAt(cell.lblContent()->attributedText(), c.colouredAt), QColor(40, 155, 98)) << c.what;
            // The last character of the keyword, so the colour has to cover its whole length. With
            // the colour at 5 and two characters that is index 6; for "office" at 0 it is index 5.
            EXPECT_EQ(highlightAt(cell.lblContent()->attributedText(), c.colouredAt + c.keyword.size() - 1),
                      QColor(40, 155, 98))
                << c.what;
        }
        EXPECT_EQ(cell.lblTitle()->text(), QStringLiteral("人事通知"));
        EXPECT_EQ(cell.lblTime()->text(), QStringLiteral("2026-11-30 08:05")) << "as sent";
        EXPECT_TRUE(cell.lblNewTag()->isHidden());
        // The height follows the content: the background ends one unit below the line, however
        // long the title was.
        EXPECT_DOUBLE_EQ(ViewMetrics::height(cell.vBackground()), ViewMetrics::bottom(cell.vLine()) + 1);
    }
    // A to-do row: its title and text, never a tag.
    auto todo = TodoModel::create();
    todo->title = QStringLiteral("学习跟踪");
    todo->content = QStringLiteral("快来看看您本周的学习情况吧");
    // Filled into the cell that has just shown search results, so the checks below also prove that
    // nothing of them remains.
    cell.shouldUpdateCellWithObject(AnnouncementCellObject::objectWithTodo(todo).get());
    EXPECT_EQ(cell.lblTitle()->text(), QStringLiteral("学习跟踪"));
    EXPECT_EQ(cell.lblContent()->text(), QStringLiteral("快来看看您本周的学习情况吧"));
    EXPECT_FALSE(anyHighlight(cell.lblContent()->attributedText()));
    EXPECT_TRUE(cell.lblNewTag()->isHidden());
}

// One long walk through a single page. The steps depend on their order: the history must be empty
// at the start, and later searches replace the results of earlier ones.
TEST_F(AnnouncementSearchTest, ASearchIsTrimmedRecordedAndShownPagedWithItsKeyword)
{
    openSearch();
    EXPECT_EQ(search->title(), QStringLiteral("搜索"));
    EXPECT_TRUE(search->txtSearch()->isFirstResponder()) << "the keyboard is up";
    EXPECT_EQ(history()->numberOfSections(), 0) << "no history, nothing at all";

    // Blank: the button says so, the return key refuses silently; nothing is recorded.
    typeAndPress(QStringLiteral("   "));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入搜索关键字"));
    // The message alone couldn't show a second box with the same words, so the number of boxes is
    // compared before and after the return key.
    const int boxes = VXProgressHUD::errorBoxCount();
    pressReturn();
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), boxes);
    EXPECT_FALSE(search->resultVC());
    EXPECT_TRUE(AnnouncementManager::shareInstance()->historys().isEmpty());

    // More than a page: twenty, then the rest after the last result's row number.
    typeAndPress(QStringLiteral("  第 "));
    // The field itself is rewritten with the trimmed keyword, and the same trimmed form goes into
    // the history.
    EXPECT_EQ(search->txtSearch()->text(), QStringLiteral("第"));
    EXPECT_FALSE(search->txtSearch()->isFirstResponder());
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), QStringList{QStringLiteral("第")});
    ASSERT_TRUE(search->showsResults());
    EXPECT_FALSE(search->historyVC()->view()->superview()) << "the history page went once the turn ended";
    // Twenty rows make a full page, so the footer for loading more is still offered.
    ASSERT_TRUE(waitUntil([&] { return showsResultsOf(QStringLiteral("第"), 20); }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(results()));
    save(QStringLiteral("announcement_search_results.png"));
    search->resultVC()->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return showsResultsOf(QStringLiteral("第"), 25); }));
    // The second request continues after row 20, and 20 + 5 = 25 rows result. Five is less than a
    // full page, so the footer goes away.
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/search")).queryItemValue(QStringLiteral("last_item_id")),
              QStringLiteral("20"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(results()));

    // A title holding the keyword far in shows from just before it.
    const QString far = homeData()->announcements.at(25 - 4).value(QStringLiteral("title")).toString();
    search->txtSearch()->setText(QStringLiteral("培训"));
    pressReturn();
    stage.settle(AnnouncementSearchController::kTransitionDuration + 0.1);
    // The row count alone could already be true with rows of the search before, so the keyword of
    // the result page is part of the condition.
    ASSERT_TRUE(waitUntil([&] { return search->resultVC()->keyword() == QStringLiteral("培训") && results()->numberOfRows(0) > 0; }));
    bool sawFar = false;
    for (int row = 0; row < results()->numberOfRows(0); ++row) {
        auto *cell = qobject_cast<AnnouncementCell *>(cellAt(results(), IndexPath::forRow(row, 0)));
        ASSERT_TRUE(cell);
        const QString shown = cell->lblContent()->text();
        if (shown.startsWith(QStringLiteral("...")))
            sawFar = true;
        // The position is looked up in the shown text, because a cut title moves the keyword away
        // from its index in the full one.
        EXPECT_EQ(highlightAt(cell->lblContent()->attributedText(), shown.indexOf(QStringLiteral("培训"))), QColor(40, 155, 98));
    }
    EXPECT_TRUE(sawFar) << far.toStdString();

    // A row opens its announcement and loses its tag.
    auto *first = qobject_cast<AnnouncementCellObject *>(search->resultVC()->model()->objectAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    const qint64 id = first->announcementSearch->announcementId;
    // Set to unread by hand, so that the 1 found after the tap must come from opening the row,
    // whatever the data said before.
    first->announcementSearch->readStatus = 0;
    tapRow(results(), IndexPath::forRow(0, 0));
    stage.settle();
    auto *detail = qobject_cast<AnnouncementDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->announcement_id().toLongLong(), id);
    EXPECT_EQ(first->announcementSearch->readStatus, 1);
    // Back to the search page, since the next steps type into it and read its table.
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // Nothing found: the hint.
    typeAndPress(QStringLiteral("没有这样的公告"));
    // Waits for the empty table together with its background, as rows of the earlier search may
    // still be there when the request goes out.
    ASSERT_TRUE(waitUntil([&] { return results()->backgroundView() && results()->numberOfRows(0) == 0; }));
    EXPECT_TRUE(showsText(results()->backgroundView(), QStringLiteral("抱歉~没有找到相关的内容")));

    // A failure says so at once; the rows stay.
    typeAndPress(QStringLiteral("第"));
    // The first page has to be in before the failing answer is set up, so that the failure meets
    // the request for the next page.
    ASSERT_TRUE(waitUntil([&] { return showsResultsOf(QStringLiteral("第"), 20); }));
    answerAccount("GET", QStringLiteral("announcement/search"), 500, QJsonObject{{QStringLiteral("message"), QStringLiteral("搜索失败")}});
    search->resultVC()->loadMoreData();
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("搜索失败"); }));
    // Still the first page: the failed request neither removed rows nor added any.
    EXPECT_EQ(results()->numberOfRows(0), 20);
}

// Guards against a slow answer overwriting a newer one, which would show rows for a keyword the
// user has already replaced.
TEST_F(AnnouncementSearchTest, AnAnswerForAKeywordNoLongerSearchedIsDropped)
{
    openSearch();
    // Both searches are under way when the first answer comes.
    search->search(QStringLiteral("培训"));
    // One second between the two searches gives them a clear order in the history, where the later
    // one is expected first.
    setNow(m_now->addSecs(1));
    search->search(QStringLiteral("通知"));
    stage.settle(AnnouncementSearchController::kTransitionDuration + 0.1);
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("announcement/search")) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return results()->numberOfRows(0) > 0; }));
    // The condition is never true, so this is simply a pause that gives a late answer the time to
    // arrive and do harm.
    waitUntil([] { return false; }, 300);
    // How many rows match isn't the point here, so the table's own count is passed in. The wait
    // above made sure it is more than zero, otherwise the check would pass on an empty table.
    int rows = results()->numberOfRows(0);
    EXPECT_TRUE(showsResultsOf(QStringLiteral("通知"), rows));
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), (QStringList{QStringLiteral("通知"), QStringLiteral("培训")}));
}

// The history is filled directly, then used, left, returned to and cleared. The count of three has
// to hold until the clearing is confirmed.
TEST_F(AnnouncementSearchTest, TheHistoryTurnsBackWhenTheFieldIsEmptiedAndClearsOnlyWhenConfirmed)
{
    openSearch();
    // Added from oldest to newest a second apart, so the table reads 培训, 考勤, 安全 from top to
    // bottom.
    for (const char *keyword : {"安全", "考勤", "培训"}) {
        setNow(m_now->addSecs(1));
        AnnouncementManager::shareInstance()->addNewlyHistory(QString::fromUtf8(keyword));
    }
    // The keywords went to the manager without the page taking part, so it is told to read them
    // again.
    search->historyVC()->reloadHistory();
    stage.settle();
    ASSERT_EQ(history()->numberOfSections(), 1);
    ASSERT_EQ(history()->numberOfRows(0), 3);
    auto *top = qobject_cast<AnnouncementHistoryCell *>(cellAt(history(), IndexPath::forRow(0, 0)));
    auto *bottom = qobject_cast<AnnouncementHistoryCell *>(cellAt(history(), IndexPath::forRow(2, 0)));
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->lblKeyword()->text(), QStringLiteral("培训"));
    EXPECT_FALSE(top->vBottomLine()->isHidden());
    EXPECT_TRUE(bottom->vBottomLine()->isHidden()) << "the last row has no line";
    ASSERT_TRUE(search->historyVC()->header());
    EXPECT_TRUE(search->historyVC()->header()->btnClear()->isEnabled());
    save(QStringLiteral("announcement_search_history.png"));

    // A tapped keyword is searched and moves to the top.
    setNow(m_now->addSecs(1));
    // Row 2 holds 安全, the oldest of the three, so its move to the top is visible.
    tapRow(history(), IndexPath::forRow(2, 0));
    stage.settle(AnnouncementSearchController::kTransitionDuration + 0.1);
    EXPECT_EQ(search->txtSearch()->text(), QStringLiteral("安全"));
    EXPECT_TRUE(search->showsResults());
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys().first(), QStringLiteral("安全"));

    // A blank left in the field keeps the results; no text at all turns back.
    search->txtSearch()->setText(QStringLiteral(" "));
    // Setting the text from code isn't typing, so the event that the page reacts to is sent by
    // hand.
    search->txtSearch()->sendActionsForControlEvents(Control::EditingChanged);
    // Gives an unwanted turn time to happen before the results are checked.
    stage.settle(1);
    EXPECT_TRUE(search->showsResults());
    search->txtSearch()->setText(QString());
    search->txtSearch()->sendActionsForControlEvents(Control::EditingChanged);
    stage.settle(AnnouncementSearchController::kTransitionDuration + 0.1);
    EXPECT_FALSE(search->showsResults());
    EXPECT_TRUE(search->historyVC()->view()->superview());
    // Still three and not four: searching 安全 again moved the entry instead of adding a second one.
    EXPECT_EQ(history()->numberOfRows(0), 3);

    // "取消" keeps the history; "确定" clears it, and the page shows nothing.
    search->historyVC()->header()->btnClear()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *confirm = AlertView::visibleAlerts().first();
    EXPECT_EQ(confirm->message(), QStringLiteral("是否清空所有搜索历史"));
    // Dismissed without animation, so that only the new alert is visible when the button is
    // pressed again.
    confirm->dismissWithClickedButtonIndex(confirm->cancelButtonIndex(), false);
    stage.settle();
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys().size(), 3);
    search->historyVC()->header()->btnClear()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    confirm = AlertView::visibleAlerts().first();
    confirm->dismissWithClickedButtonIndex(confirm->firstOtherButtonIndex(), false);
    stage.settle();
    EXPECT_TRUE(AnnouncementManager::shareInstance()->historys().isEmpty());
    EXPECT_EQ(history()->numberOfSections(), 0);
}
