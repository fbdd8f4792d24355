/*
 * Checks single rows, headers and hint views of the course screens without a back end. A test
 * fills a record, wraps it in a cell object, hands that to shouldUpdateCellWithObject() and reads
 * labels, images, colours and buttons back from the cell; the views without a cell object are set
 * up directly. Cells are often updated several times in one test, because what a reused cell keeps
 * from its previous row is part of what is checked. The unlock hint alone needs a stage, for its
 * window and its manual clock.
 */
#include "platform/controllers/ControllerTestSupport.h"

#include "course/data/records/DimensionItemModel.h"
#include "course/data/records/LearningTaskModel.h"
#include "coursescreens/screens/CourseAdvTaskCellObj.h"
#include "coursescreens/screens/CourseHeader.h"
#include "coursescreens/screens/CourseTaskCell2.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskDoingView2.h"
#include "coursescreens/screens/CourseTaskDoneView.h"
#include "coursescreens/screens/CurrentChapterCell.h"
#include "coursescreens/screens/CurrentChapterCellObj.h"
#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"
#include "coursescreens/screens/TrainingEvaluateTemplateStarCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "player/screens/CourseChapterCell.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseWareUnlockView.h"
#include "player/screens/OpenCourseChapterCell.h"
#include "toolkit/list/KWTitleCellObject.h"
#include "toolkit/widget/QZProgressView.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QPointer>

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// Builds a courseware record with the fields the rows read. The node id repeats the courseware id
// as text; by default the record has status 1 and is unread.
CourseWareModel::Ptr ware(qint64 id, const QString &name, qint64 type, quint64 status = 1, bool read = false)
{
    auto made = CourseWareModel::create();
    made->courseware_id = id;
    made->node_id = QString::number(id);
    made->courseware_name = name;
    made->courseware_type = type;
    made->status = status;
    made->has_read = read;
    return made;
}

// Compares the pictures themselves, so a separate copy of the named image counts as the same.
bool sameImage(const Image &shown, const char *name)
{
    return shown.toImage() == Image::named(QString::fromLatin1(name)).toImage();
}

} // namespace

