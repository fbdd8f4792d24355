#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/OffLineCourseDetailController.h"
#include "downloads/data/DiskUsage.h"
#include "downloads/data/PackDownloadedCellModel.h"
#include "downloads/data/PackDownloadingCellModel.h"
#include "downloads/screens/PackDownloadController.h"
#include "downloads/screens/PackDownloadedCell.h"
#include "downloads/screens/PackDownloadingCell.h"
#include "platform/AttributedString.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

#include <gtest/gtest.h>

namespace {

class PackDownloadPage : public DownloadPagesTest
{
protected:
    PackDownloadController *openPage()
    {
        page = PackDownloadController::loadFromSB();
        navigation = show(page);
        return page;
    }

    // Course ids of the rows, in order, with "+" for a downloaded row and "~" for a downloading one.
    QStringList rows() const
    {
        QStringList ids;
        for (const auto &model : page->models())
            ids << (std::dynamic_pointer_cast<PackDownloadedCellModel>(model) ? QStringLiteral("+") : QStringLiteral("~"))
                       + model->courseId.toString();
        return ids;
    }

    int rowOf(qint64 courseId) const
    {
        for (int row = 0; row < page->models().size(); ++row) {
            if (page->models().at(row)->courseId.toLongLong() == courseId)
                return row;
        }
        return -1;
    }

    void tapRow(qint64 courseId)
    {
        const int row = rowOf(courseId);
        ASSERT_GE(row, 0) << courseId;
        page->tableView()->layoutIfNeeded();
        page->didSelectRow(page->tableView(), IndexPath{0, row});
    }

    PackDownloadingCell *downloadingCell(qint64 courseId)
    {
        return cellAt<PackDownloadingCell>(page->tableView(), rowOf(courseId));
    }

    PackDownloadedCell *downloadedCell(qint64 courseId)
    {
        return cellAt<PackDownloadedCell>(page->tableView(), rowOf(courseId));
    }

    static AlertView *shownAlert()
    {
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }

    PackDownloadController *page = nullptr;
    NavigationController *navigation = nullptr;
};

} // namespace

// With nothing downloaded the page shows the empty picture, asks the service nothing and
// stays out of the edit mode.
TEST_F(PackDownloadPage, AnEmptyPageShowsThePictureAndCannotEdit)
{
    loginLi();
    openPage();
    EXPECT_EQ(page->title(), QStringLiteral("下载管理"));
    EXPECT_TRUE(page->models().isEmpty());
    EXPECT_TRUE(page->tableView()->backgroundView()) << "the no_download picture";
    EXPECT_EQ(trainingCount(QStringLiteral("course/download/listVersion")), 0);
    EXPECT_EQ(page->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("编辑"));
    page->edit();
    EXPECT_FALSE(page->isEditing());
    EXPECT_EQ(page->navigationItem()->rightBarButtonItem(), page->btnEdit());
    EXPECT_TRUE(page->isLooping());
    EXPECT_TRUE(page->lblMemory()->text().startsWith(QStringLiteral("已下载 0.00G  可用空间 ")));
}

