/*
 * Draws a page curl from one number, the leaf edge: at 1 the current page lies flat, at 0 it is
 * turned over completely. Each change of the edge recomputes the frames of the page parts and asks
 * for a repaint, while the pictures are fetched only when the page, the page size or the data
 * changes. A touch moves the edge, and its release starts an animation together with a separately
 * timed end step. That step releases the interaction lock, settles page and edge and tells the
 * delegate, so the two timers have to be started and stopped together.
 */
#include "player/screens/BrellanView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/BandedFill.h"
#include "platform/ui/Delayed.h"
#include "player/data/BrellanPages.h"
#include "player/screens/BrellanCache.h"
#include "player/screens/BrellanViewDataSource.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QColor kShade(0, 0, 0, 153);

// Paints a shadow strip that fades across its width; darkOnRight picks the edge that lies at the
// fold or page border. The painter's opacity is restored afterwards, so later drawing is not
// dimmed.
void fillGradient(QPainter &painter, const QRectF &rect, bool darkOnRight, double opacity)
{
    if (rect.isEmpty() || opacity <= 0)
        return;
    QLinearGradient gradient(rect.left(), 0, rect.right(), 0);
    gradient.setColorAt(darkOnRight ? 1 : 0, kShade);
    gradient.setColorAt(darkOnRight ? 0 : 1, Qt::transparent);
    painter.save();
    painter.setOpacity(opacity);
    BandedFill::fillRect(painter, rect, gradient);
    painter.restore();
}

} // namespace

BrellanView::BrellanView(const QRectF &frame)
    : View(frame)
    , m_pageCache(std::make_unique<BrellanCache>(QSizeF()))
    , m_topPageZoomDelegate(std::make_unique<BrellanTiledLayerDelegate>())
    , m_topLeftZoomDelegate(std::make_unique<BrellanTiledLayerDelegate>())
    , m_edgeMotion(new QObject(this))
    , m_turnEnd(new QObject(this))
{
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    // The layers keep plain pointers to the delegates, which this view owns, so the delegates have
    // to exist first.
    m_topLeftPageZoomLayer = new BrellanTiledLayer(m_topLeftZoomDelegate.get());
    m_topPageZoomLayer = new BrellanTiledLayer(m_topPageZoomDelegate.get());
    addSubview(m_topLeftPageZoomLayer);
    addSubview(m_topPageZoomLayer);
    m_topLeftPageZoomLayer->setHidden(true);
    m_topPageZoomLayer->setHidden(true);
    updateTargetRects();
}

BrellanView::~BrellanView()
{
    // Renders ahead call the data source: they end before anything goes.
    m_pageCache->waitForPrecaching();
}

void BrellanView::setDataSource(BrellanViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    m_pageCache->setDataSource(dataSource);
    m_topPageZoomDelegate->dataSource = dataSource;
    m_topLeftZoomDelegate->dataSource = dataSource;
}

void BrellanView::reloadData()
{
    // Flushed before the count is read and page 0 is fetched, or pictures of the old data would be
    // shown again.
    m_pageCache->flush();
    m_numberOfPages = m_dataSource ? m_dataSource->numberOfPagesInBrellanView(this) : 0;
    setCurrentPageIndex(0);
}

void BrellanView::setCurrentPageIndex(unsigned index)
{
    m_currentPageIndex = BrellanPages::evenIndex(m_mode, index);
    // An animation still running would go on writing its own values over the flat edge set below.
    Animator::removeAllAnimations(m_edgeMotion);
    getImages();
    setLeafEdge(1.0);
}

// Anything but 1 counts as one-page mode. The pictures are not fetched here: the page width
// changes with the mode, and layoutSubviews() fetches them at the new size.
void BrellanView::setMode(int mode)
{
    m_mode = mode == 1 ? 1 : 0;
    m_numberOfVisiblePages = BrellanPages::visiblePages(m_mode);
    // Facing pages may stand at an index equal to the page count, with the last page on the left.
    // One-page mode has no such position, so with 10 pages index 10 becomes 9.
    if (m_mode == 1)
        m_currentPageIndex = BrellanPages::evenIndex(m_mode, m_currentPageIndex);
    else if (m_numberOfPages > 0 && m_currentPageIndex > m_numberOfPages - 1)
        m_currentPageIndex = m_numberOfPages - 1;
    m_topPageZoomLayer->redraw();
    m_topLeftPageZoomLayer->redraw();
    setNeedsLayout();
    update();
}

