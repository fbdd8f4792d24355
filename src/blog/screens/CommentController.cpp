/*
 * Backs the message list with the comment messages held by the shared UniqueBlogModel. Both loads
 * hand pageBlock() to that model, and the list and the more-flag are read from it on each call, so
 * no copy is kept here.
 */
#include "blog/screens/CommentController.h"

#include "blog/data/UniqueBlogModel.h"

CommentController::CommentController(QObject *parent)
    : BaseMsgController(parent)
{
}

CommentController::~CommentController() = default;

CommentController *CommentController::loadFromSB()
{
    auto *list = new CommentController;
    list->setTitle(QStringLiteral("评论"));
    return list;
}

QList<BlogMessageModel::Ptr> &CommentController::msgList()
{
    return UniqueBlogModel::shareInstance()->commentMsgs;
}

bool CommentController::hasMoreMsg() const
{
    return UniqueBlogModel::shareInstance()->hasMoreCommentMsg;
}

void CommentController::loadData()
{
    UniqueBlogModel::shareInstance()->fetchLastestCommentMessageList(pageBlock(), nullptr);
}

void CommentController::loadMoreData()
{
    UniqueBlogModel::shareInstance()->fetchMoreCommentMessageList(pageBlock(), nullptr);
}
