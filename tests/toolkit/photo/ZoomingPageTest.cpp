/*
 * Checks how a page of the photo viewer chooses its zoom and how a progress ring shows a fraction.
 * The zoom tests show a VQPhotoBrowser on a Viewing, wait for page 0 through shownPage, and
 * compare scale, origin and content size with expected figures. The ring tests drive
 * WXCircularProgressView directly, through a download callback, or by notifications posted to a
 * page. Animated values are read only after the stage has settled or its clock has been advanced.
 */
#include "toolkit/photo/PhotoTestSupport.h"

#include "DevServer.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQPhotoBrowser.h"
#include "toolkit/photo/VQZoomingScrollView.h"
#include "toolkit/photo/WXCircularProgressView.h"

#include <gtest/gtest.h>

using PhotoTest::picture;

namespace {

struct ZoomCase
{
    const char *name;
    QSize picture;
    bool vertical;
    double zoom;
    // Whole points: half the space left over, rounded down. A picture 166.75 wide leaves 208.25 of
    // 375, so x is 104.125 and becomes 104.
    QPointF imageOrigin;
    QSizeF contentSize;
    bool scrollEnabled;
};

// Waits for the picture as well as the page, because the scales depend on the picture's size. The
// result can be null, so callers assert on it before use.
VQZoomingScrollView *shownPage(VQPhotoBrowser *browser, int index)
{
    VQZoomingScrollView *page = nullptr;
    waitUntil([&] {
        page = browser->pageDisplayedAtIndex(index);
        return page && !page->photoImageView()->image().isNull();
    });
    return page;
}

} // namespace

// The page is 375 × 667: the viewer fills the window and pages are 10 points apart.
TEST(VQZoomingScrollView, ComputesZoomScalesForThePage)
{
    // Normally the scale is the smaller of the width and height ratios, capped at 1: for 750 ×
    // 3000, min(0.5, 0.2223). Vertical mode takes the width ratio, 0.5, leaving a height of 1500
    // to scroll. Filling takes the larger ratio: for 400 × 700, max(0.9375, 0.9529), which makes
    // the picture 381.1 wide on a page of 375.
    const ZoomCase cases[] = {
        {"tall, whole photo", {750, 3000}, false, 667.0 / 3000.0, {104, 0}, {166.75, 667}, true},
        {"tall, fit to width from the top", {750, 3000}, true, 0.5, {0, 0}, {375, 1500}, true},
        {"small is never enlarged", {200, 150}, false, 1, {87, 258}, {200, 150}, true},
        {"small in vertical mode", {200, 150}, true, 1, {87, 258}, {200, 150}, true},
        // Proportions within 0.17 of the page's: filled, centred, still until pinched.
        {"close proportions fill", {400, 700}, false, 667.0 / 700.0, {0, 0}, {381.1, 667}, false},
    };
    for (const ZoomCase &c : cases) {
        SCOPED_TRACE(c.name);
        PhotoTest::Viewing viewing;
        auto *browser = new VQPhotoBrowser({VQPhoto::photoWithImage(Image(picture(c.picture.width(), c.picture.height())))});
        browser->setEnableVerticalScroll(c.vertical);
        viewing.showAsRoot(browser);
        VQZoomingScrollView *page = shownPage(browser, 0);
        ASSERT_TRUE(page);
        page->layoutIfNeeded();
        EXPECT_EQ(page->frame(), QRectF(10, 0, 375, 667));
        EXPECT_NEAR(page->zoomScale(), c.zoom, 1e-4);
        // Filling starts above the minimum: a width of 400 fits 375 at 0.9375, but the picture is
        // first shown at 0.9529.
        EXPECT_NEAR(page->minimumZoomScale(), c.name == std::string("close proportions fill") ? 375.0 / 400.0 : c.zoom, 1e-4);
        EXPECT_DOUBLE_EQ(page->maximumZoomScale(), 3);
        EXPECT_EQ(page->photoImageView()->frame().topLeft(), c.imageOrigin);
        EXPECT_NEAR(page->contentSize().width(), c.contentSize.width(), 0.1);
        EXPECT_NEAR(page->contentSize().height(), c.contentSize.height(), 0.1);
        EXPECT_EQ(page->isScrollEnabled(), c.scrollEnabled);
        if (c.vertical) {
            EXPECT_EQ(page->contentOffset(), QPointF(0, 0)) << "starts at the top";
        }
    }
}

