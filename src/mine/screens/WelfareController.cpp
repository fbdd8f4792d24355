#include "mine/screens/WelfareController.h"

#include "platform/ui/View.h"

WelfareController::WelfareController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("每日任务"));
}

WelfareController::~WelfareController() = default;

void WelfareController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
