#pragma once

#include "platform/controllers/ViewController.h"
#include "player/screens/BrellanViewDataSource.h"

#include <QPointer>

class BrellanView;
class ScrollView;

// The page-curl view in a zooming scroll view (1 to 5 times): a double tap zooms in around
// the tap or back out, a single tap in the middle band of the window shows or hides the
// navigation bar, and turning the device switches between one page (portrait) and facing
// pages (landscape). As its view's data source it has no pages; a subclass supplies them.
class BrellanViewController : public ViewController, public BrellanViewDataSource, public BrellanViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrellanViewController)

public:
    static constexpr double kMaximumZoom = 5.0;
    static constexpr double kAspectTolerance = 0.17;

    explicit BrellanViewController(QObject *parent = nullptr);
    ~BrellanViewController() override;

    BrellanView *brellanView() const;
    ScrollView *brellanScrollView() const;

    void jumpToHome();
    void startPageAtIndex(unsigned index);

    // A turn of the device (as the platform would tell it): portrait gives one page,
    // landscape facing pages.
    virtual void willRotateToOrientation(bool landscape);
    virtual void didRotate();
    void handleSingleTap(const QPointF &pointInWindow);
    void handleDoubleTap(const QPointF &pointInScrollView);
    double initialZoomScale() const;

    // BrellanViewDataSource: no pages.
    unsigned numberOfPagesInBrellanView(BrellanView *) override { return 0; }
    void renderPageAtIndex(unsigned, QPainter &, const QRectF &) override {}
    void renderTiledPageAtIndex(unsigned, BrellanTiledLayer *, QPainter &, const QRectF &, double) override {}

    unsigned supportedInterfaceOrientations() const override { return OrientationAll; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    // The views go with the screen's view, which may go first.
    QPointer<BrellanView> m_brellanView;
    QPointer<ScrollView> m_brellanScrollView;
    QObject *m_singleTapDelay = nullptr;
    double m_lastDoubleTapTime = -1e9;
};
