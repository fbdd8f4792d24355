#include "mine/screens/MyExpListController.h"

#include "platform/ui/Label.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

MyExpListController::MyExpListController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("我的经验"));
    setHidesBottomBarWhenPushed(true);
}

void MyExpListController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    root->setBackgroundColor(Qt::white);
    auto *label = new Label(QRectF(0, 120, 375, 24));
    label->setAutoresizingMask(View::FlexibleWidth);
    label->setText(QStringLiteral("这里列出您获得经验的记录"));
    label->setAccessibilityLabel(label->text());
    label->setTextAlignment(Qt::AlignCenter);
    root->addSubview(label);
    setView(root);
}

void MyExpListController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
