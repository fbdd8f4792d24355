/*
 * Loads the participants of a class page by page, and its ranking. The first and the next page
 * share fetchPage and differ in the key they pass; a successful answer stores the key and the
 * more-data flag that the next call builds on. The ranking request touches neither, and a user
 * state change resets both.
 */
#include "training/data/StudentManager.h"

#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "training/data/StudentModel.h"
#include "training/data/TrainingRankModel.h"
#include "training/data/requests/StudentReqInfo.h"
#include "training/data/requests/TrainingRankReqInfo.h"

namespace {

std::shared_ptr<StudentManager> &studentManagerSlot()
{
    // Made on the first call, and returned by reference so that shareInstance can fill the same
    // pointer that dropShared empties.
    static std::shared_ptr<StudentManager> manager;
    return manager;
}

} // namespace

StudentManager::StudentManager()
{
    // The observer is handed this object's address, so the destructor has to take it out again.
    UserStateObserver::shareObserver()->registObserver(this);
}

StudentManager::~StudentManager()
{
    UserStateObserver::shareObserver()->removeObserver(this);
}

std::shared_ptr<StudentManager> StudentManager::shareInstance()
{
    auto &slot = studentManagerSlot();
    if (!slot)
        slot = std::make_shared<StudentManager>();
    return slot;
}

void StudentManager::dropShared()
{
    studentManagerSlot().reset();
}

void StudentManager::fetchPage(const QString &trainingId, const QString &after, PageSuccess onSucc, Error onError)
{
    auto request = StudentReqInfo::create();
    request->training_id = trainingId;
    request->page_count = pageCount;
    request->last_item_time = after;
    // Weak, so a pending request does not keep a dropped manager alive. It is empty unless a
    // shared_ptr owns the manager; an instance made any other way would never have its paging
    // moved.
    const std::weak_ptr<StudentManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<StudentModel::Ptr> rows = answer.listOf<StudentModel>();
        if (const auto self = weakSelf.lock()) {
            // A last participant without a sign-up time leaves the key unset.
            self->lastItemTime = rows.isEmpty() || rows.last()->apply_time.isEmpty() ? QString()
                                                                                       : rows.last()->apply_time;
            // A page of 20 with a page size of 20 counts as more to come, 19 as the end. The size
            // is read again here, so it should not change while a request runs.
            self->hasMoreData = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void StudentManager::fetchStudentTrainingList(const QString &trainingId, PageSuccess onSucc, Error onError)
{
    fetchPage(trainingId, QString(), std::move(onSucc), std::move(onError));
}

void StudentManager::fetchMoreStudentTrainingList(const QString &trainingId, PageSuccess onSucc, Error onError)
{
    // While the key is null, this sends the same request as the first page.
    fetchPage(trainingId, lastItemTime, std::move(onSucc), std::move(onError));
}

void StudentManager::fetchTrainingRankList(const QString &trainingId, RankSuccess onSucc, Error onError)
{
    auto request = TrainingRankReqInfo::create();
    request->training_id = trainingId;
    request->setUseCache(false);
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<TrainingRankModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// The state argument is ignored, so any reported change resets the paging; the page size stays.
void StudentManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    lastItemTime = QString();
    hasMoreData = false;
}
