#include "home/screens/AnnouncementHomeController.h"

#include "platform/ui/View.h"

AnnouncementHomeController::AnnouncementHomeController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("消息中心"));
}

AnnouncementHomeController::~AnnouncementHomeController() = default;

void AnnouncementHomeController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
