#include "platform/controllers/ControllerTestSupport.h"

#include "common/TestSupport.h"

#include "platform/VXProgressHUD.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertOverlay.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePicker.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnWindow.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Window.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ControllerTest::nextTurn;
using ControllerTest::Stage;

namespace {

// Writes down what an alert or sheet tells its delegate.
template<class Delegate, class Panel>
Delegate recordingDelegate(QStringList *log)
{
    // The three closures keep the bare log pointer, so the list must outlive the panel. The tests
    // declare the log first and see the panel closed before it leaves scope.
    Delegate delegate;
    delegate.clickedButtonAtIndex = [log](Panel *, int i) { log->append(QStringLiteral("clicked %1").arg(i)); };
    delegate.willDismissWithButtonIndex = [log](Panel *, int i) { log->append(QStringLiteral("will %1").arg(i)); };
    delegate.didDismissWithButtonIndex = [log](Panel *, int i) { log->append(QStringLiteral("did %1").arg(i)); };
    return delegate;
}

} // namespace

// The cancel button takes index 0 and the others follow in the order given, so 确定 is 1 and 稍后 is
// 2. A tap reports "clicked" and "will" at once, while "did" waits for the closing animation.
TEST(AlertView, NumbersButtonsCancelFirstAndReportsTaps)
{
    // Time moves only when the test advances it, which makes the gap between "will" and "did"
    // exact.
    ScopedManualClock clock;
    QStringList log;
    // A QPointer turns null when its object is deleted, which is how the end of the test can see
    // that the alert was freed.
    QPointer<AlertView> alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除吗？"),
                                              QStringLiteral("取消"), {QStringLiteral("确定"), QStringLiteral("稍后")});
    alert->setDelegate(nullptr, recordingDelegate<AlertView::Delegate, AlertView>(&log));
    EXPECT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(2), QStringLiteral("稍后"));

    alert->show();
    EXPECT_TRUE(alert->isShowing());
    Window *window = alert->hostWindow();
    // An assertion that stops the test, because the next line reads through the pointer.
    ASSERT_NE(window, nullptr) << "the overlay owns a shown alert";
    EXPECT_EQ(window->windowLevel(), Window::levelAlert);
    EXPECT_EQ(alert->titleLabel()->text(), QStringLiteral("提示"));
    EXPECT_EQ(alert->messageLabel()->text(), QStringLiteral("确定删除吗？"));
    EXPECT_EQ(alert->accessibleName(), QStringLiteral("提示"));
    EXPECT_EQ(alert->buttonAtIndex(1)->accessibleName(), QStringLiteral("确定"));
    EXPECT_EQ(alert->frame().width(), AlertView::width);
    // The alert is centred on a screen 375 wide, so its middle lies at 187.5.
    EXPECT_DOUBLE_EQ(alert->frame().center().x(), 375.0 / 2);
    EXPECT_EQ(AlertView::visibleAlerts(), QList<AlertView *>{alert.data()});

    UiTest::click(alert->buttonAtIndex(2));
    // No "did" entry yet: the clock has not moved since the tap.
    EXPECT_EQ(log, (QStringList{QStringLiteral("clicked 2"), QStringLiteral("will 2")}));
    clock.advance(AlertView::dismissDuration);
    EXPECT_EQ(log.last(), QStringLiteral("did 2"));
    // The alert is freed on a turn of the event loop, not inside the dismissal. The window
    // outlives it and is merely hidden, so the pointer taken earlier can still be read.
    nextTurn();
    EXPECT_TRUE(alert.isNull()) << "the overlay lets go of a dismissed alert";
    EXPECT_TRUE(window->isHidden());
}

