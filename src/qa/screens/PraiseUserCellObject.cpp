/*
 * Ties a praiser's record to the cell class that draws it; the static factory makes the shared
 * object in the form a list's page mapping takes.
 */
#include "qa/screens/PraiseUserCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/PraiseUserTableViewCell.h"

PraiseUserCellObject::PraiseUserCellObject(const MessageLikeModel::Ptr &likeUser)
    : KWCellObject(KWCellClass::of<PraiseUserTableViewCell>())
    , likeUser(likeUser)
{
}

PraiseUserCellObject::~PraiseUserCellObject() = default;

std::shared_ptr<PraiseUserCellObject> PraiseUserCellObject::objectWithLikeUser(const MessageLikeModel::Ptr &likeUser)
{
    return std::make_shared<PraiseUserCellObject>(likeUser);
}
