/*
 * Lays pages side by side in a scroll view so that page i stands in the centre when the offset is
 * i times the page width. Each scroll comes back through pagesDidScroll, which tiles the pages
 * near the visible part, restyles them by distance and then works out the current page. Pages out
 * of reach go to a pool from which the data source may take them again. The page count is read
 * only in reloadData, so nothing shows until that has been called.
 */
#include "platform/ui/PagedFlowView.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

PagedFlowView::PagedFlowView(const QRectF &frame)
    : View(frame)
{
    setClipsToBounds(true);
    // The scrolling view spans the carousel so that the side pages show (a widget draws
    // nothing outside its parent); a drag comes to rest on a whole page by itself.
    m_scrollView = new ScrollView(bounds());
    m_scrollView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setAlwaysBounceHorizontal(true);
    addSubview(m_scrollView);
    // The handlers hold a guarded pointer, so a call that comes after the carousel is gone does
    // nothing.
    QPointer<PagedFlowView> self(this);
    ScrollView::Delegate scrolling;
    scrolling.didScroll = [self](ScrollView *) {
        if (self)
            self->pagesDidScroll();
    };
    scrolling.willEndDragging = [self](ScrollView *, const QPointF &, QPointF *target) {
        if (!self || !target)
            return;
        const double width = self->pageSize().width();
        // Moves the resting point to the nearest page: with 5 pages 200 wide, a target of 330 is
        // 1.65 pages and becomes 400, and one of 1100 is held at 800, the last page.
        if (width > 0 && self->m_pageCount > 0)
            target->setX(width * std::clamp(std::round(target->x() / width), 0.0, double(self->m_pageCount - 1)));
    };
    m_scrollView->setDelegate(this, scrolling);
    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *recognizer) {
        if (self)
            self->handleTap(recognizer->locationInView(self));
    });
    addGestureRecognizer(tap);
}

PagedFlowView::~PagedFlowView()
{
    // A pooled page without a superview has no parent view to delete it, so it is deleted here.
    // One that was placed in a view again is left to that view.
    for (const QPointer<View> &page : std::as_const(m_reusable)) {
        if (page && !page->superview())
            delete page.data();
    }
}

QSizeF PagedFlowView::pageSize() const
{
    if (const Delegate *delegate = m_delegate.live(); delegate && delegate->sizeForPageInFlowView)
        return delegate->sizeForPageInFlowView(const_cast<PagedFlowView *>(this));
    return bounds().size();
}

double PagedFlowView::sideInset() const
{
    // A view 320 wide with pages 200 wide leaves 60 on each side; a page wider than the view
    // leaves 0.
    return std::max(0.0, (bounds().width() - pageSize().width()) / 2);
}

void PagedFlowView::updateContentSize()
{
    const QSizeF size = pageSize();
    // With 5 such pages this is 120 + 1000 = 1120, so the largest offset is 1120 - 320 = 800, just
    // where page 4 is centred.
    m_scrollView->setContentSize(QSizeF(2 * sideInset() + size.width() * m_pageCount, bounds().height()));
}

void PagedFlowView::layoutSubviews()
{
    View::layoutSubviews();
    updateContentSize();
    tilePages();
}

void PagedFlowView::reloadData()
{
    // The old pages enter the pool before the data source is asked for new ones, so it can reuse
    // them at once.
    for (QPointer<View> &page : m_pages) {
        if (page) {
            page->removeFromSuperview();
            m_reusable.append(page);
        }
    }
    const DataSource *source = m_dataSource.live();
    m_pageCount = source && source->numberOfPagesInFlowView ? std::max(0, source->numberOfPagesInFlowView(this)) : 0;
    m_pages = QList<QPointer<View>>(m_pageCount);
    // Set before the offset goes back to 0, so that a scroll to the first page is not reported as
    // a page change.
    m_currentPageIndex = 0;
    updateContentSize();
    m_scrollView->setContentOffset(QPointF(0, 0));
    tilePages();
}

View *PagedFlowView::dequeueReusableCell()
{
    // An entry is null if its view was deleted while in the pool; such entries are dropped on the
    // way.
    while (!m_reusable.isEmpty()) {
        QPointer<View> page = m_reusable.takeLast();
        if (page)
            return page;
    }
    return nullptr;
}

View *PagedFlowView::pageAtIndex(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).data() : nullptr;
}

QPointF PagedFlowView::centerOfCurrentPage() const
{
    return bounds().center();
}

