/*
 * Checks the PDF reader on its own and embedded in the course browser, along with the downloads
 * and files beneath it. The tests of the browser open node 10102, whose processor looks for the
 * document in the cache, then in the package, then at its address, and makes a reader when it has
 * one. Others build a reader directly on the six-page sample. Reader pages count from 1. Fades and
 * delays follow the stage's clock, which the tests move by hand, while downloads run in real time
 * and are polled.
 */
#include "PlayerFixture.h"

#include "FillingVolume.h"

#include "DevServer.h"
#include "common/TestSupport.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/files/DownloadFileManger.h"
#include "endpoints/PackageStore.h"
#include "endpoints/PdfSamples.h"
#include "platform/controllers/AlertView.h"
#include "platform/net/FileDownloadOperation.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfPageBar.h"
#include "platform/pdf/PdfPageView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "player/data/ReaderPaging.h"
#include "player/screens/BrowserReaderViewController.h"
#include "player/screens/EBDownloadErrorController.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/PDFUnitProcessor.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/WXCircularProgressView.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The courseware of course 101 that is a document; its file in the package bears the same number.
const QString kPdfNode = QStringLiteral("10102");

class PdfReader : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The switches belong to the server's store and not to the fixture, so a speed limit or
        // failure status set by one test would otherwise reach the next.
        PackageStore::of(server()).switches = {};
    }

    PackageStore &packages() { return PackageStore::of(server()); }
    QUrl lectureUrl() { return QUrl(packages().urlOf(PdfSamples::kLecture)); }
    static CourseAdditionalInfoModel::Ptr record()
    {
        return CourseManager::shareCourseManager()->additionOfCourseId(qint64(101));
    }
    // Makes the directories first, since neither the cache nor the package directory need exist
    // yet. A failed ASSERT leaves this helper alone and not the calling test, which then goes on
    // without the file.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Asks the download manager for the path it derives from the address, so that tests place and
    // look for the cache copy exactly where the reader does.
    QString cachePath() { return DownloadFileManger::shareDownloadFileManager()->filepathWithUrl(lectureUrl()); }
    // The directory depends on the course's id and version, so the model given here has to be the
    // one that is then opened.
    static QString packagePath(const CourseModel::Ptr &course)
    {
        return QDir(CourseFileManager::dirForUnzipsWithCourseId(course->course_id, course->course_version))
            .filePath(QStringLiteral("10102.pdf"));
    }
    // The course browser on the document courseware; its reader once it shows a page.
    BrowserReaderViewController *openDocument(const CourseModel::Ptr &course)
    {
        openBrowser(course, kPdfNode);
        // ASSERT cannot be used in a function that returns a value, so a wrong processor is noted
        // as a failure and null goes back to the caller.
        auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
        EXPECT_TRUE(unit);
        if (!unit)
            return nullptr;
        // Each poll moves the stage on by 0.1 s, so layout and animation advance while the file
        // arrives. A page number above 0 means that the reader shows something. On a timeout the
        // result is null, which callers assert against.
        const bool shown = waitUntil([&] {
            stage().settle(0.1);
            return unit->reader() && unit->reader()->currentPage() > 0;
        });
        return shown ? unit->reader() : nullptr;
    }
    // Counts the lecture's deliveries since the list was last cleared. Tests compare two counts,
    // where an equal number means that the document came from the device.
    int lectureRequests() const
    {
        int count = 0;
        for (const PackageStore::Served &served : PackageStore::of(testServer()).served())
            count += served.name == PdfSamples::kLecture;
        return count;
    }
    static PdfFileDocument::Ptr lecture()
    {
        // The directory is static and lives until the process ends, so the sample is written by
        // the first call and later calls open the same file.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lecture.pdf"));
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(PdfSamples::lecture());
        }
        return PdfFileDocument::withDocumentFilePath(path);
    }

    // Logs the reported pages and counts the dismissals without taking the reader away, so a test
    // that presses Done still has to leave the screen itself.
    struct PageLog : ReaderViewControllerDelegate
    {
        QList<int> pages;
        int dismissed = 0;
        void onChangeInReaderViewController(ReaderViewController *, int page, int) override { pages.append(page); }
        void dismissReaderViewController(ReaderViewController *) override { ++dismissed; }
    };
};

} // namespace

