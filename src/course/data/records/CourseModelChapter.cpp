// The course's operations over its coursewares in learning order: order, counts, unlock,
// the courseware to study, passing and the task lookups.
#include "course/data/records/CourseModel.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "course/data/records/PracticeTaskModel.h"
#include "platform/NotificationCenter.h"

namespace {

// Finds a courseware by node id through `isEqual`, not by pointer, so another copy of the same
// node is found too. Gives -1 for a null courseware or one without a node id, even when that very
// object is in the list.
qsizetype indexOf(const QList<CourseWareModel::Ptr> &order, const CourseWareModel::Ptr &courseWare)
{
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order.at(i)->isEqual(courseWare.get()))
            return i;
    }
    return -1;
}

} // namespace

// Flattens the chapters into a new list, leaving out null chapters and null coursewares, so the
// callers here dereference its entries unchecked. The list shares the record's courseware objects:
// setting a flag through it changes the record.
QList<CourseWareModel::Ptr> CourseModel::courseWaresInOrder() const
{
    QList<CourseWareModel::Ptr> order;
    for (const ChapterModel::Ptr &chapter : arrCourseChapter) {
        if (!chapter)
            continue;
        for (const CourseWareModel::Ptr &courseWare : chapter->chapter_node_list) {
            if (courseWare)
                order.append(courseWare);
        }
    }
    return order;
}

CourseWareModel::Ptr CourseModel::firstCourseWare() const
{
    // A course may open with a chapter that has no coursewares (a foreword, one still being
    // filled): its first courseware is the first of the first chapter that has one, or the
    // learner could not start it at all.
    const QList<CourseWareModel::Ptr> order = courseWaresInOrder();
    return order.isEmpty() ? nullptr : order.first();
}

CourseWareModel::Ptr CourseModel::firstUnReadCourseWare() const
{
    for (const CourseWareModel::Ptr &courseWare : courseWaresInOrder()) {
        if (!courseWare->has_read)
            return courseWare;
    }
    return nullptr;
}

// A courseware that is not in the course gives the last one, while the first courseware gives
// null, as does an empty course.
CourseWareModel::Ptr CourseModel::courseWareBefore(const CourseWareModel::Ptr &courseWare) const
{
    const QList<CourseWareModel::Ptr> order = courseWaresInOrder();
    const qsizetype at = indexOf(order, courseWare);
    if (at < 0)
        return order.isEmpty() ? nullptr : order.last();
    return at > 0 ? order.at(at - 1) : nullptr;
}

// Null for the last courseware and also for one not in the course, so the two cases look alike to
// the caller.
CourseWareModel::Ptr CourseModel::courseWareAfter(const CourseWareModel::Ptr &courseWare) const
{
    const QList<CourseWareModel::Ptr> order = courseWaresInOrder();
    const qsizetype at = indexOf(order, courseWare);
    if (at < 0 || at + 1 >= order.size())
        return nullptr;
    return order.at(at + 1);
}

// With coursewares A, B, C: last opened B and unread gives B; B read gives C, whether or not C is
// read; C read gives A, as nothing follows it.
CourseWareModel::Ptr CourseModel::courseWareToLearning() const
{
    CourseWareModel::Ptr last;
    if (const auto manager = CourseManager::shareCourseManager())
        last = manager->additionOfCourseId(course_id)->lastCourseWare;
    if (last && !last->has_read)
        return last;
    if (last) {
        if (CourseWareModel::Ptr next = courseWareAfter(last))
            return next;
    }
    return getFirstCourseWare();
}

// A course without coursewares has no unread ones and so counts as all read.
bool CourseModel::isAllCourseWareRead() const
{
    return countOfCourseWareUnread() == 0;
}

qint64 CourseModel::countOfCourseWare() const
{
    return courseWaresInOrder().size();
}

qint64 CourseModel::countOfCourseWareUnread() const
{
    qint64 count = 0;
    for (const CourseWareModel::Ptr &courseWare : courseWaresInOrder())
        count += courseWare->has_read ? 0 : 1;
    return count;
}

qint64 CourseModel::countOfCourseWareRead() const
{
    return countOfCourseWare() - countOfCourseWareUnread();
}

// Chapters without coursewares still count as data here; `countOfCourseWare` tells whether there
// is anything to study.
bool CourseModel::ifNoData() const
{
    return arrCourseChapter.isEmpty() && task_list.isEmpty();
}

