#pragma once

#include "blog/data/Receiver.h"

#include <QStringList>

class BlogModel;
class CommentModel;

// The excerpt of a post, or of the comment a reply answers, that a notice or nested row
// embeds; the names of `receivers` are marked in `content`.
class SubBlogViewModel final
{
public:
    using Ptr = std::shared_ptr<SubBlogViewModel>;

    QString authorName;
    QString content;
    QStringList images;
    QList<Receiver::Ptr> receivers;

    static Ptr initWithBlog(const BlogModel &post);
    // The comment that `reply` answers.
    static Ptr initWithComment(const CommentModel &reply);
};