TEST_F(PdfReader, TheDocumentComesFromTheCacheThenThePackageThenTheAddress)
{
    auto course = courseWithChapters(101);
    // A stored page other than 1 comes first: it shows that the remote document ignores it, and
    // that the cached copy opened next obeys it.
    record()->setPdfReadIndex(4, kPdfNode);

    // Nothing on the device: the address, downloaded into the cache, opens at page 1.
    BrowserReaderViewController *reader = openDocument(course);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->currentPage(), 1) << "a remote document opens at its first page";
    EXPECT_TRUE(QFileInfo::exists(cachePath()));
    EXPECT_FALSE(QFileInfo::exists(FileDownloadOperation::partPathFor(cachePath())));
    // The count so far; as long as it stays the same, the two openings below have not gone to the
    // network for the document.
    const int requests = lectureRequests();
    savePicture(QStringLiteral("reader-embedded.png"));

    // The cache copy now wins over a package copy (which here is broken and would fail).
    writeFile(packagePath(course), PdfSamples::damaged());
    reader = openDocument(course);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->currentPage(), 4) << "a local document opens at the node's stored page";
    EXPECT_EQ(lectureRequests(), requests);
    EXPECT_EQ(alertSaying(QStringLiteral("文件格式转换中")), nullptr);

    // Without the cache copy the package's file opens; a stored 0 counts as page 1.
    QFile::remove(cachePath());
    // The cache copy is gone by now, or it would win again, and a good file takes the place of the
    // damaged one in the package.
    writeFile(packagePath(course), PdfSamples::lecture());
    record()->setPdfReadIndex(0, kPdfNode);
    reader = openDocument(course);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->currentPage(), 1);
    EXPECT_EQ(lectureRequests(), requests);
}

TEST_F(PdfReader, AnUnreadableCacheCopyGoesButAPackageFileStays)
{
    auto course = courseWithChapters(101);
    struct Case
    {
        bool inCache;
        bool kept;
    };
    // The same damaged bytes are tried in both places. The alert comes up and no reader is made
    // either way, but the copy in the cache is deleted and the package's file is kept.
    for (const Case &c : {Case{true, false}, Case{false, true}}) {
        const QString path = c.inCache ? cachePath() : packagePath(course);
        // Removed in both passes: a cache copy left over would be opened ahead of the package's
        // file.
        QFile::remove(cachePath());
        writeFile(path, PdfSamples::damaged());
        openBrowser(course, kPdfNode);
        auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
        ASSERT_TRUE(unit);
        EXPECT_TRUE(alertSaying(QStringLiteral("文件格式转换中"))) << c.inCache;
        EXPECT_EQ(unit->reader(), nullptr);
        EXPECT_EQ(QFileInfo::exists(path), c.kept) << c.inCache;
        // An alert left open would satisfy the check of the next pass.
        closeAlerts();
        back();
    }
}

TEST_F(PdfReader, TheCoursewareCompletesOnItsLastPageAndPagingBackKeepsTheHighest)
{
    auto course = courseWithChapters(101);
    writeFile(packagePath(course), PdfSamples::lecture());
    record()->setPdfReadIndex(5, kPdfNode);
    BrowserReaderViewController *reader = openDocument(course);
    ASSERT_TRUE(reader);
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    // The highest page begins at the stored page the document opened on, not at 1.
    EXPECT_EQ(unit->maxPage(), 5);
    reader->showDocumentPage(3);
    EXPECT_EQ(unit->maxPage(), 5) << "paging back never lowers it";
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
    reader->showDocumentPage(PdfSamples::kLecturePages);
    EXPECT_EQ(unit->maxPage(), PdfSamples::kLecturePages);
    // Reaching page 6 reports the node as read. The report travels to the server, so it is waited
    // for rather than read at once.
    ASSERT_TRUE(waitForReads(1));
    reader->showDocumentPage(2);
    // Leaves time for a second report to be sent by paging away from the end; the count has to
    // stay at 1.
    stage().settle(1);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1);
}

