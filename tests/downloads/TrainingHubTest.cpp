/*
 * Drives the app's hub of training screens against the fixture's dev server and checks what each
 * entry point opens. Each test logs in, sets its server data and calls open(), which builds the
 * hub and keeps pointers to it, its navigation controller and its first tab. From there a test
 * calls the screens' own callbacks in place of taps, lets the stage settle and compares the class
 * name on top of the navigation stack. The hooks installed during setup have to be in place before
 * the hub is built, since they bring the screens that several of these callbacks open.
 */
#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "core/account/UserDetailResInfo.h"
#include "downloads/data/SystemVersion.h"
#include "downloads/screens/AppController.h"
#include "downloads/screens/CourseController.h"
#include "downloads/screens/CourseSearchController.h"
#include "downloads/screens/DownloadController.h"
#include "downloads/screens/DownloadTabController.h"
#include "downloads/screens/OtherFuncController.h"
#include "downloads/screens/ReportController.h"
#include "downloads/screens/TrainController.h"
#include "endpoints/Endpoints.h"
#include "endpoints/QAServerStore.h"
#include "mine/screens/MineScreensStartup.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/CollectionView.h"
#include "qa/screens/QANoticeStartup.h"
#include "report/screens/ReportScreensStartup.h"

#include <gtest/gtest.h>

namespace {

class TrainingHub : public DownloadPagesTest
{
protected:
    void SetUp() override
    {
        DownloadPagesTest::SetUp();
        Endpoints::qaStore(server()).noticeCounts.clear();
        // The notice count and the screens of reminders, grades and experience come with
        // later subsystems.
        installQANoticeHooks();
        installReportScreenHooks();
        installMineScreenHooks();
    }
    void TearDown() override
    {
        // The version is held statically and outlives the test object. Resetting it here also
        // covers a test that stops early at a failed ASSERT, because TearDown still runs then.
        SystemVersion::setSystemVersion(QString());
        Endpoints::qaStore(server()).noticeCounts.clear();
        DownloadPagesTest::TearDown();
    }

    void open()
    {
        hub = new AppController;
        navigation = show(hub);
        // value(0) yields null for a missing tab and the cast yields null for a tab of another
        // class, so the one assertion below catches both.
        modules = qobject_cast<TrainController *>(hub->viewControllers().value(0));
        ASSERT_TRUE(modules);
        // The count arrives from the server after the page shows. Waiting for the label also means
        // the first request is over, which gives later request counts a steady starting point.
        ASSERT_TRUE(waitUntil([&] { return !modules->lblCountOfQANotice()->text().isEmpty(); }));
    }

    // Pushes a screen over the hub and comes back, as a user leaving and returning does.
    void leaveAndReturn()
    {
        // Settling after the push lets the hub really disappear; popping straight away might give
        // it no new appearance to react to.
        navigation->pushViewController(new ViewController, false);
        m_stage->settle();
        navigation->popViewControllerAnimated(false);
        m_stage->settle();
    }

    // Comparing by runtime class name lets the tests check screens whose headers they don't
    // include, such as ReportHomeController. An empty stack gives an empty name, which matches no
    // expectation.
    QString topClass() const
    {
        ViewController *top = navigation->topViewController();
        return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    }

    // All three are null until open() has run; leaveAndReturn() and topClass() use navigation
    // without checking it.
    AppController *hub = nullptr;
    NavigationController *navigation = nullptr;
    TrainController *modules = nullptr;
};

} // namespace

// The notice count on every appearance, and the report tile following the user's right.
TEST_F(TrainingHub, ModulesPageShowsTheNoticeCountAndTheReportRight)
{
    loginLi();
    const UserModel::Ptr li = UserModel::currentUser();
    ASSERT_TRUE(li);
    // Inserted before open(), because the first appearance already asks for the count: 3 here
    // becomes "3条最新动态" on the label.
    Endpoints::qaStore(server()).noticeCounts.insert(10001, 3);
    open();
    EXPECT_EQ(hub->title(), QStringLiteral("应用"));
    EXPECT_EQ(modules->title(), QStringLiteral("课程相关"));
    EXPECT_EQ(modules->lblCountOfQANotice()->text(), QStringLiteral("3条最新动态"));
    ASSERT_TRUE(li->userDetail && li->userDetail->mobile_rpt_usable);
    EXPECT_EQ(modules->reportController()->collectionView()->numberOfItems(0), 1);
    savePicture(QStringLiteral("training-hub"));

    // Taken just before the return, so that the asked + 1 below proves one request per appearance,
    // neither none nor two.
    const int asked = trainingCount(QStringLiteral("qaNotice/getNoticeCnt"));
    Endpoints::qaStore(server()).noticeCounts.insert(10001, 0);
    // Changing the right on the user object isn't expected to move the tile by itself; the page
    // picks it up when it next appears.
    li->userDetail->mobile_rpt_usable = false;
    leaveAndReturn();
    // The old text is still on the label while the new count is on its way, so the wait is for the
    // exact new text; waiting for any text would end at once.
    ASSERT_TRUE(waitUntil([&] { return modules->lblCountOfQANotice()->text() == QStringLiteral("无最新动态"); }));
    EXPECT_EQ(trainingCount(QStringLiteral("qaNotice/getNoticeCnt")), asked + 1);
    EXPECT_EQ(modules->reportController()->collectionView()->numberOfItems(0), 0);
    li->userDetail->mobile_rpt_usable = true;
    leaveAndReturn();
    EXPECT_EQ(modules->reportController()->collectionView()->numberOfItems(0), 1);
    // With no arguments reportController() returns the tile's controller; with two it is the
    // callback for a tap on the tile at that index. The right was given back above so that tile 0
    // exists.
    modules->reportController(modules->reportController(), 0);
    m_stage->settle();
    EXPECT_EQ(topClass(), QStringLiteral("ReportHomeController"));
}