// The row of a throttled transfer moves with it at each refresh; a tap pauses it through the
// manager, a tap resumes it on Wi-Fi, asks on mobile data and refuses offline.
TEST_F(PackDownloadPage, ARowFollowsALiveTransferAndPausesAndResumes)
{
    constexpr qint64 kCourse = 110;
    loginLi();
    startThrottled(kCourse, 4, 1024 * 1024);
    openPage();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("~110")});
    const qint64 total = std::static_pointer_cast<PackDownloadingCellModel>(page->models().first())->totalSize;
    ASSERT_GT(total, 4 * 1024 * 1024);

    // The row shows what had arrived at the last refresh; the next refresh shows more.
    const float before = progressOf(kCourse);
    ASSERT_TRUE(waitUntil([&] { return progressOf(kCourse) > before + 0.05f; }, 20000));
    tick();
    PackDownloadingCell *cell = downloadingCell(kCourse);
    ASSERT_TRUE(cell);
    const auto shown = std::static_pointer_cast<PackDownloadingCellModel>(cell->model());
    EXPECT_EQ(shown->state, 2);
    EXPECT_GT(shown->progress, before);
    EXPECT_EQ(cell->lblState()->text(), QStringLiteral("点击暂停"));
    EXPECT_DOUBLE_EQ(cell->pvDownload()->progress(), double(shown->progress));
    const AttributedString progress = cell->lblProgress()->attributedText();
    const QString arrived = progress.string().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(progress.string(), arrived + QStringLiteral(" / ") + DownloadRowRules::megabytes(total) + QLatin1Char('M'));
    EXPECT_EQ(progress.attributesAt(0).foregroundColor, QColor(0xff, 0x98, 0x00));
    EXPECT_EQ(progress.attributesAt(arrived.size() + 3).foregroundColor, QColor(0x28, 0x9b, 0x62));
    EXPECT_FALSE(progress.attributesAt(arrived.size()).foregroundColor.has_value());

    // A tap pauses: the manager's notice and the page's own.
    pageNotices.clear();
    tapRow(kCourse);
    EXPECT_EQ(pageNotices, QStringList(2, QStringLiteral("QZNotiCourseDownloadTerminal:110")));
    tick();
    EXPECT_EQ(downloadingCell(kCourse)->lblState()->text(), QStringLiteral("点击开始"));
    const float paused = progressOf(kCourse);

    // Offline: the rule refuses and nobody hears of a resume.
    pageNotices.clear();
    AppConfig::sharedConfig()->setIsReachAble(false);
    tapRow(kCourse);
    EXPECT_TRUE(events.contains(QStringLiteral("error:请求失败，请检查网络后重试")));
    EXPECT_TRUE(pageNotices.isEmpty());

    // Mobile data: the rule asks; "稍后下载" leaves it paused and silent.
    AppConfig::sharedConfig()->setIsReachAble(true);
    AppConfig::sharedConfig()->setIsWifi(false);
    tapRow(kCourse);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last().other, QStringLiteral("稍后下载"));
    EXPECT_FALSE(prompts.last().onOther) << "the page gives the rule nothing to run on \"稍后下载\"";
    tick();
    EXPECT_EQ(downloadingCell(kCourse)->lblState()->text(), QStringLiteral("点击开始"));
    EXPECT_TRUE(pageNotices.isEmpty());

    // Wi-Fi: resumed at once, and announced by the manager and the page.
    AppConfig::sharedConfig()->setIsWifi(true);
    tapRow(kCourse);
    EXPECT_EQ(pageNotices, QStringList(2, QStringLiteral("QZNotiCourseDownloadResume:110")));
    ASSERT_TRUE(waitUntil([&] { return progressOf(kCourse) > paused + 0.05f; }, 20000));
    tick();
    EXPECT_EQ(downloadingCell(kCourse)->lblState()->text(), QStringLiteral("点击暂停"));
    EXPECT_EQ(pageNotices.filter(QStringLiteral("Terminal")), QStringList())
        << "the paused transfer's late end is not the resumed download's";

    // The finished package turns into a downloaded row.
    packages().switches.bytesPerSecond = 0;
    ASSERT_TRUE(waitUntil([&] { return CourseManager::shareCourseManager()->downloadedCourseForCourseid(kCourse) != nullptr; },
                          30000));
    tick();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("+110")});
}

