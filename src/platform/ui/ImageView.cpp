#include "platform/ui/ImageView.h"

#include <QPainter>

#include <algorithm>

ImageView::ImageView(const QRectF &frame)
    : View(frame)
{
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image &image)
    : ImageView(QRectF(QPointF(0, 0), image.size()))
{
    m_image = image;
}

ImageView::~ImageView() = default;

void ImageView::setImage(const Image &image)
{
    m_image = image;
    update();
}

void ImageView::setDimmed(bool dimmed)
{
    if (dimmed == m_dimmed)
        return;
    m_dimmed = dimmed;
    update();
}

QSizeF ImageView::sizeThatFits(const QSizeF &) const
{
    return m_image.isNull() ? bounds().size() : m_image.size();
}

QRectF ImageView::imageRect(const QSizeF &imageSize, const QRectF &bounds, ContentMode mode)
{
    const double width = imageSize.width();
    const double height = imageSize.height();
    if (width <= 0 || height <= 0)
        return {};
    switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
        return bounds;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        const double sx = bounds.width() / width;
        const double sy = bounds.height() / height;
        const double scale = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const QSizeF size(width * scale, height * scale);
        return QRectF(bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
                      size.height());
    }
    default:
        break;
    }
    double x = bounds.center().x() - width / 2;
    double y = bounds.center().y() - height / 2;
    switch (mode) {
    case ContentMode::Top:
        y = bounds.top();
        break;
    case ContentMode::Bottom:
        y = bounds.bottom() - height;
        break;
    case ContentMode::Left:
        x = bounds.left();
        break;
    case ContentMode::Right:
        x = bounds.right() - width;
        break;
    case ContentMode::TopLeft:
        x = bounds.left();
        y = bounds.top();
        break;
    case ContentMode::TopRight:
        x = bounds.right() - width;
        y = bounds.top();
        break;
    case ContentMode::BottomLeft:
        x = bounds.left();
        y = bounds.bottom() - height;
        break;
    case ContentMode::BottomRight:
        x = bounds.right() - width;
        y = bounds.bottom() - height;
        break;
    default:
        break;
    }
    return QRectF(x, y, width, height);
}

void ImageView::drawRect(QPainter &painter, const QRectF &rect)
{
    if (m_image.isNull())
        return;
    // Resizable pictures always fill the view.
    const QRectF target = m_image.isResizable() ? rect : imageRect(m_image.size(), rect, contentMode());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    m_image.draw(painter, target, tintColor());
    if (m_dimmed) {
        QImage shade(target.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        shade.fill(Qt::transparent);
        {
            QPainter shadePainter(&shade);
            m_image.draw(shadePainter, QRectF(QPointF(0, 0), target.size()), tintColor());
            shadePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shadePainter.fillRect(shade.rect(), QColor(0, 0, 0, 110));
        }
        painter.drawImage(target.topLeft(), shade);
    }
    painter.restore();
}
