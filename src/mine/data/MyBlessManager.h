#pragma once

#include "core/net/BaseRequestInfo.h"
#include "mine/data/BlessHistoryModel.h"
#include "mine/data/BlessMePersonModel.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>

// The wishes the user received: per birthday how many came, and page by page who sent them on
// one birthday. The senders themselves live in the screen. A first page supersedes every load
// before it.
class MyBlessManager final : public std::enable_shared_from_this<MyBlessManager>
{
public:
    using SendersSuccess = std::function<void(RequestOperation *, const QList<BlessMePersonModel::Ptr> &)>;
    using HistorySuccess = std::function<void(RequestOperation *, const QList<BlessHistoryModel::Ptr> &)>;

    QDateTime birthday = QDateTime::currentDateTime();
    qint64 pageCount = 20;
    // `id` of the last sender loaded; empty before the first.
    QString lastItemID;
    bool hasMoreData = false;

    void getMyBlessOnSuccess(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    void getMoreMyBlessOnSuccess(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
    // The cached list may come first, then the fresh one when it differs.
    static void getMyBlessHistoryOnSuccess(HistorySuccess onSucc, BaseRequestInfo::ErrorBlock onError);

private:
    void fetchSenders(SendersSuccess onSucc, BaseRequestInfo::ErrorBlock onError);

    quint64 m_generation = 0;
};
