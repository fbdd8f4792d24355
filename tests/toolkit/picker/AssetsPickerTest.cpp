/*
 * Runs the photo picker from end to end against a temporary folder of real pictures, videos and
 * decoys. Each picker test fills a PicturesFolder first and then builds a PickerStage, which
 * presents the picker over a home screen and records the delegate's calls. From there albumRows
 * waits for the listing, openAlbum clicks through to the grid, and tap and badges act on the cells
 * and read their numbers back. Closing the picker fills calls and picked, and settling the stage
 * completes the dismissal.
 */
#include "PicturesFolder.h"

#include "common/TestSupport.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/picker/DateTimeInterval.h"
#include "toolkit/picker/XPAssetsGroupViewController.h"
#include "toolkit/picker/XPAssetsLibrary.h"
#include "toolkit/picker/XPAssetsPickerController.h"
#include "toolkit/picker/XPAssetsViewCell.h"
#include "toolkit/picker/XPAssetsViewController.h"

#include <QAccessible>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using ControllerTest::LoggingScreen;
using ControllerTest::Stage;

namespace {

// Reading the first video starts the media back end, which takes a while on a cold machine.
constexpr int libraryTimeoutMs = 20000;

// A higher d is a newer photo, and the grid sorts newest first, so day(20 - i) puts the files in
// the order of i.
QDateTime day(int d, int hour = 12)
{
    return QDateTime(QDate(2026, 3, d), QTime(hour, 0));
}

// A picker presented over a home screen, writing down what it tells its delegate.
struct PickerStage
{
    // The delegate is in place before the picker is presented, so no call can be missed. Its
    // lambdas capture this, so a PickerStage has to stay where it was built: a copy would leave
    // them writing to the first object.
    explicit PickerStage(qint64 maximum = 9, XPAssetsFilter filter = XPAssetsFilter::AllAssets)
        : home(new LoggingScreen(QStringLiteral("home"), nullptr))
        , picker(new XPAssetsPickerController)
    {
        stage.setRoot(home);
        picker->setMaximumNumberOfSelection(maximum);
        picker->setAssetsFilter(filter);
        XPAssetsPickerController::Delegate delegate;
        delegate.didFinishPickingAssets = [this](XPAssetsPickerController *, const QList<XPAssetPtr> &assets) {
            calls << QStringLiteral("finish");
            for (const XPAssetPtr &asset : assets)
                picked << QFileInfo(asset->path()).completeBaseName();
            // Has to be read inside the call, because the picker is gone from home once the stage
            // has settled.
            presentedWhenTold = home->presentedViewController() != nullptr;
        };
        delegate.didCancel = [this](XPAssetsPickerController *) { calls << QStringLiteral("cancel"); };
        picker->setPickerDelegate(nullptr, delegate);
        home->presentViewController(picker, false);
        stage.settle();
    }

    // The album list is the bottom of the picker's navigation stack, so this still finds it after
    // a grid has been opened on top. An empty stack gives null.
    XPAssetsGroupViewController *albums() const
    {
        return qobject_cast<XPAssetsGroupViewController *>(picker->viewControllers().value(0));
    }

    // The album list once the library has been listed: name and count of each row.
    QStringList albumRows()
    {
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so does
        // not compile in a function that returns a list. After a timeout the rows present by then
        // are still returned.
        EXPECT_TRUE(waitUntil([this] { return !albums()->isEnumerating(); }, libraryTimeoutMs));
        TableView *table = albums()->tableView();
        // Lays the table out before its cells are asked for by row.
        table->layoutIfNeeded();
        QStringList rows;
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            TableViewCell *cell = table->cellForRow(IndexPath::forRow(row, 0));
            rows << cell->textLabel()->text() + QLatin1Char(' ') + cell->detailTextLabel()->text();
        }
        return rows;
    }

    // What the rows of the album list say to a reader of the screen.
    QStringList spokenAlbumRows()
    {
        // Called for its wait and its layout; the list it returns is not needed here.
        albumRows();
        TableView *table = albums()->tableView();
        QStringList rows;
        for (int row = 0; row < table->numberOfRows(0); ++row)
            rows << table->cellForRow(IndexPath::forRow(row, 0))->accessibilityLabel();
        return rows;
    }

    // Goes through albumRows first, so that the row to click exists. The result is null when the
    // click did not bring up a grid, and tests assert on that before using it. The grid is laid
    // out before it is returned, so cellAt can be used at once.
    XPAssetsViewController *openAlbum(int row)
    {
        albumRows();
        TableView *table = albums()->tableView();
        UiTest::click(table->cellForRow(IndexPath::forRow(row, 0)));
        stage.settle();
        auto *grid = qobject_cast<XPAssetsViewController *>(picker->topViewController());
        if (grid)
            grid->collectionView()->layoutIfNeeded();
        return grid;
    }

