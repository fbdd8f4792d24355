/*
 * Turns the timing and pass state of a memory-curve task into one coloured line with a bordered
 * button over it. configWithNewTask chooses the text, and setLocked may then replace it, so the
 * lock has to be applied after the task. A tap goes through actionEnter to the handler that
 * onEnter returns.
 */
#include "coursescreens/screens/CourseTaskCellFooter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringContent.h"

CourseTaskCellFooter::CourseTaskCellFooter(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    m_lblEnter = new Label(QRectF(15, 18, 290, 40));
    m_lblEnter->setAutoresizingMask(View::FlexibleWidth);
    m_lblEnter->setFont(Font::systemFont(13));
    m_lblEnter->setTextAlignment(Qt::AlignCenter);
    // The button lies over the line and speaks its text.
    m_btnEnter = new Button(QRectF(15, 18, 290, 40));
    m_btnEnter->setAutoresizingMask(View::FlexibleWidth);
    m_btnEnter->setBorderWidth(1);
    m_btnEnter->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_btnEnter->setCornerRadius(4);
    m_btnEnter->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEnter(); });
    addSubview(m_lblEnter);
    addSubview(m_btnEnter);
}

CourseTaskCellFooter::~CourseTaskCellFooter() = default;

void CourseTaskCellFooter::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // The cast gives null for a null task as well as for another kind, and both return before the
    // stored task or text changes.
    const auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(task);
    if (!memory)
        return;
    m_task = memory;
    const QColor green = AppColor::colorWithHexString(QStringLiteral("#36A26C"));
    // The first match wins: a wait comes before an open review point, and both come before the
    // pass state. With to_begin 0 and to_expire 90 the line counts down 90 seconds to the closing,
    // even if the last try failed.
    if (memory->to_begin >= 1) {
        m_lblEnter->setText(QStringLiteral("%1后是下一个适合的复习点").arg(StringContent::hour_min_sec(double(memory->to_begin))));
        m_lblEnter->setTextColor(QColor(237, 133, 21));
    } else if (memory->to_expire >= 1) {
        m_lblEnter->setText(
            QStringLiteral("点击开始学习，下一个复习点将在%1后失效").arg(StringContent::hour_min_sec(double(memory->to_expire))));
        m_lblEnter->setTextColor(QColor(54, 162, 108));
    } else if (memory->pass_state == NewTaskModel::Failed) {
        m_lblEnter->setText(QStringLiteral("挑战失败，点击重新挑战"));
        m_lblEnter->setTextColor(QColor(255, 0, 0));
    } else if (memory->pass_state == NewTaskModel::Passed) {
        m_lblEnter->setText(QStringLiteral("恭喜您，挑战完成!"));
        m_lblEnter->setTextColor(green);
    } else {
        m_lblEnter->setText(QStringLiteral("开始挑战"));
        m_lblEnter->setTextColor(green);
    }
    m_btnEnter->setAccessibilityLabel(m_lblEnter->text());
}

void CourseTaskCellFooter::setLocked(bool locked)
{
    // Unlocking only enables the button again; the line keeps the text that configWithNewTask gave
    // it.
    m_btnEnter->setEnabled(!locked);
    if (locked) {
        m_lblEnter->setText(QStringLiteral("课件学习完成即可解锁通过方式"));
        m_lblEnter->setTextColor(QColor(141, 141, 141));
        m_btnEnter->setAccessibilityLabel(m_lblEnter->text());
    }
}

void CourseTaskCellFooter::actionEnter()
{
    // The handler is held in a local while it runs, so replacing it from inside the call does not
    // destroy it.
    if (const Block block = onEnter())
        block();
}
