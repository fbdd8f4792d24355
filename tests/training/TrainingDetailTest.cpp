/*
 * Drives the training detail screen and its row cells and checks what the user sees. The
 * TrainingTest cases push a screen onto a stage, wait until the detail has filled the table, tap
 * controls and then look at the cells, the model, the messages shown and the number of requests.
 * The TrainingDetailRows cases need no service: they feed hand-made records to one cell several
 * times, so that anything left over from the previous record shows. Row reloads are applied later,
 * so a cell is looked up again after each change.
 */
#include "TrainingFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "endpoints/CourseDevData.h"
#include "endpoints/TrainingDevData.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ProgressHUDView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "training/data/TrainingNotifications.h"
#include "training/screens/StudentListViewController.h"
#include "training/screens/StudentView.h"
#include "training/screens/TrainingDetailApplyCell.h"
#include "training/screens/TrainingDetailAssignCell.h"
#include "training/screens/TrainingDetailCellObj.h"
#include "training/screens/TrainingDetailContactsCell.h"
#include "training/screens/TrainingDetailDescCell.h"
#include "training/screens/TrainingDetailSignInCell.h"
#include "training/screens/TrainingDetailStudentCell.h"
#include "training/screens/TrainingDetailViewController.h"
#include "training/screens/TrainingSignHistoryController.h"

#include <gtest/gtest.h>

namespace {

// The id, name and type are set before the screen is pushed, since the detail it fetches depends
// on the id.
TrainingDetailViewController *detailScreen(qint64 id, qint64 type = 0)
{
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QString::number(id);
    detail->training_name = QStringLiteral("培训详情");
    detail->type = type;
    return detail;
}

// Gives null when the row is missing or holds another kind of cell, so callers assert on the
// result before using it.
template<class Cell>
Cell *rowCell(TrainingDetailViewController *detail, int row)
{
    // Row reloads are applied at the event loop's next turn.
    ControllerTest::nextTurn();
    detail->tableView()->layoutIfNeeded();
    return qobject_cast<Cell *>(detail->tableView()->cellForRow(IndexPath{0, row}));
}

// The shown cell of a kind, wherever the table keeps it.
template<class Cell>
Cell *shownCell(TrainingDetailViewController *detail)
{
    // The search covers visible cells, so a row scrolled out of view gives null just as an absent
    // one does. A pointer taken before a reload should be replaced by a new lookup, because the
    // table may show the row with another cell afterwards.
    ControllerTest::nextTurn();
    detail->tableView()->layoutIfNeeded();
    for (TableViewCell *cell : detail->tableView()->visibleCells())
        if (auto *found = qobject_cast<Cell *>(cell))
            return found;
    return nullptr;
}

// Turns the kind of the first row into text that a table of cases can compare. A status row
// carries its label too, so 待培训 and 已结束 count as different results. A missing cell falls through
// each cast and ends as "none".
QString firstRowKind(TrainingDetailViewController *detail)
{
    detail->tableView()->layoutIfNeeded();
    TableViewCell *cell = detail->tableView()->cellForRow(IndexPath{0, 0});
    if (qobject_cast<TrainingDetailApplyCell *>(cell))
        return QStringLiteral("apply");
    if (auto *assign = qobject_cast<TrainingDetailAssignCell *>(cell))
        return QStringLiteral("status ") + assign->lblTrainingStatus()->text();
    if (qobject_cast<TrainingDetailSignInCell *>(cell))
        return QStringLiteral("sign-in");
    if (qobject_cast<TrainingDetailDescCell *>(cell))
        return QStringLiteral("description");
    return QStringLiteral("none");
}

} // namespace

