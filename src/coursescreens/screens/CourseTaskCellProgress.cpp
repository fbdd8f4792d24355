/*
 * Shows how far a memory-curve task has come: a title naming the review point, a bar with its
 * counts, and below it either what is required and done or a note of the point just finished. The
 * constructor lays both versions of that lower line in the same place, and configWithNewTask shows
 * one and hides the other. The timing fields to_begin and to_expire decide which, and last_point
 * decides the wording.
 */
#include "coursescreens/screens/CourseTaskCellProgress.h"

#include "course/data/records/MemoryTaskModel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"
#include "toolkit/widget/QZProgressView.h"

namespace {

QString curveCountText(double value)
{
    // Twelve significant digits without trailing zeros, so 3.0 reads "3" and 2.5 reads "2.5".
    return QString::number(value, 'g', 12);
}

const QString kCurveFirstPoint = QStringLiteral("初次记忆点");

QString curvePointTitle(qint64 point)
{
    // Point 0 is the first memorising, not a review, so it has a name; point 2 reads
    // "任务进度(第2个复习点)".
    return point == 0 ? QStringLiteral("任务进度(%1)").arg(kCurveFirstPoint)
                      : QStringLiteral("任务进度(第%1个复习点)").arg(point);
}

} // namespace

CourseTaskCellProgress::CourseTaskCellProgress(const QRectF &frame)
    : View(frame)
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    const QColor grey = AppColor::colorWithHexString(QStringLiteral("#666666"));
    m_lblTaskTitle = new Label(QRectF(15, 6, 200, 22));
    m_lblTaskTitle->setFont(Font::systemFont(15));
    m_vProgress = new QZProgressView(QRectF(15, 34, 290, 16));
    m_vProgress->setAutoresizingMask(View::FlexibleWidth);
    m_vProgress->setBarColor(QColor(40, 155, 98));
    m_vProgress->setFlat(true);
    m_vProgress->setAnimate(true);
    // The bar's own text is off because the label added on top of it shows the counts.
    m_vProgress->setShowsText(false);
    m_lblProgressText = new Label(m_vProgress->bounds());
    m_lblProgressText->setAutoresizingMask(View::FlexibleWidth);
    m_lblProgressText->setTextAlignment(Qt::AlignCenter);
    m_lblProgressText->setFont(Font::systemFont(11));
    m_vProgress->addSubview(m_lblProgressText);
    m_lblTaskDailyTip = new Label(QRectF(15, 60, 140, 20));
    m_lblTaskCompletionDesc = new Label(QRectF(165, 60, 140, 20));
    m_lblTaskTodayFinishDesc = new Label(QRectF(15, 60, 290, 20));
    for (Label *label : {m_lblTaskDailyTip, m_lblTaskCompletionDesc, m_lblTaskTodayFinishDesc}) {
        label->setFont(Font::systemFont(13));
        label->setTextColor(grey);
    }
    // This line covers the same strip as the two labels above, so it starts hidden and is shown
    // only when they are not.
    m_lblTaskTodayFinishDesc->setHidden(true);
    addSubview(m_lblTaskTitle);
    addSubview(m_vProgress);
    addSubview(m_lblTaskDailyTip);
    addSubview(m_lblTaskCompletionDesc);
    addSubview(m_lblTaskTodayFinishDesc);
}

CourseTaskCellProgress::~CourseTaskCellProgress() = default;

void CourseTaskCellProgress::configWithNewTask(const NewTaskModel::Ptr &task)
{
    const auto memory = std::dynamic_pointer_cast<MemoryTaskModel>(task);
    if (!memory)
        return;
    // A total of 0 gives a ratio of 0 instead of a division by zero. Any ratio below 0.1 is drawn
    // as 0.05, so 0 of 8 still shows a sliver, while 8 of 8 fills the bar.
    const double ratio = memory->total_learn_num == 0 ? 0 : memory->finish_learn_num / memory->total_learn_num;
    // A bar that never looks empty: the learner is on the curve from the start.
    m_vProgress->setProgress(ratio < 0.1 ? 0.05 : ratio);
    m_vProgress->setBarColor(memory->pass_state == NewTaskModel::Failed ? QColor(235, 59, 59) : QColor(40, 155, 98));
    const QString counts = QStringLiteral("%1/%2").arg(curveCountText(memory->finish_learn_num),
                                                       curveCountText(memory->total_learn_num));
    m_vProgress->setTxtProgress(counts);
    m_lblProgressText->setText(counts);

    const qint64 point = memory->last_point;
    if (point >= 0)
        m_lblTaskTitle->setText(curvePointTitle(point));
    // While the next point has not opened, last_point is taken as that coming point, so the texts
    // step back by one. With last_point 3 the note reads "已完成复习点 2" and the title names point 2;
    // with 1 both speak of the first memorising.
    if (memory->to_begin >= 1) {
        m_lblTaskDailyTip->setHidden(true);
        m_lblTaskCompletionDesc->setHidden(true);
        m_lblTaskTodayFinishDesc->setHidden(false);
        if (point == 1) {
            m_lblTaskTodayFinishDesc->setText(QStringLiteral("已完成初次记忆"));
            m_lblTaskTitle->setText(curvePointTitle(0));
        } else if (point >= 2) {
            m_lblTaskTodayFinishDesc->setText(QStringLiteral("已完成复习点 %1").arg(point - 1));
            m_lblTaskTitle->setText(curvePointTitle(point - 1));
        }
    } else if (memory->to_expire >= 0 || memory->isExpired()) {
        // The point is open or has expired, so the required and done counts take the place of the
        // note.
        m_lblTaskDailyTip->setHidden(false);
        m_lblTaskCompletionDesc->setHidden(false);
        m_lblTaskTodayFinishDesc->setHidden(true);
        m_lblTaskDailyTip->setText(QStringLiteral("需学习 %1 遍课件").arg(1));
        m_lblTaskCompletionDesc->setText(QStringLiteral("已完成 %1 遍").arg(curveCountText(memory->today_finish_num)));
        if (memory->to_expire >= 0 && point >= 1)
            m_lblTaskTitle->setText(curvePointTitle(point));
    }
    // The title is sized last, because the branches above may have replaced it.
    m_lblTaskTitle->sizeToFit();
    LabelRawordColor::coloringNumber(m_lblTaskCompletionDesc, QColor(253, 190, 89));
    LabelRawordColor::coloringNumber(m_lblTaskDailyTip, QColor(228, 34, 34));
}
