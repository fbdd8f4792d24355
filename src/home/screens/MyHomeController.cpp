#include "home/screens/MyHomeController.h"

#include "toolkit/controller/StoryboardFast.h"

MyHomeController::MyHomeController(QObject *parent)
    : PlaceholderListController(PlaceholderRows::Tab::Home, parent)
{
    setTitle(QStringLiteral("首页"));
}

MyHomeController::~MyHomeController() = default;

MyHomeController *MyHomeController::loadFromSB()
{
    StoryboardFast::registerScene<MyHomeController>();
    return ::loadFromSB<MyHomeController>();
}