// The first row depends on more than the status. Classes 305 and 306 both end at status 4, but the
// one with sign-up gets the apply row and the assigned one a status row. Classes 307 and 308 are
// both in training with slots, but only the one the user signed up for gets the sign-in row.
TEST_F(TrainingTest, FirstRowFollowsStatusAssignmentSignPointsAndSignUp)
{
    loginLi();
    // The statusAfter column is what the screen's model holds once the detail is shown, which need
    // not be what the service reported: class 314 is reported open and still ends at 4. Four rows
    // are the first row and three others. Statuses 0 and 8 have no first row of their own, and
    // class 304 lacks the contact row, so each of these shows three.
    const struct
    {
        qint64 id;
        const char *what;
        QString first;
        qint64 statusAfter;
        int rows;
        bool history;
    } cases[] = {
        {301, "sign-up open", QStringLiteral("apply"), 2, 4, false},
        {305, "sign-up class awaiting training", QStringLiteral("apply"), 4, 4, false},
        {306, "assigned, awaiting training", QStringLiteral("status 待培训"), 4, 4, false},
        {314, "assigned, reported open", QStringLiteral("status 待培训"), 4, 4, false},
        {307, "in training, signed up, slots", QStringLiteral("sign-in"), 5, 4, true},
        {308, "in training, slots, not signed up", QStringLiteral("status 培训中"), 5, 4, true},
        {309, "ended", QStringLiteral("status 已结束"), 6, 4, false},
        {311, "cancelled", QStringLiteral("status 该培训已取消"), 7, 4, false},
        {312, "status 0", QStringLiteral("description"), 0, 3, false},
        {313, "status 8", QStringLiteral("description"), 8, 3, false},
        {304, "closed, no contact person", QStringLiteral("apply"), 3, 3, false},
    };
    for (const auto &c : cases) {
        // A new stage for each class, so no screen, table or bar button carries over to the next
        // case.
        ControllerTest::Stage stage;
        auto *detail = detailScreen(c.id);
        push(stage, detail);
        // The table has no rows until the detail has arrived, so the first row count above zero
        // marks the end of loading.
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) > 0; })) << c.what;
        stage.settle();
        EXPECT_EQ(firstRowKind(detail), c.first) << c.what;
        EXPECT_EQ(detail->detailModel()->training_status, c.statusAfter) << c.what;
        EXPECT_EQ(detail->tableView()->numberOfRows(0), c.rows) << c.what;
        // The button for the sign-in record appears for the two classes with slots, whether or not
        // the user signed up.
        EXPECT_EQ(detail->navigationItem()->rightBarButtonItem() != nullptr, c.history) << c.what;
        // One picture for each kind of first row: sign-up, status, sign-in and description.
        if (c.id == 307 || c.id == 301 || c.id == 306 || c.id == 312) {
            EXPECT_TRUE(stage.window()->screenshot().save(
                UiTest::screenFile(QStringLiteral("training_detail_%1.png").arg(c.id))));
        }
    }
}

TEST_F(TrainingTest, SignUpAndCancelShowTheAnswerAtOnceWithoutAskingForTheDetailAgain)
{
    loginLi();
    // Counts the posts of the sign-up notification. Each accepted change posts one, so the count
    // goes to 1 after signing up and to 2 after cancelling.
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiTrainingApply, [&](const Notification &) { ++notices; });
    ControllerTest::Stage stage;
    auto *detail = detailScreen(301);
    push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
    stage.settle();
    auto *apply = rowCell<TrainingDetailApplyCell>(detail, 0);
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->btnApply()->title(), QStringLiteral("立即报名"));
    EXPECT_EQ(apply->lblApplyCount()->text(), QStringLiteral("12"));

    apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
    // A second tap while the sign-up is under way sends nothing more.
    apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
    // The model changes when the answer arrives, and the rows follow afterwards, hence the
    // settling before any cell is read.
    ASSERT_TRUE(waitUntil([&] { return detail->detailModel()->is_apply; }));
    stage.settle();
    EXPECT_EQ(successes(), QStringList{QStringLiteral("报名成功")});
    EXPECT_EQ(notices, 1);
    // Two taps, one request: the second tap came before the first was answered.
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/apply")), 1);
    // Still the one request that opened the screen. The new title and the count going from 12 to
    // 13 therefore come from changing the record already held.
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/detail")), 1);
    // Looked up again because the update reloads the row and the old pointer may no longer be the
    // cell on show.
    apply = shownCell<TrainingDetailApplyCell>(detail);
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->btnApply()->title(), QStringLiteral("取消报名"));
    EXPECT_TRUE(apply->btnApply()->isEnabled());
    EXPECT_EQ(apply->lblApplyCount()->text(), QStringLiteral("13"));
    // The participants row repeats the count, so it has to follow the same change as the apply
    // row.
    auto *students = shownCell<TrainingDetailStudentCell>(detail);
    ASSERT_TRUE(students);
    EXPECT_EQ(students->lblApplyCount()->text(), QStringLiteral("(13)"));

    apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return !detail->detailModel()->is_apply; }));
    stage.settle();
    // The list of messages still begins with the one from signing up, so the newest is read.
    EXPECT_EQ(successes().last(), QStringLiteral("已取消报名"));
    EXPECT_EQ(notices, 2);
    apply = shownCell<TrainingDetailApplyCell>(detail);
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->btnApply()->title(), QStringLiteral("立即报名"));
    EXPECT_EQ(apply->lblApplyCount()->text(), QStringLiteral("12"));
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/detail")), 1);
    // Every progress box went away again.
    EXPECT_EQ(m_hud->count(QStringLiteral("progress")), m_hud->count(QStringLiteral("dismiss")));
}

