/*
 * Adds a check box to the person row: a button that serves as an indicator, with one image for
 * each state. The caller sets the state through setIsChecked, which updates the stored flag and
 * the button together so that they agree.
 */
#include "blog/screens/chat/PersonnelChatCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

PersonnelChatCell::PersonnelChatCell(CellStyle style, const QString &reuseIdentifier)
    : PersonnelCell(style, reuseIdentifier)
{
    // Centred in the row's height of 60: 18 above, 24 for the box, 18 below.
    m_vChecked = new Button(QRectF(335, 18, 24, 24));
    m_vChecked->setImage(Image::named(QStringLiteral("chat_unchecked")), Control::Normal);
    m_vChecked->setImage(Image::named(QStringLiteral("chat_checked")), Control::Selected);
    // The row takes the tap; the box only shows the state.
    m_vChecked->setUserInteractionEnabled(false);
    m_vChecked->setAccessibilityLabel(QStringLiteral("选中"));
    contentView()->addSubview(m_vChecked);
}

PersonnelChatCell::~PersonnelChatCell() = default;

void PersonnelChatCell::setIsChecked(bool checked)
{
    m_isChecked = checked;
    m_vChecked->setSelected(checked);
}

void PersonnelChatCell::prepareForReuse()
{
    PersonnelCell::prepareForReuse();
    m_vChecked->setSelected(false);
}
