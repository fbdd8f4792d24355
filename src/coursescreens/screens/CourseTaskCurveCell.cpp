/*
 * Stacks header, curve, progress and footer into one tall row and hands the same task to all four.
 * After that it observes the task, and a change of the timing fields runs through
 * observeValueForKeyPath to the footer and progress block. At most one observation is held at a
 * time, and it ends on reuse, on a new task and on destruction. Taps on the footer go to the
 * cell's enter handler, taps on the help button to m_onHelper.
 */
#include "coursescreens/screens/CourseTaskCurveCell.h"

#include "coursescreens/screens/CourseAdvTaskCellObj.h"
#include "coursescreens/screens/CourseCurveController.h"
#include "coursescreens/screens/CourseTaskCellFooter.h"
#include "coursescreens/screens/CourseTaskCellHeader.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskCellProgress.h"
#include "coursescreens/screens/CourseTaskCurveView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

CourseTaskCurveCell::CourseTaskCurveCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 320, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    m_header = new CourseTaskCellHeader(QRectF(0, 0, 320, 44));
    m_curveView = new CourseTaskCurveView(QRectF(0, 44, 320, CourseCurveController::kCurveHeight));
    // The parts meet without gaps at the bottom: 226 + 120 = 346, and 346 + 76 = 422, which is
    // kRowHeight. Changing one height means moving the parts below it and the row height.
    m_progressView = new CourseTaskCellProgress(QRectF(0, 226, 320, 120));
    m_footer = new CourseTaskCellFooter(QRectF(0, 346, 320, 76));
    m_helperTouch = new Button(QRectF(280, 7, 30, 30));
    m_helperTouch->setAutoresizingMask(View::FlexibleLeftMargin);
    m_helperTouch->setImage(Image::named(QStringLiteral("icon_curve_help")));
    m_helperTouch->setAccessibilityLabel(QStringLiteral("记忆曲线说明"));
    m_helperTouch->addTarget(this, Control::TouchUpInside, [this](Control *) { actionHelper(); });
    for (View *part : std::initializer_list<View *>{m_header, m_curveView, m_progressView, m_footer})
        contentView()->addSubview(part);
    // The help button is added after the header it overlaps, so it lies on top and gets the touch.
    contentView()->addSubview(m_helperTouch);
    QPointer<CourseTaskCurveCell> self(this);
    m_footer->setOnEnter([self] {
        if (!self)
            return;
        if (const EnterTaskBlock block = self->onEnterTask())
            block(self);
    });
}

CourseTaskCurveCell::~CourseTaskCurveCell()
{
    stopObserving();
}

bool CourseTaskCurveCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    if (auto *row = qobject_cast<CourseTaskCellObj *>(object)) {
        configWithPasswayTask(row->task());
        // The lock comes after the task, since configuring the footer writes its text and would
        // otherwise cover the locked message.
        m_footer->setLocked(row->isLocked());
    } else if (auto *challenge = qobject_cast<CourseAdvTaskCellObj *>(object)) {
        configWithPasswayTask(challenge->task());
    }
    return true;
}

void CourseTaskCurveCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    // Without this a cell waiting for reuse would go on following its former task.
    stopObserving();
}

void CourseTaskCurveCell::configWithPasswayTask(const NewTaskModel::Ptr &task)
{
    // This must come before m_task is replaced, because the observer is removed through the task
    // it was added to.
    stopObserving();
    m_task = task;
    m_header->configWithNewTask(task);
    m_curveView->configWithNewTask(task);
    m_progressView->configWithNewTask(task);
    m_footer->configWithNewTask(task);
    if (!task)
        return;
    QPointer<CourseTaskCurveCell> self(this);
    m_observation = task->changeNotice().observe([self](const QString &field) {
        if (self)
            self->observeValueForKeyPath(field);
    });
}

void CourseTaskCurveCell::observeValueForKeyPath(const QString &field)
{
    if (field != QLatin1String("to_begin") && field != QLatin1String("to_expire"))
        return;
    m_footer->configWithNewTask(m_task);
    m_progressView->configWithNewTask(m_task);
}

void CourseTaskCurveCell::actionHelper()
{
    if (m_onHelper)
        m_onHelper();
}

void CourseTaskCurveCell::stopObserving()
{
    // An id of 0 means nothing is observed, so a second call has no effect.
    if (m_task && m_observation)
        m_task->changeNotice().removeObserver(m_observation);
    m_observation = 0;
}
