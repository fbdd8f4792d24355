/*
 * Opens the report screens against the test's server and compares the tables, charts and texts
 * they show with the data behind them. `tableRows`, `tableHead` and `chartOf` copy what the page
 * holds into Qt values, so a result read before a redraw has to be read again after it. `choose`
 * only triggers a redraw, and its callers wait for a caption or a text that proves it has
 * happened. Some expected figures are fixed numbers of the sample data; the login test works its
 * own out from the same sample people. Faults and uploaded online time are put in place before the
 * screen that should meet them is opened.
 */
#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/config/AppConfig.h"
#include "exam/screens/ReportHomeController.h"
#include "exam/screens/ReportLoginController.h"
#include "exam/screens/ReportOnlineController.h"
#include "exam/screens/ReportScoreController.h"
#include "platform/web/WebView.h"
#include "world/SamplePeople.h"
#include "report/screens/MonthlyReportController.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/ReportScreensStartup.h"
#include "report/screens/StudentSelector2Controller.h"
#include "report/screens/StudentSelectorController.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ExamPage;

// The report pages in their hosts: the menu that opens each report, and the reports drawn from
// the study statistics, the staff login records and the uploaded online time, as tables with
// charts of them.
namespace {

// Takes user 10001's uploaded online time out before and after each test, so the pieces one test
// adds do not show up as an extra day in another.
class ReportPages : public PageTest
{
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so the server's state is only touched
        // in between.
        PageTest::SetUp();
        server().state().onlineTime.remove(10001);
    }
    void TearDown() override
    {
        server().state().onlineTime.remove(10001);
        PageTest::TearDown();
    }
};

// The cells of a table of the page (the n-th, from 0), row by row, as a reader reads them.
QList<QStringList> tableRows(WebView *page, int n)
{
    // Only the first table body is read, so the heading row is not among the rows: index 0 is the
    // first row of data.
    const QVariantList rows = runScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('table')[%1].tBodies[0].rows).map(r => Array.from(r.cells).map(c => c.innerText))")
        .arg(n)).toList();
    QList<QStringList> cells;
    for (const QVariant &row : rows)
        cells.append(row.toStringList());
    return cells;
}

QStringList tableHead(WebView *page, int n)
{
    return runScript(page, QStringLiteral("Array.from(document.querySelectorAll('table')[%1].tHead.rows[0].cells).map(c => c.innerText)")
                               .arg(n)).toStringList();
}

// What the page's n-th chart draws: its labels and each data set's label and values.
QVariantMap chartOf(WebView *page, int n)
{
    // The fields are copied into a plain object, because a chart itself holds its canvas and
    // functions, which have no QVariant form. `closest` starts at the canvas and climbs, so
    // `hidden` is true whether the canvas or something around it is marked.
    return runScript(page, QStringLiteral("(() => { const c = LumoraReport.charts[%1]; return {library: c instanceof Chart, "
                                          "version: Chart.version, animation: c.options.animation, labels: c.data.labels, "
                                          "sets: c.data.datasets.map(d => ({label: d.label, data: d.data})), "
                                          "hidden: c.canvas.closest('[aria-hidden=\"true\"]') !== null}; })()")
                               .arg(n)).toMap();
}

// Picks an entry of the select with this label; `value` is the option's value, such as
// "study_finish_rate", not its shown text. Setting a value by script raises no event in a browser,
// so the change event is sent by hand, without which the page would not notice. The page may not
// have redrawn when this returns.
void choose(WebView *page, const QString &label, const QString &value)
{
    runScript(page, QStringLiteral("(() => { const s = Array.from(document.querySelectorAll('select')).find(s => s.labels[0].innerText === %1);"
                                   " s.value = %2; s.dispatchEvent(new Event('change')); return true; })()")
                        .arg(literal(label), literal(value)));
}

} // namespace