double BrellanView::shadingOpacity() const
{
    // The shade comes in over the first quarter of the turn: edge 1 gives 0, 0.9 gives 0.4, and
    // 0.75 or less gives full strength.
    return std::min(1.0, 4 * (1 - m_leafEdge));
}

void BrellanView::setLeafEdge(double edge)
{
    m_leafEdge = edge;
    setLayerFrames();
    update();
}

void BrellanView::setPreferredTargetWidth(double width)
{
    m_preferredTargetWidth = width;
    updateTargetRects();
}

QRectF BrellanView::pageRect() const
{
    const QRectF box = bounds();
    // With facing pages only the right half turns; the left half is drawn separately.
    if (m_mode == 1)
        return QRectF(box.x() + box.width() / 2, box.y(), box.width() / 2, box.height());
    return box;
}

void BrellanView::setLayerFrames()
{
    const QRectF page = pageRect();
    const double x = page.x();
    const double w = page.width();
    const double h = page.height();
    // The front ends at the fold and the back lies folded to the left of it, as wide as the part
    // already lifted. On a page 400 wide at edge 0.75 the front covers 0 to 300 and the back 200
    // to 300. Both right edges fall on x + w * e, so the two parts meet at the fold for every
    // edge.
    const double e = m_leafEdge;
    m_topPageFrame = QRectF(x, page.y(), w * e, h);
    m_topPageReverseFrame = QRectF(x + w * (2 * e - 1), page.y(), w * (1 - e), h);
    m_bottomPageFrame = QRectF(x, page.y(), w, h);
    m_topPageShadowFrame = QRectF(m_topPageReverseFrame.left() - 40, 0, 40, h);
    m_leftPageFrame = m_mode == 1 ? QRectF(bounds().x(), bounds().y(), bounds().width() / 2, h) : QRectF();
    m_topPageZoomLayer->setFrame(m_topPageFrame);
    if (m_mode == 1)
        m_topLeftPageZoomLayer->setFrame(m_leftPageFrame);
}

void BrellanView::updateTargetRects()
{
    const double width = bounds().width();
    // A preferred width counts only if it is positive and under half the view. Otherwise a fifth
    // of the width is taken, but at least 28 points: a view 320 wide gets 64, one 100 wide gets
    // 28.
    const double target = m_preferredTargetWidth > 0 && m_preferredTargetWidth < width / 2
                              ? m_preferredTargetWidth
                              : std::max(width / 5, kMinimumTargetWidth);
    m_nextPageRect = QRectF(width - target, 0, target, bounds().height());
    m_prevPageRect = QRectF(0, 0, target, bounds().height());
}

// Fetches the pictures for the current index, rendering in place those the cache lacks, and then
// trims the cache. The images held here are separate from the cache's entries, so trimming does
// not take them off the screen.
void BrellanView::getImages()
{
    const unsigned i = m_currentPageIndex;
    const unsigned n = m_numberOfPages;
    BrellanCache *cache = m_pageCache.get();
    // The index may equal the count here: with 10 pages, index 10 shows page 9 on the left. The
    // data source is then asked for index 10 as well, so it has to accept an index one past the
    // last page.
    if (m_mode == 1 && i <= n) {
        // The spread before this one is prepared for a pull from the left edge. The test also
        // keeps the unsigned subtraction from wrapping at index 0.
        if (i >= 2 && m_backgroundRendering)
            cache->precacheImageForPageIndex(i - 2);
        m_topImage = cache->cachedImageForPageIndex(i);
        m_leftImage = i == 0 ? QImage() : cache->cachedImageForPageIndex(i - 1);
        m_reverseImage = m_bottomImage = QImage();
        // On the back of the sheet is the next page, and under it the one after that. Without the
        // test for n > 0, n - 1 would wrap to a huge number for an empty document.
        if (n > 0 && i < n - 1) {
            m_reverseImage = cache->cachedImageForPageIndex(i + 1);
            m_bottomImage = cache->cachedImageForPageIndex(i + 2);
        }
        cache->minimizeToPageIndex(i, m_mode);
    } else if (m_mode == 0 && i < n) {
        if (i > 0 && m_backgroundRendering)
            cache->precacheImageForPageIndex(i - 1);
        m_topImage = cache->cachedImageForPageIndex(i);
        m_leftImage = m_topImage;
        m_reverseImage = m_bottomImage = QImage();
        // The last page has nothing beneath it, so its back and the page below stay null and are
        // drawn as white paper.
        if (i < n - 1) {
            m_reverseImage = m_topImage;
            m_bottomImage = cache->cachedImageForPageIndex(i + 1);
        }
        // Mirrored here because drawRect() runs for every step of the animation.
        m_reverseMirrored = m_reverseImage.isNull() ? QImage() : m_reverseImage.mirrored(true, false);
        cache->minimizeToPageIndex(i, m_mode);
    } else {
        m_topImage = m_leftImage = m_reverseImage = m_bottomImage = m_reverseMirrored = QImage();
    }
    update();
}

