#include "toolkit/photo/VQTapDetectingImageView.h"

#include "platform/Dispatch.h"

#include <QPainter>
#include <QPointer>

VQTapDetectingImageView::VQTapDetectingImageView(const QRectF &frame)
    : ImageView(frame)
{
}

VQTapDetectingImageView::~VQTapDetectingImageView() = default;

void VQTapDetectingImageView::touchesEnded(const Touch &touch)
{
    const QPointF point = touch.locationInView(this);
    if (touch.tapCount == 1 && m_single)
        m_single(this, point);
    else if (touch.tapCount == 2 && m_double)
        m_double(this, point);
}

void VQTapDetectingImageView::drawRect(QPainter &painter, const QRectF &rect)
{
    // Held here: the picture the view hands out is a copy, and the pixels must outlive the paint.
    const Image picture = image();
    const QImage &source = picture.toImage();
    if (source.isNull())
        return;
    const QRectF target = imageRect(picture.size(), bounds(), contentMode());
    const double scale = painter.worldTransform().m11();
    const QSize shown = (target.size() * scale).toSize();
    if (scale >= 1 || shown.isEmpty()) {
        // Enlarged: only the part that needs painting is drawn.
        const QRectF part = rect.intersected(target);
        if (part.isEmpty())
            return;
        const double toSource = source.width() / target.width();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(part, source, QRectF((part.topLeft() - target.topLeft()) * toSource, part.size() * toSource));
        painter.restore();
        return;
    }
    const qint64 key = source.cacheKey() ^ (qint64(shown.width()) << 32) ^ shown.height();
    if (m_shrunk.isNull() || m_shrunkKey != key) {
        // A quick sampled copy now, so that a page turn never waits on filtering a large
        // photo; the smooth copy follows from a background thread.
        m_shrunk = QPixmap::fromImage(source.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_shrunkKey = key;
        Dispatch::runInBackground([guard = QPointer<VQTapDetectingImageView>(this), source, shown, key] {
            QImage smooth = source.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            Dispatch::postToMain([guard, key, smooth = std::move(smooth)] {
                if (guard && guard->m_shrunkKey == key) {
                    guard->m_shrunk = QPixmap::fromImage(smooth);
                    guard->setNeedsDisplay();
                }
            });
        });
    }
    painter.save();
    const QPointF topLeft = painter.worldTransform().map(target.topLeft());
    painter.resetTransform();
    painter.drawPixmap(topLeft, m_shrunk);
    painter.restore();
}
