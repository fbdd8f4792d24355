/*
 * Shows a fixed heading over a reason of any length. The screen measures the reason and passes in
 * its height, which requests a new layout; layoutSubviews then sizes the label from it.
 */
#include "report/screens/BookDetailRecommendCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

BookDetailRecommendCell::BookDetailRecommendCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    m_recommenderNameLabel = new Label;
    m_recommenderNameLabel->setFont(Font::boldSystemFont(14));
    m_recommenderNameLabel->setTextColor(QColor::fromRgbF(0.176f, 0.176f, 0.176f));
    m_recommenderNameLabel->setText(QStringLiteral("推荐理由"));
    m_recommendReasonLabel = new Label;
    m_recommendReasonLabel->setNumberOfLines(0);
    contentView()->addSubview(m_recommenderNameLabel);
    contentView()->addSubview(m_recommendReasonLabel);
}

BookDetailRecommendCell::~BookDetailRecommendCell() = default;

void BookDetailRecommendCell::setRecommendReasonLabelHeightConstraint(double height)
{
    m_reasonHeight = height;
    setNeedsLayout();
}

void BookDetailRecommendCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // The left inset of 13 is half of reasonSideMargins, so the right margin is also 13. The
    // screen measures with the same constant, which keeps the line breaks equal.
    m_recommenderNameLabel->setFrame(QRectF(13, 14, width - reasonSideMargins, 20));
    m_recommendReasonLabel->setFrame(QRectF(13, 44, width - reasonSideMargins, m_reasonHeight));
}
