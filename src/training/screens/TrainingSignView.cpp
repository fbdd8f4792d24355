/*
 * Lays attendance slots out side by side in a paging scroll view, with a page indicator beneath.
 * setSignings does the building: it reuses pages by position, drops the surplus, fills each page
 * and then scrolls to the opening one. Afterwards a swipe updates the indicator, a change of the
 * indicator scrolls the pages, and a page's delegate call moves both to the next slot. Page
 * positions are multiples of the view's width, and the order of the scroll view's subviews stands
 * for the order of the slots.
 */
#include "training/screens/TrainingSignView.h"

#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "toolkit/color/AppColor.h"
#include "training/data/TrainingSignModel.h"
#include "training/screens/TrainingSignItemView.h"

#include <cmath>

TrainingSignView::TrainingSignView(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(Qt::white);
}

TrainingSignView::~TrainingSignView()
{
    // The page's delegate is a plain pointer. Once it is cleared, a sign-in answer reaching a page
    // that is still alive finds null and does not call into this view.
    for (TrainingSignItemView *page : pages())
        page->delegate = nullptr;
}

void TrainingSignView::setSignings(const QList<std::shared_ptr<TrainingSignModel>> &signings)
{
    m_signings = signings;
    const QRectF area = bounds();
    QPointer<TrainingSignView> self(this);
    // One pager for the life of the view: a reload of the detail fills the pages it has again
    // and makes only those the slots outnumber.
    if (!m_scrollView) {
        m_scrollView = new ScrollView(area);
        m_scrollView->setAutoresizingMask(View::FlexibleWidth);
        m_scrollView->setPagingEnabled(true);
        m_scrollView->setShowsHorizontalScrollIndicator(false);
        m_scrollView->setShowsVerticalScrollIndicator(false);
        m_scrollView->setAccessibilityLabel(QStringLiteral("签到"));
        ScrollView::Delegate delegate;
        delegate.didEndDecelerating = [self](ScrollView *) {
            if (self)
                self->scrollViewDidEndDecelerating();
        };
        m_scrollView->setDelegate(this, delegate);
        // Index 0 puts the pager behind the indicator, which is added on top later.
        insertSubview(m_scrollView, 0);
    } else {
        m_scrollView->setFrame(area);
    }
    const double width = area.width();
    m_scrollView->setContentSize(QSizeF(double(signings.size()) * width, area.height()));
    // Taken before pages are removed or added, so that index i below means the page that stood at
    // i before this call.
    const QList<TrainingSignItemView *> kept = pages();
    // Pages going away may still get a sign-in answer; they tell nobody then.
    for (qsizetype i = signings.size(); i < kept.size(); ++i) {
        kept.at(i)->delegate = nullptr;
        kept.at(i)->removeFromSuperviewAndRelease();
    }
    m_openingPage = -1;
    for (qsizetype i = 0; i < signings.size(); ++i) {
        const QRectF frame(double(i) * width, 0, width, area.height());
        TrainingSignItemView *page = i < kept.size() ? kept.at(i) : nullptr;
        if (page) {
            page->setFrame(frame);
        } else {
            page = new TrainingSignItemView(frame);
            m_scrollView->addSubview(page);
        }
        page->trainId = trainId;
        page->setSign(signings.at(i));
        page->delegate = this;
        // The first open slot wins: statuses 1, 0, 0 open page 1. A null slot still gets a page
        // but is passed over here.
        if (m_openingPage < 0 && signings.at(i) && signings.at(i)->signStatus == 0)
            m_openingPage = int(i);
    }

    // The indicator is shown only for two slots or more.
    if (signings.size() >= 2) {
        if (!m_pageControl) {
            // Sits 30 above the bottom edge: a height of 137 puts it at y = 107.
            m_pageControl = new PageControl(QRectF(0, area.height() - 30, width, 20));
            m_pageControl->setAutoresizingMask(View::FlexibleWidth);
            m_pageControl->setPageIndicatorTintColor(AppColor::colorWithHexString(QStringLiteral("#e6e6e6")));
            m_pageControl->setCurrentPageIndicatorTintColor(AppColor::colorWithHexString(QStringLiteral("#34b87f")));
            m_pageControl->addTarget(this, Control::ValueChanged, [self](Control *) {
                if (self)
                    self->showPanelAtPageControl();
            });
            addSubview(m_pageControl);
        } else {
            m_pageControl->setFrame(QRectF(0, area.height() - 30, width, 20));
        }
        m_pageControl->setNumberOfPages(int(signings.size()));
    } else if (m_pageControl) {
        m_pageControl->removeFromSuperviewAndRelease();
        m_pageControl = nullptr;
    }
    // With no open slot the last page is chosen: statuses 1, 2 give page 1. An empty list gives
    // -1, and the offset then goes back to 0.
    if (m_openingPage < 0)
        m_openingPage = int(signings.size()) - 1;
    if (m_openingPage >= 0) {
        if (m_pageControl)
            m_pageControl->setCurrentPage(m_openingPage);
        m_scrollView->setContentOffset(QPointF(m_openingPage * width, 0), false);
    } else {
        m_scrollView->setContentOffset(QPointF(0, 0), false);
    }
}

QList<TrainingSignItemView *> TrainingSignView::pages() const
{
    QList<TrainingSignItemView *> result;
    if (!m_scrollView)
        return result;
    // The type check passes over other views the scroll view may hold.
    for (View *view : m_scrollView->subviews())
        if (auto *page = qobject_cast<TrainingSignItemView *>(view))
            result.append(page);
    return result;
}

void TrainingSignView::showPanelAtPageControl()
{
    if (!m_scrollView || !m_pageControl)
        return;
    m_scrollView->setContentOffset(QPointF(m_pageControl->currentPage() * m_scrollView->bounds().width(), 0), true);
}

void TrainingSignView::scrollViewDidEndDecelerating()
{
    if (!m_scrollView || !m_pageControl)
        return;
    const double width = m_scrollView->bounds().width();
    // At a width of 375 an offset of 750 gives page 2. The width is tested first because a
    // division by zero would give no usable page number.
    if (width > 0)
        m_pageControl->setCurrentPage(int(std::floor(m_scrollView->contentOffset().x() / width)));
}

void TrainingSignView::trainingSignItemViewDidChangeStatusOfSign(TrainingSignItemView *,
                                                                 const std::shared_ptr<TrainingSignModel> &sign)
{
    // Finds the slot by pointer, not by content. A slot that is no longer in the list, or is the
    // last one, moves nothing: with 3 slots, index 2 stops here.
    const qsizetype index = m_signings.indexOf(sign);
    if (index < 0 || index + 1 >= m_signings.size() || !m_scrollView)
        return;
    // A slot that changed back to open (0) keeps its page in view.
    if (sign->signStatus != 1 && sign->signStatus != 2)
        return;
    if (m_pageControl)
        m_pageControl->setCurrentPage(int(index + 1));
    m_scrollView->setContentOffset(QPointF((index + 1) * m_scrollView->bounds().width(), 0), true);
}
