/*
 * Tests course search at three levels: the stored keyword history, the manager that pages through
 * results, and the screen that uses both. The history is a shared object backed by a file of the
 * logged-in user, so the fixture drops the shared object around each test, and the first test
 * reads the file back through loadFromFile. The manager keeps its place between calls in
 * lastItemID, resultsArray and hasMoreData. The screen test is one long session: each step starts
 * from the keywords, field text and results that the steps before it left, so their order matters.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "core/model/ObjectArchiver.h"
#include "endpoints/CourseDevData.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/SearchHistoryModel.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/data/OpenCourseNewModel.h"
#include "training/data/OpenCourseSearchHistoryManager.h"
#include "training/data/OpenCourseSearchManager.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/OpenCourseSearchController.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Flattens the history to its keywords in stored order, so one comparison covers content, order
// and count.
QStringList keywordsOf(const OpenCourseSearchHistoryManager::Ptr &history)
{
    QStringList keywords;
    for (const SearchHistoryModel::Ptr &entry : history->searchHistoryArray)
        keywords << entry->keyword;
    return keywords;
}

} // namespace

class OpenCourseSearch : public TrainingTest
{
protected:
    void SetUp() override
    {
        TrainingTest::SetUp();
        // The shared history outlives a test, so it is dropped before and after; otherwise
        // keywords held in memory could reach the next test.
        OpenCourseSearchHistoryManager::dropShared();
    }
    void TearDown() override
    {
        OpenCourseSearchHistoryManager::dropShared();
        // The first test fixes the clock and leaves it to this line to put it back.
        DateFormat::setClock({});
        TrainingTest::TearDown();
    }
};

TEST_F(OpenCourseSearch, TheHistoryKeepsTwentyKeywordsNewestFirstForEachUserAcrossRestarts)
{
    const UserModel::Ptr li = loginLi();
    auto history = OpenCourseSearchHistoryManager::shareSearchHistoryManager();
    for (int i = 1; i <= 21; ++i)
        history->updateSearchHistoryWithKeyword(QStringLiteral("词%1").arg(i));
    QStringList expected;
    // Runs from 21 down to 2: twenty keywords, newest first, with 词1 pushed out.
    for (int i = 21; i >= 2; --i)
        expected << QStringLiteral("词%1").arg(i);
    EXPECT_EQ(keywordsOf(history), expected) << "a 21st keyword pushes out the oldest";
    history->updateSearchHistoryWithKeyword(QStringLiteral("词5"));
    // Removed and put in front, so the expected list still holds twenty entries and no duplicate.
    expected.removeAll(QStringLiteral("词5"));
    expected.prepend(QStringLiteral("词5"));
    EXPECT_EQ(keywordsOf(history), expected) << "a keyword searched again moves to the front";

    // Read back as a restart would, from the user's own file.
    const QString file = li->userResPath(OpenCourseSearchHistoryManager::kFileName);
    // Loads a separate object from disk, so the check does not lean on what the shared one holds
    // in memory.
    EXPECT_EQ(keywordsOf(OpenCourseSearchHistoryManager::loadFromFile(file)), expected);
    EXPECT_FALSE(reachesBeyondOwner(file));

    // Another user sees a history of their own; the first user's file stays where it was.
    logout(li);
    const UserModel::Ptr wang = loginWang();
    // The shared manager is asked for again after the login, because history still refers to the
    // first user's object.
    EXPECT_TRUE(OpenCourseSearchHistoryManager::shareSearchHistoryManager()->searchHistoryArray.isEmpty());
    OpenCourseSearchHistoryManager::shareSearchHistoryManager()->updateSearchHistoryWithKeyword(QStringLiteral("王的词"));
    EXPECT_TRUE(QFile::exists(file));
    logout(wang);
    loginLi();
    // Covers both directions: the second user's keyword did not get in, and the first user's order
    // survived the change of login.
    EXPECT_EQ(keywordsOf(OpenCourseSearchHistoryManager::shareSearchHistoryManager()), expected);

    // A missing, corrupt or foreign file is an empty history, replaced by the next write.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {{"corrupt", QByteArrayLiteral("<plist><dict><key>searchHistoryArray")},
                 {"foreign", QByteArrayLiteral("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>")}};
    for (const auto &f : files) {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(f.bytes);
        // Closing writes out buffered bytes, so loadFromFile reads the whole of the broken file.
        broken.close();
        auto loaded = OpenCourseSearchHistoryManager::loadFromFile(file);
        EXPECT_TRUE(loaded->searchHistoryArray.isEmpty()) << f.name;
        // The update writes the file as well as the array, which the reload on the next line
        // proves.
        loaded->updateSearchHistoryWithKeyword(QStringLiteral("新词"));
        EXPECT_EQ(keywordsOf(OpenCourseSearchHistoryManager::loadFromFile(file)), QStringList{QStringLiteral("新词")}) << f.name;
    }

    // Keywords older than thirty days go; one exactly that old stays.
    const QDateTime now(QDate(2026, 6, 30), QTime(12, 0));
    auto aged = OpenCourseSearchHistoryManager::loadFromFile(file);
    // Clears the keyword left by the loop above, so that the three aged entries are the whole
    // history.
    aged->searchHistoryArray.clear();
    // Ages one second over the limit, exactly on it and zero. Each age is also the keyword, so the
    // final comparison shows directly which entries survived.
    for (qint64 age : {OpenCourseSearchHistoryManager::overdueSeconds + 1, OpenCourseSearchHistoryManager::overdueSeconds, qint64(0)}) {
        auto entry = SearchHistoryModel::objectWithKeyword(QString::number(age));
        entry->saveDate = now.addSecs(-age);
        aged->searchHistoryArray.append(entry);
    }
    // The lambda copies now, so ages are measured from the very moment used for the save dates;
    // with the running clock the entry on the limit would be unpredictable.
    DateFormat::setClock([now] { return now; });
    aged->deleteOverDueSearchHisotry();
    EXPECT_EQ(keywordsOf(aged), (QStringList{QString::number(OpenCourseSearchHistoryManager::overdueSeconds), QStringLiteral("0")}));
}

TEST_F(OpenCourseSearch, SearchesPageByTheLastCourseIdAndAskAFailedPageAgain)
{
    loginLi();
    OpenCourseSearchManager manager;
    // Every description of the catalogue holds the word: more than a page of results.
    manager.keyword = QStringLiteral("本课程");
    // Counts successful pages. A failed request leaves it alone, so waiting for the next number
    // waits for a real page.
    int pages = 0;
    const auto onPage = [&](const OpenCourseSearchManager::Rows &) { ++pages; };
    manager.startSearchOnSuccess(onPage, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pages == 1; }));
    ASSERT_EQ(manager.resultsArray.size(), 20);
    EXPECT_TRUE(manager.hasMoreData);
    // Index 19 is the last row of a full page of 20, and its course id is the position sent for
    // the next page.
    const qint64 twentieth = manager.resultsArray.at(19)->course_id;
    EXPECT_EQ(manager.lastItemID, twentieth);
    // A first page asks from 0, which stands for no earlier row.
    EXPECT_EQ(lastQuery(QStringLiteral("openCourse/search")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));

    faults().setFault(QStringLiteral("openCourse/search"), CourseDevData::FaultKind::ServerError);
    // Empty until the failure callback runs, so it serves as the sign of arrival too.
    ErrorInfoPtr failure;
    manager.loadMoreSearchResultsOnSuccess(onPage, [&](RequestOperation *, const ErrorInfoPtr &error) { failure = error; });
    ASSERT_TRUE(waitUntil([&] { return failure != nullptr; }));
    // The position must not move on a failure, or the next request would skip the page that was
    // lost.
    EXPECT_EQ(manager.lastItemID, twentieth);
    // Cleared before the retry, which would otherwise meet the same fault.
    faults().clearFaults();
    manager.loadMoreSearchResultsOnSuccess(onPage, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pages == 2; }));
    EXPECT_EQ(lastQuery(QStringLiteral("openCourse/search")).queryItemValue(QStringLiteral("last_item_id")), QString::number(twentieth));
    // The second page is appended to the first: 20 and 20.
    EXPECT_EQ(manager.resultsArray.size(), 40);

    // A new search starts from the first page again and replaces the rows.
    manager.keyword = QStringLiteral("礼仪");
    manager.startSearchOnSuccess(onPage, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pages == 3; }));
    // The position from the previous keyword is forgotten along with its rows.
    EXPECT_EQ(lastQuery(QStringLiteral("openCourse/search")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    // Fewer than 20 rows is a short page, which is what turns hasMoreData off.
    EXPECT_LT(manager.resultsArray.size(), 20);
    EXPECT_FALSE(manager.hasMoreData);
    for (const auto &row : manager.resultsArray)
        EXPECT_TRUE(row->course_name.contains(QStringLiteral("礼仪"))) << row->course_name.toStdString();
}

TEST_F(OpenCourseSearch, TheScreenTrimsRecordsAndPagesItsSearchesAndShowsTheHistoryWhenCleared)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *search = OpenCourseSearchController::loadFromSB();
    NavigationController *navigation = push(stage, search);
    TableView *table = search->tableView();
    TextField *field = search->searchTextFiel();
    auto history = OpenCourseSearchHistoryManager::shareSearchHistoryManager();
    // The keyword is added behind the screen's back, so the screen is told to show the history
    // again.
    history->updateSearchHistoryWithKeyword(QStringLiteral("管理"));
    search->showSearchHistory();
    EXPECT_TRUE(search->isShowHistory());
    EXPECT_EQ(table->numberOfRows(0), 1);
    EXPECT_TRUE(ScrollViewRefresh::isHeaderHidden(table)) << "no pull-down over the history";

    // A blank keyword sends and records nothing.
    field->setText(QStringLiteral(" \t "));
    // A click on the button runs the path a user takes, including the trimming and the blank
    // check.
    UiTest::click(search->searchBtn());
    EXPECT_EQ(errors(), QStringList{QStringLiteral("请输入搜索关键字")});
    EXPECT_EQ(trainingCount(QStringLiteral("openCourse/search")), 0);
    EXPECT_EQ(keywordsOf(history), QStringList{QStringLiteral("管理")});

    // Blanks around a keyword are taken off, in the field too; it is recorded before any answer.
    faults().setFault(QStringLiteral("openCourse/search"), CourseDevData::FaultKind::Delay, 300);
    field->setText(QStringLiteral("  本课程\t"));
    UiTest::click(search->searchBtn());
    // The delayed answer is still out, so these checks see what the click did by itself: trimmed
    // field, recorded keyword, progress text.
    EXPECT_EQ(field->text(), QStringLiteral("本课程"));
    EXPECT_EQ(keywordsOf(history), (QStringList{QStringLiteral("本课程"), QStringLiteral("管理")}));
    EXPECT_EQ(m_progressTexts->value(0), QStringLiteral("搜索中..."));
    // The screen leaves the history when the results come, so this flag marks the arrival.
    ASSERT_TRUE(waitUntil([&] { return !search->isShowHistory(); }));
    faults().clearFaults();
    EXPECT_EQ(table->numberOfRows(0), 20);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table)) << "a full page may have more";
    EXPECT_FALSE(ScrollViewRefresh::isHeaderHidden(table));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("open_course_search_results.png"))));

    search->loadMoreReslut();
    // The results grow from 20 to 40, and the next page takes them past 40 but is short, which
    // hides the footer.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 40; }));
    search->loadMoreReslut();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) > 40; }));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table)) << "a short page ends the results";

    // A result opens its course.
    const qint64 first = search->searchMgr()->resultsArray.first()->course_id;
    table->delegate()->didSelectRow(table, IndexPath::forRow(0, 0));
    stage.settle();
    auto *detail = qobject_cast<OpenCourseDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->courseId, QString::number(first));
    // Back to the search screen without animation, because the following steps work on it.
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // A pull-down with the field emptied says so and stops spinning.
    field->setText(QString());
    ScrollViewRefresh::headerBeginRefreshing(table);
    // The last message is the one that counts, as the blank keyword near the start already caused
    // the same text.
    EXPECT_EQ(errors().constLast(), QStringLiteral("请输入搜索关键字"));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table));

    // The field's clear button goes back to the history.
    field->setText(QStringLiteral("本课程"));
    // The clear button shows while a field with text is being edited, so the text, the focus and
    // the layout come first; the assertion stops the test if the button is not there to click.
    field->becomeFirstResponder();
    field->layoutIfNeeded();
    ASSERT_FALSE(field->clearButton()->isHidden());
    UiTest::click(field->clearButton());
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(search->isShowHistory());
    // Two rows for the two recorded keywords, 本课程 and 管理; the blank one left none.
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_TRUE(search->noResultView()->isHidden());
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("open_course_search_history.png"))));

    // A failed search goes back to the history, keeping the keyword recorded.
    faults().setFault(QStringLiteral("openCourse/search"), CourseDevData::FaultKind::ServerError);
    // Searches a keyword of the history again, which moves 管理 back to the front even though the
    // search fails.
    search->researchHistory(QStringLiteral("管理"));
    // Earlier messages are about a blank keyword, so the wait ends when the server's error becomes
    // the last one.
    ASSERT_TRUE(waitUntil([&] { return errors().constLast() == QStringLiteral("服务器内部错误"); }));
    EXPECT_TRUE(search->isShowHistory());
    // The table has to take taps again after a failure, or the history would be visible but
    // unusable.
    EXPECT_TRUE(table->isUserInteractionEnabled());
    EXPECT_EQ(keywordsOf(history), (QStringList{QStringLiteral("管理"), QStringLiteral("本课程")}));
    EXPECT_EQ(table->numberOfRows(0), 2);

    // No result: the no-result view.
    faults().clearFaults();
    field->setText(QStringLiteral("没有这门课"));
    search->searchCourse();
    // With no rows to count, the appearance of the no-result view is the sign that the answer
    // came.
    ASSERT_TRUE(waitUntil([&] { return !search->noResultView()->isHidden(); }));
    // An empty result stays in the results state, unlike a failed search, which returns to the
    // history.
    EXPECT_FALSE(search->isShowHistory());
}
