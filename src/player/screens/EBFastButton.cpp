/*
 * Draws a step button from two numbers, its type and its status. Both setters store their value
 * and call redraw, which picks title, sign, lock and colours and then asks for a new layout,
 * because the title's width may have changed. A transparent button fills the view beneath the
 * other parts; these take no touches, so a tap on them still reaches it and ends in actionTap.
 */
#include "player/screens/EBFastButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <cmath>

EBFastButton::EBFastButton(const QRectF &frame)
    : View(frame)
{
    m_btnBackground = new Button;
    m_btnBackground->setBackgroundColor(Qt::transparent);
    m_imgvSign = new ImageView;
    m_imgvLock = new ImageView(Image::named(QStringLiteral("eb_lock")));
    m_lblTitle = new Label;
    m_lblTitle->setFont(QFont(QString(), 13));
    m_lblTitle->setTextColor(QColor(0x28, 0x9b, 0x62));
    m_lblTitle->setUserInteractionEnabled(false);
    m_imgvSign->setUserInteractionEnabled(false);
    m_imgvLock->setUserInteractionEnabled(false);
    addSubview(m_btnBackground);
    addSubview(m_imgvSign);
    addSubview(m_lblTitle);
    addSubview(m_imgvLock);
    m_btnBackground->addTarget(this, Control::TouchUpInside, [this](Control *sender) { actionTap(sender); });
    redraw();
}

EBFastButton::~EBFastButton() = default;

void EBFastButton::setButtonType(unsigned type)
{
    m_buttonType = type;
    redraw();
}

void EBFastButton::setStatus(unsigned status)
{
    m_status = status;
    redraw();
}

void EBFastButton::actionTap(QObject *)
{
    // The button underneath stays enabled at every status, so this test alone is what ignores taps
    // on a missing or locked neighbour.
    if (m_status == 2 && m_onTapBlock)
        m_onTapBlock(this);
}

void EBFastButton::redraw()
{
    const bool previous = m_buttonType == Previous;
    // The setter takes any unsigned number. One outside the enum leaves the title and the sign
    // empty instead of passing for Next.
    const bool known = m_buttonType == Previous || m_buttonType == Next;
    const QString title = previous ? QStringLiteral("上一个") : QStringLiteral("下一个");
    m_lblTitle->setText(known ? title : QString());
    m_btnBackground->setAccessibilityLabel(known ? title : QString());
    QString sign;
    if (known) {
        const QString colour = m_status == 0 ? QStringLiteral("gray") : QStringLiteral("green");
        sign = (previous ? QStringLiteral("eb_pre_") : QStringLiteral("eb_next_")) + colour;
    }
    m_imgvSign->setImage(sign.isEmpty() ? Image() : Image::named(sign));
    m_imgvLock->setHidden(m_status != 1);
    m_lblTitle->setTextColor(m_status == 0 ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x28, 0x9b, 0x62));
    setNeedsLayout();
}

void EBFastButton::layoutSubviews()
{
    const QRectF b = bounds();
    m_btnBackground->setFrame(b);
    const double sign = 20;
    // Rounded up with 2 to spare. In a button 120 wide a title of 39.4 becomes 42, the total is 66
    // and x is 27, so sign and title are centred as one group.
    const double titleWidth = std::ceil(m_lblTitle->sizeThatFits(b.size()).width()) + 2;
    const double total = sign + 4 + titleWidth;
    const double x = (b.width() - total) / 2;
    const double y = (b.height() - sign) / 2;
    // Next has its sign after the title and everything else has it before, so the two buttons
    // mirror each other.
    if (m_buttonType == Next) {
        m_lblTitle->setFrame(QRectF(x, 0, titleWidth, b.height()));
        m_imgvSign->setFrame(QRectF(x + titleWidth + 4, y, sign, sign));
    } else {
        m_imgvSign->setFrame(QRectF(x, y, sign, sign));
        m_lblTitle->setFrame(QRectF(x + sign + 4, 0, titleWidth, b.height()));
    }
    // Needs the sign's frame from above: the 12 by 12 lock is centred on the sign's top right
    // corner, wherever the type has put it.
    m_imgvLock->setFrame(QRectF(m_imgvSign->frame().right() - 6, y - 6, 12, 12));
}
