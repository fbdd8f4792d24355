#include "training/screens/OpenCourseDetailController.h"

#include "platform/ui/View.h"
#include "toolkit/controller/StoryboardFast.h"

OpenCourseDetailController::OpenCourseDetailController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("课程详情"));
}

OpenCourseDetailController::~OpenCourseDetailController() = default;

OpenCourseDetailController *OpenCourseDetailController::loadFromSB()
{
    StoryboardFast::registerScene<OpenCourseDetailController>();
    return ::loadFromSB<OpenCourseDetailController>();
}

void OpenCourseDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    view()->setBackgroundColor(QColor(235, 235, 241));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
