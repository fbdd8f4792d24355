/*
 * Opens the course list on a navigation stack against the in-process back end and checks what it
 * requests, what its rows show and where a tap leads. The tests start with openList(), which takes
 * the list from the screen hooks and shows it; that first appearance sends the request, so
 * back-end data has to be changed before the call. Answers arrive later, so a test waits for a
 * visible sign of them before it reads rows, cursor or the last query. Request counts are compared
 * with an earlier count to show whether anything went to the service.
 */
#include "CourseScreensFixture.h"

#include "core/config/AppConfig.h"
#include "core/hooks/ScreenHooks.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseCell2.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CourseListScreen : public CourseScreensTest
{
protected:
    // Installs the hooks, takes list 0 from them and then empties the shared hooks, so that they
    // do not outlive the call. The list is returned settled, but its first page may still be on
    // the way, so callers wait for the row count.
    CourseListController *openList()
    {
        installCourseScreenHooks();
        auto *list = qobject_cast<CourseListController *>(ScreenHooks::shared().courseList(0));
        ScreenHooks::shared() = {};
        show(list);
        return list;
    }
    // Gives the id of the course behind a row, or -1 when the row's object is not a CourseCellObj,
    // so that a foreign row fails the comparison instead of crashing.
    static qint64 courseIdAt(CourseListController *list, int row)
    {
        auto *object = qobject_cast<CourseCellObj *>(list->model()->objectAtIndexPath(IndexPath{0, row}));
        return object ? object->course()->course_id.toLongLong() : -1;
    }
    static int rows(CourseListController *list) { return list->tableView()->numberOfRows(0); }
};

} // namespace

TEST_F(CourseListScreen, RefreshesOnceAtFirstAppearanceAndPagesAfterTheLastRow)
{
    auto *list = openList();
    EXPECT_EQ(list->title(), QStringLiteral("进行中"));
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 20; }));
    EXPECT_EQ(trainingCount(QStringLiteral("course/list")), 1);
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("status", QUrl::FullyDecoded), QStringLiteral("0,1"));
    // The first page spans the ids 101 to 123: 23 ids less the 3 passed courses make the 20 rows.
    EXPECT_EQ(courseIdAt(list, 0), 101);
    // Li has passed 106, 107 and 110: the 20th course he has not is 123.
    EXPECT_EQ(list->lastItemId().toLongLong(), 5066) << "item id of the 20th course";
    TableView *table = list->tableView();
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));

    // A failed page keeps the rows and the cursor and shows the message at once.
    data().setFault(QStringLiteral("course/list"), CourseDevData::FaultKind::ServerError);
    ScrollViewRefresh::footer(table)->trigger();
    // The end of the refreshing state is the sign to wait for, because a failed page changes
    // neither rows nor cursor.
    ASSERT_TRUE(waitUntil([&] { return !ScrollViewRefresh::isFooterRefreshing(table); }));
    EXPECT_EQ(rows(list), 20);
    EXPECT_EQ(list->lastItemId().toLongLong(), 5066);
    EXPECT_EQ(VXProgressHUD::lastErrorStatus(), QStringLiteral("服务器内部错误"));

    data().clearFaults();
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 22; }));
    // The retry asks with the same cursor, 5066, since the failure left it alone; its 2 rows are
    // added to the 20 and move the cursor to 5078.
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id"), QStringLiteral("5066"));
    EXPECT_EQ(list->lastItemId().toLongLong(), 5078);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table)) << "a short page is not taken for the last";

    // The next pull brings nothing: the footer goes, rows and cursor stay.
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(table); }));
    EXPECT_EQ(rows(list), 22);
    EXPECT_EQ(list->lastItemId().toLongLong(), 5078);
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id"), QStringLiteral("5078"));

    // Pulling down starts from the first page again and replaces the rows.
    ScrollViewRefresh::header(table)->trigger();
    // The table held 22 rows, so reaching 20 shows that the first page replaced them; added to
    // them it would have made 42.
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 20; }));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderRefreshing(table));
    table->scrollToRow(IndexPath{0, 0}, TableView::ScrollPosition::Top, false);
    savePicture(QStringLiteral("course-list.png"));
}