    // Declared first, so it is built before home and picker and destroyed after all the other
    // members.
    Stage stage;
    LoggingScreen *home;
    // A QPointer, as the picker may be deleted after its dismissal while the test still holds this
    // stage; it then reads as null.
    QPointer<XPAssetsPickerController> picker;
    QStringList calls;
    QStringList picked;
    // Written only by didFinishPickingAssets, so it means something only once calls holds
    // "finish".
    bool presentedWhenTold = true;
};

// Null when there is no cell for the item or it is of another class. badges allows for that, while
// tap and the direct uses need an item that is laid out.
XPAssetsViewCell *cellAt(XPAssetsViewController *grid, int item)
{
    return qobject_cast<XPAssetsViewCell *>(grid->collectionView()->cellForItem(IndexPath::forItem(item, 0)));
}

void tap(XPAssetsViewController *grid, int item)
{
    UiTest::click(cellAt(grid, item));
}

// The numbers the chosen cells carry, by item; 0 for cells not chosen.
QList<qint64> badges(XPAssetsViewController *grid, int count)
{
    QList<qint64> numbers;
    for (int item = 0; item < count; ++item) {
        XPAssetsViewCell *cell = cellAt(grid, item);
        // The selection is checked before the index, so whatever number an unchosen cell holds
        // does not count. A missing cell also gives 0.
        numbers << (cell && cell->isSelected() ? cell->index() : 0);
    }
    return numbers;
}

} // namespace

