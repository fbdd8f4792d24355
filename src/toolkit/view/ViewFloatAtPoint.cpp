/*
 * Keeps one overlay window in a static pointer, shared by the floats until cancel() clears it.
 * floatAtView() makes the window if needed, hooks up the tap, places the view in the window's
 * coordinates, adds it and shows the window. A tap runs actionTap(), which goes straight to
 * cancel().
 */
#include "toolkit/view/ViewFloatAtPoint.h"

#include "platform/ui/Device.h"
#include "platform/ui/Window.h"
#include "toolkit/view/ViewTap.h"

#include <QPointer>

namespace {

// A weak pointer, so a window deleted elsewhere reads as null and shareMaskWindow() makes another.
QPointer<Window> &maskWindow()
{
    static QPointer<Window> window;
    return window;
}

} // namespace

namespace ViewFloatAtPoint {

Window *shareMaskWindow()
{
    QPointer<Window> &window = maskWindow();
    if (!window) {
        window = new Window(Device::screenBounds());
        window->setBackgroundColor(Qt::transparent);
    }
    return window;
}

QPointF adjustPosition(View *view, qint64 position, View *anchor)
{
    if (!view)
        return {};
    Window *window = shareMaskWindow();
    // The anchor's centre and frame are in its superview's coordinates, so the conversion has to
    // start from there.
    View *from = anchor ? anchor->superview() : nullptr;
    if (position == 0 && anchor) {
        const QPointF center = window->convertPointFrom(anchor->center(), from);
        view->setCenter(center);
        return center;
    }
    if (position == 2 && anchor) {
        const QRectF frame = anchor->frame();
        // With the superview at the window's origin, an anchor at (100, 50) sized 80 by 30 gives
        // the point (140, 80), and a view 120 wide gets its left edge at 80.
        const QPointF point = window->convertPointFrom(QPointF(frame.center().x(), frame.bottom()), from);
        const QRectF own = view->frame();
        view->setFrame(QRectF(point.x() - own.width() / 2, point.y(), own.width(), own.height()));
        return point;
    }
    return view->center();
}

void floatAtView(View *view, View *anchor, qint64 position)
{
    if (!view)
        return;
    Window *window = shareMaskWindow();
    // The window keeps its first tap, so the first view floated there is the one it closes.
    const QPointer<View> floated(view);
    // The action holds the view weakly, since the view may be deleted before the tap comes.
    ViewTap::addTapGesWithTarget(window, view, [floated](GestureRecognizer *) {
        if (floated)
            actionTap(floated);
    });
    adjustPosition(view, position, anchor);
    window->addSubview(view);
    window->setHidden(false);
    window->makeKeyAndVisible();
}

void actionTap(View *view)
{
    cancel(view);
}

void cancel(View *view)
{
    QPointer<Window> &window = maskWindow();
    if (window)
        window->resignKeyWindow();
    if (view)
        view->removeFromSuperviewAndRelease();
    if (window) {
        // The window may be in the middle of delivering the tap that closes it.
        window->setHidden(true);
        window->deleteLater();
        // Cleared at once, because the deletion waits for the event loop and shareMaskWindow()
        // would hand out the dying window until then.
        window = nullptr;
    }
}

} // namespace ViewFloatAtPoint
