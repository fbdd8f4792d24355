#pragma once

#include "blog/data/DepartmentModel.h"

#include <optional>

// One department's staff and sub-departments. A list the service left out stays absent
// (the department then counts as not loaded); a null one reads as empty.
class StaffAndDepartmentResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StaffAndDepartmentResInfo)
    Q_PROPERTY(QList<StaffModel::Ptr> arrStaffs READ arrStaffs WRITE setArrStaffs)
    Q_PROPERTY(QList<DepartmentModel::Ptr> arrDepartments READ arrDepartments WRITE setArrDepartments)

public:
    QList<StaffModel::Ptr> arrStaffs() const { return m_staffs.value_or(QList<StaffModel::Ptr>()); }
    void setArrStaffs(const QList<StaffModel::Ptr> &staffs) { m_staffs = staffs; }
    QList<DepartmentModel::Ptr> arrDepartments() const
    {
        return m_departments.value_or(QList<DepartmentModel::Ptr>());
    }
    void setArrDepartments(const QList<DepartmentModel::Ptr> &departments) { m_departments = departments; }

    const std::optional<QList<StaffModel::Ptr>> &staffsIfPresent() const { return m_staffs; }
    const std::optional<QList<DepartmentModel::Ptr>> &departmentsIfPresent() const { return m_departments; }

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;

private:
    std::optional<QList<StaffModel::Ptr>> m_staffs;
    std::optional<QList<DepartmentModel::Ptr>> m_departments;
};
