/*
 * Fetches the home arrangement, the task list and single tasks, and hands them on as models. Each
 * answer's shape is checked before it is parsed, with the caller's error block passed to the
 * check. Only the task list touches shared state: its answers move `page` and `hasMoreData`,
 * unless a newer first page or a change of user has raised the generation meanwhile.
 */
#include "home/data/LearningTaskManager.h"

#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "exam/data/MyTaskModel.h"
#include "qa/data/RequestCallbacks.h"
#include "home/data/requests/ReqLearnPlan.h"
#include "home/data/requests/StudyTaskDetailReqInfo.h"
#include "home/data/requests/StudyTaskListReqInfo.h"
#include "platform/AppScoped.h"

#include <algorithm>

namespace {

std::shared_ptr<LearningTaskManager> &learningTaskManagerSlot()
{
    return appScopedSlot<std::shared_ptr<LearningTaskManager>>();
}

} // namespace

LearningTaskManager::LearningTaskManager()
{
    // Through this registration logins and logouts reach `userStateObserver`, which resets the
    // paging.
    UserStateObserver::shareObserver()->registObserver(this);
}

LearningTaskManager::~LearningTaskManager() = default;

std::shared_ptr<LearningTaskManager> LearningTaskManager::shareInstance()
{
    auto &slot = learningTaskManagerSlot();
    if (!slot)
        slot = std::make_shared<LearningTaskManager>();
    return slot;
}

void LearningTaskManager::dropShared()
{
    // A caller still holding the old store keeps it alive; the next `shareInstance` makes a new
    // one with its own paging.
    learningTaskManagerSlot().reset();
}

void LearningTaskManager::fetchLearnPlan(TasksSuccess onSucc, Error onError)
{
    auto request = ReqLearnPlan::create();
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (RequestCallbacks::isList(operation, answer, onError) && onSucc)
            onSucc(operation, answer.listOf<MyTaskModel>());
    });
    // `onError` is moved only now because the success handler above has already taken its own
    // copy.
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void LearningTaskManager::fetchMyLearningTask(TasksSuccess onSucc, Error onError)
{
    // Page 0 asks for page 1, and page 1 for page 2; a negative page counts as 0. A new store
    // starts at 1, so a caller who wants the first page must set 0 beforehand.
    const qint64 asked = std::max<qint64>(page, 0) + 1;
    // Asking for the first page again makes the answers of pages still under way stale.
    if (asked == 1)
        ++m_generation;
    // Remembered with the request, to be compared with the generation current when the answer
    // arrives.
    const quint64 generation = m_generation;
    auto request = StudyTaskListReqInfo::create();
    request->page = asked;
    request->page_count = pageCount;
    const std::weak_ptr<LearningTaskManager> weak = weak_from_this();
    request->setSuccBlock([weak, asked, generation, onSucc, onError](RequestOperation *operation,
                                                                     const ResponseObject &answer) {
        if (!RequestCallbacks::isList(operation, answer, onError))
            return;
        const QList<MyTaskModel::Ptr> rows = answer.listOf<MyTaskModel>();
        // A stale answer leaves the paging alone, yet its rows still go to `onSucc` below.
        if (const auto self = weak.lock(); self && self->m_generation == generation) {
            self->page = asked;
            self->hasMoreData = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void LearningTaskManager::fetchTaskDetailWithId(const QString &taskId, TaskSuccess onSucc, Error onError)
{
    auto request = StudyTaskDetailReqInfo::create();
    // The task's id travels in the request's `course_id` field.
    request->course_id = taskId;
    request->setSuccBlock([onSucc, onError](RequestOperation *operation, const ResponseObject &answer) {
        if (!RequestCallbacks::isObject(operation, answer, onError))
            return;
        // If the answer yields no task, `onSucc` is not called.
        if (const auto task = answer.as<MyTaskModel>(); task && onSucc)
            onSucc(operation, task);
    });
    request->setErrorBlock(RequestCallbacks::silentUnlessHandled(std::move(onError)));
    request->start();
}

void LearningTaskManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // Pages asked for before the change can then no longer overwrite the values reset here.
    ++m_generation;
    page = 1;
    hasMoreData = false;
}
