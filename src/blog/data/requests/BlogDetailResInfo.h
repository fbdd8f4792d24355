#pragma once

#include "blog/data/BlogModel.h"

// A post fresh from the service; none when the post was deleted.
class BlogDetailResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(BlogDetailResInfo)
    Q_PROPERTY(BlogModel::Ptr blog MEMBER blog)

public:
    BlogModel::Ptr blog;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