// Closing by call gives "will" and "did" but no "clicked", since nobody tapped. The quiet form
// tells the delegate nothing.
TEST(AlertView, DismissByCallAndQuietDismissal)
{
    QStringList log;
    // With an empty cancel title there is no cancel button: its index is -1, and 好 becomes button
    // 0.
    auto *alert = new AlertView(QStringLiteral("t"), QStringLiteral("m"), {}, {QStringLiteral("好")});
    EXPECT_EQ(alert->cancelButtonIndex(), -1);
    alert->setDelegate(nullptr, recordingDelegate<AlertView::Delegate, AlertView>(&log));
    alert->show();
    // Without animation both reports arrive before the call returns, so no manual clock is needed
    // here.
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(log, (QStringList{QStringLiteral("will 0"), QStringLiteral("did 0")}));
    // The bare pointer is still good because the event loop has not turned since the first
    // dismissal. This second call must add nothing to the log.
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_EQ(log.size(), 2) << "a closed alert closes once";

    log.clear();
    auto *quiet = new AlertView(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("取消"));
    quiet->setDelegate(nullptr, recordingDelegate<AlertView::Delegate, AlertView>(&log));
    quiet->show();
    quiet->dismissQuietly(false);
    EXPECT_FALSE(quiet->isShowing());
    EXPECT_TRUE(log.isEmpty());
    nextTurn();
}

TEST(AlertView, PreShowHookDecidesAndUnshownAlertsGoAtTheNextTurn)
{
    QList<AlertView *> asked;
    // The hook is static and is asked about each alert shown while it is set; returning false
    // keeps the alert off the screen.
    AlertView::setPreShowHook([&asked](AlertView *alert) {
        asked.append(alert);
        return alert->title() != QStringLiteral("blocked");
    });
    QPointer<AlertView> blocked = new AlertView(QStringLiteral("blocked"), {}, QStringLiteral("OK"));
    blocked->show();
    QPointer<AlertView> never = new AlertView(QStringLiteral("never shown"), {});
    QPointer<AlertView> shown = new AlertView(QStringLiteral("shown"), {}, QStringLiteral("OK"));
    shown->show();
    // Cleared as soon as the last alert is shown, because the closure refers to a local list and
    // would otherwise stay in place after the test.
    AlertView::setPreShowHook({});
    // The alert that never had show() called is missing from the list: the hook runs from show(),
    // not from the constructor.
    EXPECT_EQ(asked, (QList<AlertView *>{blocked.data(), shown.data()}));
    EXPECT_FALSE(blocked->isShowing());
    // One turn frees both the blocked alert and the one never shown, while the one on screen
    // stays. An alert therefore has to be shown in the same turn it is created.
    nextTurn();
    EXPECT_TRUE(blocked.isNull());
    EXPECT_TRUE(never.isNull());
    ASSERT_FALSE(shown.isNull());
    shown->dismissWithClickedButtonIndex(0, false);
    nextTurn();
}

// Alerts stack: showing a second hides the first without closing it, and closing the second
// reveals the first again. The shared window hides only when the last one is gone.
TEST(AlertView, NewestOfSeveralIsTheOneShown)
{
    auto *first = new AlertView(QStringLiteral("1"), {}, QStringLiteral("OK"));
    auto *second = new AlertView(QStringLiteral("2"), {}, QStringLiteral("OK"));
    first->show();
    second->show();
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    second->dismissWithClickedButtonIndex(0, false);
    EXPECT_FALSE(first->isHidden()) << "the one below comes back";
    first->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(AlertOverlay::window()->isHidden());
    nextTurn();
}

// Deleting alerts that are on screen takes the dimmed layer away with the last one, and
// brings back the one below in the meantime.
TEST(AlertView, DeletingAnAlertOnScreenLeavesNoOverlayBehind)
{
    auto *first = new AlertView(QStringLiteral("1"), {}, QStringLiteral("OK"));
    auto *second = new AlertView(QStringLiteral("2"), {}, QStringLiteral("OK"));
    first->show();
    second->show();
    // Deleted directly, with no dismissal and no turn of the loop, so the overlay has to drop the
    // panel during its destruction. The checks that follow would fail if it waited.
    delete second;
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(AlertOverlay::window()->isHidden());
    delete first;
    EXPECT_TRUE(AlertOverlay::panels().isEmpty());
    EXPECT_TRUE(AlertOverlay::window()->isHidden());
    nextTurn();
}

