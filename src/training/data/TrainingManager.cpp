/*
 * Sends the requests around training classes: the two class lists, the detail, signing up and
 * cancelling, and the sign-in with its history. The list calls read their paging from the
 * manager's fields and write it back on success, so the order in which they are answered matters.
 * The other calls pass their typed answer straight to the callback and leave the paging alone. A
 * user state change puts the paging back to its start values.
 */
#include "training/data/TrainingManager.h"

#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "training/data/ApplyTrainingModel.h"
#include "training/data/TrainingDetailModel.h"
#include "training/data/TrainingListModel.h"
#include "training/data/TrainingSignHistoryModel.h"
#include "training/data/TrainingSignResInfo.h"
#include "training/data/requests/ApplyTrainingCancleReqInfo.h"
#include "training/data/requests/ApplyTrainingReqInfo.h"
#include "training/data/requests/MoreTrainingReqInfo.h"
#include "training/data/requests/MyTrainingReqInfo.h"
#include "training/data/requests/TrainingDetailReqInfo.h"
#include "training/data/requests/TrainingSignHistoryReqInfo.h"
#include "training/data/requests/TrainingSignReqInfo.h"

namespace {

std::shared_ptr<TrainingManager> &trainingManagerSlot()
{
    // One process-wide pointer, made on the first call; shareInstance fills it and dropShared
    // empties it.
    static std::shared_ptr<TrainingManager> manager;
    return manager;
}

} // namespace

TrainingManager::TrainingManager()
{
    // Registered by address, so the destructor must remove it before the object goes.
    UserStateObserver::shareObserver()->registObserver(this);
}

TrainingManager::~TrainingManager()
{
    UserStateObserver::shareObserver()->removeObserver(this);
}

std::shared_ptr<TrainingManager> TrainingManager::shareInstance()
{
    auto &slot = trainingManagerSlot();
    if (!slot)
        slot = std::make_shared<TrainingManager>();
    return slot;
}

void TrainingManager::dropShared()
{
    // Gives up the slot's reference alone: a caller still holding the pointer keeps the old
    // manager, while the next shareInstance makes a new one with default paging.
    trainingManagerSlot().reset();
}

void TrainingManager::fetchMyTrainingList(ListSuccess onSucc, Error onError)
{
    auto request = MyTrainingReqInfo::create();
    // A fresh manager sends type 0 and page 1. If the answer has type 1, that is stored and the
    // request for page 2 sends type 1. The page number is not advanced here; the caller sets
    // myPage before the call.
    request->type = type;
    request->page_count = pageCount;
    request->page = myPage;
    // Weak, so a request under way does not prolong the manager's life; the callback still gets
    // its answer when the manager is gone.
    const std::weak_ptr<TrainingManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        auto list = answer.as<TrainingListModel>();
        // An answer without a usable list becomes an empty one, so the callback never gets null;
        // it also sets the type back to 0 and, at the normal page size, ends the paging.
        if (!list)
            list = TrainingListModel::create();
        if (const auto self = weakSelf.lock()) {
            self->type = list->type;
            self->hasMoreData = list->training_list.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, list);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Shared by the first and the next page of the open classes, which differ in the key alone.
void TrainingManager::fetchOpenClasses(const QString &after, RowsSuccess onSucc, Error onError)
{
    auto request = MoreTrainingReqInfo::create();
    request->page_count = pageCount;
    request->last_item_time = after;
    const std::weak_ptr<TrainingManager> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &answer) {
        const QList<TrainingModel::Ptr> rows = answer.listOf<TrainingModel>();
        if (const auto self = weakSelf.lock()) {
            // An empty page clears the key, so a further fetchMoreMoreTrainingList would start
            // from the beginning; look at hasMoreData first.
            self->lastItemTime = rows.isEmpty() ? QString() : rows.last()->apply_publish_time;
            // The same flag serves the my-classes list, so read it before the other list is
            // loaded. With a page size of 20, 20 rows mean more may follow and 19 mean the end.
            self->hasMoreData = rows.size() >= self->pageCount;
        }
        if (onSucc)
            onSucc(operation, rows);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void TrainingManager::fetchMoreTrainingList(RowsSuccess onSucc, Error onError)
{
    // In spite of its name this loads the first page: the null key ignores where an earlier load
    // stopped.
    fetchOpenClasses(QString(), std::move(onSucc), std::move(onError));
}

void TrainingManager::fetchMoreMoreTrainingList(RowsSuccess onSucc, Error onError)
{
    // Continues after the last row received, so it belongs after a successful
    // fetchMoreTrainingList.
    fetchOpenClasses(lastItemTime, std::move(onSucc), std::move(onError));
}

void TrainingManager::fetchTrainingDetail(const QString &trainingId, qint64 detailType, DetailSuccess onSucc,
                                          Error onError)
{
    auto request = TrainingDetailReqInfo::create();
    request->training_id = trainingId;
    request->type = detailType;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<TrainingDetailModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Signing up and cancelling differ in their request but get the same kind of answer, so both
// prepare the request and leave the callbacks and the start to this method.
void TrainingManager::sendApply(const std::shared_ptr<BaseRequestInfo> &request, ApplySuccess onSucc, Error onError)
{
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<ApplyTrainingModel>());
    });
    request->setErrorBlock(std::move(onError));
    // Started last, once both callbacks are in place.
    request->start();
}

void TrainingManager::applyTraining(const QString &trainingId, ApplySuccess onSucc, Error onError)
{
    auto request = ApplyTrainingReqInfo::create();
    request->training_id = trainingId;
    sendApply(request, std::move(onSucc), std::move(onError));
}

void TrainingManager::cancleApplyTraining(const QString &trainingId, ApplySuccess onSucc, Error onError)
{
    auto request = ApplyTrainingCancleReqInfo::create();
    request->training_id = trainingId;
    sendApply(request, std::move(onSucc), std::move(onError));
}

// Takes two ids, the class and the one sign-in within it, both as numbers unlike the text ids
// above.
void TrainingManager::sign(qint64 trainingId, qint64 signingId, SignSuccess onSucc, Error onError)
{
    auto request = TrainingSignReqInfo::create();
    request->trainingId = trainingId;
    request->signingId = signingId;
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.as<TrainingSignResInfo>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void TrainingManager::fetchSignHistory(qint64 trainingId, HistorySuccess onSucc, Error onError)
{
    auto request = TrainingSignHistoryReqInfo::create();
    request->trainId = trainingId;
    // The whole history comes in one answer; no page size or key is sent.
    request->setSuccBlock([onSucc](RequestOperation *operation, const ResponseObject &answer) {
        if (onSucc)
            onSucc(operation, answer.listOf<TrainingSignHistoryModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

// Runs at any reported state, since the arguments are ignored. The type must go too, or the next
// account's first request would send the type of the previous one's list; pageCount is kept.
void TrainingManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64)
{
    type = 0;
    myPage = 1;
    lastItemTime.clear();
    hasMoreData = false;
}
