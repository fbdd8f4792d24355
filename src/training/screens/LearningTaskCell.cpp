/*
 * Draws the row of a learning task and runs its action button. Filling the row puts the task's
 * texts, progress and colours into views the constructor built once, and keeps the task for the
 * button. A press on a failed task marks it as under way, runs the bar back to 0 and calls
 * actionBlock with retry true when the bar is done; other presses call it at once with false.
 * m_retrying blocks further presses in between.
 */
#include "training/screens/LearningTaskCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/widget/QZProgressView.h"
#include "training/screens/TaskCellObj.h"
#include "training/screens/TrainingCellParts.h"

#include <QPointer>

LearningTaskCell::LearningTaskCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_parts(TaskRowParts::build(this, rowHeight))
{
    m_lblTaskName = TrainingCellParts::label(QRectF(130, 54, 90, 16), 12, QColor(0x33, 0x33, 0x33));
    m_lblProgressLabel = TrainingCellParts::label(QRectF(220, 54, 80, 16), 11, QColor(0x99, 0x99, 0x99));
    m_vProgress = new QZProgressView(QRectF(130, 78, 165, 8));
    m_vProgress->setTrackColor(QColor(230, 230, 230));
    m_vComplete = new ImageView(QRectF(86, 10, 34, 34));
    m_vComplete->setImage(Image::named(QStringLiteral("icon_task_passed")));
    m_btnTaskType = new Button(QRectF(303, 40, 64, 28));
    m_btnTaskType->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnTaskType->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTap(); });
    m_btnActionName = TrainingCellParts::label(QRectF(0, 0, 64, 28), 13, Qt::white);
    m_btnActionName->setTextAlignment(Qt::AlignCenter);
    // The caption lies over the button, so it must not take touches itself; presses then reach the
    // button beneath it.
    m_btnActionName->setUserInteractionEnabled(false);
    m_btnTaskType->addSubview(m_btnActionName);
    for (View *view : {static_cast<View *>(m_lblTaskName), static_cast<View *>(m_lblProgressLabel),
                       static_cast<View *>(m_vProgress), static_cast<View *>(m_vComplete),
                       static_cast<View *>(m_btnTaskType)})
        m_parts.card->addSubview(view);
    // Comes last because it uses the progress bar and the passed mark, which must exist by now.
    resetProgressView();
}

LearningTaskCell::~LearningTaskCell() = default;

// Run by the constructor and on reuse. Clearing m_retrying lets a cell that is reused in the
// middle of a run-back take presses for its next task.
void LearningTaskCell::resetProgressView()
{
    m_vProgress->setShowsText(false);
    m_vProgress->setOnProgressFinish({});
    m_vProgress->setProgress(0);
    m_vProgress->setAnimate(false);
    m_vComplete->setHidden(false);
    m_retrying = false;
}

void LearningTaskCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    resetProgressView();
    // A task whose action has no caption must not show the one of the row before.
    setCaption(QString());
    // The block was set for the row before; until the screen sets a new one, actionTap finds
    // nothing to call.
    actionBlock = nullptr;
}

bool LearningTaskCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<TaskCellObj *>(object);
    const MyTaskModel::Ptr task = row ? row->data() : nullptr;
    // An object of another kind, or one without a task, leaves the views and the kept task as they
    // are.
    if (!task)
        return true;
    m_task = task;
    TaskRowParts::fill(m_parts, *task);
    m_parts.guid->setText(QStringLiteral("  %1").arg(task->guid));
    m_vProgress->setProgress(task->progress());
    m_vProgress->setBarColor(task->pass_state == MyTaskModel::PassFailed ? failedColour : progressColour);
    setButtonType(*task);
    m_vComplete->setHidden(task->pass_state != MyTaskModel::Passed);
    m_lblTaskName->setText(task->taskName());
    m_lblProgressLabel->setText(task->read_state == MyTaskModel::ReadFinished ? QStringLiteral("当前挑战进度")
                                                                             : QStringLiteral("课件学习进度"));
    return true;
}

void LearningTaskCell::setCaption(const QString &caption)
{
    m_btnActionName->setText(caption);
    m_btnTaskType->setAccessibilityLabel(caption);
}

void LearningTaskCell::setButtonType(const MyTaskModel &task)
{
    // Set before the switch, since a passed task of type 3 replaces this picture below.
    m_btnTaskType->setBackgroundImage(Image::named(task.pass_state == MyTaskModel::PassFailed
                                                       ? QStringLiteral("button_red")
                                                       : QStringLiteral("button_green")));
    switch (task.action_type) {
    case 1: {
        // The first rule that holds names the step the learner is at.
        QString caption = QStringLiteral("去挑战");
        // Reading is checked before the challenge: a failed task whose reading is still under way
        // gets 继续学习, and 重新挑战 appears once neither reading rule holds.
        if (task.read_state == MyTaskModel::ReadNotStarted)
            caption = QStringLiteral("开始学习");
        else if (task.read_state == MyTaskModel::ReadUnderWay)
            caption = QStringLiteral("继续学习");
        else if (task.pass_state == MyTaskModel::PassUnderWay)
            caption = QStringLiteral("继续挑战");
        else if (task.pass_state == MyTaskModel::PassFailed)
            caption = QStringLiteral("重新挑战");
        else if (task.read_state == MyTaskModel::ReadFinished)
            caption = QStringLiteral("开始挑战");
        setCaption(caption);
        break;
    }
    case 2:
        setCaption(QStringLiteral("抢金币"));
        break;
    case 3:
        if (task.pass_state == MyTaskModel::Passed) {
            m_btnTaskType->setBackgroundImage(Image::named(QStringLiteral("btn_detail")));
            setCaption(QStringLiteral("复习课件"));
        } else {
            setCaption(QStringLiteral("进详情"));
        }
        break;
    case 4:
        setCaption(QStringLiteral("看排名"));
        break;
    case 5:
        setCaption(QStringLiteral("看成员"));
        break;
    // Other types keep the caption they had, which prepareForReuse has emptied for a reused row.
    default:
        break;
    }
}

void LearningTaskCell::actionTap()
{
    // While a failed task's bar runs back, its action is on its way: one press, one action.
    if (m_retrying)
        return;
    const MyTaskModel::Ptr task = m_task;
    if (!task || task->pass_state != MyTaskModel::PassFailed) {
        if (actionBlock) {
            // The copy keeps the function alive while it runs, even if the call leads to
            // actionBlock being replaced or cleared.
            const auto block = actionBlock;
            block(this, false);
        }
        return;
    }
    // Written into the shared task and not just the cell, so filling the row again shows it under
    // way, and a later press takes the direct branch with retry false.
    task->pass_state = MyTaskModel::PassUnderWay;
    setButtonType(*task);
    m_retrying = true;
    m_vProgress->setAnimate(true);
    // The cell may be destroyed before the bar reaches 0; the guarded pointer is then null and the
    // action is dropped.
    const QPointer<LearningTaskCell> self(this);
    m_vProgress->setProgress(0, true, [self, task] {
        if (!self)
            return;
        self->m_vProgress->setOnProgressFinish({});
        self->m_vProgress->setAnimate(false);
        self->m_retrying = false;
        // The row may have been given to another task meanwhile; the action was this one's.
        if (self->m_task == task && self->actionBlock) {
            const auto block = self->actionBlock;
            block(self.data(), true);
        }
    });
}