TEST_F(CourseListScreen, ARowShowsTheCourseWithItsRatingAndNoDownloadButtons)
{
    auto *list = openList();
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 20; }));
    // Course 104 is rated 3 + 3 % 3 = 3; course 111 has no rating.
    auto *rated = dynamic_cast<CourseCell2 *>(cellAt(list->tableView(), 0, 3));
    // Rows 0 to 4 are courses 101 to 105, so row 3 is 104. Row 7 is 111, because 106, 107 and 110
    // are left out.
    ASSERT_TRUE(rated);
    EXPECT_EQ(rated->lblCourseTitle()->text(), QStringLiteral("客户服务礼仪"));
    const AttributedString score = rated->lblCourseScore()->attributedText();
    EXPECT_EQ(score.string(), QStringLiteral("(3.0/5)"));
    // In "(3.0/5)" the bracket is character 0, the figure fills 1 to 3 and the slash is 4, so the
    // checks at 0, 1, 3 and 4 pin both ends of the red run.
    EXPECT_EQ(score.attributesAt(1).foregroundColor, QColor(Qt::red));
    EXPECT_EQ(score.attributesAt(3).foregroundColor, QColor(Qt::red));
    EXPECT_FALSE(score.attributesAt(4).foregroundColor) << "only the figure is red";
    EXPECT_FALSE(score.attributesAt(0).foregroundColor);
    for (Button *button : {rated->btnDownload(), rated->btnPause(), rated->btnResume(), rated->btnDownloaded()})
        EXPECT_TRUE(button->isHidden());

    auto *unrated = dynamic_cast<CourseCell2 *>(cellAt(list->tableView(), 0, 7));
    ASSERT_TRUE(unrated);
    EXPECT_EQ(unrated->course()->course_id.toLongLong(), 111);
    EXPECT_EQ(unrated->lblCourseScore()->text(), QString());

    // The row follows its course's download notices, and only its own.
    NotificationCenter *center = NotificationCenter::defaultCenter();
    // The status is read straight after each post without a wait, so the cell has to take the
    // notice before post() returns. The course_id decides: the notice for 104 leaves this row,
    // course 111, at Downloading.
    center->post(QZNotiCourseDownloadResume, nullptr, {{QStringLiteral("course_id"), qint64(111)}});
    EXPECT_EQ(unrated->downloadStatus(), CourseCell2::Downloading);
    center->post(QZNotiCourseDownloadTerminal, nullptr, {{QStringLiteral("course_id"), qint64(104)}});
    EXPECT_EQ(unrated->downloadStatus(), CourseCell2::Downloading);
    center->post(QZNotiCourseDownloaded, nullptr, {{QStringLiteral("course_id"), qint64(111)}});
    EXPECT_EQ(unrated->downloadStatus(), CourseCell2::Downloaded);
    center->post(QStringLiteral("QZNotiDownloadDelete"), nullptr, {{QStringLiteral("course_id"), qint64(111)}});
    EXPECT_EQ(unrated->downloadStatus(), CourseCell2::None);
}

