#include "home/screens/MyHomeController.h"

#include "toolkit/controller/StoryboardFast.h"

MyHomeController::MyHomeController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("首页"));
}

MyHomeController::~MyHomeController() = default;

MyHomeController *MyHomeController::loadFromSB()
{
    StoryboardFast::registerScene<MyHomeController>();
    return ::loadFromSB<MyHomeController>();
}
