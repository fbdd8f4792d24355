/*
 * Checks the exam ranking on three levels: the rule that decides whether the user's own result is
 * shown above the rows, the look of a single row, and the whole screen fed by the server. The rule
 * and the row are tested on models built in memory, while the screen tests log in first, open an
 * exam whose id selects the server's data, and wait for the rows or the error before they look at
 * the header.
 */
#include "ExamFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "core/model/JRNJSONAdapter.h"
#include "exam/data/MyExamRankResInfo.h"
#include "exam/screens/MyExamRankCell.h"
#include "exam/screens/MyExamRankController.h"
#include "platform/AttributedString.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Builds the answer through the JSON adapter, so the fields are mapped as they are for a real one.
// Ranks follow list order: rows.size() is read before the append, so staff ids {1, 5001} get ranks
// 1 and 2.
MyExamRankResInfo ranking(qint64 myRank, const QList<qint64> &staffIds)
{
    QJsonArray rows;
    for (qint64 id : staffIds)
        rows.append(QJsonObject{{QStringLiteral("staff_id"), id}, {QStringLiteral("rank"), rows.size() + 1}});
    const QJsonObject json{{QStringLiteral("my_rank"), myRank}, {QStringLiteral("rank_data"), rows}};
    return *JRNJSONAdapter::modelOfClass<MyExamRankResInfo>(json);
}

// The exam id is set before the screen goes on the stage, so it is in place once loading begins.
// Calling this again on the same stage puts a new screen at the root.
MyExamRankController *openRanking(ControllerTest::Stage &stage, qint64 examId)
{
    auto *screen = MyExamRankController::loadFromSB();
    screen->setExamId(examId);
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    return screen;
}

} // namespace

TEST(ExamRankRules, OwnResultOnlyBeyondTenthAndNotListed)
{
    const struct
    {
        const char *what;
        qint64 myRank;
        QList<qint64> rows;
        // A QVariant, because the user's id may be text, a number or missing. Text "5001" must
        // match the number 5001 in a row, and a missing id matches no row, so rank 12 is then
        // shown.
        QVariant me;
        bool shown;
    } cases[] = {
        {"12th, not listed", 12, {1, 2, 3}, QStringLiteral("5001"), true},
        {"12th but listed (staff id as text against a number)", 12, {1, 5001}, QStringLiteral("5001"), false},
        {"5th, not listed", 5, {1, 2}, 5001, false},
        {"10th", 10, {}, 5001, false},
        {"no user", 12, {1}, QVariant(), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MyExamRankController::showsOwnResult(ranking(c.myRank, c.rows), c.me), c.shown) << c.what;
}

TEST(ExamRankRules, RowsShowMedalsForTheFirstThree)
{
    // One cell serves all cases, as a table reuses its cells: going from rank 3 to 4 must hide the
    // medal and darken the score again.
    MyExamRankCell cell;
    const QColor red = AppColor::colorWithHexString(QStringLiteral("#fe420f"));
    const QColor dark = AppColor::colorWithHexString(QStringLiteral("#3b3b3b"));
    const struct
    {
        qint64 rank;
        bool medal;
        // Rank 0 separates two rules: it gets no medal and shows "0" as text, yet its score is red
        // like those of the first three.
        QColor score;
    } cases[] = {{1, true, red}, {3, true, red}, {4, false, dark}, {0, false, red}};
    for (const auto &c : cases) {
        MyExamRankModel row;
        row.rank = c.rank;
        row.score = 88.5;
        row.spentTime = QStringLiteral("12分05秒");
        cell.setModel(MyExamRankCellModel(row));
        EXPECT_EQ(cell.ivRank()->isHidden(), !c.medal) << c.rank;
        EXPECT_EQ(cell.lblRank()->isHidden(), c.medal) << c.rank;
        if (!c.medal) {
            EXPECT_EQ(cell.lblRank()->text(), QString::number(c.rank));
        }
        EXPECT_EQ(cell.lblScore()->text(), QStringLiteral("88.5"));
        EXPECT_EQ(cell.lblScore()->textColor(), c.score) << c.rank;
        EXPECT_EQ(cell.lblDuration()->text(), QStringLiteral("12分05秒"));
    }
}

TEST_F(ExamTest, RankingShowsTheUsersOwnResultWhenBeyondTheRows)
{
    loginLi();
    ControllerTest::Stage stage;
    MyExamRankController *screen = openRanking(stage, 3004);
    EXPECT_EQ(screen->title(), QStringLiteral("排行榜"));
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->numberOfRows(0) == 10; }));
    stage.settle();
    ASSERT_TRUE(screen->vHint());
    EXPECT_EQ(screen->tableView()->tableHeaderView(), screen->vHint());
    const QString text = QStringLiteral("得分72.5分  排名12名");
    EXPECT_EQ(screen->lblMyInfo()->text(), text);
    const AttributedString shown = screen->lblMyInfo()->attributedText();
    const QColor red = AppColor::colorWithHexString(QStringLiteral("#fe420f"));
    // Positions in the text: 72.5 fills 2 to 5 and 12 fills 11 and 12, so both ends of each number
    // are checked. The second loop takes the characters next to them, 6, 10 and 13, to catch a
    // range that is one too long.
    for (qsizetype index : {2, 5, 11, 12}) {
        EXPECT_EQ(shown.attributesAt(index).foregroundColor.value_or(QColor()), red) << index;
        EXPECT_EQ(Font::pointSize(shown.attributesAt(index).font.value_or(QFont())), 15) << index;
    }
    for (qsizetype index : {0, 6, 10, 13})
        EXPECT_NE(shown.attributesAt(index).foregroundColor.value_or(QColor()), red) << index;
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("exam-ranking.png")));

    // The user listed among the rows, or within ten: no header.
    for (qint64 examId : {3001, 3005}) {
        MyExamRankController *other = openRanking(stage, examId);
        // Waiting for the ten rows matters here: before the answer arrives there is no header
        // either, and the check would pass without proving anything.
        ASSERT_TRUE(waitUntil([&] { return other->tableView()->numberOfRows(0) == 10; }));
        EXPECT_FALSE(other->tableView()->tableHeaderView()) << examId;
    }
}

TEST_F(ExamTest, RankingWithoutRowsOrAnswer)
{
    loginLi();
    ControllerTest::Stage stage;
    MyExamRankController *empty = openRanking(stage, 3002);
    // The list is empty from the start, so only the request count shows that the server was asked.
    // The count can rise before the answer is handled, hence the second wait, for the background
    // view.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("examtask/rank")) == 1 && empty->examRanks().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return empty->tableView()->backgroundView() != nullptr; }));
    EXPECT_FALSE(empty->tableView()->tableHeaderView());

    faults().setFault(QStringLiteral("examtask/rank"), CourseDevData::FaultKind::ServerError);
    // Clears what was recorded earlier, so an error box counted below belongs to this opening.
    VXProgressHUD::resetRecord();
    // Exam 3004 gives ten rows and a header when the request succeeds, so their absence here comes
    // from the failure and not from the data.
    MyExamRankController *failed = openRanking(stage, 3004);
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::errorBoxCount() > 0; }));
    EXPECT_FALSE(VXProgressHUD::lastErrorStatus().isEmpty());
    EXPECT_FALSE(failed->tableView()->tableHeaderView());
    EXPECT_EQ(failed->tableView()->numberOfRows(0), 0);
}
