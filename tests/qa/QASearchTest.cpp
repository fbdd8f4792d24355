/*
 * Checks keyword search from the stored history up to the screens. Two tests call the history
 * store and the text window functions directly; the others push real controllers onto a stage and
 * compare what they show with the requests the test server received and the faults it was told to
 * produce. A search goes through searchFor(), which waits for the page turn, and the rows are
 * awaited separately because replies come later. Entries age by a clock held in m_now, which a
 * test moves by hand. The shared history, the image loader and that clock outlive a test, so the
 * fixture resets them around it.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/QAServerStore.h"

#include "platform/AppScoped.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/data/SearchHistoryManager.h"
#include "qa/data/SearchManager.h"
#include "qa/screens/AnswerCellObject.h"
#include "qa/screens/AnswerTableViewCell.h"
#include "qa/screens/AnswerTableViewController.h"
#include "qa/screens/NewQAController.h"
#include "qa/screens/NoResultView.h"
#include "qa/screens/QASearchController.h"
#include "qa/screens/QASearchHistoryController.h"
#include "qa/screens/QASearchHotKeyCell.h"
#include "qa/screens/QASearchResultController.h"
#include "qa/screens/QASearchTextWindow.h"
#include "qa/screens/QuestionCellObject.h"
#include "qa/screens/QuestionTableViewController.h"
#include "qa/screens/TopicListController.h"
#include "toolkit/foundation/DateFormat.h"
#include "toolkit/image/ImageLoader.h"
#include "toolkit/view/ViewMetrics.h"

#include <QFile>

using ControllerTest::Stage;

namespace {

void saveScreen(const QString &name)
{
    // The whole main widget is grabbed, so the stage must have settled first or the picture
    // catches a page in mid-turn. A failed save fails the test.
    EXPECT_TRUE(Application::shared()->mainWidget()->grab().toImage().save(UiTest::screenFile(name)));
}

// Keeps the array's own order, so a comparison checks order as well as content.
QStringList keywordsOf(const SearchHistoryManager &history)
{
    QStringList keywords;
    for (const SearchHistoryModel::Ptr &entry : history.searchHistoryArray)
        keywords.append(entry->keyword);
    return keywords;
}

class QASearch : public QATest
{
protected:
    // The base fixture comes up first and goes down last, so the resets in between run while it
    // stands.
    void SetUp() override
    {
        QATest::SetUp();
        resetAppScoped<ImageLoader>();
        SearchHistoryManager::dropShared();
        m_now = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        // The lambda reads m_now at each call, so a test that assigns m_now moves the time without
        // setting the clock again.
        DateFormat::setClock([this] { return m_now; });
    }
    void TearDown() override
    {
        // The clock's lambda captures this fixture, so it has to be taken out before the fixture
        // is destroyed; a later call would read a dead object.
        DateFormat::setClock({});
        SearchHistoryManager::dropShared();
        resetAppScoped<ImageLoader>();
        QATest::TearDown();
    }

    // Puts the search page above a plain root, so it has a page to go back to, and leaves
    // navigation and search set for the helpers below. Call it before searchFor() or either table
    // getter.
    QASearchController *openSearch()
    {
        navigation = new NavigationController(new ViewController);
        stage.setRoot(navigation);
        stage.settle();
        search = QASearchController::loadFromSB();
        navigation->pushViewController(search, false);
        stage.settle(0.5);
        return search;
    }
    // Types the keyword and searches, then lets the page turn over.
    void searchFor(const QString &keyword)
    {
        search->keywordsTextField()->setText(keyword);
        search->actionStartSearch();
        // Waits a tenth of a second beyond the transition, so checks on which page has a superview
        // see the final state. It does not wait for the server's rows; callers use waitUntil for
        // those.
        stage.settle(QASearchController::transitionDuration + 0.1);
    }
    // Goes through searchResultVC(), which is still null until a keyword has been accepted, so
    // call it only after a successful search.
    TableView *questionTable() const { return search->searchResultVC()->questionVC()->tableView(); }
    // Whether the list holds rows (`rows` of them, when given) and the first came for
    // `keyword`: the rows of the keyword before stay until the new first page arrives.
    static bool showsPageOf(QASearchListController *list, const QString &keyword, int rows = -1)
    {
        // The count is checked before the first object is fetched, so an empty list returns false
        // without an index into nothing. With the default of -1 any number of rows above zero will
        // do.
        const int shown = list->tableView()->numberOfRows(0);
        if (shown == 0 || (rows >= 0 && shown != rows))
            return false;
        KWCellObject *first = list->model()->objectAtIndexPath(IndexPath{0, 0});
        // The two tabs hold different cell object types, each with its own keyword field; a first
        // row of another type counts as no match.
        if (auto *question = qobject_cast<QuestionCellObject *>(first))
            return question->keyword == keyword;
        if (auto *answer = qobject_cast<AnswerCellObject *>(first))
            return answer->keyword == keyword;
        return false;
    }
    TableView *answerTable() const { return search->searchResultVC()->answerVC()->tableView(); }

    QDateTime m_now;
    Stage stage;
    NavigationController *navigation = nullptr;
    QASearchController *search = nullptr;
};

} // namespace

// Covers order, the cap of thirty entries, expiry, storage per user and unreadable files. The
// steps build on each other: the entry that survives expiry is the one looked for after the
// restart and after the change of user.
TEST_F(QASearch, HistoryKeepsEachUsersKeywordsNewestFirstForThirtyDays)
{
    SearchHistoryManager::Ptr history = SearchHistoryManager::shareSearchHistoryManager();
    // The list grows a, then b a, then c b a; the second b moves up to give b c a, and B is a
    // keyword of its own, which gives B b c a.
    for (const char *keyword : {"a", "b", "c", "b", "B"})
        history->updateSearchHistoryWithKeyword(QString::fromLatin1(keyword));
    EXPECT_EQ(keywordsOf(*history), (QStringList{"B", "b", "c", "a"})) << "a repeat moves up; case counts";
    // Thirty-one new keywords, numbered 0 to 30, land on top of the four above. The cap keeps the
    // newest thirty, so number 0 goes together with the four older ones and number 1 becomes the
    // last.
    for (int i = 0; i < 31; ++i)
        history->updateSearchHistoryWithKeyword(QStringLiteral("词%1").arg(i));
    EXPECT_EQ(history->searchHistoryArray.size(), 30);
    EXPECT_EQ(history->searchHistoryArray.first()->keyword, QStringLiteral("词30"));
    EXPECT_EQ(history->searchHistoryArray.last()->keyword, QStringLiteral("词1"));

    // Thirty days to the second stay; a second more goes.
    history->cleanAllSearchHistory();
    history->updateSearchHistoryWithKeyword(QStringLiteral("旧"));
    m_now = m_now.addSecs(1);
    history->updateSearchHistoryWithKeyword(QStringLiteral("整三十天"));
    // The first entry is now overdueSeconds + 1 old and the second exactly overdueSeconds, so the
    // limit itself still counts as in date.
    m_now = m_now.addSecs(SearchHistoryManager::overdueSeconds);
    history->deleteOverDueSearchHisotry();
    EXPECT_EQ(keywordsOf(*history), QStringList{QStringLiteral("整三十天")});

    // A restart reads it back; another user has a history of their own.
    SearchHistoryManager::dropShared();
    history = SearchHistoryManager::shareSearchHistoryManager();
    EXPECT_EQ(keywordsOf(*history), QStringList{QStringLiteral("整三十天")});
    // m_now has not moved since the clean-up, so going back by the full limit gives the second at
    // which the entry was saved; the date must survive the file unchanged.
    EXPECT_EQ(history->searchHistoryArray.first()->saveDate, m_now.addSecs(-SearchHistoryManager::overdueSeconds));
    logout(m_user);
    const auto other = loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    EXPECT_TRUE(SearchHistoryManager::shareSearchHistoryManager()->searchHistoryArray.isEmpty());
    // Written under the second user, this word must not turn up once the first user is back.
    SearchHistoryManager::shareSearchHistoryManager()->updateSearchHistoryWithKeyword(QStringLiteral("王的词"));
    logout(other);
    // m_user has to be the new login, because the file path below is taken from it.
    m_user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_EQ(keywordsOf(*SearchHistoryManager::shareSearchHistoryManager()), QStringList{QStringLiteral("整三十天")});

    // A file that holds no history reads as an empty one, and the next search replaces it.
    const QString path = m_user->userResPath(SearchHistoryManager::kFileName);
    // The first content is no property list at all; the second is well formed but has a string
    // where the history array belongs. Both must load as empty.
    for (const QByteArray &bytes : {QByteArray("not a property list"),
                                    QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                                               R"(<key>searchHistoryArray</key><string>x</string></dict></plist>)")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Without dropping the shared instance the next call would return the one in memory and
        // the damaged file would not be read.
        SearchHistoryManager::dropShared();
        EXPECT_TRUE(SearchHistoryManager::shareSearchHistoryManager()->searchHistoryArray.isEmpty());
    }
    SearchHistoryManager::shareSearchHistoryManager()->updateSearchHistoryWithKeyword(QStringLiteral("新"));
    // Reads the file through a separate instance, which proves that the new entry reached the disk
    // and not just the shared object.
    EXPECT_EQ(keywordsOf(*SearchHistoryManager::loadFromFile(path)), QStringList{QStringLiteral("新")});
}

// Each case goes through the window function first and the colouring second, as the colouring
// works on the shortened text. A keyword that the window cuts therefore stays uncoloured.
TEST_F(QASearch, ResultRowsShowAWindowAroundTheKeywordAndColourIt)
{
    const QString filler = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    // Builds a text of `length` units with the keyword starting at `at`. For text(64, 60, KEY8)
    // the 60 units of filler and the 4 of the keyword already make 64, so nothing follows. The
    // filler repeats to 400 units, which bounds both numbers.
    const auto text = [&filler](int length, int at, const QString &keyword) {
        QString made = filler.repeated(40).left(at) + keyword;
        return made + filler.repeated(40).left(length - made.size());
    };
    struct Case
    {
        const char *name;
        bool answer;
        QString content;
        QString keyword;
        QString shown;
        bool coloured;
    };
    const QString kw = QStringLiteral("KEY8");
    const QString at100 = text(200, 100, kw);
    const QString at60 = text(64, 60, kw);
    const QString at57 = text(200, 57, kw);
    const QString at80 = text(200, 80, kw);
    const QString nine = QStringLiteral("NINEUNITS");
    // The window runs from 50 up to 108, while this keyword takes 100 to 108 inclusive. Its ninth
    // unit falls outside, so only eight are shown and no match is left to colour.
    const QString at100nine = text(200, 100, nine);
    // A surrogate pair astride the window's start: its low half is dropped.
    const QString wide = QString(49, QLatin1Char('x')) + QStringLiteral("😀") + QString(49, QLatin1Char('y')) + kw
                         + QString(60, QLatin1Char('z'));
    // A question's window starts 50 units before the keyword and holds 58: a match at 100 gives
    // mid(50, 58), one at 60 gives mid(10) to the end. A match at 57 leaves the whole text,
    // without dots. An answer's window starts just 2 units before, so a match at 80 gives mid(78).
    // In the surrogate case the start moves from 50 to 51 and the length from 58 to 57, so the end
    // stays at 108.
    const QList<Case> cases{
        {"question far in", false, at100, kw, QStringLiteral("...") + at100.mid(50, 58), true},
        {"question near its end", false, at60, kw, QStringLiteral("...") + at60.mid(10), true},
        {"question at 57", false, at57, kw, at57, true},
        {"answer at 80", true, at80, kw, QStringLiteral("...") + at80.mid(78), true},
        {"a keyword the window cuts", false, at100nine, nine, QStringLiteral("...") + at100nine.mid(50, 58), false},
        {"other letter case", false, QStringLiteral("问答 Key8 在前"), QStringLiteral("kEY8"), QStringLiteral("问答 Key8 在前"), true},
        {"pattern characters", false, QStringLiteral("题目 (1+1)*2? 呢"), QStringLiteral("(1+1)*2?"),
         QStringLiteral("题目 (1+1)*2? 呢"), true},
        {"not in the text", true, QStringLiteral("没有"), QStringLiteral("a.b"), QStringLiteral("没有"), false},
        {"half a pair", false, wide, kw, QStringLiteral("...") + wide.mid(51, 57), true},
    };
    for (const Case &c : cases) {
        const QString shown = c.answer ? QASearchTextWindow::answerWindow(c.content, c.keyword)
                                       : QASearchTextWindow::questionWindow(c.content, c.keyword);
        EXPECT_EQ(shown, c.shown) << c.name;
        const AttributedString coloured = QASearchTextWindow::coloured(shown, c.keyword);
        // The search ignores case, as the colouring must: kEY8 finds Key8. The index is -1 in the
        // uncoloured cases and is used only where a colour is expected.
        const qsizetype at = shown.indexOf(c.keyword, 0, Qt::CaseInsensitive);
        bool anyColour = false;
        for (const AttributedString::Run &run : coloured.runs())
            anyColour = anyColour || run.attributes.foregroundColor.has_value();
        EXPECT_EQ(anyColour, c.coloured) << c.name;
        if (c.coloured) {
            EXPECT_EQ(coloured.attributesAt(at).foregroundColor, QColor(0x28, 0x9b, 0x62)) << c.name;
            // Checking the last unit as well as the first catches a run that is too short.
            EXPECT_EQ(coloured.attributesAt(at + c.keyword.size() - 1).foregroundColor, QColor(0x28, 0x9b, 0x62)) << c.name;
        }
    }
}

// Walks one search page through a blank keyword, a list of exactly one page, a longer list with a
// failed page, and the answers' tab. The order matters: the check that no results page exists
// holds only before the first accepted search.
TEST_F(QASearch, ASearchIsRecordedAndTurnsToBothTabsPagedTwentyAtATime)
{
    openSearch();
    QASearchHistoryController *history = search->historyController();
    EXPECT_TRUE(search->keywordsTextField()->isFirstResponder()) << "the keyboard is up";
    ASSERT_TRUE(waitUntil([history] { return history->hotKeywords().size() == 7; }));
    TableView *hot = history->historyTableView();
    hot->layoutIfNeeded();
    // Seven keywords at two a row need four rows, and the fourth has nothing for its right button,
    // which must be blank and take no touches.
    EXPECT_EQ(hot->numberOfRows(QASearchHistoryController::HotSection), 4);
    auto *last = qobject_cast<QASearchHotKeyCell *>(hot->cellForRow(IndexPath{QASearchHistoryController::HotSection, 3}));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->rightKeywordButton()->title().isEmpty());
    EXPECT_FALSE(last->rightKeywordButton()->isUserInteractionEnabled());
    // Goes straight to the store, so the picture has a history entry without a search being sent.
    SearchHistoryManager::shareSearchHistoryManager()->updateSearchHistoryWithKeyword(QStringLiteral("考试"));
    hot->reloadData();
    stage.settle(0.1);
    saveScreen(QStringLiteral("qa_search_history.png"));

    // A blank keyword sends and records nothing.
    searchFor(QStringLiteral("   "));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("请输入搜索关键字"));
    EXPECT_FALSE(search->searchResultVC());
    EXPECT_EQ(received(QStringLiteral("qa/search/question")), 0);

    // Exactly a page: the footer shows, and the next, empty, page takes it away.
    searchFor(QStringLiteral("  番茄钟 "));
    // The surrounding spaces are cut before the keyword is used, in the field and in the history
    // alike.
    EXPECT_EQ(search->keywordsTextField()->text(), QStringLiteral("番茄钟"));
    EXPECT_EQ(keywordsOf(*SearchHistoryManager::shareSearchHistoryManager()).first(), QStringLiteral("番茄钟"));
    ASSERT_TRUE(search->showsResults());
    EXPECT_FALSE(search->keywordsTextField()->isFirstResponder());
    EXPECT_FALSE(history->view()->superview()) << "the history page went once the turn ended";
    // A full page of twenty cannot tell whether more follow, so the footer stays until the next
    // request comes back empty.
    ASSERT_TRUE(waitUntil([this] { return questionTable()->numberOfRows(0) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(questionTable()));
    stage.settle(0.2);
    saveScreen(QStringLiteral("qa_search_questions.png"));
    search->searchResultVC()->questionVC()->loadMoreData();
    ASSERT_TRUE(waitUntil([this] { return ScrollViewRefresh::isFooterHidden(questionTable()); }));
    EXPECT_EQ(questionTable()->numberOfRows(0), 20);

    // More than a page: a failed second page is asked again, and its rows come once.
    qa().failingPages[QStringLiteral("qa/search/question")] = {2};
    searchFor(QStringLiteral("学习"));
    QuestionTableViewController *questions = search->searchResultVC()->questionVC();
    // The list before also had twenty rows, so the count alone could pass on the old rows; the
    // keyword tells them apart.
    ASSERT_TRUE(waitUntil([questions] { return showsPageOf(questions, QStringLiteral("学习"), 20); }));
    // Counted before the request, so the wait ends on a new box and not on the one the blank
    // keyword caused.
    const int before = VXProgressHUD::errorBoxCount();
    questions->loadMoreData();
    ASSERT_TRUE(waitUntil([before] { return VXProgressHUD::errorBoxCount() > before; }));
    // The page number moves on only with a page that arrived. It stays at 1 after the failure, so
    // the next call asks for page 2 again and skips nothing.
    EXPECT_EQ(questions->searchManager()->index, 1);
    qa().failingPages.clear();
    questions->loadMoreData();
    ASSERT_TRUE(waitUntil([this] { return questionTable()->numberOfRows(0) > 20; }));
    EXPECT_EQ(lastQuery(QStringLiteral("qa/search/question")).queryItemValue(QStringLiteral("index")), QStringLiteral("2"));
    const int rows = questionTable()->numberOfRows(0);
    EXPECT_EQ(rows, questions->searchManager()->arrResult.size());

    // The answers' tab: the keyword coloured in the answer's window.
    searchFor(QStringLiteral("知识管理"));
    AnswerTableViewController *answers = search->searchResultVC()->answerVC();
    ASSERT_TRUE(waitUntil([answers] { return showsPageOf(answers, QStringLiteral("知识管理")); }));
    search->searchResultVC()->showSubViewCtrlAtIndex(1, false);
    stage.settle(0.5);
    // The tab has only just come into view; its table is laid out before a cell is asked for.
    answerTable()->layoutIfNeeded();
    auto *row = qobject_cast<AnswerTableViewCell *>(answerTable()->cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    Label *tag = row->lblAnswerTag();
    // The near-unlimited width gives the tag's natural size, so a frame narrower than that would
    // mean a shortened text.
    EXPECT_LE(tag->sizeThatFits(QSizeF(1e6, ViewMetrics::height(tag))).width(), ViewMetrics::width(tag))
        << "the whole tag follows the name";
    EXPECT_DOUBLE_EQ(ViewMetrics::left(tag), ViewMetrics::right(row->lblAnserAuthor()) + 5);
    saveScreen(QStringLiteral("qa_search_answers.png"));
}

// An empty result offers two ways on, and both are called on the questions' controller as its
// buttons would. The asking comes first, and its composer must be popped before the hot keywords
// can be checked.
TEST_F(QASearch, AnEmptyResultLeadsBackToTheHotKeywordsOrToAskingWithPictures)
{
    openSearch();
    searchFor(QStringLiteral("没有人问过的事"));
    QuestionTableViewController *questions = search->searchResultVC()->questionVC();
    // One search asks both endpoints once each, whichever tab is in front.
    ASSERT_TRUE(waitUntil([this] {
        return received(QStringLiteral("qa/search/question")) == 1 && received(QStringLiteral("qa/search/answer")) == 1;
    }));
    ASSERT_TRUE(waitUntil([questions] { return !questions->noResultView()->isHidden(); }));
    EXPECT_FALSE(search->searchResultVC()->answerVC()->noResultView()->isHidden());
    EXPECT_EQ(questions->noResultView()->firstAdviceLabel()->text(), QStringLiteral("1.点击隔壁\"答案\"看看有什么"));
    stage.settle(0.2);
    saveScreen(QStringLiteral("qa_search_no_result.png"));

    // One failing upload of three: one box, no post, the compose screen stays.
    questions->addNewQA();
    stage.settle(0.5);
    auto *compose = qobject_cast<NewQAController *>(navigation->topViewController());
    ASSERT_TRUE(compose);
    qa().failingUploads = {2};
    qa().uploadDelays = {{1, 300}, {3, 300}};
    // Emptied so that the counts and positions below cover this post alone; an earlier dismiss
    // would spoil the order check.
    m_hud->calls.clear();
    // Hands over text and pictures as the composer does on sending. Upload 2 fails while 1 and 3
    // are still held back by their delays, so the late ones return after the failure is known.
    questions->newQAController(compose, QStringLiteral("这个问题没有人问过，请大家帮忙"), false,
                               {Image(picture(1)), Image(picture(2)), Image(picture(3))}, {});
    ASSERT_TRUE(waitUntil([this] { return m_hud->count(QStringLiteral("image 图片保存失败")) == 1; }))
        << m_hud->calls.join(QLatin1Char('|')).toStdString();
    // A condition that stays false spends the whole timeout. It outlasts the delayed uploads, so a
    // second box or a late post would show up in the checks that follow.
    waitUntil([] { return false; }, 600);
    EXPECT_EQ(m_hud->count(QStringLiteral("image 图片保存失败")), 1);
    EXPECT_GT(m_hud->calls.indexOf(QStringLiteral("dismiss")), m_hud->calls.indexOf(QStringLiteral("busy ")));
    EXPECT_EQ(received(QStringLiteral("question/add")), 0);
    EXPECT_EQ(navigation->topViewController(), compose);

    // Back to the hot keywords with the keyboard up.
    navigation->popViewControllerAnimated(false);
    stage.settle(0.5);
    questions->showHotKeywords();
    stage.settle(QASearchController::transitionDuration + 0.1);
    EXPECT_FALSE(search->showsResults());
    EXPECT_TRUE(search->historyController()->view()->superview());
    // The results controller still exists; just its view has left the page.
    EXPECT_FALSE(search->searchResultVC()->view()->superview());
    EXPECT_TRUE(search->keywordsTextField()->isFirstResponder());
}

// The topic page loads its own list, so it needs no search page and openSearch() is not used.
TEST_F(QASearch, ATopicListsItsQuestionsAndLosesOneDeletedInItsDetail)
{
    navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    stage.settle();
    TopicListController::showTopic(navigation, QStringLiteral("学习"));
    stage.settle(0.5);
    auto *topic = qobject_cast<TopicListController *>(navigation->topViewController());
    ASSERT_TRUE(topic);
    TableView *table = topic->topicTableView();
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 20; }));
    // The topic is sent between two # signs. These are percent-encoded in a query, hence the full
    // decoding before the comparison.
    EXPECT_EQ(lastQuery(QStringLiteral("qa/search/course")).queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
              QStringLiteral("#学习#"));
    EXPECT_EQ(topic->lblTitle()->text(), QStringLiteral("学习"));
    EXPECT_TRUE(ScrollViewRefresh::footer(table));
    stage.settle(0.2);
    saveScreen(QStringLiteral("qa_topic_list.png"));

    topic->loadMoreTopic();
    // The second page brings 7 rows after the first 20. A page short of twenty is the last, so
    // here the footer goes without a further, empty request.
    ASSERT_TRUE(waitUntil([table] { return table->numberOfRows(0) == 27; }));
    EXPECT_FALSE(ScrollViewRefresh::footer(table));
    EXPECT_EQ(topic->currentPageIndex(), 2);

    // A fresh model with nothing but an id shows that the row is found by id and not by object
    // identity.
    auto deleted = std::make_shared<QuestionModel>();
    deleted->id = qa().archive.at(3).id;
    topic->questionDetailController(nullptr, deleted);
    EXPECT_EQ(table->numberOfRows(0), 26);
}
