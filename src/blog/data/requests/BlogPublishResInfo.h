#pragma once

#include "core/model/BaseModel.h"

// The id of a new post.
class BlogPublishResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogPublishResInfo)
    Q_PROPERTY(qint64 blogId MEMBER blogId)

public:
    qint64 blogId = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
