/*
 * Opens coursewares through a CourseWareReader and checks the moment at which they count as read.
 * A test makes a reader on the controller on top, calls read(), finds the page that opened and,
 * where the kind needs it, feeds the reader seconds, pages or a load by hand. The outcome shows in
 * has_read on the courseware, in the Completions object the fixture sets as delegate, and in the
 * number of read reports or the queue of unsent ones. A page is looked up again after each read(),
 * since a new reading opens a page of its own.
 */
#include "OfflineCourseFixture.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseWareManager.h"
#include "coursescreens/screens/CourseWareReader.h"
#include "exam/screens/ExamScreensStartup.h"
#include "exam/screens/PractiseController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "player/screens/QZ_MediaPlayerController.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"

namespace {

// What the reader told its host.
struct Completions : CourseWareReaderDelegate
{
    struct Told
    {
        CourseWareModel::Ptr courseWare;
        NewTaskModel::Ptr finishTask;
        bool rawReadStatus = false;
    };
    // Not cleared between readings, so a size still at 1 after a second reading means that the
    // second one told nothing.
    QList<Told> told;

    bool answersCompleteFinishTask() const override { return true; }
    void courseWareReader(CourseWareReader *, const CourseWareModel::Ptr &courseWare, const NewTaskModel::Ptr &finishTask,
                          bool rawReadStatus) override
    {
        told.append(Told{courseWare, finishTask, rawReadStatus});
    }
};

class CourseWareReading : public OfflineCourseTest
{
protected:
    // The practice page a practice courseware opens is the exam screens'.
    CourseWareReading() { installExamScreenHooks(); }

    // Asked afresh on each call. Once a picture is pushed onto the navigation stack this is the
    // photo browser, no longer the controller the reader was made with.
    ViewController *host() const { return navigation()->topViewController(); }

    CourseWareReader *readerFor(const CourseModel::Ptr &course)
    {
        // The reader keeps to the controller on top at this moment, while presented() asks the one
        // on top later. The two agree as long as nothing is pushed in between.
        auto *reader = new CourseWareReader(course, host());
        reader->setDelegate(&m_completions);
        return reader;
    }

    template<class Screen>
    Screen *presented() const
    {
        // Null both when nothing is presented and when the presented page is of another class.
        return qobject_cast<Screen *>(host()->presentedViewController());
    }

    // Handed to the reader by address, so it is a member of the fixture and stays valid until the
    // test object itself is destroyed.
    Completions m_completions;
};

} // namespace

TEST_F(CourseWareReading, AVideoCompletesAtEightyPercentWithOneReport)
{
    const CourseModel::Ptr course = courseWithChapters(101);
    ASSERT_TRUE(course && course->findTaskProcessing()) << "the pass way is in progress";
    CourseWareReader *reader = readerFor(course);
    reader->read(wareOf(course, QStringLiteral("10101")));
    EXPECT_FALSE(presented<QZ_MediaPlayerController>()) << "the resource is asked for a moment later";
    tick(1);
    ASSERT_TRUE(waitUntil([&] { return presented<QZ_MediaPlayerController>() != nullptr; }));
    auto *player = presented<QZ_MediaPlayerController>();
    EXPECT_FALSE(player->enableSlider()) << "no seeking ahead in an unread video";

    // 79 of 100 seconds is 0.79, just under the mark. The later call with 80 gives exactly 0.8 and
    // completes, so the limit itself counts.
    reader->onPlayInQZ_MediaPlayerController(player, 79, 100);
    EXPECT_FALSE(reader->currentCourseWare()->has_read);
    reader->onPlayInQZ_MediaPlayerController(player, 60, 100);
    EXPECT_EQ(reader->maxSecond(), 79) << "going back keeps the furthest second";
    reader->onPlayInQZ_MediaPlayerController(player, 80, 100);
    EXPECT_TRUE(reader->currentCourseWare()->has_read);
    EXPECT_TRUE(player->enableSlider());
    ASSERT_TRUE(waitForReads(1));
    // Still past the mark, at 0.95. The courseware is read by now, so this must add neither a
    // report nor a completion.
    reader->onPlayInQZ_MediaPlayerController(player, 95, 100);
    stage().settle();
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1) << "one report per reading";
    ASSERT_EQ(m_completions.told.size(), 1);
    EXPECT_FALSE(m_completions.told.first().rawReadStatus);
    EXPECT_FALSE(m_completions.told.first().finishTask) << "the learning task needs three chapters";

    // A courseware read before the reading began never completes again.
    reader->dismissCourseReader(player);
    // The first player has to be gone before the host can present the next one, otherwise the wait
    // below could find the old player.
    stage().settle();
    reader->read(wareOf(course, QStringLiteral("10101")));
    tick(1);
    ASSERT_TRUE(waitUntil([&] { return presented<QZ_MediaPlayerController>() != nullptr; }));
    reader->onPlayInQZ_MediaPlayerController(presented<QZ_MediaPlayerController>(), 99, 100);
    stage().settle();
    EXPECT_EQ(m_completions.told.size(), 1);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 1);
}

