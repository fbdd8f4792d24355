/*
 * Ties an invitation to the cell that draws it: the base class receives PraiseUserTableViewCell,
 * so invited colleagues appear in the same kind of row as praising users.
 */
#include "qa/screens/InvitedUserCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/PraiseUserTableViewCell.h"

InvitedUserCellObject::InvitedUserCellObject(const QuestionInviteModel::Ptr &invitedUser)
    : KWCellObject(KWCellClass::of<PraiseUserTableViewCell>())
    , invitedUser(invitedUser)
{
}

InvitedUserCellObject::~InvitedUserCellObject() = default;

std::shared_ptr<InvitedUserCellObject> InvitedUserCellObject::objectWithInvitedUser(const QuestionInviteModel::Ptr &invitedUser)
{
    return std::make_shared<InvitedUserCellObject>(invitedUser);
}
