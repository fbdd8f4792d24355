/*
 * Follows the magazine screens from the shelf through the list of volumes to the reader, with the
 * data coming from the development server. The stage's clock is advanced by hand where a delay
 * matters, and faults set on the server stand in for failing requests. The reader counts its pages
 * from 0, while its label and the stored reading position count from 1, so index 5 is recorded as
 * page 6. Leaving the reader writes that position, which decides where the next opening starts and
 * whether the list still marks a volume as new.
 */
#include "MineFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/MagazineDevData.h"
#include "mine/data/JournalManager.h"
#include "mine/data/LocalJournalManager.h"
#include "mine/screens/JournalBrowserController.h"
#include "mine/screens/JournalCollectionViewCell.h"
#include "mine/screens/JournalCoverView.h"
#include "platform/ui/Image.h"
#include "mine/screens/JournalDetailViewController.h"
#include "mine/screens/JournalReadingControlView.h"
#include "mine/screens/JournalViewController.h"
#include "platform/ApplicationNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PagedFlowView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/photo/VQZoomingScrollView.h"

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

int magazineRequests(const QString &path)
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

// Opens a volume and returns once its pages are known, so a caller can read the index and the
// label straight away. It does not suit a volume that fails to load, because the wait asks for at
// least one page.
JournalBrowserController *openJournalReader(NavigationController *navigation, qint64 volume, const QString &magazine = QStringLiteral("m1"))
{
    auto *reader = new JournalBrowserController;
    reader->setDisplayActionButton(false);
    // Both ids are set before the push, since showing the reader is what loads the volume they
    // name.
    reader->journalID = volume;
    reader->magazineID = magazine;
    reader->setTitle(QStringLiteral("第%1期").arg(volume));
    navigation->pushViewController(reader, false);
    EXPECT_TRUE(waitUntil([reader] { return reader->numberOfPhotos() > 0; }));
    return reader;
}

} // namespace

TEST_F(MineTest, TheShelfTurnsToTheFirstPinnedMagazineATenthOfASecondAfterItArrives)
{
    loginLi();
    Stage stage;
    auto *shelf = JournalViewController::loadFromSB();
    NavigationController *navigation = push(stage, shelf);
    ASSERT_TRUE(waitUntil([shelf] { return !shelf->magazinesArray().isEmpty(); }));
    // The shelf first stands on page 0 although a pinned magazine exists; the turn comes from a
    // timer that has not run out yet.
    EXPECT_EQ(shelf->journalCarousel()->numberOfPages(), 5);
    EXPECT_EQ(shelf->journalCarousel()->currentPageIndex(), 0);
    EXPECT_EQ(shelf->lblJournalTitle()->text(), QStringLiteral("企业内刊"));
    EXPECT_EQ(shelf->lblJournalUpdateInfo()->text(), QStringLiteral("更新至企业内刊 第4期"));
    EXPECT_FALSE(shelf->btnViewAll()->isHidden());
    // The clock is moved to just before and just after the delay: 0.09 is still short of a tenth
    // of a second, and another 0.02 makes 0.11.
    stage.clock().advance(0.09);
    EXPECT_EQ(shelf->lblJournalTitle()->text(), QStringLiteral("企业内刊"));
    stage.clock().advance(0.02);
    EXPECT_EQ(shelf->lblJournalTitle()->text(), QStringLiteral("学习月刊")) << "the first of two pinned";
    // The title changes as soon as the timer fires, while the carousel's page index is read after
    // its movement has come to rest.
    stage.settle();
    EXPECT_EQ(shelf->journalCarousel()->currentPageIndex(), 1);
    // The side pages fade and shrink; the one in front is whole.
    EXPECT_DOUBLE_EQ(shelf->journalCarousel()->pageAtIndex(1)->alpha(), 1.0);
    EXPECT_NEAR(shelf->journalCarousel()->pageAtIndex(0)->alpha(), 0.3, 1e-6);
    auto *front = qobject_cast<JournalCoverView *>(shelf->journalCarousel()->pageAtIndex(1));
    ASSERT_NE(front, nullptr);
    // The cover shows a placeholder until its picture arrives, so a difference from the
    // placeholder is the sign that loading has finished.
    EXPECT_TRUE(waitUntil([front] { return !(front->coverImg()->image() == Image::named(QStringLiteral("journal_placeholder"))); }))
        << "the cover loads";
    stage.settle(0.1);
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("journal_shelf.png"))));

    // A tap on the front cover opens its newest volume.
    UiTest::click(shelf->journalCarousel(), shelf->journalCarousel()->centerOfCurrentPage());
    stage.settle();
    auto *reader = qobject_cast<JournalBrowserController *>(navigation->topViewController());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->journalID, 225);
    EXPECT_EQ(reader->magazineID, QStringLiteral("m2"));
    EXPECT_EQ(reader->title(), QStringLiteral("学习月刊 第25期"));
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // Covers without a newest volume are inert.
    for (int inert : {3, 4}) {
        // The method is called directly because these covers are not in front and a tap at the
        // centre would not reach them. Magazine 3 has no newest volume id and magazine 4 has an
        // empty newest name.
        shelf->openNewestVolumeAt(inert);
        stage.settle();
        EXPECT_EQ(navigation->topViewController(), shelf) << inert;
    }
    // The button refers to the magazine in front. That is still the one at index 1, as the calls
    // for the inert covers did not turn the carousel.
    shelf->actionViewAllJournal();
    stage.settle();
    auto *volumes = qobject_cast<JournalDetailViewController *>(navigation->topViewController());
    ASSERT_NE(volumes, nullptr);
    EXPECT_EQ(volumes->magazineID, QStringLiteral("m2"));
}

