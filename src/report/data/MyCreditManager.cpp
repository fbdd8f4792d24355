/*
 * Holds the latest credits rows and total in one shared instance and refreshes them by request.
 * Each user-state notice empties them and raises a generation number, which ties an answer to the
 * user state in which it was asked.
 */
#include "report/data/MyCreditManager.h"

#include "platform/AppScoped.h"
#include "core/net/ResponseObject.h"
#include "core/session/UserStateObserver.h"
#include "report/data/MyCreditReqInfo.h"
#include "report/data/MyCreditResInfo.h"

#include <memory>

LUMORA_REGISTER_MODEL(MyCreditManager)

MyCreditManager::MyCreditManager()
{
    UserStateObserver::shareObserver()->registObserver(this);
}

MyCreditManager::~MyCreditManager() = default;

MyCreditManager *MyCreditManager::shareInstance()
{
    auto &instance = appScopedSlot<std::unique_ptr<MyCreditManager>>();
    if (!instance)
        instance = std::make_unique<MyCreditManager>();
    return instance.get();
}

void MyCreditManager::fetchMyCreditInfo(Success onSucc, BaseRequestInfo::ErrorBlock onError)
{
    auto request = MyCreditReqInfo::create();
    // Copied now and compared on arrival: a request made at generation 3 is ignored once a logout
    // has made it 4.
    const quint64 generation = m_generation;
    request->setSuccBlock([this, generation, onSucc](RequestOperation *, const ResponseObject &answer) {
        const auto info = answer.as<MyCreditResInfo>();
        // An ignored answer, or one of another type, calls neither callback.
        if (!info || generation != m_generation)
            return;
        // Stored before the callback runs, so the caller can already read the new rows here.
        credits = info->credits;
        total = info->total;
        if (onSucc)
            onSucc(info);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void MyCreditManager::userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64 state)
{
    // Whatever was asked for the previous user is not shown to the next.
    Q_UNUSED(state)
    ++m_generation;
    credits.clear();
    total = 0;
}