void BrellanView::layoutSubviews()
{
    const QSizeF size = m_mode == 1 ? QSizeF(bounds().width() / 2, bounds().height()) : bounds().size();
    // Repeated layout at the same size must not flush the cache. A switch of mode gets past this
    // test because the page width is halved or doubled.
    if (size == m_pageSize)
        return;
    m_pageSize = size;
    setLayerFrames();
    // This empties the cache, so it has to come before getImages(), which would otherwise pick up
    // pictures of the old size.
    m_pageCache->setPageSize(size);
    getImages();
    updateTargetRects();
}

// Paints from back to front: left page, page below, turning page, its back, and last the shadow
// beside it. With facing pages the back swings over the left page, so it has to be drawn after it.
void BrellanView::drawRect(QPainter &painter, const QRectF &)
{
    const double shade = shadingOpacity();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_mode == 1) {
        painter.fillRect(m_leftPageFrame, Qt::white);
        if (!m_leftImage.isNull())
            painter.drawImage(m_leftPageFrame.topLeft(), m_leftImage);
        BandedFill::fillRect(painter, m_leftPageFrame, QColor(0, 0, 0, int(255 * 0.2 * shade)));
    }
    // The page under the turning one, with the shadow the fold casts on it.
    painter.fillRect(m_bottomPageFrame, Qt::white);
    if (!m_bottomImage.isNull())
        painter.drawImage(m_bottomPageFrame.topLeft(), m_bottomImage);
    fillGradient(painter, QRectF(m_bottomPageFrame.x() + m_bottomPageFrame.width() * m_leafEdge, 0, 40, m_bottomPageFrame.height()),
                 false, shade);
    // The turning page, up to the fold.
    if (m_topPageFrame.width() > 0) {
        painter.save();
        // The picture is as wide as the whole page; the clip cuts it at the fold.
        painter.setClipRect(m_topPageFrame);
        painter.fillRect(m_topPageFrame, Qt::white);
        if (!m_topImage.isNull())
            painter.drawImage(m_topPageFrame.topLeft(), m_topImage);
        BandedFill::fillRect(painter, m_topPageFrame, QColor(0, 0, 0, int(255 * 0.2 * shade)));
        painter.restore();
    }
    // Its back, folded over: in one-page mode the same sheet seen through the paper, in
    // facing-pages mode the next page printed on the back.
    const QRectF back = m_topPageReverseFrame;
    if (back.width() > 0) {
        painter.save();
        painter.setClipRect(back);
        painter.fillRect(back, Qt::white);
        if (m_mode == 0 && !m_reverseMirrored.isNull()) {
            painter.drawImage(QPointF(back.right() - m_reverseMirrored.width(), back.top()), m_reverseMirrored);
            // White at 204 of 255 leaves a fifth of the print showing, like paper seen from
            // behind.
            BandedFill::fillRect(painter, back, QColor(255, 255, 255, 204));
        } else if (m_mode == 1 && !m_reverseImage.isNull()) {
            painter.drawImage(back.topLeft(), m_reverseImage);
        }
        painter.restore();
        // Drawn after the clip is gone, since the strip reaches one point past the fold.
        fillGradient(painter, QRectF(back.right() - 50, back.top(), 51, back.height()), true, 1.0);
    }
    fillGradient(painter, m_topPageShadowFrame, true, shade);
}

