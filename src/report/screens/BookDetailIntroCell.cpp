/*
 * Places the cover on the left, the introduction to its right, the fold button under the text and
 * a hairline at the bottom. It measures nothing itself: the screen styles the label and passes in
 * heights, each of which requests a new layout, and layoutSubviews turns them into frames.
 */
#include "report/screens/BookDetailIntroCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

// Shared by the cover and the text, so their top edges line up.
constexpr double kBookIntroCellTop = 10;
constexpr double kBookIntroCellButtonHeight = 26;

} // namespace

BookDetailIntroCell::BookDetailIntroCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    m_bookImageView = new ImageView(QRectF(12, kBookIntroCellTop, 89, 110));
    m_bookImageView->setContentMode(View::ContentMode::ScaleAspectFill);
    m_bookImageView->setClipsToBounds(true);
    m_bookIntroLabel = new Label;
    m_bookIntroLabel->setNumberOfLines(4);
    m_expandBtn = new Button;
    m_expandBtn->setTitleColor(QColor(0x28, 0x9b, 0x62));
    m_expandBtn->titleLabel()->setFont(Font::systemFont(13));
    // Hidden until the screen has measured the text and knows whether there is anything to unfold.
    m_expandBtn->setHidden(true);
    m_onePixelView = new View;
    m_onePixelView->setBackgroundColor(QColor(0xdd, 0xdd, 0xdd));
    contentView()->addSubview(m_bookImageView);
    contentView()->addSubview(m_bookIntroLabel);
    contentView()->addSubview(m_expandBtn);
    contentView()->addSubview(m_onePixelView);
}

BookDetailIntroCell::~BookDetailIntroCell() = default;

void BookDetailIntroCell::setBookIntroLabelHeightConstraint(double height)
{
    m_introHeight = height;
    setNeedsLayout();
}

void BookDetailIntroCell::setOnePixelViewHeightConstraint(double height)
{
    m_onePixelHeight = height;
    setNeedsLayout();
}

void BookDetailIntroCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const double width = content.width() - introLeft - introRightMargin;
    m_bookIntroLabel->setFrame(QRectF(introLeft, kBookIntroCellTop, width, m_introHeight));
    // The button hangs 2 below the text and ends at the text's right edge. An introduction 80 high
    // puts it at 92 to 118, inside the folded row of 130.
    m_expandBtn->setFrame(QRectF(content.width() - introRightMargin - 60, kBookIntroCellTop + m_introHeight + 2, 60,
                                 kBookIntroCellButtonHeight));
    m_onePixelView->setFrame(QRectF(12, content.height() - m_onePixelHeight, content.width() - 24, m_onePixelHeight));
}
