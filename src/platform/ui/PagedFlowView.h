#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <QList>
#include <QPointer>
#include <QSizeF>

#include <functional>

class ScrollView;

// A carousel of pages of one size, one page at a time in the centre with its neighbours
// showing at the sides: the side pages fade and shrink by their distance from the centre
// down to the minimum alpha and scale. Pages come from the data source, which may reuse a
// page the carousel hands back (`dequeueReusableCell`); the delegate gives the page size and
// hears which page is current and which was tapped.
class PagedFlowView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagedFlowView)

public:
    struct DataSource
    {
        std::function<int(PagedFlowView *)> numberOfPagesInFlowView;
        std::function<View *(PagedFlowView *, int)> cellForPageAtIndex;
    };
    // Optional operations; an empty one does not answer.
    struct Delegate
    {
        std::function<QSizeF(PagedFlowView *)> sizeForPageInFlowView;
        std::function<void(PagedFlowView *, int)> didScrollToPageAtIndex;
        std::function<void(PagedFlowView *, int)> didTapPageAtIndex;
    };

    explicit PagedFlowView(const QRectF &frame = QRectF());
    ~PagedFlowView() override;

    // The operations apply while `owner` lives.
    void setDataSource(QObject *owner, const DataSource &dataSource) { m_dataSource.set(owner, dataSource); }
    void setDelegate(QObject *owner, const Delegate &delegate) { m_delegate.set(owner, delegate); }

    double minimumPageAlpha() const { return m_minimumPageAlpha; }
    void setMinimumPageAlpha(double alpha) { m_minimumPageAlpha = alpha; }
    double minimumPageScale() const { return m_minimumPageScale; }
    void setMinimumPageScale(double scale) { m_minimumPageScale = scale; }

    // Asks the data source again and shows the first page.
    void reloadData();
    // Turns to the page (held inside the pages), animated.
    void scrollToPage(int index, bool animated = true);
    int currentPageIndex() const { return m_currentPageIndex; }
    int numberOfPages() const { return m_pageCount; }
    // A page the carousel no longer shows, or none.
    View *dequeueReusableCell();

    ScrollView *scrollView() const { return m_scrollView; }
    // The page shown for an index, or none when it is not on screen.
    View *pageAtIndex(int index) const;
    // The current page's centre in this view's coordinates, where a tap selects it.
    QPointF centerOfCurrentPage() const;

protected:
    void layoutSubviews() override;

private:
    QSizeF pageSize() const;
    // Room before the first page and after the last, so that either can stand in the centre.
    double sideInset() const;
    QRectF frameForPage(int index) const;
    void updateContentSize();
    void tilePages();
    void applySideLook();
    void pagesDidScroll();
    void handleTap(const QPointF &point);

    GuardedDelegate<DataSource> m_dataSource;
    GuardedDelegate<Delegate> m_delegate;
    QPointer<ScrollView> m_scrollView;
    QList<QPointer<View>> m_pages;
    QList<QPointer<View>> m_reusable;
    double m_minimumPageAlpha = 1;
    double m_minimumPageScale = 1;
    int m_pageCount = 0;
    int m_currentPageIndex = 0;
};
