/*
 * Runs one page through its states: waiting with the ring, showing a picture, or showing the
 * failure picture. setPhoto asks the browser for the picture and goes to displayImage or
 * showLoadingIndicator; displayImage sizes the image view at full picture size and leaves the
 * fitting to setMaxMinZoomScalesForCurrentBounds, which works through the zoom scales.
 * layoutSubviews then centres whatever is smaller than the page. Taps on the picture and on the
 * black around it meet in the same two handlers. A page that already holds a picture must go
 * through prepareForReuse before it can show another, because displayImage does nothing while one
 * is set.
 */
#include "toolkit/photo/VQZoomingScrollView.h"

#include "platform/NotificationCenter.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQPhotoBrowser.h"
#include "toolkit/photo/VQTapDetectingImageView.h"
#include "toolkit/photo/VQTapDetectingView.h"
#include "toolkit/photo/WXCircularProgressView.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// How far apart the page's and the picture's proportions may be for the picture to fill the
// page at first.
constexpr double fillAspectTolerance = 0.17;

const View::AutoresizingMask allMargins = View::FlexibleLeftMargin | View::FlexibleRightMargin
                                          | View::FlexibleTopMargin | View::FlexibleBottomMargin;

} // namespace

VQZoomingScrollView::VQZoomingScrollView(VQPhotoBrowser *browser)
    : ScrollView()
    , m_browser(browser)
{
    // Added first, so it lies beneath the picture and gets the taps that fall beside it.
    m_tapView = new VQTapDetectingView(bounds());
    m_tapView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_tapView->setBackgroundColor(Qt::black);
    // This view reports points in its own coordinates, so they are converted first; the picture's
    // own handlers below pass theirs on unchanged.
    m_tapView->setSingleTapHandler([this](View *, const QPointF &p) { handleSingleTap(backgroundPointInImage(p)); });
    m_tapView->setDoubleTapHandler([this](View *, const QPointF &p) { handleDoubleTap(backgroundPointInImage(p)); });
    addSubview(m_tapView);

    m_photoImageView = new VQTapDetectingImageView(QRectF());
    m_photoImageView->setBackgroundColor(Qt::black);
    m_photoImageView->setContentMode(ContentMode::Center);
    m_photoImageView->setSingleTapHandler([this](View *, const QPointF &p) { handleSingleTap(p); });
    m_photoImageView->setDoubleTapHandler([this](View *, const QPointF &p) { handleDoubleTap(p); });
    addSubview(m_photoImageView);

    m_loadingIndicator = new WXCircularProgressView(QRectF(140, 30, 40, 40));
    m_loadingIndicator->setUserInteractionEnabled(false);
    m_loadingIndicator->setThicknessRatio(0.1);
    m_loadingIndicator->setRoundedCorners(0);
    m_loadingIndicator->setAutoresizingMask(allMargins);
    addSubview(m_loadingIndicator);

    // The observer is not tied to one photo, so setProgressFromNotification has to sort out the
    // reports that belong to this page.
    NotificationCenter::defaultCenter()->observe(this, VQPhoto::progressNotification,
                                                 [this](const Notification &n) { setProgressFromNotification(n); });

    // The page is its own delegate. A drag or pinch calls off the hiding of the bars, and the end
    // of a drag starts the wait again. Each zoom step asks for a layout, because the picture's
    // size has changed and it must be centred anew.
    setDelegate(this, Delegate{
                          .didScroll = {},
                          .willBeginDragging = [this](ScrollView *) {
                              if (m_browser)
                                  m_browser->cancelControlHiding();
                          },
                          .willEndDragging = {},
                          .didEndDragging = [this](ScrollView *, bool) {
                              if (m_browser)
                                  m_browser->hideControlsAfterDelay();
                          },
                          .willBeginDecelerating = {},
                          .didEndDecelerating = {},
                          .didEndScrollingAnimation = {},
                          .viewForZooming = [this](ScrollView *) -> View * { return m_photoImageView; },
                          .willBeginZooming = [this](ScrollView *, View *) {
                              // Undoes the scroll lock that setMaxMinZoomScalesForCurrentBounds
                              // sets when the picture fills the page at first.
                              setScrollEnabled(true);
                              if (m_browser)
                                  m_browser->cancelControlHiding();
                          },
                          .didZoom = [this](ScrollView *) { setNeedsLayout(); },
                          .didEndZooming = {},
                      });
    setBackgroundColor(Qt::black);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setDecelerationRate(decelerationRateFast);
    setAutoresizingMask(FlexibleWidth | FlexibleHeight);

    // Tab reaches the page (a click leaves the focus where it is, as a tap moves none).
    setFocusPolicy(Qt::TabFocus);
    // The press assistive tools offer on a named view is its single tap: this one takes no
    // finger's touch (the page tells single from double taps itself) and acts at once.
    auto *press = new TapGestureRecognizer(this, [this](GestureRecognizer *) {
        if (m_browser)
            m_browser->toggleControls();
    });
    press->setDelegate(this, GestureRecognizer::Delegate{
                                 .shouldReceiveTouch = [](GestureRecognizer *, const Touch &) { return false; },
                                 .shouldBegin = {},
                             });
    addGestureRecognizer(press);
}

