#include "home/screens/UserViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

UserViewController::UserViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("个人资料"));
}

UserViewController::~UserViewController() = default;

void UserViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    auto *label = new Label(QRectF(15, 20, view()->bounds().width() - 30, 24));
    label->setText(m_accountId);
    label->setAccessibilityLabel(m_accountId);
    view()->addSubview(label);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
