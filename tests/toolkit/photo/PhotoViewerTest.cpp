/*
 * Drives the photo viewers and the image loader with pictures made in code, files on disk and
 * answers of the test server, and checks pages, titles, bars, sharing, focus and what a screen
 * reader is told. A viewer test makes a Viewing first, then a browser from a list of inputs, and
 * puts it on the stage. Work that ends in its own time, such as loading, is awaited with
 * waitUntil; fades, tap delays and layout move with the stage's clock through settle or advance.
 * Reader callbacks are set before the push, so that no early report is missed.
 */
#include "toolkit/photo/PhotoTestSupport.h"

#include "DevServer.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/ProgressBoxView.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/photo/BrowserPhotoBrowserController.h"
#include "toolkit/photo/PhotoAlbum.h"
#include "toolkit/photo/PhotoBrowserController.h"
#include "toolkit/photo/PhotoBrowserInputs.h"
#include "toolkit/photo/PhotoShareChooser.h"
#include "toolkit/photo/VQPhoto.h"
#include "toolkit/photo/VQZoomingScrollView.h"
#include "toolkit/photo/WXCircularProgressView.h"
#include "platform/controllers/NavigationBar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using PhotoTest::picture;

namespace {

// Address of a picture on the test server. The server counts requests under the same two parts,
// "training" and "pictures/" plus the name, which the loader test relies on.
QUrl samplePicture(const QString &name)
{
    return testServer().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/") + name));
}

// The widths differ by one, so images(3) gives 40, 41 and 42 by 30 and no two photos of a list are
// equal.
QVariantList images(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(picture(40 + i, 30));
    return list;
}

// A key as the keyboard sends it: to the widget with the focus, else to the window.
void pressKey(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Application::shared()->mainWidget();
    // Press and release both go to the widget picked above, even when the press itself moves the
    // focus elsewhere.
    QTest::keyClick(target, key);
}

// False while the index has no page as well as while its page has no picture yet, so it can be
// polled right after the index changes without a null check by the caller.
bool pageShowsPicture(VQPhotoBrowser *browser, int index)
{
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(index);
    return page && !page->photoImageView()->image().isNull();
}

} // namespace

// Five inputs give four photos: the number 42 is dropped without leaving a gap, so the bare path
// that follows it lands at index 3 and not 4.
TEST(PhotoBrowserController, TurnsAddressesFilesAndPicturesIntoPhotosSkippingTheRest)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.png"));
    ASSERT_TRUE(picture(20, 20).save(file));
    const QUrl address = samplePicture(QStringLiteral("small.png"));

    // This browser is never put on a stack, so the test itself has to delete it.
    std::unique_ptr<PhotoBrowserController> browser(PhotoBrowserController::browserWithPhotos(
        {address, QUrl::fromLocalFile(file).toString(), picture(5, 5), 42, QStringLiteral("/no/scheme.png")}));
    const QList<VQPhoto *> photos = browser->photos();
    ASSERT_EQ(photos.size(), 4);
    EXPECT_EQ(photos[0]->url(), address);
    EXPECT_EQ(photos[1]->filePath(), file);
    // A picture handed over directly has neither an address nor a file, so both stay empty.
    EXPECT_EQ(photos[2]->url(), QUrl());
    EXPECT_TRUE(photos[2]->filePath().isEmpty());
    // A bare path is taken as an address, as callers have always had it.
    EXPECT_EQ(photos[3]->url(), QUrl(QStringLiteral("/no/scheme.png")));
    EXPECT_TRUE(browser->displayActionButton());
    EXPECT_FALSE(browser->enableGrid());
    EXPECT_EQ(browser->currentIndex(), 0);

    // The size mark is appended to the whole address as text, even after a query, which is why the
    // result has two question marks.
    EXPECT_EQ(PhotoBrowserInputs::thumb154(QUrl(QStringLiteral("http://h/p.jpg?x=1"))),
              QUrl(QStringLiteral("http://h/p.jpg?x=1?154_154")));
}