// Downloaded rows: the version check once, an update only for a newer built package of a
// valid course; the update goes through the manager's rule and the row becomes the new
// version's download; a downloaded row opens the offline detail.
TEST_F(PackDownloadPage, DownloadedRowsOfferUpdatesAndOpenOffline)
{
    loginLi();
    for (const qint64 id : {104, 105, 106, 107, 108})
        downloadFully(id);
    openPage();
    ASSERT_TRUE(waitUntil([&] { return page->updateInfos().size() == 4; }));
    EXPECT_EQ(trainingCount(QStringLiteral("course/download/listVersion")), 1);
    tick();
    EXPECT_EQ(rows(), (QStringList{"+108", "+107", "+106", "+105", "+104"}));
    for (const qint64 id : {104, 105, 106, 107, 108}) {
        PackDownloadedCell *cell = downloadedCell(id);
        ASSERT_TRUE(cell) << id;
        EXPECT_EQ(cell->btnUpdate()->isHidden(), id != 104) << id;
        EXPECT_EQ(cell->lblStatus()->isHidden(), id != 104) << id;
        EXPECT_EQ(cell->vBottomLine()->isHidden(), id == 104) << "the last row has no line";
        EXPECT_TRUE(cell->lblCurrentSize()->text().endsWith(QLatin1Char('M')));
    }
    savePicture(QStringLiteral("pack-download-browsing.png"));

    // A downloaded row opens the offline detail of the downloaded copy.
    tapRow(108);
    m_stage->settle();
    auto *detail = qobject_cast<OffLineCourseDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->course(), CourseManager::shareCourseManager()->downloadedCourseForCourseid(108));
    EXPECT_FALSE(page->isLooping()) << "the loop pauses while the page is covered";
    navigation->popViewControllerAnimated(false);
    m_stage->settle();
    EXPECT_TRUE(page->isLooping());

    // Update: the manager asks first; "更新" starts the new version's download.
    downloadedCell(104)->update();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last().message, QStringLiteral("当前下载的课程不是最新的，是否更新"));
    publishVersion(104, 2);
    packages().switches.bytesPerSecond = 64 * 1024;
    prompts.last().onOther();
    ASSERT_TRUE(waitUntil([] { return CourseManager::shareCourseManager()->isCourseUpdateing(qint64(104)); }, 20000));
    tick();
    // Listed once, as the download of the new version.
    EXPECT_EQ(rows().filter(QStringLiteral("104")), QStringList{QStringLiteral("~104")});
    EXPECT_EQ(page->models().at(rowOf(104))->version, 2);
}

// Ticking and deleting: the titles follow the ticks, the cancel button keeps everything, and
// "删除" deletes both copies of a course under update, announcing each, then leaves the mode.
TEST_F(PackDownloadPage, TicksAndDeletesTogether)
{
    loginLi();
    for (const qint64 id : {104, 108, 109})
        downloadFully(id);
    openPage();
    ASSERT_TRUE(waitUntil([&] { return page->updateInfos().size() == 3; }));
    // 104's update is under way.
    publishVersion(104, 2);
    packages().switches.bytesPerSecond = 32 * 1024;
    const auto manager = CourseManager::shareCourseManager();
    startUpdate(104);
    tick();
    EXPECT_EQ(rows(), (QStringList{"+109", "+108", "~104"}));

    page->edit();
    EXPECT_TRUE(page->isEditing());
    EXPECT_EQ(page->navigationItem()->rightBarButtonItem()->title(), QStringLiteral("完成"));
    EXPECT_FALSE(page->isLooping()) << "the loop waits for the slide";
    m_stage->settle(0.6);
    EXPECT_TRUE(page->isLooping());
    EXPECT_DOUBLE_EQ(page->vEdit()->frame().bottom(), page->view()->bounds().height());
    EXPECT_DOUBLE_EQ(cellAt<PackDownloadCell>(page->tableView(), 0)->vContent()->frame().left(), 62);
    EXPECT_EQ(page->btnCheckAll()->title(), QStringLiteral("全选"));
    EXPECT_EQ(page->btnDelete()->title(), QStringLiteral("删除"));

    tapRow(104);
    tapRow(109);
    EXPECT_EQ(page->btnDelete()->title(), QStringLiteral("删除(2)"));
    EXPECT_EQ(page->btnCheckAll()->title(), QStringLiteral("全选"));
    tapRow(108);
    EXPECT_EQ(page->btnCheckAll()->title(), QStringLiteral("取消全选"));
    EXPECT_EQ(cellAt<PackDownloadCell>(page->tableView(), 0)->ivCheckbox()->accessibilityLabel(), QStringLiteral("已选择"));
    page->checkAll();
    EXPECT_TRUE(page->checkedCourses().isEmpty());
    EXPECT_EQ(page->btnDelete()->title(), QStringLiteral("删除"));
    tapRow(104);
    tapRow(109);
    savePicture(QStringLiteral("pack-download-editing.png"));

    // The confirmation's cancel keeps the ticks and the mode.
    UiTest::click(page->btnDelete());
    AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("是否删除选中的课程"));
    UiTest::click(alert->buttonAtIndex(alert->cancelButtonIndex()));
    m_stage->settle();
    EXPECT_EQ(page->checkedCourses().size(), 2);
    EXPECT_TRUE(page->isEditing());

    pageNotices.clear();
    UiTest::click(page->btnDelete());
    alert = shownAlert();
    ASSERT_TRUE(alert);
    UiTest::click(alert->buttonAtIndex(alert->firstOtherButtonIndex()));
    m_stage->settle();
    EXPECT_EQ(pageNotices, (QStringList{"QZNotiDownloadDelete:104", "QZNotiDownloadDelete:104", "QZNotiDownloadDelete:109"}));
    EXPECT_FALSE(page->isEditing());
    EXPECT_TRUE(page->checkedCourses().isEmpty());
    EXPECT_FALSE(manager->downloadedCourseForCourseid(104));
    EXPECT_FALSE(manager->downloadingCourseForCourseid(104));
    EXPECT_FALSE(manager->downloadedCourseForCourseid(109));
    tick();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("+108")});
    EXPECT_DOUBLE_EQ(page->vEdit()->frame().top(), page->view()->bounds().height());
}