// A keyboard-only learner reads as in a desktop reader: Tab reaches the page, the keys turn
// it, and the last page reached so completes the courseware as one reached by a drag does.
TEST_F(PdfReader, TheKeysTurnThePagesAndTheLastPageCompletesTheCourseware)
{
    auto course = courseWithChapters(101);
    writeFile(packagePath(course), PdfSamples::lecture());
    BrowserReaderViewController *reader = openDocument(course);
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->currentPage(), 1);
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    QWidget *page = reader->view();
    // Tab goes to the widget that has the focus, or to the main window while none has it. The
    // limit of 30 presses keeps a broken focus chain from looping for ever.
    for (int presses = 0; presses < 30 && QApplication::focusWidget() != page; ++presses)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Application::shared()->mainWidget(),
                        Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page) << "Tab never reached the page";

    // The rows build on one another: each starts on the page the row before it left, going 1, 2,
    // 3, 4 and back to 1. The last two rows press Left and Home on page 1 and must stay there.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } keys[] = {
        {Qt::Key_Right, {}, 2},      {Qt::Key_PageDown, {}, 3}, {Qt::Key_Space, {}, 4},
        {Qt::Key_Left, {}, 3},       {Qt::Key_PageUp, {}, 2},   {Qt::Key_Space, Qt::ShiftModifier, 1},
        {Qt::Key_Left, {}, 1},       {Qt::Key_Home, {}, 1},
    };
    for (const auto &key : keys) {
        SCOPED_TRACE(QKeySequence(key.key | key.modifiers).toString().toStdString());
        QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
        stage().settle();
        EXPECT_EQ(reader->currentPage(), key.page);
        // The focus has to survive a turn, since the next key is sent to whatever widget holds it.
        EXPECT_EQ(QApplication::focusWidget(), page);
    }
    // The reader is back on page 1, yet the highest page stays 4. That is short of 6, so nothing
    // has been reported as read.
    EXPECT_EQ(unit->maxPage(), 4);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);

    QTest::keyClick(page, Qt::Key_End);
    stage().settle();
    EXPECT_EQ(reader->currentPage(), PdfSamples::kLecturePages);
    // Both markers are filled by the one argument, so the expected text is "6 / 6".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page)->text(QAccessible::Description),
              QStringLiteral("%1 / %1").arg(PdfSamples::kLecturePages))
        << "a screen reader is told the page";
    EXPECT_EQ(unit->maxPage(), PdfSamples::kLecturePages);
    ASSERT_TRUE(waitForReads(1));
    QTest::keyClick(page, Qt::Key_Right);
    stage().settle();
    EXPECT_EQ(reader->currentPage(), PdfSamples::kLecturePages) << "no page past the last";
}

TEST_F(PdfReader, PagesComeOnOpaqueWhitePaperAsIfPaintedOverWhite)
{
    const PdfFileDocument::Ptr document = lecture();
    ASSERT_TRUE(document);
    // A width that is no multiple of four: the last pixels of each line are laid on their own.
    const QSize size = document->fittedPageSize(1, QSizeF(241, 1000)).toSize();
    // Makes sure that the sample's proportions really leave a remainder, without which the ends of
    // the lines would go untested.
    ASSERT_NE(size.width() % 4, 0);
    const QImage page = document->renderPage(1, size);
    ASSERT_EQ(page.size(), size);
    // Without an alpha channel the page covers whatever lies behind it when it is drawn.
    EXPECT_FALSE(page.hasAlphaChannel());
    // What the engine draws, painted over white: the page must match it pixel for pixel.
    const std::shared_ptr<PdfPages> pdf = PdfEngine::shared()->open(document->filePath(), {});
    ASSERT_TRUE(pdf);
    // The engine counts pages from 0 and the document from 1, so this is the same page as
    // renderPage(1) above.
    const QImage drawn = pdf->render(0, size);
    ASSERT_TRUE(drawn.hasAlphaChannel());
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.drawImage(0, 0, drawn);
    painter.end();
    // Worst is the largest difference found in a single colour channel. Clear and blended count
    // the pixels the engine left empty or covered in part; were both 0, the comparison would say
    // nothing about laying the page on white.
    int clear = 0, blended = 0, worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb got = page.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                              std::abs(qBlue(got) - qBlue(want))});
            const int alpha = qAlpha(drawn.pixel(x, y));
            clear += alpha == 0;
            blended += alpha > 0 && alpha < 255;
        }
    }
    // One step out of 255 is allowed, because two ways of blending may round differently.
    EXPECT_LE(worst, 1);
    // The sample has both a clear margin and edges of type drawn partly over it.
    EXPECT_GT(clear, 0);
    EXPECT_GT(blended, 0);
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PdfReader, AtMostThreePageViewsLive)
{
    auto *reader = new ReaderViewController(lecture(), 3);
    show(reader);
    EXPECT_EQ(reader->currentPage(), 3);
    // The page shown and its neighbours on both sides have views. At either end one neighbour is
    // missing, which leaves 5 and 6 on the last page and 1 and 2 on the first.
    EXPECT_EQ(reader->livePages(), (QList<int>{2, 3, 4}));
    reader->showDocumentPage(PdfSamples::kLecturePages);
    EXPECT_EQ(reader->livePages(), (QList<int>{5, 6}));
    reader->showDocumentPage(1);
    EXPECT_EQ(reader->livePages(), (QList<int>{1, 2}));
    // Goes through the pages one at a time, where old and new neighbours overlap, and ends on page
    // 6, which the wait and the final check rely on.
    for (int page = 1; page <= PdfSamples::kLecturePages; ++page) {
        reader->showDocumentPage(page);
        EXPECT_LE(reader->livePages().size(), 3);
    }
    // A page view exists before its image does, so the rendering is waited for.
    ASSERT_TRUE(waitUntil([&] { return reader->contentViewForPage(PdfSamples::kLecturePages)->isPageRendered(); }));
    // The order the missing pages are made in, and a page out of range refused.
    EXPECT_EQ(ReaderPaging::creationOrder({4, 5, 6}, 9), (QList<int>{5, 6, 4}));
    // With three pages the middle one is on screen and is made first, then the one after it, then
    // the one before. With two, the document's length decides: 5 and 6 of 6 mean the last page
    // shows, so 6 comes first, while 1 and 2 of 6 begin with 1.
    EXPECT_EQ(ReaderPaging::creationOrder({5, 6}, 6), (QList<int>{6, 5}));
    EXPECT_EQ(ReaderPaging::creationOrder({1, 2}, 6), (QList<int>{1, 2}));
    // Pages 0 and 7 lie just outside the document; both calls are ignored and the reader stays on
    // 6.
    reader->showDocumentPage(0);
    reader->showDocumentPage(PdfSamples::kLecturePages + 1);
    EXPECT_EQ(reader->currentPage(), PdfSamples::kLecturePages);
}