TEST_F(CourseWareReading, APdfCompletesOnItsLastPageAndAFailedReportIsQueued)
{
    const CourseModel::Ptr course = courseWithChapters(101);
    // Set before the reading starts, so the very first report fails and has to go to the queue.
    data().setFault(QStringLiteral("chapter/node/read"), CourseDevData::FaultKind::ServerError);
    CourseWareReader *reader = readerFor(course);
    reader->read(wareOf(course, QStringLiteral("10102")));
    // Looked up without a tick or a wait: the document page is up when read() returns, unlike the
    // online video page.
    auto *pdf = presented<ReaderViewController>();
    ASSERT_TRUE(pdf) << "a remote document the reader fetches itself";
    EXPECT_FALSE(pdf->url().isEmpty());
    // Page 5 of 6, then back to 3: the furthest page stays 5, and only page 6 of 6 completes the
    // document.
    reader->onChangeInReaderViewController(pdf, 5, 6);
    reader->onChangeInReaderViewController(pdf, 3, 6);
    EXPECT_EQ(reader->maxPage(), 5);
    EXPECT_FALSE(reader->currentCourseWare()->has_read);
    reader->onChangeInReaderViewController(pdf, 6, 6);
    EXPECT_TRUE(reader->currentCourseWare()->has_read);
    const auto queue = CourseWareManager::shareCourseWareManager();
    // The courseware is marked read at once, but the failure comes back later, so the queue entry,
    // found by course id and node id, has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return queue->objectOfCourseId(101, QStringLiteral("10102")) != nullptr; }));
    EXPECT_EQ(queue->toSendCourseWares.size(), 1);
}

TEST_F(CourseWareReading, APictureCompletesOnTheFifthTickAfterItLoaded)
{
    CourseWareReader *reader = readerFor(offlineCourse());
    reader->read(offlineWare(QStringLiteral("90106")));
    stage().settle();
    auto *browser = qobject_cast<PhotoBrowserController *>(navigation()->topViewController());
    ASSERT_TRUE(browser);
    // The picture may or may not have loaded while settling. If it has not, two ticks must leave
    // the count at 0, and the load is then reported by hand so that both cases go on from the same
    // state.
    if (!reader->loaded()) {
        tick(2);
        EXPECT_EQ(reader->duration(), 0) << "no counting before the picture is there";
        reader->photoBrowserControllerDidLoadPhotoAtIndex(browser, 0);
    }
    ASSERT_TRUE(reader->isTimerRunning());
    tick(3);
    EXPECT_EQ(reader->duration(), 3);

    // Leaving at the third tick asks, and the count waits.
    reader->dismissCourseReader(browser);
    ASSERT_TRUE(alertSaying(QStringLiteral("您还未完成学习，是否继续学习？")));
    // These two ticks pass while the question is open. Had they counted, 3 would become 5 and the
    // picture would be read behind the alert.
    tick(2);
    EXPECT_EQ(reader->duration(), 3);
    press(alertSaying(QStringLiteral("您还未完成学习，是否继续学习？")), QStringLiteral("继续"));
    // Less than a tick, for the alert to go.
    stage().settle(0.5);
    EXPECT_EQ(navigation()->topViewController(), browser);
    EXPECT_EQ(reader->duration(), 3);
    // The count goes on from 3: this tick makes 4, still unread, and the next makes 5.
    tick(1);
    EXPECT_FALSE(reader->currentCourseWare()->has_read);
    tick(1);
    EXPECT_TRUE(reader->currentCourseWare()->has_read) << "the fifth tick";
    EXPECT_FALSE(reader->isTimerRunning());
    EXPECT_EQ(m_completions.told.size(), 1);
    // Leaving a read picture takes it away without asking.
    reader->dismissCourseReader(browser);
    stage().settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_NE(navigation()->topViewController(), browser);
}