TEST(CourseChapterRows, ShowTypeStateAndNameAndKeepWhatTheyDoNotKnow)
{
    CourseChapterCell cell;
    auto video = CourseChapterCellObj::objectWithCourseWare(ware(12, QStringLiteral("视频课件"), 1, 2, true));
    // Marks the row as the last of its section, which takes the bottom line out to x = 0; a row
    // without the mark starts the line at indentOfBottomLine.
    video->setEndOffSection(true);
    ASSERT_TRUE(cell.shouldUpdateCellWithObject(video.get()));
    EXPECT_EQ(cell.lblChapterName()->text(), QStringLiteral("视频课件"));
    EXPECT_TRUE(sameImage(cell.imgvCourseType()->image(), "icon_video"));
    EXPECT_TRUE(sameImage(cell.imgvHasRead()->image(), "chaper_done"));
    EXPECT_EQ(cell.lblChapterName()->textColor(), QColor(40, 155, 98));
    EXPECT_EQ(cell.vBottomline()->frame().x(), 0) << "the last row of a chapter";
    EXPECT_EQ(cell.cellObj(), video.get());

    // Type 0 names the fault, type 7 keeps the name; both keep the icon, status 3 the image.
    struct Case
    {
        qint64 type;
        quint64 status;
        QString name;
    };
    // The order matters: both cases reuse the cell that the video row has just filled. Its
    // icon_video and chaper_done are still there afterwards, because prepareForReuse() does not
    // clear them and neither type 0 or 7 nor status 3 selects a new image. The text colour does
    // change, from green to grey.
    for (const Case &c : {Case{0, 3, QStringLiteral("错误的课件类型")}, Case{7, 3, QStringLiteral("新课件")}}) {
        cell.prepareForReuse();
        auto odd = CourseChapterCellObj::objectWithCourseWare(ware(13, QStringLiteral("新课件"), c.type, c.status));
        cell.shouldUpdateCellWithObject(odd.get());
        EXPECT_EQ(cell.lblChapterName()->text(), c.name);
        EXPECT_TRUE(sameImage(cell.imgvCourseType()->image(), "icon_video"));
        EXPECT_TRUE(sameImage(cell.imgvHasRead()->image(), "chaper_done"));
        EXPECT_EQ(cell.lblChapterName()->textColor(), QColor(141, 141, 141));
        EXPECT_EQ(cell.vBottomline()->frame().x(), CourseChapterCell::indentOfBottomLine);
    }
    cell.setStatus(0);
    EXPECT_TRUE(sameImage(cell.imgvHasRead()->image(), "chapter_lock"));

    // The lock and the tick are pictures: a reader hears the row's state in its name.
    struct State
    {
        quint64 status;
        bool read;
        QString said;
    };
    // The read flag decides only at status 1, where it turns 未学 into 已学. Status 2 is announced as
    // learned even with the flag unset, and status 0 as locked.
    for (const State &state : {State{0, false, QStringLiteral("音频课件 未解锁")}, State{1, false, QStringLiteral("音频课件 未学")},
                               State{1, true, QStringLiteral("音频课件 已学")}, State{2, false, QStringLiteral("音频课件 已学")}}) {
        cell.prepareForReuse();
        auto row = CourseChapterCellObj::objectWithCourseWare(ware(17, QStringLiteral("音频课件"), 4, state.status, state.read));
        cell.shouldUpdateCellWithObject(row.get());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&cell)->text(QAccessible::Name), state.said);
    }

    // Rows are found again by a fresh object for the same courseware id.
    auto again = CourseChapterCellObj::objectWithCourseWare(ware(12, QStringLiteral("另一份记录"), 2));
    // Both rows carry id 12, so a different name and type do not matter. A row of another class is
    // unequal, and so are two rows made from the same name and number, since they have no
    // courseware id to compare.
    EXPECT_TRUE(again->isEqual(video.get()));
    EXPECT_FALSE(again->isEqual(KWTitleCellObject::objectWithTitle(QStringLiteral("x")).get()));
    EXPECT_FALSE(CourseChapterCellObj::objectWithName(QStringLiteral("a"), 1)->isEqual(
        CourseChapterCellObj::objectWithName(QStringLiteral("a"), 1).get()));
    // The order number counts from one: index 4 gives 5.
    EXPECT_EQ(CourseChapterCellObj::objectWithOpenCourseWare(ware(14, QStringLiteral("o"), 1), 4)->courseWareOrderIdx(), 5);

    // What opens: a practice needs its exercise data, any other its file.
    auto practice = ware(15, QStringLiteral("练习"), 3);
    // Type 3 is the practice. It has no address until exercise_data_url is set, while the type 1
    // record below has none because its own file is missing.
    EXPECT_FALSE(CourseChapterCellObj::objectWithCourseWare(practice)->hasFileAddress());
    practice->exercise_data_url = QStringLiteral("http://example.invalid/p.json");
    EXPECT_TRUE(CourseChapterCellObj::objectWithCourseWare(practice)->hasFileAddress());
    EXPECT_FALSE(CourseChapterCellObj::objectWithCourseWare(ware(16, QStringLiteral("v"), 1))->hasFileAddress());
}

TEST(CurrentChapterRow, SaysWhereTheLearnerStands)
{
    const auto last = ware(1, QStringLiteral("第二节"), 1);
    const auto next = ware(2, QStringLiteral("第三节"), 2);
    struct Case
    {
        bool hasLast;
        qint64 readState;
        QString name;
        QString tips;
    };
    // The name line shows the last courseware when there is one and the next one otherwise. The
    // tip follows readState as well: at 0 it says start without a last courseware and continue
    // with one, at 1 it says continue even without one, and at 2 it says review.
    const Case cases[] = {
        {false, 0, QStringLiteral("播放课件: 第三节"), QStringLiteral("开始学习")},
        {true, 0, QStringLiteral("上次播放到: 第二节"), QStringLiteral("继续学习")},
        {false, 1, QStringLiteral("播放课件: 第三节"), QStringLiteral("继续学习")},
        {true, 2, QStringLiteral("上次播放到: 第二节"), QStringLiteral("复习课件")},
    };
    for (const Case &c : cases) {
        CurrentChapterCell cell;
        auto row = CurrentChapterCellObj::cellObject();
        row->lastCourseWare = c.hasLast ? last : nullptr;
        row->nextCourseWare = next;
        row->readState = c.readState;
        // The cell answers false although it has filled its labels, so the result must not be read
        // as a sign of failure.
        EXPECT_FALSE(cell.shouldUpdateCellWithObject(row.get()));
        EXPECT_EQ(cell.lblChapterName()->text(), c.name);
        EXPECT_EQ(cell.lblUserTips()->text(), c.tips);
    }
    // Without a callback the short-cut does nothing; with one it gets the cell.
    CurrentChapterCell cell;
    cell.actionShortCut();
    CurrentChapterCell *told = nullptr;
    cell.setOnQuickLearning([&](CurrentChapterCell *tapped) { told = tapped; });
    cell.btnShortCut()->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(told, &cell);
}

