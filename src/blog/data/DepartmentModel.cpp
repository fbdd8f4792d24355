/*
 * Maps a department's own fields from JSON and loads its children on request. The answer passes
 * from the request into the two lists of the department and only then to the caller, so the
 * success callback can already read them.
 */
#include "blog/data/DepartmentModel.h"

#include "blog/data/requests/StaffAndDepartmentReqInfo.h"
#include "blog/data/requests/StaffAndDepartmentResInfo.h"

LUMORA_REGISTER_MODEL(DepartmentModel)

JSONKeyPathMap DepartmentModel::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("departmentId"), QStringLiteral("department_id")},
        {QStringLiteral("departmentName"), QStringLiteral("department_name")},
        {QStringLiteral("departmentCode"), QStringLiteral("department_code")},
    };
}

// The department must be held by a shared pointer: otherwise the weak pointer taken here is empty
// and the answer is dropped without calling onSucc.
void DepartmentModel::queryStaffAndDepartment(SuccessBlock onSucc, ErrorBlock onError)
{
    auto request = StaffAndDepartmentReqInfo::create();
    request->department_id = departmentId;
    // The tree that shows the department owns it; a late answer for a released tree is dropped.
    std::weak_ptr<DepartmentModel> weakSelf = weak_from_this();
    // Locking keeps the department alive until the callback returns, even if its owner lets go of
    // it meanwhile.
    request->setSuccBlock([weakSelf, onSucc](RequestOperation *operation, const ResponseObject &response) {
        const auto self = weakSelf.lock();
        const auto answer = response.as<StaffAndDepartmentResInfo>();
        if (!self || !answer)
            return;
        self->subDepartments = answer->departmentsIfPresent();
        self->staffs = answer->staffsIfPresent();
        if (onSucc)
            onSucc(operation, response);
    });
    // The error callback does not depend on the department still existing.
    request->setErrorBlock(onError);
    request->start();
}
