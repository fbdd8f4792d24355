#include "coursescreens/screens/CourseTaskCurveView.h"

#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseCurveController.h"

CourseTaskCurveView::CourseTaskCurveView(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
}

CourseTaskCurveView::~CourseTaskCurveView()
{
    // The page's view is ours as a subview; the controller must not outlive it.
    if (m_curveController && m_curveController->isViewLoaded())
        m_curveController->view()->removeFromSuperview();
}

void CourseTaskCurveView::configWithNewTask(const NewTaskModel::Ptr &task)
{
    const auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(task);
    if (m_curveController) {
        m_curveController->configWithMemoryModel(memory);
        return;
    }
    m_curveController = std::make_unique<CourseCurveController>();
    m_curveController->setTask(memory);
    View *page = m_curveController->view();
    page->setFrame(bounds());
    page->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    addSubview(page);
    // The page loads once it has a host on screen.
    m_curveController->beginAppearanceTransition(true, false);
    m_curveController->endAppearanceTransition();
}
