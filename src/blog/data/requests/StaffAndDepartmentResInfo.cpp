/*
 * Registers the model and maps arrStaffs and arrDepartments to staff_vo_list and
 * department_vo_list in the JSON.
 */
#include "blog/data/requests/StaffAndDepartmentResInfo.h"

LUMORA_REGISTER_MODEL(StaffAndDepartmentResInfo)

JSONKeyPathMap StaffAndDepartmentResInfo::JSONKeyPathsByPropertyKey() const
{
    return {
        {QStringLiteral("arrStaffs"), QStringLiteral("staff_vo_list")},
        {QStringLiteral("arrDepartments"), QStringLiteral("department_vo_list")},
    };
}
