#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QString>

// One fact of a course's information list: its title and its text.
class CourseInfoItemCellObj final : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseInfoItemCellObj)

public:
    CourseInfoItemCellObj(const QString &itemTitle, const QString &itemDesc);
    ~CourseInfoItemCellObj() override;

    static std::shared_ptr<CourseInfoItemCellObj> objectWithTitle(const QString &itemTitle, const QString &itemDesc);

    QString itemTitle() const { return m_itemTitle; }
    QString itemDesc() const { return m_itemDesc; }

private:
    QString m_itemTitle;
    QString m_itemDesc;
};
