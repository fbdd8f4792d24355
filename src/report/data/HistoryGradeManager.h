#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "report/data/GradeModel.h"

#include <functional>

// The user's past results, fifteen a page, for the grade history screen. Dropped at logout;
// answers meant for a list that has since been reloaded or dropped are ignored, so no page
// is listed twice or for another user.
class HistoryGradeManager : public BaseModel, public UserStateObserverDelegate
{
    Q_GADGET
    LUMORA_MODEL(HistoryGradeManager)

public:
    using Success = std::function<void(const QList<GradeModel::Ptr> &page)>;

    static constexpr qint64 kPageCount = 15;

    HistoryGradeManager();
    ~HistoryGradeManager() override;

    static HistoryGradeManager *shareInstance();

    QList<GradeModel::Ptr> historyGrades;
    // The last page came back full: another may exist.
    bool hasMoreGrades = false;

    // The first page replaces the list (a stored copy may come first, then the network's).
    void fetchHistoryGradeInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError);
    // The next page, after the results loaded so far; never from the cache.
    void fetchMoreHistoryGradeInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    quint64 m_generation = 0;
};