TEST_F(PdfReader, EdgeStripsTurnAndMiddleTapsShowTheBarsOnlyAfterTheirDelay)
{
    PageLog log;
    auto *reader = new ReaderViewController(lecture(), 2);
    reader->setDelegate(&log);
    show(reader);
    // The page the reader opens on is reported like a turned one, so the log starts with 2.
    EXPECT_EQ(log.pages, (QList<int>{2}));
    ASSERT_TRUE(waitUntil([&] { return reader->contentViewForPage(2)->isPageRendered(); }));
    savePicture(QStringLiteral("reader-bars.png"));
    // Taps are given in the coordinates of the view around the scroll view, so both strips are
    // measured from its edges.
    const QRectF box = reader->theScrollView()->superview()->bounds();
    reader->handleSingleTap(QPointF(box.width() - 10, box.height() / 2));
    stage().settle(1);
    EXPECT_EQ(reader->currentPage(), 3) << "the right strip turns forward";
    reader->handleSingleTap(QPointF(10, box.height() / 2));
    stage().settle(1);
    EXPECT_EQ(reader->currentPage(), 2) << "the left strip turns back";
    EXPECT_EQ(log.pages, (QList<int>{2, 3, 2}));

    // A touch in the middle of the page hides the bars; a touch near its edge does not.
    PdfPageView *page = reader->contentViewForPage(2);
    // The touch goes straight to the page view, apart from handleSingleTap(): the touch hides the
    // bars, the tap brings them back or turns the page.
    Touch touch;
    touch.view = page;
    // Ten points from the left edge and half-way down is too near the edge to count, so the bars
    // keep their alpha of 1.
    touch.windowPoint = page->convertPointTo(QPointF(10, page->bounds().height() / 2), nullptr);
    page->touchesBegan(touch);
    EXPECT_EQ(reader->mainToolbar()->alpha(), 1.0);
    touch.windowPoint = page->convertPointTo(page->bounds().center(), nullptr);
    page->touchesBegan(touch);
    EXPECT_EQ(reader->mainToolbar()->alpha(), 0.0);
    EXPECT_EQ(reader->mainPagebar()->alpha(), 0.0);
    const QPointF middle = box.center();
    reader->handleSingleTap(middle);
    // Only the clock moves here: 0.5 s after the hide is too early for the tap to show the bars.
    stage().clock().advance(0.5);
    reader->handleSingleTap(middle);
    EXPECT_EQ(reader->mainToolbar()->alpha(), 0.0) << "not within 0.75 s of the hide";
    // 0.5 s and 0.3 s make 0.8 s, just past the 0.75. The tap refused in between has not started
    // the wait again, or 0.3 s would be too short.
    stage().clock().advance(0.3);
    reader->handleSingleTap(middle);
    EXPECT_EQ(reader->mainToolbar()->alpha(), 1.0);
    EXPECT_EQ(reader->mainPagebar()->alpha(), 1.0);
}