// Two refusals that differ in where they happen: for class 302 the service answers that the class
// is full, for class 303 the screen itself turns the tap down. In both cases the sign-up state
// stays as it was and no notification is posted.
TEST_F(TrainingTest, RefusedAndEarlySignUpsChangeNothing)
{
    loginLi();
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiTrainingApply, [&](const Notification &) { ++notices; });
    {
        ControllerTest::Stage stage;
        auto *detail = detailScreen(302);
        push(stage, detail);
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
        stage.settle();
        auto *apply = rowCell<TrainingDetailApplyCell>(detail, 0);
        ASSERT_TRUE(apply);
        // A full class: the slash and the total right after the count, the tip after them.
        EXPECT_FALSE(apply->lblFullTips()->isHidden());
        // Both labels are placed from the right edge of the label before them, so they move along
        // when the count grows wider.
        EXPECT_DOUBLE_EQ(apply->lblStudentCount()->frame().left(), apply->lblApplyCount()->frame().right() + 1);
        EXPECT_DOUBLE_EQ(apply->lblFullTips()->frame().left(), apply->lblStudentCount()->frame().right() + 5);
        apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
        // The refusal comes from the service, so it has to be waited for, unlike the one in the
        // second block.
        ASSERT_TRUE(waitUntil([&] { return !errors().isEmpty(); }));
        stage.settle();
        EXPECT_EQ(errors(), QStringList{QStringLiteral("名额已满，报名失败")});
        EXPECT_FALSE(detail->detailModel()->is_apply);
        apply = shownCell<TrainingDetailApplyCell>(detail);
        ASSERT_TRUE(apply);
        EXPECT_EQ(apply->btnApply()->title(), QStringLiteral("立即报名"));
    }
    {
        ControllerTest::Stage stage;
        auto *detail = detailScreen(303);
        push(stage, detail);
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
        stage.settle();
        auto *apply = rowCell<TrainingDetailApplyCell>(detail, 0);
        ASSERT_TRUE(apply);
        // Without a limit on places there is no total to show. The count still reads 0, although
        // the service sends null for this class.
        EXPECT_TRUE(apply->lblStudentCount()->isHidden());
        EXPECT_EQ(apply->lblApplyCount()->text(), QStringLiteral("0"));
        apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
        // Read without waiting: the message is shown during the tap itself.
        EXPECT_EQ(errors().last(), QStringLiteral("报名还未开始"));
        // Gives a request a chance to go out before the count is read. The one request counted is
        // the tap on class 302.
        ControllerTest::nextTurn();
        EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/apply")), 1);
    }
    EXPECT_EQ(notices, 0);
}

// Once the page is gone, the answer must not touch it, show a success or post a notification. The
// progress box was put up outside the page, so it still has to be taken away.
TEST_F(TrainingTest, AnAnswerForAClosedPageOnlyDismissesTheProgressBox)
{
    loginLi();
    // Holds the answer back long enough for the block below to end first.
    faults().faults.insert(QStringLiteral("trainingClass/apply"), {CourseDevData::FaultKind::Delay, 200});
    int notices = 0;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiTrainingApply, [&](const Notification &) { ++notices; });
    {
        // The stage ends with this block and takes the page with it while the sign-up is still
        // under way.
        ControllerTest::Stage stage;
        auto *detail = detailScreen(301);
        push(stage, detail);
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
        stage.settle();
        auto *apply = rowCell<TrainingDetailApplyCell>(detail, 0);
        ASSERT_TRUE(apply);
        apply->btnApply()->sendActionsForControlEvents(Control::TouchUpInside);
    }
    // Shows that the request really reached the service. Otherwise the absence of a message below
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return trainingData()->isApplied(10001, 301); }));
    // The tap put up a box, so the counts become equal only when the late answer dismisses it. The
    // checks for silence come after this wait, when the answer has been dealt with.
    ASSERT_TRUE(waitUntil([&] { return m_hud->count(QStringLiteral("progress")) == m_hud->count(QStringLiteral("dismiss")); }));
    EXPECT_TRUE(successes().isEmpty());
    EXPECT_EQ(notices, 0);
}

