#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "mine/data/SigninListResInfo.h"

#include <QDate>

#include <functional>

// One sign-in day; and the request of a month's signed days.
class SiginModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(SiginModel)
    Q_PROPERTY(QDate date MEMBER date)
    Q_PROPERTY(bool flag MEMBER flag)

public:
    using ListSuccess = std::function<void(const SigninListResInfo::Ptr &)>;

    QDate date;
    bool flag = false;

    // The signed days of the month of `month`, for the logged-in user (the id is not sent:
    // the session says whose). Without an error callback the request layer shows the failure.
    static void getSigninListWithUserID(const QString &userId, const QDate &month, ListSuccess onSucc,
                                        BaseRequestInfo::ErrorBlock onError);

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
