/*
 * Turns one notice into what its row shows, choosing header, text and quoted part by the type the
 * caller passes. A record missing for that type leaves its part unset.
 */
#include "blog/data/BlogMessageCellModel.h"

#include "blog/data/BlogMessageModel.h"

BlogMessageCellModel::Ptr BlogMessageCellModel::initWithMessage(const BlogMessageModel &message, int messageType)
{
    auto model = std::make_shared<BlogMessageCellModel>();
    const CommentModel *comment = message.comment.get();
    if (messageType == 3 && comment) {
        model->cellHeaderModel = CellHeaderModel::initWithComment(*comment, CellHeaderModel::MentionedYouInComment);
    } else if (messageType == 2 && comment) {
        model->cellHeaderModel = CellHeaderModel::initWithComment(
            *comment, comment->isReply() ? CellHeaderModel::RepliedYourComment : CellHeaderModel::CommentedYourPost);
    } else if (messageType == 1 && message.praise) {
        model->cellHeaderModel = CellHeaderModel::initWithPraise(*message.praise);
    }
    if (messageType != 1 && comment) {
        model->content = comment->content;
        model->receivers = comment->receivers;
    }
    // A reply quotes the comment it answers. A plain comment of type 2 goes on to the next branch
    // and quotes the post, as types 1 and 3 do.
    if (messageType == 2 && comment && comment->isReply())
        model->subBlogViewModel = SubBlogViewModel::initWithComment(*comment);
    else if (message.blog)
        model->subBlogViewModel = SubBlogViewModel::initWithBlog(*message.blog);
    return model;
}