TEST(VQZoomingScrollView, DoubleTapZoomsInAroundTheTapAndBackOut)
{
    PhotoTest::Viewing viewing;
    auto *browser = new VQPhotoBrowser({VQPhoto::photoWithImage(Image(picture(1500, 1000)))});
    viewing.showAsRoot(browser);
    VQZoomingScrollView *page = shownPage(browser, 0);
    ASSERT_TRUE(page);
    const double minimum = page->minimumZoomScale();
    page->handleDoubleTap(QPointF(750, 500));
    viewing.stage.settle();
    // From the minimum, a double tap goes halfway to the maximum. 1500 × 1000 fits at 375 / 1500 =
    // 0.25, so the target is (3 + 0.25) / 2 = 1.625.
    EXPECT_NEAR(page->zoomScale(), (3 + minimum) / 2, 1e-6);
    page->handleDoubleTap(QPointF(750, 500));
    viewing.stage.settle();
    EXPECT_NEAR(page->zoomScale(), minimum, 1e-6);
}

TEST(WXCircularProgressView, ShowsTheValueAndHoldsTheRingWithinZeroToOne)
{
    const struct
    {
        double value;
        double ring;
        const char *label;
    } cases[] = {{0.5, 0.5, "50%"}, {0.374, 0.374, "37%"}, {1.2, 1.0, "120%"}, {-0.3, 0.0, "-30%"}};
    ControllerTest::Stage stage;
    WXCircularProgressView ring;
    for (const auto &c : cases) {
        ring.setProgress(c.value);
        // Only the ring is clamped. The label keeps the raw value, so 1.2 fills the ring and reads
        // 120%.
        EXPECT_DOUBLE_EQ(ring.displayedProgress(), c.ring) << c.value;
        EXPECT_EQ(ring.progerssLabel()->text(), QString::fromUtf8(c.label));
    }
    // Animated, a full ring takes one second.
    ring.setProgress(0);
    ring.setProgress(1, true);
    stage.clock().advance(0.5);
    EXPECT_GT(ring.displayedProgress(), 0);
    EXPECT_LT(ring.displayedProgress(), 1);
    stage.clock().advance(0.6);
    EXPECT_DOUBLE_EQ(ring.displayedProgress(), 1);
}

TEST(WXCircularProgressView, FollowsADownloadWithAKnownSizeOnly)
{
    WXCircularProgressView ring;
    int earlier = 0;
    WXCircularProgressView::DownloadProgress report = [&](qint64, qint64, qint64) { ++earlier; };
    // Replaces report itself with a callback that feeds the ring and still calls the earlier
    // lambda, so the calls below reach both.
    ring.setProgressWithDownloadProgressOfOperation(report, false);
    report(10, 10, 0);
    ControllerTest::nextTurn();
    EXPECT_DOUBLE_EQ(ring.progress(), 0) << "no expected size, no movement";
    // The fraction is the second argument over the third, 40 / 160 = 0.25; the first does not
    // enter into it.
    report(30, 40, 160);
    ControllerTest::nextTurn();
    EXPECT_DOUBLE_EQ(ring.progress(), 0.25);
    EXPECT_EQ(earlier, 2) << "the reporter it replaced still hears every step";
}

TEST(VQZoomingScrollView, RingTakesProgressOfItsOwnPhotoOnlyAndClamped)
{
    PhotoTest::Viewing viewing;
    // Never answered within the test: the page keeps its ring.
    VQPhoto *loading = VQPhoto::photoWithURL(testServer().baseUrl(QStringLiteral("training")).resolved(QUrl("pictures/slow.jpg")));
    VQPhoto *other = VQPhoto::photoWithImage(Image(picture(10, 10)));
    auto *browser = new VQPhotoBrowser({loading, other});
    viewing.showAsRoot(browser);
    // Looked up directly, since shownPage would wait for a picture that does not arrive here.
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(0);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->loadingIndicator()->isHidden());

    auto post = [](VQPhoto *photo, double progress) {
        NotificationCenter::defaultCenter()->post(
            VQPhoto::progressNotification, photo,
            {{QStringLiteral("photo"), QVariant::fromValue<QObject *>(photo)}, {QStringLiteral("progress"), progress}});
    };
    post(loading, 0.4);
    // The value goes through a float on its way, and 0.4f is further from 0.4 than
    // EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(page->loadingIndicator()->progress(), 0.4f);
    post(other, 0.9);
    EXPECT_DOUBLE_EQ(page->loadingIndicator()->progress(), 0.4f) << "another photo's notice is ignored";
    post(loading, 1.7);
    EXPECT_DOUBLE_EQ(page->loadingIndicator()->progress(), 1);
    post(loading, -2);
    EXPECT_DOUBLE_EQ(page->loadingIndicator()->progress(), 0);
}