TEST_F(ReportPages, TheMenuOpensEachReportByItsCode)
{
    // Comes before the menu opens. Four of the seven screens expected below are from
    // report/screens.
    installReportScreenHooks();
    auto *home = open(new ReportHomeController);
    WebView *page = home->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("menu")));
    const QStringList titles{QStringLiteral("综合得分排名"), QStringLiteral("查看学习情况详情"), QStringLiteral("学员学习情况"),
                             QStringLiteral("学员登录情况"), QStringLiteral("在线时长查看"), QStringLiteral("最近登录时间查询"),
                             QStringLiteral("课程完成情况")};
    // Compared as a whole list, so the order of the menu counts too. `screens` below runs in the
    // same order, and one index serves both.
    EXPECT_EQ(buttonNames(page), titles);
    const QMetaObject *screens[] = {&ReportScoreController::staticMetaObject, &MonthlyReportController::staticMetaObject,
                                    &StudentSelectorController::staticMetaObject, &ReportLoginController::staticMetaObject,
                                    &ReportOnlineController::staticMetaObject, &RecentLoginTimeController::staticMetaObject,
                                    &StudentSelector2Controller::staticMetaObject};
    for (int i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles.at(i).toStdString());
        ASSERT_TRUE(press(page, titles.at(i)));
        // The menu is the second screen on the stack, so depth 3 means that a report lies on top
        // of it.
        ASSERT_TRUE(waitUntil([&] { return depth() == 3; }));
        EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), screens[i]->className());
        // The report's screen has the title its menu item reads.
        EXPECT_EQ(navigation->topViewController()->title(), titles.at(i));
        closeTop();
        EXPECT_EQ(home->webView(), page) << "back on the menu as it was";
    }

    // Every item is reached by Tab and read with its name.
    focusPage(page);
    // Each search goes on from where the last one stopped, so the titles have to come in the
    // page's order; `tabTo` gives up after 40 presses.
    for (const QString &title : titles)
        EXPECT_TRUE(tabTo(page, QStringLiteral("BUTTON ") + title)) << title.toStdString();
}

// Checks the ranking in its first form and again after another figure is chosen, each time holding
// the chart against the table, since the chart is hidden from screen readers and the table has to
// say the same.
TEST_F(ReportPages, TheScoreRankingDrawsItsLeadersAsAChartThatReadsAsItsTable)
{
    auto *host = open(new ReportScoreController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("report")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("华信集团 共90人"))) << "88 staff and the two sample users of T01's tree";

    // The ranking by credit, highest first; equal figures share a place.
    EXPECT_EQ(tableHead(page, 0), (QStringList{QStringLiteral("名次"), QStringLiteral("姓名"), QStringLiteral("单位"),
                                               QStringLiteral("岗位"), QStringLiteral("学分")}));
    const QList<QStringList> rows = tableRows(page, 0);
    // Fatal when wrong, because the rows are indexed below, up to the tenth.
    ASSERT_EQ(rows.size(), 90);
    EXPECT_EQ(rows.first().at(0), QStringLiteral("1"));
    EXPECT_EQ(rows.first().at(4), QStringLiteral("105")) << "the last staff member has 18 + 87";
    // Looked up by name, as the place depends on everyone else's figures.
    const auto li = std::find_if(rows.begin(), rows.end(), [](const QStringList &row) { return row.at(1) == QStringLiteral("李雷"); });
    ASSERT_NE(li, rows.end());
    EXPECT_EQ(li->at(4), QStringLiteral("53.5")) << "the credit total of the credit record";
    EXPECT_EQ(li->at(2), QStringLiteral("研发中心"));

    // The chart: drawn by the library, not animated, hidden from readers, a picture of the
    // table's first ten rows.
    QVariantMap chart = chartOf(page, 0);
    EXPECT_TRUE(chart.value(QStringLiteral("library")).toBool());
    EXPECT_EQ(chart.value(QStringLiteral("version")).toString(), QStringLiteral("3.9.1"));
    EXPECT_FALSE(chart.value(QStringLiteral("animation")).toBool());
    EXPECT_TRUE(chart.value(QStringLiteral("hidden")).toBool());
    QStringList leaders;
    // Column 1 holds the name; column 0 is the place, which equal figures share, so it could not
    // tell the people apart.
    for (int i = 0; i < 10; ++i)
        leaders.append(rows.at(i).at(1));
    EXPECT_EQ(chart.value(QStringLiteral("labels")).toStringList(), leaders);
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelector('table caption').innerText")).toString(),
              QStringLiteral("按学分排名"));
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('canvas').length")).toInt(), 1);

    // Another figure ranks again, chart and table alike.
    choose(page, QStringLiteral("排名依据"), QStringLiteral("study_finish_rate"));
    // The caption is the sign that the new ranking has been drawn. Reading the table earlier could
    // still give the rows by credit.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('table caption').innerText === '按学习完成率排名'")));
    EXPECT_EQ(tableHead(page, 0).last(), QStringLiteral("学习完成率"));
    const QList<QStringList> byRate = tableRows(page, 0);
    EXPECT_EQ(byRate.first().at(4), QStringLiteral("99%"));
    chart = chartOf(page, 0);
    EXPECT_EQ(chart.value(QStringLiteral("sets")).toList().first().toMap().value(QStringLiteral("label")).toString(),
              QStringLiteral("学习完成率"));
    EXPECT_EQ(chart.value(QStringLiteral("labels")).toStringList().first(), byRate.first().at(1));
    // Still a single canvas: ranking again must not leave the former chart beside the new one.
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('canvas').length")).toInt(), 1);
}

