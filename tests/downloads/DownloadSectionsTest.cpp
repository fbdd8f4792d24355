#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "endpoints/PackageStore.h"
#include "course/data/CourseNotifications.h"
#include "course/data/download/CourseResDownloadTask.h"
#include "course/data/download/DownloadTaskManager.h"
#include "downloads/screens/DownloadController.h"
#include "downloads/screens/DownloadSectionCells.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class DownloadSections : public DownloadPagesTest
{
protected:
    void SetUp() override
    {
        DownloadPagesTest::SetUp();
        VXProgressHUD::resetRecord();
    }

    CourseModel::Ptr named(qint64 id)
    {
        CourseModel::Ptr course = courseWithId(id);
        course->course_name = QStringLiteral("课程%1").arg(id);
        return course;
    }

    void open(const DownloadController::CourseList &toDownload, const DownloadController::CourseList &downloaded)
    {
        page = DownloadController::loadFromSB();
        page->setArrToDownload(toDownload);
        page->setArrDownloading({});
        page->setArrDownloaded(downloaded);
        show(page);
    }

    template<class Cell>
    Cell *rowAt(int section, int row)
    {
        page->tableView()->layoutIfNeeded();
        return qobject_cast<Cell *>(page->tableView()->cellForRow(IndexPath{section, row}));
    }

    // Answers the alert on screen with its button of that title.
    void answerAlert(const QString &button)
    {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        ASSERT_FALSE(alerts.isEmpty());
        AlertView *alert = alerts.last();
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            if (alert->buttonTitleAtIndex(i) == button) {
                UiTest::click(alert->buttonAtIndex(i));
                m_stage->settle();
                return;
            }
        }
        FAIL() << "no button " << button.toStdString();
    }

    void startRow(int row)
    {
        UiTest::click(rowAt<ToDownloadCell>(0, row)->btnStart());
        answerAlert(QStringLiteral("我知道了"));
    }

    static int tasksOf(qint64 courseId)
    {
        int count = 0;
        for (const CourseResDownloadTask::Ptr &task : DownloadTaskManager::shareDownloadMgr()->courseTasks())
            count += task->course_id == QString::number(courseId);
        return count;
    }

    DownloadController *page = nullptr;
};

} // namespace

// A course's files become tasks (entries without an address or a name skipped) and the course
// moves to the downloading section; one without files goes straight to the downloaded section;
// a failed listing says why and keeps the course where it was. Pause and resume steer the
// tasks, and the row's button follows the course's state.
TEST_F(DownloadSections, StartingCoursesMakesFileTasks)
{
    loginLi();
    packages().switches.bytesPerSecond = 4000;
    const CourseModel::Ptr withFiles = named(112);
    const CourseModel::Ptr empty = named(103);
    const CourseModel::Ptr unknown = named(999);
    open({withFiles, empty, unknown}, {});
    EXPECT_EQ(page->tableView()->numberOfSections(), 3);

    startRow(0);
    ASSERT_TRUE(waitUntil([&] { return page->arrDownloading().size() == 1; }));
    EXPECT_GT(tasksOf(112), 0);
    // Files with an address and a name are fetched (the course package task manager keeps one
    // record a course and version, so files of one course may replace each other's record);
    // entries without an address or a name are skipped.
    auto served = [this] {
        QSet<QString> names;
        for (const PackageStore::Served &request : packages().served())
            names.insert(request.name);
        return names;
    };
    EXPECT_TRUE(waitUntil([&] {
        const QSet<QString> names = served();
        return names.contains(QStringLiteral("sample.mp3")) && names.contains(QStringLiteral("q112.png"));
    }));
    EXPECT_FALSE(served().contains(QStringLiteral("noname.png")));
    EXPECT_EQ(withFiles->downloadState, 2);
    EXPECT_EQ(page->arrToDownload(), (DownloadController::CourseList{empty, unknown}));
    m_stage->settle();
    auto *downloading = rowAt<DownloadingCell>(1, 0);
    ASSERT_TRUE(downloading);
    EXPECT_EQ(downloading->btnDownload()->title(), QStringLiteral("暂停下载"));

    UiTest::click(downloading->btnDownload());
    m_stage->settle();
    EXPECT_EQ(withFiles->downloadState, 3);
    downloading = rowAt<DownloadingCell>(1, 0);
    EXPECT_EQ(downloading->btnDownload()->title(), QStringLiteral("继续下载"));
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(QStringLiteral("112"));
    EXPECT_TRUE(!task || !task->isDownloading());
    UiTest::click(downloading->btnDownload());
    answerAlert(QStringLiteral("我知道了"));
    EXPECT_EQ(withFiles->downloadState, 2);
    EXPECT_EQ(rowAt<DownloadingCell>(1, 0)->btnDownload()->title(), QStringLiteral("暂停下载"));
    page->actionPauseAllDownloadTask();
    EXPECT_EQ(withFiles->downloadState, 3);

    startRow(0);
    ASSERT_TRUE(waitUntil([&] { return page->arrDownloaded().size() == 1; }));
    EXPECT_EQ(page->arrDownloaded().first(), empty);
    EXPECT_EQ(empty->downloadState, 4);

    startRow(0);
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::errorBoxCount() > 0; }));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("课程不存在"));
    EXPECT_EQ(page->arrToDownload(), DownloadController::CourseList{unknown});
    savePicture(QStringLiteral("download-sections"));
}

// "确定" deletes the package and its record, tells the other pages, and moves the course to the
// top of the to-download section; "取消" changes nothing.
TEST_F(DownloadSections, DeletingADownloadedCourseRemovesItsPackage)
{
    loginLi();
    downloadFully(108);
    const auto manager = CourseManager::shareCourseManager();
    const CourseModel::Ptr downloaded = manager->downloadedCourseForCourseid(108);
    ASSERT_TRUE(downloaded);
    const QString files = unzipDir(108, downloaded->course_version);
    ASSERT_TRUE(QDir(files).exists());
    open({named(110)}, manager->arrCoursesDownloaded);

    UiTest::click(rowAt<DownloadedCell>(2, 0)->btnDelete());
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last()->message(), QStringLiteral("确定删除 \"%1\" ").arg(downloaded->course_name));
    answerAlert(QStringLiteral("取消"));
    EXPECT_EQ(page->arrDownloaded().size(), 1);
    EXPECT_TRUE(manager->isCourseDownloaded(downloaded));

    UiTest::click(rowAt<DownloadedCell>(2, 0)->btnDelete());
    answerAlert(QStringLiteral("确定"));
    EXPECT_TRUE(page->arrDownloaded().isEmpty());
    EXPECT_EQ(page->arrToDownload().first(), downloaded);
    EXPECT_FALSE(manager->isCourseDownloaded(downloaded));
    EXPECT_FALSE(QDir(files).exists());
    EXPECT_TRUE(pageNotices.contains(QStringLiteral("QZNotiDownloadDelete:108")));
}

// Download-all with nothing to download and no downloading list says so; with an empty list
// it asks about the network and changes nothing.
TEST_F(DownloadSections, DownloadAllWithNothingToDownload)
{
    loginLi();
    page = DownloadController::loadFromSB();
    show(page);
    page->actionDownloadAllFile();
    QList<AlertView *> alerts = AlertView::visibleAlerts();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last()->message(), QStringLiteral("没有待下载课程"));
    answerAlert(QStringLiteral("确定"));

    page->setArrDownloading({});
    page->actionDownloadAllFile();
    answerAlert(QStringLiteral("我知道了"));
    EXPECT_TRUE(page->arrDownloading().isEmpty());
    EXPECT_TRUE(page->arrToDownload().isEmpty());
}
