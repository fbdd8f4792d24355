#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MyTaskModel;

// The learning arrangement's service side: the home page's arrangement, the user's learning
// tasks page by page, and one task again. One paging state for the process, shared by every
// caller; it goes back to the start at login and logout, so one account never continues
// another's list. `page` is the page last answered: it moves only when a page arrives, so a
// failed next page is asked for again. A caller starts over by setting `page` to 0.
class LearningTaskManager final : public UserStateObserverDelegate,
                                  public std::enable_shared_from_this<LearningTaskManager>
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using TasksSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<MyTaskModel>> &)>;
    using TaskSuccess = std::function<void(RequestOperation *, const std::shared_ptr<MyTaskModel> &)>;

    static constexpr qint64 defaultPageCount = 20;

    LearningTaskManager();
    ~LearningTaskManager() override;

    static std::shared_ptr<LearningTaskManager> shareInstance();
    static void dropShared();

    qint64 page = 1;
    qint64 pageCount = defaultPageCount;
    bool hasMoreData = false;

    // The arrangement of the home page; cacheable, so the success callback may run twice
    // (the stored answer, then a differing one from the network).
    void fetchLearnPlan(TasksSuccess onSucc, Error onError);
    // The page after `page`.
    void fetchMyLearningTask(TasksSuccess onSucc, Error onError);
    // One task by its item id; cacheable like the arrangement.
    void fetchTaskDetailWithId(const QString &taskId, TaskSuccess onSucc, Error onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    quint64 m_generation = 0;
};
