#include "training/screens/CourseCenterController.h"

#include "platform/ui/View.h"
#include "toolkit/controller/StoryboardFast.h"

CourseCenterController::CourseCenterController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("选修课"));
}

CourseCenterController::~CourseCenterController() = default;

CourseCenterController *CourseCenterController::loadFromSB()
{
    StoryboardFast::registerScene<CourseCenterController>();
    return ::loadFromSB<CourseCenterController>();
}

void CourseCenterController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
}
