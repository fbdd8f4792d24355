/*
 * Shows one learning plan as an icon, a title and a formatted time. The cell keeps no reference to
 * the plan: fillWithPlan copies the values into the views, so a changed plan shows only after the
 * row is filled again.
 */
#include "report/screens/LearningPlanCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "report/data/PlanModel.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/DateFormat.h"

// The icon spans 14 to 46 across, and both labels start at 58, which leaves a 12-point gap. The
// lower label ends at 42 + 20 = 62, inside the 77-point row.
LearningPlanCell::LearningPlanCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_lblPlanTitle(new Label(QRectF(58, 14, 290, 24)))
    , m_lblPlanTimeStamp(new Label(QRectF(58, 42, 290, 20)))
    , m_ivLearningPlanType(new ImageView(QRectF(14, 22, 32, 32)))
{
    m_lblPlanTitle->setFont(Font::systemFont(16));
    m_lblPlanTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblPlanTimeStamp->setFont(Font::systemFont(13));
    m_lblPlanTimeStamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    contentView()->addSubview(m_ivLearningPlanType);
    contentView()->addSubview(m_lblPlanTitle);
    contentView()->addSubview(m_lblPlanTimeStamp);
}

LearningPlanCell::~LearningPlanCell() = default;

void LearningPlanCell::fillWithPlan(const PlanModel &plan)
{
    m_lblPlanTitle->setText(plan.planTitle);
    m_lblPlanTimeStamp->setText(DateFormat::stringWithFormat(plan.fireDate));
    if (plan.type == PlanModel::Personal)
        m_ivLearningPlanType->setImage(Image::named(QStringLiteral("icon_personal")));
    else if (plan.type == PlanModel::Pushed)
        m_ivLearningPlanType->setImage(Image::named(QStringLiteral("icon_push")));
    // Built from the formatted label text, so it must follow the line that sets the time.
    setAccessibilityLabel(plan.planTitle + QLatin1Char(' ') + m_lblPlanTimeStamp->text());
}
