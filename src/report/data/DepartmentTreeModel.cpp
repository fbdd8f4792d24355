/*
 * Loads a department's staff lists on demand and keeps them on its tree node. Every fetch sends
 * its own request for this departmentId, stores the answer in the node and then calls the success
 * callback, so the callback already sees the new list. Staff and login lists arrive whole, while
 * study rows come in pages that share one sending method. A generation number and a row count
 * decide whether a page still fits the rows held.
 */
#include "report/data/DepartmentTreeModel.h"

#include "report/data/requests/DepStafffLoginInfoReqInfo.h"
#include "report/data/requests/DeptStaffReqInfo.h"
#include "report/data/requests/DeptStaffStudyReqInfo.h"

LUMORA_REGISTER_MODEL(DepartmentTreeModel)

JSONKeyPathMap DepartmentTreeModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("departmentId"), QStringLiteral("department_id")},
        {QStringLiteral("departmentName"), QStringLiteral("department_name")},
        {QStringLiteral("subDepartments"), QStringLiteral("sub_department")},
    };
}

void DepartmentTreeModel::fetchStaff(StaffLoginsBlock onSucc, ErrorBlock onError)
{
    auto request = DeptStaffReqInfo::create();
    request->departmentId = departmentId;
    request->setUseCache(false);
    // The tree that shows the department owns it; a late answer for a dropped tree is ignored.
    std::weak_ptr<DepartmentTreeModel> weakSelf = weak_from_this();
    // The callback is dropped together with the answer: once the tree is gone, onSucc is not
    // called either. Capturing a shared pointer instead would keep the node alive until the
    // request ends.
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &response) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        const QList<StaffLoginModel::Ptr> answer = response.listOf<StaffLoginModel>();
        self->staffs = answer;
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void DepartmentTreeModel::fetchStaffLogin(StaffLoginsBlock onSucc, ErrorBlock onError)
{
    auto request = DepStafffLoginInfoReqInfo::create();
    request->departmentId = departmentId;
    // The node must be owned by a shared_ptr. Without one weak_from_this() is empty, the lock
    // fails and the answer is ignored.
    std::weak_ptr<DepartmentTreeModel> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &response) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        const QList<StaffLoginModel::Ptr> answer = response.listOf<StaffLoginModel>();
        self->staffLogins = answer;
        if (onSucc)
            onSucc(operation, answer);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}

void DepartmentTreeModel::fetchStaffStudy(StaffStudysBlock onSucc, ErrorBlock onError)
{
    sendStaffStudy(false, std::move(onSucc), std::move(onError));
}

void DepartmentTreeModel::fetchMoreStaffStudy(StaffStudysBlock onSucc, ErrorBlock onError)
{
    sendStaffStudy(true, std::move(onSucc), std::move(onError));
}

void DepartmentTreeModel::sendStaffStudy(bool more, StaffStudysBlock onSucc, ErrorBlock onError)
{
    auto request = DeptStaffStudyReqInfo::create();
    request->setPageCount(staffStudyPageCount);
    request->departmentId = departmentId;
    // The number of rows held serves as the position to continue from: with 25 rows loaded the
    // next page asks after 25, and a first page asks after 0.
    request->lastItemId = more ? staffStudys.size() : 0;
    // A next page is only valid after the rows it was counted from; a first page asked in
    // between makes it stale, so it is not appended to the new rows.
    const quint64 generation = more ? m_studyGeneration : ++m_studyGeneration;
    // Remembers the length this page was asked for, since two next pages can be under way in the
    // same generation.
    const qsizetype expectedRows = staffStudys.size();
    std::weak_ptr<DepartmentTreeModel> weakSelf = weak_from_this();
    request->setSuccBlock([weakSelf, onSucc, more, generation, expectedRows](RequestOperation *operation,
                                                                            const ResponseObject &response) {
        const auto self = weakSelf.lock();
        if (!self || generation != self->m_studyGeneration)
            return;
        // If two next pages are both asked at 25 rows, the first answer makes 50 and the second,
        // still expecting 25, is dropped instead of being appended twice.
        if (more && self->staffStudys.size() != expectedRows)
            return;
        const QList<StaffStudyModel::Ptr> page = response.listOf<StaffStudyModel>();
        if (more)
            self->staffStudys.append(page);
        else
            self->staffStudys = page;
        // Judged by the latest page alone. With exactly 50 rows on the server this stays true
        // after the second page, and the empty third page turns it off.
        self->hasMoreStaff = page.size() >= staffStudyPageCount;
        if (onSucc)
            onSucc(operation, page);
    });
    request->setErrorBlock(std::move(onError));
    request->start();
}
