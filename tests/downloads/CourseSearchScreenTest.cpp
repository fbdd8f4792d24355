/*
 * Drives the course search screen on a test stage against the development server, from typed text
 * and clicks to table rows, alerts and recorded messages. A test prepares the history first, then
 * calls open(), which the other helpers depend on; searchFor() and loadMore() each wait until the
 * screen has dealt with the answer. The screen switches between a start mode, with hot words above
 * the history, and a result mode with courses. Tests that take the network away put it back before
 * going on. The last test feeds notifications to a single result cell that is in no table.
 */
#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseNotifications.h"
#include "downloads/data/CourseSearchManager.h"
#include "downloads/screens/CourseSearchController.h"
#include "downloads/screens/CourseSearchHistoryCells.h"
#include "downloads/screens/CourseSearchHotCells.h"
#include "downloads/screens/CourseSearchResultCell.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class CourseSearchScreen : public DownloadPagesTest
{
protected:
    void SetUp() override
    {
        DownloadPagesTest::SetUp();
        data().hotWordCalls = 0;
        data().failHotWordCall = 0;
        // The message record is static and would carry over from an earlier test, upsetting the
        // checks on the last error and the number of error boxes.
        VXProgressHUD::resetRecord();
    }
    void TearDown() override
    {
        data().failHotWordCall = 0;
        DownloadPagesTest::TearDown();
    }

    // Opens the screen and waits for its hot-word fetch to end.
    void open()
    {
        screen = CourseSearchController::loadFromSB();
        show(screen);
        // A complete fetch takes three requests. When a failure is armed the chain stops early, so
        // both waits pass at once and the test itself has to wait for the sections.
        ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/search/top")) >= 3 || data().failHotWordCall; }));
        ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfSections() > 0 || data().failHotWordCall; }));
        m_stage->settle(0.5);
    }

    // Types the keyword, presses the search button and waits for the page.
    void searchFor(const QString &keyWord)
    {
        // Counted before the click, so that the wait below sees this request and not an earlier
        // one.
        const int sent = trainingCount(QStringLiteral("course/search"));
        screen->searchTextFiel()->setText(keyWord);
        UiTest::click(screen->searchBtn());
        ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/search")) > sent; }));
        // The table takes no touches while a search is running. Waiting for that to end works for
        // found, empty and failed searches alike.
        ASSERT_TRUE(waitUntil([&] { return screen->tableView()->isUserInteractionEnabled(); }));
        m_stage->settle(0.5);
    }

    // Asks for the next page directly instead of scrolling. A page with rows shows in the list
    // growing beyond rowsBefore, an empty one in the footer going away; rowsBefore is not used in
    // the second case.
    void loadMore(qsizetype rowsBefore, bool expectMore)
    {
        const int sent = trainingCount(QStringLiteral("course/search"));
        screen->loadMoreReslut();
        ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/search")) > sent; }));
        if (expectMore)
            ASSERT_TRUE(waitUntil([&] { return screen->resultCourseArr().size() > rowsBefore; }));
        else
            ASSERT_TRUE(waitUntil([&] { return !screen->hasLoadMoreFooter(); }));
    }

    // Gives null when the row holds another kind of cell, so checking the result also checks what
    // the row is. The layout comes first, so that the table has caught up with its data.
    template<class Cell>
    Cell *rowAt(int section, int row)
    {
        TableView *table = screen->tableView();
        table->layoutIfNeeded();
        return qobject_cast<Cell *>(table->cellForRow(IndexPath{section, row}));
    }

    // Gives null when no alert is up, otherwise the last one in the list.
    static AlertView *shownAlert()
    {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    // Null until open() has run.
    CourseSearchController *screen = nullptr;
};

} // namespace

