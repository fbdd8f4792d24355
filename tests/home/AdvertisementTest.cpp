/*
 * Checks advertisements from the server's answer to the screen a tap opens. The store fetches the
 * lists and keeps them in a file, the carousel turns them into pages moved by a timer, and the
 * start-up screen and the home banner feed the carousel and act on its taps. Network answers are
 * awaited in real time, while carousel movement runs on the stage's manual clock, which tests
 * advance by hand. The store is one shared instance: a test that wants the file read again has to
 * drop that instance first.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"
#include "../platform/ui/UiTestSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/config/AppEnvironment.h"
#include "core/net/QZHttpManager.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/WelfareDevData.h"
#include "exam/screens/AdErrorController.h"
#include "exam/screens/LotteryController.h"
#include "home/data/AdManager.h"
#include "home/screens/AdController.h"
#include "home/screens/AdControllerDelegate.h"
#include "home/screens/AdView.h"
#include "home/screens/AdViewDelegate.h"
#include "home/screens/HomeAdController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "toolkit/image/ImageLoader.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/TrainingDetailViewController.h"

#include <QFile>
#include <QUrlQuery>

#include <algorithm>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using ControllerTest::Stage;

namespace {

// The advertisement store, the carousel and the two screens that show it.
class AdvertisementTest : public HomeTest
{
protected:
    // The base comes first, since the server used below is its own. Dropping the shared store and
    // deleting its file are both needed for an empty start: an instance kept in memory would hide
    // the missing file, and a file left behind would fill the next instance.
    void SetUp() override
    {
        HomeTest::SetUp();
        WelfareDevData::renew(server());
        for (DevUser &user : server().state().users) {
            // Kept in the order of the server's user list, because TearDown puts the profiles back
            // by position.
            m_profiles.append(user.profile);
            // A null date means not signed in yet, so a sign-in during the test is not refused as
            // a second one.
            user.signedInOn = QDate();
        }
        AdManager::dropShared();
        QFile::remove(AdManager::filePath());
    }
    void TearDown() override
    {
        AdManager::dropShared();
        // Signing in credits the shared sample users; the other tests expect them as shipped.
        QList<DevUser> &users = server().state().users;
        // Bounded by both lists: a user added during the test has no saved profile, and one
        // removed has no place to restore it to.
        for (qsizetype i = 0; i < users.size() && i < m_profiles.size(); ++i) {
            users[i].profile = m_profiles.at(i);
            users[i].signedInOn = QDate();
        }
        HomeTest::TearDown();
    }
    QList<QJsonObject> m_profiles;
    std::shared_ptr<WelfareDevData> adData() { return WelfareDevData::of(server()); }
};

// Builds an advertisement without the server. The defaults give one that a tap may follow: link
// type 0 goes by the link, type 1 by the course id, and a switch other than 1 blocks the tap.
AdModel::Ptr ad(qint64 id, double duration, qint64 linkType = 0, qint64 linkSwitch = 1, const QString &link = {},
                qint64 courseId = 0)
{
    auto made = AdModel::create();
    made->adId = id;
    made->timeInterval = duration;
    made->linkType = linkType;
    made->linkSwitch = linkSwitch;
    made->htmlUrl = link;
    made->courseId = courseId;
    return made;
}

// Writes down what the carousel tells.
class CarouselRecorder : public QObject, public AdViewDelegate
{
public:
    int closings = 0;
    QList<int> taps;
    void didCloseAdView(AdView *) override { ++closings; }
    void adView(AdView *, int index) override { taps.append(index); }
};

// Counts the hand-backs of the start-up screen, so that a second one shows up as 2 instead of
// passing unnoticed.
class AdClosedRecorder : public QObject, public AdControllerDelegate
{
public:
    int closings = 0;
    void didCloseAd(AdController *) override { ++closings; }
};

// Loads the pictures into the picture loader's memory, as a carousel shown earlier would have.
bool picturesLoaded(const QStringList &addresses)
{
    // Counts only pictures that arrive with content. One null picture keeps the count below the
    // number of addresses, so the wait runs out and the result is false.
    int loaded = 0;
    QObject context;
    for (const QString &address : addresses)
        ImageLoader::shared()->load(QUrl(address), &context, nullptr, [&loaded](const QImage &image) { loaded += image.isNull() ? 0 : 1; });
    return waitUntil([&] { return loaded == addresses.size(); });
}

// The offset's page of the carousel's scroll view.
int shownPage(AdView *view)
{
    // Cuts off the fraction: at a width of 375, an offset of 700 is still page 1. In a looping
    // carousel page 0 is the copy of the last advertisement, so the first real one is page 1.
    return int(view->scrollView()->contentOffset().x() / view->bounds().width());
}

// Whether the pages next to the shown one, and that one, have their pictures: pages are made
// as they come near, and one missing is a blank the user sees during a move.
bool picturesAroundShownPage(AdView *view)
{
    const double width = view->bounds().width();
    // Counts the copies as well: three looping advertisements make five pages.
    const int pages = int(view->scrollView()->contentSize().width() / width);
    const int shown = shownPage(view);
    // Clamped to the pages there are. With five pages, page 3 checks 2 to 4, while page 0 checks
    // only 0 and 1.
    for (int page = std::max(0, shown - 1); page <= std::min(pages - 1, shown + 1); ++page) {
        const QList<View *> views = view->scrollView()->subviews();
        // Looks for an image view whose frame is that of the page. Only its place is tested, not
        // whether its picture has loaded.
        if (std::none_of(views.begin(), views.end(), [&](View *v) {
                return qobject_cast<ImageView *>(v) && v->frame() == QRectF(page * width, 0, width, view->bounds().height());
            }))
            return false;
    }
    return true;
}

} // namespace

// Follows both lists through a whole round: fetched, written to the file, read back by a new
// instance, and then one of them emptied by the server.
TEST_F(AdvertisementTest, TheStoreKeepsEachKindInTheSharedFileAndReadsItBackByPropertyName)
{
    loginLi();
    testServer().clearReceived();
    const auto store = AdManager::shareInstance();
    // Optional, so that an answer with no advertisements differs from no answer yet.
    std::optional<int> startup;
    std::optional<int> home;
    store->fetchIndexAd([&](RequestOperation *, const QList<AdModel::Ptr> &ads) { startup = int(ads.size()); }, nullptr);
    store->fetchHomeAd([&](RequestOperation *, const QList<AdModel::Ptr> &ads) { home = int(ads.size()); }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return startup && home; }));
    EXPECT_EQ(*startup, 3);
    EXPECT_EQ(*home, 7);
    QStringList types;
    for (const DevServer::Received &request : testServer().received()) {
        if (request.path == QLatin1String("advertisement/get"))
            types.append(QUrlQuery(request.query).queryItemValue(QStringLiteral("type")));
    }
    // The two requests may reach the server in either order, so the kinds are sorted before they
    // are compared.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, QStringList({QStringLiteral("1"), QStringLiteral("3")}));

    // The wire keys map onto the properties; a missing duration is 0; only 1 lets a tap through.
    const AdModel::Ptr course = store->indexAds.at(2);
    EXPECT_EQ(course->linkType, 1);
    EXPECT_EQ(course->courseId, 601);
    EXPECT_EQ(course->timeInterval, 0);
    QList<bool> tappable;
    for (const AdModel::Ptr &banner : store->homeAds)
        tappable.append(banner->isTappable());
    EXPECT_EQ(tappable, QList<bool>({true, true, true, true, false, false, false}));

    QFile file(AdManager::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("adImageUrl") && written.contains("linkSwitch")) << "stored under property names";
    EXPECT_FALSE(written.contains("image_url"));

    // Makes the next call build a new instance from the file. The old one is still held by this
    // test, which lets its list be compared with the one read back.
    AdManager::dropShared();
    const auto read = AdManager::shareInstance();
    ASSERT_EQ(read->indexAds.size(), 3);
    ASSERT_EQ(read->homeAds.size(), 7);
    EXPECT_EQ(read->homeAds.at(2)->htmlUrl, store->homeAds.at(2)->htmlUrl);
    EXPECT_EQ(read->indexAds.at(0)->timeInterval, 3);
    EXPECT_TRUE(read->refuelAds.isEmpty());

    // An empty answer empties the list and the file: the next start without network shows none.
    adData()->ads[1] = QJsonArray();
    bool emptied = false;
    read->fetchIndexAd([&](RequestOperation *, const QList<AdModel::Ptr> &) { emptied = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return emptied; }));
    AdManager::dropShared();
    EXPECT_TRUE(AdManager::shareInstance()->indexAds.isEmpty());
    // Emptying one kind leaves the other in the file: the start-up list is gone, the seven banners
    // stay.
    EXPECT_EQ(AdManager::shareInstance()->homeAds.size(), 7);
}

// Puts each kind of bad file in place and expects three empty lists, with no error reaching the
// caller.
TEST_F(AdvertisementTest, AMissingCorruptOrForeignFileGivesAnEmptyStore)
{
    // In turn: no file at all, XML cut off inside a closing tag, and well-formed XML whose root
    // names another class. The last one does hold an advertisement, so the empty result shows that
    // the root's class decides, not the keys below it.
    const QList<QByteArray> files{
        QByteArray(),
        QByteArray("<?xml version=\"1.0\"?><plist><dict><key>indexAds</key"),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>$class</key>"
                   "<string>TodoManager</string><key>indexAds</key><array><dict><key>$class</key><string>AdModel</string>"
                   "<key>adId</key><integer>4</integer></dict></array></dict></plist>"),
    };
    for (const QByteArray &bytes : files) {
        QFile::remove(AdManager::filePath());
        // Empty bytes stand for the missing file: nothing is created, rather than a file of length
        // 0.
        if (!bytes.isEmpty()) {
            QFile file(AdManager::filePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Comes after the writing, because an instance made earlier would not look at the new
        // file.
        AdManager::dropShared();
        const auto store = AdManager::shareInstance();
        EXPECT_TRUE(store->indexAds.isEmpty() && store->homeAds.isEmpty() && store->refuelAds.isEmpty()) << bytes.constData();
    }
    // The refuel list is only written back, with no request and no callback.
    bool called = false;
    AdManager::shareInstance()->fetchRefuelAd([&](RequestOperation *, const QList<AdModel::Ptr> &) { called = true; },
                                              [&](RequestOperation *, const ErrorInfoPtr &) { called = true; });
    EXPECT_TRUE(QFile::exists(AdManager::filePath()));
    EXPECT_FALSE(called);
}

// The start-up kind goes through its own 1.5 s manager: a slow answer fails after its one
// retry while the banner's, as slow, arrives through the account manager.
TEST_F(AdvertisementTest, OnlyTheStartupRequestGivesUpAfterOneAndAHalfSeconds)
{
    loginLi();
    const auto store = AdManager::shareInstance();
    // Gives the store something to lose: the failed request must leave this one entry alone.
    store->indexAds = {ad(1, 3)};
    // The delays are keyed by the kind sent in the request, 1 for start-up and 3 for the banner.
    // Both are 2 s, longer than the 1.5 s the start-up request allows, so only the time-outs make
    // the difference.
    adData()->adDelayMs[1] = 2000;
    adData()->adDelayMs[3] = 2000;
    bool startupFailed = false;
    bool startupArrived = false;
    bool homeArrived = false;
    store->fetchIndexAd([&](RequestOperation *, const QList<AdModel::Ptr> &) { startupArrived = true; },
                        [&](RequestOperation *, const ErrorInfoPtr &) { startupFailed = true; });
    store->fetchHomeAd([&](RequestOperation *, const QList<AdModel::Ptr> &) { homeArrived = true; }, nullptr);
    // The start-up failure takes two time-outs of 1.5 s, about 3 s in all, so the wait is given 10
    // s.
    ASSERT_TRUE(waitUntil([&] { return startupFailed && homeArrived; }, 10000));
    EXPECT_FALSE(startupArrived);
    EXPECT_EQ(testServer().receivedCount(QStringLiteral("account"), QStringLiteral("advertisement/get")), 3)
        << "the start-up request and its one retry, and the banner's";
    ASSERT_EQ(store->indexAds.size(), 1) << "the stored list stays";
    EXPECT_EQ(store->homeAds.size(), 7);
    // The short time-out is the twin's own: the banner's manager keeps the usual one.
    EXPECT_FALSE(AppEnvironment::httpMgrAccount()->requestTimeOutMapping().contains(QStringLiteral("advertisement/get")));
}

// The carousel as one table of cases, on the manual clock.
TEST_F(AdvertisementTest, TheCarouselMovesOnLoopsAndStopsAsItsListAndLoopingSay)
{
    struct Case
    {
        const char *name;
        QList<double> durations;
        // Seconds to advance the clock by, each counted from the end of the step before.
        bool loop;
        // After each step of time: the page control's page and the shown page of the scroll view.
        QList<double> steps;
        QList<int> pages;
        QList<int> shown;
        bool pageControlShown;
    };
    // In the second case the scroll pages are the copy of the second, the first, the second and
    // the copy of the first. After 1.4 s the 1 s of the first is up and page 2 shows. At 3.8 s the
    // 2 s of the second are up too: the carousel has slid to page 3, the copy, and jumped back to
    // page 1 with the dot on 0. Without looping there are no copies, so the dot and the scroll
    // page agree.
    const QList<Case> cases{
        {"one advertisement: no page control, no timer, no looping", {2}, true, {5, 5}, {0, 0}, {0, 0}, false},
        {"two looping: round to the copy of the first, then back to it", {1, 2}, true, {1.4, 2.4}, {1, 0}, {2, 1}, true},
        {"three looping, the last after its duration", {2, 2, 2}, true, {2.5, 2, 2}, {1, 2, 0}, {2, 3, 1}, true},
        {"three without looping stop at the last for good", {1, 1, 1}, false, {1.4, 1.4, 5}, {1, 2, 2}, {1, 2, 2}, true},
        {"durations of 0 and below move on at the next turn", {0, -3}, false, {0, 0.35}, {0, 1}, {0, 1}, true},
        // A slide still on its way (a start-up busy loading) is not named by the dot yet.
        {"the dot moves when the slide has come", {2, 2, 2}, true, {2.1, 0.3, 1.7, 0.3}, {0, 1, 1, 2}, {1, 2, 2, 3}, true},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        Stage stage;
        auto *view = new AdView(QRectF(0, 0, 375, 200), true);
        stage.window()->addSubview(view);
        QList<AdModel::Ptr> ads;
        // The ids count from 1, as the size is read before the new entry is added.
        for (double duration : item.durations)
            ads.append(ad(ads.size() + 1, duration));
        view->setAds(ads);
        view->setIsLoop(item.loop);
        view->setAllowManualClose(false);
        EXPECT_EQ(view->pageControl()->superview() == view, item.pageControlShown);
        // The timer depends on the number of advertisements alone at this point. Without looping
        // it runs as well, and looping only decides what happens after the last one.
        EXPECT_EQ(view->isLoopRunning(), ads.size() > 1);
        for (int i = 0; i < item.steps.size(); ++i) {
            stage.clock().advance(item.steps.at(i));
            // In the last case the first step ends 0.1 s into a slide: the offset already gives
            // the target, page 2, while the current page is still 0. At 2.4 s the slide is over
            // and the current page is 1.
            EXPECT_EQ(view->currentPage(), item.pages.at(i)) << "step " << i;
            EXPECT_EQ(shownPage(view), item.shown.at(i)) << "step " << i;
            EXPECT_TRUE(picturesAroundShownPage(view)) << "step " << i;
        }
        EXPECT_EQ(view->closeButton(), nullptr) << "a laid-out carousel has no close button of its own";
    }
}

// Plays the scroll view's part by calling the carousel's scroll handlers directly, then goes
// through the page control, a tap, closing and reset on the same view. The parts build on each
// other, so their order matters.
TEST_F(AdvertisementTest, ADragEndingOnACopyJumpsToTheRealAdvertisementAndTheTimerWaitsForIt)
{
    Stage stage;
    auto *view = new AdView(QRectF(0, 0, 375, 200), true);
    stage.window()->addSubview(view);
    // With looping this makes five pages: 0 is the copy of the third, 1 to 3 are the real ones, 4
    // is the copy of the first.
    view->setAds({ad(1, 2), ad(2, 2), ad(3, 2)});
    view->setIsLoop(true);
    const double width = view->bounds().width();

    struct Drag
    {
        const char *name;
        int endsOnPage;
        int currentPage;
        int shown;
    };
    for (const Drag &drag : {Drag{"back before the first: the real last", 0, 2, 3},
                             Drag{"past the last: the real first", 4, 0, 1}, Drag{"a real page", 2, 1, 2}}) {
        SCOPED_TRACE(drag.name);
        // Same order as a real drag: begin, move, come to rest. The jump from a copy belongs to
        // the last step, so an offset of 4 * 375 = 1500 becomes 375 only there.
        view->scrollViewWillBeginDragging();
        EXPECT_FALSE(view->isLoopRunning()) << "a drag pauses";
        view->scrollView()->setContentOffset(QPointF(drag.endsOnPage * width, 0));
        view->scrollViewDidEndDecelerating();
        EXPECT_EQ(view->currentPage(), drag.currentPage);
        EXPECT_EQ(shownPage(view), drag.shown);
        EXPECT_TRUE(picturesAroundShownPage(view));
        EXPECT_TRUE(view->isLoopRunning()) << "the end of the deceleration resumes";
    }

    // The page control chooses: the timer restarts with that advertisement's duration.
    view->pageControl()->setCurrentPage(2);
    // Turns the page control's index into a scroll page: index 2 is page 3, one further on because
    // of the copy in front.
    view->showPanelAtPageControl();
    stage.clock().advance(0.5);
    EXPECT_EQ(shownPage(view), 3);
    // 1.9 s after the choice, just short of the 2 s. The next step reaches 2.35 s, which leaves
    // 0.35 s for the slide to end.
    stage.clock().advance(1.4);
    EXPECT_EQ(view->currentPage(), 2) << "still within the chosen advertisement's 2 s";
    // Its 2 s are up, and the move round to the first has come.
    stage.clock().advance(0.45);
    EXPECT_EQ(view->currentPage(), 0);

    // A tap on a real advertisement names its index; the copies take none.
    CarouselRecorder recorder;
    view->setDelegate(&recorder);
    QList<Control *> controls = view->adControls();
    ASSERT_EQ(controls.size(), 3);
    // Sent to the control itself, with no pointer position involved. The index reported is that of
    // the advertisement, 1, and not that of its scroll page, 2.
    controls.at(1)->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(recorder.taps, QList<int>({1}));

    // Two closings within 0.4 s are two reports, each 0.4 s after its call; the loop stops.
    view->closeAd();
    // With the first call at 0 and the second at 0.2 s, the reports are due at 0.4 and 0.6 s. The
    // clock is read at 0.2, 0.41 and 0.61 s, which gives 0, 1 and 2 closings.
    stage.clock().advance(0.2);
    view->closeAd();
    EXPECT_FALSE(view->isLoopRunning());
    EXPECT_EQ(recorder.closings, 0);
    stage.clock().advance(0.21);
    EXPECT_EQ(recorder.closings, 1);
    stage.clock().advance(0.2);
    EXPECT_EQ(recorder.closings, 2);

    // Reset empties it for a rebuild.
    view->reset();
    EXPECT_TRUE(view->subviews().isEmpty());
    // Looping is cleared along with the views, so a rebuild has to set it again.
    EXPECT_FALSE(view->isLoop());
}

// Leaves the list only in the file and lets the request fail, so whatever the screen shows must
// come from there.
TEST_F(AdvertisementTest, TheStartupScreenShowsTheStoredListWhenTheRequestFailsAndHandsBackOnce)
{
    loginLi();
    const QList<AdModel::Ptr> stored{ad(1, 2), ad(2, 2)};
    stored.at(0)->adImageUrl = adData()->pictureAddress(QStringLiteral("startup1.png"));
    stored.at(1)->adImageUrl = adData()->pictureAddress(QStringLiteral("startup2.png"));
    // Done before the screen exists, so that its pages can take the pictures from memory.
    ASSERT_TRUE(picturesLoaded({stored.at(0)->adImageUrl, stored.at(1)->adImageUrl}));
    AdManager::shareInstance()->indexAds = stored;
    // Saving and then dropping the instance forces the screen's store to read the list from the
    // file.
    AdManager::shareInstance()->save();
    AdManager::dropShared();
    faults().readFaults(QStringLiteral("advertisement/get=500"));

    Stage stage;
    AdClosedRecorder closed;
    auto *screen = AdController::loadFromSB();
    screen->setDelegate(&closed);
    auto *navigation = new NavigationController(screen);
    stage.setRoot(navigation);
    // The stored list appears only once the failed answer has been dealt with, which takes real
    // time and not the stage's clock.
    ASSERT_TRUE(waitUntil([&] { return !screen->adView()->ads().isEmpty(); }));
    EXPECT_TRUE(Application::shared()->isStatusBarHidden());
    EXPECT_TRUE(screen->adView()->isLoop());
    EXPECT_EQ(screen->adView()->pageControl()->superview(), screen->adView());
    // Each advertisement lasts 2 s, and the remaining 0.4 s covers the slide. The second step ends
    // at 4.8 s, after the move at 4 s back to the first.
    stage.clock().advance(2.4);
    EXPECT_EQ(screen->adView()->currentPage(), 1) << "it loops until closed";
    stage.clock().advance(2.4);
    EXPECT_EQ(screen->adView()->currentPage(), 0);
    EXPECT_TRUE(screen->view()->screenshot().save(UiTest::screenFile(QStringLiteral("startup_advertisement.png"))));

    UiTest::click(screen->btnClose());
    EXPECT_FALSE(screen->btnClose()->isEnabled()) << "the button closes once";
    // Goes past the disabled button: the screen itself must ignore a second closing, since the
    // carousel reports each closeAd() call it gets.
    screen->closeAd();
    // Longer than the 0.4 s by which the carousel delays its report.
    stage.clock().advance(0.5);
    EXPECT_EQ(closed.closings, 1);
    EXPECT_FALSE(Application::shared()->isStatusBarHidden());
}

// Runs the screen on answers of one and of no advertisements, with no stored list to fall back on.
TEST_F(AdvertisementTest, TheStartupScreenWaitsOnOneAdvertisementAndClosesByItselfOnNone)
{
    loginLi();
    struct Case
    {
        const char *name;
        QJsonArray answer;
        int closingsAfterASecond;
    };
    const QList<Case> cases{
        {"one advertisement: no page control, no movement, waits for the button",
         QJsonArray{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("duration"), 0.5}}}, 0},
        {"none, and no stored list: it closes by itself", QJsonArray(), 1},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        AdManager::dropShared();
        QFile::remove(AdManager::filePath());
        adData()->ads[1] = item.answer;
        Stage stage;
        AdClosedRecorder closed;
        auto *screen = AdController::loadFromSB();
        screen->setDelegate(&closed);
        stage.setRoot(new NavigationController(screen));
        ASSERT_TRUE(waitUntil([&] { return testServer().receivedCount(QStringLiteral("account"), QStringLiteral("advertisement/get")) > 0; }));
        // Waits for the answer to take effect, which shows in one of two ways: a list in the
        // carousel, or a disabled close button once the screen has begun to close by itself.
        ASSERT_TRUE(waitUntil([&] { return !screen->adView()->ads().isEmpty() || screen->btnClose()->isEnabled() == false; }));
        // Twice the 0.5 s duration of the single advertisement, so its time running out is shown
        // to close nothing. It is also beyond the 0.4 s closing delay of the empty case.
        stage.clock().advance(1);
        EXPECT_EQ(closed.closings, item.closingsAfterASecond);
        if (!item.answer.isEmpty()) {
            EXPECT_FALSE(screen->adView()->isLoopRunning());
            EXPECT_EQ(screen->adView()->pageControl()->superview(), nullptr);
        }
        // The next case waits for a request count above 0 and would go on at once if this case's
        // request were still counted.
        testServer().clearReceived();
    }
}

// What a tap on an advertisement opens, by screen, as one table.
TEST_F(AdvertisementTest, ATapFollowsTheLinkItsScreenAllows)
{
    struct Case
    {
        const char *name;
        AdModel::Ptr tapped;
        // Class name of the screen expected on top after the tap. An empty name means that nothing
        // opens.
        const char *startupOpens;
        const char *bannerOpens;
    };
    const QString web = QStringLiteral("http://127.0.0.1/pages/ad.html");
    // The two screens differ on links of type 0: start-up hands any link to the web page
    // unchanged, while the banner recognises in-app links, whatever their scheme or letter case.
    // Course links open only from the banner.
    const QList<Case> cases{
        {"a web page", ad(1, 1, 0, 1, web), "AdErrorController", "AdErrorController"},
        {"an in-app lottery link in capitals under another scheme", ad(2, 1, 0, 1, QStringLiteral("hrapp://LOTTERY?{}")),
         "AdErrorController", "LotteryController"},
        {"a training link", ad(3, 1, 0, 1, QStringLiteral("qz://training?{\"id\":12,\"name\":\"A\"}")), "AdErrorController",
         "TrainingDetailViewController"},
        {"an open course", ad(4, 1, 1, 1, QString(), 601), "", "OpenCourseDetailController"},
        {"switched off", ad(5, 1, 0, 0, web), "", ""},
        {"switched to 2", ad(6, 1, 0, 2, web), "", ""},
        {"an unknown link type", ad(7, 1, 2, 1, web), "", ""},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        const auto store = AdManager::shareInstance();
        store->indexAds = {item.tapped};
        store->homeAds = {item.tapped};

        // Calls the tap handler directly, without a carousel. The index refers to the store's list
        // set above, and the navigation stack has to exist first because the opened screen is
        // pushed onto it.
        auto *startup = new AdController;
        NavigationController startupStack(startup);
        startup->adView(nullptr, 0);
        // If the screen is still on top, nothing was opened, and null stands for that.
        ViewController *opened = startupStack.topViewController() == startup ? nullptr : startupStack.topViewController();
        EXPECT_EQ(QString::fromLatin1(opened ? opened->metaObject()->className() : ""), QLatin1String(item.startupOpens));
        if (auto *page = qobject_cast<AdErrorController *>(opened)) {
            EXPECT_EQ(page->htmlUrl(), item.tapped->htmlUrl) << "the link as it stands";
        }

        auto *banner = new HomeAdController;
        NavigationController bannerStack(banner);
        banner->adView(nullptr, 0);
        banner->adView(nullptr, 1);
        banner->adView(nullptr, -1);
        opened = bannerStack.topViewController() == banner ? nullptr : bannerStack.topViewController();
        EXPECT_EQ(QString::fromLatin1(opened ? opened->metaObject()->className() : ""), QLatin1String(item.bannerOpens));
        // At most the banner and one opened screen, although three taps were made: indexes 1 and
        // -1 lie outside the list of one.
        EXPECT_LE(bannerStack.viewControllers().size(), 2) << "a tap outside the list opens nothing";
        if (auto *training = qobject_cast<TrainingDetailViewController *>(opened)) {
            // The link holds the id as a JSON number, 12, and the page gets it as text.
            EXPECT_EQ(training->training_id, QStringLiteral("12"));
            EXPECT_EQ(training->training_name, QStringLiteral("A"));
            EXPECT_EQ(training->type, 1);
        }
        if (auto *course = qobject_cast<OpenCourseDetailController *>(opened)) {
            EXPECT_EQ(course->courseId, QStringLiteral("601"));
        }
    }

    // A link whose parameters are no JSON gives the training page no id and no name.
    AdManager::shareInstance()->homeAds = {ad(8, 1, 0, 1, QStringLiteral("qz://training?{id:12"))};
    auto *banner = new HomeAdController;
    NavigationController stack(banner);
    banner->adView(nullptr, 0);
    auto *training = qobject_cast<TrainingDetailViewController *>(stack.topViewController());
    // The page opens all the same: only its parameters are lost.
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(training->training_id.isEmpty() && training->training_name.isEmpty());
}

TEST_F(AdvertisementTest, TheSignInMessageNamesTheFiguresTheAnswerHolds)
{
    struct Case
    {
        QJsonObject answer;
        QString message;
    };
    // Experience comes before gold, and each figure is followed by a space. Numbers may arrive as
    // text, so \"7.0\" gives 7. A null or missing figure is left out, and with neither the message
    // is empty.
    const QList<Case> cases{
        {QJsonObject{{QStringLiteral("exp"), 5}}, QStringLiteral("奖励 5经验 ")},
        {QJsonObject{}, QString()},
        {QJsonObject{{QStringLiteral("exp"), QStringLiteral("10")}, {QStringLiteral("gold"), 5.0}}, QStringLiteral("奖励 10经验 5金币 ")},
        {QJsonObject{{QStringLiteral("gold"), QStringLiteral("7.0")}, {QStringLiteral("exp"), QJsonValue()}}, QStringLiteral("奖励 7金币 ")},
    };
    for (const Case &item : cases)
        EXPECT_EQ(HomeAdController::signInMessage(item.answer), item.message);
}

// Shows the banner with the server's seven advertisements, then signs in twice: once through the
// button and once past it, to get a refusal.
TEST_F(AdvertisementTest, TheBannerShowsItsAdvertisementsAndSignsInOnce)
{
    loginLi();
    Stage stage;
    auto *banner = HomeAdController::loadFromSB();
    auto *navigation = new NavigationController(banner);
    stage.setRoot(navigation);
    ASSERT_TRUE(waitUntil([&] { return banner->adView()->ads().size() == 7; }));
    ASSERT_TRUE(waitUntil([&] { return !banner->btnSign()->isHidden(); }));
    // Lets the button's fade-in finish before its opacity and place are measured.
    stage.settle(1);
    EXPECT_DOUBLE_EQ(banner->btnSign()->alpha(), 1);
    EXPECT_EQ(banner->btnSign()->frame().right(), 375 - 7);
    EXPECT_EQ(banner->btnSign()->frame().bottom(), HomeAdController::kBannerHeight - 7);
    QStringList pictures;
    for (const AdModel::Ptr &shown : banner->adView()->ads())
        pictures.append(shown->adImageUrl);
    ASSERT_TRUE(picturesLoaded(pictures));
    // Builds the carousel again now that the pictures are in memory, so that the screenshot can
    // show them.
    banner->setupAdView();
    EXPECT_TRUE(banner->view()->screenshot().save(UiTest::screenFile(QStringLiteral("home_banner.png"))));

    UiTest::click(banner->btnSign());
    // The first click hides the button, so the second must not send another request. The count of
    // 1 below proves it.
    UiTest::click(banner->btnSign());
    EXPECT_TRUE(banner->btnSign()->isHidden());
    ASSERT_TRUE(waitUntil([] { return !AlertView::visibleAlerts().isEmpty(); }));
    EXPECT_EQ(AlertView::visibleAlerts().last()->title(), QStringLiteral("签到成功"));
    EXPECT_EQ(AlertView::visibleAlerts().last()->message(), QStringLiteral("奖励 10经验 5金币 "));
    EXPECT_EQ(testServer().receivedCount(QStringLiteral("account"), QStringLiteral("account/signin")), 1);
    AlertView::visibleAlerts().last()->dismissQuietly(false);

    // A refused sign-in offers the button again and says why at once.
    banner->actionSignIn();
    ASSERT_TRUE(waitUntil([&] { return !banner->btnSign()->isHidden(); }));
    // An empty list gives an empty text here, so a missing error fails the comparison instead of
    // reading past the end.
    EXPECT_EQ(errors().value(0), QStringLiteral("今天已经签到过了"));
}
