#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"

#include <functional>

class ExpListResInfo;

// Experience waiting in the welfare pool to be collected.
class ExpListModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExpListModel)
    Q_PROPERTY(qint64 exp MEMBER exp)
    Q_PROPERTY(qint64 untake_id MEMBER untake_id)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 is_take MEMBER is_take)
    Q_PROPERTY(QString name MEMBER name)

public:
    using ListSuccess = std::function<void(const std::shared_ptr<ExpListResInfo> &)>;

    qint64 exp = 0;
    qint64 untake_id = 0;
    qint64 type = 0;
    qint64 is_take = 0;
    QString name;

    // The user's experience in the pool (user id in decimal). The failure comes as the
    // request meets it, after the request layer's one retry of a transport failure.
    static void getExpListWithUserID(const QString &userId, ListSuccess onSucc, BaseRequestInfo::FailBlock onError);
};
