/*
 * Draws blurred shadows with the superview's painter, since a view's own painting is clipped to
 * its widget. setShadow keeps the look in SideStorage and lists the view in a set only while its
 * shadow would show; castShadow asks that set first, so views without a shadow cost one lookup.
 * Drawing takes the view's shape, finds or makes its blurred picture in QPixmapCache and places it
 * by the presentation frame. Redraw requests go through redrawAround, which updates the superview
 * over the view's geometry widened by the shadow's reach.
 */
#include "platform/ui/ViewDropShadow.h"

#include "platform/AppScoped.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/View.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kViewDropShadowKey = QStringLiteral("lumora.dropShadow");

// The views whose shadow draws something: painting and moving look only these up.
QSet<const View *> &viewsCastingShadows()
{
    return appScopedSlot<QSet<const View *>>();
}

const ViewShadow *castShadow(const View *view)
{
    if (!view || !viewsCastingShadows().contains(view))
        return nullptr;
    return SideStorage::find<ViewShadow>(view, kViewDropShadowKey);
}

// The shape that casts the shadow, in the view's bounds' coordinates.
QPainterPath shadowShape(const View *view)
{
    if (const std::optional<QPainterPath> &mask = view->maskPath())
        return *mask;
    QPainterPath shape;
    if (view->cornerRadius() > 0)
        shape.addRoundedRect(view->bounds(), view->cornerRadius(), view->cornerRadius());
    else
        shape.addRect(view->bounds());
    return shape;
}

// How far the blur reaches beyond the shape: a layer's shadow softens over about twice its
// radius.
double shadowBlur(const ViewShadow &shadow)
{
    // A negative radius counts as 0. The default radius 3 gives a blur of 6, and so a margin of 7.
    return 2 * std::max(0.0, shadow.radius);
}

double shadowMargin(const ViewShadow &shadow)
{
    return std::ceil(shadowBlur(shadow)) + 1;
}

// How far around the view's widget (in pixels) its shadow may fall.
int shadowReachInPixels(const View *view, const ViewShadow &shadow)
{
    const double width = view->bounds().width();
    const double scale = width > 0 ? view->width() / width : 1.0;
    // The larger offset counts on all four sides, whichever way the shadow falls: the defaults
    // give 7 + max(0, 3) = 10 points, which is 20 pixels at scale 2. A scale below 1 counts as 1.
    const double reach = shadowMargin(shadow) + std::max(std::abs(shadow.offset.width()), std::abs(shadow.offset.height()));
    return int(std::ceil(reach * std::max(scale, 1.0)));
}

void redrawAround(const View *view, const QRect &widgetGeometry)
{
    const ViewShadow *shadow = castShadow(view);
    View *superview = shadow ? view->superview() : nullptr;
    if (!superview)
        return;
    const int reach = shadowReachInPixels(view, *shadow);
    superview->update(widgetGeometry.adjusted(-reach, -reach, reach, reach));
}

// Offset and opacity are left out of the key because they are applied when the picture is drawn,
// so changing them reuses the same picture.
QString shadowPictureKey(const QPainterPath &shape, const ViewShadow &shadow)
{
    // The shape's outline, rounded to a hundredth of a point, names it with the look.
    QString key = QStringLiteral("lumora.shadow:%1:%2:").arg(shadow.color.rgba(), 0, 16).arg(shadowBlur(shadow));
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        key += QStringLiteral("%1,%2,%3;").arg(int(element.type)).arg(std::lround(element.x * 100)).arg(std::lround(element.y * 100));
    }
    return key;
}

// The shape filled with the shadow's colour and blurred, with the margin the blur needs on
// every side; the shape's bounds start at (margin, margin).
QPixmap shadowPicture(const QPainterPath &shape, const ViewShadow &shadow)
{
    const QString key = shadowPictureKey(shape, shadow);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const double margin = shadowMargin(shadow);
    const QRectF area = shape.boundingRect().adjusted(-margin, -margin, margin, margin);
    // One pixel a point, rounded up: a 100 by 40 shape with margin 7 gives a 114 by 54 picture.
    QImage image(QSize(int(std::ceil(area.width())), int(std::ceil(area.height()))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // Qt's own blur, through a scene made for the one drawing.
        QGraphicsScene scene(area);
        // Filled opaque: drawSubviewShadows multiplies the colour's alpha in, and it would count
        // twice if it were used here too.
        auto *item = scene.addPath(shape, Qt::NoPen, QColor(shadow.color.red(), shadow.color.green(), shadow.color.blue()));
        auto *blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(shadowBlur(shadow));
        blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
        item->setGraphicsEffect(blur);
        // The painter has to end before the image is moved into the pixmap, which the enclosing
        // block ensures.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    }
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

namespace ViewDropShadow {

ViewShadow shadow(const View *view)
{
    const ViewShadow *stored = SideStorage::find<ViewShadow>(view, kViewDropShadowKey);
    return stored ? *stored : ViewShadow();
}

void setShadow(View *view, const ViewShadow &shadow)
{
    if (!view || shadow == ViewDropShadow::shadow(view))
        return;
    // Runs while the old look is still stored, so the area it covered is redrawn. When the shadow
    // is turned off, the call at the end finds no shadow and does nothing.
    invalidate(view);
    SideStorage::setValue(view, kViewDropShadowKey, shadow);
    QSet<const View *> &casting = viewsCastingShadows();
    if (shadow.opacity > 0 && shadow.color.alpha() > 0) {
        if (!casting.contains(view)) {
            casting.insert(view);
            // The set holds bare pointers, so a destroyed view has to be taken out; the lambda
            // uses only its address.
            QObject::connect(view, &QObject::destroyed, view, [view] { viewsCastingShadows().remove(view); });
        }
    } else {
        casting.remove(view);
    }
    invalidate(view);
}

void invalidate(View *view)
{
    if (view)
        redrawAround(view, view->geometry());
}

void viewMoved(View *view, const QRect &oldGeometry)
{
    if (!view)
        return;
    redrawAround(view, oldGeometry);
    redrawAround(view, view->geometry());
}

void drawSubviewShadows(View *superview, QPainter &painter)
{
    if (viewsCastingShadows().isEmpty())
        return;
    for (View *subview : superview->subviews()) {
        const ViewShadow *shadow = castShadow(subview);
        const double alpha = shadow ? subview->presentationAlpha() : 0;
        if (!shadow || subview->isHidden() || alpha <= 0)
            continue;
        const QPainterPath shape = shadowShape(subview);
        const QPixmap picture = shadowPicture(shape, *shadow);
        const double margin = shadowMargin(*shadow);
        // The shape is in bounds coordinates, so the bounds' origin is taken off. With the frame
        // at (20, 30), bounds and shape starting at (0, 0), the default offset and margin 7, the
        // picture goes to (13, 20).
        const QPointF origin = subview->presentationFrame().topLeft() - subview->bounds().topLeft()
                               + shape.boundingRect().topLeft() + QPointF(shadow->offset.width(), shadow->offset.height())
                               - QPointF(margin, margin);
        painter.save();
        // Shadow opacity 0.5, an opaque colour and a view at alpha 0.5 give 0.25; the clamp covers
        // an opacity set above 1.
        painter.setOpacity(painter.opacity() * std::clamp(shadow->opacity * shadow->color.alphaF() * alpha, 0.0, 1.0));
        painter.drawPixmap(origin, picture);
        painter.restore();
    }
}

} // namespace ViewDropShadow
