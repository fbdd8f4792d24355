/*
 * Builds a row model from a post: header and footer come from their own factories, while text,
 * pictures and receivers are taken over as they stand.
 */
#include "blog/data/BlogCellModel.h"

#include "blog/data/BlogModel.h"

BlogCellModel::Ptr BlogCellModel::initWithBlog(const BlogModel &post, bool isOfList)
{
    auto model = std::make_shared<BlogCellModel>();
    model->cellHeaderModel = CellHeaderModel::initWithBlog(post, isOfList);
    model->cellFooterModel = CellFooterModel::initWithBlog(post);
    model->content = post.content;
    model->images = post.attachments;
    model->receivers = post.receivers;
    if (post.sharesQuestion())
        model->questionModel = BlogQuestionModel::initWithBlog(post);
    return model;
}
