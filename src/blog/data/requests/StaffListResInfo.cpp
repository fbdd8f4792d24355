/*
 * Registers the staff list model and maps staffs to staff_vo_list.
 */
#include "blog/data/requests/StaffListResInfo.h"

LUMORA_REGISTER_MODEL(StaffListResInfo)

JSONKeyPathMap StaffListResInfo::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("staffs"), QStringLiteral("staff_vo_list")}};
}