TEST(TrainingDetailRows, SignUpButtonAlwaysSaysWhatATapDoes)
{
    // One cell takes all the records in turn, so each update has to set title, colours, enabled
    // state and positions anew.
    TrainingDetailApplyCell cell;
    // The end of sign-up outranks the user's own state: at status 4 a signed-up user can cancel
    // until is_apply_end is set, then the button is disabled. Before the start it stays enabled,
    // because a tap answers with a message. Green with white text is kept for the offer to sign
    // up.
    const struct
    {
        qint64 status;
        bool isApply;
        bool applyEnd;
        QString title;
        bool green;
        bool enabled;
    } cases[] = {
        {1, false, false, QStringLiteral("即将开始"), false, true},
        {2, true, false, QStringLiteral("取消报名"), false, true},
        {2, false, false, QStringLiteral("立即报名"), true, true},
        {3, false, true, QStringLiteral("报名结束"), false, false},
        {4, true, true, QStringLiteral("报名结束"), false, false},
        {4, true, false, QStringLiteral("取消报名"), false, true},
        {4, false, false, QStringLiteral("立即报名"), true, true},
        // Back to a disabled state and out of it again in the same cell.
        {3, true, true, QStringLiteral("报名结束"), false, false},
        {2, false, false, QStringLiteral("立即报名"), true, true},
    };
    for (const auto &c : cases) {
        auto model = TrainingDetailModel::create();
        model->training_status = c.status;
        model->is_apply = c.isApply;
        model->is_apply_end = c.applyEnd;
        // Alternates between a class without a limit and one with 30 places as the statuses
        // change, so the label positions are switched back and forth in the same cell. With 12 of
        // 30 taken the class is never full.
        model->student_count = c.status == 2 ? 0 : 30;
        model->apply_count = 12;
        // The cell object is a temporary that lives until this call returns.
        cell.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailApply(model).get());
        const QString what = QStringLiteral("status %1 apply %2 end %3").arg(c.status).arg(c.isApply).arg(c.applyEnd);
        EXPECT_EQ(cell.btnApply()->title(), c.title) << qPrintable(what);
        EXPECT_EQ(cell.btnApply()->isEnabled(), c.enabled) << qPrintable(what);
        EXPECT_EQ(cell.btnApply()->backgroundColor() == QColor::fromRgbF(0.0f, 0.61f, 0.4f), c.green) << qPrintable(what);
        EXPECT_EQ(cell.btnApply()->titleColor() == QColor(Qt::white), c.green) << qPrintable(what);
        // No places: the count alone, two points lower; places: "/30" and no full tip.
        EXPECT_EQ(cell.lblStudentCount()->isHidden(), model->student_count == 0) << qPrintable(what);
        EXPECT_TRUE(cell.lblFullTips()->isHidden()) << qPrintable(what);
        EXPECT_DOUBLE_EQ(cell.lblApplyCount()->frame().top(), model->student_count == 0 ? 246.0 : 244.0) << qPrintable(what);
    }
}