// Works out the expected counts from the sample people and compares them with the summary line,
// the department table, the chart and the list of members, first for everyone and then for one
// department with those under it.
TEST_F(ReportPages, TheLoginReportCountsWhoLoggedInDepartmentByDepartment)
{
    auto *host = open(new ReportLoginController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("report")));
    // The tenant's organisation as the world has it: a sample user has logged in, a colleague
    // as the world says.
    const QString tenant = SamplePeople::tenantOf(SamplePeople::kLi);
    // Someone counts as logged in when the server's state knows the id as a user, or else when the
    // sample data says so.
    const auto loggedIn = [this](const SamplePerson *person) { return server().state().userById(person->id) || person->loggedIn; };
    // Gives the logged in first and the others second: five people of whom three have logged in
    // give {3, 2}. Both callers unpack it in that order.
    const auto summary = [&loggedIn](const QList<const SamplePerson *> &people) {
        const qsizetype logged = std::count_if(people.begin(), people.end(), loggedIn);
        return std::pair<qsizetype, qsizetype>{logged, people.size() - logged};
    };
    const QList<const SamplePerson *> everyone = SamplePeople::ofTenant(tenant);
    const auto [allLogged, allNot] = summary(everyone);
    ASSERT_GT(allNot, 0) << "the world has people who never logged in";
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("共%1人，已登录%2人，未登录%3人").arg(everyone.size()).arg(allLogged).arg(allNot)))
        << shownText(page).toStdString();

    choose(page, QStringLiteral("单位"), QStringLiteral("10"));
    QList<QStringList> departmentRows;
    QStringList departmentNames;
    QVariantList notLoggedIn;
    qsizetype treeLogged = 0;
    qsizetype treeNot = 0;
    // The tree holds the chosen department as well as those under it. Each department's own people
    // are counted once, so the rows add up to the totals of the summary line.
    for (const qint64 id : SamplePeople::departmentTree(tenant, 10)) {
        const auto [logged, never] = summary(SamplePeople::inDepartment(tenant, id));
        const QString name = SamplePeople::department(tenant, id)->name;
        departmentRows.append({name, QString::number(logged + never), QString::number(logged), QString::number(never)});
        departmentNames.append(name);
        notLoggedIn.append(int(never));
        treeLogged += logged;
        treeNot += never;
    }
    // Waits for the totals of the chosen tree, because the table and the chart still show everyone
    // until the page has redrawn.
    ASSERT_TRUE(waitForText(page, QStringLiteral("共%1人，已登录%2人，未登录%3人").arg(treeLogged + treeNot).arg(treeLogged).arg(treeNot)));
    EXPECT_EQ(tableRows(page, 0), departmentRows);
    const QVariantMap chart = chartOf(page, 0);
    EXPECT_EQ(chart.value(QStringLiteral("labels")).toStringList(), departmentNames);
    const QVariantList sets = chart.value(QStringLiteral("sets")).toList();
    // Fatal when wrong, since both sets are indexed next: logged in first, not logged in second.
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets.at(0).toMap().value(QStringLiteral("label")).toString(), QStringLiteral("已登录"));
    EXPECT_EQ(sets.at(1).toMap().value(QStringLiteral("data")).toList(), notLoggedIn);

    // Each member with the latest login as the login tree shows it, or "未登录".
    const QList<QStringList> people = tableRows(page, 1);
    // The second table has one row for each person counted above, which also makes `people.at(0)`
    // valid.
    ASSERT_EQ(people.size(), treeLogged + treeNot);
    const SamplePerson *first = SamplePeople::inDepartment(tenant, 10).first();
    EXPECT_EQ(people.at(0).mid(0, 2), (QStringList{first->name, QStringLiteral("研发中心")}));
    // Compares two truth values, so the check holds whether or not the first person has logged in.
    EXPECT_EQ(people.at(0).at(3) == QStringLiteral("未登录"), !loggedIn(first));
    EXPECT_EQ(std::count_if(people.begin(), people.end(), [](const QStringList &row) { return row.at(3) == QStringLiteral("未登录"); }), treeNot);
    QStringList asked;
    for (const DevServer::Received &request : server().received()) {
        if (request.path == QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo"))
            asked.append(QUrlQuery(request.query).queryItemValue(QStringLiteral("department_id")));
    }
    // The departments under 10 have to be asked for by their own ids; asking for 10 alone would
    // not be enough.
    EXPECT_TRUE(asked.contains(QStringLiteral("101")) && asked.contains(QStringLiteral("102")));
}

