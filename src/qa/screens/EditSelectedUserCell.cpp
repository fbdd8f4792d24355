/*
 * Draws one grid tile in either of two modes and reports a tap on its delete button through a
 * callback. The constructor builds the views once. The two setup methods then each set the button,
 * name, accessibility label and avatar, so a reused tile shows nothing of its former mode.
 */
#include "qa/screens/EditSelectedUserCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/photo/PhotoBrowserInputs.h"

#include <QUrl>

EditSelectedUserCell::EditSelectedUserCell(const QRectF &frame)
    : CollectionViewCell(frame)
{
    // The avatar is 56 - 8 = 48 square, and a radius of 24 makes it a circle.
    m_ivStaffHead = new ImageView(QRectF(4, 6, side - 8, side - 8));
    m_ivStaffHead->setCornerRadius((side - 8) / 2);
    m_ivStaffHead->setClipsToBounds(true);
    m_btnDelete = new Button(QRectF(side - 20, 0, 20, 20));
    m_btnDelete->setImage(Image::named(QStringLiteral("newblog_picture_delete")));
    m_btnDelete->setAccessibilityLabel(QStringLiteral("删除"));
    m_btnDelete->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDeleteUser(); });
    m_lblName = new Label(QRectF(0, side, side, 18));
    m_lblName->setFont(Font::systemFont(11));
    m_lblName->setTextAlignment(Qt::AlignCenter);
    contentView()->addSubview(m_ivStaffHead);
    contentView()->addSubview(m_lblName);
    // Added last so that it lies over the avatar's top right corner.
    contentView()->addSubview(m_btnDelete);
}

EditSelectedUserCell::~EditSelectedUserCell() = default;

void EditSelectedUserCell::setupCellWithStaff(const StaffModel &staff)
{
    m_btnDelete->setHidden(false);
    m_lblName->setText(staff.staff_name);
    setAccessibilityLabel(staff.staff_name);
    ImageViewLoading::setImageWithURL(m_ivStaffHead, PhotoBrowserInputs::thumb154(QUrl(staff.header_url)),
                                      QStringLiteral("user_default_avatar"));
}

void EditSelectedUserCell::markCellAsAddStaffButton()
{
    m_btnDelete->setHidden(true);
    m_lblName->setText(QString());
    setAccessibilityLabel(QStringLiteral("添加"));
    // The former person's image is cleared first, then the icon is set.
    ImageViewLoading::clear(m_ivStaffHead);
    m_ivStaffHead->setImage(Image::named(QStringLiteral("add_people_icon3")));
}

void EditSelectedUserCell::actionDeleteUser()
{
    // The add tile has no handler, and calling an empty std::function would throw.
    if (deleteStaffInCell)
        deleteStaffInCell(this);
}
