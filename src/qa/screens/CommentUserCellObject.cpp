/*
 * Pairs a comment and its author with CommentUsersTableViewCell, the cell class handed to the
 * base, which reads the user back when it is updated.
 */
#include "qa/screens/CommentUserCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/CommentUsersTableViewCell.h"

CommentUserCellObject::CommentUserCellObject(const CommentUserModel::Ptr &user)
    : KWCellObject(KWCellClass::of<CommentUsersTableViewCell>())
    , user(user)
{
}

CommentUserCellObject::~CommentUserCellObject() = default;

std::shared_ptr<CommentUserCellObject> CommentUserCellObject::objectWithUser(const CommentUserModel::Ptr &user)
{
    return std::make_shared<CommentUserCellObject>(user);
}
