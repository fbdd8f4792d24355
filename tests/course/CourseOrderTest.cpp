/*
 * Checks the rules a course record applies to its own contents: which coursewares are open, which
 * comes next, which task is to be worked on and when a courseware counts as complete. The records
 * are built by hand with the helpers below and use neither a login nor the back end. Only the test
 * of the courseware to study needs a course manager, which it drops before and after.
 */
#include "CourseFixture.h"

#include "course/data/CourseNotifications.h"
#include "course/data/CourseWareCompleteRule.h"
#include "course/data/records/LearningTaskModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "course/data/records/PracticeTaskModel.h"
#include "platform/NotificationCenter.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

CourseWareModel::Ptr ware(const QString &nodeId, bool read = false, qint64 type = CourseWareModel::Video)
{
    auto made = CourseWareModel::create();
    made->node_id = nodeId;
    made->has_read = read;
    made->courseware_type = type;
    return made;
}

ChapterModel::Ptr chapter(const QList<CourseWareModel::Ptr> &wares)
{
    auto made = ChapterModel::create();
    made->chapter_node_list = wares;
    return made;
}

// All courses made here have the id 4242, so they share one per-course record in the manager.
CourseModel::Ptr course(const QList<ChapterModel::Ptr> &chapters, qint64 readState = 0)
{
    auto made = CourseModel::create();
    made->course_id = 4242;
    made->arrCourseChapter = chapters;
    made->read_state = readState;
    return made;
}

// The statuses are worked out by processCourseWareStatus, so it has to run before they are read.
// The result follows learning order across all chapters.
QList<quint64> statuses(const CourseModel::Ptr &c)
{
    c->processCourseWareStatus();
    QList<quint64> result;
    for (const auto &w : c->courseWaresInOrder())
        result.append(w->status);
    return result;
}

} // namespace

TEST(CourseOrder, TheUnlockRuleOpensReadCoursewaresAndTheFirstUnreadOne)
{
    struct Case
    {
        QList<bool> read;
        qint64 readState;
        QList<quint64> expected;
    };
    // Status 2 is read, 1 open and 0 locked. With read, unread, unread the first unread one opens
    // and the next stays locked: 2, 1, 0. A course read state of 2 opens every unread one: 2, 1,
    // 1. In the third case the read courseware after a gap keeps its 2, but the unread one behind
    // it stays locked.
    const Case cases[] = {
        {{true, false, false}, 0, {2, 1, 0}},
        {{true, false, false}, 2, {2, 1, 1}},
        {{false, true, false}, 0, {1, 2, 0}},
        {{true, true, true}, 0, {2, 2, 2}},
        {{false, false, false}, 0, {1, 0, 0}},
    };
    for (const Case &c : cases) {
        // Spread over two chapters: the rule walks across chapter borders.
        auto subject = course({chapter({ware("a", c.read.at(0))}), chapter({}),
                               chapter({ware("b", c.read.at(1)), ware("c", c.read.at(2))})},
                              c.readState);
        EXPECT_EQ(statuses(subject), c.expected) << c.read.at(0) << c.read.at(1) << c.read.at(2) << c.readState;
    }
}

// Chapters are only containers here: every walk treats the coursewares as one sequence, so x, y
// and z are neighbours although an empty chapter lies between y and z. Both ends answer with null.
TEST(CourseOrder, WalkingTheCoursewaresInLearningOrder)
{
    const auto x = ware("x");
    const auto y = ware("y", true);
    const auto z = ware("z");
    auto emptyFirst = course({chapter({}), chapter({x})});
    EXPECT_EQ(emptyFirst->firstCourseWare(), x) << "an empty first chapter is passed over";
    EXPECT_FALSE(course({chapter({}), chapter({})})->firstCourseWare());
    EXPECT_EQ(emptyFirst->firstUnReadCourseWare(), x);

    auto two = course({chapter({x, y}), chapter({}), chapter({z})});
    EXPECT_EQ(two->courseWareAfter(y), z) << "across chapters, over an empty one";
    EXPECT_EQ(two->courseWareBefore(z), y);
    EXPECT_FALSE(two->courseWareBefore(x));
    EXPECT_FALSE(two->courseWareAfter(z));
    const auto stranger = ware("elsewhere");
    // A courseware that is not in the course is treated as standing past the end: z comes before
    // it and nothing comes after it.
    EXPECT_EQ(two->courseWareBefore(stranger), z) << "a stranger's predecessor is the last";
    EXPECT_FALSE(two->courseWareAfter(stranger));
    EXPECT_EQ(two->courseWareAfter(ware("x")), y) << "found by node id, not identity";
    EXPECT_EQ(two->countOfCourseWare(), 3);
    EXPECT_EQ(two->countOfCourseWareRead(), 1);
    EXPECT_EQ(two->countOfCourseWareUnread(), 2);
    EXPECT_FALSE(two->isAllCourseWareRead());
    two->resetAllCourseWareToUnread();
    EXPECT_EQ(two->countOfCourseWareRead(), 0);
    // With no coursewares none is unread, so an empty course counts as all read; a caller that
    // must tell the two apart needs ifNoData.
    EXPECT_TRUE(course({})->isAllCourseWareRead());
    EXPECT_TRUE(course({})->ifNoData());
    EXPECT_FALSE(emptyFirst->ifNoData());
}

