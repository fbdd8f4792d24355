#pragma once

#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ApplyTrainingModel;
class TrainingDetailModel;
class TrainingListModel;
class TrainingModel;
class TrainingSignHistoryModel;
class TrainingSignResInfo;

// The training classes' requests and the paging of the two class lists. The my-classes list
// is paged by number (`myPage`, set by the screens) and sends the list `type` of its last
// answer; the open-class list continues after the publishing time of the last row received.
// `hasMoreData` tells about the list answered last. Paging moves only on success; the state
// goes at logout, so one account never continues another's list.
class TrainingManager final : public UserStateObserverDelegate, public std::enable_shared_from_this<TrainingManager>
{
public:
    using Error = BaseRequestInfo::ErrorBlock;
    using ListSuccess = std::function<void(RequestOperation *, const std::shared_ptr<TrainingListModel> &)>;
    using RowsSuccess = std::function<void(RequestOperation *, const QList<std::shared_ptr<TrainingModel>> &)>;
    using DetailSuccess = std::function<void(RequestOperation *, const std::shared_ptr<TrainingDetailModel> &)>;
    using ApplySuccess = std::function<void(RequestOperation *, const std::shared_ptr<ApplyTrainingModel> &)>;
    using SignSuccess = std::function<void(RequestOperation *, const std::shared_ptr<TrainingSignResInfo> &)>;
    using HistorySuccess =
        std::function<void(RequestOperation *, const QList<std::shared_ptr<TrainingSignHistoryModel>> &)>;

    TrainingManager();
    ~TrainingManager() override;

    static std::shared_ptr<TrainingManager> shareInstance();
    static void dropShared();

    qint64 type = 0;
    qint64 myPage = 1;
    qint64 pageCount = 20;
    QString lastItemTime;
    bool hasMoreData = false;

    void fetchMyTrainingList(ListSuccess onSucc, Error onError);
    void fetchMoreTrainingList(RowsSuccess onSucc, Error onError);
    void fetchMoreMoreTrainingList(RowsSuccess onSucc, Error onError);
    void fetchTrainingDetail(const QString &trainingId, qint64 detailType, DetailSuccess onSucc, Error onError);
    void applyTraining(const QString &trainingId, ApplySuccess onSucc, Error onError);
    void cancleApplyTraining(const QString &trainingId, ApplySuccess onSucc, Error onError);
    void sign(qint64 trainingId, qint64 signingId, SignSuccess onSucc, Error onError);
    void fetchSignHistory(qint64 trainingId, HistorySuccess onSucc, Error onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    void fetchOpenClasses(const QString &after, RowsSuccess onSucc, Error onError);
    void sendApply(const std::shared_ptr<BaseRequestInfo> &request, ApplySuccess onSucc, Error onError);
};