// Each cell is filled repeatedly with different records, and what is visible and where it stands
// must depend on the latest record alone.
TEST(TrainingDetailRows, StatusAndDescriptionRowsFollowOnlyTheirRecord)
{
    TrainingDetailAssignCell assign;
    // The comment and ranking buttons need both an ended class and a signed-up user. They take
    // room, so the status label moves up to 12 from 22. A cancelled class hides the training time,
    // and the label moves down to 37.
    const struct
    {
        qint64 status;
        bool isApply;
        bool allowComment;
        QString text;
        bool buttons;
        QString comment;
        double statusTop;
    } cases[] = {
        {6, true, true, QStringLiteral("已结束"), true, TrainingDetailAssignCell::commentTitle, 12},
        {6, true, false, QStringLiteral("已结束"), true, QStringLiteral("已评价"), 12},
        {6, false, true, QStringLiteral("已结束"), false, QString(), 22},
        {4, false, false, QStringLiteral("待培训"), false, QString(), 22},
        {7, true, true, QStringLiteral("该培训已取消"), false, QString(), 37},
        {5, true, true, QStringLiteral("培训中"), false, QString(), 22},
    };
    for (const auto &c : cases) {
        auto model = TrainingDetailModel::create();
        model->training_status = c.status;
        model->is_apply = c.isApply;
        model->is_allow_comment = c.allowComment;
        assign.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailAssign(model).get());
        EXPECT_EQ(assign.lblTrainingStatus()->text(), c.text) << c.status;
        EXPECT_EQ(assign.btnComment()->isHidden(), !c.buttons) << c.status;
        EXPECT_EQ(assign.btnSelRank()->isHidden(), !c.buttons) << c.status;
        EXPECT_EQ(assign.lblTrainingTimeValue()->isHidden(), c.status == 7) << c.status;
        EXPECT_DOUBLE_EQ(assign.lblTrainingStatus()->frame().top(), c.statusTop) << c.status;
        // The title of a hidden button is not compared, so the cases without buttons leave it
        // empty. A comment already given keeps the button in view but disabled.
        if (c.buttons) {
            EXPECT_EQ(assign.btnComment()->title(), c.comment);
            EXPECT_EQ(assign.btnComment()->isEnabled(), c.allowComment);
        }
    }

    TrainingDetailDescCell desc;
    auto model = TrainingDetailModel::create();
    model->address = QStringLiteral("总部大楼");
    // A remark made of blanks and a line break counts as no remark: the label is hidden and the
    // background closes 10 below the address.
    model->remark = QStringLiteral("  \n");
    desc.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailDesc(model).get());
    EXPECT_TRUE(desc.lblTrainingDesc()->isHidden());
    EXPECT_DOUBLE_EQ(desc.vWhiteBg()->frame().bottom(), desc.lblTrainingAddress()->frame().bottom() + 10);
    // The same cell now gets a real remark. It starts 7 below the address, and the background
    // grows to end 10 below the remark.
    model->remark = QStringLiteral("课程简介");
    desc.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailDesc(model).get());
    EXPECT_FALSE(desc.lblTrainingDesc()->isHidden());
    EXPECT_EQ(desc.lblTrainingDesc()->text(), QStringLiteral("课程简介"));
    EXPECT_DOUBLE_EQ(desc.lblTrainingDesc()->frame().top(), desc.lblTrainingAddress()->frame().bottom() + 7);
    EXPECT_DOUBLE_EQ(desc.vWhiteBg()->frame().bottom(), desc.lblTrainingDesc()->frame().bottom() + 10);
}

