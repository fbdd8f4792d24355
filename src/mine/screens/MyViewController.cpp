#include "mine/screens/MyViewController.h"

#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/controller/StoryboardFast.h"

MyViewController::MyViewController(QObject *parent)
    : PlaceholderListController(PlaceholderRows::Tab::Mine, parent)
{
    setTitle(QStringLiteral("我的"));
    tabBarItem()->setImage(Image::named(QStringLiteral("tab_mine")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("tab_mine_selected")));
}

MyViewController::~MyViewController() = default;

MyViewController *MyViewController::loadFromSB()
{
    StoryboardFast::registerScene<MyViewController>();
    return ::loadFromSB<MyViewController>();
}
