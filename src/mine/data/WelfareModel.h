#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/WelfareRewardModel.h"

#include <functional>
#include <memory>

class WelfareResInfo;

// A task of the welfare index with its reward and how far the user has come.
class WelfareModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(WelfareModel)
    Q_PROPERTY(WelfareRewardModel::Ptr reward MEMBER reward)
    Q_PROPERTY(qint64 actual_num MEMBER actual_num)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(qint64 trigger_num MEMBER trigger_num)

public:
    using IndexSuccess = std::function<void(RequestOperation *, const std::shared_ptr<WelfareResInfo> &)>;

    WelfareRewardModel::Ptr reward;
    qint64 actual_num = 0;
    QString title;
    QString detail;
    qint64 trigger_num = 0;

    // The welfare index: its tasks and whether new rewards or wishes wait.
    static void getWelfareIndexOnSuccess(IndexSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