TEST_F(ReportPages, TheOnlineReportAddsUpTheUploadedPiecesOfEachDay)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Today's time in two pieces, as a second upload after the day's first sends it.
    server().state().onlineTime[10001] = QJsonArray{
        QJsonObject{{QStringLiteral("statistics_date"), today}, {QStringLiteral("online_time"), 600}},
        QJsonObject{{QStringLiteral("statistics_date"), today}, {QStringLiteral("online_time"), 125}}};
    auto *host = open(new ReportOnlineController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("report")));
    const QList<QStringList> days = tableRows(page, 0);
    // Two pieces with the same date must become one row; listed singly they would make eight.
    ASSERT_EQ(days.size(), 7) << "the six earlier days and today";
    // 600 + 125 = 725 seconds, which is 12 minutes and 5 seconds.
    EXPECT_EQ(days.last(), (QStringList{today, QStringLiteral("12分5秒")}));
    // Zero minutes are still written once there are hours: 3605 seconds read 1小时0分5秒.
    EXPECT_EQ(days.at(3).at(1), QStringLiteral("1小时0分5秒"));
    const QString shown = shownText(page);
    // 13505 seconds in all, of which today's 725 are a part; the six earlier days bring the other
    // 12780.
    EXPECT_TRUE(shown.contains(QStringLiteral("3小时45分5秒"))) << "the total";
    EXPECT_TRUE(shown.contains(QStringLiteral("7天")));
    const QVariantMap chart = chartOf(page, 0);
    EXPECT_EQ(chart.value(QStringLiteral("labels")).toStringList().last(), today);
    // The chart counts in minutes with one decimal: 725 / 60 = 12.083…, drawn as 12.1.
    EXPECT_DOUBLE_EQ(chart.value(QStringLiteral("sets")).toList().first().toMap().value(QStringLiteral("data")).toList().last().toDouble(), 12.1);
}

TEST_F(ReportPages, AFailedLoadSaysSoAndLoadsAgain)
{
    // Set before the screen opens, so that its very first load fails.
    faults().setFault(QStringLiteral("statistics/loginStatistics/get"), CourseDevData::FaultKind::ServerError);
    auto *host = open(new ReportOnlineController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("error")));
    EXPECT_TRUE(hasButton(page, QStringLiteral("重新加载")));
    // The fault has to go before the button is pressed, or the second load would fail as well.
    faults().clearFaults();
    ASSERT_TRUE(press(page, QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("report")));
    // Six and not seven: the fixture has removed today's pieces, so only the earlier days are
    // left.
    EXPECT_EQ(tableRows(page, 0).size(), 6);
}

// The first opening, with everything working, leaves a ranking behind. The second is offline and
// its request fails, and the page has to go on showing the kept one.
TEST_F(ReportPages, OfflineTheKeptRankingStaysWhenTheFreshOneFails)
{
    auto *first = open(new ReportScoreController);
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("report")));
    closeTop();

    AppConfig::sharedConfig()->setIsReachAble(false);
    // The offline flag does not keep the page from asking, as the count below shows; this fault is
    // what makes the answer fail.
    faults().setFault(QStringLiteral("report/get/staffStudyStatics"), CourseDevData::FaultKind::ServerError);
    auto *again = open(new ReportScoreController);
    WebView *page = again->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("report")));
    // This element appears when the kept ranking is all there is, so waiting for it makes sure the
    // fresh load has already failed before the checks below.
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.getElementById('kit-stale')")));
    // One request for each opening: the kept ranking does not replace the attempt to get a fresh
    // one.
    EXPECT_EQ(trainingCount(QStringLiteral("report/get/staffStudyStatics")), 2);
    EXPECT_EQ(screenOf(page), QStringLiteral("report"));
    EXPECT_EQ(tableRows(page, 0).size(), 90);
    // The button belongs to the error screen, which must not take the place of a ranking that can
    // still be read.
    EXPECT_FALSE(hasButton(page, QStringLiteral("重新加载")));
}
