/*
 * Shows one centred label whose text is chosen by the birthday status; only the countdown uses the
 * day count and coloured text.
 */
#include "mine/screens/BirthdayWishFooterView.h"

#include "mine/screens/MineParts.h"
#include "platform/AttributedString.h"
#include "platform/ui/Label.h"

BirthdayWishFooterView::BirthdayWishFooterView()
{
    setFrame(QRectF(0, 0, 375, 44));
    m_lblContent = MineParts::label(QRectF(15, 0, 345, 44), 14, QColor(0x66, 0x66, 0x66));
    m_lblContent->setTextAlignment(Qt::AlignCenter);
    // The label stretches with the footer, so the 15-point margins at both sides stay (375 - 2 *
    // 15 = 345).
    m_lblContent->setAutoresizingMask(View::FlexibleWidth);
    addSubview(m_lblContent);
}

BirthdayWishFooterView::~BirthdayWishFooterView() = default;

void BirthdayWishFooterView::setupFooterWithBirthdayStatus(int status, int dayCount)
{
    switch (status) {
    case DaysLeft: {
        AttributedString text(QStringLiteral("距离您的生日还有%1天").arg(dayCount));
        // The count's first digit stands out.
        AttributedString::Attributes yellow;
        yellow.foregroundColor = QColor(255, 194, 0);
        // Eight characters, at 0 to 7, precede the count, so it starts at 8; rewording the
        // sentence means changing this offset.
        text.addAttributes(8, 1, yellow);
        m_lblContent->setAttributedText(text);
        break;
    }
    case WishesCame:
        m_lblContent->setText(QStringLiteral("快来看看收到的祝福吧"));
        break;
    case YearOlder:
        m_lblContent->setText(QStringLiteral("长大一岁咯,继续加油吧"));
        break;
    default:
        break;
    }
}
