#pragma once

#include "blog/data/CommentModel.h"
#include "toolkit/dialog/AlertConfirmController.h"

// The question before an own comment is deleted; the host reads `comment` on confirm.
class DelCommentAlertConfirmController : public AlertConfirmController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DelCommentAlertConfirmController)

public:
    using AlertConfirmController::AlertConfirmController;
    ~DelCommentAlertConfirmController() override;

    CommentModel::Ptr comment;
};
