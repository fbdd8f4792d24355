/*
 * Sets up two child screens under a split tab bar in the constructor, so both exist before the
 * view loads. Each change of tab passes through didSelectAtIndex, which also decides whether the
 * navigation bar carries the search button.
 */
#include "home/screens/AnnouncementTabController.h"

#include "home/screens/AnnouncementController.h"
#include "home/screens/AnnouncementPages.h"
#include "home/screens/TodoController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/container/KvSplitTabBar.h"

AnnouncementTabController::AnnouncementTabController(QObject *parent)
    : KvTabBarController(parent)
{
    // Keeps the content from running underneath the navigation and tab bars.
    setEdgesForExtendedLayout(EdgeNone);
    auto *item = new TabBarItem(title(), Image::named(QStringLiteral("tabIcon_modules")), Image(), this);
    item->setTag(0);
    setTabBarItem(item);
    auto *bar = new KvSplitTabBar;
    bar->setBackgroundColor(QColor(248, 248, 248));
    setBarView(bar);
    m_announcemetnVC = AnnouncementController::loadFromSB();
    m_announcemetnVC->setTitle(QStringLiteral("企业公告"));
    m_todoVC = TodoController::loadFromSB();
    m_todoVC->setTitle(QStringLiteral("系统消息"));
    // The order here gives the tab indexes, so it must match the Tab enum: announcements 0, system
    // messages 1.
    setViewControllers({m_announcemetnVC, m_todoVC});
}

AnnouncementTabController::~AnnouncementTabController() = default;

AnnouncementTabController *AnnouncementTabController::loadFromSB()
{
    return new AnnouncementTabController;
}

void AnnouncementTabController::openOnTab(qint64 index)
{
    KvTabBar(barView(), index);
}

void AnnouncementTabController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    setTitle(QStringLiteral("消息公告"));
    navigationItem()->setRightBarButtonItem(AnnouncementPages::searchBarItem(this));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// A selection made before the view is loaded leaves the button alone; viewDidLoad puts it there.
void AnnouncementTabController::didSelectAtIndex(qint64 index)
{
    KvTabBarController::didSelectAtIndex(index);
    if (!isViewLoaded())
        return;
    // A null item removes the button.
    navigationItem()->setRightBarButtonItem(index == AnnouncementTab ? AnnouncementPages::searchBarItem(this) : nullptr);
}

void AnnouncementTabController::search()
{
    AnnouncementPages::pushSearch(this);
}