TEST(CourseSectionHeader, TapsFoldAndUnfold)
{
    // The factory returns a bare pointer, so the test takes ownership here. A new header starts
    // unfolded, which is why the first tap reports true and the second false.
    std::unique_ptr<CourseHeader> header(CourseHeader::sectionHeaderWithTitle(QStringLiteral("课件学习")));
    EXPECT_EQ(CourseHeader::heightOfHeader(), 40);
    QList<bool> told;
    header->setOnClick([&](bool collapsed) { told << collapsed; });
    header->handleTap();
    header->handleTap();
    EXPECT_EQ(told, (QList<bool>{true, false}));
}

// Every state and kind of a pass-way task as its row shows it.
TEST(CourseTaskDoingView, TitlesDescriptionsAndProgressFollowTheTask)
{
    // One line of the table: the task's figures, the lock, and what the view must show for them.
    // An empty disabled title means that it equals the normal one. The ratio is finish over total
    // before any limit, so 5 of 3 stands as 5/3.
    struct Case
    {
        qint64 passType;
        quint64 passState;
        quint64 learningType;
        double total, finish, todayLearn, todayFinish;
        bool locked;
        QString normal, colour, disabled, description, counts;
        double ratio;
        QColor bar;
    };
    const QColor green(40, 155, 98), red(235, 59, 59);
    const QString lockHint = QStringLiteral("课件学习完成即可解锁通过方式");
    // State and kind choose the title together. State 0 gives the start title, 1 the continuing
    // one, 2 the finished one in #010101 and 4 the failed one in #dd0101 with a red bar. Kind 5 at
    // state 1 goes by today's figures instead: learned 1 and finished 1 is done for today, learned
    // 1 and finished 0 is not. Kinds 6 and 3 keep the start title at states 1 and 2 and have no
    // description.
    const Case cases[] = {
        {-1, 0, 1, 1, 0, 0, 0, true, QStringLiteral("开始挑战"), QStringLiteral("#289b62"),
         QStringLiteral("章节学习完成即可通过"), QStringLiteral("学习完一遍课件，即可通过"), QStringLiteral("0/1"), 0, green},
        {1, 1, 2, 3, 1, 0, 0, false, QStringLiteral("继续挑战"), QStringLiteral("#289b62"), lockHint,
         QStringLiteral("复习3次课件即可通过此任务"), QStringLiteral("1/3"), 1.0 / 3, green},
        {1, 2, 1, 3, 3, 0, 0, false, QStringLiteral("恭喜您，挑战完成!"), QStringLiteral("#010101"), lockHint,
         QStringLiteral("复习3次课件即可通过此任务"), QStringLiteral("3/3"), 1, green},
        {1, 1, 1, 3, 5, 0, 0, false, QStringLiteral("继续挑战"), QStringLiteral("#289b62"), lockHint,
         QStringLiteral("复习3次课件即可通过此任务"), QStringLiteral("5/3"), 5.0 / 3, green},
        {4, 4, 1, 3, 1, 0, 0, false, QStringLiteral("挑战失败，请重新开始"), QStringLiteral("#dd0101"), lockHint,
         QStringLiteral("完成3次习题训练即可通过此任务"), QStringLiteral("1/3"), 1.0 / 3, red},
        {4, 1, 2, 0, 0, 0, 0, false, QStringLiteral("继续挑战"), QStringLiteral("#289b62"), lockHint,
         QStringLiteral("完成0次习题训练即可通过此任务"), QStringLiteral("0/0"), 0, green},
        {5, 1, 3, 2.5, 1, 1, 1, false, QStringLiteral("今日任务已完成"), QStringLiteral("#fdb32e"), lockHint,
         QStringLiteral("连续2.5天，每天完成一次情景训练"), QStringLiteral("1/2.5"), 0.4, green},
        {5, 1, 3, 3, 1, 1, 0, true, QStringLiteral("今日任务未完成，点击继续挑战"), QStringLiteral("#289b62"), lockHint,
         QStringLiteral("连续3天，每天完成一次情景训练"), QStringLiteral("1/3"), 1.0 / 3, green},
        {6, 1, 7, 5, 1, 0, 0, true, QStringLiteral("开始挑战"), QStringLiteral("#289b62"), lockHint, QString(),
         QStringLiteral("1/5"), 0.2, green},
        {3, 2, 1, 2, 1, 0, 0, false, QStringLiteral("开始挑战"), QStringLiteral("#010101"), QString(), QString(),
         QStringLiteral("1/2"), 0.5, green},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.normal.toStdString() + " / " + std::to_string(c.passType));
        CourseTaskDoingView2 view;
        auto task = NewTaskModel::create();
        task->pass_type = c.passType;
        task->pass_state = c.passState;
        task->learning_type = c.learningType;
        task->total_learn_num = c.total;
        task->finish_learn_num = c.finish;
        task->today_learn_num = c.todayLearn;
        task->today_finish_num = c.todayFinish;
        task->reward_coin = 200;
        task->reward_exp = 100;
        view.configWithNewTask(task);
        view.setLocked(c.locked);
        Button *enter = view.btnEnter();
        EXPECT_EQ(enter->title(Control::Normal), c.normal);
        EXPECT_EQ(enter->titleColor(Control::Normal), QColor(c.colour));
        // The disabled title is checked for unlocked tasks too, because the view sets it whether
        // or not the lock is on; setLocked() decides which of the two titles shows.
        EXPECT_EQ(enter->title(Control::Disabled), c.disabled.isEmpty() ? c.normal : c.disabled);
        EXPECT_EQ(enter->isEnabled(), !c.locked);
        EXPECT_EQ(view.lblTaskProgressDesc()->text(), c.description);
        EXPECT_EQ(view.lblProgressText()->text(), c.counts);
        // The text keeps the true figures while the bar is limited: 5 of 3 reads "5/3" with the
        // bar at 1. A total of 0 has to give 0 and not the result of a division by zero, and 1 of
        // 2.5 gives 0.4.
        EXPECT_DOUBLE_EQ(view.vProgress()->progress(), std::min(1.0, c.ratio)) << "the bar itself stops full";
        EXPECT_EQ(view.vProgress()->barColor(), c.bar);
        if (!c.description.isEmpty() || c.passType == -1) {
            const AttributedString reward = view.lblTaskRewardDesc()->attributedText();
            EXPECT_EQ(reward.string(), QStringLiteral("通过奖励：200 金币 100 经验"));
            // The two amounts differ, so each search finds its own figure; the colour is read at
            // its first character.
            EXPECT_EQ(reward.attributesAt(reward.string().indexOf(QStringLiteral("200"))).foregroundColor, QColor(243, 163, 39));
            EXPECT_EQ(reward.attributesAt(reward.string().indexOf(QStringLiteral("100"))).foregroundColor, QColor(80, 157, 109));
        }
    }
}

