#pragma once

#include "platform/ui/Control.h"

#include <QColor>

// A row of dots, one per page, the current one in its own colour. Touches may be turned
// off, so that only the content it follows changes the page.
class PageControl : public Control
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageControl)

public:
    explicit PageControl(const QRectF &frame = QRectF());
    ~PageControl() override;

    int numberOfPages() const { return m_numberOfPages; }
    // Never below 0; the current page follows into range.
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    // Clamped into the pages there are.
    void setCurrentPage(int page);
    QColor pageIndicatorTintColor() const { return m_pageColor; }
    void setPageIndicatorTintColor(const QColor &color);
    QColor currentPageIndicatorTintColor() const { return m_currentColor; }
    void setCurrentPageIndicatorTintColor(const QColor &color);

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void drawRect(QPainter &painter, const QRectF &rect) override;
    // With touches on, a tap left or right of the current dot moves one page and sends
    // ValueChanged.
    void touchesEnded(const Touch &touch) override;

private:
    void speakPage();

    static constexpr double kDotSize = 7;
    static constexpr double kDotSpacing = 9;

    int m_numberOfPages = 0;
    int m_currentPage = 0;
    QColor m_pageColor = QColor(255, 255, 255, 90);
    QColor m_currentColor = Qt::white;
};
