#include "coursescreens/screens/OffLineCourseDetailController.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

OffLineCourseDetailController::OffLineCourseDetailController(QObject *parent)
    : ViewController(parent)
{
}

OffLineCourseDetailController::~OffLineCourseDetailController() = default;

void OffLineCourseDetailController::setCourse(const CourseModel::Ptr &course)
{
    m_course = course;
    if (m_titleLabel)
        m_titleLabel->setText(course ? course->course_name : QString());
}

void OffLineCourseDetailController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("课程详情"));
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_titleLabel = new Label(QRectF(15, 20, view()->bounds().width() - 30, 44));
    m_titleLabel->setNumberOfLines(2);
    view()->addSubview(m_titleLabel);
    setCourse(m_course);
}
