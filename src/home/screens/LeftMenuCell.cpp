/*
 * Draws a menu row whose look follows its selected and highlighted state. The constructor lays out
 * the background and the line, and row() adds the icon and title on top. Both state setters end in
 * updateLook, the one place that picks the colours, while the corners are only stored until the
 * next layout.
 */
#include "home/screens/LeftMenuCell.h"

#include "home/screens/PersonalParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/view/ViewRoundCorner.h"

LeftMenuCell::LeftMenuCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 280, rowHeight));
    // The table's own selection look is off, as updateLook draws the mark.
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::black);
    m_backView = new View(QRectF(10, 0, 260, rowHeight));
    m_backView->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_backView);
    // Half a point high at the very bottom: with a row height of 44 it starts at 43.5.
    m_bottomLine = new ImageView(QRectF(20, rowHeight - 0.5, 240, 0.5));
    m_bottomLine->setBackgroundColor(QColor(0x33, 0x33, 0x33));
    m_bottomLine->setAutoresizingMask(View::FlexibleWidth);
    contentView()->addSubview(m_bottomLine);
    updateLook();
}

LeftMenuCell::~LeftMenuCell() = default;

LeftMenuCell *LeftMenuCell::row(const QString &iconName, const QString &title)
{
    auto *cell = new LeftMenuCell;
    if (!iconName.isEmpty()) {
        auto *icon = new ImageView(QRectF(24, 12, 20, 20));
        icon->setImage(Image::named(iconName));
        cell->contentView()->addSubview(icon);
    }
    Label *caption = PersonalParts::label(QRectF(56, 0, 200, rowHeight), 16, Qt::white);
    caption->setText(title);
    cell->contentView()->addSubview(caption);
    cell->setAccessibilityLabel(title);
    return cell;
}

void LeftMenuCell::setBackCorners(unsigned corners)
{
    m_backCorners = corners;
    // The rounding itself waits for layoutSubviews, when the background has its width.
    setNeedsLayout();
}

void LeftMenuCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    if (m_backCorners)
        ViewRoundCorner::enableRoundCornerWithRectCorner(m_backView, m_backCorners, 5);
}

void LeftMenuCell::setSelected(bool selected, bool animated)
{
    // The base goes first, since updateLook reads the state back through isSelected.
    TableViewCell::setSelected(selected, animated);
    updateLook();
}

void LeftMenuCell::setHighlighted(bool highlighted, bool animated)
{
    TableViewCell::setHighlighted(highlighted, animated);
    updateLook();
}

void LeftMenuCell::updateLook()
{
    // Either state is enough, so a selected row stays marked when its highlight ends.
    const bool marked = isSelected() || isHighlighted();
    m_bottomLine->setHidden(marked);
    m_backView->setBackgroundColor(marked ? AppColor::colorWithHexString(QStringLiteral("#073850")) : QColor(Qt::black));
}
