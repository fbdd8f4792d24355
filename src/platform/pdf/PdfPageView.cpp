/*
 * Shows one page as a sheet inside a zooming scroll view. The constructor asks for the full
 * render, layoutSubviews refits the sheet and asks again when the pixel size has changed, and
 * showPageThumb can supply a small picture meanwhile. Both kinds of picture arrive through
 * setPicture, which lets a full page replace a thumbnail but not the reverse. Zooming magnifies
 * the picture already there, as no new render is requested above scale 1.
 */
#include "platform/pdf/PdfPageView.h"

#include "platform/pdf/PdfRenderQueue.h"
#include "platform/pdf/PdfThumbCache.h"
#include "platform/ui/Device.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The paper: the page's picture, whichever it is, drawn over the whole view.
class PageSheet final : public View
{
public:
    PageSheet() : View()
    {
        setBackgroundColor(Qt::white);
        // Touches fall through to the page view, which is the one that reacts to them.
        setUserInteractionEnabled(false);
    }

    // Null until a first picture arrives; until then the sheet is plain white.
    QImage image;

    void drawRect(QPainter &painter, const QRectF &) override
    {
        if (image.isNull())
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(bounds(), image);
    }
};

QSize thumbBox()
{
    return QSize(PdfThumbCache::kPageThumbSide, PdfThumbCache::kPageThumbSide);
}

} // namespace

PdfPageView::PdfPageView(const QRectF &frame, const PdfFileDocument::Ptr &document, int page)
    : ScrollView(frame)
    , m_document(document)
    , m_page(page)
{
    // The page's render starts first: it takes far longer than making the view, which the
    // render thread overlaps.
    if (m_document)
        requestRender(m_document->fittedPageSize(m_page, frame.size()));
    setBackgroundColor(Qt::transparent);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setScrollsToTop(false);
    setBounces(false);
    setContentMode(ContentMode::Redraw);
    // layoutSubviews places the sheet itself, so automatic resizing must not move it as well.
    setAutoresizesSubviews(false);
    m_content = new PageSheet;
    addSubview(m_content);
    setMinimumZoomScale(1.0);
    setMaximumZoomScale(kMaximumZoom);
    setDelegate(this, Delegate{
                          .didScroll = {},
                          .willBeginDragging = {},
                          .willEndDragging = {},
                          .didEndDragging = {},
                          .willBeginDecelerating = {},
                          .didEndDecelerating = {},
                          .didEndScrollingAnimation = {},
                          .viewForZooming = [this](ScrollView *) -> View * { return m_content; },
                          .willBeginZooming = {},
                          .didZoom = {},
                          .didEndZooming = {},
                      });
    // Gives the sheet its first frame. When the fitted size is the one already asked for above,
    // requestRender drops the repeat.
    layoutSubviews();
}

PdfPageView::~PdfPageView() = default;

QImage PdfPageView::shownImage() const
{
    return static_cast<PageSheet *>(m_content)->image;
}

// A thumbnail that arrives after the full page is dropped. m_rendered is not reset, so after a
// resize the earlier full picture stays up until the new one replaces it. The signals come last,
// when the flags and the image already hold their new values.
void PdfPageView::setPicture(const QImage &image, bool full)
{
    auto *sheet = static_cast<PageSheet *>(m_content);
    if (!full && m_rendered)
        return;
    sheet->image = image;
    sheet->setNeedsDisplay();
    if (full) {
        m_rendered = true;
        emit pageRendered();
    } else {
        m_thumbShown = true;
        emit thumbShown();
    }
}

void PdfPageView::showPageThumb()
{
    if (!m_document || m_thumbAsked)
        return;
    // Set before the lookup, so later calls do nothing, whichever way this one ends. On a cache
    // hit thumbShown is emitted before this method returns.
    m_thumbAsked = true;
    const QString guid = m_document->guid();
    const QImage cached = PdfThumbCache::shared()->thumb(guid, m_page, thumbBox());
    if (!cached.isNull()) {
        setPicture(cached, false);
        return;
    }
    // Pages are drawn one at a time, in the order they are asked for: a thumbnail asked after
    // the page itself would come after it and only hold the engine from the next page.
    if (!m_renderedSize.isEmpty())
        return;
    // Reached only while no full render has been asked for, for example when the view was created
    // with an empty frame.
    QPointer<PdfPageView> self(this);
    const int page = m_page;
    // Stored under the same id, page and box that the lookup above uses, so the next view of this
    // page finds it. As this view is the receiver, a view destroyed earlier gets no callback and
    // nothing is stored.
    PdfRenderQueue::shared()->render(m_document, m_page, thumbBox(), this, [self, guid, page](const QImage &image) {
        PdfThumbCache::shared()->store(guid, page, thumbBox(), image);
        if (self)
            self->setPicture(image, false);
    });
}

