/*
 * Checks the exam pages of a course, the rows describing a course, and the two discussion cells.
 * The exam pages are shown on the navigation stack with courses built in the test, and the ranking
 * and grade history then wait for answers from the sample service. The course object is shared
 * between test and page, so a test can change it and make the page appear again to see the effect.
 * The adapter and the cells are used directly, without being shown.
 */
#include "CourseScreensFixture.h"

#include "coursescreens/screens/CourseAddDiscussCell.h"
#include "coursescreens/screens/CourseAddDiscussCellObj.h"
#include "coursescreens/screens/CourseDetailAdapter.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseDiscussCell.h"
#include "coursescreens/screens/CourseDiscussCellObj.h"
#include "coursescreens/screens/CourseInfoItemCellObj.h"
#include "coursescreens/screens/ExamBaseInfoController.h"
#include "coursescreens/screens/ExamEntryController.h"
#include "coursescreens/screens/ExamHistoryGradeController.h"
#include "coursescreens/screens/ExamRankingController.h"
#include "coursescreens/screens/ExmRankingCell.h"
#include "exam/screens/ExamScreensStartup.h"
#include "exam/screens/ExamViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"

namespace {

class CourseExamPages : public CourseScreensTest
{
protected:
    // Builds a course with nothing but its number and, if given, an exam record; without one the
    // record stays null. The returned page is already shown.
    ExamEntryController *openEntry(qint64 courseId, const ExamInfoModel::Ptr &info = nullptr)
    {
        auto course = CourseModel::create();
        course->course_id = courseId;
        course->examInfo = info;
        auto *entry = new ExamEntryController;
        entry->setCourse(course);
        show(entry);
        return entry;
    }
};

// Joins name and value of each row into one text such as "题目数量:20题", so a single list comparison
// checks content, order and the absence of further rows.
QStringList examInfoRows(ExamBaseInfoController *page)
{
    QStringList rows;
    for (const QVariantMap &row : page->arrExamInfo())
        rows << row.value(QStringLiteral("kName")).toString() + row.value(QStringLiteral("kValue")).toString();
    return rows;
}

} // namespace

TEST_F(CourseExamPages, TheInformationPageListsWhatTheExamShows)
{
    auto course = CourseModel::create();
    course->course_id = qint64(115);
    auto *page = ExamBaseInfoController::loadFromSB();
    page->setCourse(course);
    show(page);
    EXPECT_TRUE(examInfoRows(page).isEmpty()) << "no exam record, no rows";

    auto info = ExamInfoModel::create();
    info->exam_title = QStringLiteral("结业考试");
    info->is_showscore = false;
    info->pass_grade = 60;
    info->is_showduetime = true;
    // The time is to be shown but no limit is set yet, so no time row may appear. In the same way
    // the multiple choice count of 0 gives no row, while the single choice count of 3 does.
    info->exercise_count = 20;
    info->single_choice_count = 3;
    info->multi_choice_count = 0;
    course->examInfo = info;
    // Every appearance builds the rows anew.
    show(new ViewController);
    back();
    EXPECT_EQ(examInfoRows(page), (QStringList{"题目数量:20题", "单选题数量:3题"}))
        << "no pass grade unless shown, no time without one";
    info->is_showscore = true;
    info->time_limit = QStringLiteral("60分钟");
    show(new ViewController);
    back();
    EXPECT_EQ(examInfoRows(page), (QStringList{"通过分数:60分", "考试时间:60分钟", "题目数量:20题", "单选题数量:3题"}));
    EXPECT_EQ(page->lblExamTitle()->text(), QStringLiteral("结业考试"));

    // Needed before the exam is entered, as the page reaches the exam screen through the hooks.
    installExamScreenHooks();
    page->actionEnterExam();
    stage().settle();
    auto *exam = qobject_cast<ExamViewController *>(navigation()->topViewController());
    ASSERT_TRUE(exam);
    EXPECT_EQ(exam->course(), course);
    back();

    ExamEntryController *entry = openEntry(115, info);
    EXPECT_EQ(entry->title(), QStringLiteral("考试中心"));
    // Both child pages must hold the very same course object as the entry, not merely an equal
    // one.
    EXPECT_EQ(entry->exmBaseVC()->course(), entry->course());
    EXPECT_EQ(entry->exmHistoryVC()->course(), entry->course());
    savePicture(QStringLiteral("course-exam-entry.png"));
}

