#pragma once

#include "blog/screens/BaseMsgController.h"

// The notice centre's "赞" tab.
class PraiseController : public BaseMsgController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PraiseController)

public:
    explicit PraiseController(QObject *parent = nullptr);
    ~PraiseController() override;
    static PraiseController *loadFromSB();

    int messageType() const override { return 1; }
    QList<BlogMessageModel::Ptr> &msgList() override;
    bool hasMoreMsg() const override;
    void loadData() override;
    void loadMoreData() override;
    // A praise has nothing to reply to: a tap opens the post.
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
};