TEST_F(PdfReader, TheEmbeddedReaderTellsItsBarsAfterAQuarterSecond)
{
    // Records what the embedded reader tells its browser, false for hide and true for show, so
    // that order and repetition can both be checked.
    struct Bars : BrowserReaderViewControllerDelegate
    {
        QList<bool> told;
        void readerViewControllerShowBar(ReaderViewController *, bool show) override { told.append(show); }
    } bars;
    auto *reader = new BrowserReaderViewController(lecture(), 1);
    reader->setDelegate(&bars);
    show(reader);
    EXPECT_FALSE(reader->mainToolbar()->superview()) << "no bars of its own";
    PdfPageView *page = reader->contentViewForPage(1);
    Touch touch;
    touch.view = page;
    touch.windowPoint = page->convertPointTo(page->bounds().center(), nullptr);
    page->touchesBegan(touch);
    // The second touch finds the bars already hidden, so the list holds a single false.
    page->touchesBegan(touch);
    EXPECT_EQ(bars.told, (QList<bool>{false})) << "a touch while hidden tells nothing";
    const QPointF middle = reader->theScrollView()->superview()->bounds().center();
    // 0.2 s falls short of the quarter second. With another 0.1 s the tap lands at 0.3 s, which is
    // enough here but would be too early in the reader that has its own bars.
    stage().clock().advance(0.2);
    reader->handleSingleTap(middle);
    EXPECT_EQ(bars.told, (QList<bool>{false}));
    stage().clock().advance(0.1);
    reader->handleSingleTap(middle);
    EXPECT_EQ(bars.told, (QList<bool>{false, true}));
    // This is the call by which the browser sets the state from its side. Telling the browser
    // about it again could send the two back and forth.
    reader->refactMe_SyncBarVisible(false);
    EXPECT_EQ(reader->mainToolbar()->alpha(), 0.0);
    EXPECT_EQ(bars.told.size(), 2) << "the browser's own setting is not echoed";
}

TEST_F(PdfReader, DoneStoresThePageForTheCourseAndNodeOnly)
{
    auto course = fetchCourse(101);
    struct Case
    {
        QString node;
        int stored;
    };
    // Starts from 1, so that the 4 found later can have come from Done alone.
    record()->setPdfReadIndex(1, kPdfNode);
    // The first pass has a node and stores page 4. The second has no node id and goes to page 2;
    // Done still dismisses the reader, but the stored 4 stays and no entry appears under the
    // missing id.
    for (const Case &c : {Case{kPdfNode, 4}, Case{QString(), 4}}) {
        PageLog log;
        auto *reader = new ReaderViewController(lecture(), 1);
        reader->setCourse(course);
        reader->setNodeId(c.node);
        reader->setDelegate(&log);
        show(reader);
        reader->showDocumentPage(c.node.isEmpty() ? 2 : 4);
        reader->mainToolbar()->doneButton()->activate();
        EXPECT_EQ(log.dismissed, 1);
        EXPECT_EQ(record()->getPdfReadIndexWithNodeId(kPdfNode), c.stored);
        EXPECT_FALSE(record()->pdfPageIndexDic.contains(QString())) << "nothing under a missing node id";
        back();
    }
    // Leaving another way keeps the stored page.
    auto *reader = new ReaderViewController(lecture(), 1);
    reader->setCourse(course);
    reader->setNodeId(kPdfNode);
    show(reader);
    // The reader stands on page 6 when it is left, but Done was not pressed, so the 4 from before
    // remains.
    reader->showDocumentPage(6);
    back();
    EXPECT_EQ(record()->getPdfReadIndexWithNodeId(kPdfNode), 4);
}