TEST_F(MineTest, AnEmptyShelfShowsItsPictureAndNoViewAllButton)
{
    loginLi();
    // The list is emptied before the shelf is created, so its first answer already has no
    // magazines.
    MagazineDevData::of(server())->magazines.clear();
    Stage stage;
    auto *shelf = JournalViewController::loadFromSB();
    push(stage, shelf);
    // The view does not exist until an empty answer has arrived, which makes it the mark to wait
    // for; a page count of 0 would also hold before the answer.
    ASSERT_TRUE(waitUntil([shelf] { return shelf->noDataView() != nullptr; }));
    EXPECT_FALSE(shelf->noDataView()->isHidden());
    EXPECT_TRUE(shelf->btnViewAll()->isHidden());
    EXPECT_TRUE(shelf->lblJournalTitle()->text().isEmpty());
    EXPECT_TRUE(shelf->lblJournalUpdateInfo()->text().isEmpty());
    EXPECT_EQ(shelf->journalCarousel()->numberOfPages(), 0);
}

TEST_F(MineTest, TheNewestVolumeIsMarkedNewUntilItHasBeenRead)
{
    loginLi();
    Stage stage;
    auto *volumes = JournalDetailViewController::loadFromSB();
    volumes->magazineID = QStringLiteral("m1");
    NavigationController *navigation = push(stage, volumes);
    ASSERT_TRUE(waitUntil([volumes] { return volumes->journalArray().size() == 4; }));
    stage.settle();
    // The cell is fetched anew at each use, since a reload may give the item another cell. For an
    // item that is not displayed the result is null, so it is asserted before use.
    auto cellAt = [volumes](int item) {
        return qobject_cast<JournalCollectionViewCell *>(volumes->collectionView()->cellForItem(IndexPath::forItem(item, 0)));
    };
    ASSERT_NE(cellAt(0), nullptr);
    // The mark belongs to the newest volume alone. The second volume has not been read either and
    // still carries none.
    EXPECT_FALSE(cellAt(0)->ivNewFlag()->isHidden());
    EXPECT_TRUE(cellAt(1)->ivNewFlag()->isHidden());
    EXPECT_EQ(cellAt(0)->journalNameLabel()->text(), QStringLiteral("企业内刊 第4期"));
    EXPECT_TRUE(ScrollViewRefresh::footer(volumes->collectionView())->isHidden()) << "four volumes are all";
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("journal_volumes.png"))));

    volumes->didSelectItem(volumes->collectionView(), IndexPath::forItem(0, 0));
    stage.settle();
    auto *reader = qobject_cast<JournalBrowserController *>(navigation->topViewController());
    ASSERT_NE(reader, nullptr);
    // The reader is left after its pages have come, and leaving it records the position that takes
    // the mark away.
    ASSERT_TRUE(waitUntil([reader] { return reader->numberOfPhotos() > 0; }));
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // This is the same list controller as before, so it has to look up the reading position again
    // when it comes back into view.
    ASSERT_NE(cellAt(0), nullptr);
    EXPECT_TRUE(cellAt(0)->ivNewFlag()->isHidden()) << "read once, no longer new";

    // A magazine of 25 volumes offers more after its first page.
    auto *monthly = JournalDetailViewController::loadFromSB();
    monthly->magazineID = QStringLiteral("m2");
    navigation->pushViewController(monthly, false);
    // The first page holds 20 of the 25 volumes and keeps the footer visible. After the next page
    // brings the other 5, nothing is left to load and the footer hides.
    ASSERT_TRUE(waitUntil([monthly] { return monthly->journalArray().size() == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::footer(monthly->collectionView())->isHidden());
    monthly->loadMoreData();
    ASSERT_TRUE(waitUntil([monthly] { return monthly->journalArray().size() == 25; }));
    EXPECT_TRUE(ScrollViewRefresh::footer(monthly->collectionView())->isHidden());
}

TEST_F(MineTest, TheReaderOpensWhereItWasLeftAndRecordsThePageOnLeavingAndInTheBackground)
{
    loginLi();
    Stage stage;
    // An empty controller forms the root, so the reader can be popped and opened again several
    // times in this test.
    auto *placeholder = new ViewController;
    NavigationController *navigation = push(stage, placeholder);
    JournalBrowserController *reader = openJournalReader(navigation, 101);
    stage.settle();
    EXPECT_EQ(reader->currentIndex(), 0) << "a first opening starts at page 1";
    EXPECT_EQ(reader->controlView()->pageInfoLabel()->text(), QStringLiteral("1/6"));
    EXPECT_EQ(reader->title(), QStringLiteral("第101期")) << "the bar keeps the volume's name";

    // On six pages 0.8 lies at 4.8, within the fifth page, which is index 4. The full value would
    // lie at 6, where no page exists, so the last index 5 is expected.
    reader->sliderValueChange(0.8);
    stage.settle();
    EXPECT_EQ(reader->currentIndex(), 4);
    reader->sliderValueChange(1.0);
    stage.settle();
    EXPECT_EQ(reader->currentIndex(), 5) << "the end of the slider is the last page";
    // The index works out as 2, the third page. The label then reads 3/6 and the slider stands at
    // 3 / 6 = 0.5.
    reader->setCurrentPhotoIndex(6 - 1 - 3);
    stage.settle();
    EXPECT_EQ(reader->controlView()->pageInfoLabel()->text(), QStringLiteral("3/6"));
    EXPECT_NEAR(reader->controlView()->progressSlider()->value(), 0.5, 1e-9);
    EXPECT_TRUE(stage.window()->grab().save(UiTest::screenFile(QStringLiteral("journal_reader.png"))));

    // The background notice records the page at once.
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationDidEnterBackgroundNotification);
    // The position is read from the file and not from the shared store, because it has to be on
    // disk by the time the notice has been handled.
    EXPECT_EQ(LocalJournalManager::loadFromFile(UserModel::currentUser()->userResPath(LocalJournalManager::kFileName))
                  ->lastReadingPageWithJournal(101),
              3u);
    // Index 3 is page 4. The notice that the app is about to become inactive records the page too,
    // without the background notice following it.
    reader->setCurrentPhotoIndex(3);
    NotificationCenter::defaultCenter()->post(ApplicationNotices::UIApplicationWillResignActiveNotification);
    EXPECT_EQ(LocalJournalManager::localJournalManager()->lastReadingPageWithJournal(101), 4u);
    reader->setCurrentPhotoIndex(5);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    EXPECT_EQ(LocalJournalManager::localJournalManager()->lastReadingPageWithJournal(101), 6u) << "leaving records it";

    reader = openJournalReader(navigation, 101);
    stage.settle();
    EXPECT_EQ(reader->currentIndex(), 5) << "reopened where it was left";
    // Two things may still be missing here: the view for the page, which is null while it is not
    // displayed, and the picture in it.
    EXPECT_TRUE(waitUntil([reader] {
        VQZoomingScrollView *page = reader->pageDisplayedAtIndex(5);
        return page && !page->photoImageView()->image().isNull();
    })) << "the page is drawn";
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // A page kept beyond the volume's end opens the last page.
    LocalJournalManager::localJournalManager()->saveReadingProgressWithJournalID(102, 40);
    reader = openJournalReader(navigation, 102);
    stage.settle();
    EXPECT_EQ(reader->numberOfPhotos(), 6);
    EXPECT_EQ(reader->currentIndex(), 5);
    navigation->popViewControllerAnimated(false);
    stage.settle();

    // One page: 1/1 and no slider.
    reader = openJournalReader(navigation, 103);
    stage.settle();
    EXPECT_EQ(reader->controlView()->pageInfoLabel()->text(), QStringLiteral("1/1"));
    EXPECT_TRUE(reader->controlView()->progressSlider()->isHidden());
}

