#pragma once

#include <QSize>

#include <QImage>
#include <QMarginsF>
#include <QSizeF>

class QBrush;
class QColor;
class QPainter;
class QRectF;
class QString;

// A picture in points. Named pictures come from the application bundle; a missing one is a
// null image, which draws nothing. An image may be resizable: its cap insets stay fixed and
// the rest is tiled or stretched to fill. A template image draws in a tint colour.
class Image final
{
public:
    enum class ResizingMode { Tile = 0, Stretch = 1 };
    enum class RenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };

    Image() = default;
    // `scale` pixels per point.
    explicit Image(const QImage &image, double scale = 1.0);

    // The picture of that name in the bundle's picture table, drawn at the table's size and
    // the device's pixel ratio. A name the table lacks is looked up as a bundle file: as
    // given, then with "@2x.png" (two pixels a point) and ".png" added, first at the bundle's
    // top and then in its "images" folder. Found pictures are kept; a missing one is null.
    static Image named(const QString &name);
    static Image fromFile(const QString &path, double scale = 1.0);
    // Forgets the pictures read so far (tests change the bundle).
    static void clearCache();
    // A left-pointing chevron drawn in code, a template image that takes the tint: the back
    // arrow when the bundle has no picture for it. Sizes are in pixels.
    static Image backChevron(const QSize &pixels, double lineWidth, double scale = 1.0);

    bool isNull() const { return m_image.isNull(); }
    QSizeF size() const;
    double scale() const { return m_scale; }
    const QImage &toImage() const { return m_image; }

    Image resizableImage(const QMarginsF &capInsets, ResizingMode mode = ResizingMode::Tile) const;
    bool isResizable() const { return m_resizable; }
    QMarginsF capInsets() const { return m_capInsets; }
    ResizingMode resizingMode() const { return m_resizingMode; }

    Image withRenderingMode(RenderingMode mode) const;
    RenderingMode renderingMode() const { return m_renderingMode; }
    bool isTemplate() const { return m_renderingMode == RenderingMode::AlwaysTemplate; }

    // Draws the picture into `rect`: scaled to it, or, when resizable, with the caps kept
    // and the middle tiled or stretched. A template image takes `tint` where it is opaque.
    void draw(QPainter &painter, const QRectF &rect, const QColor &tint) const;
    void draw(QPainter &painter, const QRectF &rect) const;
    // A brush that repeats the picture, for pattern fills.
    QBrush patternBrush() const;

    bool operator==(const Image &other) const;

private:
    static Image fromBundleFile(const QString &name);

    QImage m_image;
    double m_scale = 1.0;
    QMarginsF m_capInsets;
    ResizingMode m_resizingMode = ResizingMode::Tile;
    RenderingMode m_renderingMode = RenderingMode::Automatic;
    bool m_resizable = false;
};
