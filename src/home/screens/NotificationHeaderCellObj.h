#pragma once

#include "platform/ui/table/KWCellObject.h"

// A category row over the to-dos of a list grouped by category.
class NotificationHeaderCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationHeaderCellObj)

public:
    explicit NotificationHeaderCellObj(const QString &header = QString());
    ~NotificationHeaderCellObj() override;
    static std::shared_ptr<NotificationHeaderCellObj> objectWithTitle(const QString &header);

    QString header;
};