// Works from `has_read` and `read_state`, so both must be set before the call. With read, unread,
// unread the statuses become Read, Open, Locked; with `read_state` 2 they become Read, Open, Open.
void CourseModel::processCourseWareStatus()
{
    const QList<CourseWareModel::Ptr> order = courseWaresInOrder();
    const bool allOpen = read_state == kAllReadState;
    for (const CourseWareModel::Ptr &courseWare : order) {
        if (courseWare->has_read)
            courseWare->status = CourseWareModel::Read;
        else
            courseWare->status = allOpen ? CourseWareModel::Open : CourseWareModel::Locked;
    }
    // Runs after the loop, which has just locked this courseware unless everything is open.
    // Without it a new course would have nothing to start with.
    if (const CourseWareModel::Ptr first = firstUnReadCourseWare())
        first->status = CourseWareModel::Open;
}

// Clears only the read flags; `status` keeps its old values until `processCourseWareStatus` runs
// again.
void CourseModel::resetAllCourseWareToUnread()
{
    for (const CourseWareModel::Ptr &courseWare : courseWaresInOrder())
        courseWare->has_read = false;
}

// The status is set before the notice is posted, so a listener that looks at this record finds it
// passed already.
void CourseModel::pass()
{
    status = kPassedStatus;
    NotificationCenter::defaultCenter()->post(QZNotiCoursePassed, nullptr, {{QStringLiteral("course_id"), course_id}});
}

// Compares pointers, so an equal copy of the pass way is not a match. It looks at the stored
// field, which avoids making a placeholder just to compare.
bool CourseModel::isPassWayTask(const NewTaskModel::Ptr &task) const
{
    return task && task == m_pass_way;
}

// Until the pass way is passed it is the answer, whatever `passState` asks for: a pass way in
// progress is returned even for Failed. Only after that are the challenges searched for the state.
NewTaskModel::Ptr CourseModel::findTaskPassState(quint64 passState) const
{
    const NewTaskModel::Ptr way = pass_way();
    if (way->pass_state != NewTaskModel::Passed)
        return way;
    for (const NewTaskModel::Ptr &task : challenge_list()) {
        if (task && task->pass_state == passState)
            return task;
    }
    return nullptr;
}

// The second search matters only once the pass way is passed: a challenge in progress then wins
// over a failed one, even if the failed one comes earlier in the list.
NewTaskModel::Ptr CourseModel::findTaskProcessing() const
{
    if (NewTaskModel::Ptr task = findTaskPassState(NewTaskModel::InProgress))
        return task;
    return findTaskPassState(NewTaskModel::Failed);
}

// Looks at the challenges alone and takes the first that is in progress or failed, by list order
// and with no preference between the two states.
NewTaskModel::Ptr CourseModel::taskChallengeing() const
{
    for (const NewTaskModel::Ptr &task : challenge_list()) {
        if (task && (task->pass_state == NewTaskModel::InProgress || task->pass_state == NewTaskModel::Failed))
            return task;
    }
    return nullptr;
}

// Here the pass way must match both values like any challenge, and one that does not match lets
// the search go on.
NewTaskModel::Ptr CourseModel::findTaskWithPassType(qint64 passType, quint64 passState) const
{
    const NewTaskModel::Ptr way = pass_way();
    if (way->pass_type == passType && way->pass_state == passState)
        return way;
    for (const NewTaskModel::Ptr &task : challenge_list()) {
        if (task && task->pass_type == passType && task->pass_state == passState)
            return task;
    }
    return nullptr;
}

NewTaskModel::Ptr CourseModel::taskFinishedByH5(bool finished)
{
    if (!finished)
        return nullptr;
    const NewTaskModel::Ptr way = pass_way();
    // A practice pass way takes the result for itself: when it is not finished by this practice,
    // the method ends with null and no challenge is tried.
    if (std::dynamic_pointer_cast<PracticeTaskModel>(way)) {
        if (way->ifFinishAfterAdvance()) {
            pass();
            return way;
        }
        return nullptr;
    }
    for (const NewTaskModel::Ptr &task : challenge_list()) {
        // The first practice challenge alone decides, and later ones are not asked. Finishing a
        // challenge does not call `pass`, since only the pass way passes the course.
        if (std::dynamic_pointer_cast<PracticeTaskModel>(task))
            return task->ifFinishAfterAdvance() ? task : nullptr;
    }
    return nullptr;
}
