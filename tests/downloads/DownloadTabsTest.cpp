#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/DownloadingEditModel.h"
#include "downloads/screens/DownloadTabController.h"
#include "downloads/screens/DownloadedCell2.h"
#include "downloads/screens/DownloadedController.h"
#include "downloads/screens/DownloadedEditCell.h"
#include "downloads/screens/DownloadedEditController.h"
#include "downloads/screens/DownloadingCell2.h"
#include "downloads/screens/DownloadingController.h"
#include "downloads/screens/DownloadingEditCell.h"
#include "downloads/screens/DownloadingEditController.h"
#include "course/data/CourseNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LPLabel.h"

#include <gtest/gtest.h>

namespace {

const QColor kGreen = AppColor::colorWithHexString(QStringLiteral("289B62"));
const QColor kGrey = AppColor::colorWithHexString(QStringLiteral("8d8d8c"));

class DownloadTabs : public DownloadPagesTest
{
protected:
    void openTabs()
    {
        tabs = new DownloadTabController;
        navigation = show(tabs);
        downloaded = qobject_cast<DownloadedController *>(tabs->page(0));
        downloading = qobject_cast<DownloadingController *>(tabs->page(1));
        ASSERT_TRUE(downloaded && downloading);
    }

    void selectTab(qint64 index)
    {
        tabs->KvTabBar(nullptr, index);
        m_stage->settle(0.6);
    }

    // The edit screen the delete button presents.
    template<class Edit>
    Edit *openEdit()
    {
        tabs->deleteDownloads();
        m_stage->settle();
        auto *stack = qobject_cast<NavigationController *>(tabs->presentedViewController());
        return stack ? qobject_cast<Edit *>(stack->topViewController()) : nullptr;
    }

    DownloadTabController *tabs = nullptr;
    NavigationController *navigation = nullptr;
    DownloadedController *downloaded = nullptr;
    DownloadingController *downloading = nullptr;
};

} // namespace

// Empty lists hide their bars, show the empty view and take the delete button away; only the
// shown page refreshes, and switching tabs moves the loop.
TEST_F(DownloadTabs, OnlyTheShownTabRefreshes)
{
    loginLi();
    openTabs();
    EXPECT_EQ(tabs->title(), QStringLiteral("下载管理"));
    EXPECT_EQ(downloaded->title(), QStringLiteral("已下载"));
    EXPECT_EQ(downloading->title(), QStringLiteral("下载中"));
    EXPECT_TRUE(downloaded->isLooping());
    EXPECT_FALSE(downloading->isLooping());
    EXPECT_TRUE(tabs->deleteHidden());
    EXPECT_FALSE(tabs->navigationItem()->rightBarButtonItem());
    EXPECT_TRUE(downloaded->vUpdateAll()->isHidden());
    EXPECT_TRUE(downloaded->tableView()->backgroundView());
    EXPECT_EQ(trainingCount(QStringLiteral("course/download/listVersion")), 0);

    selectTab(1);
    EXPECT_FALSE(downloaded->isLooping());
    EXPECT_TRUE(downloading->isLooping());
    EXPECT_TRUE(downloading->vPauseOrStartAll()->isHidden());
    EXPECT_DOUBLE_EQ(downloading->tableView()->frame().height(), downloading->view()->bounds().height());
    // The empty view is the page's own: it survives rows coming and going.
    downloadFully(108);
    startThrottled(110, 3, 256 * 1024);
    tick();
    EXPECT_FALSE(downloading->tableView()->backgroundView());
    EXPECT_TRUE(downloading->vNoData());
    EXPECT_FALSE(tabs->deleteHidden());
    EXPECT_EQ(tabs->navigationItem()->rightBarButtonItem(), tabs->btnDelete());
    savePicture(QStringLiteral("download-tabs-downloading.png"));

    // Leaving for a pushed screen stops the loop; coming back refreshes at once.
    navigation->pushViewController(new ViewController, false);
    m_stage->settle();
    EXPECT_FALSE(downloading->isLooping());
    navigation->popViewControllerAnimated(false);
    m_stage->settle();
    EXPECT_TRUE(downloading->isLooping());
}

