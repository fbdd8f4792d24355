#pragma once

#include "platform/ui/table/KWCellObject.h"

// The row with the name of the course newest on the shelf.
class NewestCourseCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewestCourseCellObj)

public:
    explicit NewestCourseCellObj(const QString &newestCourseName);
    ~NewestCourseCellObj() override;

    static std::shared_ptr<NewestCourseCellObj> objectWithCourseName(const QString &newestCourseName);

    QString newestCourseName;
};
