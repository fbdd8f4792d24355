/*
 * Shows a list of advertisements in a paging scroll view and moves it on with one-shot timers.
 * setAds builds the plain layout and starts the timer; setIsLoop(true) then converts that layout
 * by adding a copy at each end, so it comes after setAds. Each timer firing runs scrollNext, which
 * starts the slide and the next timer, and the end of the slide moves the dot. In between,
 * m_arriving holds the advertisement on its way. With the copies in place, scroll view page p
 * shows advertisement p - 1.
 */
#include "home/screens/AdView.h"

#include "toolkit/image/ImageViewLoading.h"

#include "home/screens/AdViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Timer.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageScale.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

AdView::AdView(const QRectF &frame, bool fromLayout)
    : View(frame)
{
    setClipsToBounds(true);
    // Set before setAds runs, which reads it to decide whether to make the close button.
    m_allowManualClose = !fromLayout;
    if (!fromLayout)
        setBackgroundColor(Qt::black);
}

AdView::~AdView() = default;

double AdView::pageWidth() const
{
    return m_scrollView ? m_scrollView->bounds().width() : bounds().width();
}

// Counts scroll view pages, copies included, and rounds down: at width 375 an offset of 700 is
// 1.87 pages and gives page 1.
int AdView::scrollPage() const
{
    const double width = pageWidth();
    if (!m_scrollView || width <= 0)
        return 0;
    return int(std::floor(m_scrollView->contentOffset().x() / width));
}

// The dot is the record of the current advertisement. During a timed slide it still names the one
// being left, which is why resumeLoop and scrollNext look at m_arriving first.
int AdView::currentPage() const
{
    return m_pageControl ? m_pageControl->currentPage() : 0;
}

QList<Control *> AdView::adControls()
{
    QList<Control *> controls;
    if (!m_scrollView)
        return controls;
    for (int page = 0; page < pageCount(); ++page)
        makePage(page);
    for (View *view : m_scrollView->subviews()) {
        if (auto *control = qobject_cast<Control *>(view))
            controls.append(control);
    }
    // Subviews lie in the order their pages were made, which can differ from the list's order, so
    // the tag (the list index) decides.
    std::sort(controls.begin(), controls.end(), [](Control *a, Control *b) { return a->tag() < b->tag(); });
    return controls;
}

// The delegate is held as a QObject, so a cross-cast finds the interface. The result is null when
// the object is gone or does not implement it, and callers must check.
AdViewDelegate *AdView::adDelegate() const
{
    return dynamic_cast<AdViewDelegate *>(m_delegate.data());
}

ImageView *AdView::ensureBackgroundView()
{
    if (!m_backgroundView) {
        m_backgroundView = new ImageView(bounds());
        m_backgroundView->setContentMode(ContentMode::ScaleToFill);
        m_backgroundView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
        // Index 0 puts the picture behind the carousel even when it is made after the scroll view.
        insertSubview(m_backgroundView, 0);
    }
    return m_backgroundView;
}

void AdView::setBackgroundImage(const Image &image)
{
    m_backgroundImage = image;
    ensureBackgroundView()->setImage(image);
}

