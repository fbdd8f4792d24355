/*
 * Carries a comment with its author's details to the row that shows them, sharing ownership of the
 * model.
 */
#pragma once

#include "platform/ui/table/KWCellObject.h"
#include "qa/data/CommentUserModel.h"

// One comment on an answer, with its author.
class CommentUserCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentUserCellObject)

public:
    explicit CommentUserCellObject(const CommentUserModel::Ptr &user);
    ~CommentUserCellObject() override;
    static std::shared_ptr<CommentUserCellObject> objectWithUser(const CommentUserModel::Ptr &user);

    // May be null; the cell then leaves its content unchanged.
    CommentUserModel::Ptr user;
};
