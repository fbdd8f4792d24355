/*
 * Finds pictures by name, keeps them, and paints them at sizes given in points while the pixels
 * stay in a QImage. A name goes to the kept pictures first, then to the picture table, then to
 * files in the bundle. The table, the kept pictures and the names reported missing share one
 * static store, filled as names are asked for and emptied by clearCache. The modifiers return
 * altered copies, and draw reads the settings they leave to choose between plain scaling, tiling
 * and stretching.
 */
#include "platform/ui/Image.h"

#include "platform/AppPaths.h"
#include "platform/ui/PictureTable.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSet>
#include <QString>
#include <qdrawutil.h>

#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcImage, "lumora.image")

namespace {

// What named() has found so far; cleared with clearCache.
struct NamedPictures
{
    // Empty until the first name not already kept is looked up, which tells "not read yet" from a
    // table with no entries.
    std::optional<PictureTable> table;
    // Holds non-null pictures only. The key is the name alone, so a picture rendered at one pixel
    // ratio is returned unchanged until clearCache.
    QHash<QString, Image> images;
    // Names already reported as missing, so that a list redrawing a blank says so once.
    QSet<QString> reported;
};

NamedPictures &namedPictures()
{
    static NamedPictures pictures;
    return pictures;
}

QHash<QString, Image> &cache()
{
    return namedPictures().images;
}

const PictureTable &table()
{
    std::optional<PictureTable> &table = namedPictures().table;
    if (!table) {
        table = PictureTable::fromBundle();
        // Logged only when the table is read, not at each lookup.
        for (const QString &error : table->errors())
            qCWarning(lcImage) << "pictures.txt" << error;
    }
    return *table;
}

double devicePixelRatio()
{
    // Never below 1, and 1 when there is no application object yet.
    return qGuiApp ? std::max(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QImage tinted(const QImage &source, const QColor &tint)
{
    // SourceIn keeps the picture's alpha and replaces its colour: a half-transparent black pixel
    // under opaque red becomes half-transparent red. The conversion guarantees an alpha channel to
    // work with, and painting on the result leaves the source as it was.
    QImage result = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), tint);
    return result;
}

} // namespace

// A scale of zero or less becomes 1, because size(), draw() and patternBrush() divide by it.
Image::Image(const QImage &image, double scale)
    : m_image(image)
    , m_scale(scale > 0 ? scale : 1.0)
{
}

Image Image::named(const QString &name)
{
    if (name.isEmpty())
        return {};
    auto it = cache().constFind(name);
    if (it != cache().constEnd())
        return it.value();

    Image found;
    if (const PictureTable::Entry *entry = table().find(name)) {
        const double ratio = devicePixelRatio();
        found = Image(table().render(*entry, ratio), ratio);
        if (found.isNull())
            qCWarning(lcImage) << "picture" << name << "could not be drawn from" << entry->source;
    }
    // Reached for a name the table lacks and also for an entry that failed to render, so a bundle
    // file can still supply the picture.
    if (found.isNull())
        found = fromBundleFile(name);
    // A miss is not kept: the next call searches the table and the files again, and only the log
    // message is held back.
    if (!found.isNull())
        cache().insert(name, found);
    else if (!namedPictures().reported.contains(name)) {
        namedPictures().reported.insert(name);
        qCDebug(lcImage) << "no picture named" << name;
    }
    return found;
}

Image Image::fromBundleFile(const QString &name)
{
    Image found;
    const bool hasSuffix = !QFileInfo(name).suffix().isEmpty();
    for (const QString &folder : {QString(), QStringLiteral("images/")}) {
        struct Candidate { QString file; double scale; };
        QList<Candidate> candidates;
        if (hasSuffix)
            candidates.append({folder + name, 1.0});
        candidates.append({folder + name + QStringLiteral("@2x.png"), 2.0});
        candidates.append({folder + name + QStringLiteral(".png"), 1.0});
        for (const Candidate &candidate : candidates) {
            const QString path = AppPaths::bundleFile(candidate.file);
            if (QFileInfo(path).isFile()) {
                double scale = candidate.scale;
                if (QFileInfo(path).completeBaseName().endsWith(QLatin1String("@2x")))
                    scale = 2.0;
                found = fromFile(path, scale);
                // A file that exists but cannot be decoded does not end the search; the next
                // candidate is tried.
                if (!found.isNull())
                    break;
            }
        }
        if (!found.isNull())
            break;
    }
    return found;
}

Image Image::fromFile(const QString &path, double scale)
{
    QImage image(path);
    if (image.isNull())
        return {};
    return Image(image, scale);
}

void Image::clearCache()
{
    // Drops the table and the reported names too, so the next lookup reads the table afresh.
    // Images already handed out keep their own pixels.
    namedPictures() = NamedPictures();
}

