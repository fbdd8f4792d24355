/*
 * Holds a plain list, so unlike StaffAndDepartmentResInfo it cannot tell a missing list from an
 * empty one.
 */
#pragma once

#include "blog/data/StaffModel.h"

// A list of staff under `staff_vo_list`.
class StaffListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StaffListResInfo)
    Q_PROPERTY(QList<StaffModel::Ptr> staffs MEMBER staffs)

public:
    QList<StaffModel::Ptr> staffs;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
