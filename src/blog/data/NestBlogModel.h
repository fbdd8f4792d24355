#pragma once

#include "blog/data/BlogModel.h"

// A post that embeds another post.
class NestBlogModel : public BlogModel
{
    Q_GADGET
    LUMORA_MODEL(NestBlogModel)
    Q_PROPERTY(BlogModel::Ptr subBlog MEMBER subBlog)

public:
    BlogModel::Ptr subBlog;
};