ImageView *AdView::makeAdImageView(const AdModel::Ptr &ad, const QRectF &frame, const Image &placeholder)
{
    auto *imageView = new ImageView(frame);
    imageView->setContentMode(ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    // A null entry in the list gives an empty URL instead of a null dereference.
    ImageViewLoading::setImageWithURL(imageView, QUrl(ad ? ad->adImageUrl : QString()), placeholder);
    return imageView;
}

void AdView::setAds(const QList<AdModel::Ptr> &ads)
{
    m_ads = ads;
    if (m_backgroundView)
        m_backgroundView->setImage(Image());
    // A list set again replaces what the last one built.
    if (m_scrollView)
        m_scrollView->removeFromSuperviewAndRelease();
    if (m_pageControl)
        m_pageControl->removeFromSuperviewAndRelease();

    const double width = bounds().width();
    const double height = bounds().height();
    const int count = int(m_ads.size());
    m_hasCopies = false;
    m_arriving = -1;
    m_madePages = QList<bool>(count, false);
    m_scrollView = new ScrollView(bounds());
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setAccessibilityLabel(QStringLiteral("广告"));
    m_scrollView->setContentSize(QSizeF(count * width, height));
    // The scroll view's callbacks hold the carousel weakly, so one that arrives after its
    // destruction does nothing.
    QPointer<AdView> self(this);
    ScrollView::Delegate events;
    events.willBeginDragging = [self](ScrollView *) {
        if (self)
            self->scrollViewWillBeginDragging();
    };
    events.didEndDecelerating = [self](ScrollView *) {
        if (self)
            self->scrollViewDidEndDecelerating();
    };
    events.didEndScrollingAnimation = [self](ScrollView *) {
        if (self)
            self->scrollViewDidEndScrollingAnimation();
    };
    events.didScroll = [self](ScrollView *scrollView) {
        if (self)
            self->makePagesNear(scrollView->contentOffset().x());
    };
    m_scrollView->setDelegate(this, events);

    m_placeholder = m_defaultImage.isNull() ? Image() : ImageScale::scaleToSize(m_defaultImage, bounds().size());
    // Makes pages 0 and 1; the request for page -1 is ignored by makePage. It needs m_scrollView,
    // m_madePages and m_placeholder, so those are set above.
    makePagesNear(0);
    addSubview(m_scrollView);

    m_pageControl = new PageControl(QRectF(0, height - kPageControlHeight, width, kPageControlHeight));
    m_pageControl->setAutoresizingMask(FlexibleWidth);
    m_pageControl->setPageIndicatorTintColor(AppColor::colorWithHexString(QStringLiteral("#e6e6e6")));
    m_pageControl->setCurrentPageIndicatorTintColor(AppColor::colorWithHexString(QStringLiteral("#34b87f")));
    m_pageControl->setNumberOfPages(count);
    m_pageControl->addTarget(this, Control::ValueChanged, [this](Control *) { showPanelAtPageControl(); });
    // A single advertisement gets a page control too, unseen, because scrollNext and
    // settleOnScrolledPage read and write the current page through it.
    if (count >= 2)
        addSubview(m_pageControl);

    if (m_allowManualClose && !m_closeButton) {
        m_closeButton = new Button(QRectF(width - 80, 30, 80, 40));
        m_closeButton->setAutoresizingMask(FlexibleLeftMargin | FlexibleRightMargin);
        m_closeButton->setBackgroundColor(Qt::transparent);
        m_closeButton->setTitle(QStringLiteral("关闭"));
        m_closeButton->titleLabel()->setFont(Font::systemFont(14));
        m_closeButton->addTarget(this, Control::TouchUpInside, [this](Control *) { closeAd(); });
        addSubview(m_closeButton);
    }
    resumeLoop();
}

void AdView::setIsLoop(bool isLoop)
{
    if (m_isLoop == isLoop)
        return;
    m_isLoop = isLoop;
    const int count = int(m_ads.size());
    // Turning looping off leaves a looping layout as it is, and turning it on again keeps it.
    if (!m_isLoop || count < 2 || !m_scrollView || m_hasCopies)
        return;
    const double width = pageWidth();
    const double height = m_scrollView->bounds().height();
    // Frees page 0 for the copy of the last advertisement. Three advertisements at width 375 go
    // from 1125 wide to 1875, and the first moves from x 0 to 375. Pages not made yet need no
    // shift, since makePage works out their place from m_hasCopies.
    for (View *view : m_scrollView->subviews()) {
        QRectF frame = view->frame();
        frame.translate(width, 0);
        view->setFrame(frame);
    }
    m_hasCopies = true;
    // Keeps the flags in step with the shifted pages: one new entry at each end, both still to be
    // made.
    m_madePages.prepend(false);
    m_madePages.append(false);
    m_scrollView->setContentSize(QSizeF((count + 2) * width, height));
    m_scrollView->setContentOffset(QPointF(width, 0), false);
    makePagesNear(width);
}

int AdView::pageCount() const
{
    return int(m_madePages.size());
}

// Builds a page once and ignores numbers outside the layout, so makePagesNear can ask past either
// end without checking.
void AdView::makePage(int page)
{
    if (!m_scrollView || page < 0 || page >= pageCount() || m_madePages.at(page))
        return;
    m_madePages[page] = true;
    const int count = int(m_ads.size());
    const double width = pageWidth();
    const QRectF frame(page * width, 0, width, m_scrollView->bounds().height());
    // The copies are pictures only: a tap on them does nothing.
    if (m_hasCopies && (page == 0 || page == count + 1)) {
        m_scrollView->addSubview(makeAdImageView(page == 0 ? m_ads.last() : m_ads.first(), frame, m_defaultImage));
        return;
    }
    // With copies, scroll view page 2 is list entry 1; without them it is entry 2.
    const int index = m_hasCopies ? page - 1 : page;
    m_scrollView->addSubview(makeAdImageView(m_ads.at(index), frame, m_placeholder));
    // The control is added after the picture so that it lies over it and takes the tap. Its tag is
    // the list index that selectAd hands to the delegate.
    auto *tap = new Control(frame);
    tap->setTag(index);
    tap->setAccessibilityLabel(QStringLiteral("广告%1").arg(index + 1));
    tap->addTarget(this, Control::TouchUpInside, [this](Control *sender) { selectAd(sender); });
    m_scrollView->addSubview(tap);
}

// At width 375 an offset of 500 lies between pages 1 and 2, so pages 0 to 3 are made. The
// neighbours are then ready before the next movement shows them.
void AdView::makePagesNear(double offset)
{
    const double width = pageWidth();
    if (width <= 0)
        return;
    const int first = int(std::floor(offset / width)) - 1;
    const int last = int(std::ceil(offset / width)) + 1;
    for (int page = first; page <= last; ++page)
        makePage(page);
}

void AdView::pauseLoop()
{
    if (m_timer)
        m_timer->invalidate();
    // Must be cleared, because startTimerFor does nothing while a timer is set.
    m_timer = nullptr;
}

void AdView::resumeLoop()
{
    startTimerFor(m_arriving >= 0 ? m_arriving : currentPage());
}

// Keeps to one timer at a time: a running one is left alone, so callers that want a fresh duration
// call pauseLoop first. Lists of fewer than two never get a timer.
void AdView::startTimerFor(int index)
{
    if (m_timer || m_ads.size() < 2)
        return;
    const AdModel::Ptr &ad = m_ads.at(std::clamp(index, 0, int(m_ads.size()) - 1));
    // A missing, zero or negative duration moves on at the next turn.
    const double interval = ad ? std::max(0.0, ad->timeInterval) : 0.0;
    QPointer<AdView> self(this);
    m_timer = Timer::scheduled(interval, false, this, [self](Timer *) {
        if (!self)
            return;
        // Forgotten before the step, so that pauseLoop inside scrollNext does not invalidate the
        // timer whose callback is running.
        self->m_timer = nullptr;
        self->scrollNext();
    });
}

// Takes a scroll view page, not a list index; callers add 1 for the leading copy when looping.
void AdView::jumpTo(int page, bool animated)
{
    if (!m_scrollView)
        return;
    // The destination is ready before the move starts, wherever it lies.
    makePagesNear(page * pageWidth());
    m_scrollView->setContentOffset(QPointF(page * pageWidth(), 0), animated);
}

void AdView::scrollNext()
{
    const int count = int(m_ads.size());
    if (!m_pageControl || count == 0)
        return;
    // A move under way counts as made: the timer may fire again before the slide has come.
    const int page = m_arriving >= 0 ? m_arriving : m_pageControl->currentPage();
    // Looping over three advertisements, going on from index 0 slides to page 2, which shows index
    // 1. From index 2 it slides to page 4, the copy of the first, and next becomes 0.
    const int loop = m_isLoop ? 1 : 0;
    int next = page + 1;
    if (page < count - 1) {
        jumpTo(page + 1 + loop, true);
    } else if (!m_isLoop) {
        // The last advertisement stays until the user moves the carousel.
        pauseLoop();
        return;
    } else {
        next = 0;
        jumpTo(count + 1, true);
    }
    m_arriving = next;
    // The dot moves when the slide has come (scrollViewDidEndScrollingAnimation): on a busy
    // start-up the slide may take a while, and a dot ahead of it names a slide not shown.
    pauseLoop();
    startTimerFor(next);
}

// From here the dot names the current advertisement again. The timer is left alone, since it was
// started together with the slide.
void AdView::scrollViewDidEndScrollingAnimation()
{
    m_arriving = -1;
    settleOnScrolledPage();
}

// With three advertisements looping, page 2 sets dot 1. Page 0 sets dot 2 and jumps to page 3, and
// page 4 sets dot 0 and jumps to page 1. The jumps are not animated because both pages show the
// same picture.
bool AdView::settleOnScrolledPage()
{
    const int count = int(m_ads.size());
    if (!m_pageControl || count == 0)
        return false;
    const int page = scrollPage();
    if (!m_isLoop || count < 2) {
        m_pageControl->setCurrentPage(page);
    } else if (page == 0) {
        // The copies at the ends of a loop stand for the last and the first advertisement.
        m_pageControl->setCurrentPage(count - 1);
        jumpTo(count, false);
    } else if (page >= count + 1) {
        m_pageControl->setCurrentPage(0);
        jumpTo(1, false);
    } else {
        m_pageControl->setCurrentPage(page - 1);
    }
    return true;
}

void AdView::scrollViewWillBeginDragging()
{
    // The drag takes over the move; where it ends names the advertisement.
    m_arriving = -1;
    pauseLoop();
}

void AdView::scrollViewDidEndDecelerating()
{
    if (!settleOnScrolledPage())
        return;
    resumeLoop();
}

// The page control already holds the page the user chose. Clearing m_arriving makes resumeLoop use
// that page, and pausing first gives it its full duration.
void AdView::showPanelAtPageControl()
{
    m_arriving = -1;
    pauseLoop();
    resumeLoop();
    const int loop = m_isLoop && m_ads.size() >= 2 ? 1 : 0;
    jumpTo(currentPage() + loop, true);
}

void AdView::selectAd(Control *sender)
{
    if (!sender)
        return;
    if (AdViewDelegate *delegate = adDelegate())
        delegate->adView(this, sender->tag());
}

// Stops the timer even without a delegate. The carousel does not remove itself; that is left to
// the delegate, which is looked up again after the delay because it is held weakly and may have
// gone meanwhile.
void AdView::closeAd()
{
    pauseLoop();
    if (!adDelegate())
        return;
    QPointer<AdView> self(this);
    Delayed::performAfter(this, kCloseDelay, [self] {
        if (!self)
            return;
        if (AdViewDelegate *delegate = self->adDelegate())
            delegate->didCloseAdView(self);
    });
}

// Keeps the delegate but turns looping and manual closing off, so an owner that rebuilds has to
// set both again.
void AdView::reset()
{
    pauseLoop();
    m_isLoop = false;
    m_allowManualClose = false;
    m_defaultImage = Image();
    m_backgroundImage = Image();
    for (View *view : subviews())
        view->removeFromSuperviewAndRelease();
    m_ads.clear();
    m_madePages.clear();
    m_hasCopies = false;
    m_arriving = -1;
}

ScrollView *AdView::scrollView() const
{
    return m_scrollView;
}

PageControl *AdView::pageControl() const
{
    return m_pageControl;
}

// Null until setAds has run with manual closing allowed.
Button *AdView::closeButton() const
{
    return m_closeButton;
}

ImageView *AdView::backgroundView() const
{
    return m_backgroundView;
}