// Five hot words over the history; another pick of eleven words shares none with the five on
// screen, fewer than ten may repeat, three show as they are. A failed fetch shows the history.
TEST_F(CourseSearchScreen, StartModeShowsHotWordsAndHistory)
{
    loginLi();
    // The history has to be there before the screen opens. The word added last comes first in the
    // list.
    CourseSearchManager::shareManager()->addSearchHistoryForCurrentUser(QStringLiteral("沟通"));
    CourseSearchManager::shareManager()->addSearchHistoryForCurrentUser(QStringLiteral("安全"));
    open();
    EXPECT_EQ(screen->title(), QStringLiteral("课程搜索"));
    EXPECT_FALSE(screen->isResultMode());
    ASSERT_EQ(screen->tableView()->numberOfSections(), 2);
    EXPECT_EQ(screen->allhotCourseArr().size(), 11);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 5);
    // Two keywords and the row that clears them.
    EXPECT_EQ(screen->tableView()->numberOfRows(1), 3);
    auto *history = rowAt<CourseSearchHistoryCell>(1, 0);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->courseTitleLabel()->text(), QStringLiteral("安全"));
    EXPECT_TRUE(rowAt<CourseSearchHistoryCleanCell>(1, 2));
    savePicture(QStringLiteral("course-search-start"));

    const QStringList before = screen->hotCourseArr();
    // Five of the eleven words are on screen, which leaves six to choose from, enough for five new
    // ones. With fewer than ten words the rest could not fill a pick.
    screen->showRandomHotCourse();
    for (const QString &word : screen->hotCourseArr())
        EXPECT_FALSE(before.contains(word)) << word.toStdString();
    const QStringList seven{"1", "2", "3", "4", "5", "6", "7"};
    // The pick is random, so only its size and origin can be checked.
    const QStringList pick = screen->getRandomHotCourseArr(seven);
    EXPECT_EQ(pick.size(), 5);
    for (const QString &word : pick)
        EXPECT_TRUE(seven.contains(word));
    const QStringList three{"a", "b", "c"};
    QStringList all = screen->getRandomHotCourseArr(three);
    // Sorted because the words may come back in any order.
    all.sort();
    EXPECT_EQ(all, three);
    EXPECT_TRUE(screen->getRandomHotCourseArr({}).isEmpty());
}

TEST_F(CourseSearchScreen, AFailedHotWordFetchShowsTheHistoryAlone)
{
    loginLi();
    CourseSearchManager::shareManager()->addSearchHistoryForCurrentUser(QStringLiteral("沟通"));
    // The second of the three requests fails, so the fetch never completes.
    data().failHotWordCall = 2;
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfSections() == 1; }));
    // Without hot words the history moves up to section 0: one keyword and the clear row.
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 2);
    // The failed fetch is silent; the user did not ask for it and sees no error box.
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0);
}

// A blank keyword and an offline search send nothing; the further pages keep the keyword of
// the results shown.
TEST_F(CourseSearchScreen, RefusedSearchesSendNothing)
{
    loginLi();
    open();
    // This search sets the keyword that further pages must keep using.
    searchFor(QStringLiteral("篇"));
    const int sent = trainingCount(QStringLiteral("course/search"));
    screen->searchTextFiel()->setText(QStringLiteral(" \t "));
    UiTest::click(screen->searchBtn());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入关键字"));
    // The blanks are trimmed away, which leaves the field empty.
    EXPECT_EQ(screen->searchTextFiel()->text(), QString());

    AppConfig::sharedConfig()->setIsReachAble(false);
    screen->searchTextFiel()->setText(QStringLiteral("  管理 "));
    UiTest::click(screen->searchBtn());
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("网络不可用，请检查网络设置"));
    // Trimming comes before the network check, so the field has lost its blanks although nothing
    // was sent.
    EXPECT_EQ(screen->searchTextFiel()->text(), QStringLiteral("管理"));
    EXPECT_EQ(trainingCount(QStringLiteral("course/search")), sent);
    EXPECT_EQ(screen->keyWordForLoadMore(), QStringLiteral("篇"));
    AppConfig::sharedConfig()->setIsReachAble(true);
    // The field now reads 管理, but the request must carry 篇, or rows of two different searches
    // would end up in one list.
    loadMore(screen->resultCourseArr().size(), true);
    EXPECT_EQ(lastQuery(QStringLiteral("course/search")).queryItemValue(QStringLiteral("query")), QStringLiteral("篇"));
}

