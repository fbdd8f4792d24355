#pragma once

#include "toolkit/container/KvTabBarController.h"

#include <memory>

class BlogModel;

// "消息列表": the praise, comment and @me notices in three tabs, each with a red dot while it
// holds unread notices; showing a tab zeroes its count.
class MsgListController : public KvTabBarController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MsgListController)

public:
    explicit MsgListController(QObject *parent = nullptr);
    ~MsgListController() override;

    // Drops every notice about the post from the three lists.
    void deleteMsgByBlog(const std::shared_ptr<BlogModel> &blog);
    void didSelectAtIndex(qint64 index) override;

protected:
    void viewDidLoad() override;

private:
    void setupStuff();
};
