#pragma once

#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

class Button;
class Label;

// The foot of the memory-curve row: when the next review point opens or the open one
// closes, and the enter button.
class CourseTaskCellFooter final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskCellFooter)

public:
    explicit CourseTaskCellFooter(const QRectF &frame = QRectF());
    ~CourseTaskCellFooter() override;

    // Takes memory-curve tasks only; any other task leaves the footer as it was.
    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    void setLocked(bool locked) override;
    void actionEnter();

    MemoryTaskModel::Ptr task() const { return m_task; }
    Button *btnEnter() const { return m_btnEnter; }
    Label *lblEnter() const { return m_lblEnter; }

private:
    MemoryTaskModel::Ptr m_task;
    Button *m_btnEnter = nullptr;
    Label *m_lblEnter = nullptr;
};