TEST_F(CourseWareReading, OfflineCoursewaresOpenFromTheDevice)
{
    // Set before the first read(), so the coursewares below open from local files and the video
    // player is there without a wait.
    AppConfig::sharedConfig()->setIsReachAble(false);
    CourseWareReader *reader = readerFor(offlineCourse());

    // A practice is read as soon as it opens; one without exercises says so.
    reader->read(offlineWare(QStringLiteral("90103")));
    // The practice page comes inside a navigation controller of its own, so it is found as that
    // stack's top and not as the presented page.
    auto *stack = presented<NavigationController>();
    ASSERT_TRUE(stack && qobject_cast<PractiseController *>(stack->topViewController()));
    EXPECT_TRUE(offlineWare(QStringLiteral("90103"))->has_read);
    // Clears the host for the next courseware, which could not be told from this page otherwise.
    host()->dismissViewControllerAnimated(false);
    stage().settle();
    reader->read(offlineWare(QStringLiteral("90104")));
    ASSERT_TRUE(alertSaying(QStringLiteral("本课程暂无在线练习")));
    closeAlerts();

    // A plain video record finds its node in the downloaded course.
    auto plain = CourseWareModel::create();
    // Built by hand and not taken from the course, so it carries no practices. The node id is what
    // leads the reader to the downloaded node that has them.
    plain->courseware_id = 901001;
    plain->node_id = QStringLiteral("90101");
    plain->courseware_type = CourseWareModel::Video;
    plain->courseware_zip_name = QStringLiteral("90101.mp4");
    reader->read(plain);
    auto *player = presented<QZ_MediaPlayerController>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->url(), QUrl::fromLocalFile(packageFile(QStringLiteral("90101.mp4"))));
    EXPECT_FALSE(player->practicePoints().isEmpty()) << "the node's practices come along";

    // Leaving it unread asks; "继续" plays on, "放弃" closes.
    reader->dismissCourseReader(player);
    // Playback is held while the question is open. "继续" sets it going again on the same player,
    // which is why the pointer is compared below.
    EXPECT_FALSE(player->autoPlay());
    press(alertSaying(QStringLiteral("您还未完成学习，是否继续学习？")), QStringLiteral("继续"));
    stage().settle();
    EXPECT_TRUE(player->autoPlay());
    EXPECT_EQ(presented<QZ_MediaPlayerController>(), player);
    reader->dismissCourseReader(player);
    press(alertSaying(QStringLiteral("您还未完成学习，是否继续学习？")), QStringLiteral("放弃"));
    stage().settle();
    EXPECT_FALSE(host()->presentedViewController());

    // A document in both the cache and the package opens from the cache's copy.
    placeInCache(QUrl(offlineWare(QStringLiteral("90102"))->courseware_url));
    reader->read(offlineWare(QStringLiteral("90102")));
    auto *pdf = presented<ReaderViewController>();
    ASSERT_TRUE(pdf && pdf->document());
    EXPECT_EQ(pdf->document()->pageCount(), 2);
}
