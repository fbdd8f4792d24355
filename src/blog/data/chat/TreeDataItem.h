#pragma once

#include "toolkit/tree/TZDataObject.h"

#include <memory>

class DepartmentModel;
class PeopleModel;

// An item of the chat prototype's demo tree: a person or a department, and whether the
// person is checked. `data()` is the record behind the item.
class TreeDataItem : public TZDataObject
{
public:
    TreeDataItem(const QString &name, const std::optional<QList<TZItem>> &children);
    ~TreeDataItem() override;

    bool isChecked() const { return m_isChecked; }
    void setIsChecked(bool checked) { m_isChecked = checked; }

    static std::shared_ptr<TreeDataItem> dataObjectWithPeople(const std::shared_ptr<PeopleModel> &people,
                                                              const std::optional<QList<TZItem>> &children);
    static std::shared_ptr<TreeDataItem> dataObjectWithDepartment(const std::shared_ptr<DepartmentModel> &department,
                                                                  const std::optional<QList<TZItem>> &children);
    static std::shared_ptr<TreeDataItem> dataObjectWithPeopleName(const QString &name);
    static std::shared_ptr<TreeDataItem> dataObjectWithDepartmentName(const QString &name);

private:
    bool m_isChecked = false;
};
