/*
 * Draws one chat message as a bubble with an avatar and an optional time. setMessage() stores what
 * the layout depends on and fills the views, and layoutSubviews() then places them for the side
 * and the width. Both the layout and heightForMessage() take the bubble's size from bubbleSize(),
 * which keeps the row height and the drawn bubble in step.
 */
#include "blog/screens/chat/ChatBubbleCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

#include <algorithm>

namespace {

constexpr double bubbleMargin = 8;
constexpr double bubblePadding = 10;
// Limits the text, not the bubble: with the padding on both sides a bubble reaches 240.
constexpr double widestBubbleText = 220;

// Shared by the label and the measuring in bubbleSize(); with two different fonts the text would
// no longer fit its bubble.
QFont bubbleFont()
{
    return Font::systemFont(15);
}

} // namespace

ChatBubbleCell::ChatBubbleCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
{
    setFrame(QRectF(0, 0, 375, 60));
    setSelectionStyle(SelectionStyle::None);
    View *content = contentView();
    m_lblTimestamp = new Label(QRectF(0, 0, 375, timestampHeight));
    m_lblTimestamp->setFont(Font::systemFont(11));
    m_lblTimestamp->setTextColor(AppColor::colorWithHexString(QStringLiteral("#a0a0a0")));
    m_lblTimestamp->setTextAlignment(Qt::AlignHCenter);
    content->addSubview(m_lblTimestamp);
    m_ivAvatar = new ImageView(QRectF(0, 0, avatarSide, avatarSide));
    m_ivAvatar->setClipsToBounds(true);
    m_ivAvatar->setCornerRadius(avatarSide / 2);
    content->addSubview(m_ivAvatar);
    m_bubble = new View(QRectF(0, 0, 60, 40));
    m_bubble->setCornerRadius(6);
    m_bubble->setClipsToBounds(true);
    content->addSubview(m_bubble);
    m_lblText = new Label(QRectF(bubblePadding, bubblePadding, 40, 20));
    m_lblText->setFont(bubbleFont());
    m_lblText->setNumberOfLines(0);
    // Text and picture are children of the bubble, so their frames are relative to it and its
    // rounded corners clip them.
    m_bubble->addSubview(m_lblText);
    m_ivPicture = new ImageView(QRectF(0, 0, pictureSide, pictureSide));
    m_ivPicture->setContentMode(View::ContentMode::ScaleAspectFill);
    m_ivPicture->setClipsToBounds(true);
    m_bubble->addSubview(m_ivPicture);
}

ChatBubbleCell::~ChatBubbleCell() = default;

// The minimums keep a very short text from giving a sliver: a text of 8 by 18 becomes 20 + 20 = 40
// wide and 18 + 20 = 38 high, while one of 100 by 18 becomes 120 by 38.
QSizeF ChatBubbleCell::bubbleSize(const QString &text, const Image &picture)
{
    // setMessage() uses the same test to choose between label and picture, so the two must change
    // together. Text wins when both are given.
    if (text.isEmpty() && !picture.isNull())
        return QSizeF(pictureSide, pictureSide);
    const QSizeF textSize = Label::sizeWithFont(text, bubbleFont(), QSizeF(widestBubbleText, 0));
    return QSizeF(std::max(textSize.width(), 20.0) + 2 * bubblePadding, std::max(textSize.height(), 18.0) + 2 * bubblePadding);
}

// A one-line text 18 high gives max(38, 36) + 16 = 54, or 78 with the time above it; a picture
// gives 136, or 160. The margins and the time's height must match those in layoutSubviews().
double ChatBubbleCell::heightForMessage(const QString &text, const Image &picture, bool withTimestamp)
{
    const double body = std::max(bubbleSize(text, picture).height(), avatarSide);
    return (withTimestamp ? timestampHeight : 0) + body + 2 * bubbleMargin;
}

// Cells are reused, so each view is set on every call, including those that end up hidden.
void ChatBubbleCell::setMessage(Side side, const QString &text, const Image &picture, const Image &avatar,
                                const std::optional<QDateTime> &timestamp)
{
    m_side = side;
    m_text = text;
    m_picture = picture;
    m_withTimestamp = timestamp.has_value();
    m_lblTimestamp->setHidden(!m_withTimestamp);
    m_lblTimestamp->setText(timestamp ? timestamp->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString());
    m_ivAvatar->setImage(avatar);
    const bool isPicture = text.isEmpty() && !picture.isNull();
    m_lblText->setHidden(isPicture);
    m_lblText->setText(text);
    m_lblText->setTextColor(side == Side::Outgoing ? Qt::white : AppColor::colorWithHexString(QStringLiteral("#3b3b3b")));
    m_ivPicture->setHidden(!isPicture);
    // A text message puts a null image here, so the cell does not hold on to an earlier picture.
    m_ivPicture->setImage(isPicture ? picture : Image());
    // Flat bubbles: one plain colour a side.
    m_bubble->setBackgroundColor(side == Side::Outgoing ? AppColor::colorWithHexString(QStringLiteral("#289b62"))
                                                        : AppColor::colorWithHexString(QStringLiteral("#e8e8ed")));
    m_bubble->setAccessibilityLabel(isPicture ? QStringLiteral("图片") : text);
    // Side, size and time may all have changed, and the frames are worked out in layoutSubviews()
    // alone.
    setNeedsLayout();
}

void ChatBubbleCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const double width = bounds().width();
    const double top = (m_withTimestamp ? timestampHeight : 0) + bubbleMargin;
    m_lblTimestamp->setFrame(QRectF(0, 0, width, timestampHeight));
    const QSizeF size = bubbleSize(m_text, m_picture);
    const bool outgoing = m_side == Side::Outgoing;
    // At a width of 375 an outgoing avatar starts at 375 - 8 - 36 = 331, and a bubble 120 wide at
    // 331 - 8 - 120 = 203. An incoming avatar starts at 8 and its bubble at 8 + 36 + 8 = 52.
    const double avatarLeft = outgoing ? width - bubbleMargin - avatarSide : bubbleMargin;
    m_ivAvatar->setFrame(QRectF(avatarLeft, top, avatarSide, avatarSide));
    const double bubbleLeft = outgoing ? avatarLeft - bubbleMargin - size.width() : avatarLeft + avatarSide + bubbleMargin;
    m_bubble->setFrame(QRectF(bubbleLeft, top, size.width(), size.height()));
    // Taking the padding off again leaves the label the measured text size, or the minimum where
    // that was larger.
    m_lblText->setFrame(QRectF(bubblePadding, bubblePadding, size.width() - 2 * bubblePadding,
                               size.height() - 2 * bubblePadding));
    m_ivPicture->setFrame(QRectF(QPointF(0, 0), size));
}
