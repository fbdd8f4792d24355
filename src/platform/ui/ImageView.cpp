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

// `image` scaled down to `pixels`, when it is larger than they are. The copies made are kept
// (see ScaledPictures).
Image pictureForPixels(const Image &image, const QSize &pixels)
{
    const QImage &source = image.toImage();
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

// The pixels of the kept copy of a picture, for a target covering `covered` pixels in a view
// drawn at `viewScale` (its own transform's and its superviews'). A view drawn scaled (a
// carousel's side covers, a zoom while it runs) covers a new size nearly every frame: a copy
// kept for each would be scaled from the whole picture again at every frame. Its kept copy is
// made instead at the next of a few sizes, a step of about 9 % apart, at or above what it
// covers; each frame scales that small copy to its own pixels (see framePixels).
QSize keptPixels(const QSizeF &covered, double viewScale)
{
    if (viewScale == 1.0 || !(viewScale > 0))
        return covered.toSize();
    constexpr double kStepsPerDoubling = 8;
    const double step = std::exp2(std::ceil(std::log2(viewScale) * kStepsPerDoubling) / kStepsPerDoubling);
    // What the target covers unscaled does not change from frame to frame; the margin keeps a
    // rounding error in it from tipping a side into the next pixel.
    const auto side = [&](double pixels) { return std::max(1, int(std::ceil(pixels / viewScale * step - 1e-6))); };
    return QSize(side(covered.width()), side(covered.height()));
}

// `kept` as a frame covering `pixels` draws it: itself when it was made for them, else a
// smooth copy of it made on this thread for the frame alone. Scaled from the small kept copy,
// not from the picture, it takes a fraction of a millisecond; it is not kept, so that the
// frames of an animation do not push the copies of other screens out of the store.
QImage framePixels(const QImage &kept, const QSize &pixels)
{
    if (kept.size() == pixels || pixels.isEmpty() || kept.width() < pixels.width() || kept.height() < pixels.height())
        return kept;
    return kept.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// `image` filling a copy of `pixels` (for a target `targetWidth` points wide) with its corners
// cut round by `radius`, as the view's own rounded clip would show it. Drawn through that clip,
// a picture's every row breaks into the clip's edge spans, which Qt hands to worker threads the
// paint then waits for: a list of round avatars would wait on them for every avatar of every
// frame. The copy is cut once, and is drawn without a clip.
QImage roundedPictureForPixels(const Image &image, const QSize &pixels, double targetWidth, double radius)
{
    if (pixels.isEmpty())
        return {};
    const double cornerPixels = radius * pixels.width() / targetWidth;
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
        cutter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), pictureForPixels(image, pixels).toImage());
    }
    copies.insert(key, new QImage(cut), cut.sizeInBytes());
    return cut;
}

// Puts a copy made for the pixels `target` covers on whole pixels, so that it is copied as it
// is, with nothing left to filter.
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
    const QSizeF covered = painter.deviceTransform().mapRect(target).size();
    const QSize pixels = covered.toSize();
    const QSize kept = keptPixels(covered, cumulativeScale());
    // A picture filling a view that clips it round is drawn from a copy cut round. (A
    // template's tint and a mask are left to the clip.)
    if (clipsToBounds() && cornerRadius() > 0 && !maskPath() && !m_image.isResizable() && !m_image.isTemplate()
        && !m_dimmed && target == rect) {
        const QImage rounded = framePixels(roundedPictureForPixels(m_image, kept, target.width(), cornerRadius()), pixels);
        painter.save();
        painter.setClipping(false);
        drawOnWholePixels(painter, target, rounded);
        painter.restore();
        return;
    }
    Image picture = m_image.isResizable() ? m_image : pictureForPixels(m_image, kept);
    if (picture.toImage().cacheKey() != m_image.toImage().cacheKey())
        picture = Image(framePixels(picture.toImage(), pixels)).withRenderingMode(m_image.renderingMode());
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
