#include "home/screens/MyHomeController.h"

#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/controller/StoryboardFast.h"

MyHomeController::MyHomeController(QObject *parent)
    : PlaceholderListController(PlaceholderRows::Tab::Home, parent)
{
    setTitle(QStringLiteral("首页"));
    tabBarItem()->setImage(Image::named(QStringLiteral("tab_home")));
    tabBarItem()->setSelectedImage(Image::named(QStringLiteral("tab_home_selected")));
}

MyHomeController::~MyHomeController() = default;

MyHomeController *MyHomeController::loadFromSB()
{
    StoryboardFast::registerScene<MyHomeController>();
    return ::loadFromSB<MyHomeController>();
}
