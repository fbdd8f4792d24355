#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <QDateTime>
#include <QUrl>

#include <functional>

// One lottery prize the user won, with its delivery state: "1" taken, "2" not yet given
// out, "3" given out and waiting to be taken. The service writes the state as text; any other
// value, a number included, reads as 0, which has no description.
class PrizeHistoryModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PrizeHistoryModel)
    Q_PROPERTY(qint64 row_id MEMBER row_id)
    Q_PROPERTY(QString prize_id MEMBER prize_id)
    Q_PROPERTY(QString prize_name MEMBER prize_name)
    Q_PROPERTY(QUrl img_url MEMBER img_url)
    Q_PROPERTY(qint64 user_id MEMBER user_id)
    Q_PROPERTY(QDateTime create_time MEMBER create_time)
    Q_PROPERTY(quint64 deliver_state MEMBER deliver_state)

public:
    using ListSuccess = std::function<void(RequestOperation *, const QList<Ptr> &)>;

    qint64 row_id = 0;
    QString prize_id;
    QString prize_name;
    QUrl img_url;
    qint64 user_id = 0;
    QDateTime create_time;
    quint64 deliver_state = 0;

    // The user's prize log in one answer. A stored copy may be delivered before the
    // network's; each delivery is the whole log. Without an error callback the request layer
    // shows the failure.
    static void getPrizeHistoryListOnSuccess(ListSuccess onSucc, BaseRequestInfo::ErrorBlock onError = nullptr);

    // What the delivery state means to the user; empty for no state.
    QString stateDesription() const;
    // The day it was won, "yyyy/MM/dd"; empty without a date.
    QString dateString() const;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