// A sheet numbers its buttons differently from an alert: destructive first at 0, then the others
// at 1 and 2, and cancel last at 3. Code that treats index 0 as cancel would be wrong here.
TEST(ActionSheet, NumbersDestructiveOthersCancelAndShowsTheCancelApart)
{
    ScopedManualClock clock;
    QStringList log;
    auto *sheet = new ActionSheet(QStringLiteral("操作"), QStringLiteral("取消"), QStringLiteral("删除"),
                                  {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")});
    sheet->setTag(7);
    sheet->setDelegate(nullptr, recordingDelegate<ActionSheet::Delegate, ActionSheet>(&log));
    const QStringList titles{sheet->buttonTitleAtIndex(0), sheet->buttonTitleAtIndex(1), sheet->buttonTitleAtIndex(2),
                             sheet->buttonTitleAtIndex(3)};
    EXPECT_EQ(titles, (QStringList{QStringLiteral("删除"), QStringLiteral("拍照"), QStringLiteral("从手机相册选择"),
                                   QStringLiteral("取消")}));
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 3);
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 1);

    // The host view is only remembered as the place the sheet was shown from; the sheet itself
    // sits in a window at alert level.
    View host(QRectF(0, 0, 375, 667));
    sheet->showInView(&host);
    // Long enough for the rise to finish, so the frame read below is the resting one: its bottom
    // is 8 above the screen's, at 659.
    clock.advance(1);
    EXPECT_EQ(sheet->shownInView(), &host);
    EXPECT_EQ(sheet->tag(), 7);
    EXPECT_EQ(sheet->hostWindow()->windowLevel(), Window::levelAlert);
    EXPECT_DOUBLE_EQ(sheet->frame().bottom(), 667 - 8.0) << "rises to the bottom of the screen";
    // Both button rectangles are converted into the sheet's coordinates, since frames under
    // different parents could not be compared directly.
    const QRectF cancel = sheet->buttonAtIndex(3)->convertRectTo(sheet->buttonAtIndex(3)->bounds(), sheet);
    const QRectF last = sheet->buttonAtIndex(2)->convertRectTo(sheet->buttonAtIndex(2)->bounds(), sheet);
    EXPECT_GT(cancel.top(), last.bottom()) << "the cancel button sits apart, below";

    UiTest::click(sheet->buttonAtIndex(1));
    // This single step also covers the closing animation, so "did 1" is already in the log.
    clock.advance(1);
    EXPECT_EQ(log, (QStringList{QStringLiteral("clicked 1"), QStringLiteral("will 1"), QStringLiteral("did 1")}));
    nextTurn();
}

TEST(ActionSheet, ShownFromABarItem)
{
    ScopedManualClock clock;
    // Declared before the sheet and kept on the stack, so it is still there for as long as the
    // sheet refers to it.
    BarButtonItem item(QStringLiteral("更多"), BarButtonItem::Style::Plain, nullptr, {});
    QPointer<ActionSheet> sheet = new ActionSheet({}, QStringLiteral("取消"));
    sheet->showFromBarButtonItem(&item, false);
    EXPECT_EQ(sheet->shownFromItem(), &item);
    EXPECT_TRUE(sheet->isShowing());
    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), false);
    nextTurn();
    EXPECT_TRUE(sheet.isNull());
}

// An empty library, or one whose folder was never made, still opens: the picker says that
// there is nothing to choose.
TEST(ImagePicker, AnEmptyLibraryOpensOntoItsNotice)
{
    QTemporaryDir pictures;
    // Two rounds: first a path that does not exist, then the temporary folder itself, which exists
    // but is empty. Both must look the same to the user.
    for (const QString &folder : {pictures.filePath(QStringLiteral("missing")), pictures.path()}) {
        SCOPED_TRACE(folder.toStdString());
        ImagePicker::setPhotoLibraryFolder(folder);
        EXPECT_TRUE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::PhotoLibrary));
        Stage stage;
        stage.setRoot(new ViewController);
        auto *picker = new ImagePicker;
        picker->setSourceType(ImagePicker::SourceType::PhotoLibrary);
        int cancelled = 0;
        ImagePicker::Delegate delegate;
        delegate.didCancel = [&](ImagePicker *) { ++cancelled; };
        picker->setDelegate(nullptr, delegate);
        ViewController::rootViewController(stage.window())->presentViewController(picker, false);
        stage.settle();
        EXPECT_TRUE(picker->photoPaths().isEmpty());
        QStringList notice;
        for (Label *label : picker->topViewController()->view()->findChildren<Label *>()) {
            // Only labels really visible in a window count, so hidden ones cannot slip into the
            // list. The order found matters too: heading first, then the advice.
            if (OnWindow::insideWindow(label) && label->isVisible())
                notice << label->text();
        }
        // Expected texts go through the string table as well, so the check does not depend on the
        // language in use.
        EXPECT_EQ(notice, (QStringList{StringTable::localizedString(QStringLiteral("No Photos or Videos")),
                                       StringTable::localizedString(QStringLiteral("You can sync photos and videos onto your iPhone using iTunes."))}));
        EXPECT_TRUE(OnWindow::shown(picker->navigationBar()));
        // Cancelling tells the delegate; the test then dismisses the picker itself.
        picker->cancel();
        EXPECT_EQ(cancelled, 1);
        picker->dismissViewControllerAnimated(false);
    }
    // The folder setting is static, and the temporary directory is deleted with this test, so the
    // path must not stay behind for later ones.
    ImagePicker::setPhotoLibraryFolder(QString());
}