TEST_F(CourseListScreen, ReturningRedrawsWithoutARequestUnlessACourseWasPassed)
{
    auto *list = openList();
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 20; }));
    const int lists = trainingCount(QStringLiteral("course/list"));

    list->tableView()->selectRow(IndexPath{0, 2}, false, TableView::ScrollPosition::None);
    list->didSelectRow(list->tableView(), IndexPath{0, 2});
    ASSERT_TRUE(waitUntil([&] { return navigation()->viewControllers().size() == 2; }));
    stage().settle();
    auto *detail = qobject_cast<CourseDetailController *>(navigation()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->course()->course_id.toLongLong(), 103);
    EXPECT_EQ(lastQuery(QStringLiteral("course/getInfo")).queryItemValue("course_id"), QStringLiteral("103"));
    back();
    // An index path left over here would mean that the return had not redrawn the tapped row; the
    // unchanged count then shows that the redraw sent no list request.
    EXPECT_FALSE(list->indexPathToRefresh()) << "the plain return redrew the rows";
    EXPECT_EQ(trainingCount(QStringLiteral("course/list")), lists);

    // A course passed while the detail is on top refreshes the list once on return.
    list->didSelectRow(list->tableView(), IndexPath{0, 0});
    ASSERT_TRUE(waitUntil([&] { return navigation()->viewControllers().size() == 2; }));
    stage().settle();
    NotificationCenter::defaultCenter()->post(QZNotiCoursePassed, nullptr, {{QStringLiteral("course_id"), qint64(101)}});
    back();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/list")) == lists + 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("last_item_id"), QStringLiteral("0"));
    ASSERT_TRUE(waitUntil([&] { return !ScrollViewRefresh::isHeaderRefreshing(list->tableView()); }));
    // One more redraw must not load again: the passed notice is used up by a single refresh, so
    // the count stays at lists + 1.
    list->tableView()->reloadData();
    EXPECT_EQ(trainingCount(QStringLiteral("course/list")), lists + 1);

    // A failed lookup shows the message at once and opens nothing.
    data().setFault(QStringLiteral("course/getInfo@104"), CourseDevData::FaultKind::ServerError);
    list->didSelectRow(list->tableView(), IndexPath{0, 3});
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::lastErrorStatus() == QStringLiteral("服务器内部错误"); }));
    // Settling gives a wrongly pushed detail time to arrive before the stack is counted.
    stage().settle();
    EXPECT_EQ(navigation()->viewControllers().size(), 1);
}

TEST_F(CourseListScreen, OfflineADownloadedCourseOpensFromItsCopy)
{
    auto *list = openList();
    ASSERT_TRUE(waitUntil([&] { return rows(list) == 20; }));
    const auto manager = CourseManager::shareCourseManager();
    auto downloaded = CourseModel::create();
    downloaded->course_id = qint64(105);
    downloaded->course_name = QStringLiteral("项目管理基础");
    downloaded->downloadState = CourseModel::Downloaded;
    manager->arrCoursesDownloaded = {downloaded};
    AppConfig::sharedConfig()->setIsReachAble(false);
    const int lookups = trainingCount(QStringLiteral("course/getInfo"));

    list->didSelectRow(list->tableView(), IndexPath{0, 4});
    stage().settle();
    auto *detail = qobject_cast<CourseDetailController *>(navigation()->topViewController());
    ASSERT_TRUE(detail);
    // The pointers are compared: the detail has to hold the very record from the manager, not
    // another one with the same id 105.
    EXPECT_EQ(detail->course(), downloaded);
    EXPECT_EQ(trainingCount(QStringLiteral("course/getInfo")), lookups);
}

TEST_F(CourseListScreen, AnEmptyListShowsItsPictureAndATypeReloadsOnlyWhenItChanges)
{
    // Status 2 lies outside the "0,1" the list asks for, so its first page comes back empty. This
    // has to precede openList(), which already sends the request.
    for (CourseDevData::Course &course : data().courses)
        course.info.insert(QStringLiteral("status"), 2);
    auto *list = openList();
    TableView *table = list->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->backgroundView() != nullptr; }));
    EXPECT_EQ(list->emptyImage(), QStringLiteral("complete_the_study"));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    savePicture(QStringLiteral("course-list-empty.png"));

    auto type = CourseTypeModel::create();
    type->courseTypeCode = QStringLiteral("GL");
    const int before = trainingCount(QStringLiteral("course/list"));
    list->setCourseType(type);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/list")) == before + 1; }));
    EXPECT_EQ(lastQuery(QStringLiteral("course/list")).queryItemValue("course_type_code"), QStringLiteral("GL"));
    // The changed picture shows that the answer for the type is in, so the count read at the end
    // reflects just the second, equal setCourseType().
    ASSERT_TRUE(waitUntil([&] { return list->emptyImage() == QStringLiteral("common_no_data"); }));
    list->setCourseType(type);
    ControllerTest::nextTurn();
    EXPECT_EQ(trainingCount(QStringLiteral("course/list")), before + 1);
}