TEST(VQPhotoBrowser, TitlesThePhotoShownAndClampsTheIndex)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(7));
    // Set before the view exists, so the index has to be kept until the first layout. It counts
    // from 0 and the title from 1: index 2 of seven reads "3 / 7".
    browser->setCurrentPhotoIndex(2);
    viewing.push(browser);
    EXPECT_EQ(browser->title(), QStringLiteral("3 / 7"));
    EXPECT_EQ(browser->navigationItem()->title(), QStringLiteral("3 / 7"));

    // 99 lies past the end of seven photos and comes down to the last index, 6.
    browser->setCurrentPhotoIndex(99);
    viewing.stage.settle();
    EXPECT_EQ(browser->currentIndex(), 6);
    EXPECT_EQ(browser->title(), QStringLiteral("7 / 7"));

    // The browser still stands at index 6 when the list shrinks to one photo, so the reload has to
    // bring the index down to 0 as well.
    browser->openPhotos(images(1));
    browser->reloadData();
    EXPECT_EQ(browser->currentIndex(), 0);
    EXPECT_TRUE(browser->title().isEmpty()) << "one photo, no title";
}

// A single visible page is the point of this test: it shows that the browser went straight to the
// asked index, with no page left over from index 0 or from the place shown before.
TEST(VQPhotoBrowser, ReloadingAtAnIndexLaysOutThatPageAloneBeforeOrAfterTheViewLoads)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(7));
    browser->reloadDataAtIndex(4);
    viewing.push(browser);
    EXPECT_EQ(browser->currentIndex(), 4) << "the first layout is made at the index";
    EXPECT_EQ(browser->title(), QStringLiteral("5 / 7"));
    ASSERT_EQ(browser->visiblePages().size(), 1);
    EXPECT_TRUE(waitUntil([browser] { return pageShowsPicture(browser, 4); }));

    // Shown, with other photos: the index as setCurrentPhotoIndex takes it.
    const struct
    {
        // What is passed in and what has to be shown. With nine photos 40 comes down to 8, titled
        // "9 / 9", and -3 goes up to 0, titled "1 / 9".
        int asked;
        int shown;
    } cases[] = {{6, 6}, {40, 8}, {-3, 0}};
    for (const auto &c : cases) {
        browser->openPhotos(images(9));
        browser->reloadDataAtIndex(c.asked);
        viewing.stage.settle();
        EXPECT_EQ(browser->currentIndex(), c.shown) << c.asked;
        EXPECT_EQ(browser->title(), QStringLiteral("%1 / 9").arg(c.shown + 1)) << c.asked;
        ASSERT_EQ(browser->visiblePages().size(), 1) << c.asked;
        EXPECT_TRUE(waitUntil([&] { return pageShowsPicture(browser, c.shown); })) << c.asked;
    }
}

TEST(VQPhotoBrowser, PushedShowsImageBackAndActionOnTheRightWithoutToolbar)
{
    PhotoTest::Viewing viewing;
    // The photo has to be still loading after the push, because the action button is enabled as
    // soon as there is a picture; one made in code could be there too early.
    auto *browser = PhotoBrowserController::browserWithPhotos({samplePicture(QStringLiteral("slow.jpg"))});
    NavigationController *navigation = viewing.push(browser);

    BarButtonItem *left = browser->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(left && left->customView());
    EXPECT_EQ(left->customView()->frame().size(), QSizeF(30, 20));
    EXPECT_EQ(browser->navigationItem()->rightBarButtonItem(), browser->actionButton());
    EXPECT_FALSE(browser->toolbar()->superview()) << "nothing but spaces left for the toolbar";
    EXPECT_FALSE(browser->actionButton()->isEnabled()) << "no picture yet";

    // Without a reader the back button pops the viewer.
    QPointer<VQPhotoBrowser> guard(browser);
    browser->back();
    viewing.stage.settle();
    // Only the plain screen that Viewing::push put under the viewer is left.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// With a finish callback set, back() calls it once in place of popping. The viewer stays on top,
// so leaving the stack is up to the reader.
TEST(VQPhotoBrowser, FinishGoesToTheReaderWhenItAnswers)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(2));
    QObject reader;
    int finished = 0;
    browser->setReaderDelete(&reader, {.photoBrowserControllerDidFinishModalPresentation =
                                           [&](PhotoBrowserController *) { ++finished; },
                                       .photoBrowserControllerDidLoadPhotoAtIndex = {}});
    NavigationController *navigation = viewing.push(browser);
    browser->back();
    viewing.stage.settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(navigation->topViewController(), browser);
}