// The pause-all and start-all buttons follow the states; a row's buttons pause and resume
// through the manager, and a resume is announced only when the rule lets it happen.
TEST_F(DownloadTabs, TheDownloadingTabPausesAndResumes)
{
    loginLi();
    startThrottled(110, 3, 128 * 1024);
    startThrottled(111, 3, 128 * 1024);
    openTabs();
    selectTab(1);
    EXPECT_FALSE(downloading->vPauseOrStartAll()->isHidden());
    EXPECT_TRUE(downloading->btnPauseAll()->isEnabled());
    EXPECT_EQ(downloading->btnPauseAll()->backgroundColor(), kGreen);
    EXPECT_FALSE(downloading->btnStartAll()->isEnabled());
    EXPECT_EQ(downloading->btnStartAll()->backgroundColor(), kGrey);

    auto *first = cellAt<DownloadingCell2>(downloading->tableView(), 0);
    ASSERT_TRUE(first && first->model());
    EXPECT_TRUE(first->lblState()->isHidden());
    EXPECT_FALSE(first->btnPause()->isHidden());
    EXPECT_TRUE(first->btnStart()->isHidden());
    EXPECT_TRUE(first->lblProgress()->text().contains(QLatin1Char('/')));

    pageNotices.clear();
    first->pause();
    EXPECT_EQ(pageNotices, QStringList(2, QStringLiteral("QZNotiCourseDownloadTerminal:110")));
    first = cellAt<DownloadingCell2>(downloading->tableView(), 0);
    EXPECT_EQ(first->lblState()->text(), QStringLiteral("已暂停"));
    EXPECT_FALSE(first->btnStart()->isHidden());
    EXPECT_TRUE(downloading->btnPauseAll()->isEnabled()) << "111 still downloads";
    EXPECT_TRUE(downloading->btnStartAll()->isEnabled());

    // Offline the start button resumes nothing and announces nothing.
    pageNotices.clear();
    AppConfig::sharedConfig()->setIsReachAble(false);
    first = cellAt<DownloadingCell2>(downloading->tableView(), 0);
    first->start();
    EXPECT_TRUE(events.contains(QStringLiteral("error:请求失败，请检查网络后重试")));
    EXPECT_TRUE(pageNotices.isEmpty());
    AppConfig::sharedConfig()->setIsReachAble(true);
    first = cellAt<DownloadingCell2>(downloading->tableView(), 0);
    first->start();
    EXPECT_EQ(pageNotices, QStringList(2, QStringLiteral("QZNotiCourseDownloadResume:110")));

    UiTest::click(downloading->btnPauseAll());
    EXPECT_FALSE(downloading->btnPauseAll()->isEnabled());
    EXPECT_TRUE(downloading->btnStartAll()->isEnabled());
    // A system pause enables neither button.
    const auto manager = CourseManager::shareCourseManager();
    for (const CourseModel::Ptr &course : manager->arrCoursesDownloading)
        course->downloadState = CourseModel::SystemPaused;
    tick();
    EXPECT_FALSE(downloading->btnPauseAll()->isEnabled());
    EXPECT_FALSE(downloading->btnStartAll()->isEnabled());
}

