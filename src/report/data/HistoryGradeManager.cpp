/*
 * Keeps one list of past results for the app and fills it page by page. A first page replaces the
 * list and raises the generation; a next page continues from the current length under the same
 * generation. Answers are compared with both before they touch the list, and a user state change
 * clears it.
 */
#include "report/data/HistoryGradeManager.h"

#include "platform/AppScoped.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "report/data/HistoryGradeReqInfo.h"

#include <memory>

LUMORA_REGISTER_MODEL(HistoryGradeManager)

HistoryGradeManager::HistoryGradeManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

HistoryGradeManager::~HistoryGradeManager() = default;

HistoryGradeManager *HistoryGradeManager::shareInstance()
{
    // The instance lives in an app-scoped slot and is created on first use; the slot owns it, so
    // callers must not delete the pointer.
    auto &instance = appScopedSlot<std::unique_ptr<HistoryGradeManager>>();
    if (!instance)
        instance = std::make_unique<HistoryGradeManager>();
    return instance.get();
}

void HistoryGradeManager::fetchHistoryGradeInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // A first page supersedes every page still on its way.
    const quint64 generation = ++m_generation;
    auto request = HistoryGradeReqInfo::create();
    request->setPageCount(kPageCount);
    request->lastItemId = 0;
    request->setSuccBlock([this, generation, onSucc](RequestOperation *, const ResponseObject &answer) {
        if (generation != m_generation)
            return;
        const QList<GradeModel::Ptr> page = answer.listOf<GradeModel>();
        historyGrades = page;
        hasMoreGrades = page.size() >= kPageCount;
        if (onSucc)
            onSucc(page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void HistoryGradeManager::fetchMoreHistoryGradeInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    // Reads the generation without raising it, so asking for more does not cancel a first page
    // still under way.
    const quint64 generation = m_generation;
    const qint64 loaded = historyGrades.size();
    auto request = HistoryGradeReqInfo::create();
    request->setPageCount(kPageCount);
    request->lastItemId = loaded;
    request->setSuccBlock([this, generation, loaded, onSucc](RequestOperation *, const ResponseObject &answer) {
        // Another page or a reload got there first: this one no longer follows the list.
        if (generation != m_generation || historyGrades.size() != loaded)
            return;
        const QList<GradeModel::Ptr> page = answer.listOf<GradeModel>();
        historyGrades += page;
        hasMoreGrades = page.size() >= kPageCount;
        if (onSucc)
            onSucc(page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void HistoryGradeManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    // A first-page answer is checked by generation alone, so clearing the list without this step
    // would let the previous user's answer fill it again. The state itself is not looked at: each
    // notification drops the list.
    ++m_generation;
    historyGrades.clear();
    hasMoreGrades = false;
}
