/*
 * Lays out a fixed title and a reward line, and rewrites the reward line for each task given. The
 * number colouring is switched on again after every new text.
 */
#include "coursescreens/screens/CourseTaskCellHeader.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"

CourseTaskCellHeader::CourseTaskCellHeader(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    m_lblTaskProgressDesc = new Label(QRectF(15, 4, 200, 18));
    m_lblTaskProgressDesc->setFont(Font::systemFont(15));
    m_lblTaskProgressDesc->setText(QStringLiteral("记忆曲线"));
    m_lblTaskRewardDesc = new Label(QRectF(15, 22, 260, 20));
    m_lblTaskRewardDesc->setFont(Font::systemFont(13));
    m_lblTaskRewardDesc->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    addSubview(m_lblTaskProgressDesc);
    addSubview(m_lblTaskRewardDesc);
}

CourseTaskCellHeader::~CourseTaskCellHeader() = default;

void CourseTaskCellHeader::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // A null task is stored too, but the reward line then keeps its former text. With 20 coins and
    // 5 experience the line reads "通过奖励：20 金币 5 经验".
    m_task = task;
    if (!task)
        return;
    m_lblTaskRewardDesc->setText(QStringLiteral("通过奖励：%1 金币 %2 经验").arg(task->reward_coin).arg(task->reward_exp));
    LabelRawordColor::enableRawordColor(m_lblTaskRewardDesc);
}
