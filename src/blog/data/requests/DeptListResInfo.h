/*
 * Carries the departments of an answer as a list that stays empty until one is read in.
 */
#pragma once

#include "blog/data/DepartmentModel.h"

// The top departments.
class DeptListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(DeptListResInfo)
    Q_PROPERTY(QList<DepartmentModel::Ptr> departments MEMBER departments)

public:
    QList<DepartmentModel::Ptr> departments;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
