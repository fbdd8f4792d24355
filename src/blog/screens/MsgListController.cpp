#include "blog/screens/MsgListController.h"

#include "blog/data/UniqueBlogModel.h"
#include "blog/screens/AtMeController.h"
#include "blog/screens/CommentController.h"
#include "blog/screens/MsgTabBar.h"
#include "blog/screens/PraiseController.h"
#include "toolkit/container/KvTabBarView.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <algorithm>

MsgListController::MsgListController(QObject *parent)
    : KvTabBarController(parent)
{
    setupStuff();
}

MsgListController::~MsgListController() = default;

void MsgListController::setupStuff()
{
    setTitle(QStringLiteral("消息列表"));
    setTabBarItem(new TabBarItem(QStringLiteral("消息列表"), Image::named(QStringLiteral("tabIcon_modules")), {}, this));
    setViewControllers({PraiseController::loadFromSB(), CommentController::loadFromSB(), AtMeController::loadFromSB()});
    setBarView(new MsgTabBar);
}

void MsgListController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void MsgListController::didSelectAtIndex(qint64 index)
{
    UniqueBlogModel *store = UniqueBlogModel::shareInstance();
    if (index == 0)
        store->unreadPraiseMsgCount = 0;
    else if (index == 1)
        store->unreadCommentMsgCount = 0;
    else if (index == 2)
        store->unreadAtMeMsgCount = 0;
    // The tabs are made at the bar's first layout pass, which may not have come yet.
    if (KvTabBarView *bar = barView())
        bar->layoutIfNeeded();
    setBadgeValue(store->unreadPraiseMsgCount, 0);
    setBadgeValue(store->unreadCommentMsgCount, 1);
    setBadgeValue(store->unreadAtMeMsgCount, 2);
}

void MsgListController::deleteMsgByBlog(const std::shared_ptr<BlogModel> &blog)
{
    if (!blog)
        return;
    const qint64 gone = blog->blogId;
    UniqueBlogModel *store = UniqueBlogModel::shareInstance();
    for (QList<BlogMessageModel::Ptr> *list : {&store->praiseMsgs, &store->commentMsgs, &store->atMeMsgs})
        list->removeIf([gone](const BlogMessageModel::Ptr &notice) { return notice && notice->blog && notice->blog->blogId == gone; });
    for (ViewController *child : viewControllers()) {
        if (auto *list = qobject_cast<BaseMsgController *>(child); list && list->isViewLoaded())
            list->tableView()->reloadData();
    }
}