// The first photo loads, the second answers with bytes that do not decode, and the action button
// follows the photo shown: enabled on the first, disabled again on the second.
TEST(VQPhotoBrowser, LoadsFromTheServerAndShowsFailureForBrokenBytes)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(
        {samplePicture(QStringLiteral("tall.png")), samplePicture(QStringLiteral("broken.jpg"))});
    QObject reader;
    QList<int> loaded;
    browser->setReaderDelete(&reader, {.photoBrowserControllerDidFinishModalPresentation = {},
                                       .photoBrowserControllerDidLoadPhotoAtIndex =
                                           [&](PhotoBrowserController *, int index) { loaded.append(index); }});
    viewing.push(browser);
    ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, 0); }));
    EXPECT_EQ(browser->pageDisplayedAtIndex(0)->photoImageView()->image().size(), QSizeF(750, 3000));
    EXPECT_TRUE(browser->actionButton()->isEnabled());

    // This viewer reports the end of a load whether or not it gave a picture, so index 1 turns up
    // in loaded although the photo is broken. That makes it the signal to wait for before the page
    // is asked about its failure.
    browser->setCurrentPhotoIndex(1);
    ASSERT_TRUE(waitUntil([&] { return loaded.contains(1); }));
    VQZoomingScrollView *failed = browser->pageDisplayedAtIndex(1);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isShowingFailure());
    EXPECT_TRUE(failed->loadingIndicator()->isHidden());
    EXPECT_FALSE(browser->actionButton()->isEnabled());
    EXPECT_EQ(loaded.first(), 0);
}

TEST(ImageLoader, KeepsDownloadsOnDiskAndDecodedPicturesInMemory)
{
    PhotoTest::Viewing viewing;
    ImageLoader *loader = ImageLoader::shared();
    const QUrl url = samplePicture(QStringLiteral("small.png"));
    // Earlier requests on the same server may have counted already, so the present count is the
    // base: two loads with one download between them end at before + 1.
    const int before = testServer().receivedCount(QStringLiteral("training"), QStringLiteral("pictures/small.png"));

    QObject context;
    QImage first;
    loader->load(url, &context, {}, [&](const QImage &image) { first = image; });
    ASSERT_TRUE(waitUntil([&] { return !first.isNull(); }));
    EXPECT_EQ(first.size(), QSize(200, 150));
    EXPECT_FALSE(loader->cachedImage(url).isNull());

    // With the memory emptied, the second load has to come from the disk or from the server, and
    // the request count tells which.
    loader->clearMemory();
    QImage second;
    loader->load(url, &context, {}, [&](const QImage &image) { second = image; });
    ASSERT_TRUE(waitUntil([&] { return !second.isNull(); }));
    EXPECT_EQ(testServer().receivedCount(QStringLiteral("training"), QStringLiteral("pictures/small.png")), before + 1)
        << "the second load came from the disk cache";
    EXPECT_TRUE(loader->diskCacheFolder().startsWith(viewing.home.path()));

    // A cancelled load never calls back; a broken answer ends without a picture.
    bool called = false;
    // A cancelled load has no end to wait for. The broken load started after it supplies one, and
    // called is looked at when that has finished.
    loader->cancel(loader->load(samplePicture(QStringLiteral("large.jpg")), &context, {}, [&](const QImage &) { called = true; }));
    // The broken load does call back, but with a null image, and broken is null from the start.
    // Only this flag tells a failed load from one that has not ended.
    bool brokenDone = false;
    QImage broken;
    loader->load(samplePicture(QStringLiteral("broken.jpg")), &context, {}, [&](const QImage &image) {
        broken = image;
        brokenDone = true;
    });
    ASSERT_TRUE(waitUntil([&] { return brokenDone; }));
    EXPECT_TRUE(broken.isNull());
    EXPECT_FALSE(called);
}