// Covers three things that depend on the content of the record: the strip of participant badges,
// the phone area of the contacts row and the conversion of a phone text into a link.
TEST(TrainingDetailRows, ParticipantsStripAndPhoneArea)
{
    TrainingDetailStudentCell students;
    auto model = TrainingDetailModel::create();
    model->apply_count = 5;
    for (int i = 0; i < 5; ++i) {
        auto student = StudentModel::create();
        student->student_name = QStringLiteral("学员%1").arg(i);
        model->apply_students.append(student);
    }
    students.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailStudent(model).get());
    const double width = students.vStudent()->frame().width();
    ASSERT_EQ(students.vStudent()->subviews().size(), 5);
    // Each badge is a quarter of the strip wide, so the fifth starts at 4 × width / 4, exactly the
    // right edge. On a strip 320 wide the badges start at 0, 80, 160, 240 and 320. The fifth
    // exists but is cut off, which is why clipping is checked next.
    EXPECT_DOUBLE_EQ(students.vStudent()->subviews().at(4)->frame().left(), width);
    EXPECT_TRUE(students.vStudent()->clipsToBounds());
    EXPECT_FALSE(students.vStudent()->isHidden());
    EXPECT_TRUE(students.lblNoStudentTips()->isHidden());
    EXPECT_EQ(students.lblApplyCount()->text(), QStringLiteral("(5)"));
    // Fewer participants in the same cell: only theirs are shown, each with its own name.
    model->apply_students = model->apply_students.mid(3);
    students.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailStudent(model).get());
    // Dropping the first three leaves participants 3 and 4, so badge 0 must read 学员3 and badge 1
    // 学员4. A badge kept from the earlier record would show the wrong name, or would make the
    // number of subviews too large.
    ASSERT_EQ(students.vStudent()->subviews().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto *badge = qobject_cast<StudentView *>(students.vStudent()->subviews().at(i));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->lblName()->text(), QStringLiteral("学员%1").arg(i + 3));
        EXPECT_DOUBLE_EQ(badge->frame().left(), i * width / 4);
    }
    // Emptied and filled again in the same cell: the strip and the tip follow each record.
    model->apply_students.clear();
    students.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailStudent(model).get());
    EXPECT_TRUE(students.vStudent()->isHidden());
    EXPECT_FALSE(students.lblNoStudentTips()->isHidden());
    // A participant without a name still counts: the strip comes back and the tip goes away.
    model->apply_students.append(StudentModel::create());
    students.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailStudent(model).get());
    EXPECT_FALSE(students.vStudent()->isHidden());
    EXPECT_TRUE(students.lblNoStudentTips()->isHidden());

    TrainingDetailContactsCell contacts;
    model->principal = QStringLiteral("张老师");
    // Blanks and a null text both mean no phone. The real number comes last, so the area has to
    // reappear in a cell that has just hidden it.
    for (const QString &phone : {QStringLiteral("   "), QString(), QStringLiteral("138 0013 8000")}) {
        model->principal_phone = phone;
        contacts.shouldUpdateCellWithObject(TrainingDetailCellObj::objectWithTrainingDetailContacts(model).get());
        const bool none = phone.trimmed().isEmpty();
        EXPECT_EQ(contacts.vTel()->isHidden(), none) << qPrintable(phone);
        EXPECT_EQ(contacts.lblTel()->isHidden(), none) << qPrintable(phone);
        // The background ends 10 below whatever comes last: the phone area when there is one,
        // otherwise the contact person.
        EXPECT_DOUBLE_EQ(contacts.vWhiteBg()->frame().bottom(),
                         (none ? contacts.lblContactsPerson()->frame().bottom() : contacts.vTel()->frame().bottom()) + 10);
    }

    // Spaces, hyphens and brackets are dropped, while digits, a leading plus, the star and the
    // hash are kept. The hash is written as %23, since a bare one would begin the fragment of the
    // URL. When nothing is left to dial, the URL is invalid.
    const struct
    {
        QString phone;
        QString url;
    } calls[] = {
        {QStringLiteral("138 0013 8000"), QStringLiteral("tel:13800138000")},
        {QStringLiteral("021-6088-1234"), QStringLiteral("tel:02160881234")},
        {QStringLiteral("+86 (10) 8888-6666"), QStringLiteral("tel:+861088886666")},
        {QStringLiteral("10086*1#"), QStringLiteral("tel:10086*1%23")},
        {QStringLiteral(" - () "), QString()},
    };
    for (const auto &call : calls) {
        const QUrl url = TrainingDetailViewController::telURL(call.phone);
        // Fully encoded, so that %23 is compared as it stands in the link. An invalid URL is
        // turned into an empty text to match the last case.
        EXPECT_EQ(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), call.url) << qPrintable(call.phone);
    }
}

