#pragma once

#include "home/data/TodoModel.h"
#include "platform/ui/table/KWCellObject.h"
#include "training/data/AnnouncementModel.h"
#include "training/data/AnnouncementSearchModel.h"

// A row of the announcement lists: an announcement, a search result with the keyword it was
// found by, or a to-do. The first content present decides what the row shows.
class AnnouncementCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementCellObject)

public:
    AnnouncementCellObject();
    ~AnnouncementCellObject() override;

    static std::shared_ptr<AnnouncementCellObject> objectWithAnnouncemnetModel(const AnnouncementModel::Ptr &announcement);
    static std::shared_ptr<AnnouncementCellObject> objectWithAnnouncementSearch(const AnnouncementSearchModel::Ptr &result,
                                                                               const QString &keyWord);
    static std::shared_ptr<AnnouncementCellObject> objectWithAnnouncementSearch(const AnnouncementSearchModel::Ptr &result);
    static std::shared_ptr<AnnouncementCellObject> objectWithTodo(const TodoModel::Ptr &todo);

    AnnouncementModel::Ptr announcement;
    AnnouncementSearchModel::Ptr announcementSearch;
    QString keyWord;
    TodoModel::Ptr todo;
};
