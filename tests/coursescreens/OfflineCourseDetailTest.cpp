/*
 * Opens the detail page of a downloaded course and checks its rows, what a tap on each kind of
 * courseware opens, how damaged ones are refused, and what deleting the course leaves behind. A
 * test shows the page through openDetail(), and tapWare() finds a row by node id and hands it to
 * the page's own handler. Pages then open from the course's package folder, either presented on
 * the detail or, for a picture, pushed above it. The course, its played seconds and the unsent
 * reads sit in shared managers, so they are checked there as well as on screen.
 */
#include "OfflineCourseFixture.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "course/data/CourseWareManager.h"
#include "course/data/files/CourseFileManager.h"
#include "coursescreens/screens/CourseWareReader.h"
#include "coursescreens/screens/OffLineCourseDetailController.h"
#include "exam/screens/ExamScreensStartup.h"
#include "exam/screens/PractiseController.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/CourseChapterCellObj.h"
#include "player/screens/CourseChapterHeaderObject.h"
#include "player/screens/OldQZ_MediaPlayerController.h"
#include "player/screens/ReaderViewController.h"
#include "toolkit/photo/PhotoBrowserController.h"

#include <QFileInfo>

namespace {

class OfflineDetail : public OfflineCourseTest
{
protected:
    // The practice page a practice courseware opens is the exam screens'.
    OfflineDetail() { installExamScreenHooks(); }

    OffLineCourseDetailController *openDetail()
    {
        // The course is set before the page is shown, because the rows are built from it.
        auto *detail = OffLineCourseDetailController::loadFromSB();
        detail->setCourse(offlineCourse());
        show(detail);
        return detail;
    }

    // Taps the courseware row of the node.
    void tapWare(OffLineCourseDetailController *detail, const QString &nodeId)
    {
        KWMutableTableViewModel *rows = detail->model();
        for (int row = 0; row < rows->numberOfRows(detail->tableView(), 0); ++row) {
            // Chapter headers stand in the same section and give null here, so they are passed
            // over.
            auto *object = qobject_cast<CourseChapterCellObj *>(rows->objectAtIndexPath(IndexPath{0, row}));
            if (object && object->courseWare() && object->courseWare()->node_id == nodeId) {
                // Calls the page's handler with the row object as a tap would, without needing the
                // row to be scrolled into view.
                detail->onSelectCourseWare(object, IndexPath{0, row});
                stage().settle();
                return;
            }
        }
        // Marks the test as failed but does not stop it, so the checks after the tap still run and
        // say what was open.
        ADD_FAILURE() << "no row for " << nodeId.toStdString();
    }

    void closePresented(OffLineCourseDetailController *detail)
    {
        // Closes from the detail's side, without going through the opened page's own cancel
        // callback.
        detail->dismissViewControllerAnimated(false);
        stage().settle();
    }
};

} // namespace

TEST_F(OfflineDetail, RowsNumberCoursewaresAcrossChapters)
{
    OffLineCourseDetailController *detail = openDetail();
    EXPECT_EQ(detail->title(), QStringLiteral("详情"));
    EXPECT_EQ(detail->lblName()->text(), QStringLiteral("离线示例课程"));
    ASSERT_TRUE(detail->navigationItem()->rightBarButtonItem());
    EXPECT_EQ(detail->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("删除"));

    // Headers and rows in order; numbers run on across chapters, the empty chapter is a header.
    QStringList seen;
    KWMutableTableViewModel *rows = detail->model();
    for (int row = 0; row < rows->numberOfRows(detail->tableView(), 0); ++row) {
        KWCellObject *object = rows->objectAtIndexPath(IndexPath{0, row});
        // Each row becomes a short mark: H for a header, with a star on the first one, and the
        // running number for a courseware, with "!" on the last of its chapter.
        if (auto *header = qobject_cast<CourseChapterHeaderObject *>(object))
            seen << (header->isFirst() ? QStringLiteral("H*") : QStringLiteral("H"));
        else if (auto *ware = qobject_cast<CourseChapterCellObj *>(object))
            seen << QString::number(ware->courseWareOrderIdx()) + (ware->isLast() ? QStringLiteral("!") : QString());
    }
    // Three chapters of three coursewares and one empty chapter. The second chapter starts at 4
    // and not at 1 again, and the empty one adds an H with no number after it.
    EXPECT_EQ(seen, (QStringList{"H*", "1", "2", "3!", "H", "4", "5", "6!", "H", "7", "8", "9!", "H"}));
    savePicture(QStringLiteral("offline-course-detail.png"));
}

