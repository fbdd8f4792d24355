#pragma once

#include "blog/data/BlogModel.h"
#include "toolkit/dialog/WriteCommentController.h"

class TableViewCell;

// The comment writer of the microblog: a comment on `blog`, or a reply to `comment`, with
// colleagues mentioned through the @ picker. The host sends it and closes the writer.
class BlogWriteCommentController : public WriteCommentController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogWriteCommentController)

public:
    explicit BlogWriteCommentController(QObject *parent = nullptr);
    ~BlogWriteCommentController() override;

    BlogModel::Ptr blog;
    CommentModel::Ptr comment;
    // The people mentioned, in the order picked; absent until the first pick.
    std::optional<QList<Receiver::Ptr>> receivers;
    // The host's row the writer was opened for.
    QPointer<TableViewCell> cell;

    QList<Receiver::Ptr> receiverList() const { return receivers.value_or(QList<Receiver::Ptr>()); }

    void chooseToAtController(ViewController *chooser, const ModelPtr &person) override;

protected:
    void viewDidLoad() override;
};