// The downloaded tab: the version check once, the update bar for courses that can be updated
// and are not being updated, "已失效" that refuses to open, and the course detail otherwise
// (the downloaded copy while offline).
TEST_F(DownloadTabs, TheDownloadedTabOffersUpdatesAndRefusesInvalidCourses)
{
    loginLi();
    for (const qint64 id : {104, 106, 108})
        downloadFully(id);
    openTabs();
    ASSERT_TRUE(waitUntil([&] { return downloaded->updateInfos().has_value(); }));
    EXPECT_EQ(trainingCount(QStringLiteral("course/download/listVersion")), 1);
    tick();
    ASSERT_EQ(downloaded->models().size(), 3);
    EXPECT_FALSE(downloaded->vUpdateAll()->isHidden());
    EXPECT_TRUE(downloaded->btnUpdateAll()->isEnabled());
    auto *outdated = cellAt<DownloadedCell2>(downloaded->tableView(), 0);
    auto *invalid = cellAt<DownloadedCell2>(downloaded->tableView(), 1);
    auto *plain = cellAt<DownloadedCell2>(downloaded->tableView(), 2);
    ASSERT_TRUE(outdated && invalid && plain);
    EXPECT_FALSE(outdated->btnUpdate()->isHidden());
    EXPECT_TRUE(outdated->lblCurrentSize()->strikeThroughEnabled());
    EXPECT_FALSE(outdated->lblNewlySize()->isHidden());
    EXPECT_EQ(invalid->lblNewlySize()->text(), QStringLiteral("已失效"));
    EXPECT_TRUE(invalid->btnUpdate()->isHidden());
    EXPECT_FALSE(invalid->lblCurrentSize()->strikeThroughEnabled());
    EXPECT_TRUE(plain->lblNewlySize()->isHidden());
    EXPECT_TRUE(plain->btnUpdate()->isHidden());
    EXPECT_TRUE(plain->vBottomLine()->isHidden());
    savePicture(QStringLiteral("download-tabs-downloaded.png"));

    // An invalid course refuses to open, each time.
    for (int tap = 0; tap < 2; ++tap) {
        downloaded->didSelectRow(downloaded->tableView(), IndexPath{0, 1});
        EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("课程已失效"));
    }
    m_stage->settle();
    EXPECT_EQ(navigation->topViewController(), tabs);

    // Offline, a course opens its detail from the downloaded copy.
    AppConfig::sharedConfig()->setIsReachAble(false);
    downloaded->didSelectRow(downloaded->tableView(), IndexPath{0, 2});
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<CourseDetailController *>(navigation->topViewController()); }));
    auto *detail = qobject_cast<CourseDetailController *>(navigation->topViewController());
    EXPECT_EQ(detail->course(), CourseManager::shareCourseManager()->downloadedCourseForCourseid(108));
    // The detail of a course with a download record offers no way to its file list: that page
    // belongs to the download pages.
    m_stage->settle();
    EXPECT_FALSE(detail->navigationItem()->rightBarButtonItem());
    QStringList shownButtons;
    for (Button *button : m_stage->window()->findChildren<Button *>()) {
        if (button->isVisibleTo(m_stage->window()))
            shownButtons << button->title();
    }
    EXPECT_FALSE(shownButtons.contains(QStringLiteral("Downloads"))) << shownButtons.join(u',').toStdString();
    navigation->popViewControllerAnimated(false);
    m_stage->settle();
    AppConfig::sharedConfig()->setIsReachAble(true);

    // The row's update goes through the manager's rule; while it runs the row's button is
    // disabled with its second picture, and nothing is left for the update bar.
    publishVersion(104, 2);
    packages().switches.bytesPerSecond = 32 * 1024;
    outdated->update();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last().message, QStringLiteral("当前下载的课程不是最新的，是否更新"));
    prompts.last().onOther();
    ASSERT_TRUE(waitUntil([] { return CourseManager::shareCourseManager()->isCourseUpdateing(qint64(104)); }, 20000));
    tick();
    outdated = cellAt<DownloadedCell2>(downloaded->tableView(), 0);
    EXPECT_FALSE(outdated->btnUpdate()->isHidden());
    EXPECT_FALSE(outdated->btnUpdate()->isEnabled());
    EXPECT_EQ(outdated->btnUpdate()->image(), Image::named(QStringLiteral("download_update2")));
    EXPECT_TRUE(downloaded->vUpdateAll()->isHidden());
    EXPECT_FALSE(downloaded->btnUpdateAll()->isEnabled());
}

// Update-all sends every updatable course through the rule, the invalid one too.
TEST_F(DownloadTabs, UpdateAllAsksForEveryOutdatedCourse)
{
    loginLi();
    downloadFully(104);
    downloadFully(106);
    data().course(106)->packageVersion = 3;
    openTabs();
    ASSERT_TRUE(waitUntil([&] { return downloaded->updateInfos().has_value(); }));
    tick();
    UiTest::click(downloaded->btnUpdateAll());
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts.at(0).message, QStringLiteral("当前下载的课程不是最新的，是否更新"));
}

