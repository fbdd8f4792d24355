#pragma once

#include "blog/data/BlogModel.h"

// Told when the post shown in a detail screen was deleted there. Both operations may be left
// as they are.
class BlogDetailControllerDelegate
{
public:
    virtual ~BlogDetailControllerDelegate() = default;
    // The post's position in the timeline before the delete; -1 when it was not listed.
    virtual void didDeleteBlogAtIndex(qsizetype) {}
    virtual void didDeleteBlog(const BlogModel::Ptr &) {}
};