// Gives the tiled layers their pages, or -1 so that they draw nothing. While zoom is on,
// touchesBegan() starts no turn, so the index copied here stays right as long as the page is not
// changed by another call.
void BrellanView::setZoomActive(bool active)
{
    m_zoomActive = active;
    if (!active) {
        m_topPageZoomDelegate->pageIndex = -1;
        m_topLeftZoomDelegate->pageIndex = -1;
        m_topPageZoomLayer->setHidden(true);
        m_topLeftPageZoomLayer->setHidden(true);
    } else {
        m_topPageZoomDelegate->pageIndex = int(m_currentPageIndex);
        m_topPageZoomLayer->setHidden(false);
        // Index 0 has no page to its left, so the left layer stays hidden even with facing pages.
        if (m_mode == 1 && m_currentPageIndex > 0) {
            m_topLeftZoomDelegate->pageIndex = int(m_currentPageIndex) - 1;
            m_topLeftPageZoomLayer->setHidden(false);
        } else {
            m_topLeftPageZoomLayer->setHidden(true);
        }
    }
    m_topPageZoomLayer->redraw();
    m_topLeftPageZoomLayer->redraw();
}

bool BrellanView::hasPrevPage() const
{
    return BrellanPages::hasPrevPage(m_currentPageIndex);
}

bool BrellanView::hasNextPage() const
{
    return BrellanPages::hasNextPage(m_mode, m_currentPageIndex, m_numberOfPages);
}

void BrellanView::willTurnToPageAtIndex(unsigned index)
{
    if (m_delegate)
        m_delegate->brellanViewWillTurnToPageAtIndex(this, index);
}

void BrellanView::didTurnToPageAtIndex(unsigned index)
{
    if (m_delegate)
        m_delegate->brellanViewDidTurnToPageAtIndex(this, index);
}

// Starts from where the edge is now, so a new target in mid-motion continues without a jump.
void BrellanView::animateLeafEdge(double to, double seconds)
{
    Animator::removeAllAnimations(m_edgeMotion);
    Animator::animateValue(m_edgeMotion, seconds, m_leafEdge, to, [this](double edge) { setLeafEdge(edge); }, {},
                           Animator::Curve::EaseOut);
}

// Keeps the step in a member rather than in the timer's closure, which lets finishPendingTurn()
// run it early. A second call replaces a step still waiting, and the replaced one does not run.
void BrellanView::scheduleTurnEnd(double seconds, std::function<void()> step)
{
    Delayed::cancelPending(m_turnEnd);
    m_pendingStep = std::move(step);
    Delayed::performAfter(m_turnEnd, seconds, [this] {
        // Emptied before it runs, so hasPendingTurn() is already false inside the step and the
        // step may schedule another.
        auto step = std::exchange(m_pendingStep, {});
        if (step)
            step();
    });
}

bool BrellanView::hasPendingTurn() const
{
    return bool(m_pendingStep);
}

void BrellanView::finishPendingTurn()
{
    Delayed::cancelPending(m_turnEnd);
    auto step = std::exchange(m_pendingStep, {});
    if (!step)
        return;
    // The animation lasts as long as the turn and would otherwise keep moving the edge after the
    // step has laid the page flat.
    Animator::removeAllAnimations(m_edgeMotion);
    step();
}

void BrellanView::didTurnPageForward()
{
    m_interactionLocked = false;
    // Steps by one in both modes. With facing pages, index 4 passes 5 here and relies on
    // evenIndex() rounding it up to 6, the index announced at the release.
    setCurrentPageIndex(m_currentPageIndex + 1);
    didTurnToPageAtIndex(m_currentPageIndex);
}

// Ends every motion towards a flat page: a pull back, a cancelled touch and the jump home. The
// index was settled before the motion began, so only the edge is set.
void BrellanView::didTurnPageBackward()
{
    m_interactionLocked = false;
    setLeafEdge(1.0);
    didTurnToPageAtIndex(m_currentPageIndex);
}

void BrellanView::didTurnPageNum()
{
    m_interactionLocked = false;
    didTurnToPageAtIndex(m_currentPageIndex);
}

void BrellanView::touchesBegan(const Touch &touch)
{
    if (m_interactionLocked || m_zoomActive) {
        View::touchesBegan(touch);
        return;
    }
    m_touchBeganPoint = touch.locationInView(this);
    // The index moves at the touch, not at the release. From page 5 in one-page mode it becomes 4
    // with the edge at 0, so page 5 still shows, now as the page beneath.
    if (m_prevPageRect.contains(m_touchBeganPoint) && hasPrevPage()) {
        // The previous page lies turned over, ready to be pulled back.
        setCurrentPageIndex(m_currentPageIndex >= unsigned(m_numberOfVisiblePages) ? m_currentPageIndex - m_numberOfVisiblePages : 0);
        // Has to follow setCurrentPageIndex(), which lays the page flat at 1.
        setLeafEdge(0.0);
        m_touchIsActive = true;
    } else {
        m_touchIsActive = m_nextPageRect.contains(m_touchBeganPoint) && hasNextPage();
    }
}

