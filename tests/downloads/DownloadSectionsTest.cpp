#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/PackageStore.h"
#include "course/data/CourseNotifications.h"
#include "course/data/records/CourseModel.h"
#include "course/data/download/CourseResDownloadTask.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/screens/KvDownloadsController.h"
#include "downloads/screens/DownloadController.h"
#include "downloads/screens/DownloadSectionCells.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

#include <QDir>
#include <QFileInfo>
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

    // A course the page lists as paused.
    CourseModel::Ptr paused(qint64 id)
    {
        CourseModel::Ptr course = named(id);
        course->downloadState = 3;
        return course;
    }

    void open(const DownloadController::CourseList &toDownload, const DownloadController::CourseList &downloaded,
              const DownloadController::CourseList &downloading = {})
    {
        page = DownloadController::loadFromSB();
        page->setArrToDownload(toDownload);
        page->setArrDownloading(downloading);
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

    DownloadController *page = nullptr;
};

} // namespace

// A course with files is fetched as its package, the way the course search fetches it: one
// transfer that the course manager follows, so the row's progress moves, pause and resume
// steer it and it unpacks at the end; no courseware file is asked for on its own. A course
// without files goes straight to the downloaded section; a failed listing or a package not
// built yet says why and keeps the course where it was.
TEST_F(DownloadSections, StartingACourseFetchesItsPackage)
{
    loginLi();
    packages().switches.bytesPerSecond = 20000;
    const CourseModel::Ptr media = named(109);
    // A course without coursewares: every course of the sample world has some.
    data().course(103)->chapters = {};
    const CourseModel::Ptr empty = named(103);
    const CourseModel::Ptr unbuilt = named(101);
    const CourseModel::Ptr unknown = named(999);
    open({media, empty, unbuilt, unknown}, {});
    EXPECT_EQ(page->tableView()->numberOfSections(), 3);

    startRow(0);
    ASSERT_TRUE(waitUntil([&] { return page->arrDownloading().size() == 1; }));
    const auto manager = CourseManager::shareCourseManager();
    const CourseModel::Ptr held = manager->downloadingCourseForCourseid(109);
    ASSERT_TRUE(held);
    EXPECT_EQ(page->arrDownloading().first(), held) << "the row shows the manager's record";
    EXPECT_EQ(held->downloadState, 2);
    EXPECT_EQ(page->arrToDownload(), (DownloadController::CourseList{empty, unbuilt, unknown}));
    ASSERT_TRUE(waitUntil([&] { return progressOf(109) > 0.02f; }, 20000));
    tick(DownloadController::refreshInterval);
    auto *downloading = rowAt<DownloadingCell>(1, 0);
    ASSERT_TRUE(downloading);
    EXPECT_NE(downloading->lblProgress()->text(), QStringLiteral("0 %"));
    EXPECT_EQ(downloading->btnDownload()->title(), QStringLiteral("暂停下载"));

    // Pausing stops the transfer; resuming asks for the rest of the package.
    UiTest::click(downloading->btnDownload());
    m_stage->settle();
    EXPECT_EQ(held->downloadState, 3);
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(QStringLiteral("109"));
    ASSERT_TRUE(task);
    ASSERT_TRUE(waitUntil([&] { return !task->isDownloading(); }));
    EXPECT_EQ(rowAt<DownloadingCell>(1, 0)->btnDownload()->title(), QStringLiteral("继续下载"));
    packages().switches.bytesPerSecond = 0;
    const qsizetype asked = packages().served().size();
    UiTest::click(rowAt<DownloadingCell>(1, 0)->btnDownload());
    answerAlert(QStringLiteral("我知道了"));
    EXPECT_EQ(held->downloadState, 2);
    ASSERT_TRUE(waitUntil([&] { return packages().served().size() > asked; }));
    EXPECT_FALSE(packages().served().last().range.isEmpty()) << "the transfer goes on where it stopped";
    ASSERT_TRUE(waitUntil([&] { return manager->downloadedCourseForCourseid(109) != nullptr; }, 30000));
    for (const char *file : {"10901.mp3", "10902.pdf", "10903.mp4"})
        EXPECT_TRUE(QFileInfo::exists(QDir(unzipDir(109, held->course_version)).filePath(QLatin1String(file)))) << file;
    for (const PackageStore::Served &request : packages().served())
        EXPECT_EQ(request.name, QStringLiteral("pack109.zip"));

    startRow(0);
    ASSERT_TRUE(waitUntil([&] { return page->arrDownloaded().size() == 1; }));
    EXPECT_EQ(page->arrDownloaded().first(), empty);
    EXPECT_EQ(empty->downloadState, 4);

    for (const auto &[course, message] : {std::pair{unbuilt, QStringLiteral("课程尚未打包完毕，请晚点下载")},
                                          std::pair{unknown, QStringLiteral("课程不存在")}}) {
        const int boxes = VXProgressHUD::errorBoxCount();
        startRow(0);
        ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::errorBoxCount() > boxes; }));
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), message);
        EXPECT_EQ(page->arrToDownload().first(), course);
        EXPECT_FALSE(manager->isCourseDownloading(course));
        page->setArrToDownload(page->arrToDownload().mid(1));
        page->tableView()->reloadData();
    }
    savePicture(QStringLiteral("download-sections"));
}

