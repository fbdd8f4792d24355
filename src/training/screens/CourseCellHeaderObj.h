#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <functional>

// A section's header row: a title at the left and, when it has a title, a button at the
// right that runs `actionBlock`.
class CourseCellHeaderObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCellHeaderObj)

public:
    CourseCellHeaderObj(const QString &title, const QString &btnTitle);
    ~CourseCellHeaderObj() override;

    static std::shared_ptr<CourseCellHeaderObj> objectWithTitle(const QString &title, const QString &btnTitle);

    QString title;
    QString btnTitle;
    std::function<void()> actionBlock;
};