TEST_F(TrainingTest, DetailOpensTheParticipantsTheRecordAndThePhoneCall)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *detail = detailScreen(307);
    NavigationController *navigation = push(stage, detail);
    ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 4; }));
    stage.settle();

    auto *contacts = shownCell<TrainingDetailContactsCell>(detail);
    ASSERT_TRUE(contacts);
    contacts->vTel()->sendActionsForControlEvents(Control::TouchUpInside);
    // The link is recorded by the fixture, so the test can read what would have been dialled. One
    // tap gives exactly one link.
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first().toString(), QStringLiteral("tel:13700001111"));

    auto *studentsRow = shownCell<TrainingDetailStudentCell>(detail);
    ASSERT_TRUE(studentsRow);
    studentsRow->btnMoreStudent()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *students = qobject_cast<StudentListViewController *>(navigation->topViewController());
    ASSERT_TRUE(students);
    EXPECT_EQ(students->training_id, QStringLiteral("307"));
    // Back to the detail, because its bar button and the next push are checked from there.
    navigation->popViewControllerAnimated(false);
    stage.settle();

    ASSERT_TRUE(detail->navigationItem()->rightBarButtonItem());
    EXPECT_EQ(detail->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("签到记录"));
    // Calls the action behind the bar button directly. The button itself has been checked by its
    // title just above.
    detail->actionHistory();
    stage.settle();
    auto *history = qobject_cast<TrainingSignHistoryController *>(navigation->topViewController());
    ASSERT_TRUE(history);
    // This screen takes the id as a number, while the participants screen takes it as text, so the
    // detail has to convert it from its own training_id.
    EXPECT_EQ(history->trainingId, 307);
    // The slots with an outcome so far: signed in, then absent.
    ASSERT_TRUE(waitUntil([&] { return history->tableView()->numberOfRows(0) == 2; }));
    stage.settle();
    EXPECT_TRUE(stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("training_sign_record.png"))));

    // An evaluation elsewhere reloads the record.
    const int loads = trainingCount(QStringLiteral("trainingClass/detail"));
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // Posted once the detail is on top again. The wait compares with the count taken earlier,
    // since opening the screen has already made a request of its own.
    NotificationCenter::defaultCenter()->post(QZNotiTrainingEvaluate);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("trainingClass/detail")) == loads + 1; }));
}

// A class the service does not know: the detail and its participants each show the service's
// message over the window, and their empty pages show nothing else (no arrow of the load-more
// footer standing alone where rows would be).
TEST_F(TrainingTest, AClassTheServiceRefusesShowsItsMessageOverAnEmptyPage)
{
    loginLi();
    // This test reads the box itself, its text and the window it stands in, and not just a record
    // of calls.
    ProgressHUDView::install();
    ControllerTest::Stage stage;
    ProgressHUDView *hud = ProgressHUDView::sharedView();
    // Takes the box away however the test ends, including an ASSERT that returns early. It is
    // declared after the stage and so destroyed before it, which keeps the reference valid while
    // it settles.
    struct BoxAway
    {
        ControllerTest::Stage &stage;
        ~BoxAway()
        {
            ProgressHUDView::sharedView()->dismiss();
            stage.settle(1);
        }
    } away{stage};
    // Every pixel of the screen's list shows the list's own background.
    const auto blankList = [&stage](ScrollView *list) {
        // The list's bounds are converted to window coordinates, rounded outwards to whole pixels
        // and cut to the picture, so that no pixel outside the image is read. The bottom left
        // pixel serves as the background, and the result is the number of pixels that differ from
        // it.
        const QImage shot = stage.window()->screenshot();
        const QRect area = list->convertRectTo(list->bounds(), stage.window()).toAlignedRect().intersected(shot.rect());
        const QRgb background = shot.pixel(area.bottomLeft());
        int others = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                others += shot.pixel(x, y) != background;
        return others;
    };

    auto *detail = detailScreen(399);
    NavigationController *navigation = push(stage, detail);
    // Waits for the text of the message, as the table stays empty here and its row count cannot
    // mark the end of loading.
    ASSERT_TRUE(waitUntil([&] { return hud->status() == QStringLiteral("培训班不存在"); }));
    stage.settle(0.5);
    EXPECT_TRUE(hud->isShowingBox());
    EXPECT_TRUE(hud->overlayWindow() && hud->overlayWindow()->isVisible());
    EXPECT_EQ(detail->tableView()->numberOfRows(0), 0);
    // The message does not disturb this count: it stands in its own overlay window, while the
    // picture is of the stage's window.
    EXPECT_EQ(blankList(detail->tableView()), 0);

    // The second page fails with the same text. The first box has to be gone, or the wait below
    // could be met by it before the participants have been asked for. For the same reason that
    // wait also requires the box to be showing.
    hud->dismiss();
    stage.settle(1);
    auto *students = new StudentListViewController;
    students->training_id = QStringLiteral("399");
    navigation->pushViewController(students, false);
    ASSERT_TRUE(waitUntil([&] { return hud->isShowingBox() && hud->status() == QStringLiteral("培训班不存在"); }));
    stage.settle(0.5);
    EXPECT_TRUE(hud->overlayWindow() && hud->overlayWindow()->isVisible());
    EXPECT_EQ(blankList(students->collectionView()), 0);
}
