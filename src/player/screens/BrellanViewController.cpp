/*
 * Puts the page view inside a zooming scroll view, acts as its data source and delegate, and
 * decides what taps and rotation do. At scale 1 the page view handles its own touches for turning;
 * once zoom begins the tiled layers take over the drawing and turns are blocked until the scale is
 * back at 1. A single tap is held back until a double tap can be ruled out, then toggles the
 * navigation bar. Rotation switches between one page and two facing pages.
 */
#include "player/screens/BrellanViewController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Window.h"
#include "player/screens/BrellanView.h"

#include <algorithm>
#include <cmath>

BrellanViewController::BrellanViewController(QObject *parent)
    : ViewController(parent)
    , m_brellanView(new BrellanView)
    , m_brellanScrollView(new ScrollView)
    , m_singleTapDelay(new QObject(this))
{
    m_brellanScrollView->addSubview(m_brellanView.data());
}

BrellanView *BrellanViewController::brellanView() const
{
    return m_brellanView;
}

ScrollView *BrellanViewController::brellanScrollView() const
{
    return m_brellanScrollView;
}

BrellanViewController::~BrellanViewController()
{
    // This object is the data source that worker renders call. Clearing it waits for them to end,
    // so none reaches a half-destroyed controller if the view outlives it.
    if (m_brellanView)
        m_brellanView->setDataSource(nullptr);
    // Never shown: the scroll view has no owner but us.
    if (m_brellanScrollView && !m_brellanScrollView->superview())
        delete m_brellanScrollView;
}

void BrellanViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    View *root = view();
    root->setBackgroundColor(Qt::gray);
    m_brellanScrollView->setFrame(root->bounds());
    m_brellanScrollView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_brellanScrollView->setMinimumZoomScale(1.0);
    m_brellanScrollView->setMaximumZoomScale(kMaximumZoom);
    m_brellanScrollView->setShowsHorizontalScrollIndicator(false);
    m_brellanScrollView->setShowsVerticalScrollIndicator(false);
    m_brellanScrollView->setScrollsToTop(false);
    m_brellanScrollView->setContentMode(View::ContentMode::Redraw);
    m_brellanScrollView->setBackgroundColor(Qt::transparent);
    m_brellanScrollView->setDelegate(this, ScrollView::Delegate{
                                               .didScroll = {},
                                               .willBeginDragging = {},
                                               .willEndDragging = {},
                                               .didEndDragging = {},
                                               .willBeginDecelerating = {},
                                               .didEndDecelerating = {},
                                               .didEndScrollingAnimation = {},
                                               .viewForZooming = [this](ScrollView *) -> View * { return m_brellanView; },
                                               .willBeginZooming =
                                                   [this](ScrollView *scroll, View *) {
                                                       // Only a zoom that starts from the unzoomed state
                                                       // switches the tiles on; a pinch while zoomed leaves
                                                       // them as they are. The 1e-6 absorbs rounding in the
                                                       // scale.
                                                       if (scroll->zoomScale() <= 1.0 + 1e-6)
                                                           m_brellanView->setZoomActive(true);
                                                   },
                                               .didZoom = {},
                                               .didEndZooming =
                                                   [this](ScrollView *, View *, double scale) {
                                                       // Back at scale 1 the page pictures are sharp enough
                                                       // again, and the page view accepts turns once more.
                                                       if (scale <= 1.0 + 1e-6)
                                                           m_brellanView->setZoomActive(false);
                                                   },
                                           });
    m_brellanView->setFrame(m_brellanScrollView->bounds());
    m_brellanScrollView->setContentSize(m_brellanScrollView->bounds().size());
    root->addSubview(m_brellanScrollView);
    // Set before reloadData() at the end, which asks the source for the page count and the first
    // pictures.
    m_brellanView->setDataSource(this);
    m_brellanView->setDelegate(this);

    auto *singleTap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        // Waits for a second tap; a double tap calls it off.
        const QPointF point = recognizer->locationInView(nullptr);
        // The tap's time is a second guard besides cancelling the delay. A tap at 10.0 followed by
        // a double tap at 10.2 is dropped, and so is one with the same time as the double tap,
        // because the comparison is strict.
        const double at = Clock::current()->now();
        Delayed::performAfter(m_singleTapDelay, TouchRouter::multipleTapInterval, [this, point, at] {
            if (m_lastDoubleTapTime < at)
                handleSingleTap(point);
        });
    });
    auto *doubleTap = new TapGestureRecognizer(this, [this](GestureRecognizer *recognizer) {
        m_lastDoubleTapTime = Clock::current()->now();
        Delayed::cancelPending(m_singleTapDelay);
        handleDoubleTap(recognizer->locationInView(m_brellanScrollView));
    });
    doubleTap->setNumberOfTapsRequired(2);
    for (TapGestureRecognizer *tap : {singleTap, doubleTap}) {
        // The page view turns pages on the same touches.
        tap->setCancelsTouchesInView(false);
        m_brellanScrollView->addGestureRecognizer(tap);
    }
    m_brellanView->reloadData();
}

void BrellanViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    setEdgesForExtendedLayout(EdgeAll);
    setAutomaticallyAdjustsScrollViewInsets(false);
    m_brellanScrollView->setContentSize(m_brellanScrollView->bounds().size());
}

void BrellanViewController::viewDidLayoutSubviews()
{
    ViewController::viewDidLayoutSubviews();
    // While zoomed, the frames and content size belong to the zoom; setting them to the plain
    // bounds would upset the scale and the scroll position.
    if (m_brellanScrollView->zoomScale() > 1.0 + 1e-6)
        return;
    m_brellanScrollView->setFrame(view()->bounds());
    m_brellanView->setFrame(m_brellanScrollView->bounds());
    m_brellanScrollView->setContentSize(m_brellanScrollView->bounds().size());
    // Layout runs now, so the page size and the pictures already fit the new bounds when this
    // returns.
    m_brellanView->layoutIfNeeded();
}

void BrellanViewController::jumpToHome()
{
    m_brellanView->jumpToHome();
}

void BrellanViewController::startPageAtIndex(unsigned index)
{
    m_brellanView->startPageAtIndex(index);
}

// Toggles the navigation bar for taps in the middle of the window. In a window 400 wide that means
// x above 80 and below 280; the outer parts are left to page turning. A width of 0 gives ratio 0
// and is ignored.
void BrellanViewController::handleSingleTap(const QPointF &pointInWindow)
{
    Window *window = view()->hostWindow();
    const double width = window ? window->bounds().width() : view()->bounds().width();
    const double ratio = width > 0 ? pointInWindow.x() / width : 0;
    if (ratio <= 0.2 || ratio >= 0.7)
        return;
    if (NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(!navigation->isNavigationBarHidden(), true);
}

// Gives the scale at which the page fills the box, provided their shapes nearly agree; otherwise,
// or when either is empty, the minimum. A box of 800 by 1200 over a page of 400 by 600 has the
// same ratio and gives 2, which is then held within the zoom limits.
double BrellanViewController::initialZoomScale() const
{
    const QSizeF box = m_brellanScrollView->bounds().size();
    const QSizeF page = m_brellanView->bounds().size();
    const double minimum = m_brellanScrollView->minimumZoomScale();
    if (box.isEmpty() || page.isEmpty())
        return minimum;
    const double boxRatio = box.width() / box.height();
    const double pageRatio = page.width() / page.height();
    if (std::abs(boxRatio - pageRatio) >= kAspectTolerance)
        return minimum;
    const double fill = std::max(box.width() / page.width(), box.height() / page.height());
    return std::clamp(fill, minimum, m_brellanScrollView->maximumZoomScale());
}

void BrellanViewController::handleDoubleTap(const QPointF &point)
{
    // A turn under way ends now: its lock goes and its index is kept.
    m_brellanView->finishPendingTurn();
    ScrollView *scroll = m_brellanScrollView;
    const double scale = scroll->zoomScale();
    // Any scale other than the two resting ones counts as zoomed in, so the double tap goes back
    // to the minimum.
    if (!qFuzzyCompare(scale, scroll->minimumZoomScale()) && !qFuzzyCompare(scale, initialZoomScale())) {
        scroll->setZoomScale(scroll->minimumZoomScale(), true);
        return;
    }
    // Zooms to the middle of the allowed range. With limits of 1 and 4 the target is 2.5, and a
    // viewport 500 wide asks for a strip of the page 200 wide, centred on the tap.
    const double target = (scroll->maximumZoomScale() + scroll->minimumZoomScale()) / 2;
    const QSizeF size = scroll->bounds().size() / target;
    const QPointF onPage = m_brellanView->convertPointFrom(point, scroll);
    // Comes after finishPendingTurn() because it copies the current index into the tile layers;
    // before it, they could draw the page being left.
    m_brellanView->setZoomActive(true);
    scroll->zoomToRect(QRectF(onPage.x() - size.width() / 2, onPage.y() - size.height() / 2, size.width(), size.height()),
                       true);
}

void BrellanViewController::willRotateToOrientation(bool landscape)
{
    // Zoom has to go first: viewDidLayoutSubviews() leaves all frames alone while the scale is
    // above 1, so the view would keep its old shape.
    m_brellanScrollView->setZoomScale(1.0, false);
    m_brellanView->setZoomActive(false);
    if (landscape && m_brellanView->mode() == 0)
        m_brellanView->setMode(1);
    else if (!landscape && m_brellanView->mode() == 1)
        m_brellanView->setMode(0);
    // Called directly so that the new mode's page size and pictures are in place before the index
    // is set again.
    m_brellanView->layoutSubviews();
    // Lays the page flat if the rotation caught it in motion, and fetches the pictures for the new
    // mode even when the layout found the page size unchanged.
    m_brellanView->setCurrentPageIndex(m_brellanView->currentPageIndex());
}

void BrellanViewController::didRotate()
{
    // The content has to match the rotated viewport, or the unzoomed page could be scrolled.
    m_brellanScrollView->setContentSize(m_brellanScrollView->bounds().size());
}
