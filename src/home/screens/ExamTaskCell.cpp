/*
 * Builds a white card on a grey row and fills it from a task's row object. The constructor creates
 * and places the views once, and each update writes the task's texts, picture and button icon into
 * them. The cell keeps no reference to the task: a tap on the button only runs the callback set
 * from outside, which has to know the task itself.
 */
#include "home/screens/ExamTaskCell.h"

#include "blog/screens/ImageViewLoading.h"
#include "home/screens/TaskCellObj.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"

#include <QUrl>

namespace {

Label *examTaskLabel(const QRectF &frame, double size, const char *colour)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(QLatin1String(colour)));
    return label;
}

} // namespace

ExamTaskCell::ExamTaskCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, rowHeight));
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(235, 235, 241));
    // The card is 138 points high in a row of 146, so 8 points of grey stay visible below it as
    // the gap between rows.
    auto *card = new View(QRectF(0, 0, 375, rowHeight - 8));
    card->setAutoresizingMask(View::FlexibleWidth);
    card->setBackgroundColor(Qt::white);
    m_vTaskIcon = new ImageView(QRectF(10, 10, 110, 80));
    // Aspect fill can make the picture larger than its frame, so clipping is needed to keep it
    // within 110 by 80 points.
    m_vTaskIcon->setContentMode(View::ContentMode::ScaleAspectFill);
    m_vTaskIcon->setClipsToBounds(true);
    m_lblTitle = examTaskLabel(QRectF(130, 10, 180, 20), 16, "#333333");
    m_lblTypeName = examTaskLabel(QRectF(130, 34, 180, 16), 12, "#289b62");
    m_lblStartTime = examTaskLabel(QRectF(130, 54, 180, 16), 12, "#999999");
    m_lblEndTime = examTaskLabel(QRectF(130, 72, 180, 16), 12, "#999999");
    m_lblGuid = examTaskLabel(QRectF(10, 98, 355, 32), 13, "#666666");
    m_lblGuid->setNumberOfLines(2);
    m_btnTaskType = new Button(QRectF(315, 28, 48, 48));
    // The button keeps its distance of 375 - 315 - 48 = 12 points from the right edge when the
    // card gets wider.
    m_btnTaskType->setAutoresizingMask(View::FlexibleLeftMargin);
    m_btnTaskType->addTarget(this, Control::TouchUpInside, [this](Control *) { actionTap(); });
    for (View *view : {static_cast<View *>(m_vTaskIcon), static_cast<View *>(m_lblTitle),
                       static_cast<View *>(m_lblTypeName), static_cast<View *>(m_lblStartTime),
                       static_cast<View *>(m_lblEndTime), static_cast<View *>(m_lblGuid),
                       static_cast<View *>(m_btnTaskType)})
        card->addSubview(view);
    contentView()->addSubview(card);
}

ExamTaskCell::~ExamTaskCell() = default;

bool ExamTaskCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // The cast gives null for a null object or one of another class. Such an object, or a row
    // without a task, leaves the cell's contents as they were, and the result is still true.
    auto *row = qobject_cast<TaskCellObj *>(object);
    const MyTaskModel::Ptr task = row ? row->data() : nullptr;
    if (!task)
        return true;
    handleTaskTypeIcon(task->action_type);
    ImageViewLoading::setImageWithURL(m_vTaskIcon, QUrl(task->item_img), QStringLiteral("courses_pictures"));
    m_lblTitle->setText(task->item_name);
    m_lblTypeName->setText(task->item_type_name);
    m_lblGuid->setText(task->guid);
    // An invalid time clears the label, so that a reused cell does not keep the time of an earlier
    // task.
    m_lblStartTime->setText(task->start_time.isValid() ? DateFormat::stringWithFormat(task->start_time) : QString());
    m_lblEndTime->setText(task->end_time.isValid() ? DateFormat::stringWithFormat(task->end_time) : QString());
    return true;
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
    // Type 2, for example, skips the first entry, takes picture and name from the second and
    // returns.
    for (const auto &action : actions) {
        if (action.type != actionType)
            continue;
        m_btnTaskType->setImage(Image::named(QLatin1String(action.picture)));
        // The names are Chinese and need decoding as UTF-8; the picture names are plain ASCII, for
        // which Latin-1 is enough.
        m_btnTaskType->setAccessibilityLabel(QString::fromUtf8(action.name));
        return;
    }
}

void ExamTaskCell::actionTap()
{
    // Calling an empty std::function throws, so a tap does nothing until a callback is set.
    if (actionBlock)
        actionBlock();
}