TEST_F(PdfReader, AnInterruptedDownloadLeavesNothingAtTheTargetAndResumesWithRange)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("lecture.pdf"));
    const QByteArray whole = PdfSamples::lecture();
    // Runs one download to its end and returns 0 for success or the error code. While outcome is 1
    // the operation counts as still running, so this relies on no error code being 1. The
    // callbacks refer to locals, which is why the wait comes before the return.
    auto run = [&](const QUrl &url) {
        FileDownloadOperation operation(url, target, true);
        int outcome = 1;
        operation.setCompletionBlock([&](FileDownloadOperation *, const QString &) { outcome = 0; },
                                     [&](FileDownloadOperation *, int error) { outcome = error; });
        operation.start();
        EXPECT_TRUE(waitUntil([&] { return outcome != 1; }, 10000));
        return outcome;
    };
    // A file large enough to be cut off mid-way.
    const QString big = QStringLiteral("resume.pdf");
    // 2 MiB at 256 KiB a second take about eight seconds, which leaves ample time to cancel after
    // the first 100 KiB.
    packages().addGenerated(big, 2 * 1024 * 1024);
    const QUrl bigUrl(packages().urlOf(big));
    packages().switches.bytesPerSecond = 256 * 1024;
    {
        // The block ends the operation's life right after the cancel, before a second one works on
        // the same part file.
        FileDownloadOperation operation(bigUrl, target, true);
        operation.start();
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(FileDownloadOperation::partPathFor(target)).size() > 100 * 1024; }, 10000));
        operation.cancel();
    }
    ASSERT_TRUE(waitUntil([&] { return packages().activeStreams() == 0; }, 10000));
    // The condition is never true, so this simply waits 300 ms. A late write would show up in that
    // time, before the target is checked and the part file measured.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(QFileInfo::exists(target));
    const qint64 kept = QFileInfo(FileDownloadOperation::partPathFor(target)).size();
    EXPECT_GT(kept, 0);

    // Lifts the speed limit for the second run, and empties the list so that its last entry
    // belongs to the resumed request.
    packages().switches = {};
    packages().clearServed();
    EXPECT_EQ(run(bigUrl), 0);
    ASSERT_FALSE(packages().served().isEmpty());
    // Offsets count from 0, so a part file of that many bytes ends one before this offset, and the
    // open range asks for the first missing byte and all after it.
    EXPECT_EQ(packages().served().last().range, "bytes=" + QByteArray::number(kept) + '-');
    QFile file(target);
    QFile served(packages().pathOf(big));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
    // Comparing the whole file shows that the two pieces join with no gap and no overlap.
    EXPECT_EQ(file.readAll(), served.readAll());
    file.close();
    EXPECT_FALSE(QFileInfo::exists(FileDownloadOperation::partPathFor(target)));
    QFile::remove(target);
    EXPECT_EQ(run(lectureUrl()), 0);
    EXPECT_TRUE(PdfFileDocument::withDocumentFilePath(target));
    Q_UNUSED(whole);

    // A missing file is a failure that leaves nothing; a web page lands but is no document.
    QFile::remove(target);
    // The target was removed just before, so what is found or missing afterwards comes from this
    // failing request.
    packages().switches.failStatus = 404;
    EXPECT_NE(run(lectureUrl()), 0);
    packages().switches = {};
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(FileDownloadOperation::partPathFor(target)));
    // The download does not judge what it fetched and reports success; the file is turned down
    // when it is opened as a document.
    EXPECT_EQ(run(QUrl(packages().urlOf(PdfSamples::kHtml))), 0);
    EXPECT_FALSE(PdfFileDocument::withDocumentFilePath(target));
    // Opening a damaged or an empty file gives a null document, which callers can test for.
    for (const QString &bad : {PdfSamples::kDamaged, PdfSamples::kEmpty}) {
        const QString path = dir.filePath(bad);
        writeFile(path, PdfSamples::named(bad));
        EXPECT_FALSE(PdfFileDocument::withDocumentFilePath(path)) << bad.toStdString();
    }
}

