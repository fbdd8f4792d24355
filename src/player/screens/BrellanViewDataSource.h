#pragma once

#include <QRectF>

class BrellanTiledLayer;
class BrellanView;
class QPainter;

// What the page-curl view draws its pages with. The two drawing operations may be called
// from any thread.
class BrellanViewDataSource
{
public:
    virtual ~BrellanViewDataSource() = default;
    virtual unsigned numberOfPagesInBrellanView(BrellanView *view) = 0;
    // Page `index` (from 0) into `clip`, the page's rectangle in the painter.
    virtual void renderPageAtIndex(unsigned index, QPainter &painter, const QRectF &clip) = 0;
    // One tile of page `index` for a zoom layer: `tile` is the part of the layer, in its own
    // points, that the painter's device holds at `scale` pixels a point.
    virtual void renderTiledPageAtIndex(unsigned index, BrellanTiledLayer *layer, QPainter &painter, const QRectF &tile,
                                        double scale) = 0;
};

// What the page-curl view tells its delegate; both optional.
class BrellanViewDelegate
{
public:
    virtual ~BrellanViewDelegate() = default;
    virtual void brellanViewWillTurnToPageAtIndex(BrellanView *, unsigned) {}
    virtual void brellanViewDidTurnToPageAtIndex(BrellanView *, unsigned) {}
};