QRectF PagedFlowView::frameForPage(int index) const
{
    const QSizeF size = pageSize();
    // In the scroll view's content coordinates. Page 2 of the example starts at 60 + 400 = 460,
    // which at offset 400 shows at 60, in the centre.
    return QRectF(sideInset() + size.width() * index, (bounds().height() - size.height()) / 2, size.width(), size.height());
}

void PagedFlowView::scrollToPage(int index, bool animated)
{
    if (m_pageCount <= 0)
        return;
    const int page = std::clamp(index, 0, m_pageCount - 1);
    // Only the offset is set here; the current index follows in pagesDidScroll as the scroll view
    // reports its movement.
    m_scrollView->setContentOffset(QPointF(pageSize().width() * page, 0), animated);
}

void PagedFlowView::tilePages()
{
    const double width = pageSize().width();
    if (m_pageCount <= 0 || width <= 0)
        return;
    // The pages that meet the carousel's own bounds, a page either side to spare.
    const double offset = m_scrollView->contentOffset().x();
    // At offset 1000 with an inset of 60 and pages 200 wide, reach is 260 and indexes 3 to 8 are
    // kept, cut to the pages there are.
    const double reach = sideInset() + width;
    const int first = std::max(0, int(std::floor((offset - reach) / width)));
    const int last = std::min(m_pageCount - 1, int(std::ceil((offset + width + reach) / width)));
    for (int index = 0; index < m_pageCount; ++index) {
        QPointer<View> &page = m_pages[index];
        const bool wanted = index >= first && index <= last;
        if (!wanted && page) {
            page->removeFromSuperview();
            page->setTransform(QTransform());
            // `page` refers to the slot in m_pages, so it must be pooled before the slot is
            // cleared.
            m_reusable.append(page);
            page = nullptr;
        } else if (wanted && !page) {
            const DataSource *source = m_dataSource.live();
            View *made = source && source->cellForPageAtIndex ? source->cellForPageAtIndex(this, index) : nullptr;
            // The slot stays empty, and the next pass asks for this page again.
            if (!made)
                continue;
            // The data source may return a pooled view without dequeuing it; left in the pool, it
            // could be handed out a second time while shown.
            m_reusable.removeAll(made);
            // Pages pooled by reloadData still carry their side scale, so it is cleared before the
            // frame is set.
            made->setTransform(QTransform());
            made->setFrame(frameForPage(index));
            m_scrollView->addSubview(made);
            page = made;
        }
    }
    applySideLook();
}

void PagedFlowView::applySideLook()
{
    const double width = pageSize().width();
    if (width <= 0)
        return;
    const double offset = m_scrollView->contentOffset().x();
    for (int index = 0; index < m_pages.size(); ++index) {
        View *page = m_pages.at(index);
        if (!page)
            continue;
        // Distance from the centre in pages, capped at 1. Half a page away with a minimum scale of
        // 0.8, the scale is 1 - 0.5 * 0.2 = 0.9; alpha works the same way.
        const double distance = std::min(1.0, std::abs(width * index - offset) / width);
        page->setAlpha(1 - distance * (1 - m_minimumPageAlpha));
        const double scale = 1 - distance * (1 - m_minimumPageScale);
        page->setTransform(QTransform::fromScale(scale, scale));
    }
}

void PagedFlowView::pagesDidScroll()
{
    tilePages();
    const double width = pageSize().width();
    if (m_pageCount <= 0 || width <= 0)
        return;
    // The nearest page is current, so the index changes halfway: 290 / 200 rounds to 1, 310 / 200
    // to 2.
    const int index = std::clamp(int(std::lround(m_scrollView->contentOffset().x() / width)), 0, m_pageCount - 1);
    if (index == m_currentPageIndex)
        return;
    // Stored before the delegate is told, so currentPageIndex() already agrees inside its
    // callback.
    m_currentPageIndex = index;
    m_delegate.tell(&Delegate::didScrollToPageAtIndex, this, index);
}

void PagedFlowView::handleTap(const QPointF &point)
{
    const double width = pageSize().width();
    if (m_pageCount <= 0 || width <= 0)
        return;
    const QPointF inContent = convertPointTo(point, m_scrollView);
    // Rounding down matters in the left inset: a point at 30 gives -0.15 and so -1, which is
    // rejected, where plain truncation would give page 0. The frame test then drops taps above or
    // below a page lower than the view; it uses the full frame, not the shrunken look.
    const int index = int(std::floor((inContent.x() - sideInset()) / width));
    if (index < 0 || index >= m_pageCount || !frameForPage(index).contains(inContent))
        return;
    m_delegate.tell(&Delegate::didTapPageAtIndex, this, index);
}
