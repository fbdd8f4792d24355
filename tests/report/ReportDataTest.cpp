/*
 * Runs the report data models against the development server and checks what they hold after each
 * answer. The tests get the department tree through the shared manager, pick a department out of
 * it by name, and ask its study pages through a helper that turns the two callbacks into one
 * returned number. Each department keeps its own rows and its own flag for more, so the order of
 * page calls within a test decides what the next request asks. The request counts and last queries
 * recorded by the server tell an answer that was fetched from one that was kept.
 */
#include "report/ReportFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "world/SampleCalendar.h"
#include "report/data/DepartmentTreeModel.h"
#include "report/data/DeptStudyStaticsModel.h"
#include "report/data/ReportManager.h"
#include "report/data/UserStudyStaticsModel.h"

namespace {

// First and next pages go to this one path and differ only in their query, so a request count here
// covers both.
const QString staffStudyPath = QStringLiteral("departmentTree/getDepartmentStaffCourseStatisticsVo");

class ReportData : public ReportTest
{
protected:
    // Turns the asynchronous fetch into a returned value. The callback fills a local by reference,
    // so the wait has to come before the return. No error callback is given: after a failure the
    // wait runs out and the result is null, which is why callers assert it.
    DepartmentTreeModel::Ptr fetchTree()
    {
        DepartmentTreeModel::Ptr tree;
        ReportManager::shareReport()->fetchDepartmentTree(
            [&tree](RequestOperation *, const DepartmentTreeModel::Ptr &answer) { tree = answer; }, nullptr);
        waitUntil([&] { return bool(tree); });
        return tree;
    }

    // Searches depth first and returns the first department of that name, the root included. A
    // null root gives null, so the result of a failed fetch may be passed in. For 客户端组 it tries
    // 总经办 in vain, then goes into 研发中心 and finds it among its children.
    static DepartmentTreeModel::Ptr named(const DepartmentTreeModel::Ptr &root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->departmentName == name)
            return root;
        for (const auto &sub : root->subDepartments) {
            if (auto found = named(sub, name))
                return found;
        }
        return nullptr;
    }

    // Sends a page and waits for its answer; the page's size, or -1 on failure.
    qsizetype page(const DepartmentTreeModel::Ptr &department, bool more)
    {
        // Starts at -1 because 0 is a proper answer: a page with no rows.
        qsizetype size = -1;
        bool failed = false;
        auto onSucc = [&size](RequestOperation *, const QList<StaffStudyModel::Ptr> &rows) { size = rows.size(); };
        auto onError = [&failed](RequestOperation *, const ErrorInfoPtr &) { failed = true; };
        if (more)
            department->fetchMoreStaffStudy(onSucc, onError);
        else
            department->fetchStaffStudy(onSucc, onError);
        // Either callback ends the wait. An empty page ends it too, since 0 passes the test for
        // size.
        waitUntil([&] { return size >= 0 || failed; });
        return size;
    }
};

} // namespace

TEST_F(ReportData, TreeMapsInOnePassAndLeavesWithoutSubDepartmentsAreEmpty)
{
    const DepartmentTreeModel::Ptr tree = fetchTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->departmentName, QStringLiteral("华信集团"));
    // Compares the pointers: the manager keeps the very tree it handed to the callback, not an
    // equal copy.
    EXPECT_EQ(ReportManager::shareReport()->deptTree(), tree);
    QStringList top;
    for (const auto &sub : tree->subDepartments)
        top << sub->departmentName;
    // The list compares order as well as names, so the departments must stay in the order the
    // server sent them.
    EXPECT_EQ(top, (QStringList{QStringLiteral("总经办"), QStringLiteral("研发中心"), QStringLiteral("市场部"),
                                QStringLiteral("人力资源部"), QStringLiteral("筹备组"), QStringLiteral("外派办事处")}));
    // No key, null and an empty list all give a leaf; a third level is mapped too.
    for (const QString &leaf : {QStringLiteral("客户端组"), QStringLiteral("服务端组"), QStringLiteral("华东区"),
                                QStringLiteral("人力资源部"), QStringLiteral("筹备组")}) {
        const auto department = named(tree, leaf);
        ASSERT_TRUE(department) << leaf.toStdString();
        EXPECT_TRUE(department->subDepartments.isEmpty()) << leaf.toStdString();
        // Employees do not come with the tree. The member stays unset until they are asked for,
        // which is something else than an empty list.
        EXPECT_FALSE(department->staffs);
    }
    // Needs no null check here, because the loop above has already asserted that this department
    // exists.
    EXPECT_EQ(named(tree, QStringLiteral("客户端组"))->departmentId, 101);
}