TEST(CourseTaskCell, PassWayRowsLockChallengeRowsDoNotAndTheButtonEntersTheTask)
{
    CourseTaskCell2 cell;
    auto task = LearningTaskModel::create();
    task->pass_type = 1;
    task->pass_state = 1;
    auto row = CourseTaskCellObj::objectWithNewTask(task);
    row->setIsLocked(true);
    EXPECT_TRUE(cell.shouldUpdateCellWithObject(row.get()));
    Button *enter = cell.taskDoingView()->btnEnter();
    EXPECT_FALSE(enter->isEnabled());
    EXPECT_TRUE(cell.taskDoneView()->isHidden());
    EXPECT_FALSE(cell.taskDoingView()->isHidden());

    row->setIsLocked(false);
    // The row is handed to the cell again after its flag has changed, and the button is expected
    // to follow the new value. The enabled button is also the starting point for the challenge row
    // below.
    cell.shouldUpdateCellWithObject(row.get());
    ASSERT_TRUE(enter->isEnabled());
    auto locked = CourseTaskCellObj::objectWithNewTask(task);
    locked->setIsLocked(true);
    cell.shouldUpdateCellWithObject(CourseAdvTaskCellObj::objectWithNewTask(task).get());
    EXPECT_TRUE(enter->isEnabled()) << "a challenge row leaves the button as it was";
    auto other = KWTitleCellObject::objectWithTitle(QStringLiteral("x"));
    // An object of a foreign class is accepted with true and does not disturb the cell.
    EXPECT_TRUE(cell.shouldUpdateCellWithObject(other.get()));

    TableViewCell *entered = nullptr;
    cell.setOnEnterTask([&](TableViewCell *tapped) { entered = tapped; });
    enter->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(entered, &cell);
    EXPECT_EQ(CourseTaskCell2::heightForObject(row.get(), IndexPath{}, nullptr), 185);

    // Challenge rows only for the kinds that have one.
    auto unknown = NewTaskModel::create();
    unknown->pass_type = 2;
    // Pass type 2 has no challenge row, which shows as a null cell class; callers have to expect
    // that. Type 1 has one.
    EXPECT_TRUE(CourseAdvTaskCellObj::objectWithNewTask(unknown)->cellClass().isNull());
    EXPECT_FALSE(CourseAdvTaskCellObj::objectWithNewTask(task)->cellClass().isNull());
}

