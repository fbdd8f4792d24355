/*
 * Builds tree items from a person or a department, using the record's name as the title and
 * keeping the record as the item's data. The two name-only factories make a fresh record first and
 * then go through the record factories.
 */
#include "blog/data/chat/TreeDataItem.h"

#include "blog/data/DepartmentModel.h"
#include "blog/data/chat/PeopleModel.h"

TreeDataItem::TreeDataItem(const QString &name, const std::optional<QList<TZItem>> &children)
    : TZDataObject(name, children)
{
}

TreeDataItem::~TreeDataItem() = default;

std::shared_ptr<TreeDataItem> TreeDataItem::dataObjectWithPeople(const std::shared_ptr<PeopleModel> &people,
                                                                 const std::optional<QList<TZItem>> &children)
{
    // A null record is accepted and gives an item with an empty name and null data.
    auto item = std::make_shared<TreeDataItem>(people ? people->name : QString(), children);
    item->setData(people);
    return item;
}

std::shared_ptr<TreeDataItem> TreeDataItem::dataObjectWithDepartment(const std::shared_ptr<DepartmentModel> &department,
                                                                     const std::optional<QList<TZItem>> &children)
{
    auto item = std::make_shared<TreeDataItem>(department ? department->departmentName : QString(), children);
    item->setData(department);
    return item;
}

std::shared_ptr<TreeDataItem> TreeDataItem::dataObjectWithPeopleName(const QString &name)
{
    auto people = std::make_shared<PeopleModel>();
    people->name = name;
    // No child list at all, unlike a department made by name, which gets an empty one; the
    // optional keeps the two cases apart.
    return dataObjectWithPeople(people, std::nullopt);
}

std::shared_ptr<TreeDataItem> TreeDataItem::dataObjectWithDepartmentName(const QString &name)
{
    auto department = std::make_shared<DepartmentModel>();
    department->departmentName = name;
    return dataObjectWithDepartment(department, QList<TZItem>());
}
