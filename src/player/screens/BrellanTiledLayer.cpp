/*
 * Draws one page as a grid of square bitmaps, asking the data source only for tiles that the
 * painted rect touches and that are not yet kept. The delegate names the page and the source; a
 * change of page or of shown scale empties the tile store before drawing goes on.
 */
#include "player/screens/BrellanTiledLayer.h"

#include "platform/ui/Device.h"
#include "player/screens/BrellanViewDataSource.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

BrellanTiledLayer::BrellanTiledLayer(BrellanTiledLayerDelegate *delegate)
    : View()
    , m_delegate(delegate)
{
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

BrellanTiledLayer::~BrellanTiledLayer() = default;

int BrellanTiledLayer::tileSide()
{
    const QSizeF screen = Device::screenBounds().size() * Device::screenScale();
    return std::max(screen.width(), screen.height()) < 512 ? 512 : 1024;
}

void BrellanTiledLayer::redraw()
{
    m_tiles.clear();
    m_tileScale = 0;
    setNeedsDisplay();
}

void BrellanTiledLayer::drawRect(QPainter &painter, const QRectF &rect)
{
    if (!m_delegate || !m_delegate->dataSource || m_delegate->pageIndex < 0 || bounds().isEmpty())
        return;
    // The scale the layer is shown at: its zoom and the screen's pixels.
    const double scale = std::max(1.0, painter.worldTransform().m11() * Device::screenScale());
    // The scale is at least 1, so the 0 left by redraw() does not match and the next drawing
    // starts afresh.
    if (!qFuzzyCompare(scale, m_tileScale) || m_tilePage != m_delegate->pageIndex) {
        m_tiles.clear();
        m_tileScale = scale;
        m_tilePage = m_delegate->pageIndex;
    }
    const int side = tileSide();
    const double tilePoints = side / scale;
    const int firstColumn = std::max(0, int(std::floor(rect.left() / tilePoints)));
    // The 0.001 keeps an exact multiple from adding an empty column: at 512 points a tile, a width
    // of 1024 ends at column 1, not 2.
    const int lastColumn = int(std::floor(std::min(rect.right(), bounds().width() - 0.001) / tilePoints));
    const int firstRow = std::max(0, int(std::floor(rect.top() / tilePoints)));
    const int lastRow = int(std::floor(std::min(rect.bottom(), bounds().height() - 0.001) / tilePoints));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRectF tile(column * tilePoints, row * tilePoints, tilePoints, tilePoints);
            // Row in the high 32 bits, column in the low ones: row 1, column 2 gives 4294967298.
            const quint64 key = (quint64(row) << 32) | quint32(column);
            auto it = m_tiles.find(key);
            if (it == m_tiles.end()) {
                QImage image(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter tilePainter(&image);
                m_delegate->dataSource->renderTiledPageAtIndex(unsigned(m_delegate->pageIndex), this, tilePainter, tile, scale);
                tilePainter.end();
                it = m_tiles.insert(key, image);
            }
            painter.drawImage(tile, *it);
        }
    }
}