TEST(CourseWareUnlockHint, FadesInStaysAndRemovesItselfAboveTheScreens)
{
    ControllerTest::Stage stage;
    QPointer<CourseWareUnlockView> first = CourseWareUnlockView::viewFromDefaultXib();
    // The view removes itself, so the test holds it by QPointer, which turns null once the object
    // is destroyed.
    first->show();
    ASSERT_TRUE(first->hostWindow());
    EXPECT_GT(first->hostWindow()->windowLevel(), stage.window()->windowLevel());
    EXPECT_DOUBLE_EQ(first->presentationAlpha(), 0);
    stage.clock().advance(0.5);
    EXPECT_DOUBLE_EQ(first->presentationAlpha(), 1);
    QPointer<CourseWareUnlockView> second = CourseWareUnlockView::viewFromDefaultXib();
    second->show();
    // On the manual clock the first hint is shown at 0 and the second at 0.5. This step reaches
    // 1.3, where the first is still up; the next reaches 1.45, past its 1.4 seconds, while the
    // second is only 0.95 old. The last step brings the second to 1.45 as well.
    stage.clock().advance(0.8);
    EXPECT_TRUE(first && first->superview()) << "still there 1.3 s after its show";
    stage.clock().advance(0.15);
    // A turn of the event loop lets pending deletion finish before the pointers are read.
    ControllerTest::nextTurn();
    EXPECT_FALSE(first) << "gone 1.4 s after its show";
    ASSERT_TRUE(second);
    stage.clock().advance(0.5);
    ControllerTest::nextTurn();
    EXPECT_FALSE(second);
}

// The two training cells the course rows and the evaluation items name.
TEST(TrainingCells, OpenCourseRowsAreNumberedAndStarRowsShowTheItemsLevel)
{
    OpenCourseChapterCell open;
    auto row = CourseChapterCellObj::objectWithOpenCourseWare(ware(21, QStringLiteral("开篇"), 4), 2);
    ASSERT_TRUE(open.shouldUpdateCellWithObject(row.get()));
    // The row was made with index 2 and the label counts from one, hence 3. Type 4 brings the
    // audio icon.
    EXPECT_EQ(open.lblChapterCount()->text(), QStringLiteral("课件3"));
    EXPECT_EQ(open.lblChapterName()->text(), QStringLiteral("开篇"));
    EXPECT_TRUE(sameImage(open.ivIconType()->image(), "icon_audio"));

    TrainingEvaluateTemplateStarCell stars;
    auto item = DimensionItemModel::create();
    item->content_name = QStringLiteral("内容质量");
    item->user_score = 3.5;
    auto object = EvaluateTemplateStarCellObj::objectWithTrainingDimension(item);
    QObject owner;
    QList<float> told;
    stars.setDelegate(&owner, TrainingEvaluateTemplateStarCellDelegate{
                                  .evaluateTemplateStarCell = [&](TrainingEvaluateTemplateStarCell *, float level) { told << level; },
                              });
    ASSERT_TRUE(stars.shouldUpdateCellWithObject(object.get()));
    EXPECT_EQ(stars.lblEvaluateItem()->text(), QStringLiteral("内容质量:"));
    // The widget takes its rating as a share of five stars: 3.5 / 5 = 0.7. The delegate, in
    // contrast, is told the level itself, 4 in the call below.
    EXPECT_FLOAT_EQ(stars.vStar()->rating(), 0.7f) << "the stars show the level the item will send";
    EXPECT_EQ(stars.cellObj(), object.get());
    stars.starRatingView(stars.vStar(), 4);
    // Exactly one entry means that filling the row with 3.5 told the delegate nothing; only the
    // rating callback did.
    EXPECT_EQ(told, QList<float>{4});
}