TEST_F(OfflineDetail, EachKindOpensFromThePackage)
{
    const auto extras = CourseManager::shareCourseManager()->additionOfCourseId(kOffline);
    // Stored before the page opens. The two seconds differ within each call, so a player given the
    // wrong one of the two would be noticed.
    extras->setVidoPlayedSeconds(4, 2, QStringLiteral("90101"));
    extras->setVidoPlayedSeconds(3, 1, QStringLiteral("90105"));
    OffLineCourseDetailController *detail = openDetail();

    tapWare(detail, QStringLiteral("90101"));
    auto *video = qobject_cast<OldQZ_MediaPlayerController *>(detail->presentedViewController());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->url(), QUrl::fromLocalFile(packageFile(QStringLiteral("90101.mp4"))));
    EXPECT_FALSE(video->isAudio());
    EXPECT_EQ(video->lastPlayedSeconds(), extras->getVideoPlayedSecondsWithNodeID(QStringLiteral("90101")))
        << "a video starts at its furthest point";
    // The call the player makes when it is closed. It is the detail that has to take the player
    // away.
    detail->QZ_MediaPlayerControllerDidCancel(video);
    stage().settle();
    EXPECT_FALSE(detail->presentedViewController()) << "the closed player goes";

    tapWare(detail, QStringLiteral("90105"));
    auto *audio = qobject_cast<OldQZ_MediaPlayerController *>(detail->presentedViewController());
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->isAudio());
    // An audio gets both values in their own places, unlike the video above, whose starting point
    // is its furthest second.
    EXPECT_EQ(audio->playedSeconds(), extras->getVideoPlayedSecondsWithNodeID(QStringLiteral("90105")));
    EXPECT_EQ(audio->lastPlayedSeconds(), extras->getLastPlayedSecondsWithNodeID(QStringLiteral("90105")));
    closePresented(detail);

    tapWare(detail, QStringLiteral("90102"));
    auto *reader = qobject_cast<ReaderViewController *>(detail->presentedViewController());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->currentPage(), 1) << "no page kept: the first";
    EXPECT_EQ(reader->fileName(), QStringLiteral("文档课件"));
    // Goes through whatever delegate the page was given, so this also shows that a delegate was
    // set and that it closes the page.
    reader->delegate()->dismissReaderViewController(reader);
    stage().settle();
    EXPECT_FALSE(detail->presentedViewController());

    tapWare(detail, QStringLiteral("90103"));
    // The practice page is wrapped in a navigation controller, so the detail presents the wrapper
    // and the page is its top.
    auto *practiceStack = qobject_cast<NavigationController *>(detail->presentedViewController());
    ASSERT_TRUE(practiceStack);
    auto *practice = qobject_cast<PractiseController *>(practiceStack->topViewController());
    ASSERT_TRUE(practice);
    EXPECT_EQ(practice->nodeId(), QStringLiteral("90103"));
    EXPECT_EQ(practice->title(), QStringLiteral("练习课件"));
    ASSERT_TRUE(practice->exercise_list());
    EXPECT_EQ(practice->exercise_list()->size(), 1);
    EXPECT_TRUE(practice->urlAndFilePathMapp().has_value());
    closePresented(detail);

    tapWare(detail, QStringLiteral("90106"));
    // A picture is pushed and not presented, so it is found on the navigation stack and left with
    // back().
    auto *picture = qobject_cast<PhotoBrowserController *>(navigation()->topViewController());
    ASSERT_TRUE(picture);
    back();
    EXPECT_EQ(navigation()->topViewController(), detail);

    // Nothing was reported or queued: the detail opens, it does not track.
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
    ASSERT_TRUE(detail->courseWareReader()) << "made at the first tap";
}

