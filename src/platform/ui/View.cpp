/*
 * Keeps a tree of views measured in points on top of Qt's widgets, whose geometry is in pixels.
 * Each view stores a model frame, bounds origin, transform and alpha, and derives its widget's
 * rectangle, mask, opacity effect and painting from them. Setters that can animate notify the
 * Animator before the model changes, and presentation values, while set, replace the model in what
 * is shown. Layout requests gather in one shared queue that a posted pass empties. Left-button
 * events become touches that climb from superview to superview, and points convert between views
 * by way of top-level coordinates.
 */
#include "platform/ui/View.h"

#include "platform/AccessibleViews.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BandedFill.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/ViewDropShadow.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace {

// The clip of a rounded view, in the widget's pixels. Rows of a list hold rounded views of a
// few shapes (avatars, badges), each made and clipped again in every row, and turning the
// outline into a region is the dear part: a shape's region is made once and shared.
QRegion roundedClip(const QRectF &bounds, double radius, double scale)
{
    // The first three fields are the key and must all match exactly; the region is shared
    // implicitly, so returning it copies no outline.
    struct Made
    {
        QRectF bounds;
        double radius;
        double scale;
        QRegion region;
    };
    // Oldest first and shared by all views. There is no lock, so this relies on widgets being used
    // from the GUI thread only.
    static QList<Made> recent;
    for (const Made &made : recent) {
        // The parts are compared one by one because QRectF's own == accepts nearly equal values,
        // which could return the region of a slightly different shape.
        if (made.radius == radius && made.scale == scale && made.bounds.x() == bounds.x() && made.bounds.y() == bounds.y()
            && made.bounds.width() == bounds.width() && made.bounds.height() == bounds.height())
            return made.region;
    }
    // The translation is added last and so applies to a point first. With bounds (10, 20, 40 × 40)
    // and scale 2, the corner (50, 60) becomes (40, 40) and then (80, 80), and the top left lands
    // on the widget's (0, 0).
    QTransform toPixels;
    toPixels.scale(scale, scale);
    toPixels.translate(-bounds.x(), -bounds.y());
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    // Rounding to whole pixels happens here, since a region holds no partial pixels.
    const QRegion region(toPixels.map(shape).toFillPolygon().toPolygon());
    constexpr qsizetype kept = 16;
    // A hit does not move its entry, so what goes is the shape made longest ago, even if it is
    // still in use; it is simply made again when next needed.
    if (recent.size() >= kept)
        recent.removeFirst();
    recent.append({bounds, radius, scale, region});
    return region;
}


// Only the left button touches; the view ignores other mouse events, which go on to the
// widget below.
bool takesAsTouch(QMouseEvent *event, bool leftButton)
{
    // An ignored mouse event is offered by Qt to the parent widget, while an accepted one stops
    // here.
    event->setAccepted(leftButton);
    return leftButton;
}

// A view that does not handle a touch hands it to its superview.
void passToSuperview(View *view, void (View::*handler)(const Touch &), const Touch &touch)
{
    // Without a superview the touch ends here unhandled.
    if (View *superview = view->superview())
        (superview->*handler)(touch);
}

// Exact on purpose: QRectF's == is approximate and would swallow very small changes.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// Reading one element is enough because setTransform keeps only a uniform, positive scale and a
// translation.
double scaleOf(const QTransform &transform)
{
    return transform.m11();
}

QPointF translationOf(const QTransform &transform)
{
    return QPointF(transform.dx(), transform.dy());
}

// Views waiting for layoutSubviews, run together at the event loop's next turn, outer views first.
struct LayoutQueue
{
    // Guarded pointers, as a view may be destroyed while it waits; the entry then turns null and
    // the pass skips it.
    QList<QPointer<View>> views;
    // True while a pass waits in the event loop, so that many requests post only one.
    bool posted = false;
};

LayoutQueue &layoutQueue()
{
    static LayoutQueue queue;
    return queue;
}

// Counts every parent widget, not only views, so depths stay comparable for views inside other
// hosts.
int depthOf(const View *view)
{
    int depth = 0;
    for (const QWidget *w = view->parentWidget(); w; w = w->parentWidget())
        ++depth;
    return depth;
}

void runLayoutPass()
{
    LayoutQueue &queue = layoutQueue();
    // Cleared before any layout runs, so that a request made during the pass can post another one.
    // That later pass picks up whatever is left after the eighth round.
    queue.posted = false;
    // Layout may ask for more layout; a few rounds settle any sane tree.
    for (int round = 0; round < 8 && !queue.views.isEmpty(); ++round) {
        // Swapping the queue out keeps the list being walked unchanged: views queued by a layout
        // go to the next round.
        QList<QPointer<View>> views;
        views.swap(queue.views);
        // An outer view's layoutIfNeeded also lays out the pending views inside it, so these
        // usually find their flags clear when their own turn comes. The stable sort keeps views of
        // equal depth in the order they asked.
        std::stable_sort(views.begin(), views.end(), [](const QPointer<View> &a, const QPointer<View> &b) {
            return (a ? depthOf(a) : 0) < (b ? depthOf(b) : 0);
        });
        for (const QPointer<View> &view : views) {
            if (view)
                view->layoutIfNeeded();
        }
    }
}

