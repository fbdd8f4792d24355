/*
 * Reads the department list from the answer's "department_vo_list" key.
 */
#include "blog/data/requests/DeptListResInfo.h"

LUMORA_REGISTER_MODEL(DeptListResInfo)

JSONKeyPathMap DeptListResInfo::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("departments"), QStringLiteral("department_vo_list")}};
}