TEST(ImagePicker, OffersTheLibraryFolderAndNeverACamera)
{
    QTemporaryDir pictures;
    ImagePicker::setPhotoLibraryFolder(pictures.path());
    EXPECT_FALSE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera));
    EXPECT_TRUE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::PhotoLibrary));
    EXPECT_TRUE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::SavedPhotosAlbum));

    // Twice as wide as high, so that the edited square (20 by 20) differs from the original (40 by
    // 20).
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(pictures.filePath(QStringLiteral("a.png"))));
    ASSERT_TRUE(wide.save(pictures.filePath(QStringLiteral("b.jpg"))));

    Stage stage;
    stage.setRoot(new ViewController);
    auto *picker = new ImagePicker;
    // Asking for a camera where there is none falls back to the photo library instead of failing.
    picker->setSourceType(ImagePicker::SourceType::Camera);
    EXPECT_EQ(picker->sourceType(), ImagePicker::SourceType::PhotoLibrary) << "no camera";
    picker->setAllowsEditing(true);
    // The folder's pictures are already listed before the picker is presented.
    EXPECT_EQ(picker->photoPaths().size(), 2);

    QList<ImagePicker::MediaInfo> picked;
    int cancelled = 0;
    ImagePicker::Delegate delegate;
    delegate.didFinishPickingMediaWithInfo = [&](ImagePicker *, const ImagePicker::MediaInfo &info) { picked << info; };
    delegate.didCancel = [&](ImagePicker *) { ++cancelled; };
    picker->setDelegate(nullptr, delegate);

    ViewController::rootViewController(stage.window())->presentViewController(picker, false);
    EXPECT_EQ(picker->navigationBar()->titleLabel()->text(), QStringLiteral("照片"));
    const QList<View *> cells = picker->topViewController()->view()->subviews();
    ASSERT_EQ(cells.size(), 2);
    // Four tiles to a row with three gaps of 2: (375 - 6) / 4 = 92.25 wide, so the second tile
    // starts at 92.25 + 2 = 94.25.
    EXPECT_EQ(cells.at(1)->frame().left(), (375 - 3 * 2) / 4.0 + 2);
    UiTest::click(cells.first());
    // Read in the background, handed over on the main thread.
    ASSERT_TRUE(waitUntil([&] { return picked.size() == 1; }));
    EXPECT_EQ(picked.first().originalImage.size(), QSizeF(40, 20));
    EXPECT_EQ(picked.first().editedImage.size(), QSizeF(20, 20)) << "the centred square";
    EXPECT_TRUE(picked.first().path.endsWith(QStringLiteral("a.png")));

    // Picking a photo did not close the picker, so it can still be cancelled, and the delegate
    // hears of that separately.
    picker->cancel();
    EXPECT_EQ(cancelled, 1);
    picker->dismissViewControllerAnimated(false);
    ImagePicker::setPhotoLibraryFolder(QString());
}

