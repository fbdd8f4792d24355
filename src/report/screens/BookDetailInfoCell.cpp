/*
 * Stacks a bold title over a smaller grey author line, each on one fixed-height strip across the
 * row. The constructor builds the labels, the screen fills in their texts, and layoutSubviews
 * places them whenever the width changes.
 */
#include "report/screens/BookDetailInfoCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

BookDetailInfoCell::BookDetailInfoCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    m_bookNameLabel = new Label;
    m_bookNameLabel->setFont(Font::boldSystemFont(16));
    m_bookNameLabel->setTextColor(QColor::fromRgbF(0.176f, 0.176f, 0.176f));
    m_bookAuthorLabel = new Label;
    m_bookAuthorLabel->setFont(Font::systemFont(13));
    m_bookAuthorLabel->setTextColor(QColor::fromRgbF(0.48f, 0.48f, 0.48f));
    contentView()->addSubview(m_bookNameLabel);
    contentView()->addSubview(m_bookAuthorLabel);
}

BookDetailInfoCell::~BookDetailInfoCell() = default;

void BookDetailInfoCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // The title spans 10 to 32 and the author 35 to 53, which leaves 10 free at the bottom of a 63
    // high row.
    m_bookNameLabel->setFrame(QRectF(12, 10, width - 24, 22));
    m_bookAuthorLabel->setFrame(QRectF(12, 35, width - 24, 18));
}