// A paused course whose transfer record is gone (or was never made) is asked for anew when
// resumed, and one that cannot be fetched says why and stays paused: a resume is never silent.
TEST_F(DownloadSections, ResumingACourseWithoutATransferStartsItAgain)
{
    loginLi();
    packages().switches.bytesPerSecond = 20000;
    const CourseModel::Ptr unbuilt = paused(101);
    open({}, {}, {paused(110), unbuilt});
    ASSERT_EQ(rowAt<DownloadingCell>(1, 0)->btnDownload()->title(), QStringLiteral("继续下载"));

    UiTest::click(rowAt<DownloadingCell>(1, 0)->btnDownload());
    answerAlert(QStringLiteral("我知道了"));
    ASSERT_TRUE(waitUntil([&] {
        const QList<PackageStore::Served> &served = packages().served();
        return !served.isEmpty() && served.last().name == QStringLiteral("pack110.zip");
    }));
    const auto manager = CourseManager::shareCourseManager();
    ASSERT_TRUE(waitUntil([&] { return manager->downloadingCourseForCourseid(110) != nullptr; }));
    EXPECT_EQ(page->arrDownloading().first(), manager->downloadingCourseForCourseid(110));
    EXPECT_TRUE(DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(QStringLiteral("110")));

    UiTest::click(rowAt<DownloadingCell>(1, 1)->btnDownload());
    answerAlert(QStringLiteral("我知道了"));
    ASSERT_TRUE(waitUntil([&] { return VXProgressHUD::errorBoxCount() > 0; }));
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("课程尚未打包完毕，请晚点下载"));
    EXPECT_EQ(unbuilt->downloadState, 3);
    m_stage->settle();
    EXPECT_EQ(rowAt<DownloadingCell>(1, 1)->btnDownload()->title(), QStringLiteral("继续下载"));
}

// Download-all fetches the package of each course to download and of each paused course that
// has no transfer to pick up; a course whose listing fails goes back to the to-download section.
TEST_F(DownloadSections, DownloadAllFetchesEachCoursesPackage)
{
    loginLi();
    packages().switches.bytesPerSecond = 20000;
    const CourseModel::Ptr unknown = named(999);
    open({named(109), unknown}, {}, {paused(110)});

    page->actionDownloadAllFile();
    answerAlert(QStringLiteral("我知道了"));
    const auto manager = CourseManager::shareCourseManager();
    ASSERT_TRUE(waitUntil([&] {
        return manager->downloadingCourseForCourseid(109) && manager->downloadingCourseForCourseid(110)
               && page->arrToDownload() == DownloadController::CourseList{unknown};
    }));
    const DownloadController::CourseList held{manager->downloadingCourseForCourseid(110),
                                              manager->downloadingCourseForCourseid(109)};
    EXPECT_EQ(page->arrDownloading(), held) << "each row shows the manager's record";
    for (const CourseModel::Ptr &course : held)
        EXPECT_EQ(course->downloadState, 2);
    ASSERT_TRUE(waitUntil([&] { return packages().served().size() >= 2; }));
    QSet<QString> names;
    for (const PackageStore::Served &request : packages().served())
        names.insert(request.name);
    EXPECT_EQ(names, (QSet<QString>{QStringLiteral("pack109.zip"), QStringLiteral("pack110.zip")}));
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

// The page pushes a course's file list, which lists that course's download record.
TEST_F(DownloadSections, ShowsTheFileListOfACourse)
{
    loginLi();
    downloadFully(108);
    const auto manager = CourseManager::shareCourseManager();
    const CourseModel::Ptr downloaded = manager->downloadedCourseForCourseid(108);
    ASSERT_TRUE(downloaded);
    open({}, manager->arrCoursesDownloaded);
    page->showDownloadListForCourse(downloaded);
    m_stage->settle();
    auto *files = qobject_cast<KvDownloadsController *>(page->navigationController()->topViewController());
    ASSERT_TRUE(files);
    EXPECT_EQ(files->course(), downloaded);
    EXPECT_EQ(files->tableView()->numberOfRows(0), 1);
    EXPECT_TRUE(files->view()->isVisibleTo(m_stage->window()));
    EXPECT_FALSE(page->view()->isVisibleTo(m_stage->window()));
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

// The page refreshes a downloading row in place as its percentage grows: the label takes the
// width of each new text, so "45 %" never shows as "4…", and stays inside the row.
TEST(DownloadingRow, ShowsTheWholePercentageAsItGrows)
{
    DownloadingCell cell;
    const auto course = std::make_shared<CourseModel>();
    course->course_name = QStringLiteral("课程109");
    for (const float progress : {0.05f, 0.45f, 0.99f, 1.0f}) {
        cell.configWithCourse(course, progress);
        Label *label = cell.lblProgress();
        const QString expected = QStringLiteral("%1 %").arg(int(progress * 100));
        EXPECT_EQ(label->text(), expected);
        EXPECT_GE(label->frame().width(), label->sizeThatFits(QSizeF()).width()) << expected.toStdString();
        EXPECT_TRUE(cell.contentView()->bounds().contains(label->frame())) << expected.toStdString();
    }
}