// The limit of three is the photo shown and one on either side: at index 5 these are 4, 5 and 6.
// At either end there is only one neighbour, so the check is an upper bound and not an exact
// count.
TEST(VQPhotoBrowser, KeepsOnlyThePhotoShownAndItsNeighboursDecoded)
{
    QTemporaryDir dir;
    QVariantList files;
    for (int i = 0; i < 10; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(picture(300, 200, QColor(i * 20, 90, 160)).save(path));
        files.append(QUrl::fromLocalFile(path).toString());
    }
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(files);
    viewing.push(browser);
    // A photo still loading counts as decoded, as it is about to hold a picture; without it, loads
    // started too far ahead would go unseen.
    auto decoded = [&] {
        int count = 0;
        for (VQPhoto *photo : browser->photos())
            count += (!photo->underlyingImage().isNull() || photo->isLoading()) ? 1 : 0;
        return count;
    };
    // Walks through all ten photos, then jumps from 9 to 3 and on to 0. After a jump the whole
    // neighbourhood of the former place has to be let go, not just the one photo that a single
    // step leaves behind.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 0}) {
        browser->setCurrentPhotoIndex(index);
        ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, index); })) << index;
        EXPECT_LE(decoded(), 3) << "at " << index;
        EXPECT_LE(browser->visiblePages().size(), 2);
    }
}

// The slow photo sits at index 0 and six ready pictures at 1 to 6. Pages are told apart by their
// pointers, so the test can show that the very page that waited for photo 0 now serves photo 5.
TEST(VQPhotoBrowser, PageReusedForAnotherPhotoIgnoresTheFormerPhotosLoad)
{
    PhotoTest::Viewing viewing;
    QVariantList inputs{samplePicture(QStringLiteral("slow.jpg"))};
    inputs.append(images(6));
    auto *browser = PhotoBrowserController::browserWithPhotos(inputs);
    QObject reader;
    QList<int> loaded;
    browser->setReaderDelete(&reader, {.photoBrowserControllerDidFinishModalPresentation = {},
                                       .photoBrowserControllerDidLoadPhotoAtIndex =
                                           [&](PhotoBrowserController *, int index) { loaded.append(index); }});
    viewing.push(browser);
    VQPhoto *slow = browser->photos().first();
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(0);
    // The test proves something only if the first photo is still loading here, when its page is
    // about to be taken away.
    ASSERT_TRUE(page && slow->isLoading());

    // Index 5 is well beyond the neighbours of photo 0, so nothing keeps that photo's page or its
    // load.
    browser->setCurrentPhotoIndex(5);
    ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, 5); }));
    EXPECT_EQ(browser->pageDisplayedAtIndex(5), page) << "the page was reused";
    EXPECT_FALSE(slow->isLoading()) << "its former photo stopped loading";
    const Image shown = page->photoImageView()->image();
    // Reports made so far are dropped, so whatever is in the list at the end was caused by the
    // notification below. It is posted by hand because the slow load was stopped and will not end
    // by itself.
    loaded.clear();

    // The former photo's load ending late reaches no page.
    NotificationCenter::defaultCenter()->post(VQPhoto::loadingDidEndNotification, slow);
    EXPECT_EQ(page->photoImageView()->image(), shown);
    EXPECT_FALSE(page->isShowingFailure());
    EXPECT_TRUE(loaded.isEmpty());
}

