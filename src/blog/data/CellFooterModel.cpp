/*
 * Takes a snapshot of a post's counts and praise state, so a later change needs a new model.
 */
#include "blog/data/CellFooterModel.h"

#include "blog/data/BlogModel.h"

CellFooterModel::Ptr CellFooterModel::initWithBlog(const BlogModel &post)
{
    auto model = std::make_shared<CellFooterModel>();
    // A negative count shows as 0: -1 becomes 0, 3 stays 3.
    model->commentCount = std::max<qint64>(post.commentCount, 0);
    model->praiseCount = std::max<qint64>(post.likeCount, 0);
    model->isPraise = post.isLiked;
    return model;
}