TEST_F(OfflineDetail, BrokenCoursewaresOpenNothing)
{
    OffLineCourseDetailController *detail = openDetail();
    // A missing file, and a name that leaves the course's folder, count as broken.
    for (const QString &node : {QStringLiteral("90108"), QStringLiteral("90109")}) {
        // Forgets the last error before each tap, so that the second node cannot pass on the
        // message of the first.
        VXProgressHUD::resetRecord();
        tapWare(detail, node);
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), OffLineCourseDetailController::kBroken) << node.toStdString();
        EXPECT_FALSE(detail->presentedViewController());
    }
    // A practice whose first block is empty.
    tapWare(detail, QStringLiteral("90104"));
    // The same words as for the files above, but in an alert and not in the progress display.
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), OffLineCourseDetailController::kBroken);
    // Must be closed before the next tap, which expects exactly one alert, its own.
    closeAlerts();
    // A package file that is no PDF stays where it is.
    tapWare(detail, QStringLiteral("90107"));
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("文件格式转换中"));
    EXPECT_TRUE(QFileInfo::exists(packageFile(QStringLiteral("90107.pdf"))));
    EXPECT_FALSE(detail->presentedViewController());
}

TEST_F(OfflineDetail, DeleteAsksThenDropsTheCourseSavedBeforeTelling)
{
    OffLineCourseDetailController *detail = openDetail();
    const auto manager = CourseManager::shareCourseManager();
    detail->deleteCourse();
    ASSERT_TRUE(alertSaying(QStringLiteral("确定删除?")));
    // Cancelling comes first, while the course is still there to be kept. The second round then
    // deletes it for good.
    press(alertSaying(QStringLiteral("确定删除?")), QStringLiteral("取消"));
    stage().settle();
    EXPECT_TRUE(manager->downloadedCourseForCourseid(kOffline)) << "cancel leaves everything";
    EXPECT_EQ(navigation()->topViewController(), detail);

    QVariant told;
    bool droppedFirst = false;
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, QZNotiDownloadDelete, [&](const Notification &notice) {
        told = notice.userInfo.value(QStringLiteral("course_id"));
        // Asked inside the handler, at the moment of the notice. After deleteCourse() has
        // finished, the order of dropping and telling could no longer be seen.
        droppedFirst = !manager->downloadedCourseForCourseid(kOffline);
    });
    detail->deleteCourse();
    press(alertSaying(QStringLiteral("确定删除?")), QStringLiteral("删除"));
    stage().settle();
    // Compares the types as well as the value: a string holding the same digits would pass the
    // toLongLong() check but not this one.
    EXPECT_EQ(told.metaType().id(), offlineCourse()->course_id.metaType().id()) << "the id itself, a number";
    EXPECT_EQ(told.toLongLong(), kOffline);
    EXPECT_TRUE(droppedFirst);
    EXPECT_NE(navigation()->topViewController(), detail);
    EXPECT_FALSE(QFileInfo::exists(packageFile(QStringLiteral("90102.pdf"))));
    // What is on disk already knows.
    const auto reread = CourseManager::loadFromFile(manager->filePath());
    // Read from the file into a separate manager, so the shared one in memory cannot hide a course
    // that is still saved.
    EXPECT_FALSE(reread->downloadedCourseForCourseid(kOffline));
}

TEST_F(OfflineDetail, AReadReportedThroughItsReaderIsQueuedNotSent)
{
    OffLineCourseDetailController *detail = openDetail();
    tapWare(detail, QStringLiteral("90106"));
    // The picture was opened just to have a reader made, since the detail makes it at the first
    // tap. It is closed again unread.
    back();
    const auto queue = CourseWareManager::shareCourseWareManager();
    const CourseWareModel::Ptr ware = offlineWare(QStringLiteral("90102"));
    // The report goes straight to the detail as the reader's delegate, twice for the same
    // courseware, so the queue has to recognise the repeat.
    detail->courseWareReader(detail->courseWareReader(), ware);
    detail->courseWareReader(detail->courseWareReader(), ware);
    // Fetched again from the manager, so the read mark is seen on the downloaded course itself and
    // not just on the record handed in.
    EXPECT_TRUE(CourseManager::shareCourseManager()->courseWareInDownloadedCourseForCourseId(kOffline, QStringLiteral("90102"))->has_read);
    EXPECT_EQ(queue->toSendCourseWares.size(), 1) << "one entry per course and node";
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/node/read")), 0);
}