void BrellanView::touchesMoved(const Touch &touch)
{
    if (!m_touchIsActive) {
        View::touchesMoved(touch);
        return;
    }
    const QPointF point = touch.locationInView(this);
    const double width = bounds().width();
    // Measured over the whole view in both modes. At x 300 of 400 the edge is 0.75: one page has
    // its fold at 300, while facing pages have the free edge of the back there and the fold at
    // 350.
    if (width > 0)
        animateLeafEdge(std::clamp(point.x() / width, 0.0, 1.0), kFollowSeconds);
}

void BrellanView::touchesEnded(const Touch &touch)
{
    if (!m_touchIsActive) {
        View::touchesEnded(touch);
        return;
    }
    m_touchIsActive = false;
    const QPointF point = touch.locationInView(this);
    const double moved = std::hypot(point.x() - m_touchBeganPoint.x(), point.y() - m_touchBeganPoint.y());
    const double width = bounds().width();
    const double edge = width > 0 ? std::clamp(point.x() / width, 0.0, 1.0) : m_leafEdge;
    // A movement of up to 10 points is a tap and turns forward only from the right strip. A longer
    // drag goes by where it ends: in a view 400 wide, release at 150 gives 0.375 and turns,
    // release at 250 falls back. A page pulled from the left and let go in the left half turns
    // forward again, to where the reader began.
    const bool forward = (moved <= kDragThreshold && m_nextPageRect.contains(m_touchBeganPoint))
                         || (moved > kDragThreshold && edge < 0.5);
    // Blocks new touches until the end step, which still has to change the index or the edge.
    m_interactionLocked = true;
    if (forward) {
        const unsigned next = m_currentPageIndex + unsigned(m_numberOfVisiblePages);
        willTurnToPageAtIndex(next);
        animateLeafEdge(0.0, kTurnSeconds);
        if (next + 1 < m_numberOfPages && m_backgroundRendering)
            m_pageCache->precacheImageForPageIndex(m_currentPageIndex + 2);
        scheduleTurnEnd(kTurnSeconds, [this] { didTurnPageForward(); });
    } else {
        // After a pull from the left edge this is already the previous page; after a lifted right
        // edge it is the page that stays.
        willTurnToPageAtIndex(m_currentPageIndex);
        animateLeafEdge(1.0, kTurnSeconds);
        scheduleTurnEnd(kTurnSeconds, [this] { didTurnPageBackward(); });
    }
}

void BrellanView::touchesCancelled(const Touch &touch)
{
    if (!m_touchIsActive) {
        View::touchesCancelled(touch);
        return;
    }
    // Treated like a release that falls back. A cancelled pull from the left edge therefore still
    // ends on the previous page, as the index moved when the touch began.
    m_touchIsActive = false;
    m_interactionLocked = true;
    willTurnToPageAtIndex(m_currentPageIndex);
    animateLeafEdge(1.0, kTurnSeconds);
    scheduleTurnEnd(kTurnSeconds, [this] { didTurnPageBackward(); });
}

void BrellanView::jumpToHome()
{
    if (m_currentPageIndex == 0)
        return;
    // Runs the waiting step first, so its delegate call is made and its index change cannot land
    // after the jump.
    finishPendingTurn();
    setLeafEdge(0.0);
    willTurnToPageAtIndex(0);
    // Set directly because setCurrentPageIndex() would lay the page flat, and page 0 is to swing
    // back from the turned position.
    m_currentPageIndex = 0;
    getImages();
    setLeafEdge(0.0);
    m_interactionLocked = true;
    animateLeafEdge(1.0, kTurnSeconds);
    scheduleTurnEnd(kTurnSeconds, [this] { didTurnPageBackward(); });
}

void BrellanView::startPageAtIndex(unsigned index)
{
    finishPendingTurn();
    willTurnToPageAtIndex(index);
    // Set after finishPendingTurn(), whose end step releases the lock. No curl is shown here: the
    // page changes at once, and only the lock and the closing delegate call wait for the turn's
    // duration.
    m_interactionLocked = true;
    setCurrentPageIndex(index);
    m_pageCache->precacheImageForPageIndex(m_currentPageIndex);
    scheduleTurnEnd(kTurnSeconds, [this] { didTurnPageNum(); });
}
