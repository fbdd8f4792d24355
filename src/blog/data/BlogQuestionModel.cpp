/*
 * Copies a post's question into a record of its own, which later changes to the post do not reach.
 */
#include "blog/data/BlogQuestionModel.h"

#include "blog/data/BlogModel.h"

BlogQuestionModel::Ptr BlogQuestionModel::initWithBlog(const BlogModel &post)
{
    auto model = std::make_shared<BlogQuestionModel>();
    // An absent id converts to 0.
    model->questionId = post.questionId.toLongLong();
    model->questionContent = post.questionContent;
    model->questionAnswerCount = post.questionAnswerCount;
    return model;
}
