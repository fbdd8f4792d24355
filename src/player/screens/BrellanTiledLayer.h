#pragma once

#include "platform/ui/View.h"

#include <QHash>
#include <QImage>

class BrellanViewDataSource;

// What a zoom layer draws: the data source's tiles of one page. Page −1 while zoom is off.
class BrellanTiledLayerDelegate final
{
public:
    BrellanViewDataSource *dataSource = nullptr;
    int pageIndex = 0;
};

// A page drawn sharp at any zoom: it renders the page in tiles of 1024 pixels square (512 on
// a small screen) at the scale it is shown, and keeps the tiles of the last scale.
class BrellanTiledLayer : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrellanTiledLayer)

public:
    static constexpr int kLevelsOfDetail = 5;
    static constexpr int kLevelsOfDetailBias = 4;

    explicit BrellanTiledLayer(BrellanTiledLayerDelegate *delegate);
    ~BrellanTiledLayer() override;

    static int tileSide();
    BrellanTiledLayerDelegate *tiledDelegate() const { return m_delegate; }
    // Drops the tiles so that they are drawn again.
    void redraw();
    int tileCount() const { return int(m_tiles.size()); }

    void drawRect(QPainter &painter, const QRectF &rect) override;

private:
    BrellanTiledLayerDelegate *m_delegate;
    QHash<quint64, QImage> m_tiles;
    double m_tileScale = 0;
    int m_tilePage = -1;
};
