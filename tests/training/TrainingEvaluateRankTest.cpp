/*
 * Drives the class evaluation and grade ranking screens on a stage against the development server,
 * then checks both what the screens show and what the server received. A TrainingTest case here
 * logs in, gives a screen its training_id, pushes it and waits for its data before touching
 * anything, because the answers arrive later than the push. Request counts and message lists add
 * up over a test, so the expected numbers depend on the steps before them. The masking case calls
 * a static function and needs neither login nor server.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "course/data/records/DimensionItemModel.h"
#include "coursescreens/screens/TrainingEvaluateTemplateStarCell.h"
#include "endpoints/CourseDevData.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/VRStarRatingView.h"
#include "training/data/TrainingNotifications.h"
#include "training/screens/TrainingDetailAssignCell.h"
#include "training/screens/TrainingDetailViewController.h"
#include "training/screens/TrainingEvaluateViewController.h"
#include "training/screens/TrainingRankCell.h"
#include "training/screens/TrainingRankEllipsisCell.h"
#include "training/screens/TrainingRankViewController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Scrolls the row into view and lays the table out before asking for its cell, so rows below the
// visible area can be fetched too; the table stays scrolled there afterwards. The result is null
// when the row holds another cell class, which is how callers check a row's kind.
template<class Cell>
Cell *cellAt(TableView *table, int row)
{
    table->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    return qobject_cast<Cell *>(table->cellForRow(IndexPath::forRow(row, 0)));
}

// Reads the newest evaluation request back from the server's record. Without such a request, or
// with a body that is not a JSON object, the result is an empty object, so the field checks fail
// instead of a null pointer being followed.
QJsonObject lastSubmission()
{
    const DevServer::Received *sent = testServer().lastReceived(QStringLiteral("training"),
                                                                 QStringLiteral("trainingClass/content/addOrUpdate"));
    return sent ? QJsonDocument::fromJson(sent->body).object() : QJsonObject();
}

// The status row of a loaded class detail.
TrainingDetailAssignCell *statusRow(TrainingDetailViewController *detail)
{
    // ASSERT_TRUE returns without a value and cannot be used in a function that returns a pointer.
    // A timeout is therefore recorded here and the callers assert the returned row themselves.
    EXPECT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) > 0; }));
    return cellAt<TrainingDetailAssignCell>(detail->tableView(), 0);
}

} // namespace

// A match becomes a single star whatever its length, and it need not be a whole word: in the first
// case "abcd" turns into "*d".
TEST(TrainingEvaluateMasking, ReplacesEachRefusedTextLiterallyIgnoringCase)
{
    const struct
    {
        QString text;
        // Variants, so that the list can carry entries that are not text. In the fourth case 42,
        // an empty string and a null variant come before "b" and leave "abc" alone apart from
        // "a*c". The empty string matters most, since a plain replace would find it at every
        // position.
        QVariantList words;
        QString masked;
    } cases[] = {
        {QStringLiteral("Abc is ABC, abcd"), {QStringLiteral("abc")}, QStringLiteral("* is *, *d")},
        {QStringLiteral("a.c and axc"), {QStringLiteral("a.c")}, QStringLiteral("* and axc")},  // never a pattern
        {QStringLiteral("(x)+ x"), {QStringLiteral("(x)+")}, QStringLiteral("* x")},
        {QStringLiteral("abc"), {42, QString(), QVariant(), QStringLiteral("b")}, QStringLiteral("a*c")},
        {QStringLiteral("好坏好"), {QStringLiteral("好"), QStringLiteral("坏")}, QStringLiteral("***")},
        {QStringLiteral("keep"), {}, QStringLiteral("keep")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrainingEvaluateViewController::maskRefusedWords(c.text, c.words), c.masked) << c.text.toStdString();
}

// Follows one evaluation from the detail screen's button to the reloaded detail screen: open, rate
// one item, try a blank comment, submit, wait for the notice, then open the evaluation again to
// see the stored score.
TEST_F(TrainingTest, AClassEvaluationSendsEveryItemInOrderAndTheDetailReloadsOnceItIsAccepted)
{
    loginLi();
    int notices = 0;
    QObject receiver;
    // Counts the posts, so that the moment of the notice can be held against the stage's clock
    // further down.
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiTrainingEvaluate, [&](const Notification &) { ++notices; });
    ControllerTest::Stage stage;
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QStringLiteral("309");
    NavigationController *navigation = push(stage, detail);
    TrainingDetailAssignCell *status = statusRow(detail);
    ASSERT_TRUE(status);
    // The touch goes through the button's own control event, so the detail screen's wiring has to
    // open the evaluation screen and hand it the class.
    status->btnComment()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *evaluate = qobject_cast<TrainingEvaluateViewController *>(navigation->topViewController());
    ASSERT_TRUE(evaluate);
    EXPECT_EQ(evaluate->title(), QStringLiteral("评价"));
    TableView *table = evaluate->tableView();
    // The template arrives after the screen is shown; its five items become five rows, and the
    // captions can be read only from then on.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 5; }));
    stage.settle();
    QStringList captions;
    for (int row = 0; row < 5; ++row)
        captions << cellAt<TrainingEvaluateTemplateStarCell>(table, row)->lblEvaluateItem()->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("内容实用:"), QStringLiteral("结构清晰:"), QStringLiteral("案例丰富:"),
                                     QStringLiteral("表达能力:"), QStringLiteral("课堂互动:")}));
    auto *first = cellAt<TrainingEvaluateTemplateStarCell>(table, 0);
    // Reports a score through the cell's rating callback instead of simulating a touch. Only row 0
    // is rated, which leaves the other four to show what an untouched item sends.
    first->starRatingView(first->vStar(), 3.5);
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_evaluate.png"))));

    // A blank comment sends nothing.
    evaluate->txwComment()->setText(QStringLiteral("  \n "));
    // Spaces and a line break count as blank. The refusal happens on the screen itself, which the
    // request count of 0 below confirms.
    evaluate->submitItem()->trigger();
    EXPECT_EQ(errors(), QStringList{QStringLiteral("请输入评价内容")});
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/content/addOrUpdate")), 0);

    evaluate->txwComment()->setText(QStringLiteral("  讲得很好\n"));
    // The blanks around the comment are there to be trimmed: the server must receive the bare
    // text.
    evaluate->submitItem()->trigger();
    // Checked right after the trigger, while the answer is still pending: the disabled button
    // keeps a second tap from sending the evaluation twice.
    EXPECT_FALSE(evaluate->submitItem()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !successes().isEmpty(); }));
    EXPECT_EQ(successes(), QStringList{QStringLiteral("提交成功")});
    const QJsonObject body = lastSubmission();
    EXPECT_EQ(body.value(QStringLiteral("training_id")), QJsonValue(QStringLiteral("309")));
    EXPECT_EQ(body.value(QStringLiteral("evaluation_content")), QJsonValue(QStringLiteral("讲得很好")));
    const QJsonArray details = body.value(QStringLiteral("evaluation_detail")).toArray();
    ASSERT_EQ(details.size(), 5);
    // The content ids in the order of the rows. They jump from 13 to 21, so sending a running
    // number instead of the item's own id would not pass.
    const QList<qint64> ids{11, 12, 13, 21, 22};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject entry = details.at(i).toObject();
        // QJsonObject returns its keys sorted, so this does not depend on the order they were
        // written in, and an extra key fails the comparison as well.
        EXPECT_EQ(entry.keys(), (QStringList{QStringLiteral("content_id"), QStringLiteral("user_score")}));
        EXPECT_EQ(entry.value(QStringLiteral("content_id")).toInteger(), ids.at(i));
        // Items that were not rated are sent with a score of 0 rather than left out.
        EXPECT_DOUBLE_EQ(entry.value(QStringLiteral("user_score")).toDouble(), i == 0 ? 3.5 : 0) << i;
    }

    // The notice is delayed after the acceptance. The clock is moved by hand to 0.79 seconds,
    // where nothing may have been posted, and then to 0.81, where exactly one notice must have
    // been.
    stage.clock().advance(0.79);
    EXPECT_EQ(notices, 0);
    stage.clock().advance(0.02);
    EXPECT_EQ(notices, 1);
    stage.settle();
    EXPECT_EQ(navigation->topViewController(), detail);
    // The first detail request came from opening the screen, the second from the notice. The count
    // rises when the request arrives, before its answer is applied, so the model is waited for
    // too.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("trainingClass/detail")) == 2 && !detail->detailModel()->is_allow_comment; }));
    // Fetched anew, because the pointer from before the reload may no longer be the cell in row 0.
    status = statusRow(detail);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->btnComment()->title(), QStringLiteral("已评价"));

    // The levels given come back with the template, shown as they will be sent.
    auto *again = TrainingEvaluateViewController::loadFromSB();
    again->training_id = QStringLiteral("309");
    navigation->pushViewController(again, false);
    ASSERT_TRUE(waitUntil([&] { return again->tableView()->numberOfRows(0) == 5; }));
    // The star view holds a fraction of the full score: the 3.5 sent above comes back as 3.5 / 5 =
    // 0.7.
    EXPECT_FLOAT_EQ(cellAt<TrainingEvaluateTemplateStarCell>(again->tableView(), 0)->vStar()->rating(), 0.7f);
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/template/get")), 2) << "never from the cache";
}

// Takes one screen through a refusal that names words and a failure that names none, then submits
// on a second screen whose template has no items.
TEST_F(TrainingTest, ARefusedEvaluationMasksTheWordsInTheCommentAndCanBeSentAgain)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *evaluate = TrainingEvaluateViewController::loadFromSB();
    evaluate->training_id = QStringLiteral("309");
    push(stage, evaluate);
    ASSERT_TRUE(waitUntil([&] { return evaluate->tableView()->numberOfRows(0) == 5; }));
    // Mixes the refused "abc" and "a.c" with "axc", which a pattern reading of "a.c" would also
    // hit. It has to survive, while "abcd" keeps its last letter.
    evaluate->txwComment()->setText(QStringLiteral("Abc is ABC, abcd, axc and a.c"));
    evaluate->submitItem()->trigger();
    ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
    EXPECT_EQ(errors(), QStringList{QStringLiteral("评价内容含有不当用语，请修改后提交")});
    EXPECT_EQ(evaluate->txwComment()->text(), QStringLiteral("* is *, *d, axc and *"));
    // The button must come back after a refusal, or the corrected comment could not be sent.
    EXPECT_TRUE(evaluate->submitItem()->isEnabled());

    // A failure that names no words leaves the comment as it is.
    faults().setFault(QStringLiteral("trainingClass/content/addOrUpdate"), CourseDevData::FaultKind::ServerError);
    evaluate->submitItem()->trigger();
    // The first message is still in the list, so the new failure is recognised by the size
    // reaching 2.
    ASSERT_TRUE(waitUntil([&] { return errors().size() == 2; }));
    EXPECT_EQ(errors().last(), QStringLiteral("服务器内部错误"));
    EXPECT_EQ(evaluate->txwComment()->text(), QStringLiteral("* is *, *d, axc and *"));
    EXPECT_TRUE(evaluate->submitItem()->isEnabled());

    // An empty template still takes a comment.
    faults().clearFaults();
    // Class 301 has no evaluation items. The fault is cleared first, since this submission has to
    // be accepted.
    auto *bare = TrainingEvaluateViewController::loadFromSB();
    bare->training_id = QStringLiteral("301");
    evaluate->navigationController()->pushViewController(bare, false);
    // There are no rows to wait for. The second template request, the first being the other
    // screen's, together with the closed progress box shows that the answer has been handled.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("trainingClass/template/get")) == 2 && m_hud->last() == QLatin1String("dismiss"); }));
    bare->txwComment()->setText(QStringLiteral("好"));
    bare->submitItem()->trigger();
    ASSERT_TRUE(waitUntil([&] { return !successes().isEmpty(); }));
    EXPECT_TRUE(lastSubmission().value(QStringLiteral("evaluation_detail")).toArray().isEmpty());
}

// Covers a user inside the listed ranks, a user far below them, and two classes without a grade.
// The last two share the empty table and its hint.
TEST_F(TrainingTest, TheGradeRankingListsTheUserOrTheirRowBetweenGapsOrNothingWithoutAGrade)
{
    loginLi();
    const struct
    {
        qint64 classId;
        bool graded;
        QString score;
        QString state;
        QString stateColour;
        int rows;
        // The row of the logged-in user, or -1 without a grade. For class 310 rows 0 to 9 are the
        // ranking, row 10 is a gap, row 11 the user at rank 57 and row 12 another gap, 13 rows in
        // total.
        int own;
        QString rankText;  // null for a medal
        QString scoreColour;
        QList<int> gaps;
    } cases[] = {
        {309, true, QStringLiteral("90.0"), QStringLiteral("通过"), QStringLiteral("#289b62"), 10, 1, QString(),
         QStringLiteral("#fe420f"), {}},
        {310, true, QStringLiteral("61.5"), QStringLiteral("未通过"), QStringLiteral("#8d8d8d"), 13, 11,
         QStringLiteral("57"), QStringLiteral("#3b3b3b"), {10, 12}},
        {307, false, {}, {}, {}, 0, -1, {}, {}, {}},
        {316, false, {}, {}, {}, 0, -1, {}, {}, {}},  // no rank sent at all
    };
    for (const auto &c : cases) {
        // A new stage for each class, so nothing shown for the previous one can satisfy the
        // checks.
        ControllerTest::Stage stage;
        auto *rank = TrainingRankViewController::loadFromSB();
        rank->training_id = QString::number(c.classId);
        push(stage, rank);
        // The models are set even when the answer holds no grade or rank, so this wait also ends
        // for classes 307 and 316.
        ASSERT_TRUE(waitUntil([&] { return rank->models() != nullptr; })) << c.classId;
        stage.settle();
        EXPECT_EQ(rank->title(), QStringLiteral("成绩查询"));
        TableView *table = rank->tableView();
        EXPECT_EQ(rank->vMyScore()->isHidden(), !c.graded) << c.classId;
        EXPECT_EQ(table->numberOfRows(0), c.rows) << c.classId;
        // The hint must appear exactly when the table is empty; showsText accepts the null
        // background view of a filled table.
        EXPECT_EQ(showsText(table->backgroundView(), QStringLiteral("暂无成绩")), c.rows == 0) << c.classId;
        if (!c.graded)
            continue;
        EXPECT_TRUE(stage.window()->screenshot().save(
            UiTest::screenFile(QStringLiteral("training_rank_%1.png").arg(c.classId))));
        EXPECT_EQ(rank->lblScore()->text(), c.score);
        EXPECT_EQ(rank->lblState()->text(), c.state);
        EXPECT_EQ(rank->lblState()->textColor(), AppColor::colorWithHexString(c.stateColour));
        for (int gap : c.gaps)
            EXPECT_TRUE(cellAt<TrainingRankEllipsisCell>(table, gap)) << gap;
        auto *own = cellAt<TrainingRankCell>(table, c.own);
        ASSERT_TRUE(own) << c.classId;
        // Laid out first, so that whatever the cell settles during layout is in place before its
        // colours are read.
        own->layoutIfNeeded();
        EXPECT_EQ(own->contentView()->backgroundColor(), QColor::fromRgbF(0.96, 0.96, 0.96));
        EXPECT_EQ(own->lblScore()->text(), c.score);
        EXPECT_EQ(own->lblScore()->textColor(), AppColor::colorWithHexString(c.scoreColour));
        // A null rankText stands for a medal: the number is hidden and the icon is compared
        // instead. In class 309 the user is in row 1, the second place.
        EXPECT_EQ(own->lblRank()->isHidden(), c.rankText.isNull());
        if (c.rankText.isNull()) {
            EXPECT_EQ(own->ivRankIcon()->image().toImage(), Image::named(QStringLiteral("courses_no2")).toImage());
        } else {
            EXPECT_EQ(own->lblRank()->text(), c.rankText);
            EXPECT_TRUE(own->lblRank()->font().italic());
        }
        // Row 0 belongs to someone else in both graded cases, the user being in row 1 or 11, so it
        // must not have the highlighted background.
        auto *other = cellAt<TrainingRankCell>(table, 0);
        ASSERT_TRUE(other);
        other->layoutIfNeeded();
        EXPECT_EQ(other->contentView()->backgroundColor(), QColor(Qt::white));
    }
}

// A failed ranking must stay distinguishable from a class without a grade: neither rows nor hint
// nor message may appear.
TEST_F(TrainingTest, AFailedRankingChangesNothingAndTheEndedClassOpensIt)
{
    loginLi();
    ControllerTest::Stage stage;
    // Set before the push, because the screen asks for the ranking as soon as it is opened.
    faults().setFault(QStringLiteral("trainingClass/grade/rank"), CourseDevData::FaultKind::ServerError);
    auto *failed = TrainingRankViewController::loadFromSB();
    failed->training_id = QStringLiteral("309");
    NavigationController *navigation = push(stage, failed);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("trainingClass/grade/rank")) == 1; }));
    // Lifted only after the failing request has arrived. The ranking opened at the end needs a
    // normal answer.
    faults().clearFaults();

    // The class detail's answer comes after the ranking's failure.
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QStringLiteral("309");
    navigation->pushViewController(detail, false);
    TrainingDetailAssignCell *status = statusRow(detail);
    ASSERT_TRUE(status);
    EXPECT_TRUE(failed->vMyScore()->isHidden());
    EXPECT_EQ(failed->tableView()->numberOfRows(0), 0);
    // An empty ranking would put its hint here; after a failure there is no background view at
    // all.
    EXPECT_EQ(failed->tableView()->backgroundView(), nullptr);
    EXPECT_TRUE(errors().isEmpty());
    // Opens a second ranking screen by the detail screen's button, which has to pass its class on.
    // The ten students match the ten rows of class 309 in the test above.
    status->btnSelRank()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *rank = qobject_cast<TrainingRankViewController *>(navigation->topViewController());
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->training_id, QStringLiteral("309"));
    ASSERT_TRUE(waitUntil([&] { return rank->arrayStudent().size() == 10; }));
}
