/*
 * Turns a post, a comment or a praise into the one header form that rows display. Each factory
 * copies the texts at the time of the call, so a header does not follow later changes to its
 * source. What a factory leaves unset keeps the default from the class, which matters for the
 * button and the time form.
 */
#include "blog/data/CellHeaderModel.h"

#include "blog/data/BlogModel.h"

CellHeaderModel::Ptr CellHeaderModel::initWithBlog(const BlogModel &post, bool isOfList)
{
    auto model = std::make_shared<CellHeaderModel>();
    model->headerUrl = post.headerUrl;
    model->name = post.authorName;
    model->time = post.relaseTime;
    model->dept = post.department;
    model->hintType = post.sharesQuestion() ? SharedQuestion : NoHint;
    // Only headers of posts get the button; the other two factories leave this at 0.
    model->operationType = 1;
    model->isOfList = isOfList;
    return model;
}

CellHeaderModel::Ptr CellHeaderModel::initWithComment(const CommentModel &comment, int hintType)
{
    auto model = std::make_shared<CellHeaderModel>();
    model->headerUrl = comment.commentAuthorHeaderUrl;
    model->name = comment.commentAuthorName;
    model->time = comment.commentTime;
    model->dept = comment.commentAuthorDepartment;
    // The caller picks the hint, as the comment alone does not tell why it is shown.
    model->hintType = hintType;
    return model;
}

CellHeaderModel::Ptr CellHeaderModel::initWithPraise(const PraiseModel &praise)
{
    auto model = std::make_shared<CellHeaderModel>();
    model->headerUrl = praise.likeUserHeaderUrl;
    model->name = praise.likeUserName;
    model->time = praise.likeTime;
    model->dept = praise.likeUserDepartment;
    model->hintType = PraisedYourPost;
    return model;
}
