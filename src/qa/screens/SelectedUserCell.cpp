/*
 * Draws one name as a green pill. The constructor lays it out from the class's fixed width and
 * height, not from the frame it is given.
 */
#include "qa/screens/SelectedUserCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

SelectedUserCell::SelectedUserCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    contentView()->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#eaf5ee")));
    // Half the height of 28 is a radius of 14, which makes both ends half circles.
    contentView()->setCornerRadius(height / 2);
    m_lblName = new Label(QRectF(4, 0, width - 8, height));
    m_lblName->setFont(Font::systemFont(13));
    m_lblName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_lblName->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_lblName);
}

SelectedUserCell::~SelectedUserCell() = default;

// The name is also the accessibility label, so both change together on reuse.
void SelectedUserCell::configureCellWithStaff(const StaffModel &staff)
{
    m_lblName->setText(staff.staff_name);
    setAccessibilityLabel(staff.staff_name);
}