// Spreads a change of the superview's size over the flexible parts of one axis, in
// proportion to their present lengths (evenly when they are all empty).
void resizeAxis(double &origin, double &size, double oldParent, double newParent, bool flexLead, bool flexSize,
                bool flexTrail)
{
    // With a parent growing from 100 to 140, an origin of 20, a size of 60 and only size and
    // trailing part flexible, the flexible lengths are 60 and 20. The 40 is shared as 30 and 10,
    // so the size becomes 90, the origin stays 20 and 30 remain behind it.
    const double delta = newParent - oldParent;
    if (delta == 0 || !(flexLead || flexSize || flexTrail))
        return;
    // Lead, size and trail add up to the old parent length. The trail is negative when the view
    // sticks out of its parent, and then counts as 0 in the sharing.
    const double parts[3] = {origin, size, oldParent - origin - size};
    const bool flexible[3] = {flexLead, flexSize, flexTrail};
    double total = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (flexible[i]) {
            total += std::max(0.0, parts[i]);
            ++count;
        }
    }
    double share[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!flexible[i])
            continue;
        // When the flexible parts are all empty there is no proportion to follow, and dividing by
        // the total would divide by zero.
        share[i] = total > 0 ? delta * std::max(0.0, parts[i]) / total : delta / count;
    }
    if (count == 1) {
        // One flexible part takes the whole change, without rounding through the shares.
        for (int i = 0; i < 3; ++i)
            share[i] = flexible[i] ? delta : 0;
    }
    // The trailing share is not stored anywhere: it is what the new parent length leaves over.
    origin += share[0];
    size += share[1];
}

} // namespace

// The touch is stored in top-level points, which a null view stands for in the conversions. A null
// argument here therefore returns the stored point as it is.
QPointF Touch::locationInView(const View *view) const
{
    return view ? view->convertPointFrom(windowPoint, nullptr) : windowPoint;
}

QPointF Touch::previousLocationInView(const View *view) const
{
    return view ? view->convertPointFrom(previousWindowPoint, nullptr) : previousWindowPoint;
}

// Starts without a parent, so placeWidget takes points for pixels here; attachTo places the widget
// again once the superview's scale is known.
View::View(const QRectF &frame)
    : QWidget(nullptr)
    , m_frame(frame)
{
    TouchRouter::ensureInstalled();
    KeyboardFocus::ensureInstalled();
    AccessibleViews::ensureInstalled();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground, false);
    placeWidget();
}

View::~View()
{
    // The application may not exist at this point, hence the lookup that can give null.
    if (Application *application = Application::existing())
        application->viewDestroyed(this);
}

// ---- geometry ----