// A courseware's document that fills the disk: its page says the disk is full (not that the
// network failed), the bytes that arrived stay, and the download goes on from them by itself
// once there is room, to the document's first page.
TEST_F(PdfReader, AFullDiskUnderTheDocumentSaysSoAndGoesOnOnceThereIsRoom)
{
    DownloadSpaceWatch::setIntervalMs(20);
    // Less than the lecture needs, so the download stops with exactly 16384 bytes in the part
    // file. The same number returns below in the range of the resumed request.
    const qint64 room = 16 * 1024;
    FillingVolume disk(room);
    auto course = courseWithChapters(101);
    openBrowser(course, kPdfNode);
    // The failure reaches the screen as a page of its own, so the browser's current controller is
    // polled until it is the error page.
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return qobject_cast<EBDownloadErrorController *>(m_browser->currentViewController()) != nullptr;
    }, 10000));
    auto *page = qobject_cast<EBDownloadErrorController *>(m_browser->currentViewController());
    Label *message = page->messageLabel();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("存储空间不足，清理空间后将自动继续下载"));
    QWidget *window = Application::shared()->mainWidget();
    // The label's rectangle in the window's coordinates. The check below wants all of it inside
    // the window, so a message cut off at the border fails too.
    const QRect onWindow(message->mapTo(window, QPoint(0, 0)), message->size());
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(window->rect().contains(onWindow)) << "the whole message shows";
    // Drawn where it stands, light on the dark page: nothing covers it.
    const QImage shot = window->grab(onWindow).toImage();
    // A widget lying under another still counts as visible, so the picture itself is examined:
    // pixels lighter than 150 on a scale to 255 are taken for the text.
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            lit += QColor(shot.pixel(x, y)).lightness() > 150 ? 1 : 0;
    EXPECT_GT(lit, 0) << "the message is drawn on the window";
    EXPECT_FALSE(page->settingButton()->isVisible()) << "no network settings for a full disk";
    EXPECT_TRUE(page->refreshButton()->isVisible());
    EXPECT_EQ(QFileInfo(FileDownloadOperation::partPathFor(cachePath())).size(), room) << "what arrived stays";

    // Forgets the first request, so that the last entry seen later is the one that went on.
    packages().clearServed();
    disk.setRoom(std::numeric_limits<qint64>::max() / 2);
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    ASSERT_TRUE(unit);
    // Nothing is pressed here, not even the refresh button: the reader has to appear merely
    // because there is room again.
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return unit->reader() && unit->reader()->currentPage() > 0;
    }, 10000));
    ASSERT_FALSE(packages().served().isEmpty());
    EXPECT_EQ(packages().served().last().range, "bytes=" + QByteArray::number(room) + '-') << "went on from the kept bytes";
    // The interval is set through a static call and would stay at 20 ms for the tests that follow.
    DownloadSpaceWatch::setIntervalMs(0);
}

TEST_F(PdfReader, AClosedReaderTakesItsRingAwayWhileTheDownloadFinishesIntoTheCache)
{
    // Slow enough for the download to be still running while the toolbar is checked and the reader
    // closed.
    packages().switches.bytesPerSecond = 20000;
    PageLog log;
    // With no document and page 0 the reader starts empty; it takes the address set next and
    // downloads from it once shown.
    auto *reader = new ReaderViewController(nullptr, 0);
    reader->setUrl(lectureUrl());
    reader->setFileName(QStringLiteral("一份名字很长很长的课程讲义文档"));
    reader->setDelegate(&log);
    show(reader);
    ASSERT_TRUE(reader->progressRing());
    EXPECT_TRUE(reader->progressRing()->superview());
    EXPECT_EQ(reader->mainToolbar()->nameLabel()->text(), QStringLiteral("一份名字很长很长的课程讲...")) << "12 units and ...";
    EXPECT_FALSE(reader->mainToolbar()->thumbsButton()) << "no thumbnails while downloading";
    reader->mainToolbar()->doneButton()->activate();
    EXPECT_EQ(log.dismissed, 1);
    // The ring is gone as soon as Done is pressed, although the delegate merely counts and the
    // reader is still on its screen.
    EXPECT_FALSE(reader->progressRing());
    back();
    packages().switches = {};
    // A download puts its file at the target when it is complete, so finding it there shows that
    // the download outlived the reader.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(cachePath()); }, 15000));
}

// The page that opened a reader may go while the reader shows (a stack cut back under it):
// the reader's way back then still takes it away, rather than leaving it with none.
TEST_F(PdfReader, AReaderWhoseOpenerHasGoneStillGoesBack)
{
    // Also a QObject, so that its end can be noticed by those who point to it, which a bare
    // PageLog would not allow.
    struct Opener : QObject, PageLog
    {
    };
    auto *opener = new Opener;
    auto *reader = new ReaderViewController(lecture(), 1);
    reader->setDelegate(opener);
    // Presented and not pushed, so that whether it is still there can be read from
    // presentedViewController().
    navigation()->topViewController()->presentViewController(reader, true);
    stage().settle();
    // Becomes null when the reader is deleted, so the last check can ask about it without touching
    // freed memory.
    QPointer<ReaderViewController> shown(reader);
    reader->mainToolbar()->doneButton()->activate();
    EXPECT_EQ(opener->dismissed, 1) << "the opener, while it lives, takes the reader away itself";
    ASSERT_EQ(navigation()->presentedViewController(), reader);

    // From here on nobody is left to take the reader away, and the same button has to make it
    // dismiss itself.
    delete opener;
    reader->mainToolbar()->doneButton()->activate();
    stage().settle();
    EXPECT_EQ(navigation()->presentedViewController(), nullptr);
    // The deletion may be put off to a later turn of the event loop, so one turn passes before the
    // pointer is checked.
    ControllerTest::nextTurn();
    EXPECT_TRUE(shown.isNull());
}