// The six functions in order, each opening its screen; the download manager needs a system
// of version 7.0 or later, compared number by number.
TEST_F(TrainingHub, FunctionsGridOpensEachScreen)
{
    loginLi();
    open();
    OtherFuncController *grid = modules->otherFuncController();
    QStringList titles;
    // The order matters beyond looks: the position of a title is the index passed to the callback
    // below, so 课程下载 at 1 must open PackDownloadController, the entry at 1 in the list of classes.
    for (const QVariant &module : grid->arrayOfModules())
        titles << module.toMap().value(QStringLiteral("title")).toString();
    EXPECT_EQ(titles, (QStringList{"学习提醒", "课程下载", "排行榜", "我的学分", "历史成绩", "我的经验"}));
    EXPECT_EQ(grid->collectionView()->numberOfItems(0), 6);

    const QStringList opens{"LearningPlanController", "PackDownloadController", "RankingController",
                            "UserCreditController",   "HistoryGradeController", "MyExpListController"};
    // "10.3" tells the two ways of comparing apart: as text it sorts before "7.0", as numbers 10
    // is above 7.
    SystemVersion::setSystemVersion(QStringLiteral("10.3"));
    for (int index = 0; index < opens.size(); ++index) {
        modules->otherFuncController(grid, index);
        m_stage->settle();
        EXPECT_EQ(topClass(), opens.at(index)) << index;
        // Each round starts with the hub on top again, so a callback that opens nothing shows up
        // as AppController and can't pass on the screen of the round before.
        navigation->popToViewController(hub, false);
        m_stage->settle();
    }
    // 6 is below 7, so the same index 1 that opened a screen in the loop must now leave the hub on
    // top and raise an alert.
    SystemVersion::setSystemVersion(QStringLiteral("6.1"));
    modules->otherFuncController(grid, 1);
    m_stage->settle();
    EXPECT_EQ(topClass(), QStringLiteral("AppController"));
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last()->message(), QStringLiteral("此功能只支持iOS7及以上系统"));
}

// The course page leads to the search, the tabbed download manager and the three-section page,
// whose sections its opener fills from the user's courses and the course manager.
TEST_F(TrainingHub, CoursePageOpensSearchAndDownloadPages)
{
    loginLi();
    downloadFully(108);
    open();
    auto *courses = qobject_cast<CourseController *>(hub->viewControllers().value(1));
    ASSERT_TRUE(courses);
    courses->openCourseSearch();
    m_stage->settle();
    EXPECT_EQ(topClass(), QStringLiteral("CourseSearchController"));
    navigation->popToViewController(hub, false);
    courses->openDownloadTabs();
    m_stage->settle();
    EXPECT_EQ(topClass(), QStringLiteral("DownloadTabController"));
    navigation->popToViewController(hub, false);
    courses->openDownloadSections();
    m_stage->settle();
    auto *sections = qobject_cast<DownloadController *>(navigation->topViewController());
    ASSERT_TRUE(sections);
    // Without this wait the loop below could run over an empty list and pass without checking a
    // single course.
    ASSERT_TRUE(waitUntil([&] { return !sections->arrToDownload().isEmpty(); }));
    const auto manager = CourseManager::shareCourseManager();
    EXPECT_EQ(sections->arrDownloaded(), manager->arrCoursesDownloaded);
    // The two sections must not overlap: a course the manager counts as downloaded may not be
    // offered for download as well.
    for (const CourseModel::Ptr &course : sections->arrToDownload()) {
        EXPECT_FALSE(manager->isCourseDownloaded(course));
        EXPECT_EQ(course->downloadState, 1);
    }
}