// This viewer tells its reader of single taps and has a callback of its own for failures, where
// PhotoBrowserController reports a failed photo as loaded too.
TEST(BrowserPhotoBrowserController, ReportsTapsAndFailuresAndLeavesTheBarsAlone)
{
    PhotoTest::Viewing viewing;
    // The second input names a file that does not exist, which gives a failure at index 1 without
    // the server.
    auto *browser = BrowserPhotoBrowserController::browserWithPhotos(
        {picture(100, 100), QUrl::fromLocalFile(QStringLiteral("/no/such/file.png")).toString()});
    QObject reader;
    int taps = 0;
    QList<int> loaded;
    QList<int> failed;
    browser->setReaderDelete(
        &reader, {.photoBrowserControllerDidFinishModalPresentation = {},
                  .photoBrowserControllerDidLoadPhotoAtIndex = [&](BrowserPhotoBrowserController *, int i) { loaded.append(i); },
                  .singleTapInPhotoBrowserController = [&](BrowserPhotoBrowserController *) { ++taps; },
                  .photoBrowserControllerDidFailedLoadPhotoAtIndex =
                      [&](BrowserPhotoBrowserController *, int i) { failed.append(i); }});
    NavigationController *navigation = viewing.push(browser);
    const QColor barTint = navigation->navigationBar()->barTintColor();
    EXPECT_FALSE(browser->navigationItem()->leftBarButtonItem()) << "no image back button";
    ASSERT_TRUE(waitUntil([&] { return loaded == QList<int>{0}; }));

    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(0);
    page->handleSingleTap(QPointF(50, 50));
    // A single tap is held back while it may still become a double tap: after 0.1 s nothing is
    // reported, after 0.1 + 0.15 = 0.25 s it is.
    viewing.stage.clock().advance(0.1);
    EXPECT_EQ(taps, 0);
    viewing.stage.clock().advance(0.15);
    EXPECT_EQ(taps, 1);
    // The double tap arrives while this single tap is still held back and takes its place, so the
    // count stays at 1 even after a full second.
    page->handleSingleTap(QPointF(50, 50));
    page->handleDoubleTap(QPointF(50, 50));
    viewing.stage.settle(1);
    EXPECT_EQ(taps, 1) << "a double tap zooms and says nothing";

    // Ten seconds is twice the time after which the bars of the other viewer fade.
    viewing.stage.settle(10);
    EXPECT_FALSE(browser->areControlsHidden()) << "no timer hides the bars";
    EXPECT_EQ(navigation->navigationBar()->barTintColor(), barTint);

    browser->setCurrentPhotoIndex(1);
    ASSERT_TRUE(waitUntil([&] { return failed == QList<int>{1}; }));
    EXPECT_EQ(loaded, QList<int>{0}) << "a failure is not reported as loaded";
}

TEST(VQPhotoBrowser, BarsFadeAfterFiveSecondsAndATapBringsThemBack)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(3));
    viewing.push(browser);
    ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, 0); }));
    browser->hideControlsAfterDelay(); // the clock moved on while the stack was set up
    // The call above starts the five seconds anew, so the bars still stand at 4 and are gone at 4
    // + 2 = 6.
    viewing.stage.settle(4);
    EXPECT_FALSE(browser->areControlsHidden());
    viewing.stage.settle(2);
    EXPECT_TRUE(browser->areControlsHidden());
    browser->pageDisplayedAtIndex(0)->handleSingleTap(QPointF(10, 10));
    viewing.stage.settle(1);
    EXPECT_FALSE(browser->areControlsHidden());
}

