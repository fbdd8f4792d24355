#include "platform/ui/ImageView.h"

#include "platform/AppScoped.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A picture larger than the pixels it covers is drawn from a copy scaled down for them.
// Painting it as it is, Qt scales the whole picture down again at every paint, on worker
// threads the paint waits for: a list of covers or photos redrawn frame by frame would spend
// its frames there, the more so on a busy machine.
constexpr qsizetype kScaledPicturesBytes = 24 * 1024 * 1024;

struct ScaledKey
{
    qint64 picture = 0;
    QSize pixels;
    // The rounded corners cut into the copy, in pixels (none: 0).
    double cornerPixels = 0;
    bool operator==(const ScaledKey &) const = default;
};

size_t qHash(const ScaledKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.picture, key.pixels.width(), key.pixels.height(), key.cornerPixels);
}

// The copies made so far, shared by every view that shows the same picture at the same size
// (a cover in a reused row, the same photo in two lists); the least used go first.
struct ScaledPictures
{
    std::unique_ptr<QCache<ScaledKey, QImage>> copies;
};

QCache<ScaledKey, QImage> &scaledPictures()
{
    std::unique_ptr<QCache<ScaledKey, QImage>> &copies = appScopedSlot<ScaledPictures>().copies;
    if (!copies)
        copies = std::make_unique<QCache<ScaledKey, QImage>>(kScaledPicturesBytes);
    return *copies;
}

// `image` as drawn into `target`: a copy scaled down to the pixels `target` covers, when the
// picture is larger than they are.
Image pictureForTarget(const Image &image, const QPainter &painter, const QRectF &target)
{
    const QImage &source = image.toImage();
    const QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
    if (pixels.isEmpty() || (source.width() <= pixels.width() && source.height() <= pixels.height()))
        return image;
    QCache<ScaledKey, QImage> &copies = scaledPictures();
    const ScaledKey key{source.cacheKey(), pixels};
    if (const QImage *kept = copies.object(key))
        return Image(*kept).withRenderingMode(image.renderingMode());
    const QImage scaled = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A copy larger than the whole store is not kept.
    copies.insert(key, new QImage(scaled), scaled.sizeInBytes());
    return Image(scaled).withRenderingMode(image.renderingMode());
}

// `image` filling `target` with its corners cut round by `radius`, as the view's own rounded
// clip would show it. Drawn through that clip, a picture's every row breaks into the clip's
// edge spans, which Qt hands to worker threads the paint then waits for: a list of round
// avatars would wait on them for every avatar of every frame. The copy is cut once, in the
// pixels the target covers, and is drawn without a clip.
QImage roundedPictureForTarget(const Image &image, const QPainter &painter, const QRectF &target, double radius)
{
    const QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
    if (pixels.isEmpty())
        return {};
    const double cornerPixels = radius * pixels.width() / target.width();
    QCache<ScaledKey, QImage> &copies = scaledPictures();
    const ScaledKey key{image.toImage().cacheKey(), pixels, cornerPixels};
    if (const QImage *kept = copies.object(key))
        return *kept;
    QImage cut(pixels, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    {
        QPainter cutter(&cut);
        cutter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath corners;
        corners.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), cornerPixels, cornerPixels);
        cutter.setClipPath(corners);
        // A larger picture is scaled down as any other copy, averaging its pixels.
        cutter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), pictureForTarget(image, painter, target).toImage());
    }
    copies.insert(key, new QImage(cut), cut.sizeInBytes());
    return cut;
}

// Puts a copy made for the pixels `target` covers on whole pixels, so that it is copied as it
// is, with nothing left to scale or filter.
void drawOnWholePixels(QPainter &painter, const QRectF &target, const QImage &copy)
{
    const QTransform device = painter.deviceTransform();
    const QPointF corner = device.map(target.topLeft());
    const QPointF placed = device.inverted().map(QPointF(std::round(corner.x()), std::round(corner.y())));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(placed, target.size()), copy);
}

} // namespace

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
    // A picture filling a view that clips it round is drawn from a copy cut round. (A
    // template's tint and a mask are left to the clip.)
    if (clipsToBounds() && cornerRadius() > 0 && !maskPath() && !m_image.isResizable() && !m_image.isTemplate()
        && !m_dimmed && target == rect) {
        const QImage rounded = roundedPictureForTarget(m_image, painter, target, cornerRadius());
        painter.save();
        painter.setClipping(false);
        drawOnWholePixels(painter, target, rounded);
        painter.restore();
        return;
    }
    const Image picture = m_image.isResizable() ? m_image : pictureForTarget(m_image, painter, target);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (picture.toImage().cacheKey() != m_image.toImage().cacheKey() && !picture.isTemplate()) {
        drawOnWholePixels(painter, target, picture.toImage());
    } else {
        picture.draw(painter, target, tintColor());
    }
    if (m_dimmed) {
        QImage shade(target.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        shade.fill(Qt::transparent);
        {
            QPainter shadePainter(&shade);
            picture.draw(shadePainter, QRectF(QPointF(0, 0), target.size()), tintColor());
            shadePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shadePainter.fillRect(shade.rect(), QColor(0, 0, 0, 110));
        }
        painter.drawImage(target.topLeft(), shade);
    }
    painter.restore();
}