TEST_F(CourseExamPages, TheRankingHintShowsOnlyWhileTheLearnerIsNotAmongTheRows)
{
    // The hint is expected as the table's header view, and rows is the number of entries the
    // service returns for the course.
    struct Case
    {
        qint64 courseId;
        int rows;
        bool hint;
    };
    // Course 115 has the learner among its 10 rows, 116 has 10 rows without the learner, and 103
    // has no ranking at all, where no hint may show either.
    for (const Case &c : {Case{115, 10, false}, Case{116, 10, true}, Case{103, 0, false}}) {
        auto course = CourseModel::create();
        course->course_id = c.courseId;
        auto *ranking = ExamRankingController::loadFromSB();
        ranking->setCourse(course);
        show(ranking);
        TableView *table = ranking->tableView();
        const QString empty = QStringLiteral("暂无排行榜信息");
        // An empty ranking has 0 rows both before and after the answer, so the row count cannot
        // tell when it arrived. The text behind the table is awaited instead.
        ASSERT_TRUE(waitUntil([&] {
            return c.rows > 0 ? ranking->arrExamRanking().size() == c.rows : showsText(table->backgroundView(), empty);
        }));
        stage().settle();
        EXPECT_EQ(ranking->tableView()->tableHeaderView() != nullptr, c.hint) << c.courseId;
        EXPECT_EQ(ranking->ifTopTen(), c.courseId == 115);
        if (c.courseId == 115) {
            // Medals for the podium in red, a number and grey below it, two decimals for a long score.
            auto *first = qobject_cast<ExmRankingCell *>(cellAt(ranking->tableView(), 0, 0));
            auto *fourth = qobject_cast<ExmRankingCell *>(cellAt(ranking->tableView(), 0, 3));
            // Both cells are checked together, because the lines below read from either one.
            ASSERT_TRUE(first && fourth);
            EXPECT_FALSE(first->mgvRanking()->isHidden());
            EXPECT_TRUE(first->lblExmRank()->isHidden());
            EXPECT_EQ(first->lblExmGrade()->textColor(), QColor(Qt::red));
            EXPECT_EQ(first->lblExmGrade()->text(), QStringLiteral("98.5"));
            EXPECT_TRUE(fourth->mgvRanking()->isHidden());
            EXPECT_EQ(fourth->lblExmRank()->text(), QStringLiteral("4"));
            EXPECT_EQ(fourth->lblExmGrade()->textColor(), QColor(Qt::darkGray));
            EXPECT_EQ(fourth->lblExmGrade()->text(), QStringLiteral("85.33"));
            // A second appearance with the learner still there keeps the hint off.
            show(new ViewController);
            back();
            EXPECT_FALSE(ranking->tableView()->tableHeaderView());
        }
        back();
    }
}

// Follows the paging: the number of rows received so far is kept on the course and sent as row_num
// with the next request.
TEST_F(CourseExamPages, TheGradeHistoryPagesAfterTheRowsReceived)
{
    auto course = CourseModel::create();
    course->course_id = 115;
    auto *history = ExamHistoryGradeController::loadFromSB();
    history->setCourse(course);
    show(history);
    TableView *table = history->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 10; }));
    EXPECT_EQ(course->lastHistoryGradeIndex, 10);
    ScrollViewRefresh::footer(table)->trigger();
    EXPECT_FALSE(ScrollViewRefresh::isFooterRefreshing(table)) << "the spinner stops at once";
    // The first page brought 10 rows and the second brings 3, so the kept index moves from 10 to
    // 13.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 13; }));
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("row_num"), QStringLiteral("10"));
    EXPECT_EQ(course->lastHistoryGradeIndex, 13);
    // The third request brings no rows, so the table cannot show that it is over. The request
    // count is awaited instead, and settling then lets the answer be handled before the rows are
    // counted.
    const int asked = trainingCount(QStringLiteral("exam/getHistoryGrade"));
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("exam/getHistoryGrade")) == asked + 1; }));
    stage().settle();
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("row_num"), QStringLiteral("13"));
    EXPECT_EQ(table->numberOfRows(0), 13);
    auto *third = cellAt(table, 0, 2);
    ASSERT_TRUE(third);
    bool found = false;
    // Searches the labels of the cell by their text, so the check does not depend on the order of
    // the subviews.
    for (View *child : third->contentView()->subviews()) {
        if (auto *label = qobject_cast<Label *>(child))
            found = found || label->text() == QStringLiteral("85.33分");
    }
    EXPECT_TRUE(found) << "a long score with two decimals and 分";
}