TEST_F(MineTest, TheNetworksAnswerAfterTheStoredPagesLeavesTheReaderOnThePageTurnedTo)
{
    loginLi();
    Stage stage;
    NavigationController *navigation = push(stage, new ViewController);
    // The first visit has two effects that the second depends on: a stored copy of the volume, and
    // page 1 kept as its reading position.
    openJournalReader(navigation, 101);
    stage.settle();
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // The favour changes on the server, so that the network's answer, which follows the stored
    // copy, can be told apart from it; its pages stay the same.
    bool favoured = false;
    // The favour is sent through the manager and not through a reader, so the stored copy keeps
    // its old state without the favour.
    JournalManager::likeJournal(101, [&favoured](RequestOperation *) { favoured = true; }, {});
    ASSERT_TRUE(waitUntil([&favoured] { return favoured; }));

    auto *reader = new JournalBrowserController;
    reader->setDisplayActionButton(false);
    reader->journalID = 101;
    reader->magazineID = QStringLiteral("m1");
    navigation->pushViewController(reader, false);
    // The count is checked directly after the push, with no wait between. This is why the reader
    // is built by hand here: the helper would wait and hide whether the pages came from the stored
    // copy.
    ASSERT_EQ(reader->numberOfPhotos(), 6) << "the stored copy opens the pages at once";
    EXPECT_FALSE(reader->isFavor());
    // The page is turned after the stored copy has opened and before the network has answered. If
    // the answer applied the kept position again, the index would fall back to 0.
    reader->setCurrentPhotoIndex(3);
    ASSERT_TRUE(waitUntil([reader] { return reader->isFavor(); })) << "the network's answer arrived";
    stage.settle();
    EXPECT_EQ(reader->currentIndex(), 3) << "the same pages again do not send the reader back to the kept page";
    EXPECT_EQ(reader->controlView()->pageInfoLabel()->text(), QStringLiteral("4/6"));
    EXPECT_TRUE(reader->controlView()->btnFavor()->isSelected());
    EXPECT_TRUE(waitUntil([reader] {
        VQZoomingScrollView *page = reader->pageDisplayedAtIndex(3);
        return page && !page->photoImageView()->image().isNull();
    })) << "the page turned to is drawn";
}