// Twenty rows bring the footer; pages follow until one comes back empty. A search that finds
// nothing keeps the list under the no-result view; a failed one keeps it and says why.
// Deleting the first character goes back to the hot words, the rest staying in the field.
TEST_F(CourseSearchScreen, ResultsPageUntilAnEmptyPage)
{
    loginLi();
    open();
    searchFor(QStringLiteral("篇"));
    ASSERT_TRUE(screen->isResultMode());
    EXPECT_EQ(screen->resultCourseArr().size(), 20);
    EXPECT_TRUE(screen->hasLoadMoreFooter());
    auto *row = rowAt<CourseSearchResultCell>(0, 0);
    ASSERT_TRUE(row);
    const AttributedString title = row->lblCourseTitle()->attributedText();
    const qsizetype at = title.string().indexOf(QStringLiteral("篇"));
    // Being above 0 proves that the keyword was found and also that the first character lies
    // outside it. The check for no colour at index 0 needs that.
    ASSERT_GT(at, 0);
    EXPECT_EQ(title.attributesAt(at).foregroundColor, std::optional<QColor>(CourseSearchResultCell::keyWordColor()));
    EXPECT_FALSE(title.attributesAt(0).foregroundColor.has_value());
    savePicture(QStringLiteral("course-search-results"));

    loadMore(20, true);
    // The second page adds only 16 rows. A short page does not end the paging, so the footer stays
    // and one more request follows.
    EXPECT_EQ(screen->resultCourseArr().size(), 36);
    EXPECT_TRUE(screen->hasLoadMoreFooter());
    // The third page is empty: the footer goes and the 36 rows stay.
    loadMore(36, false);
    EXPECT_EQ(screen->resultCourseArr().size(), 36);

    searchFor(QStringLiteral("没有这个词"));
    EXPECT_FALSE(screen->noResultView()->isHidden());
    EXPECT_EQ(screen->resultCourseArr().size(), 36);
    data().setFault(QStringLiteral("course/search"), CourseDevData::FaultKind::ServerError);
    searchFor(QStringLiteral("也没有"));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("服务器内部错误"));
    EXPECT_EQ(screen->resultCourseArr().size(), 36);
    data().clearFaults();

    TextField *field = screen->searchTextFiel();
    field->setText(QStringLiteral("篇名"));
    field->becomeFirstResponder();
    // An empty selection before the first character makes the Delete key remove 篇 and leave 名. The
    // field must have the focus before the key is sent.
    field->setSelectedRange(TextRange{0, 0});
    QTest::keyClick(field->editorWidget(), Qt::Key_Delete);
    EXPECT_EQ(field->text(), QStringLiteral("名"));
    EXPECT_FALSE(screen->isResultMode());
    EXPECT_TRUE(screen->noResultView()->isHidden());
    // The hot words with the history as last read: none when the screen opened.
    ASSERT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 5);
}

// Tapping a keyword searches it and moves it to the top; the clear row asks first.
TEST_F(CourseSearchScreen, HistoryRowsSearchAndTheClearRowAsks)
{
    loginLi();
    for (const QString &word : {QStringLiteral("篇"), QStringLiteral("安全")})
        CourseSearchManager::shareManager()->addSearchHistoryForCurrentUser(word);
    open();
    // Row 1 is 篇, the older of the two words, so the move to the top can be seen afterwards.
    rowAt<CourseSearchHistoryCell>(1, 1)->tap();
    ASSERT_TRUE(waitUntil([&] { return screen->isResultMode(); }));
    m_stage->settle();
    EXPECT_EQ(screen->searchTextFiel()->text(), QStringLiteral("篇"));
    EXPECT_EQ(CourseSearchManager::shareManager()->getSearchHistoryForCurrentUser().first(), QStringLiteral("篇"));

    // The clear button brings back the start mode, where the history is section 1 again.
    UiTest::click(screen->clearBtn());
    ASSERT_FALSE(screen->isResultMode());
    // The clear row is the last of the section. Its index still holds for the second tap because
    // cancelling changes nothing.
    const int rows = screen->tableView()->numberOfRows(1);
    rowAt<CourseSearchHistoryCleanCell>(1, rows - 1)->tap();
    AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("是否清空所有搜索历史"));
    UiTest::click(alert->buttonAtIndex(alert->cancelButtonIndex()));
    m_stage->settle();
    EXPECT_EQ(screen->tableView()->numberOfSections(), 2);
    rowAt<CourseSearchHistoryCleanCell>(1, rows - 1)->tap();
    alert = shownAlert();
    ASSERT_TRUE(alert);
    // Picks the button that is not cancel, whichever of the first two places cancel has.
    UiTest::click(alert->buttonAtIndex(alert->cancelButtonIndex() == 0 ? 1 : 0));
    m_stage->settle();
    // An empty history has no section, not even a clear row; the hot words remain alone.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_TRUE(CourseSearchManager::shareManager()->getSearchHistoryForCurrentUser().isEmpty());
}