TEST_F(CourseExamPages, TheInformationRowsLeaveOutBlankFacts)
{
    auto *detail = CourseDetailController::loadFromSB();
    auto course = CourseModel::create();
    course->course_id = 101;
    course->course_name = QStringLiteral("高效沟通技巧");
    // Only spaces and a line break: this has to count as blank, so no row is made for it.
    course->course_info = QStringLiteral("  \n ");
    course->learn_time = QStringLiteral("2学时");
    detail->setCourse(course);
    auto *adapter = new CourseDetailAdapter(detail);
    QStringList titles;
    for (const KWCellObjectPtr &row : adapter->arrCourseDetail())
        titles << qobject_cast<CourseInfoItemCellObj *>(row.get())->itemTitle();
    EXPECT_EQ(titles, (QStringList{"标题", "培训时长"}));
    // The adapter must follow the new course. One without any facts gives an empty list instead of
    // rows with empty values.
    adapter->setCourse(CourseModel::create());
    EXPECT_TRUE(adapter->arrCourseDetail().isEmpty());
    delete detail;
}

TEST_F(CourseExamPages, DiscussionTopicsLinkWithTheirPlace)
{
    // Records each click as topic and index. It is declared before the cell that points to it, so
    // it is destroyed after the cell.
    struct Topics : CellLabelClickDelegate
    {
        QList<std::pair<QString, qint64>> clicked;
        void didCellLabelClick(const QString &topic, qint64 index) override { clicked.append({topic, index}); }
    } topics;
    auto question = QuestionModel::create();
    // Two topics between # signs with plain text in the middle. Only the topics become links, and
    // each address ends with the topic's place, 0 and 1.
    question->content = QStringLiteral("#时间管理#怎么做好？#沟通 技巧#");
    question->answer_cnt = 0;
    CourseDiscussCell cell;
    cell.setTopicClickDelegate(&topics);
    auto row = CourseDiscussCellObj::objectWithQuestion(question);
    cell.shouldUpdateCellWithObject(row.get());
    const QList<LinkLabel::Link> links = cell.lblDiscussTitle()->links();
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE(links.at(0).url.endsWith(QStringLiteral("/0")));
    EXPECT_TRUE(links.at(1).url.endsWith(QStringLiteral("/1")));
    EXPECT_EQ(cell.lblAnswerCount()->text(), QStringLiteral("0个回答"));
    // Hands the second link's address back to the cell, which has to recover both the topic text
    // and its index 1 from it.
    cell.didSelectLinkWithURL(links.at(1).url);
    ASSERT_EQ(topics.clicked.size(), 1);
    EXPECT_EQ(topics.clicked.first().first.toUpper(), QStringLiteral("沟通 技巧"));
    EXPECT_EQ(topics.clicked.first().second, 1);
    // An address that is no percent-escaped UTF-8 tells nothing.
    cell.didSelectLinkWithURL(QStringLiteral("%FF%FE/3"));
    EXPECT_EQ(topics.clicked.size(), 1);

    CourseAddDiscussCell start;
    // The row object is a temporary that lives only until this call ends, and the label's text is
    // read after that.
    start.shouldUpdateCellWithObject(CourseAddDiscussCellObj::objectWithCount(12).get());
    EXPECT_EQ(start.lblStudentCount()->text(), QStringLiteral("共12人学习了该课程"));
    // The height is fixed: it comes out as 53 even without a row object or a table.
    EXPECT_EQ(CourseAddDiscussCell::heightForObject(nullptr, IndexPath{0, 0}, nullptr), 53);
}
