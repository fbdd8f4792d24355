/*
 * Builds a staff row by hand on a canvas 375 wide and one row high, and fills it from a staff
 * record. The subviews are created once in the constructor; fillWithStaff() then changes their
 * content as the cell is reused for other people.
 */
#include "blog/screens/PersonnelCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QUrl>

namespace {

const QString avatarPlaceholder = QStringLiteral("Demo_Avatar");

} // namespace

PersonnelCell::PersonnelCell(CellStyle style, const QString &reuseIdentifier)
    : IndentBaseCell(style, reuseIdentifier)
{
    auto *root = new View(QRectF(0, 0, 375, rowHeight()));
    // The mask lets the root follow the content view's size when the cell is not 375 by 60.
    root->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_vAvatar = new ImageView(QRectF(12, 10, 40, 40));
    // Half of the 40-point side, which makes the avatar a circle; the clipping below cuts the
    // picture to it.
    m_vAvatar->setCornerRadius(20);
    m_vAvatar->setClipsToBounds(true);
    m_vAvatar->setImage(Image::named(avatarPlaceholder));
    m_lblEmployeeName = new Label(QRectF(62, 10, 240, 22));
    m_lblEmployeeName->setFont(Font::systemFont(15));
    m_lblEmployeeName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblDeptName = new Label(QRectF(62, 33, 240, 18));
    m_lblDeptName->setFont(Font::systemFont(12));
    m_lblDeptName->setTextColor(AppColor::colorWithHexString(QStringLiteral("#999999")));
    m_ivChecked = new ImageView(QRectF(335, 18, 24, 24));
    // Hidden from the start, so a table without selection need not touch it; others reach it
    // through ivChecked().
    m_ivChecked->setHidden(true);
    root->addSubview(m_vAvatar);
    root->addSubview(m_lblEmployeeName);
    root->addSubview(m_lblDeptName);
    root->addSubview(m_ivChecked);
    contentView()->addSubview(root);
    setRootView(root);
}

PersonnelCell::~PersonnelCell() = default;

void PersonnelCell::fillWithStaff(const StaffModel &staff, const QString &name, bool withDepartment)
{
    m_lblEmployeeName->setText(name);
    setAccessibilityLabel(name);
    const QUrl address(staff.header_url);
    // A reused cell may still show the previous person, so a missing or unparsable address puts
    // the placeholder back explicitly.
    if (staff.header_url.isEmpty() || !address.isValid()) {
        ImageViewLoading::clear(m_vAvatar);
        m_vAvatar->setImage(Image::named(avatarPlaceholder));
    } else {
        ImageViewLoading::setImageWithURL(m_vAvatar, PhotoBrowserInputs::thumb154(address), avatarPlaceholder);
    }
    if (withDepartment)
        m_lblDeptName->setText(staff.department_name);
}
