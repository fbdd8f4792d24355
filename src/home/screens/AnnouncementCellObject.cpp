/*
 * Wraps a model in a row object tied to AnnouncementCell. Each factory sets one of the three model
 * fields, and the cell chooses what to show by the first field it finds set.
 */
#include "home/screens/AnnouncementCellObject.h"

#include "home/screens/AnnouncementCell.h"
#include "platform/ui/table/KWCellClass.h"

AnnouncementCellObject::AnnouncementCellObject()
    : KWCellObject(KWCellClass::of<AnnouncementCell>())
{
}

AnnouncementCellObject::~AnnouncementCellObject() = default;

// A null model still gives a row, but updateCellWithObject then leaves its cell as it was.
std::shared_ptr<AnnouncementCellObject>
AnnouncementCellObject::objectWithAnnouncemnetModel(const AnnouncementModel::Ptr &announcement)
{
    auto row = std::make_shared<AnnouncementCellObject>();
    row->announcement = announcement;
    return row;
}

// The keyword travels with the row because the cell needs it to cut and colour the title.
std::shared_ptr<AnnouncementCellObject>
AnnouncementCellObject::objectWithAnnouncementSearch(const AnnouncementSearchModel::Ptr &result, const QString &keyWord)
{
    auto row = std::make_shared<AnnouncementCellObject>();
    row->announcementSearch = result;
    row->keyWord = keyWord;
    return row;
}

std::shared_ptr<AnnouncementCellObject>
AnnouncementCellObject::objectWithAnnouncementSearch(const AnnouncementSearchModel::Ptr &result)
{
    return objectWithAnnouncementSearch(result, QStringLiteral(""));
}

std::shared_ptr<AnnouncementCellObject> AnnouncementCellObject::objectWithTodo(const TodoModel::Ptr &todo)
{
    auto row = std::make_shared<AnnouncementCellObject>();
    row->todo = todo;
    return row;
}
