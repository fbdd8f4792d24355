/*
 * Declares a message list that gives BaseMsgController its type number, the list it works on, the
 * flag for further pages and the two loading calls.
 */
#pragma once

#include "blog/screens/BaseMsgController.h"

// The notice centre's "评论" tab.
class CommentController : public BaseMsgController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentController)

public:
    explicit CommentController(QObject *parent = nullptr);
    ~CommentController() override;
    static CommentController *loadFromSB();

    int messageType() const override { return 2; }
    QList<BlogMessageModel::Ptr> &msgList() override;
    bool hasMoreMsg() const override;
    void loadData() override;
    void loadMoreData() override;
};