// With the bars gone the photo has the screen to itself: nothing of the bars, the strip behind
// the status bar or the stack's white stays over its top, and the photo does not move.
TEST(VQPhotoBrowser, HiddenBarsLeaveThePhotoAloneOnBlack)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos({picture(300, 200, QColor(200, 30, 30))});
    NavigationController *navigation = viewing.push(browser);
    ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, 0); }));
    viewing.stage.settle();
    ImageView *photo = browser->pageDisplayedAtIndex(0)->photoImageView();
    // Taken while the bars still show; the photo is compared with this area once after they go and
    // once after they return.
    const QRect placed = OnWindow::areaOf(photo);
    EXPECT_TRUE(OnWindow::shown(navigation->navigationBar()));

    browser->hideControlsAfterDelay();
    viewing.stage.settle(6);
    ASSERT_TRUE(browser->areControlsHidden());
    viewing.stage.settle();
    EXPECT_FALSE(OnWindow::shown(navigation->navigationBar()));
    EXPECT_EQ(OnWindow::areaOf(photo), placed);
    const QImage shown = OnWindow::windowPicture(photo);
    EXPECT_TRUE(shown.save(UiTest::screenFile(QStringLiteral("photo_viewer_bars_hidden.png"))));
    int stray = 0;
    // The photo, 300 by 200, lies below these rows, so every pixel in them that is not pure black
    // belongs to something left over the top.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != qRgb(0, 0, 0))
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "the top of the screen above the photo is not all black";

    // A tap brings the bars back, in their place, over the photo that stayed where it was.
    browser->pageDisplayedAtIndex(0)->handleSingleTap(QPointF(10, 10));
    viewing.stage.settle(1);
    EXPECT_FALSE(browser->areControlsHidden());
    EXPECT_TRUE(OnWindow::shown(navigation->navigationBar()));
    // The bar returns under the status bar's strip of 20 and not at the window's upper edge.
    EXPECT_EQ(OnWindow::areaOf(navigation->navigationBar()).top(), 20);
    EXPECT_EQ(OnWindow::areaOf(photo), placed);
}

TEST(VQPhotoBrowser, SharesBySavingToTheAlbumOrCopying)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos({samplePicture(QStringLiteral("large.jpg"))});
    viewing.push(browser);
    // The action button doubles as the sign that the picture has loaded, which sharing needs.
    ASSERT_TRUE(waitUntil([&] { return browser->actionButton()->isEnabled(); }));
    viewing.stage.settle(1);
    EXPECT_TRUE(PhotoTest::composedPicture().save(UiTest::screenFile(QStringLiteral("photo_viewer.png"))));

    browser->actionButtonPressed();
    viewing.stage.settle(1);
    // Held weakly, because the browser gives up its sheet once a button has dismissed it.
    QPointer<ActionSheet> sheet = browser->activityViewController();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), PhotoShareChooser::saveTitle);
    EXPECT_EQ(sheet->buttonTitleAtIndex(1), PhotoShareChooser::copyTitle);
    EXPECT_TRUE(AlertOverlay::panels().contains(sheet.data()));
    EXPECT_TRUE(PhotoTest::composedPicture().save(UiTest::screenFile(QStringLiteral("photo_share_chooser.png"))));

    // Button 0 saves. The folder is read as soon as the box shows, which works because on this way
    // the box comes only after the file is written, with the result and no busy words before it.
    sheet->dismissWithClickedButtonIndex(0, false);
    ASSERT_TRUE(waitUntil([&] { return browser->progressHUD() && browser->progressHUD()->isShown(); }));
    const QStringList saved = QDir(PhotoAlbum::folder()).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    // The album gets the picture at its full 3000 by 2000, not at the size it has on the screen.
    EXPECT_EQ(QImage(QDir(PhotoAlbum::folder()).filePath(saved.first())).size(), QSize(3000, 2000));
    EXPECT_FALSE(browser->activityViewController());
    ASSERT_TRUE(browser->progressHUD());
    EXPECT_EQ(browser->progressHUD()->labelText(), QStringLiteral("保存成功"));
    EXPECT_EQ(browser->progressHUD()->mode(), ProgressBoxView::Mode::CustomView);
    viewing.stage.settle(3);
    EXPECT_FALSE(browser->progressHUD()->isShown());

    // Emptied first, so that a PNG found afterwards can only come from this copy.
    QGuiApplication::clipboard()->clear();
    browser->actionButtonPressed();
    viewing.stage.settle(1);
    ASSERT_TRUE(browser->activityViewController());
    browser->activityViewController()->dismissWithClickedButtonIndex(1, false);
    viewing.stage.settle(1);
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime && mime->hasFormat(QStringLiteral("image/png")));
    QImage copied;
    EXPECT_TRUE(copied.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(copied.size(), QSize(3000, 2000));
    EXPECT_FALSE(browser->progressHUD()->isShown()) << "copying through the chooser shows nothing";
}

