/*
 * Shows an exam task as a card with its start and end times and a button whose picture depends on
 * the task's action. The shared parts of the card come from TaskRowParts; this cell adds the two
 * time labels and the button. A tap on the button runs whatever actionBlock holds at that moment.
 */
#include "training/screens/ExamTaskCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "training/screens/TaskCellObj.h"
#include "training/screens/TrainingCellParts.h"

ExamTaskCell::ExamTaskCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_parts(TaskRowParts::build(this, rowHeight))
{
    const QColor timeColour(0x99, 0x99, 0x99);
    m_lblStartTime = TrainingCellParts::label(QRectF(130, 54, 165, 16), 12, timeColour);
    m_lblEndTime = TrainingCellParts::label(QRectF(130, 72, 165, 16), 12, timeColour);
    m_btnTaskType = new Button(QRectF(315, 28, 48, 48));
    m_btnTaskType->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnTaskType->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTap(); });
    m_parts.card->addSubview(m_lblStartTime);
    m_parts.card->addSubview(m_lblEndTime);
    m_parts.card->addSubview(m_btnTaskType);
}

ExamTaskCell::~ExamTaskCell() = default;

bool ExamTaskCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    auto *row = qobject_cast<TaskCellObj *>(object);
    const MyTaskModel::Ptr task = row ? row->data() : nullptr;
    // Without a task the cell stays as it is, and true is returned all the same.
    if (!task)
        return true;
    handleTaskTypeIcon(task->action_type);
    TaskRowParts::fill(m_parts, *task);
    m_parts.guid->setText(task->guid);
    m_lblStartTime->setText(TrainingCellParts::minuteText(task->start_time));
    m_lblEndTime->setText(TrainingCellParts::minuteText(task->end_time));
    return true;
}

void ExamTaskCell::prepareForReuse()
{
    TableViewCell::prepareForReuse();
    // A task whose action has no picture must not show the one of the row before.
    m_btnTaskType->setImage(Image());
    m_btnTaskType->setAccessibilityLabel(QString());
    // The block belongs to the row shown before; a tap on the reused cell must not run it.
    actionBlock = nullptr;
}

void ExamTaskCell::handleTaskTypeIcon(qint64 actionType)
{
    static const struct
    {
        qint64 type;
        const char *picture;
        const char *name;
    } actions[] = {{1, "button_dekaron_normal", "挑战"},
                   {2, "button_gold_normal", "抢金币"},
                   {3, "button_details_normal", "详情"},
                   {4, "button_ranking_normal", "排名"},
                   {5, "button_members_normal", "成员"}};
    // Type 2, for instance, passes over the first entry and takes the second one's picture and
    // spoken name. A type outside 1 to 5 matches nothing and leaves the button as it was, which is
    // blank after prepareForReuse.
    for (const auto &action : actions) {
        if (action.type != actionType)
            continue;
        m_btnTaskType->setImage(Image::named(QLatin1String(action.picture)));
        m_btnTaskType->setAccessibilityLabel(QString::fromUtf8(action.name));
        return;
    }
}

void ExamTaskCell::actionTap()
{
    if (actionBlock) {
        // Runs a copy, because the block may cause the cell to be reused, and clearing actionBlock
        // would then destroy the function while it runs.
        const auto block = actionBlock;
        block();
    }
}
