#pragma once

#include "blog/data/StaffModel.h"
#include "core/net/BaseRequestInfo.h"

#include <optional>

// One department of the organisation. Its staff and sub-departments come from a request of
// their own: absent lists mean "not loaded yet", which differs from loaded and empty.
class DepartmentModel : public BaseModel, public std::enable_shared_from_this<DepartmentModel>
{
    Q_GADGET
    LUMORA_MODEL(DepartmentModel)
    Q_PROPERTY(qint64 departmentId MEMBER departmentId)
    Q_PROPERTY(QString departmentName MEMBER departmentName)
    Q_PROPERTY(QString departmentCode MEMBER departmentCode)

public:
    using SuccessBlock = BaseRequestInfo::SuccessBlock;
    using ErrorBlock = BaseRequestInfo::ErrorBlock;

    qint64 departmentId = 0;
    QString departmentName;
    QString departmentCode;
    std::optional<QList<std::shared_ptr<DepartmentModel>>> subDepartments;
    std::optional<QList<StaffModel::Ptr>> staffs;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;

    // Loads the staff and sub-departments into the two lists, then calls back with the
    // answer (a StaffAndDepartmentResInfo). On an error the lists stay as they were.
    void queryStaffAndDepartment(SuccessBlock onSucc, ErrorBlock onError);
};