// The library as a user fills it: a note named as a picture is no tile; a picture cut short
// is refused with a message and nothing is handed over; a large picture comes read small.
TEST(ImagePicker, HandsOverOnlyPicturesThatReadWhole)
{
    QTemporaryDir pictures;
    ImagePicker::setPhotoLibraryFolder(pictures.path());
    // A large patterned picture at high quality gives a file far longer than the 4096 bytes kept
    // for the cut copy, which therefore has a proper start but lacks most of its data.
    QImage photo(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    }
    ASSERT_TRUE(photo.save(pictures.filePath(QStringLiteral("a-large.jpg")), "JPG", 95));
    QFile whole(pictures.filePath(QStringLiteral("a-large.jpg")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(pictures.filePath(QStringLiteral("b-cut.jpg")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(4096));
    // Closing flushes the buffered bytes to disk before the picker looks at the folder.
    cut.close();
    QFile note(pictures.filePath(QStringLiteral("c-note.jpg")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("购物清单：牛奶、面包\n");
    note.close();

    Stage stage;
    stage.setRoot(new ViewController);
    auto *picker = new ImagePicker;
    QList<ImagePicker::MediaInfo> picked;
    ImagePicker::Delegate delegate;
    delegate.didFinishPickingMediaWithInfo = [&](ImagePicker *, const ImagePicker::MediaInfo &info) { picked << info; };
    picker->setDelegate(nullptr, delegate);
    ViewController::rootViewController(stage.window())->presentViewController(picker, false);
    stage.settle();
    // Two of the three files are listed. The note is turned away despite its .jpg name, while the
    // cut picture gets a tile and is refused only when it is read.
    ASSERT_EQ(picker->photoPaths().size(), 2);
    EXPECT_EQ(picker->topViewController()->view()->subviews().size(), 2) << "no tile for the note";

    // The wait below ends on any non-empty error text, so one left from earlier would end it too
    // soon.
    VXProgressHUD::resetRecord();
    picker->pickPhotoAt(1);
    ASSERT_TRUE(waitUntil([] { return !VXProgressHUD::lastErrorStatus().isEmpty(); }));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), ImagePicker::unreadablePictureText());
    // Gives a mistaken hand-over time to arrive before the list is checked for being empty.
    stage.settle();
    EXPECT_TRUE(picked.isEmpty());

    // The refused picture leaves the picker usable: the same one now hands over the whole photo.
    picker->pickPhotoAt(0);
    ASSERT_TRUE(waitUntil([&] { return picked.size() == 1; }));
    EXPECT_EQ(picked.first().originalImage.size(), QSizeF(1200, 900));
    EXPECT_TRUE(picked.first().path.endsWith(QStringLiteral("a-large.jpg")));
    picker->dismissViewControllerAnimated(false);
    ImagePicker::setPhotoLibraryFolder(QString());
}

TEST(ImagePicker, StandInCameraTakesItsPicture)
{
    QImage fixture(30, 50, QImage::Format_RGB32);
    fixture.fill(Qt::blue);
    ImagePicker::setStandInCamera(fixture);
    EXPECT_TRUE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera));

    Stage stage;
    stage.setRoot(new ViewController);
    auto *picker = new ImagePicker;
    picker->setSourceType(ImagePicker::SourceType::Camera);
    picker->setAllowsEditing(true);
    QList<ImagePicker::MediaInfo> picked;
    ImagePicker::Delegate delegate;
    delegate.didFinishPickingMediaWithInfo = [&](ImagePicker *, const ImagePicker::MediaInfo &info) { picked << info; };
    picker->setDelegate(nullptr, delegate);
    ViewController::rootViewController(stage.window())->presentViewController(picker, false);
    EXPECT_EQ(picker->sourceType(), ImagePicker::SourceType::Camera);
    EXPECT_EQ(picker->navigationBar()->titleLabel()->text(), QStringLiteral("拍照"));
    EXPECT_TRUE(picker->photoPaths().isEmpty()) << "a camera offers no library";

    picker->takePicture();
    // Checked without waiting: unlike a library photo, which is read in the background, the camera
    // picture arrives before takePicture() returns.
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().originalImage.size(), QSizeF(30, 50));
    EXPECT_EQ(picked.first().editedImage.size(), QSizeF(30, 30));

    ImagePicker::setStandInCamera(QImage());
    EXPECT_FALSE(ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera)) << "no video input here";
    picker->dismissViewControllerAnimated(false);
}