std::optional<PdfPageView::Link> PdfPageView::processSingleTap(const QPointF &) const
{
    return std::nullopt;
}

void PdfPageView::zoomAround(const QPointF &point, double scale)
{
    scale = std::clamp(scale, minimumZoomScale(), maximumZoomScale());
    // The part of the page visible at the new scale: a 300 x 600 view at scale 2 shows 150 x 300,
    // centred on the point.
    const QSizeF size = bounds().size() / scale;
    // The point is in this view's coordinates; the rectangle is in the page's own.
    const QPointF onPage = m_content->convertPointFrom(point, this);
    zoomToRect(QRectF(onPage.x() - size.width() / 2, onPage.y() - size.height() / 2, size.width(), size.height()), true);
}

// With a maximum of 4 and 4 levels the step is 1, so the scale goes 1, 2, 3, 4 and then back to 1.
// From an in-between scale such as 3.5 the sum 4.5 is clamped to 4.
void PdfPageView::zoomIncrement(const QPointF &point)
{
    if (zoomScale() < maximumZoomScale())
        zoomAround(point, zoomScale() + zoomStep());
    else
        zoomAround(point, minimumZoomScale());
}

void PdfPageView::zoomDecrement(const QPointF &point)
{
    // The tolerance makes a scale that is above the minimum only by rounding error count as the
    // minimum, so the step wraps to the maximum.
    if (zoomScale() > minimumZoomScale() + 1e-6)
        zoomAround(point, zoomScale() - zoomStep());
    else
        zoomAround(point, maximumZoomScale());
}

void PdfPageView::zoomResetAnimated(bool animated)
{
    if (zoomScale() > minimumZoomScale())
        setZoomScale(minimumZoomScale(), animated);
}

void PdfPageView::touchesBegan(const Touch &touch)
{
    if (m_touchesBegan) {
        // The handler may destroy this view; after that no member may be touched and the base
        // class must not be called.
        QPointer<PdfPageView> self(this);
        m_touchesBegan(this, touch);
        if (!self)
            return;
    }
    ScrollView::touchesBegan(touch);
}

void PdfPageView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    // While zoomed in, the sheet's frame belongs to the zoom; refitting it here would undo the
    // magnification.
    if (zoomScale() > 1.0 + 1e-6)
        return;
    const QSizeF box = bounds().size();
    if (box.isEmpty() || !m_document)
        return;
    const QSizeF fitted = m_document->fittedPageSize(m_page, box);
    const double top = m_alignsTop ? 0.0 : (box.height() - fitted.height()) / 2;
    // A page fitted to 400 x 500 in a 400 x 600 box gets a top of 50 when centred and 0 when
    // aligned to the top.
    m_content->setFrame(QRectF(QPointF((box.width() - fitted.width()) / 2, top), fitted));
    // The content is exactly the size of the view, so at scale 1 there is nothing to scroll.
    setContentSize(box);
    requestRender(fitted);
}

void PdfPageView::requestRender(const QSizeF &pageSize)
{
    const QSize pixels = (pageSize * Device::screenScale()).toSize();
    if (pixels.isEmpty() || pixels == m_renderedSize)
        return;
    // Recorded when asking, not when the picture arrives. This stops repeated requests for one
    // size and lets the callback recognise an outdated answer: if the view has grown from 600 x
    // 800 to 900 x 1200 pixels meanwhile, the smaller picture is ignored.
    m_renderedSize = pixels;
    QPointer<PdfPageView> self(this);
    PdfRenderQueue::shared()->render(m_document, m_page, pixels, this, [self, pixels](const QImage &image) {
        if (self && self->m_renderedSize == pixels)
            self->setPicture(image, true);
    });
}
