#include "qa/screens/MessageController.h"

#include "platform/ui/View.h"

MessageController::MessageController(QObject *parent)
    : ViewController(parent)
{
}

MessageController::~MessageController() = default;

void MessageController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
