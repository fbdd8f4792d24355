/*
 * Lays out four labels as columns of a fixed row and fills them from a model. The two counts
 * arrive as doubles and pass through courseCountText, which makes whole numbers of them.
 */
#include "report/screens/StudentSelector2Cell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "report/screens/StudentSelector2CellModel.h"
#include "toolkit/color/AppColor.h"

#include <cmath>

namespace {

// The label comes back without a parent; the constructor places it in the content view.
Label *completionLabel(const QRectF &frame, double size, const QString &colour)
{
    auto *label = new Label(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(AppColor::colorWithHexString(colour));
    return label;
}

QString courseCountText(double count)
{
    // The cast drops the fraction, so 3.7 gives "3门". NaN and infinity give "0门", since casting
    // them to an integer is undefined.
    return QStringLiteral("%1门").arg(std::isfinite(count) ? qint64(count) : 0);
}

} // namespace

StudentSelector2Cell::StudentSelector2Cell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    // The columns join without gaps: 15 + 110 = 125, + 110 = 235, + 60 = 295, + 65 = 360.
    m_lblName = completionLabel(QRectF(15, 0, 110, heightForData()), 15, QStringLiteral("#333333"));
    m_lblPosition = completionLabel(QRectF(125, 0, 110, heightForData()), 13, QStringLiteral("#999999"));
    m_lblNeedStudy = completionLabel(QRectF(235, 0, 60, heightForData()), 14, QStringLiteral("#333333"));
    m_lblHasStudy = completionLabel(QRectF(295, 0, 65, heightForData()), 14, QStringLiteral("#289b62"));
    contentView()->addSubview(m_lblName);
    contentView()->addSubview(m_lblPosition);
    contentView()->addSubview(m_lblNeedStudy);
    contentView()->addSubview(m_lblHasStudy);
}

StudentSelector2Cell::~StudentSelector2Cell() = default;

void StudentSelector2Cell::setCellModel(std::shared_ptr<StudentSelector2CellModel> model)
{
    m_cellModel = std::move(model);
    // Taken after the move, so that it points at the new model. With null all four labels are
    // emptied, whereas a count of zero still shows as "0门".
    const StudentSelector2CellModel *row = m_cellModel.get();
    m_lblName->setText(row ? row->name : QString());
    m_lblPosition->setText(row ? row->position : QString());
    m_lblNeedStudy->setText(row ? courseCountText(row->needStudyCount) : QString());
    m_lblHasStudy->setText(row ? courseCountText(row->hasStudyCount) : QString());
    setAccessibilityLabel(m_lblName->text());
    setNeedsLayout();
}
