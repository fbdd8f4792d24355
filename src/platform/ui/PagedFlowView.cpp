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
    m_scrollView = new ScrollView;
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setClipsToBounds(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    addSubview(m_scrollView);
    QPointer<PagedFlowView> self(this);
    ScrollView::Delegate scrolling;
    scrolling.didScroll = [self](ScrollView *) {
        if (self)
            self->pagesDidScroll();
    };
    m_scrollView->setDelegate(this, scrolling);
    // The side pages lie outside the paging view, so the whole carousel takes the taps.
    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *recognizer) {
        if (self)
            self->handleTap(recognizer->locationInView(self));
    });
    addGestureRecognizer(tap);
}

PagedFlowView::~PagedFlowView()
{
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

void PagedFlowView::layoutSubviews()
{
    View::layoutSubviews();
    const QSizeF size = pageSize();
    const QRectF paging((bounds().width() - size.width()) / 2, (bounds().height() - size.height()) / 2,
                        size.width(), size.height());
    if (m_scrollView->frame() != paging) {
        m_scrollView->setFrame(paging);
        m_scrollView->setContentSize(QSizeF(size.width() * m_pageCount, size.height()));
        m_scrollView->setContentOffset(QPointF(size.width() * m_currentPageIndex, 0));
    }
    tilePages();
}

void PagedFlowView::reloadData()
{
    for (QPointer<View> &page : m_pages) {
        if (page) {
            page->removeFromSuperview();
            m_reusable.append(page);
        }
    }
    const DataSource *source = m_dataSource.live();
    m_pageCount = source && source->numberOfPagesInFlowView ? std::max(0, source->numberOfPagesInFlowView(this)) : 0;
    m_pages = QList<QPointer<View>>(m_pageCount);
    m_currentPageIndex = 0;
    const QSizeF size = pageSize();
    m_scrollView->setContentSize(QSizeF(size.width() * m_pageCount, size.height()));
    m_scrollView->setContentOffset(QPointF(0, 0));
    setNeedsLayout();
    layoutIfNeeded();
    tilePages();
}

View *PagedFlowView::dequeueReusableCell()
{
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

void PagedFlowView::scrollToPage(int index, bool animated)
{
    if (m_pageCount <= 0)
        return;
    const int page = std::clamp(index, 0, m_pageCount - 1);
    m_scrollView->setContentOffset(QPointF(pageSize().width() * page, 0), animated);
}

void PagedFlowView::tilePages()
{
    const double width = pageSize().width();
    if (m_pageCount <= 0 || width <= 0)
        return;
    // The pages that meet the carousel's own bounds, a page either side to spare.
    const double offset = m_scrollView->contentOffset().x();
    const double reach = (bounds().width() - width) / 2 + width;
    const int first = std::max(0, int(std::floor((offset - reach) / width)));
    const int last = std::min(m_pageCount - 1, int(std::ceil((offset + width + reach) / width)));
    for (int index = 0; index < m_pageCount; ++index) {
        QPointer<View> &page = m_pages[index];
        const bool wanted = index >= first && index <= last;
        if (!wanted && page) {
            page->removeFromSuperview();
            page->setTransform(QTransform());
            m_reusable.append(page);
            page = nullptr;
        } else if (wanted && !page) {
            const DataSource *source = m_dataSource.live();
            View *made = source && source->cellForPageAtIndex ? source->cellForPageAtIndex(this, index) : nullptr;
            if (!made)
                continue;
            m_reusable.removeAll(made);
            made->setTransform(QTransform());
            made->setFrame(QRectF(width * index, 0, width, pageSize().height()));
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
    const int index = std::clamp(int(std::lround(m_scrollView->contentOffset().x() / width)), 0, m_pageCount - 1);
    if (index == m_currentPageIndex)
        return;
    m_currentPageIndex = index;
    m_delegate.tell(&Delegate::didScrollToPageAtIndex, this, index);
}

void PagedFlowView::handleTap(const QPointF &point)
{
    const double width = pageSize().width();
    if (m_pageCount <= 0 || width <= 0)
        return;
    const QPointF inContent = convertPointTo(point, m_scrollView);
    const int index = int(std::floor(inContent.x() / width));
    if (index < 0 || index >= m_pageCount || inContent.y() < 0 || inContent.y() > pageSize().height())
        return;
    m_delegate.tell(&Delegate::didTapPageAtIndex, this, index);
}