VQZoomingScrollView::~VQZoomingScrollView() = default;

ImageView *VQZoomingScrollView::photoImageView() const
{
    return m_photoImageView;
}

bool VQZoomingScrollView::isShowingFailure() const
{
    return m_failureView && !m_failureView->isHidden() && m_failureView->superview() == this;
}

void VQZoomingScrollView::setPhoto(VQPhoto *photo)
{
    // Loading is called off only when the page is cleared, not when one photo replaces another.
    if (m_photo && !photo)
        m_photo->cancelAnyLoading();
    // Stored before displayImage runs, which reads the photo from here.
    m_photo = photo;
    if (!m_browser || !photo)
        return;
    if (!m_browser->imageForPhoto(photo).isNull())
        displayImage();
    else
        showLoadingIndicator();
}

void VQZoomingScrollView::prepareForReuse()
{
    hideImageFailure();
    setPhoto(nullptr);
    m_captionView = nullptr;
    m_selectedButton = nullptr;
    // Without this, displayImage would return at once for the next photo and the old picture would
    // stay.
    m_photoImageView->setImage(Image());
    m_index = noIndex;
}

void VQZoomingScrollView::displayImage()
{
    // A picture already on show is kept, so repeated calls do not reset the user's zoom.
    if (!m_photo || !m_photoImageView->image().isNull() || !m_browser)
        return;
    // showLoadingIndicator leaves all three scales at 0. They go back to 1 before the frame and
    // content size are set, as both are given in unzoomed picture size.
    setMaximumZoomScale(1);
    setMinimumZoomScale(1);
    setZoomScale(1);
    setContentSize(QSizeF(0, 0));
    const Image image = m_browser->imageForPhoto(m_photo);
    // setPhoto comes here only with a picture at hand, so this branch serves direct calls made
    // when the viewer has none for the photo.
    if (image.isNull()) {
        displayImageFailure();
    } else {
        hideLoadingIndicator();
        hideImageFailure();
        m_photoImageView->setImage(image);
        m_photoImageView->setVisible(true);
        m_photoImageView->setFrame(QRectF(QPointF(0, 0), image.size()));
        setContentSize(image.size());
        setMaxMinZoomScalesForCurrentBounds();
    }
    setNeedsLayout();
}

void VQZoomingScrollView::displayImageFailure()
{
    hideLoadingIndicator();
    m_photoImageView->setImage(Image());
    if (!m_failureView) {
        m_failureView = new ImageView(Image::named(failureImageName));
        m_failureView->setUserInteractionEnabled(false);
        m_failureView->setAutoresizingMask(allMargins);
        m_failureView->setAccessibilityLabel(QStringLiteral("图片加载失败"));
    }
    m_failureView->setVisible(true);
    // Done at every failure, not just the first, since hideImageFailure takes the view out of the
    // page but keeps it for the next time.
    addSubview(m_failureView);
    m_failureView->setFrame(centred(m_failureView->frame().size()));
}

