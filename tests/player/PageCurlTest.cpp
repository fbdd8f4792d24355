/*
 * Checks the page-curl PDF browser, from its page arithmetic up to whole screens that turn, save
 * their page and download. The fixture writes a six-page sample and opens it, and touches are
 * handed straight to the view. A tap starts an animated turn that locks the view, so the tests
 * settle the stage before they read the new index. Indexes count from 0 while the titles count
 * from 1. The last tests load from the package server in real time and therefore poll for the
 * outcome.
 */
#include "PlayerFixture.h"

#include "FillingVolume.h"

#include "DevServer.h"
#include "common/HeldThreadPool.h"
#include "common/RecordingHud.h"
#include "common/TestSupport.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"
#include "platform/ui/ProgressBar.h"
#include "player/data/BrellanPages.h"
#include "player/screens/BrellanCache.h"
#include "player/screens/BrellanView.h"
#include "player/screens/PDFBrowserController.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

class PageCurl : public PlayerTest
{
protected:
    // Writes the sample into the fixture's own directory, so the address holds as long as the
    // fixture does. If the file cannot be opened the address is returned all the same, and the
    // test then fails on its page count.
    QUrl lectureFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("lecture.pdf"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(PdfSamples::lecture());
        return QUrl::fromLocalFile(path);
    }
    // The title is set before the screen shows and is the stem to which the browser adds its page
    // counter.
    PDFBrowserController *openBrowser(const QUrl &url)
    {
        auto *browser = new PDFBrowserController(url);
        browser->setTitle(QStringLiteral("课程讲义"));
        show(browser);
        return browser;
    }
    // Takes a point in the view's own coordinates and converts it to the window's, which a Touch
    // carries. The layout is brought up to date first, so that the conversion works with the final
    // frame. With release false the finger stays down.
    static void touchAt(BrellanView *view, const QPointF &point, bool release = true)
    {
        view->layoutIfNeeded();
        Touch touch;
        touch.view = view;
        touch.windowPoint = view->convertPointTo(point, nullptr);
        view->touchesBegan(touch);
        if (release)
            view->touchesEnded(touch);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PageCurl, FacingPagesKeepAnEvenIndexAndTheTitlesFollow)
{
    struct Case
    {
        int mode;
        unsigned page;
        unsigned count;
        const char *title;
    };
    // Mode 0 shows one page and prints the number as given. Mode 1 shows two, and the number is
    // the right-hand page: 3 gives 2-3, while 7, one past the last of 6, leaves 6 alone.
    for (const Case &c : {Case{0, 3, 6, "讲义  [3/6]"}, Case{1, 1, 6, ""}, Case{1, 3, 6, "讲义 2-3 of 6"},
                          Case{1, 7, 6, "讲义 6 of 6"}}) {
        EXPECT_EQ(BrellanPages::displayTitle(c.mode, c.page, c.count, QStringLiteral("讲义")), QString::fromUtf8(c.title))
            << c.mode << " " << c.page;
    }
    EXPECT_FALSE(BrellanPages::hasNextPage(0, 0, 0)) << "an empty document has no next page";
    // Indexes run from 0 to 5 here: from 3 there are still 4 and 5 to come, from 5 nothing.
    EXPECT_TRUE(BrellanPages::hasNextPage(1, 3, 6));
    EXPECT_FALSE(BrellanPages::hasNextPage(1, 5, 6));

    PDFBrowserController *browser = openBrowser(lectureFile());
    BrellanView *view = browser->brellanView();
    EXPECT_EQ(view->numberOfPages(), unsigned(PdfSamples::kLecturePages));
    EXPECT_EQ(browser->title(), QStringLiteral("课程讲义  [1/6]"));
    // With facing pages the index is kept even and names the right-hand page, so 3 is rounded up
    // to 4.
    view->setMode(1);
    view->setCurrentPageIndex(3);
    EXPECT_EQ(view->currentPageIndex(), 4u) << "asking for 3 shows pages 3 and 4";
    browser->willRotateToOrientation(false);
    EXPECT_EQ(view->mode(), 0);
    view->setCurrentPageIndex(5);
    // Turning to landscape switches to facing pages, and 5 is rounded up to 6. That is one more
    // than the last index, which is allowed here because the spread has page 5 on its left; back
    // in portrait the index is cut to 5 again.
    browser->willRotateToOrientation(true);
    EXPECT_EQ(view->currentPageIndex(), 6u) << "turning to landscape on 5 shows the spread of 6";
    browser->willRotateToOrientation(false);
    EXPECT_EQ(view->currentPageIndex(), 5u) << "one page: the last page is the furthest";
}

TEST_F(PageCurl, ATapTurnsAndTheCacheKeepsOnlyPagesNearby)
{
    PDFBrowserController *browser = openBrowser(lectureFile());
    BrellanView *view = browser->brellanView();
    const QRectF box = view->bounds();
    // Five points from the right edge lies in the zone that turns forward. The lock is taken as
    // soon as the finger lifts and is given back when the animation has run, so the index is read
    // after the settle.
    touchAt(view, QPointF(box.width() - 5, box.height() / 2));
    EXPECT_TRUE(view->interactionLocked());
    stage().settle(1);
    EXPECT_FALSE(view->interactionLocked());
    EXPECT_EQ(view->currentPageIndex(), 1u);
    EXPECT_EQ(browser->title(), QStringLiteral("课程讲义  [2/6]"));
    touchAt(view, QPointF(box.width() / 2, box.height() / 2));
    stage().settle(1);
    EXPECT_EQ(view->currentPageIndex(), 1u) << "between the zones nothing turns";
    touchAt(view, QPointF(5, box.height() / 2));
    stage().settle(1);
    EXPECT_EQ(view->currentPageIndex(), 0u) << "the left zone shows the previous page";
    // No turn starts from the first page, so no lock may be left behind: with no animation to end
    // it, the view would stay dead to touches.
    touchAt(view, QPointF(5, box.height() / 2));
    EXPECT_FALSE(view->interactionLocked()) << "nothing before page 0";

    // The cache keeps two pages on each side of the current one, three for facing pages.
    BrellanCache *cache = view->pageCache();
    // Background precaching has to be over before the cache is cut down, since a page arriving
    // later could turn up in the lists compared below.
    cache->waitForPrecaching();
    const auto fill = [cache] {
        for (unsigned index = 0; index < 6; ++index)
            cache->cachedImageForPageIndex(index);
    };
    fill();
    // From index 5 a reach of two gives 3 to 5, as 6 and 7 do not exist. From index 1 a reach of
    // three gives 0 to 4, cut off at 0 on the left.
    cache->minimizeToPageIndex(5, BrellanPages::OnePage);
    EXPECT_EQ(cache->cachedIndexes(), (QList<unsigned>{3, 4, 5}));
    fill();
    cache->minimizeToPageIndex(1, BrellanPages::FacingPages);
    EXPECT_EQ(cache->cachedIndexes(), (QList<unsigned>{0, 1, 2, 3, 4}));

    // Mid-curl for the record.
    view->setCurrentPageIndex(2);
    // Holds the leaf part-way for the picture with no animation running; 1.0 afterwards puts it
    // back to rest.
    view->setLeafEdge(0.55);
    savePicture(QStringLiteral("pagecurl-midturn.png"));
    view->setLeafEdge(1.0);
}

// A frame of a turn is drawn by the painting thread alone: waiting for the pool's threads, as
// Qt's shared-out blends of the page's shading do, a frame would stall on a busy machine.
TEST_F(PageCurl, AFrameOfATurnIsDrawnWithoutThePoolsThreads)
{
    PDFBrowserController *browser = openBrowser(lectureFile());
    BrellanView *view = browser->brellanView();
    // The page images are prepared before the pool is held, so that the block below measures the
    // drawing of a frame and not the making of its pages.
    view->pageCache()->waitForPrecaching();
    view->layoutIfNeeded();
    QImage frame(view->bounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(HeldThreadPool::finishesAlone([&] {
        // Three positions stand for an early, a middle and a late moment of the turn.
        for (const double edge : {0.8, 0.55, 0.3}) {
            view->setLeafEdge(edge);
            QPainter painter(&frame);
            view->render(&painter);
        }
    }));
    view->setLeafEdge(1.0);
}

TEST_F(PageCurl, ADoubleTapDuringATurnReleasesTheLockAndFinishesTheTurn)
{
    PDFBrowserController *browser = openBrowser(lectureFile());
    BrellanView *view = browser->brellanView();
    const QRectF box = view->bounds();
    touchAt(view, QPointF(box.width() - 5, box.height() / 2));
    // Without a turn under way the double tap would prove nothing, hence the hard stop here.
    ASSERT_TRUE(view->hasPendingTurn());
    browser->handleDoubleTap(box.center());
    EXPECT_FALSE(view->interactionLocked());
    EXPECT_FALSE(view->hasPendingTurn());
    EXPECT_EQ(view->currentPageIndex(), 1u);
    // Gives a leftover of the animation time to run out; if it still completed the turn, the index
    // would become 2.
    stage().settle(1);
    EXPECT_EQ(view->currentPageIndex(), 1u) << "the turn counts once";
}

TEST_F(PageCurl, ACoursePageIsSavedAndAFailedDownloadLeavesTheScreenUsable)
{
    struct Host : PDFBrowserControllerDelegate
    {
        int cancels = 0;
        bool answersCancel() const override { return true; }
        void PDFBrowserControllerCancel(PDFBrowserController *) override { ++cancels; }
    } host;
    auto *course = new PDFBrowserController(lectureFile());
    course->setIsCourse(true);
    course->setCourse(fetchCourse(101));
    course->setNodeId(QStringLiteral("10102"));
    // The index to open at is set before show(); actionBack() later stores the same 3 under the
    // node.
    course->setReadIndex(3);
    course->setDelegate(&host);
    show(course);
    stage().settle(1);
    EXPECT_EQ(course->brellanView()->currentPageIndex(), 3u);
    course->actionBack();
    EXPECT_EQ(host.cancels, 1);
    EXPECT_EQ(CourseManager::shareCourseManager()->additionOfCourseId(qint64(101))->getPdfReadIndexWithNodeId(QStringLiteral("10102")), 3);
    back();

    PDFBrowserController *remote = openBrowser(QUrl(PackageStore::of(server()).urlOf(PdfSamples::kMissing)));
    // Read right after opening, while the download is still under way: the title says so and
    // touches are off. When it fails the progress bar hides and touches come back, with no pages
    // to show.
    EXPECT_EQ(remote->title(), QStringLiteral("正在下载..."));
    EXPECT_FALSE(remote->brellanView()->isUserInteractionEnabled());
    ASSERT_TRUE(waitUntil([&] { return remote->progressView()->isHidden(); }, 10000));
    EXPECT_TRUE(remote->brellanView()->isUserInteractionEnabled());
    EXPECT_EQ(remote->brellanView()->numberOfPages(), 0u);
}

// A document the disk cannot hold says so, not that the network failed, and comes by itself,
// from what arrived, once there is room.
TEST_F(PageCurl, AFullDiskIsSaidAndTheDocumentComesOnceThereIsRoom)
{
    // Shared between the test and the HUD backend, so the list lives as long as either of them
    // needs it.
    auto log = std::make_shared<QStringList>();
    VXProgressHUD::setBackend(std::make_shared<RecordingHud>(log));
    // A throttle still running from an earlier message could swallow the one awaited here.
    VXProgressHUD::resetThrottle();
    DownloadSpaceWatch::setIntervalMs(20);
    // 16384 bytes are less than the sample needs, so the download stops part-way.
    FillingVolume disk(16 * 1024);
    PDFBrowserController *remote = openBrowser(QUrl(PackageStore::of(server()).urlOf(PdfSamples::kLecture)));
    ASSERT_TRUE(waitUntil([&] { return !log->isEmpty(); }, 10000));
    EXPECT_EQ(*log, QStringList{QStringLiteral("error:存储空间不足，清理空间后将自动继续下载")});
    EXPECT_TRUE(remote->brellanView()->isUserInteractionEnabled());
    EXPECT_EQ(remote->brellanView()->numberOfPages(), 0u);

    // Room for any document, and half of the largest qint64 still lets sizes be added without
    // overflow.
    disk.setRoom(std::numeric_limits<qint64>::max() / 2);
    EXPECT_TRUE(waitUntil([&] { return remote->brellanView()->numberOfPages() > 0; }, 10000));
    EXPECT_EQ(log->size(), 1) << "said once";
    // The interval and the HUD backend are set through static calls and outlast this test, so both
    // are put back.
    DownloadSpaceWatch::setIntervalMs(0);
    VXProgressHUD::setBackend(nullptr);
}
