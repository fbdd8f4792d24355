/*
 * A plain value holder for a shared question, filled from a post in one step by its factory.
 */
#pragma once

#include <QString>

#include <memory>

class BlogModel;

// The Q&A question a post shares.
class BlogQuestionModel final
{
public:
    using Ptr = std::shared_ptr<BlogQuestionModel>;

    qint64 questionId = 0;
    QString questionContent;
    qint64 questionAnswerCount = 0;

    static Ptr initWithBlog(const BlogModel &post);
};