// Follows the stored last courseware through its states: none stored, stored and unread, stored
// and read with one after it, and stored and read at the very end.
TEST(CourseOrder, TheCoursewareToStudyFollowsTheLastOneOpened)
{
    // The per-course record comes from a manager of nobody.
    CourseManager::dropShared();
    const auto a = ware("a");
    const auto b = ware("b", true);
    const auto last = ware("last", true);
    auto subject = course({chapter({a, b}), chapter({last})});
    const auto manager = CourseManager::shareCourseManager();
    EXPECT_EQ(subject->courseWareToLearning(), a) << "nothing stored: the first";

    manager->additionOfCourseId(subject->course_id)->lastCourseWare = ware("b", false);
    EXPECT_EQ(subject->courseWareToLearning()->node_id, QStringLiteral("b"));
    // The record holds its own object for node b, and that object is returned, not the one in the
    // chapters. Its unread flag decides, although the course's own b is read.
    EXPECT_NE(subject->courseWareToLearning(), b) << "the stored copy while it is unread";
    manager->additionOfCourseId(subject->course_id)->lastCourseWare = b;
    // b is read now, so the choice moves to the courseware after it, in the next chapter.
    EXPECT_EQ(subject->courseWareToLearning(), last);
    manager->additionOfCourseId(subject->course_id)->lastCourseWare = last;
    EXPECT_EQ(subject->courseWareToLearning(), a) << "after the very last: the first, read or not";
    // This course also has the id 4242, so the record still names last, which is not among its
    // coursewares. Nothing follows it, and the answer falls back to the first courseware there is.
    EXPECT_EQ(course({chapter({}), chapter({a})})->courseWareToLearning(), a) << "an empty first chapter is passed over";
    EXPECT_FALSE(course({chapter({}), chapter({})})->courseWareToLearning()) << "no courseware at all";
    CourseManager::dropShared();
}

// The pass way is looked at before the challenges, and a finished task is passed over. The second
// half shows what a finished practice does in each place: as the pass way it passes the course and
// posts the notice, as a challenge it only counts for itself.
TEST(CourseOrder, TasksToWorkOnAndPassing)
{
    auto subject = course({});
    auto way = PracticeTaskModel::create();
    way->pass_state = NewTaskModel::InProgress;
    subject->setPass_way(way);
    EXPECT_EQ(subject->findTaskPassState(NewTaskModel::Failed), way) << "an open pass way comes first";

    way->pass_state = NewTaskModel::Passed;
    auto memory = MemoryTaskModel::create();
    auto practice = PracticeTaskModel::create();
    practice->pass_state = NewTaskModel::Failed;
    subject->setChallenge_list({memory, practice});
    // The pass way is passed and the memory task has not been started, so the failed practice is
    // the one left to work on.
    EXPECT_EQ(subject->findTaskProcessing(), practice);
    EXPECT_EQ(subject->taskChallengeing(), practice);
    // The lookup covers the pass way as well as the challenges; both kind and state must match.
    EXPECT_EQ(subject->findTaskWithPassType(NewTaskModel::Practice, NewTaskModel::Passed), way);
    EXPECT_EQ(subject->findTaskWithPassType(NewTaskModel::Memory, NewTaskModel::NotStarted), memory);
    EXPECT_FALSE(subject->findTaskWithPassType(NewTaskModel::Use, NewTaskModel::NotStarted));

    QObject receiver;
    QList<QVariantMap> passed;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiCoursePassed,
                                                 [&](const Notification &n) { passed.append(n.userInfo); });
    // A practice pass way that finishes passes the course.
    way->pass_state = NewTaskModel::InProgress;
    way->learning_type = 1;
    // With a total of 1, a single successful finish completes the task.
    way->total_learn_num = 1;
    EXPECT_FALSE(subject->taskFinishedByH5(false));
    EXPECT_EQ(subject->taskFinishedByH5(true), way);
    // Checked right after the call without running the event loop, so the notice has to arrive
    // before taskFinishedByH5 returns.
    ASSERT_EQ(passed.size(), 1);
    EXPECT_EQ(passed.first().value("course_id").toLongLong(), 4242);
    EXPECT_EQ(subject->status.toLongLong(), 2);

    // Otherwise the first practice challenge counts, without passing the course.
    subject->setPass_way(LearningTaskModel::create());
    practice->learning_type = 1;
    practice->total_learn_num = 1;
    EXPECT_EQ(subject->taskFinishedByH5(true), practice);
    // Still the one notice from before: finishing a challenge posts none.
    EXPECT_EQ(passed.size(), 1);
}

// Each threshold is tried just below and exactly on its edge, since the edge itself counts as
// complete: 80 of 100 for video, the last page for a PDF, 5 ticks for a picture.
TEST(CourseOrder, CompletionThresholdsOfEachKind)
{
    const CourseWareCompleteRule rule(ware("n"));
    struct Case
    {
        const char *what;
        bool complete;
        bool expected;
    };
    // A length of 0 is complete, an unknown length is not. Ordered comparisons with NaN are false,
    // so turning the rule round, from reaching the threshold to not being below it, would flip the
    // NaN case.
    const Case cases[] = {
        {"video 79.9 of 100", rule.isVidioComplete(79.9, 100), false},
        {"video 80 of 100", rule.isVidioComplete(80, 100), true},
        {"audio 0 of 0", rule.isAudioComplete(0, 0), true},
        {"video of unknown length", rule.isVidioComplete(50, std::nan("")), false},
        {"pdf 11 of 12", rule.isPdfComplete(11, 12), false},
        {"pdf 12 of 12", rule.isPdfComplete(12, 12), true},
        {"pdf 13 of 12", rule.isPdfComplete(13, 12), true},
        {"picture 4 ticks", rule.isPictureComplete(4), false},
        {"picture 5 ticks", rule.isPictureComplete(5), true},
        {"practice", rule.isPracticeComplete(), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.complete, c.expected) << c.what;
}