QRectF View::transformedFrame(const QRectF &untransformed, const QTransform &transform) const
{
    // Scaling is about the centre. A frame (0, 0, 100 × 40) with scale 0.5 and translation (10, 0)
    // has its centre moved from (50, 20) to (60, 20) and shows as (35, 10, 50 × 20). Scale 1 skips
    // the way through the centre, which could add rounding errors.
    const double scale = scaleOf(transform);
    const QPointF translation = translationOf(transform);
    if (scale == 1.0)
        return untransformed.translated(translation);
    const QPointF center = untransformed.center() + translation;
    const QSizeF size = untransformed.size() * scale;
    return QRectF(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
}

// The model frame as the superview sees it, with the transform applied; running animations do not
// show in it.
QRectF View::frame() const
{
    if (m_transform.isIdentity())
        return m_frame;
    return transformedFrame(m_frame, m_transform);
}

// Undoes transformedFrame, so that frame() afterwards gives the rectangle passed in. With scale
// 0.5 and translation (10, 0), the frame (35, 10, 50 × 20) is stored as (0, 0, 100 × 40). The
// division is sound because setTransform refuses scales that are not positive.
void View::setFrame(const QRectF &frame)
{
    if (m_transform.isIdentity()) {
        setUntransformedFrame(frame);
        return;
    }
    const double scale = scaleOf(m_transform);
    const QSizeF size = frame.size() / scale;
    const QPointF center = frame.center() - translationOf(m_transform);
    setUntransformedFrame(QRectF(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height()));
}

// Common path of setFrame, setCenter and autoresizing. A pure move only places the widget; a new
// size also resizes the subviews, rebuilds the mask, asks for layout and calls boundsDidChange.
void View::setUntransformedFrame(const QRectF &frame)
{
    if (sameRect(frame, m_frame))
        return;
    // Must come before the assignment, while m_frame still holds the value a change would start
    // from.
    Animator::viewWillChange(this, Animator::Property::Frame);
    const QRectF oldBounds = bounds();
    m_frame = frame;
    placeWidget();
    if (oldBounds.size() != frame.size()) {
        // The subviews are resized first, so a later layoutSubviews sees their adjusted frames and
        // has the last word.
        if (m_autoresizesSubviews)
            applyAutoresizing(oldBounds.size(), frame.size());
        updateMask();
        setNeedsLayout();
        boundsDidChange(oldBounds);
    }
}

// The size is kept only in m_frame; the bounds add just an origin of their own, so the two sizes
// cannot drift apart.
QRectF View::bounds() const
{
    return QRectF(m_boundsOrigin, m_frame.size());
}

// A new origin scrolls the content, while a new size resizes the view about its centre. Both may
// happen in one call, and boundsDidChange then comes once, after all of it.
void View::setBounds(const QRectF &bounds)
{
    const QRectF old = this->bounds();
    if (sameRect(old, bounds))
        return;
    if (bounds.topLeft() != m_boundsOrigin) {
        // placeWidget subtracts this origin for each subview, so raising y from 0 to 50 moves the
        // subviews up by 50 points.
        m_boundsOrigin = bounds.topLeft();
        // Only the direct subviews move: deeper views sit relative to their own superviews,
        // whose origins and scales are unchanged. (A scroll moves every row this way.)
        for (View *subview : subviews())
            subview->placeWidget();
        update();
    }
    if (bounds.size() != m_frame.size()) {
        Animator::viewWillChange(this, Animator::Property::Frame);
        // The centre stays put: a frame (0, 0, 100 × 100) given bounds of 60 × 60 becomes (20, 20,
        // 60 × 60).
        const QPointF center = m_frame.center();
        m_frame = QRectF(center.x() - bounds.width() / 2, center.y() - bounds.height() / 2, bounds.width(), bounds.height());
        placeWidget();
        if (m_autoresizesSubviews)
            applyAutoresizing(old.size(), bounds.size());
        updateMask();
        setNeedsLayout();
    }
    boundsDidChange(old);
}

// Hook for subclasses, called with the old bounds when the new ones are already in place.
void View::boundsDidChange(const QRectF &)
{
}

void View::accessibilityLabelDidChange()
{
}

// The scale needs no part in this, because it works about the centre and leaves that point where
// it is.
QPointF View::center() const
{
    return m_frame.center() + translationOf(m_transform);
}

void View::setCenter(const QPointF &center)
{
    const QPointF untransformed = center - translationOf(m_transform);
    setUntransformedFrame(QRectF(untransformed.x() - m_frame.width() / 2, untransformed.y() - m_frame.height() / 2,
                                 m_frame.width(), m_frame.height()));
}

// Keeps only the scale in m11 and the translation; rotation, shear and a separate vertical scale
// are dropped. The rest of the class depends on this when it reads a transform as one number and
// an offset.
void View::setTransform(const QTransform &transform)
{
    double scale = scaleOf(transform);
    // Written as a negation so that NaN is caught together with zero and negative scales.
    if (!(scale > 0))
        scale = 1.0;
    const QTransform kept(scale, 0, 0, scale, transform.dx(), transform.dy());
    if (kept == m_transform)
        return;
    Animator::viewWillChange(this, Animator::Property::Transform);
    const bool scaleChanged = scaleOf(kept) != scaleOf(m_transform);
    m_transform = kept;
    placeWidget();
    // A translation carries the child widgets along, as their geometry is relative to this one. A
    // scale changes the pixel size of everything below.
    if (scaleChanged) {
        placeSubviewWidgets();
        update();
    }
}

// What is on screen now: presentation values where set, model values otherwise. The transition
// offset comes last and is therefore not scaled by this view's own transform.
QRectF View::presentationFrame() const
{
    return transformedFrame(m_presentationFrame.value_or(m_frame), m_presentationTransform.value_or(m_transform))
        .translated(m_transitionOffset);
}

double View::presentationAlpha() const
{
    return m_presentationAlpha.value_or(m_alpha);
}

// Pixels per point inside this view, with running animations included. A view scaled by 0.5 in one
// scaled by 3 gives 1.5.
double View::cumulativeScale() const
{
    double scale = 1.0;
    for (const View *view = this; view; view = view->superview())
        scale *= scaleOf(view->m_presentationTransform.value_or(view->m_transform));
    return scale;
}

// Turns the shown frame into the widget's whole-pixel rectangle. It must run again after a change
// to the frame, the transform, the superview's bounds origin or a scale further up.
void View::placeWidget()
{
    const QRectF shown = presentationFrame();
    QRectF pixels = shown;
    if (View *superview = this->superview()) {
        const double scale = superview->cumulativeScale();
        // This view's own scale is already in the shown frame, so only the superview's is
        // multiplied in.
        pixels = QRectF((shown.topLeft() - superview->m_boundsOrigin) * scale, shown.size() * scale);
    }
    // The edges are rounded, not the width, so that neighbours meet without a gap. Views at 0 and
    // 10.5, each 10.5 wide, get the pixels 0 to 11 and 11 to 21.
    const int left = int(std::lround(pixels.left()));
    const int top = int(std::lround(pixels.top()));
    const int width = std::max(0, int(std::lround(pixels.right())) - left);
    const int height = std::max(0, int(std::lround(pixels.bottom())) - top);
    const QRect rect(left, top, width, height);
    if (geometry() != rect) {
        const QRect old = geometry();
        const bool resized = old.size() != rect.size();
        QWidget::setGeometry(rect);
        // The mask is in widget pixels and goes stale when the pixel size changes, even if the
        // frame in points did not.
        if (resized)
            updateMask();
        ViewDropShadow::viewMoved(this, old);
    }
}

// Goes all the way down, because each deeper rectangle contains the product of the scales above
// it.
void View::placeSubviewWidgets()
{
    for (View *subview : subviews()) {
        subview->placeWidget();
        subview->placeSubviewWidgets();
    }
}

// Works on model frames. Each call to setUntransformedFrame that changes a size autoresizes the
// next level in turn, so the change travels down the tree.
void View::applyAutoresizing(const QSizeF &oldSize, const QSizeF &newSize)
{
    for (View *subview : subviews()) {
        const AutoresizingMask mask = subview->m_autoresizingMask;
        if (mask == FlexibleNone)
            continue;
        double x = subview->m_frame.x();
        double y = subview->m_frame.y();
        double width = subview->m_frame.width();
        double height = subview->m_frame.height();
        resizeAxis(x, width, oldSize.width(), newSize.width(), mask & FlexibleLeftMargin, mask & FlexibleWidth,
                   mask & FlexibleRightMargin);
        resizeAxis(y, height, oldSize.height(), newSize.height(), mask & FlexibleTopMargin, mask & FlexibleHeight,
                   mask & FlexibleBottomMargin);
        subview->setUntransformedFrame(QRectF(x, y, width, height));
    }
}

// ---- hierarchy ----

View *View::superview() const
{
    // Null both for a detached view and for one whose parent is a plain widget, so code that needs
    // any parent at all asks parentWidget().
    return qobject_cast<View *>(parentWidget());
}

// Back to front, since Qt keeps child widgets in stacking order. The list is a copy, which callers
// may walk while they change the hierarchy.
QList<View *> View::subviews() const
{
    QList<View *> views;
    for (QObject *child : children()) {
        if (auto *view = qobject_cast<View *>(child))
            views.append(view);
    }
    return views;
}

// Needs a superview that is not null. The order matters: setParent hides the widget and changes
// its surroundings, so geometry and visibility are restored afterwards, and didMoveToSuperview
// runs when everything is in place.
void View::attachTo(View *superview)
{
    View *old = this->superview();
    QWidget::setParent(superview);
    placeWidget();
    placeSubviewWidgets();
    QWidget::setVisible(!m_hidden || m_transitionKeepsVisible);
    ViewDropShadow::invalidate(this);
    if (old && old != superview)
        old->setNeedsLayout();
    superview->setNeedsLayout();
    // A request made while the view was elsewhere marked the ancestors it had then, not the new
    // ones.
    if (m_needsLayout || m_subtreeNeedsLayout)
        markAncestorsForLayout();
    didMoveToSuperview();
}

void View::addSubview(View *view)
{
    // The last test refuses an ancestor of this view, which would otherwise close the tree into a
    // loop.
    if (!view || view == this || isDescendantOfView(view))
        return;
    if (view->superview() == this) {
        view->raise();
        return;
    }
    view->attachTo(this);
}

// The index counts among the other subviews, with the view itself left out. Moving A to index 1 in
// A, B, C puts it under C and gives B, A, C. A negative index means the back, one past the end the
// front.
void View::insertSubview(View *view, int index)
{
    if (!view || view == this || isDescendantOfView(view))
        return;
    QList<View *> others = subviews();
    others.removeAll(view);
    if (view->superview() != this)
        view->attachTo(this);
    if (index < 0)
        index = 0;
    if (index >= others.size())
        view->raise();
    else
        view->stackUnder(others.at(index));
}

// When the sibling is missing or belongs to another superview, a newly attached view stays in
// front and an existing subview keeps its place.
void View::insertSubviewBelow(View *view, View *sibling)
{
    if (!view || view == this || isDescendantOfView(view))
        return;
    if (view->superview() != this)
        view->attachTo(this);
    if (sibling && sibling != view && sibling->superview() == this)
        view->stackUnder(sibling);
}

void View::insertSubviewAbove(View *view, View *sibling)
{
    if (!view || view == this || isDescendantOfView(view))
        return;
    QList<View *> others = subviews();
    others.removeAll(view);
    if (view->superview() != this)
        view->attachTo(this);
    // Qt can only stack a widget under another, so the view goes under the sibling's next
    // neighbour: X above A in A, B, C is put under B. An unknown sibling, or the frontmost one,
    // means the front.
    const qsizetype at = sibling ? others.indexOf(sibling) : -1;
    if (at < 0 || at + 1 >= others.size())
        view->raise();
    else
        view->stackUnder(others.at(at + 1));
}

void View::bringSubviewToFront(View *view)
{
    if (view && view->superview() == this)
        view->raise();
}

void View::sendSubviewToBack(View *view)
{
    if (view && view->superview() == this)
        view->lower();
}

// Does nothing for a view without a parent. Otherwise the view survives detached, and its owner
// must keep or delete it.
void View::removeFromSuperview()
{
    if (!parentWidget())
        return;
    // Done while the view is still in the tree, since isDescendantOfView needs the superviews to
    // find a responder deeper inside.
    if (Application *application = Application::existing()) {
        View *responder = application->firstResponder();
        if (responder && (responder == this || responder->isDescendantOfView(this)))
            responder->resignFirstResponder();
    }
    View *old = superview();
    // Its shadow goes with it.
    ViewDropShadow::invalidate(this);
    // Hides only the widget and leaves m_hidden alone, so that attachTo can show the view again
    // later.
    QWidget::setVisible(false);
    QWidget::setParent(nullptr);
    if (old)
        old->setNeedsLayout();
    didMoveToSuperview();
}

void View::removeFromSuperviewAndRelease()
{
    removeFromSuperview();
    const QPointer<View> guard(this);
    // Deleting waits for the event loop, so a caller that is still running inside the view, such
    // as a touch handler, can finish first. The guard covers a view deleted in the meantime, and
    // the parent check spares one that was added again.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->parentWidget())
                delete guard.data();
        },
        Qt::QueuedConnection);
}