// The row's buttons drive the course manager's rules under each network, and the row follows
// the notices of its own current course only.
TEST_F(CourseSearchScreen, ResultRowsDownloadPauseAndResume)
{
    loginLi();
    // Slows the transfer down so that it is still running while the test pauses and resumes it.
    packages().switches.bytesPerSecond = 20000;
    open();
    searchFor(QStringLiteral("客户服务礼仪"));
    auto *row = rowAt<CourseSearchResultCell>(0, 0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->course()->course_id.toLongLong(), 104);
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::NotDownloaded);
    EXPECT_FALSE(row->btnDownload()->isHidden());

    AppConfig::sharedConfig()->setIsReachAble(false);
    UiTest::click(row->btnDownload());
    EXPECT_TRUE(events.contains(QStringLiteral("error:请求失败，请检查网络后重试")));
    // An offline click is refused with an error, and the row must not look as if a download had
    // begun.
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::NotDownloaded);
    AppConfig::sharedConfig()->setIsReachAble(true);

    UiTest::click(row->btnDownload());
    ASSERT_TRUE(waitUntil([&] { return row->downloadStatus() == CourseSearchResultCell::Downloading; }));
    EXPECT_FALSE(row->btnPause()->isHidden());
    EXPECT_TRUE(row->btnDownload()->isHidden());
    UiTest::click(row->btnPause());
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::Paused);
    EXPECT_FALSE(row->btnResume()->isHidden());
    // The manager has to agree with the row, since the row's status alone could be a mere change
    // of display.
    EXPECT_TRUE(CourseManager::shareCourseManager()->isCourseDownloadingPause(row->course()));

    AppConfig::sharedConfig()->setIsWifi(false);
    // Off Wi-Fi the resume button asks first, so exactly one new prompt must appear and the row
    // waits for the answer.
    const qsizetype asked = prompts.size();
    UiTest::click(row->btnResume());
    ASSERT_EQ(prompts.size(), asked + 1);
    EXPECT_EQ(prompts.last().other, QStringLiteral("稍后下载"));
    if (prompts.last().onOther)
        prompts.last().onOther();
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::Paused);
    EXPECT_FALSE(row->btnResume()->isHidden());
    UiTest::click(row->btnResume());
    EXPECT_EQ(prompts.last().cancel, QStringLiteral("继续下载"));
    // The cancel place of this prompt carries the answer to go on, so onCancel starts the
    // transfer, while onOther above left it paused.
    prompts.last().onCancel();
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::Downloading);
    AppConfig::sharedConfig()->setIsWifi(true);
    // Back on Wi-Fi, a resume takes effect with the click itself.
    UiTest::click(row->btnPause());
    UiTest::click(row->btnResume());
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::Downloading);
}