// The disk bar reads the downloaded total against the volume's free space, and is drawn
// again only when the total changes.
TEST_F(PackDownloadPage, TheDiskBarShowsUsedAgainstFree)
{
    loginLi();
    downloadFully(108);
    openPage();
    const qint64 used = PackDownloadController::downloadedDiskSpace();
    EXPECT_EQ(used, DownloadRowRules::bytesOf(CourseManager::shareCourseManager()->downloadedCourseForCourseid(108)->pack_size));
    EXPECT_GT(used, 0);
    EXPECT_FALSE(page->vMemory()->isHidden());
    EXPECT_EQ(page->lblMemory()->text(), DiskUsage::memoryText(used, page->usableMemory()));
    EXPECT_DOUBLE_EQ(page->vUsedMemory()->frame().width(),
                     DiskUsage::usedBarWidth(page->vMemory()->bounds().width(), used, page->usableMemory()));
    page->lblMemory()->setText(QStringLiteral("unchanged"));
    tick();
    EXPECT_EQ(page->lblMemory()->text(), QStringLiteral("unchanged")) << "same total, nothing redrawn";
    downloadFully(109);
    tick();
    EXPECT_TRUE(page->lblMemory()->text().startsWith(QStringLiteral("已下载 ")));
}

// A finished package never drops out: deleting only the update's download takes the id out of
// the order, and the older copy is still listed; an id in neither list gives no row.
TEST_F(PackDownloadPage, AFinishedPackageStaysListedWhenItsIdLeavesTheOrder)
{
    loginLi();
    downloadFully(104);
    downloadFully(108);
    const auto manager = CourseManager::shareCourseManager();
    manager->arrCoursesDownload.prepend(qint64(999));
    publishVersion(104, 2);
    packages().switches.bytesPerSecond = 32 * 1024;
    startUpdate(104);
    openPage();
    EXPECT_EQ(rows(), (QStringList{"+108", "~104"}));
    manager->deleteCourse(QStringLiteral("104"), QStringLiteral("2"));
    tick();
    EXPECT_EQ(rows(), (QStringList{"+108", "+104"}));
}

// A failed or malformed version answer offers no update and marks nothing invalid.
TEST_F(PackDownloadPage, ABadVersionAnswerChangesNothing)
{
    loginLi();
    downloadFully(104);
    downloadFully(106);
    for (const int kind : {0, 1}) {
        if (kind == 0)
            data().setFault(QStringLiteral("course/download/listVersion"), CourseDevData::FaultKind::ServerError);
        else
            data().listVersionRawAnswer = "<html>not json</html>";
        const int asked = trainingCount(QStringLiteral("course/download/listVersion"));
        m_stage->setRoot(new ViewController);
        openPage();
        ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/download/listVersion")) > asked; }));
        m_stage->settle(0.5);
        tick();
        EXPECT_TRUE(page->updateInfos().isEmpty()) << kind;
        for (const qint64 id : {104, 106})
            EXPECT_TRUE(downloadedCell(id)->btnUpdate()->isHidden()) << kind << id;
        data().clearFaults();
        data().listVersionRawAnswer.clear();
    }
}