TEST_F(PdfReader, TheToolbarCutsLongNamesAndFadesOnlyFromTheStateItIsIn)
{
    // Twelve characters still fit whole. From the thirteenth on, the first twelve are kept and
    // three dots follow, so the shown name can be longer than the limit.
    EXPECT_EQ(ReaderMainToolbar::shownName(QStringLiteral("123456789012")), QStringLiteral("123456789012"));
    EXPECT_EQ(ReaderMainToolbar::shownName(QStringLiteral("1234567890123")), QStringLiteral("123456789012..."));
    ReaderMainToolbar bar(QRectF(0, 0, 375, 64), lecture(), QStringLiteral("讲义"));
    EXPECT_TRUE(bar.thumbsButton());
    // The button starts 62 points from the right edge, at x 313 on this bar of 375.
    EXPECT_EQ(bar.thumbsButton()->frame().x(), 375 - 62);
    EXPECT_FALSE(bar.emailButton());
    EXPECT_FALSE(bar.printButton());
    EXPECT_FALSE(bar.titleLabel()) << "no title on a phone";
    bar.hideToolbar();
    // Stops 0.1 s into the fade, when the bar is neither fully shown nor hidden yet. The show that
    // comes now is dropped and not kept for later, so the bar ends up hidden.
    stage().clock().advance(0.1);
    bar.showToolbar();
    stage().settle(1);
    EXPECT_TRUE(bar.isBarHidden()) << "a show during the hide does nothing";
    EXPECT_EQ(bar.alpha(), 0.0);
    // The same call works now, because the hide has finished and the bar is in the hidden state.
    bar.showToolbar();
    stage().settle(1);
    EXPECT_FALSE(bar.isBarHidden());
    EXPECT_EQ(bar.alpha(), 1.0);
    // A link without a scheme is taken for a web address and gets http in front. A link to a local
    // file comes back empty, so a document cannot open files of the device, while a mail link
    // passes.
    EXPECT_EQ(ReaderPaging::urlToOpen(QUrl(QStringLiteral("www.example.com"))).toString(),
              QStringLiteral("http://www.example.com"));
    EXPECT_TRUE(ReaderPaging::urlToOpen(QUrl(QStringLiteral("file:///etc/hosts"))).isEmpty());
    EXPECT_TRUE(ReaderPaging::urlToOpen(QUrl(QStringLiteral("mailto:a@b.example.com"))).isValid());
}

// Once the bars have faded, a screen reader finds only the page: it is named after the
// courseware, and its press does what a tap in its middle does, bringing the bars back. The
// bars fade here before the slow download of the document ends.
TEST_F(PdfReader, ThePageIsNamedAndItsPressBringsTheFadedBarsBack)
{
    packages().switches.bytesPerSecond = 200 * 1024;
    auto course = courseWithChapters(101);
    openBrowser(course, kPdfNode);
    auto *unit = qobject_cast<PDFUnitProcessor *>(processor());
    ASSERT_TRUE(unit);
    // Goes one second beyond the time the bars stay, by the stage's clock, so nothing is really
    // waited for.
    stage().settle(VisualUnitProcessor::kBarSeconds + 1);
    ASSERT_FALSE(m_browser->barsVisible()) << "the bars fade by themselves";
    // The reader appears when the bars are already away, so it has to take over that state for its
    // press to mean show.
    ASSERT_TRUE(waitUntil([&] {
        stage().settle(0.1);
        return unit->reader() && unit->reader()->currentPage() > 0;
    }));
    BrowserReaderViewController *reader = unit->reader();
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(reader->view());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text(QAccessible::Name), wareOf(course, kPdfNode)->courseware_name);
    // The button role goes with the press action checked below: assistive tools are told that the
    // page can be pressed.
    EXPECT_EQ(page->role(), QAccessible::Button);
    EXPECT_FALSE(page->state().invisible) << "the page shows";
    QAccessibleActionInterface *actions = page->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Puts the press clear of the short delay after a hide, during which a tap in the middle would
    // not bring the bars back.
    stage().settle(1);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Lets the bars finish coming in before their state is read.
    stage().settle(1);
    EXPECT_TRUE(m_browser->barsVisible());
}