TEST(AssetsPicker, DurationsReadAsMinutesOrHours)
{
    // 3725 is 3600 + 2 × 60 + 5, hence 1:02:05. Whole days drop out: 90000 is 25 hours and reads
    // 1:00:00. Fractions are cut off rather than rounded, so 59.9 stays 0:59, and a negative
    // length reads as zero.
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {{75, "1:15"}, {3725, "1:02:05"}, {90000, "1:00:00"}, {0, "0:00"}, {59.9, "0:59"}, {-5, "0:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(DateTimeInterval::timeDescriptionOfTimeInterval(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(AssetsPicker, ListsAlbumsWithAssetsUnderTheFilterAndLeavesOutWhatIsNotAPicture)
{
    PicturesFolder folder;
    folder.photo(QStringLiteral("a.jpg"), day(1));
    folder.photo(QStringLiteral("b.png"), day(2));
    // Has a picture's extension but not its content, so the expected counts hold only if files are
    // judged by what is in them. broken.mp4 does the same for videos.
    folder.file(QStringLiteral("fake.jpg"), "not a picture");
    folder.file(QStringLiteral("notes.txt"), "text");
    folder.video(QStringLiteral("clip.avi"), day(3), 3, 25);
    folder.file(QStringLiteral("broken.mp4"), "not a video either");
    folder.photo(QStringLiteral("旅行/c.jpg"), day(4));
    folder.video(QStringLiteral("录像/d.avi"), day(5), 2, 10);
    folder.file(QStringLiteral("文档/e.txt"), "text");

    {
        PickerStage all;
        // Files directly in the folder form the first album: a.jpg, b.png and clip.avi make 3.
        // Each subfolder is an album of its own, and 文档 is missing because it holds only text.
        EXPECT_EQ(all.albumRows(), (QStringList{QStringLiteral("相机胶卷 3"), QStringLiteral("录像 1"), QStringLiteral("旅行 1")}));
        EXPECT_EQ(all.spokenAlbumRows(),
                  (QStringList{QStringLiteral("相机胶卷 3 张照片"), QStringLiteral("录像 1 张照片"), QStringLiteral("旅行 1 张照片")}));
        EXPECT_EQ(all.albums()->title(), QStringLiteral("照片"));
        EXPECT_FALSE(all.albums()->showsNoPhotosNotice());

        // The saved photos, newest first; the video carries its duration.
        XPAssetsViewController *grid = all.openAlbum(0);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->title(), QStringLiteral("相机胶卷"));
        ASSERT_EQ(grid->assets().size(), 3);
        EXPECT_EQ(QFileInfo(grid->assets().at(0)->path()).fileName(), QStringLiteral("clip.avi"));
        EXPECT_EQ(cellAt(grid, 0)->type(), XPAsset::Type::Video);
        // 1:15 is 75 seconds, the product of the 3 and the 25 that clip.avi was created with.
        EXPECT_EQ(cellAt(grid, 0)->title(), QStringLiteral("1:15"));
        EXPECT_EQ(QFileInfo(grid->assets().at(2)->path()).fileName(), QStringLiteral("a.jpg"));
    }
    {
        // Photos only: the album of videos has nothing left and is not listed.
        PickerStage photos(9, XPAssetsFilter::AllPhotos);
        // clip.avi no longer counts, so the first album falls from 3 to 2.
        EXPECT_EQ(photos.albumRows(), (QStringList{QStringLiteral("相机胶卷 2"), QStringLiteral("旅行 1")}));
    }
}

// Photos saved in the same second, of the same shape, still read apart.
TEST(AssetsPicker, PhotosOfTheSameSecondReadApart)
{
    PicturesFolder folder;
    folder.photo(QStringLiteral("IMG_1.jpg"), day(20), QSize(120, 90), Qt::darkRed);
    folder.photo(QStringLiteral("IMG_2.jpg"), day(20), QSize(120, 90), Qt::darkGreen);
    PickerStage p;
    XPAssetsViewController *grid = p.openAlbum(0);
    ASSERT_NE(grid, nullptr);
    const QString first = cellAt(grid, 0)->accessibilityLabel();
    const QString second = cellAt(grid, 1)->accessibilityLabel();
    EXPECT_NE(first, second);
    // The label opens with the kind and the orientation, 横向 for 120 × 90. Both photos share these
    // and the date, so the difference has to come from what follows.
    EXPECT_TRUE(first.startsWith(QStringLiteral("照片, 横向, "))) << first.toStdString();
}

TEST(AssetsPicker, ChoiceIsNumberedRenumberedAndStopsAtTheMaximum)
{
    PicturesFolder folder;
    // A is the newest, so the grid shows A, B, C, D, E.
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    const QList<QColor> colours{Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkYellow, Qt::darkMagenta};
    // Even items are wider than high and odd ones the reverse, which the orientation labels
    // checked further down rely on.
    for (int i = 0; i < names.size(); ++i)
        folder.photo(names.at(i) + QStringLiteral(".jpg"), day(20 - i), i % 2 ? QSize(90, 120) : QSize(120, 90), colours.at(i));

    PickerStage p(3);
    XPAssetsViewController *grid = p.openAlbum(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->confirmButton()->title(), QStringLiteral("0/3 确认"));

    tap(grid, 0);
    tap(grid, 1);
    tap(grid, 2);
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 2, 3, 0, 0}));
    EXPECT_EQ(grid->confirmButton()->title(), QStringLiteral("3/3 确认"));
    tap(grid, 3);
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 2, 3, 0, 0})) << "a tap at the maximum does nothing";

    tap(grid, 1);
    // Letting go of number 2 closes the gap: C moves from 3 to 2, and the next photo chosen, D,
    // gets the free 3.
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 0, 2, 0, 0}));
    EXPECT_EQ(grid->confirmButton()->title(), QStringLiteral("2/3 确认"));
    tap(grid, 3);
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 0, 2, 3, 0}));

    // Thumbnails arrive from the background; then the grid is pictured for review.
    ASSERT_TRUE(waitUntil([&] {
        for (int item = 0; item < 5; ++item) {
            if (cellAt(grid, item)->image().isNull())
                return false;
        }
        return true;
    }));
    // Only the first two fields are compared; the rest of the label depends on the single photo.
    // Item 4 was created 120 × 90 and item 1 90 × 120.
    EXPECT_EQ(cellAt(grid, 4)->accessibilityLabel().section(QStringLiteral(", "), 0, 1), QStringLiteral("照片, 横向"));
    EXPECT_EQ(cellAt(grid, 1)->accessibilityLabel().section(QStringLiteral(", "), 0, 1), QStringLiteral("照片, 竖向"));

    // A screen reader finds each photo as an item named by that label, chosen or not, and
    // its press is a tap.
    QAccessibleInterface *photo = QAccessible::queryAccessibleInterface(cellAt(grid, 3));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->role(), QAccessible::ListItem);
    EXPECT_EQ(photo->text(QAccessible::Name), cellAt(grid, 3)->accessibilityLabel());
    EXPECT_TRUE(photo->state().selectable);
    EXPECT_TRUE(photo->state().selected);
    ASSERT_NE(photo->actionInterface(), nullptr);
    // D is already chosen, so the first press lets it go and the second chooses it again, as
    // number 3. The same interface object has to report the new state each time.
    photo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 0, 2, 0, 0}));
    EXPECT_FALSE(photo->state().selected);
    photo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(badges(grid, 5), (QList<qint64>{1, 0, 2, 3, 0}));
    EXPECT_TRUE(photo->state().selected);
    p.stage.window()->layoutIfNeeded();
    EXPECT_TRUE(p.stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("photo_picker_grid.png"))));

    // A chosen file that has gone meanwhile is left out of the answer.
    QFile::remove(grid->assets().at(0)->path());
    UiTest::click(grid->confirmButton());
    // Checked before the stage settles: the delegate is told during the click, and only the
    // settling below removes the picker from home.
    EXPECT_EQ(p.calls, QStringList{QStringLiteral("finish")});
    EXPECT_EQ(p.picked, (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_TRUE(p.presentedWhenTold) << "told after the dismissal has started, not before";
    p.stage.settle();
    EXPECT_EQ(p.home->presentedViewController(), nullptr);
}

TEST(AssetsPicker, TheKeyboardMovesThroughThePhotosAndChoosesThem)
{
    PicturesFolder folder;
    // The dates fall as i rises, so P0 to P5 stand in the grid as items 0 to 5.
    for (int i = 0; i < 6; ++i)
        folder.photo(QStringLiteral("P%1.jpg").arg(i), day(20 - i), QSize(120, 90), QColor(40 * i, 90, 120));
    PickerStage p(3);
    XPAssetsViewController *grid = p.openAlbum(0);
    ASSERT_NE(grid, nullptr);
    CollectionView *photos = grid->collectionView();
    QWidget *main = Application::shared()->mainWidget();
    // Qt gives a widget the keyboard focus only in the active window, so the window must be active
    // before setFocus.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    photos->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(photos->keyboardItem(), IndexPath::forItem(0, 0));

    // Four to a line: Down from the first photo reaches the fifth.
    QTest::keyClick(photos, Qt::Key_Space);
    QTest::keyClick(photos, Qt::Key_Down);
    EXPECT_EQ(photos->keyboardItem(), IndexPath::forItem(4, 0));
    QTest::keyClick(photos, Qt::Key_Return);
    // Left from item 4, the first of the second line, goes back to item 3 at the end of the first.
    // The choices so far are 0, 4 and 3, which gives the badges 1, 0, 0, 3, 2, 0.
    QTest::keyClick(photos, Qt::Key_Left);
    QTest::keyClick(photos, Qt::Key_Space);
    EXPECT_EQ(badges(grid, 6), (QList<qint64>{1, 0, 0, 3, 2, 0}));
    EXPECT_EQ(grid->confirmButton()->title(), QStringLiteral("3/3 确认"));
    QTest::keyClick(photos, Qt::Key_Right);
    QTest::keyClick(photos, Qt::Key_Right);
    // Two steps right of item 3 is item 5. It would be a fourth choice, so the key changes
    // nothing.
    QTest::keyClick(photos, Qt::Key_Space);
    EXPECT_EQ(badges(grid, 6), (QList<qint64>{1, 0, 0, 3, 2, 0})) << "the maximum holds for keys as for taps";
    QTest::keyClick(photos, Qt::Key_Up);
    // Up keeps the column: 5 - 4 = 1.
    EXPECT_EQ(photos->keyboardItem(), IndexPath::forItem(1, 0));
    QTest::keyClick(photos, Qt::Key_Left);
    // The first Left reaches item 0 and the second has nowhere to go, so the position stays there.
    QTest::keyClick(photos, Qt::Key_Left);
    EXPECT_EQ(photos->keyboardItem(), IndexPath::forItem(0, 0));
    QTest::keyClick(photos, Qt::Key_Space);
    // Item 0 was number 1, so the others each move down by one: item 4 becomes 1 and item 3
    // becomes 2.
    EXPECT_EQ(badges(grid, 6), (QList<qint64>{0, 0, 0, 2, 1, 0})) << "a chosen photo is let go";
}

TEST(AssetsPicker, ANegativeMaximumAllowsNothingAndCancelTellsOnlyTheCancel)
{
    PicturesFolder folder;
    folder.photo(QStringLiteral("only.jpg"), day(1));

    PickerStage p(-2);
    // A negative maximum is stored as 0, which is why the button reads 0/0.
    EXPECT_EQ(p.picker->maximumNumberOfSelection(), 0);
    XPAssetsViewController *grid = p.openAlbum(0);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->confirmButton()->title(), QStringLiteral("0/0 确认"));
    tap(grid, 0);
    EXPECT_TRUE(grid->choice().isEmpty());
    UiTest::click(grid->confirmButton());
    // Confirming without a choice still counts as finishing: the delegate gets an empty list, not
    // a cancel.
    EXPECT_EQ(p.calls, QStringList{QStringLiteral("finish")});
    EXPECT_TRUE(p.picked.isEmpty());

    PickerStage other;
    // Waits for the listing to end, so that the cancel does not arrive in the middle of it.
    other.albumRows();
    other.picker->cancel();
    other.stage.settle();
    EXPECT_EQ(other.calls, QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(other.home->presentedViewController(), nullptr);
}

TEST(AssetsPicker, RefusedAccessShowsItsNoticeAndAnEmptyLibraryItsOwn)
{
    PicturesFolder folder;
    folder.photo(QStringLiteral("album/x.jpg"), day(1));
    {
        // Only the album has pictures: no notice although the saved photos are empty.
        PickerStage p;
        EXPECT_EQ(p.albumRows(), QStringList{QStringLiteral("album 1")});
        EXPECT_FALSE(p.albums()->showsNoPhotosNotice());
    }

    // A static switch that affects every picker built while it is on, so it is set before the
    // picker exists and turned off before the next one.
    XPAssetsLibrary::setAccessDenied(true);
    {
        PickerStage p;
        ASSERT_TRUE(waitUntil([&] { return p.albums()->showsAccessNotice(); }));
        // A refusal also ends the enumeration, otherwise the wait in albumRows would run out and
        // fail.
        EXPECT_TRUE(p.albumRows().isEmpty());
        EXPECT_TRUE(p.albums()->title().isEmpty());
        EXPECT_FALSE(p.albums()->tableView()->isScrollEnabled());
        p.stage.window()->layoutIfNeeded();
        EXPECT_TRUE(p.stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("photo_picker_refused.png"))));
    }
    XPAssetsLibrary::setAccessDenied(false);

    // A folder this process cannot read counts as refused too (root reads everything).
    if (geteuid() != 0) {
        // Takes away reading and searching, leaving only writing. The full owner rights come back
        // afterwards, because removing x.jpg and writing readme.txt below need them.
        QFile::setPermissions(folder.path(), QFileDevice::WriteOwner);
        PickerStage p;
        EXPECT_TRUE(waitUntil([&] { return p.albums()->showsAccessNotice(); }));
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The album folder itself stays but holds no picture now, and readme.txt does not count as
    // one, so the library is empty although the folder is not.
    QFile::remove(folder.path() + QStringLiteral("/album/x.jpg"));
    folder.file(QStringLiteral("readme.txt"), "no pictures here");
    PickerStage empty;
    EXPECT_TRUE(empty.albumRows().isEmpty());
    EXPECT_TRUE(empty.albums()->showsNoPhotosNotice());
    // The notice speaks the app's language.
    const QList<Label *> notice = empty.albums()->tableView()->tableHeaderView()->findChildren<Label *>();
    ASSERT_EQ(notice.size(), 2);
    for (const Label *label : notice)
        EXPECT_FALSE(label->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << label->text().toStdString();
    EXPECT_FALSE(empty.albums()->showsAccessNotice());
}

// The picker is a modal screen the keyboard is in at once: an empty library's picker has no
// row to stand on, so the focus is on its "取消" and a reader hears the notice, one message;
// Escape cancels as that button does.
TEST(AssetsPicker, AnEmptyLibrarySaysSoAndEscapeCancels)
{
    PicturesFolder folder;
    folder.file(QStringLiteral("readme.txt"), "no pictures here");
    QWidget *main = Application::shared()->mainWidget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    PickerStage p;
    // The notice appears only once the library has been listed, hence the long timeout.
    ASSERT_TRUE(waitUntil([&] { return p.albums()->showsNoPhotosNotice(); }, libraryTimeoutMs));
    ASSERT_TRUE(waitUntil([&] {
        // Settles on each try, because the focus may move to the button only after the
        // presentation has finished.
        p.stage.settle();
        auto *focus = qobject_cast<Button *>(QApplication::focusWidget());
        return focus && focus->currentTitle() == QStringLiteral("取消");
    }));
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(p.albums()->tableView()->tableHeaderView());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    // The heading and the advice are joined by a space into a single name, and the notice has no
    // children that could be read a second time.
    EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("没有照片或视频 请先将照片或视频存入相册。"));
    EXPECT_EQ(notice->childCount(), 0) << "its texts are read once, as the notice";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(p.albums()->tableView())->text(QAccessible::Name),
              QStringLiteral("照片"));

    // Sent to whichever widget has the focus, which the wait above has made the cancel button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    p.stage.settle();
    EXPECT_EQ(p.calls, QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(p.home->presentedViewController(), nullptr);
}
