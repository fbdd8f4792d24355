/*
 * Draws a menu row whose ground follows the cell's own flag. setSelected_ stores the flag and asks
 * for a layout, and layoutSubviews picks the colour from it.
 */
#include "coursescreens/screens/MenuBranchCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

MenuBranchCell::MenuBranchCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 280, kRowHeight));
    m_lblName = new Label(QRectF(20, 12, 240, 20));
    m_lblName->setFont(Font::systemFont(15));
    m_lblName->setTextColor(Qt::white);
    contentView()->addSubview(m_lblName);
}

MenuBranchCell::~MenuBranchCell() = default;

void MenuBranchCell::setSelected_(bool selected)
{
    m_selected = selected;
    setNeedsLayout();
}

void MenuBranchCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    contentView()->setBackgroundColor(AppColor::colorWithHexString(m_selected ? QStringLiteral("212322")
                                                                                 : QStringLiteral("151716")));
    // The name is put on the label from outside after construction, so it is read here and not in
    // the constructor.
    setAccessibilityLabel(m_lblName->text());
}