TEST_F(MineTest, TheFavourSendsOneRequestAtATimeAndKeepsItsStateWhenItFails)
{
    loginLi();
    Stage stage;
    NavigationController *navigation = push(stage, new ViewController);
    JournalBrowserController *reader = openJournalReader(navigation, 101);
    stage.settle();
    Button *favour = reader->controlView()->btnFavor();
    EXPECT_FALSE(favour->isSelected());
    // The two clicks follow each other with no wait between, so the second falls into the time
    // when the first request is still open and must be ignored.
    UiTest::click(favour);
    UiTest::click(favour);
    EXPECT_TRUE(reader->isRequesting());
    ASSERT_TRUE(waitUntil([reader] { return !reader->isRequesting(); }));
    EXPECT_EQ(magazineRequests(QStringLiteral("magazine/favor/add")), 1) << "the second tap came while the first was under way";
    EXPECT_TRUE(reader->isFavor());
    EXPECT_TRUE(favour->isSelected());

    // From here the server refuses to withdraw a favour. The button and the reader must both stay
    // as they were before the tap, with no state changed ahead of the answer left behind.
    CourseDevData::of(server()).readFaults(QStringLiteral("magazine/favor/cancel=500"));
    UiTest::click(favour);
    ASSERT_TRUE(waitUntil([reader] { return !reader->isRequesting(); }));
    EXPECT_TRUE(reader->isFavor()) << "a failed withdrawal keeps the favour";
    EXPECT_TRUE(favour->isSelected());
    // The one error comes from the failed withdrawal; the ignored second tap further up reported
    // none.
    EXPECT_EQ(errors().size(), 1);
    CourseDevData::of(server()).clearFaults();

    // The next opening shows the server's favour.
    navigation->popViewControllerAnimated(false);
    stage.settle();
    reader = openJournalReader(navigation, 101);
    EXPECT_TRUE(waitUntil([reader] { return reader->controlView()->btnFavor()->isSelected(); }));
}

TEST_F(MineTest, AVolumeThatFailsToLoadLeavesAnEmptyReaderThatRecordsPageOne)
{
    loginLi();
    Stage stage;
    NavigationController *navigation = push(stage, new ViewController);
    // The fault is set before the reader is pushed so that its very first request fails. The
    // reader is built by hand because the helper waits for pages that will not come.
    CourseDevData::of(server()).readFaults(QStringLiteral("magazine/vol/detail=500"));
    auto *reader = new JournalBrowserController;
    reader->journalID = 101;
    reader->magazineID = QStringLiteral("m1");
    navigation->pushViewController(reader, false);
    // The reported error is the sign that the failed answer has arrived, as the number of pages is
    // 0 both before and after it.
    ASSERT_TRUE(waitUntil([this] { return !errors().isEmpty(); }));
    EXPECT_EQ(reader->numberOfPhotos(), 0);
    navigation->popViewControllerAnimated(false);
    stage.settle();
    // Leaving without pages must record page 1, not 0. A volume that was never opened also reads
    // as page 1, so the size of the array is checked as well to prove that a record was written.
    EXPECT_EQ(LocalJournalManager::localJournalManager()->lastReadingPageWithJournal(101), 1u);
    EXPECT_EQ(LocalJournalManager::localJournalManager()->journalArray.size(), 1);
}
