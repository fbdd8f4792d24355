#include "mine/screens/MyViewController.h"

#include "toolkit/controller/StoryboardFast.h"

MyViewController::MyViewController(QObject *parent)
    : PlaceholderListController(PlaceholderRows::Tab::Mine, parent)
{
    setTitle(QStringLiteral("我的"));
}

MyViewController::~MyViewController() = default;

MyViewController *MyViewController::loadFromSB()
{
    StoryboardFast::registerScene<MyViewController>();
    return ::loadFromSB<MyViewController>();
}