// The edit screens: a snapshot with ticks; deleting announces every ticked course before
// anything is deleted, and from the downloaded tab also deletes a course's update download.
TEST_F(DownloadTabs, EditScreensTickAndDelete)
{
    loginLi();
    for (const qint64 id : {104, 108, 109})
        downloadFully(id);
    publishVersion(104, 2);
    packages().switches.bytesPerSecond = 32 * 1024;
    startUpdate(104);
    openTabs();
    ASSERT_TRUE(waitUntil([&] { return downloaded->updateInfos().has_value(); }, 20000));
    tick();

    auto *edit = openEdit<DownloadedEditController>();
    ASSERT_TRUE(edit);
    ASSERT_EQ(edit->downloads().size(), 3);
    EXPECT_EQ(edit->checkedCount(), 0);
    EXPECT_FALSE(edit->isCheckAll());
    EXPECT_FALSE(edit->btnDelete()->isEnabled());
    EXPECT_EQ(edit->btnDelete()->backgroundColor(), kGrey);
    TableView *table = edit->tableView();
    for (int row = 0; row < 3; ++row)
        edit->didSelectRow(table, IndexPath{0, row});
    EXPECT_TRUE(edit->isCheckAll());
    EXPECT_EQ(edit->btnCheckAll()->image(), Image::named(QStringLiteral("download_checked")));
    edit->didSelectRow(table, IndexPath{0, 1});
    EXPECT_FALSE(edit->isCheckAll());
    EXPECT_TRUE(edit->btnDelete()->isEnabled());
    EXPECT_EQ(edit->btnDelete()->backgroundColor(), kGreen);
    edit->checkAll();
    EXPECT_TRUE(edit->isCheckAll());
    edit->checkAll();
    EXPECT_EQ(edit->checkedCount(), 0);
    EXPECT_FALSE(edit->btnDelete()->isEnabled());
    auto *cell = cellAt<DownloadedEditCell>(table, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ivChecked()->accessibilityLabel(), QStringLiteral("选择"));
    savePicture(QStringLiteral("download-edit-downloaded.png"));

    // Ticks 104 (under update) and 108; the notices come before any deletion.
    const auto manager = CourseManager::shareCourseManager();
    QStringList seenAtNotice;
    QObject watcher;
    NotificationCenter::defaultCenter()->observe(&watcher, QZNotiDownloadDelete, [&](const Notification &) {
        seenAtNotice << QString::number(manager->arrCoursesDownloaded.size());
    });
    for (int row = 0; row < 3; ++row) {
        const qint64 id = edit->downloads().at(row)->courseId.toLongLong();
        if (id == 104 || id == 108)
            edit->didSelectRow(table, IndexPath{0, row});
    }
    pageNotices.clear();
    UiTest::click(edit->btnDelete());
    m_stage->settle();
    EXPECT_EQ(pageNotices.size(), 2);
    EXPECT_EQ(seenAtNotice, (QStringList{"3", "3"}));
    EXPECT_FALSE(manager->downloadedCourseForCourseid(104));
    EXPECT_FALSE(manager->downloadingCourseForCourseid(104));
    EXPECT_FALSE(manager->downloadedCourseForCourseid(108));
    EXPECT_TRUE(manager->downloadedCourseForCourseid(109));
    EXPECT_FALSE(tabs->presentedViewController());

    // The downloading tab's screen shows the snapshot it opened with.
    startThrottled(111, 3, 64 * 1024);
    selectTab(1);
    auto *downloadingEdit = openEdit<DownloadingEditController>();
    ASSERT_TRUE(downloadingEdit);
    ASSERT_EQ(downloadingEdit->downloads().size(), 1);
    auto *row = cellAt<DownloadingEditCell>(downloadingEdit->tableView(), 0);
    ASSERT_TRUE(row);
    const QString progressAtOpening = row->lblProgress()->text();
    // Waits for the transfer to move far enough that a row made now would read otherwise; the
    // throttled transfer's pace follows how busy the machine is, so the cap is only a guard.
    const auto snapshot = std::dynamic_pointer_cast<DownloadingEditModel>(downloadingEdit->downloads().at(0));
    ASSERT_TRUE(snapshot);
    const auto arrivedNow = [&] {
        const qint64 arrived = DownloadRowRules::downloadedBytes(snapshot->totalSize, progressOf(111));
        return DownloadRowRules::megabytes(arrived) + QLatin1Char('/') + DownloadRowRules::megabytes(snapshot->totalSize);
    };
    ASSERT_TRUE(waitUntil([&] { return arrivedNow() != progressAtOpening; }, 120000)) << progressAtOpening.toStdString();
    tick();
    EXPECT_EQ(cellAt<DownloadingEditCell>(downloadingEdit->tableView(), 0)->lblProgress()->text(), progressAtOpening);
    savePicture(QStringLiteral("download-edit-downloading.png"));
    downloadingEdit->close();
    m_stage->settle();
    EXPECT_FALSE(tabs->presentedViewController());
    EXPECT_TRUE(manager->downloadingCourseForCourseid(111));
}