TEST_F(ReportData, KeptTreeGoesAtLogoutAndAFailedFetchKeepsIt)
{
    const DepartmentTreeModel::Ptr tree = fetchTree();
    ASSERT_TRUE(tree);
    // Set only after the first fetch has succeeded, so that the manager already holds a tree when
    // the second fetch fails.
    CourseDevData::of(server()).setFault(QStringLiteral("departmentTree/getDepartmentTreeVo"),
                                         CourseDevData::FaultKind::ServerError);
    bool failed = false;
    ReportManager::shareReport()->fetchDepartmentTree(
        nullptr, [&failed](RequestOperation *, const ErrorInfoPtr &) { failed = true; });
    ASSERT_TRUE(waitUntil([&] { return failed; }));
    // The stored copy may have come first; either way a tree stays.
    ASSERT_TRUE(ReportManager::shareReport()->deptTree());
    EXPECT_EQ(ReportManager::shareReport()->deptTree()->departmentName, QStringLiteral("华信集团"));

    // The tree belongs to the user who fetched it, so logging out has to drop it.
    logout(m_user);
    EXPECT_FALSE(ReportManager::shareReport()->deptTree());
}

TEST_F(ReportData, StaffStudyPagesByCountOfRowsHeld)
{
    const DepartmentTreeModel::Ptr tree = fetchTree();
    ASSERT_TRUE(tree);
    // Human resources: exactly one full page, then an empty one.
    const auto resources = named(tree, QStringLiteral("人力资源部"));
    // A page as long as page_count leaves it open whether more rows follow, so the flag stays true
    // although all 25 are already here. Only the empty page after it settles the matter.
    ASSERT_EQ(page(resources, false), 25);
    EXPECT_EQ(lastTrainingQuery(staffStudyPath).queryItemValue(QStringLiteral("page_count")), QStringLiteral("25"));
    EXPECT_EQ(lastTrainingQuery(staffStudyPath).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    EXPECT_TRUE(resources->hasMoreStaff);
    ASSERT_EQ(page(resources, true), 0);
    // Despite its name the parameter carries the number of rows held, not the id of a row: 0 for
    // the first page, 25 here, 50 for the third page of the market.
    EXPECT_EQ(lastTrainingQuery(staffStudyPath).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("25"));
    EXPECT_EQ(resources->staffStudys.size(), 25);
    EXPECT_FALSE(resources->hasMoreStaff);

    // The market with its regions: 25 + 25 + 2, each next page asked after the rows held.
    const auto market = named(tree, QStringLiteral("市场部"));
    ASSERT_EQ(page(market, false), 25);
    ASSERT_EQ(page(market, true), 25);
    // Two rows are fewer than the 25 asked for, so this page ends the list without a further empty
    // request.
    ASSERT_EQ(page(market, true), 2);
    EXPECT_EQ(lastTrainingQuery(staffStudyPath).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("50"));
    EXPECT_EQ(market->staffStudys.size(), 52);
    EXPECT_FALSE(market->hasMoreStaff);
    EXPECT_EQ(market->staffStudys.first()->staffName, QStringLiteral("韩梅梅"));
    EXPECT_GT(market->staffStudys.first()->needCount, 0);

    // A failed next page changes nothing; a first page replaces the rows.
    CourseDevData::of(server()).setFault(staffStudyPath, CourseDevData::FaultKind::ServerError);
    EXPECT_EQ(page(market, true), -1);
    EXPECT_EQ(market->staffStudys.size(), 52);
    // The fault stays in force until it is cleared, and the first page below needs a working
    // server.
    CourseDevData::of(server()).clearFaults();
    // Starting over drops the 52 rows for the first 25, and the flag goes from false back to true
    // because the page is full again.
    ASSERT_EQ(page(market, false), 25);
    EXPECT_EQ(market->staffStudys.size(), 25);
    EXPECT_TRUE(market->hasMoreStaff);
}

TEST_F(ReportData, NextPagesNeverComeFromTheAnswerCache)
{
    const DepartmentTreeModel::Ptr tree = fetchTree();
    const auto market = named(tree, QStringLiteral("市场部"));
    ASSERT_TRUE(market);
    ASSERT_EQ(page(market, false), 25);
    ASSERT_EQ(page(market, true), 25);
    // The same first page again, then the same next page: the next page reaches the server,
    // and its rows are appended once.
    const int before = receivedTraining(staffStudyPath);
    // Its answer may come from the cache before the server has been reached, so the request is
    // awaited separately below. Otherwise it could arrive late and be counted as the next page's.
    ASSERT_EQ(page(market, false), 25);
    ASSERT_TRUE(waitUntil([&] { return receivedTraining(staffStudyPath) == before + 1; }));
    const int asked = receivedTraining(staffStudyPath);
    // Asks for the rows after the first 25, just as the earlier next page did, so a stored answer
    // to the same query would fit. The count must rise all the same.
    ASSERT_EQ(page(market, true), 25);
    EXPECT_EQ(receivedTraining(staffStudyPath), asked + 1);
    // 25 held and 25 appended. Rows delivered twice, once stored and once fetched, would make 75.
    EXPECT_EQ(market->staffStudys.size(), 50);
}

TEST_F(ReportData, LearnerAndMonthFiguresMapTheirOddValues)
{
    UserStudyStaticsModel::Ptr learner;
    UserStudyStaticsModel::getUserSturyStaticsWithStaffId(
        2001, [&learner](RequestOperation *, const UserStudyStaticsModel::Ptr &answer) { learner = answer; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bool(learner); }));
    EXPECT_EQ(lastTrainingQuery(QStringLiteral("report/get/userStudyStatics")).queryItemValue(QStringLiteral("staff_id")),
              QStringLiteral("2001"));
    // Four logins over three days do not divide evenly; the model keeps the full value, and
    // rounding is left to the screen.
    EXPECT_DOUBLE_EQ(learner->daily_login_count, 4.0 / 3.0);
    // The first colleague of the list logged in five hours ago; the figures are this month's.
    EXPECT_EQ(learner->recently_login_time.date(), SampleCalendar::ago(5 * 3600).date());
    const QDate today = SampleCalendar::today();
    // The figures stand for a whole month, and the model dates them to its first day.
    EXPECT_EQ(learner->data_time.date(), QDate(today.year(), today.month(), 1));
    ASSERT_EQ(learner->detail.size(), 5);
    // Status 7 is outside 0–3 and reads as not started.
    EXPECT_EQ(learner->detail.last()->status, 0);
    EXPECT_EQ(learner->detail.last()->statusDescription(), QStringLiteral("未学"));
    EXPECT_EQ(learner->detail.at(3)->statusDescription(), QStringLiteral("失效"));

    DeptStudyStaticsModel::Ptr month;
    // The day and the time do not go out: 31 March at 10:00 is sent as 2016-03, and the answer is
    // dated 1 March.
    DeptStudyStaticsModel::getDeptStudyStaticsWithDate(
        QDateTime(QDate(2016, 3, 31), QTime(10, 0)),
        [&month](RequestOperation *, const DeptStudyStaticsModel::Ptr &answer) { month = answer; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bool(month); }));
    EXPECT_EQ(lastTrainingQuery(QStringLiteral("report/get/deptStudyStastics")).queryItemValue(QStringLiteral("data_time")),
              QStringLiteral("2016-03"));
    EXPECT_EQ(month->data_time.date(), QDate(2016, 3, 1));
    EXPECT_TRUE(month->last_month_exist);
    EXPECT_TRUE(month->next_month_exist);
    ASSERT_EQ(month->data.size(), 5);
    // A number on the wire reads as its text.
    EXPECT_EQ(month->data.at(2)->score, QStringLiteral("85"));
    EXPECT_EQ(month->data.at(2)->unit, QStringLiteral("%"));
}
