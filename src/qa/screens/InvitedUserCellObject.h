/*
 * Carries one invitation into a table row; the factory returns the row in shared ownership, and
 * the row keeps the invitation's pointer for its cell to read.
 */
#pragma once

#include "coursescreens/data/QuestionInviteModel.h"
#include "platform/ui/table/KWCellObject.h"

// One colleague invited to answer a question.
class InvitedUserCellObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InvitedUserCellObject)

public:
    explicit InvitedUserCellObject(const QuestionInviteModel::Ptr &invitedUser);
    ~InvitedUserCellObject() override;
    static std::shared_ptr<InvitedUserCellObject> objectWithInvitedUser(const QuestionInviteModel::Ptr &invitedUser);

    QuestionInviteModel::Ptr invitedUser;
};