// The viewer's own words come from the bundle's string table: a phone set to Chinese shows no
// English in the bars or the progress box.
TEST(VQPhotoBrowser, FirstOfItsStackItsDoneCounterAndProgressWordsAreChinese)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(2));
    // The browser is the first of its stack here, with nothing to go back to, so a done button
    // takes the place on the right that the action button has in a pushed viewer.
    viewing.showAsRoot(new NavigationController(browser));
    ASSERT_TRUE(browser->doneButton());
    EXPECT_EQ(browser->navigationItem()->rightBarButtonItem(), browser->doneButton());
    EXPECT_EQ(browser->doneButton()->title(), QStringLiteral("完成"));
    EXPECT_EQ(browser->title(), QStringLiteral("1 / 2"));
    ASSERT_TRUE(waitUntil([&] { return browser->actionButton()->isEnabled(); }));

    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    // An empty file now stands where a folder would have to be, so no album can be made beneath
    // it, whatever rights the user running the tests has. The QFile closes at the end of the
    // statement and the file stays.
    ASSERT_TRUE(QFile(notAFolder).open(QIODevice::WriteOnly));
    const struct
    {
        const char *what;
        QString album; // empty: the usual one
        void (VQPhotoBrowser::*act)();
        QString busy;
        QString done;
    } cases[] = {
        {"save", QString(), &VQPhotoBrowser::savePhoto, QStringLiteral("正在保存…"), QStringLiteral("已保存")},
        {"save into a folder that cannot be made", notAFolder + QStringLiteral("/album"), &VQPhotoBrowser::savePhoto,
         QStringLiteral("正在保存…"), QStringLiteral("失败")},
        {"copy", QString(), &VQPhotoBrowser::copyPhoto, QStringLiteral("正在拷贝…"), QStringLiteral("已拷贝")},
    };
    // Each case sets its own album before it acts. The empty name of the last one brings the usual
    // folder back after the case that has to fail.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ImagePicker::setPhotoLibraryFolder(c.album);
        (browser->*c.act)();
        ASSERT_TRUE(browser->progressHUD());
        // The busy words are already there when the call returns, before the clock moves; the
        // result replaces them in the same box, which is gone three seconds later.
        EXPECT_EQ(browser->progressHUD()->labelText(), c.busy);
        viewing.stage.settle(0.1);
        EXPECT_TRUE(waitUntil([&] { return browser->progressHUD()->labelText() == c.done; }))
            << browser->progressHUD()->labelText().toStdString();
        viewing.stage.settle(3);
        EXPECT_FALSE(browser->progressHUD()->isShown());
    }
    ImagePicker::setPhotoLibraryFolder(QString());
}

