/*
 * Lays out a label and a value side by side and leaves both texts empty for the screen that shows
 * the cell to fill in.
 */
#include "coursescreens/screens/ExamBaseInfoCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

ExamBaseInfoCell::ExamBaseInfoCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, kRowHeight));
    setSelectionStyle(SelectionStyle::None);
    // On the 375-wide frame the label spans 15 to 135 and the value 140 to 360, leaving equal
    // outer margins of 15.
    m_lblInfoTitle = new Label(QRectF(15, 10, 120, 20));
    m_lblInfoTitle->setFont(Font::systemFont(15));
    m_lblInfoTitle->setTextColor(QColor(0x66, 0x66, 0x66));
    contentView()->addSubview(m_lblInfoTitle);
    m_lblInfoValue = new Label(QRectF(140, 10, 220, 20));
    m_lblInfoValue->setFont(Font::systemFont(15));
    m_lblInfoValue->setTextColor(QColor(0x33, 0x33, 0x33));
    contentView()->addSubview(m_lblInfoValue);
}

ExamBaseInfoCell::~ExamBaseInfoCell() = default;
