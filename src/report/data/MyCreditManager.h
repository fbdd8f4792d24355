#pragma once

#include "core/model/BaseModel.h"
#include "core/net/BaseRequestInfo.h"
#include "core/session/UserStateObserverDelegate.h"
#include "report/data/CreditModel.h"

#include <functional>

class MyCreditResInfo;

// The user's last credits answer, for the credits screen. Dropped at logout, so that one user
// never sees another's rows; an answer that arrives after the user changed is dropped too.
class MyCreditManager : public BaseModel, public UserStateObserverDelegate
{
    Q_GADGET
    LUMORA_MODEL(MyCreditManager)

public:
    using Success = std::function<void(const std::shared_ptr<MyCreditResInfo> &)>;

    MyCreditManager();
    ~MyCreditManager() override;

    static MyCreditManager *shareInstance();

    QList<CreditModel::Ptr> credits;
    double total = 0;

    // A stored copy may be delivered before the network's; each delivery replaces the rows.
    void fetchMyCreditInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError);

    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user,
                           qint64 state) override;

private:
    quint64 m_generation = 0;
};