// A course without a package is downloaded as soon as it is asked for: its row shows it
// downloaded, as the course manager holds it, and never a transfer to pause.
TEST_F(CourseSearchScreen, ACourseWithoutAPackageShowsDownloadedAtOnce)
{
    loginLi();
    open();
    searchFor(QStringLiteral("时间管理实战"));
    auto *row = rowAt<CourseSearchResultCell>(0, 0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->course()->course_id.toLongLong(), 102);
    const auto manager = CourseManager::shareCourseManager();
    // Emptied so that the messages checked below come from this download and not from the search
    // before it.
    events.clear();
    UiTest::click(row->btnDownload());
    ASSERT_TRUE(waitUntil([&] { return manager->downloadedCourseForCourseid(102) != nullptr; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("success:已添加至下载管理")); }));
    EXPECT_TRUE(events.contains(QStringLiteral("banner: 课程下载成功！")));
    // The finished course must not remain among the running downloads as well.
    EXPECT_FALSE(manager->downloadingCourseForCourseid(102));
    // Fetched again, because the table may have reloaded and shown the course in another cell.
    row = rowAt<CourseSearchResultCell>(0, 0);
    EXPECT_EQ(row->downloadStatus(), CourseSearchResultCell::Downloaded);
    EXPECT_FALSE(row->btnDownloaded()->isHidden());
    EXPECT_TRUE(row->btnPause()->isHidden());
}

TEST_F(CourseSearchScreen, ResultRowsFollowTheirOwnCourseOnly)
{
    loginLi();
    auto cell = std::make_unique<CourseSearchResultCell>();
    auto courseA = courseWithId(104);
    courseA->course_name = QStringLiteral("课程甲");
    auto courseB = courseWithId(108);
    courseB->course_name = QStringLiteral("课程乙");
    // The notice names its course only by course_id. Each status is checked right after the post,
    // so the cell has to react before post returns.
    auto post = [](const QString &name, qint64 id) {
        NotificationCenter::defaultCenter()->post(name, nullptr, {{QStringLiteral("course_id"), id}});
    };
    cell->updateCellWithCourse(courseA, QStringLiteral("甲"));
    EXPECT_EQ(cell->lblCourseScore()->text(), QStringLiteral("(0.0/5)"));
    // The cell shows course 104, so a notice for 108 must leave it alone.
    post(QZNotiCourseDownloaded, 108);
    EXPECT_EQ(cell->downloadStatus(), CourseSearchResultCell::NotDownloaded);
    post(QZNotiCourseDownloadTerminal, 104);
    EXPECT_EQ(cell->downloadStatus(), CourseSearchResultCell::Paused);
    // The last round has i = 99, which is odd, so the cell ends on courseB, number 108.
    for (int i = 0; i < 100; ++i)
        cell->updateCellWithCourse(i % 2 ? courseB : courseA, QString());
    // Each update has to drop the observers of the course before it. If they piled up, notices for
    // 104 would still reach a cell that now shows 108.
    EXPECT_EQ(cell->observationCount(), 2);
    post(QZNotiCourseDownloaded, 104);
    // This also shows that the paused state of course 104 did not carry over to the new course.
    EXPECT_EQ(cell->downloadStatus(), CourseSearchResultCell::NotDownloaded);
    post(QZNotiCourseDownloaded, 108);
    EXPECT_EQ(cell->downloadStatus(), CourseSearchResultCell::Downloaded);
    EXPECT_FALSE(cell->btnDownloaded()->isHidden());
    // The number is stored as given, while the downloaded button stays in view.
    cell->setDownloadStatus(5);
    EXPECT_EQ(cell->downloadStatus(), 5);
    EXPECT_FALSE(cell->btnDownloaded()->isHidden());

    courseB->star_level = 4.5;
    cell->updateCellWithCourse(courseB, QString());
    const AttributedString score = cell->lblCourseScore()->attributedText();
    EXPECT_EQ(score.string(), QStringLiteral("(4.5/5)"));
    // In (4.5/5) index 1 is the digit 4 and index 4 the slash: the score is red, and the colour
    // has ended by the slash.
    EXPECT_EQ(score.attributesAt(1).foregroundColor, std::optional<QColor>(QColor(Qt::red)));
    EXPECT_FALSE(score.attributesAt(4).foregroundColor.has_value());
}
