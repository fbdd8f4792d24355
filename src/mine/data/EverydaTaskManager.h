#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/EverydayTaskModel.h"

#include <QList>

#include <functional>

// Today's everyday tasks and collecting their rewards.
class EverydaTaskManager final
{
public:
    using TasksSuccess = std::function<void(const QList<EverydayTaskModel::Ptr> &)>;
    using Done = std::function<void()>;

    EverydaTaskManager() = delete;

    // The cached list may come first, then the fresh one when it differs.
    static void fetchEverydayTaskListOnSuccess(TasksSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    static void takeWelfareWithParam(const QString &param, Done onSucc, BaseRequestInfo::ErrorBlock onError);
};