void VQZoomingScrollView::hideImageFailure()
{
    if (m_failureView) {
        m_failureView->setVisible(false);
        m_failureView->removeFromSuperview();
    }
}

void VQZoomingScrollView::showLoadingIndicator()
{
    // With no picture there is nothing to zoom, so the whole range collapses to 0; displayImage
    // opens it again.
    setZoomScale(0);
    setMinimumZoomScale(0);
    setMaximumZoomScale(0);
    m_loadingIndicator->setProgress(0);
    m_loadingIndicator->setVisible(true);
    hideImageFailure();
}

void VQZoomingScrollView::hideLoadingIndicator()
{
    m_loadingIndicator->setVisible(false);
}

void VQZoomingScrollView::setProgressFromNotification(const Notification &notification)
{
    QObject *photo = notification.userInfo.value(QStringLiteral("photo")).value<QObject *>();
    // Reports about other photos end here, as does a report that carries no photo.
    if (!photo || photo != m_photo.data())
        return;
    const double progress = notification.userInfo.value(QStringLiteral("progress")).toFloat();
    // Clamped here because the ring's label prints the value as given: 1.2 would read 120%.
    m_loadingIndicator->setProgress(std::clamp(progress, 0.0, 1.0), false);
}

void VQZoomingScrollView::setMaxMinZoomScalesForCurrentBounds()
{
    // Back to 1 first, so that the frame size read below is the unzoomed one and a page without a
    // picture ends with a neutral scale.
    setMaximumZoomScale(1);
    setMinimumZoomScale(1);
    setZoomScale(1);
    if (m_photoImageView->image().isNull() || !m_browser)
        return;
    // layoutSubviews may have moved the picture to centre it; the zoom starts again from the
    // origin.
    m_photoImageView->setFrame(QRectF(QPointF(0, 0), m_photoImageView->frame().size()));

    const QSizeF page = bounds().size();
    const QSizeF picture = m_photoImageView->image().size();
    const double xScale = page.width() / picture.width();
    const double yScale = page.height() / picture.height();
    const double maxScale = Device::isPad() ? 4 : 3;
    // The smaller ratio fits the whole picture. On a page of 375 × 667, a picture of 750 × 3000
    // gives 0.5 and 0.222, so 0.222 shows all of it. With vertical scrolling on, 0.5 is taken
    // instead: the width fits and the height of 1500 is scrolled.
    double minScale = std::min(xScale, yScale);
    // A picture smaller than the page is never enlarged.
    if (xScale >= 1 && yScale >= 1)
        minScale = 1;
    else if (m_browser->enableVerticalScroll())
        minScale = xScale;

    setMaximumZoomScale(maxScale);
    setMinimumZoomScale(minScale);
    // Must follow the two limits, which the initial scale is worked out from.
    setZoomScale(initialZoomScaleWithMinScale());

    if (!m_browser->enableVerticalScroll() && zoomScale() != minimumZoomScale()) {
        // Filling the page: centred, and still until the first pinch.
        setContentOffset(QPointF((picture.width() * zoomScale() - page.width()) / 2,
                                 (picture.height() * zoomScale() - page.height()) / 2));
        setScrollEnabled(false);
    }
    setNeedsLayout();
}

double VQZoomingScrollView::initialZoomScaleWithMinScale() const
{
    double zoom = minimumZoomScale();
    // Filling takes the larger of the two ratios, where fitting takes the smaller. A picture of
    // 1000 × 1600 on a page of 375 × 667 has proportions 0.625 against 0.562, within the
    // tolerance, so it starts at about 0.417 instead of 0.375 and loses some 21 points on either
    // side.
    if (m_browser && m_browser->zoomPhotosToFill() && !m_photoImageView->image().isNull()) {
        const QSizeF page = bounds().size();
        const QSizeF picture = m_photoImageView->image().size();
        if (page.height() > 0 && picture.height() > 0
            && std::abs(page.width() / page.height() - picture.width() / picture.height()) < fillAspectTolerance) {
            zoom = std::max(page.width() / picture.width(), page.height() / picture.height());
            // Held to the page's limits, so a small picture is not blown up past the maximum.
            zoom = std::min(std::max(minimumZoomScale(), zoom), maximumZoomScale());
        }
    }
    return zoom;
}

