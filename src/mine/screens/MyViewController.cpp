#include "mine/screens/MyViewController.h"

#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/controller/StoryboardFast.h"
#include "toolkit/list/PlaceholderListController.h"

MyViewController::MyViewController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("我的"));
    auto *mine = new PlaceholderListController(PlaceholderRows::Tab::Mine);
    mine->setTitle(QStringLiteral("我的"));
    setViewControllers({mine});
    tabBarItem()->setImage(Image::named(QStringLiteral("tab_mine")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("tab_mine_selected")));
}

MyViewController::~MyViewController() = default;

MyViewController *MyViewController::loadFromSB()
{
    StoryboardFast::registerScene<MyViewController>();
    return ::loadFromSB<MyViewController>();
}