QSizeF Image::size() const
{
    if (m_image.isNull())
        return {};
    // 100 x 50 pixels at scale 2 measure 50 x 25 points.
    return QSizeF(m_image.width() / m_scale, m_image.height() / m_scale);
}

Image Image::resizableImage(const QMarginsF &capInsets, ResizingMode mode) const
{
    Image copy = *this;
    copy.m_capInsets = capInsets;
    copy.m_resizingMode = mode;
    copy.m_resizable = true;
    return copy;
}

Image Image::withRenderingMode(RenderingMode mode) const
{
    Image copy = *this;
    copy.m_renderingMode = mode;
    return copy;
}

void Image::draw(QPainter &painter, const QRectF &rect) const
{
    draw(painter, rect, QColor());
}

void Image::draw(QPainter &painter, const QRectF &rect, const QColor &tint) const
{
    if (m_image.isNull() || rect.isEmpty())
        return;
    // Without a valid tint a template is drawn in its own colours, which is what the overload
    // without a tint relies on.
    const QImage source = (isTemplate() && tint.isValid()) ? tinted(m_image, tint) : m_image;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_resizable) {
        painter.drawImage(rect, source, QRectF(source.rect()));
        painter.restore();
        return;
    }
    // Cap insets are in points; the source is in pixels.
    const QMargins sourceCaps(int(std::floor(m_capInsets.left() * m_scale)), int(std::floor(m_capInsets.top() * m_scale)),
                              int(std::floor(m_capInsets.right() * m_scale)), int(std::floor(m_capInsets.bottom() * m_scale)));
    // Caps are whole numbers here, rounded down separately for each side: a cap of 5.5 points at
    // scale 2 is 11 source pixels but 5 target points.
    const QMargins targetCaps(int(std::floor(m_capInsets.left())), int(std::floor(m_capInsets.top())),
                              int(std::floor(m_capInsets.right())), int(std::floor(m_capInsets.bottom())));
    const Qt::TileRule rule = m_resizingMode == ResizingMode::Tile ? Qt::RepeatTile : Qt::StretchTile;
    QPixmap pixmap = QPixmap::fromImage(source);
    if (m_resizingMode == ResizingMode::Tile && m_scale != 1.0) {
        // Tiles repeat at their size in points.
        pixmap = pixmap.scaled(int(std::lround(source.width() / m_scale)), int(std::lround(source.height() / m_scale)),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The pixmap has just been reduced to its size in points, so its own caps are measured in
        // points as well.
        qDrawBorderPixmap(&painter, rect.toRect(), targetCaps, pixmap, pixmap.rect(), targetCaps, QTileRules(rule, rule));
    } else {
        // Here the pixmap still has all its pixels, so its caps are in pixels. Tiling at scale 1
        // also comes this way, where both sets of caps are equal.
        qDrawBorderPixmap(&painter, rect.toRect(), targetCaps, pixmap, pixmap.rect(), sourceCaps, QTileRules(rule, rule));
    }
    painter.restore();
}

QBrush Image::patternBrush() const
{
    if (m_image.isNull())
        return QBrush(Qt::NoBrush);
    // A texture brush repeats at one image pixel per unit, so a denser picture is first reduced:
    // 60 pixels at scale 2 repeat every 30 points.
    if (m_scale == 1.0)
        return QBrush(m_image);
    return QBrush(m_image.scaled(int(std::lround(m_image.width() / m_scale)), int(std::lround(m_image.height() / m_scale)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool Image::operator==(const Image &other) const
{
    // Compares the identity of the pixel data, not the pixels: copies of an image are equal, while
    // two separate loads of one file are not.
    return m_image.cacheKey() == other.m_image.cacheKey() && m_scale == other.m_scale
        && m_capInsets == other.m_capInsets && m_resizingMode == other.m_resizingMode
        && m_renderingMode == other.m_renderingMode && m_resizable == other.m_resizable;
}

Image Image::backChevron(const QSize &pixels, double lineWidth, double scale)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tip sits a line width from the left edge; the arms end a line width from the others.
    const double inset = lineWidth * 0.8;
    // For 24 x 40 pixels and a line width of 4, inset is 3.2 and right is 18.8, so the line runs
    // from (18.8, 3.2) through the tip at (5.2, 20) to (18.8, 36.8). The pen reaches 2 pixels to
    // either side and stays inside the picture.
    const double right = pixels.width() - inset - lineWidth * 0.5;
    QPainterPath path;
    path.moveTo(right, inset);
    path.lineTo(inset + lineWidth * 0.5, pixels.height() / 2.0);
    path.lineTo(right, pixels.height() - inset);
    painter.drawPath(path);
    painter.end();
    // The black of the pen matters only when no tint is given; otherwise just its alpha is used.
    return Image(picture, scale).withRenderingMode(RenderingMode::AlwaysTemplate);
}