QRectF VQZoomingScrollView::centred(const QSizeF &size) const
{
    const QSizeF page = bounds().size();
    // Rounded down to whole points: a ring 40 wide on a page of 375 starts at 167, not 167.5. A
    // view larger than the page gets a negative origin.
    return QRectF(std::floor(float(page.width() - size.width()) / 2.0f),
                  std::floor(float(page.height() - size.height()) / 2.0f), size.width(), size.height());
}

void VQZoomingScrollView::layoutSubviews()
{
    m_tapView->setFrame(bounds());
    if (!m_loadingIndicator->isHidden())
        m_loadingIndicator->setFrame(centred(m_loadingIndicator->frame().size()));
    if (m_failureView && !m_failureView->isHidden())
        m_failureView->setFrame(centred(m_failureView->frame().size()));

    // Runs before the picture is centred, so the frame read below is the one the base class
    // leaves.
    ScrollView::layoutSubviews();

    const QSizeF page = bounds().size();
    QRectF frame = m_photoImageView->frame();
    // Each axis is centred only while the picture is shorter than the page there; otherwise it
    // starts at 0 and scrolling reaches the rest. A picture shown at 375 × 250 on a page of 375 ×
    // 667 gets a top of 208.
    frame.moveLeft(frame.width() < page.width() ? std::floor(float(page.width() - frame.width()) / 2.0f) : 0);
    frame.moveTop(frame.height() < page.height() ? std::floor(float(page.height() - frame.height()) / 2.0f) : 0);
    if (frame != m_photoImageView->frame())
        m_photoImageView->setFrame(frame);
}

QPointF VQZoomingScrollView::backgroundPointInImage(const QPointF &point) const
{
    // The zoom is 0 while the ring shows, and dividing by it would give no usable point.
    const double zoom = zoomScale() > 0 ? zoomScale() : 1;
    return point / zoom + contentOffset();
}

void VQZoomingScrollView::handleSingleTap(const QPointF &)
{
    if (!m_browser)
        return;
    // Filed under the browser, the same key handleDoubleTap cancels with, so the two must stay
    // alike. The browser is held weakly, as it may be gone when the delay ends.
    Delayed::performAfter(m_browser, singleTapDelay, [browser = m_browser] {
        if (browser)
            browser->toggleControls();
    });
}

void VQZoomingScrollView::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries this modifier and would otherwise not count as a plain key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        // Any key has brought the bars back already; this one must not toggle them away.
        if (m_browser && m_browser->areControlsHidden())
            m_browser->setControlsHidden(false, true, false);
        // Taken even when the bars are already showing, so the base class never sees these keys
        // without a modifier.
        event->accept();
        return;
    }
    ScrollView::keyPressEvent(event);
}

void VQZoomingScrollView::handleDoubleTap(const QPointF &touchPoint)
{
    if (m_browser)
        Delayed::cancelPending(m_browser);
    // Zooms out only from a scale that is neither the minimum nor the starting one. A picture that
    // fills the page at first therefore zooms in on the first double tap, although it is already
    // above the minimum.
    if (zoomScale() != minimumZoomScale() && zoomScale() != initialZoomScaleWithMinScale()) {
        setZoomScale(minimumZoomScale(), true);
    } else {
        // Aims halfway between the limits. With 0.25 and 3 that is 1.625, so a page of 375 × 667
        // shows about 231 × 410 of the picture, centred on the touch.
        const double newZoom = (maximumZoomScale() + minimumZoomScale()) / 2;
        const QSizeF size(bounds().width() / newZoom, bounds().height() / newZoom);
        zoomToRect(QRectF(touchPoint.x() - size.width() / 2, touchPoint.y() - size.height() / 2, size.width(),
                          size.height()),
                   true);
    }
    if (m_browser)
        m_browser->hideControlsAfterDelay();
}
