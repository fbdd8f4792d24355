/*
 * Each callback looks the manager up in its slot again instead of capturing this, because the
 * instance may be dropped while a request runs. A request also remembers the user generation it
 * was sent under, and forgetTree bumps that number, so an answer counts only while the two are
 * equal. A request sent at generation 3 is ignored once a change of user has made it 4.
 */
#include "report/data/ReportManager.h"

#include "platform/AppScoped.h"
#include "core/session/UserStateObserver.h"
#include "core/session/UserStateObserverDelegate.h"
#include "report/data/requests/DepartmentTreeReqInfo.h"
#include "report/data/requests/StaffSearchReqInfo.h"

#include <memory>

namespace {

// The slot owns the instance and is empty until shareReport fills it and after dropShared.
std::unique_ptr<ReportManager> &reportManagerSlot()
{
    return appScopedSlot<std::unique_ptr<ReportManager>>();
}

class ReportSessionObserver final : public UserStateObserverDelegate
{
public:
    void userStateObserver(UserStateObserver *, const std::shared_ptr<UserModel> &, qint64) override
    {
        // Reads the slot directly: shareReport would create a manager just to clear it.
        if (ReportManager *manager = reportManagerSlot().get())
            manager->forgetTree();
    }
};

void registerReportObserver()
{
    // Static, since the observer centre is handed its plain address.
    static ReportSessionObserver observer;
    UserStateObserver::shareObserver()->registObserver(&observer);
}

} // namespace

ReportManager::ReportManager() = default;
ReportManager::~ReportManager() = default;

ReportManager *ReportManager::shareReport()
{
    auto &slot = reportManagerSlot();
    if (!slot) {
        slot = std::make_unique<ReportManager>();
        registerReportObserver();
    }
    return slot.get();
}

void ReportManager::dropShared()
{
    reportManagerSlot().reset();
}

void ReportManager::forgetTree()
{
    m_deptTree.reset();
    // Dropping the tree is not enough: a running fetch would store the previous user's tree again.
    ++m_userGeneration;
}

void ReportManager::fetchDepartmentTree(TreeBlock onSucc, ErrorBlock onError)
{
    auto request = DepartmentTreeReqInfo::create();
    const quint64 generation = m_userGeneration;
    request->setSuccBlock([generation, onSucc](RequestOperation *operation, const ResponseObject &response) {
        ReportManager *self = reportManagerSlot().get();
        const auto tree = response.as<DepartmentTreeModel>();
        // An answer that holds no tree leaves the kept one in place and calls nobody.
        if (!self || generation != self->m_userGeneration || !tree)
            return;
        // Stored first, so deptTree() already returns the new tree inside the callback.
        self->m_deptTree = tree;
        if (onSucc)
            onSucc(operation, tree);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void ReportManager::searchStaffByName(const QString &name, StaffsBlock onSucc, ErrorBlock onError)
{
    auto request = StaffSearchReqInfo::create();
    request->staffName = name;
    const quint64 generation = m_userGeneration;
    request->setSuccBlock([generation, onSucc](RequestOperation *operation, const ResponseObject &response) {
        ReportManager *self = reportManagerSlot().get();
        if (!self || generation != self->m_userGeneration)
            return;
        if (onSucc)
            onSucc(operation, response.listOf<StaffLoginModel>());
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
