#pragma once

#include <QtGlobal>

#include <memory>

class BlogModel;

// The counts under a post and whether the user has praised it.
class CellFooterModel final
{
public:
    using Ptr = std::shared_ptr<CellFooterModel>;

    qint64 commentCount = 0;
    qint64 praiseCount = 0;
    bool isPraise = false;

    static Ptr initWithBlog(const BlogModel &post);
};
