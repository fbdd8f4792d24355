/*
 * Shows one report figure, with its label on the left and its value and unit on the right. The
 * table passes in a row object, and shouldUpdateCellWithObject turns it into text, or into blanks
 * when it carries no figure.
 */
#include "report/screens/MonthlyReportCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "report/screens/DeptStudyStaticsDataCellObject.h"
#include "toolkit/color/AppColor.h"

MonthlyReportCell::MonthlyReportCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    m_lblTitle = new Label(QRectF(15, 0, 150, 50));
    m_lblTitle->setFont(Font::systemFont(15));
    m_lblTitle->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    // The right edge falls at defaultWidth - 180 + 165, 15 points short of the full width; the
    // flexible left margin keeps that gap when the row is wider.
    m_lblValue = new Label(QRectF(defaultWidth - 180, 0, 165, 50));
    m_lblValue->setFont(Font::systemFont(15));
    m_lblValue->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_lblValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblValue->setAutoresizingMask(View::FlexibleLeftMargin);
    contentView()->addSubview(m_lblTitle);
    contentView()->addSubview(m_lblValue);
    setSelectionStyle(SelectionStyle::None);
}

MonthlyReportCell::~MonthlyReportCell() = default;

double MonthlyReportCell::heightForObject(KWCellObject *, const IndexPath &, TableView *)
{
    return 50;
}

bool MonthlyReportCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    const auto *row = qobject_cast<DeptStudyStaticsDataCellObject *>(object);
    // An object of another class, or one without data, ends as null here, and both labels are then
    // cleared so that a reused cell does not keep the previous row's figure.
    const DeptStudyStaticsDataModel::Ptr data = row ? row->data() : nullptr;
    m_lblTitle->setText(data ? data->label : QString());
    // Both values go in with one arg call, so a percent sign inside the score is not taken for a
    // placeholder. A score of "12" and a unit of "分" give "12 分".
    m_lblValue->setText(data ? QStringLiteral("%1 %2").arg(data->score, data->unit) : QString());
    setAccessibilityLabel(m_lblTitle->text() + QLatin1Char(' ') + m_lblValue->text());
    return true;
}
