#include "player/screens/ElearningBrowserController.h"

#include "course/data/records/CourseModel.h"
#include "course/data/records/CourseWareModel.h"
#include "player/screens/EBCatalogViewController.h"

ElearningBrowserController::ElearningBrowserController(QObject *parent)
    : ViewController(parent)
{
}

ElearningBrowserController::~ElearningBrowserController() = default;

void ElearningBrowserController::setDelegate(QObject *owner, const ElearningBrowserDelegate &delegate)
{
    m_delegate.set(owner, delegate);
}

void ElearningBrowserController::setCourse(const std::shared_ptr<CourseModel> &course)
{
    m_course = course;
}

void ElearningBrowserController::setCatalogController(EBCatalogViewController *catalog)
{
    m_catalog = catalog;
}

void ElearningBrowserController::processCourseWare(const std::shared_ptr<CourseWareModel> &courseWare)
{
    if (courseWare)
        setTitle(courseWare->courseware_name);
}