// A view counts as its own descendant; callers that must exclude it test for that separately.
bool View::isDescendantOfView(const View *view) const
{
    if (!view)
        return false;
    for (const View *current = this; current; current = current->superview()) {
        if (current == view)
            return true;
    }
    return false;
}

// Follows parent widgets instead of superviews, because a widget that is no view may stand between
// a view and its window.
Window *View::hostWindow() const
{
    for (QWidget *widget = const_cast<View *>(this); widget; widget = widget->parentWidget()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

// Looks at the view itself, then depth first from the back, so with a repeated tag the first one
// met wins.
View *View::viewWithTag(int tag) const
{
    if (m_tag == tag)
        return const_cast<View *>(this);
    for (View *subview : subviews()) {
        if (View *found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

// Hook called after attaching and after removal; superview() tells which of the two it was.
void View::didMoveToSuperview()
{
}

// ---- appearance ----

void View::setVisible(bool visible)
{
    // The two flags have opposite senses, so being equal means that the state changes.
    const bool changed = m_hidden == visible;
    m_hidden = !visible;
    // A view without a superview is never a window of its own.
    if (parentWidget() || !visible)
        QWidget::setVisible(visible || m_transitionKeepsVisible);
    if (changed)
        ViewDropShadow::invalidate(this);
    if (!visible) {
        if (Application *application = Application::existing()) {
            View *responder = application->firstResponder();
            if (responder && (responder == this || responder->isDescendantOfView(this)))
                responder->resignFirstResponder();
        }
    }
}

// Lets a hidden view stay on screen for a transition without touching m_hidden, which is what
// decides again once the flag is cleared.
void View::setPresentationVisible(bool keepVisible)
{
    m_transitionKeepsVisible = keepVisible;
    if (parentWidget())
        QWidget::setVisible(!m_hidden || keepVisible);
}

void View::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha)
        return;
    Animator::viewWillChange(this, Animator::Property::Alpha);
    // Only crossing the 0.01 mark is reported: going from 1 to 0 is, going from 0.5 to 0.8 is not.
    // The old state is passed on, so true means that the view has just come into sight.
    const bool wasFaded = m_alpha <= 0.01;
    m_alpha = alpha;
    updateOpacity();
    updateMouseTransparency();
    if (wasFaded != (m_alpha <= 0.01) && isVisible())
        AccessibleViews::fadedInOrOut(this, wasFaded);
}

void View::updateOpacity()
{
    const double shown = presentationAlpha();
    // The shadow the superview draws fades with the view.
    ViewDropShadow::invalidate(this);
    // An effect makes Qt draw the whole subtree into a buffer first, so an opaque view carries
    // none. Setting null also deletes the old effect, which the widget owns.
    if (shown >= 1.0) {
        if (graphicsEffect())
            setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(shown);
}

void View::setBackgroundColor(const QColor &color)
{
    // The pattern is cleared because paintEvent prefers it and would never show the new color.
    m_backgroundColor = color;
    m_backgroundPattern = Image();
    update();
}

void View::setBackgroundPattern(const Image &pattern)
{
    m_backgroundPattern = pattern;
    update();
}

void View::setClipsToBounds(bool clips)
{
    m_clipsToBounds = clips;
    updateMask();
    update();
}

void View::setUserInteractionEnabled(bool enabled)
{
    m_userInteractionEnabled = enabled;
    updateMouseTransparency();
}

// Decided by the model alpha, so a view fading in takes touches from the start of its animation.
// Qt applies the attribute to the child widgets too.
void View::updateMouseTransparency()
{
    // Views that take no touches let them through to what lies below, as do nearly
    // transparent ones.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_userInteractionEnabled || m_alpha < 0.01);
}

void View::setAccessibilityLabel(const QString &label)
{
    m_accessibilityLabel = label;
    setAccessibleName(label);
    accessibilityLabelDidChange();
}

void View::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

// A view without a valid tint of its own takes that of the nearest superview that has one.
QColor View::tintColor() const
{
    for (const View *view = this; view; view = view->superview()) {
        if (view->m_tintColor.isValid())
            return view->m_tintColor;
    }
    return QColor(0, 122, 255);
}

void View::setTintColor(const QColor &color)
{
    m_tintColor = color;
    update();
    // Every view below is repainted, as any of them may inherit this color.
    for (View *subview : findChildren<View *>())
        subview->update();
}

void View::setCornerRadius(double radius)
{
    m_cornerRadius = std::max(0.0, radius);
    updateMask();
    update();
    ViewDropShadow::invalidate(this);
}

void View::setBorderWidth(double width)
{
    m_borderWidth = std::max(0.0, width);
    update();
}

void View::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void View::setMaskPath(const std::optional<QPainterPath> &path)
{
    m_maskPath = path;
    updateMask();
    update();
    ViewDropShadow::invalidate(this);
}

// A mask path wins over rounded corners, and with neither the mask is removed. The widget's mask
// also cuts off child widgets, which the clip set in paintEvent cannot do, as it covers only this
// view's own drawing.
void View::updateMask()
{
    const double scale = superview() ? superview()->cumulativeScale() * scaleOf(m_transform) : scaleOf(m_transform);
    if (!m_maskPath && m_clipsToBounds && m_cornerRadius > 0) {
        setMask(roundedClip(bounds(), m_cornerRadius, scale));
        return;
    }
    if (!m_maskPath) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    // The path is given in bounds coordinates, so the bounds origin is taken off before scaling to
    // widget pixels.
    QTransform toPixels;
    toPixels.scale(scale, scale);
    toPixels.translate(-m_boundsOrigin.x(), -m_boundsOrigin.y());
    setMask(QRegion(toPixels.map(*m_maskPath).toFillPolygon().toPolygon()));
}

// ---- layout ----

void View::setNeedsLayout()
{
    // A set flag means that the view is already queued. A direct layoutIfNeeded clears the flag
    // but leaves the entry, so a view can be queued twice; the second entry then finds nothing to
    // do.
    if (m_needsLayout)
        return;
    m_needsLayout = true;
    markAncestorsForLayout();
    LayoutQueue &queue = layoutQueue();
    queue.views.append(this);
    // Before the application object exists the view just waits in the queue, and the first request
    // made afterwards posts the pass for it too.
    if (!queue.posted && QCoreApplication::instance()) {
        queue.posted = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &runLayoutPass, Qt::QueuedConnection);
    }
}

void View::layoutIfNeeded()
{
    // Subtrees with nothing pending are skipped: a long list's rows hold many views, and a
    // scroll asks for layout at every step.
    if (!m_needsLayout && !m_subtreeNeedsLayout)
        return;
    // Both flags are cleared before layoutSubviews, so a request made inside it is recorded and
    // not wiped out.
    m_subtreeNeedsLayout = false;
    if (m_needsLayout) {
        m_needsLayout = false;
        layoutSubviews();
    }
    // Read only after layoutSubviews, which may add, remove or reorder subviews.
    const QList<View *> views = subviews();
    QList<QPointer<View>> guarded;
    for (View *view : views) {
        if (view->m_needsLayout || view->m_subtreeNeedsLayout)
            guarded.append(view);
    }
    // Laying out one subview may delete or move another, so each is checked again when its turn
    // comes.
    for (const QPointer<View> &subview : guarded) {
        if (subview && subview->superview() == this)
            subview->layoutIfNeeded();
    }
}

// Keeps the rule layoutIfNeeded relies on: a pending view has every superview marked, or the walk
// down from the top would stop before reaching it.
void View::markAncestorsForLayout()
{
    for (View *view = superview(); view; view = view->superview())
        view->m_subtreeNeedsLayout = true;
}

void View::layoutSubviews()
{
}

// A plain view answers with its present size, so it has no preferred size of its own.
QSizeF View::sizeThatFits(const QSizeF &) const
{
    return bounds().size();
}

// The top left corner stays where it is and only the size changes.
void View::sizeToFit()
{
    const QSizeF size = sizeThatFits(bounds().size());
    const QRectF current = frame();
    setFrame(QRectF(current.topLeft(), size));
}

// ---- coordinates ----

QPointF View::pointToSuperview(const QPointF &point) const
{
    // With frame (100, 50, 40 × 20) and bounds origin (0, 30), the point (5, 35) becomes (105,
    // 55). At scale 0.5 its offset from the bounds centre (20, 40) is halved and added to the
    // frame centre (120, 60), which gives (112.5, 57.5). Model values are used, so animations do
    // not disturb conversions.
    const double scale = scaleOf(m_transform);
    const QPointF translation = translationOf(m_transform);
    if (scale == 1.0) {
        return QPointF(m_frame.x() + translation.x() + (point.x() - m_boundsOrigin.x()),
                       m_frame.y() + translation.y() + (point.y() - m_boundsOrigin.y()));
    }
    const QPointF boundsCenter = bounds().center();
    return m_frame.center() + translation + (point - boundsCenter) * scale;
}

// Exact inverse of pointToSuperview; any change to one has to be made in the other.
QPointF View::pointFromSuperview(const QPointF &point) const
{
    const double scale = scaleOf(m_transform);
    const QPointF translation = translationOf(m_transform);
    if (scale == 1.0) {
        return QPointF(point.x() - m_frame.x() - translation.x() + m_boundsOrigin.x(),
                       point.y() - m_frame.y() - translation.y() + m_boundsOrigin.y());
    }
    return bounds().center() + (point - m_frame.center() - translation) / scale;
}

namespace {

// Where a widget holding views lies in top-level coordinates. The application's windows count
// them from the corner of the screen area, which a menu bar above it does not move, so that
// the screen's points (a keyboard's frame, a touch) stay those of the 375 × 667 screen.
QPoint topLevelOrigin(const QWidget *host)
{
    if (Application *application = Application::existing()) {
        const QWidget *screen = application->screenWidgetIfMade();
        if (screen && host == screen)
            return QPoint();
        // mapTo needs an ancestor as its target, so hosts outside the screen widget fall through
        // to their own window's corner.
        if (screen && screen->isAncestorOf(host))
            return host->mapTo(screen, QPoint(0, 0));
    }
    return host->mapTo(host->window(), QPoint(0, 0));
}

} // namespace

// Climbs one superview at a time; the outermost view then adds the position of the widget that
// holds it, if there is one.
QPointF View::pointToTopLevel(const QPointF &point) const
{
    QPointF result = point;
    const View *view = this;
    for (;;) {
        result = view->pointToSuperview(result);
        if (View *superview = view->superview()) {
            view = superview;
            continue;
        }
        if (QWidget *host = view->parentWidget())
            result += QPointF(topLevelOrigin(host));
        return result;
    }
}

QPointF View::pointFromTopLevel(const QPointF &point) const
{
    // Outermost view first, so the steps of pointToTopLevel are undone in reverse order. The chain
    // holds at least this view, which makes first() valid.
    QList<const View *> chain;
    for (const View *view = this; view; view = view->superview())
        chain.prepend(view);
    QPointF result = point;
    if (QWidget *host = chain.first()->parentWidget())
        result -= QPointF(topLevelOrigin(host));
    for (const View *view : chain)
        result = view->pointFromSuperview(result);
    return result;
}

// A null view means top-level coordinates. The same view returns the point untouched, without the
// rounding of a way up and down.
QPointF View::convertPointTo(const QPointF &point, const View *view) const
{
    if (view == this)
        return point;
    const QPointF top = pointToTopLevel(point);
    return view ? view->pointFromTopLevel(top) : top;
}

QPointF View::convertPointFrom(const QPointF &point, const View *view) const
{
    if (view == this)
        return point;
    const QPointF top = view ? view->pointToTopLevel(point) : point;
    return pointFromTopLevel(top);
}

// Two opposite corners are enough, as the transforms never rotate.
QRectF View::convertRectTo(const QRectF &rect, const View *view) const
{
    return QRectF(convertPointTo(rect.topLeft(), view), convertPointTo(rect.bottomRight(), view)).normalized();
}

QRectF View::convertRectFrom(const QRectF &rect, const View *view) const
{
    return QRectF(convertPointFrom(rect.topLeft(), view), convertPointFrom(rect.bottomRight(), view)).normalized();
}

// The left and top edges belong to the view, the right and bottom ones do not, so a point on the
// border between two adjoining views is inside just one. With bounds from 0 to 100, 0 is inside
// and 100 is not.
bool View::pointInside(const QPointF &point) const
{
    const QRectF b = bounds();
    return point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() && point.y() < b.bottom();
}

// ---- drawing ----

void View::setNeedsDisplay()
{
    update();
}

// Hook for a subclass's own drawing, in bounds coordinates, over the background and under the
// border.
void View::drawRect(QPainter &, const QRectF &)
{
}

bool View::focusNextPrevChild(bool next)
{
    // A view hidden with the focus inside would hand it to the next widget in the order the
    // widgets were made: one in a screen underneath, or a text field that then starts
    // editing. The focus is let go instead; the next Tab starts on the screen on top.
    if (!isVisible()) {
        // Focus held outside this view is left alone. Returning true reports the move as dealt
        // with, so that no other widget is sought.
        if (QWidget *focused = QApplication::focusWidget(); focused && (focused == this || isAncestorOf(focused)))
            focused->clearFocus();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void View::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double scale = cumulativeScale();
    // From here on everything is drawn in bounds coordinates, whatever the scale of the view and
    // its superviews.
    painter.scale(scale, scale);
    painter.translate(-m_boundsOrigin);
    const QRectF b = bounds();

    QPainterPath shape;
    if (m_cornerRadius > 0)
        shape.addRoundedRect(b, m_cornerRadius, m_cornerRadius);
    else
        shape.addRect(b);
    // Set before the first fill, so the mask path limits background, content and border alike.
    if (m_maskPath)
        painter.setClipPath(*m_maskPath);

    // A square-cornered background is filled as a rectangle: the raster engine fills one
    // directly, where a path of the same rectangle goes through its scan converter.
    if (!m_backgroundPattern.isNull()) {
        painter.fillPath(shape, m_backgroundPattern.patternBrush());
    } else if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0) {
        // A translucent one (a dimming layer, a box under a spinner) is blended, which the
        // engine would share out to other threads and wait for at every frame.
        const bool blended = m_backgroundColor.alpha() < 255;
        if (m_cornerRadius <= 0 && blended)
            BandedFill::fillRect(painter, b, m_backgroundColor);
        else if (m_cornerRadius <= 0)
            painter.fillRect(b, m_backgroundColor);
        else if (blended)
            BandedFill::fillPath(painter, shape, m_backgroundColor);
        else
            painter.fillPath(shape, m_backgroundColor);
    }

    // Whatever drawRect changes in the painter, and the clip set for it, must not reach the border
    // and the shadows.
    painter.save();
    if (m_clipsToBounds) {
        // A rectangle clips as a rectangle; a path, even of a rectangle, clips span by span.
        const Qt::ClipOperation operation = m_maskPath ? Qt::IntersectClip : Qt::ReplaceClip;
        if (m_cornerRadius <= 0)
            painter.setClipRect(b, operation);
        else
            painter.setClipPath(shape, operation);
    }
    drawRect(painter, b);
    painter.restore();

    if (m_borderWidth > 0 && m_borderColor.isValid() && m_borderColor.alpha() > 0) {
        // A pen straddles its line, so the line is moved in by half the width to keep the border
        // within the bounds. A width of 2 on a side of 100 runs the line from 1 to 99, and a
        // corner radius of 10 becomes 9 there.
        const double inset = m_borderWidth / 2;
        const QRectF edge = b.adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        const double radius = std::max(0.0, m_cornerRadius - inset);
        if (radius > 0)
            painter.drawRoundedRect(edge, radius, radius);
        else
            painter.drawRect(edge);
    }
    // The subviews' shadows lie over this view's drawing and under the subviews.
    ViewDropShadow::drawSubviewShadows(this, painter);
}

QImage View::screenshot()
{
    // Pending layout would otherwise leave old subview frames in the picture.
    layoutIfNeeded();
    // Rounded up so that a fractional last row or column is not lost: 10.2 points give 11 pixels.
    const QSize size(int(std::ceil(bounds().width())), int(std::ceil(bounds().height())));
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Leaving out the window background flag keeps the places where nothing is drawn transparent.
    render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

void View::awakeFromNib()
{
}

// ---- touches ----

Touch View::touchFromEvent(QMouseEvent *event) const
{
    // The router builds the touch because it follows the whole press, including the tap count,
    // which a single mouse event does not carry.
    return TouchRouter::instance()->touchFor(const_cast<View *>(this), event);
}

void View::mousePressEvent(QMouseEvent *event)
{
    if (takesAsTouch(event, event->button() == Qt::LeftButton))
        touchesBegan(touchFromEvent(event));
}

void View::mouseMoveEvent(QMouseEvent *event)
{
    // A move has no button that caused it, so the buttons held down are tested, where press and
    // release look at the one that changed.
    if (takesAsTouch(event, event->buttons() & Qt::LeftButton))
        touchesMoved(touchFromEvent(event));
}

void View::mouseReleaseEvent(QMouseEvent *event)
{
    if (takesAsTouch(event, event->button() == Qt::LeftButton))
        touchesEnded(touchFromEvent(event));
}

void View::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click has already come as a press; taps are counted there.
    event->accept();
}

// The mouse event is already accepted, so this call is the only way the touch reaches the
// superview. An override that does not call it keeps the touch for itself.
void View::touchesBegan(const Touch &touch)
{
    passToSuperview(this, &View::touchesBegan, touch);
}

void View::touchesMoved(const Touch &touch)
{
    passToSuperview(this, &View::touchesMoved, touch);
}

void View::touchesEnded(const Touch &touch)
{
    passToSuperview(this, &View::touchesEnded, touch);
}

void View::touchesCancelled(const Touch &touch)
{
    passToSuperview(this, &View::touchesCancelled, touch);
}

// ---- gestures ----

void View::addGestureRecognizer(GestureRecognizer *recognizer)
{
    if (!recognizer)
        return;
    // The old view lets go first, as its removal detaches the recognizer and would undo the new
    // attachment if it came later.
    if (View *old = recognizer->view(); old && old != this)
        old->removeGestureRecognizer(recognizer);
    // Makes the view the owner, so the recognizer is deleted with it.
    recognizer->setParent(this);
    if (!m_gestureRecognizers.contains(recognizer))
        m_gestureRecognizers.append(recognizer);
    recognizer->attachToView(this);
}

void View::removeGestureRecognizer(GestureRecognizer *recognizer)
{
    if (!recognizer)
        return;
    m_gestureRecognizers.removeAll(recognizer);
    // Detaches only while this is still its view. The recognizer is neither deleted nor given
    // another parent here.
    if (recognizer->view() == this)
        recognizer->attachToView(nullptr);
}

// Leaves out recognizers destroyed meanwhile. The copy lets callers add or remove some while they
// walk it.
QList<GestureRecognizer *> View::gestureRecognizers() const
{
    QList<GestureRecognizer *> result;
    for (const QPointer<GestureRecognizer> &recognizer : m_gestureRecognizers) {
        if (recognizer)
            result.append(recognizer);
    }
    return result;
}

// ---- first responder ----

bool View::canBecomeFirstResponder() const
{
    return false;
}

// True means that this view holds the focus of the keyboard on return. The present holder must
// give way first, and if it refuses nothing changes.
bool View::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder())
        return false;
    Application *application = Application::shared();
    if (View *old = application->firstResponder()) {
        // The keyboard stays up when it passes from one text input to another.
        application->beginResponderSwitch(this);
        const bool resigned = old->resignFirstResponder();
        // Ends the switch before the result is looked at, so that a refusal does not leave it
        // open.
        application->endResponderSwitch();
        // The answer alone is not enough: an override may return true and still be the first
        // responder.
        if (!resigned || application->firstResponder() == old)
            return false;
    }
    application->setFirstResponder(this);
    return true;
}

// Succeeds also when the view is not the first responder. An override can return false to keep its
// place, and becomeFirstResponder respects that.
bool View::resignFirstResponder()
{
    if (!isFirstResponder())
        return true;
    Application::shared()->setFirstResponder(nullptr);
    return true;
}

bool View::isFirstResponder() const
{
    Application *application = Application::existing();
    return application && application->firstResponder() == this;
}

bool View::usesKeyboard() const
{
    return false;
}