// Once the bars have faded, the photo is all there is to reach: the keyboard comes to it,
// any key brings the bars back, the arrows turn the photos and Escape leaves; a screen reader
// finds the photo named, and its press brings the bars back as a tap does. The faded bars are
// neither reached nor told as showing.
TEST(VQPhotoBrowser, FadedBarsLeaveThePhotoToTheKeyboardAndTheReader)
{
    PhotoTest::Viewing viewing;
    auto *browser = PhotoBrowserController::browserWithPhotos(images(3));
    NavigationController *navigation = viewing.push(browser);
    ASSERT_TRUE(waitUntil([&] { return pageShowsPicture(browser, 0); }));
    auto *back = qobject_cast<QWidget *>(browser->navigationItem()->leftBarButtonItem()->customView());
    ASSERT_TRUE(back);
    // Starts the five seconds anew and lets six pass. It returns whether the bars are gone, so
    // that each step below can insist on starting from faded bars.
    const auto fade = [&] {
        browser->hideControlsAfterDelay();
        viewing.stage.settle(6);
        return browser->areControlsHidden();
    };

    // Faded: the photo alone, named, pressable and reached by Tab; the back button neither
    // reached nor showing.
    back->setFocus(Qt::TabFocusReason);
    // The focus sits on the back button when the fade begins, so the fade itself has to move it to
    // the photo.
    ASSERT_TRUE(fade());
    VQZoomingScrollView *page = browser->pageDisplayedAtIndex(0);
    EXPECT_EQ(KeyboardFocus::chain(), QList<QWidget *>{page});
    EXPECT_EQ(QApplication::focusWidget(), page) << "the focus left the fading bar for the photo";
    // The same interface is asked again after the press further down: its invisible state has to
    // go from true to false with the bars.
    QAccessibleInterface *back11y = QAccessible::queryAccessibleInterface(back);
    EXPECT_TRUE(back11y->state().invisible);
    QAccessibleInterface *photo = QAccessible::queryAccessibleInterface(page);
    ASSERT_TRUE(photo);
    // The name counts from 1 as the title does, so index 0 of three is photo 1.
    EXPECT_EQ(photo->text(QAccessible::Name), QStringLiteral("图片 1 / 3"));
    EXPECT_EQ(photo->role(), QAccessible::Button);
    EXPECT_TRUE(photo->state().focusable);
    EXPECT_FALSE(photo->state().invisible);
    ASSERT_TRUE(photo->actionInterface());
    photo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    viewing.stage.settle(1);
    EXPECT_FALSE(browser->areControlsHidden()) << "the reader's press brings the bars back";
    EXPECT_FALSE(back11y->state().invisible);

    // Any key brings them back, Return and Space too (which must not take them away again).
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        // The key of the round before brought the bars back, so each round has to fade them again.
        // The check waits a second after the key, long enough to catch bars that come back and
        // then leave again.
        ASSERT_TRUE(fade());
        pressKey(key);
        viewing.stage.settle(1);
        EXPECT_FALSE(browser->areControlsHidden());
    }

    // The arrows turn the photos, bars faded or not; the focus goes along with the photo.
    page->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(fade());
    // The index expected after each key. The third key, Right at the last of three photos, stays
    // at 2 and does not wrap round to 0; Left then goes back to 1.
    const struct
    {
        Qt::Key key;
        int index;
    } turns[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}};
    for (const auto &turn : turns) {
        pressKey(turn.key);
        viewing.stage.settle();
        EXPECT_EQ(browser->currentIndex(), turn.index);
        // The page is looked up anew for each photo, as a turn may show another page than the one
        // that had the focus before.
        EXPECT_EQ(QApplication::focusWidget(), browser->pageDisplayedAtIndex(turn.index));
    }
    EXPECT_FALSE(browser->areControlsHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
              QStringLiteral("图片 2 / 3"));

    // Escape goes back, as the back button does.
    ASSERT_TRUE(fade());
    // Pressed with the bars faded, Escape does more than bring them back: the viewer is popped and
    // the plain screen under it remains.
    pressKey(Qt::Key_Escape);
    viewing.stage.settle(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}
