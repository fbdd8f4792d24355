/*
 * Shows one task in a table row by handing it to a doing view laid over a hidden done view. The
 * table calls shouldUpdateCellWithObject, which takes the task out of either kind of row object
 * and passes it through configWithTask. A tap on the doing view's button comes back through
 * enterTask to the handler set on the cell.
 */
#include "coursescreens/screens/CourseTaskCell2.h"

#include "coursescreens/screens/CourseAdvTaskCellObj.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskDoingView2.h"
#include "coursescreens/screens/CourseTaskDoneView.h"

CourseTaskCell2::CourseTaskCell2(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    const QRectF designed = CourseTaskDoingView2::rectDesigned();
    setFrame(designed);
    auto *doing = new CourseTaskDoingView2;
    auto *done = new CourseTaskDoneView;
    done->setHidden(true);
    contentView()->addSubview(done);
    contentView()->addSubview(doing);
    m_taskDoingView = doing;
    m_taskDoneView = done;
    // The handler holds a guarded pointer, so a tap that arrives after the cell is gone does
    // nothing.
    QPointer<CourseTaskCell2> self(this);
    doing->setOnEnter([self] {
        if (self)
            self->enterTask();
    });
    setSelectionStyle(SelectionStyle::None);
}

CourseTaskCell2::~CourseTaskCell2() = default;

double CourseTaskCell2::heightForObject(KWCellObject *, const IndexPath &, TableView *)
{
    return CourseTaskDoingView2::rectDesigned().height();
}

bool CourseTaskCell2::shouldUpdateCellWithObject(KWCellObject *object)
{
    if (auto *row = qobject_cast<CourseTaskCellObj *>(object)) {
        configWithTask(row->task());
        if (m_taskDoingView)
            m_taskDoingView->setLocked(row->isLocked());
    } else if (auto *challenge = qobject_cast<CourseAdvTaskCellObj *>(object)) {
        configWithTask(challenge->task());
    }
    return true;
}

void CourseTaskCell2::configWithTask(const NewTaskModel::Ptr &task)
{
    if (!m_taskDoingView)
        return;
    m_taskDoingView->setHidden(false);
    // The done view gets the opposite of the doing view's state, so showing one hides the other.
    if (m_taskDoneView)
        m_taskDoneView->setHidden(!m_taskDoingView->isHidden());
    m_taskDoingView->configWithNewTask(task);
    QPointer<CourseTaskCell2> self(this);
    m_taskDoingView->setOnEnter([self] {
        if (self)
            self->enterTask();
    });
}

void CourseTaskCell2::enterTask()
{
    if (const EnterTaskBlock block = onEnterTask())
        block(this);
}
