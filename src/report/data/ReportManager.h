#pragma once

#include "core/net/BaseRequestInfo.h"
#include "report/data/DepartmentTreeModel.h"
#include "report/data/StaffLoginModel.h"

#include <QList>

// The shared entry of the manager reports: fetches the department tree and keeps the last
// one for the current user, and searches staff by name. The kept tree is dropped at login
// and logout, so that no report shows another account's tree.
class ReportManager final
{
public:
    using TreeBlock = std::function<void(RequestOperation *, const DepartmentTreeModel::Ptr &)>;
    using StaffsBlock = std::function<void(RequestOperation *, const QList<StaffLoginModel::Ptr> &)>;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    ReportManager();
    ~ReportManager();
    ReportManager(const ReportManager &) = delete;
    ReportManager &operator=(const ReportManager &) = delete;

    static ReportManager *shareReport();
    // Frees the shared instance (tests, and the end of the process).
    static void dropShared();

    // The tree of the last successful fetch; none before it and after a change of user.
    DepartmentTreeModel::Ptr deptTree() const { return m_deptTree; }
    void forgetTree();

    // On success the tree is kept, then handed to the callback. The error callback goes to
    // the request unchanged: without one the service layer shows its own message.
    void fetchDepartmentTree(TreeBlock onSucc, ErrorBlock onError);
    void searchStaffByName(const QString &name, StaffsBlock onSucc, ErrorBlock onError);

private:
    DepartmentTreeModel::Ptr m_deptTree;
    // Bumped when the user changes: answers of requests sent before are not kept.
    quint64 m_userGeneration = 0;
};
