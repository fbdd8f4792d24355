#pragma once

#include "core/model/BaseModel.h"

// The id of a new comment.
class AddCommentResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(AddCommentResInfo)
    Q_PROPERTY(qint64 commentId MEMBER commentId)

public:
    qint64 commentId = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
