/*
 * Keeps a page count and a current page that stays inside it, and draws them as a centred row of
 * dots. Each change of either refreshes the spoken label and the drawing. Drawing and tapping both
 * take the row's width from sizeThatFits, so a tap is judged against the dot where it is drawn.
 */
#include "platform/ui/PageControl.h"

#include <QPainter>

#include <algorithm>

PageControl::PageControl(const QRectF &frame)
    : Control(frame)
{
    setBackgroundColor(Qt::transparent);
    speakPage();
}

// Pages count from 0 but are spoken from 1: index 2 of 5 reads "3/5". Without pages the label is
// empty.
void PageControl::speakPage()
{
    // Read out as the page among the pages, the way the dots show it.
    setAccessibilityLabel(m_numberOfPages > 0 ? QStringLiteral("%1/%2").arg(m_currentPage + 1).arg(m_numberOfPages)
                                              : QString());
}

PageControl::~PageControl() = default;

void PageControl::setNumberOfPages(int pages)
{
    m_numberOfPages = std::max(0, pages);
    // With no pages the upper bound is held at 0, since std::clamp needs bounds in order. Going
    // from 5 pages to 3 while on index 4 leaves index 2.
    m_currentPage = std::clamp(m_currentPage, 0, std::max(0, m_numberOfPages - 1));
    speakPage();
    setNeedsDisplay();
}

// Sends no ValueChanged; only a tap does.
void PageControl::setCurrentPage(int page)
{
    m_currentPage = std::clamp(page, 0, std::max(0, m_numberOfPages - 1));
    speakPage();
    setNeedsDisplay();
}

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_pageColor = color;
    setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentColor = color;
    setNeedsDisplay();
}

QSizeF PageControl::sizeThatFits(const QSizeF &) const
{
    // Gaps lie only between dots: 3 pages take 3 * 7 + 2 * 9 = 39 points. The inner max keeps the
    // gap count from being -1 with no pages.
    const double width = m_numberOfPages * kDotSize + std::max(0, m_numberOfPages - 1) * kDotSpacing;
    return QSizeF(width, kDotSize * 3);
}

void PageControl::drawRect(QPainter &painter, const QRectF &rect)
{
    Control::drawRect(painter, rect);
    if (m_numberOfPages <= 0)
        return;
    const QRectF area = bounds();
    const double width = sizeThatFits(area.size()).width();
    double x = area.center().x() - width / 2;
    const double y = area.center().y() - kDotSize / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_numberOfPages; ++page) {
        painter.setBrush(page == m_currentPage ? m_currentColor : m_pageColor);
        painter.drawEllipse(QRectF(x, y, kDotSize, kDotSize));
        x += kDotSize + kDotSpacing;
    }
}

void PageControl::touchesEnded(const Touch &touch)
{
    const double x = touch.locationInView(this).x();
    const double width = sizeThatFits(bounds().size()).width();
    // The centre of the current dot. In a control 100 wide with 3 pages the row starts at 30.5, so
    // the dot of page 1 is centred at 50: a tap at 49 goes back, one at 50 or beyond goes forward.
    const double currentX = bounds().center().x() - width / 2 + m_currentPage * (kDotSize + kDotSpacing) + kDotSize / 2;
    const int page = std::clamp(m_currentPage + (x < currentX ? -1 : 1), 0, std::max(0, m_numberOfPages - 1));
    const bool changes = page != m_currentPage;
    m_currentPage = page;
    // The new page is stored before the base class handles the touch, so whatever that sets off
    // reads the new page.
    Control::touchesEnded(touch);
    if (changes) {
        speakPage();
        setNeedsDisplay();
        sendActionsForControlEvents(ValueChanged);
    }
}
