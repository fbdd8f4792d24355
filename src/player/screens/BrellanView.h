#pragma once

#include "platform/ui/View.h"
#include "player/screens/BrellanTiledLayer.h"

#include <QImage>

#include <functional>
#include <memory>

class BrellanCache;
class BrellanViewDataSource;
class BrellanViewDelegate;

// Pages turned with a paper curl. A touch near the right edge lifts the page and a release
// turns it (a tap turns it at once); near the left edge the previous page lies turned over
// and falls back flat. One page, or two facing pages whose right-hand index is even. The
// pages come from a data source as pictures the size of a page, kept in a cache around the
// current page; while zoomed, tiled layers draw the shown pages sharp.
class BrellanView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrellanView)

public:
    static constexpr double kDragThreshold = 10;
    static constexpr double kTurnSeconds = 0.25;
    static constexpr double kFollowSeconds = 0.07;
    static constexpr double kMinimumTargetWidth = 28;

    explicit BrellanView(const QRectF &frame = QRectF());
    ~BrellanView() override;

    void setDataSource(BrellanViewDataSource *dataSource);
    BrellanViewDataSource *dataSource() const { return m_dataSource; }
    void setDelegate(BrellanViewDelegate *delegate) { m_delegate = delegate; }
    BrellanCache *pageCache() const { return m_pageCache.get(); }

    void reloadData();
    unsigned currentPageIndex() const { return m_currentPageIndex; }
    void setCurrentPageIndex(unsigned index);
    unsigned numberOfPages() const { return m_numberOfPages; }
    int mode() const { return m_mode; }
    void setMode(int mode);
    int numberOfVisiblePages() const { return m_numberOfVisiblePages; }
    double leafEdge() const { return m_leafEdge; }
    void setLeafEdge(double edge);
    double preferredTargetWidth() const { return m_preferredTargetWidth; }
    void setPreferredTargetWidth(double width);
    bool backgroundRendering() const { return m_backgroundRendering; }
    void setBackgroundRendering(bool on) { m_backgroundRendering = on; }
    bool zoomActive() const { return m_zoomActive; }
    void setZoomActive(bool active);
    bool interactionLocked() const { return m_interactionLocked; }
    bool touchIsActive() const { return m_touchIsActive; }
    QSizeF pageSize() const { return m_pageSize; }

    bool hasPrevPage() const;
    bool hasNextPage() const;
    void jumpToHome();
    void startPageAtIndex(unsigned index);
    // A turn cut short (a double tap zooms): its end step runs now, so the lock is released
    // and the index is where the turn was taking it.
    void finishPendingTurn();
    bool hasPendingTurn() const;

    // Geometry of the drawn parts, for the controller and tests.
    QRectF nextPageRect() const { return m_nextPageRect; }
    QRectF prevPageRect() const { return m_prevPageRect; }
    QRectF topPageFrame() const { return m_topPageFrame; }
    QRectF topPageReverseFrame() const { return m_topPageReverseFrame; }
    QRectF bottomPageFrame() const { return m_bottomPageFrame; }
    QRectF topPageShadowFrame() const { return m_topPageShadowFrame; }
    QRectF leftPageFrame() const { return m_leftPageFrame; }
    bool isLeftPageShown() const { return m_mode == 1; }
    double shadingOpacity() const;
    BrellanTiledLayer *topPageZoomLayer() const { return m_topPageZoomLayer; }
    BrellanTiledLayer *topLeftPageZoomLayer() const { return m_topLeftPageZoomLayer; }
    BrellanTiledLayerDelegate *topPageZoomDelegate() const { return m_topPageZoomDelegate.get(); }
    BrellanTiledLayerDelegate *topLeftZoomDelegate() const { return m_topLeftZoomDelegate.get(); }

    void layoutSubviews() override;
    void drawRect(QPainter &painter, const QRectF &rect) override;
    void touchesBegan(const Touch &touch) override;
    void touchesMoved(const Touch &touch) override;
    void touchesEnded(const Touch &touch) override;
    void touchesCancelled(const Touch &touch) override;

private:
    QRectF pageRect() const;
    void setLayerFrames();
    void getImages();
    void updateTargetRects();
    void willTurnToPageAtIndex(unsigned index);
    void didTurnToPageAtIndex(unsigned index);
    void animateLeafEdge(double to, double seconds);
    void scheduleTurnEnd(double seconds, std::function<void()> step);
    void didTurnPageForward();
    void didTurnPageBackward();
    void didTurnPageNum();

    BrellanViewDataSource *m_dataSource = nullptr;
    BrellanViewDelegate *m_delegate = nullptr;
    std::unique_ptr<BrellanCache> m_pageCache;
    std::unique_ptr<BrellanTiledLayerDelegate> m_topPageZoomDelegate;
    std::unique_ptr<BrellanTiledLayerDelegate> m_topLeftZoomDelegate;
    BrellanTiledLayer *m_topPageZoomLayer = nullptr;
    BrellanTiledLayer *m_topLeftPageZoomLayer = nullptr;

    double m_leafEdge = 1.0;
    unsigned m_currentPageIndex = 0;
    unsigned m_numberOfPages = 0;
    QSizeF m_pageSize;
    double m_preferredTargetWidth = 0;
    bool m_backgroundRendering = false;
    QPointF m_touchBeganPoint;
    bool m_touchIsActive = false;
    bool m_interactionLocked = false;
    bool m_zoomActive = false;
    int m_mode = 0;
    int m_numberOfVisiblePages = 1;
    QRectF m_nextPageRect;
    QRectF m_prevPageRect;

    QImage m_topImage;
    QImage m_leftImage;
    QImage m_reverseImage;
    // The back of the same sheet in one-page mode, mirrored once per page.
    QImage m_reverseMirrored;
    QImage m_bottomImage;
    QRectF m_topPageFrame;
    QRectF m_topPageReverseFrame;
    QRectF m_bottomPageFrame;
    QRectF m_topPageShadowFrame;
    QRectF m_leftPageFrame;

    // Owner of the leaf edge's animation and of the pending end step of a turn.
    QObject *m_edgeMotion = nullptr;
    QObject *m_turnEnd = nullptr;
    std::function<void()> m_pendingStep;
};
