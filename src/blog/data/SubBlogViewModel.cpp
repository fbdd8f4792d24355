/*
 * Builds the excerpt either from a post or from the comment that a reply answers. Only a post
 * brings images; the other form leaves them empty.
 */
#include "blog/data/SubBlogViewModel.h"

#include "blog/data/BlogModel.h"

SubBlogViewModel::Ptr SubBlogViewModel::initWithBlog(const BlogModel &post)
{
    auto model = std::make_shared<SubBlogViewModel>();
    model->authorName = post.authorName;
    model->content = post.content;
    model->images = post.attachments;
    model->receivers = post.receivers;
    return model;
}

SubBlogViewModel::Ptr SubBlogViewModel::initWithComment(const CommentModel &reply)
{
    auto model = std::make_shared<SubBlogViewModel>();
    model->authorName = reply.replyCommentAuthorName;
    model->receivers = reply.receivers;
    // If Li answered Wang with "ok", the text becomes "回复@Wang:ok". Both values go in through one
    // arg call, so a "%1" typed in a name stays as it is.
    if (reply.replyCommentReplyAuthorId.isValid()) {
        // The answered comment was itself a reply: show whom it answered, marked as well.
        model->content = QStringLiteral("回复@%1:%2").arg(reply.replyCommentReplyAuthorName, reply.replyCommentContent);
        // This list is a copy, so the reply's own receivers stay unchanged.
        model->receivers.prepend(
            Receiver::make(reply.replyCommentReplyAuthorId.toLongLong(), reply.replyCommentReplyAuthorName));
    } else {
        model->content = reply.replyCommentContent;
    }
    return model;
}
