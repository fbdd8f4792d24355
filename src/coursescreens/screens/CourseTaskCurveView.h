#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

#include <QPointer>

class CourseCurveController;

// The curve of the memory-curve row: the bundle's page, made once and refreshed after.
class CourseTaskCurveView final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCurveView)

public:
    explicit CourseTaskCurveView(const QRectF &frame = QRectF());
    ~CourseTaskCurveView() override;

    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    CourseCurveController *curveController() const { return m_curveController.get(); }

private:
    std::unique_ptr<CourseCurveController> m_curveController;
};
