/*
 * Pairs a category title with NotificationHeaderCell by handing that cell's class to the base; the
 * cell uses the title both as its text and as the key to its icon.
 */
#include "home/screens/NotificationHeaderCellObj.h"

#include "home/screens/NotificationHeaderCell.h"
#include "platform/ui/table/KWCellClass.h"

NotificationHeaderCellObj::NotificationHeaderCellObj(const QString &header)
    : KWCellObject(KWCellClass::of<NotificationHeaderCell>())
    , header(header)
{
}

NotificationHeaderCellObj::~NotificationHeaderCellObj() = default;

std::shared_ptr<NotificationHeaderCellObj> NotificationHeaderCellObj::objectWithTitle(const QString &header)
{
    return std::make_shared<NotificationHeaderCellObj>(header);
}
