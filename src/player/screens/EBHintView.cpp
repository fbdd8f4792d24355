/*
 * Provides two dark strips with white text: one pairs a progress ring with a changeable message,
 * the other shows one fixed sentence. Both fall back to a size of 375 by 56 when created without a
 * usable frame, and the browser takes the strip height from the first one when it places them.
 */
#include "player/screens/EBHintView.h"

#include "platform/ui/Label.h"
#include "player/screens/RadialProgressView.h"

#include <cmath>

namespace {
const QColor kHintBackground(0, 0, 0, 190);
}

// QRectF counts as empty when either side is zero or less, and then the whole frame is replaced,
// position included: (0, 500, 320, 0) becomes (0, 0, 375, 56).
EBHintView::EBHintView(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 375, 56) : frame)
{
    setBackgroundColor(kHintBackground);
    m_vRadialProgress = new RadialProgressView;
    m_lblHintText = new Label;
    m_lblHintText->setTextColor(Qt::white);
    m_lblHintText->setFont(QFont(QString(), 15));
    addSubview(m_vRadialProgress);
    addSubview(m_lblHintText);
    applyLook();
}

EBHintView::~EBHintView() = default;

void EBHintView::applyLook()
{
    m_vRadialProgress->setSliceDividerHidden(true);
    m_vRadialProgress->setIncompletedColor(QColor(200, 200, 200));
    m_vRadialProgress->setCompletedColor(QColor(40, 155, 98));
}

void EBHintView::setHintText(const QString &text)
{
    m_lblHintText->setText(text);
}

void EBHintView::setHintCount(double count)
{
    applyLook();
    // Clamped first, since converting a negative double to unsigned is undefined in C++. A count
    // of -1 gives 0, and 2.7 is cut to 2.
    m_vRadialProgress->setProgressCounter(unsigned(std::max(0.0, count)));
}

void EBHintView::setHintTotal(double total)
{
    applyLook();
    m_vRadialProgress->setProgressTotal(unsigned(std::max(0.0, total)));
}

void EBHintView::layoutSubviews()
{
    const QRectF b = bounds();
    m_vRadialProgress->setFrame(QRectF(15, (b.height() - 32) / 2, 32, 32));
    // The text starts 10 after the ring, which ends at 47, and stops 15 before the right edge: at
    // a width of 375 it runs from 57 to 360.
    m_lblHintText->setFrame(QRectF(57, 0, b.width() - 72, b.height()));
}

EBHintUnlock::EBHintUnlock(const QRectF &frame)
    : View(frame.isEmpty() ? QRectF(0, 0, 375, 56) : frame)
{
    setBackgroundColor(kHintBackground);
    m_lblText = new Label;
    m_lblText->setTextColor(Qt::white);
    m_lblText->setFont(QFont(QString(), 15));
    m_lblText->setTextAlignment(Qt::AlignCenter);
    m_lblText->setText(QStringLiteral("恭喜完成本课件，下一个课件已解锁"));
    addSubview(m_lblText);
}

EBHintUnlock::~EBHintUnlock() = default;

void EBHintUnlock::layoutSubviews()
{
    m_lblText->setFrame(bounds().adjusted(15, 0, -15, 0));
}
