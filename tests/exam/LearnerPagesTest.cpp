#include "PageFixture.h"
#include "PageSupport.h"

#include "DevServer.h"
#include "DevState.h"
#include "core/config/AppConfig.h"
#include "exam/screens/RankingController.h"
#include "exam/screens/TrainMapController.h"
#include "exam/screens/UserCreditController.h"
#include "platform/ui/Label.h"
#include "platform/web/WebView.h"
#include "report/screens/MyCreditController.h"
#include "report/screens/MyCreditHeaderController.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

using namespace ExamPage;

// The learner's own pages: the credit record, the learning tracking among colleagues and the
// learning map of the post.
namespace {

class LearnerPages : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        server().state().onlineTime.remove(10001);
    }
};

QStringList texts(WebView *page, const QString &selector)
{
    return runScript(page, QStringLiteral("Array.from(document.querySelectorAll(%1)).map(n => n.innerText)").arg(literal(selector)))
        .toStringList();
}

} // namespace

TEST_F(LearnerPages, TheCreditRecordShowsTheTotalOfMyCreditsAndEachCourse)
{
    auto *host = open(new UserCreditController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("credit")));
    // A total of 53.5 is written whole, as the native credit screen writes it.
    EXPECT_EQ(texts(page, QStringLiteral(".credit-total-value")), QStringList{QStringLiteral("53")});
    const QVariantList rows = runScript(page, QStringLiteral(
        "Array.from(document.querySelectorAll('.credit-row')).map(r => ({text: Array.from(r.children).map(c => c.innerText), "
        "colour: getComputedStyle(r.querySelector('.credit-value')).color}))")).toList();
    // Every course li passed or failed, this year's and the earlier years', newest first.
    ASSERT_EQ(rows.size(), 33);
    const auto daysAgo = [](int days) { return SampleCalendar::today().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); };
    const struct
    {
        int row;
        QStringList text;
        QString colour;
    } expected[] = {
        // 1.5 credits, cut to a whole number.
        {0, {QStringLiteral("战略规划入门"), daysAgo(3), QStringLiteral("+1")}, QStringLiteral("rgb(92, 178, 37)")},
        {2, {QStringLiteral("辅导与反馈"), daysAgo(7), QStringLiteral("+2")}, QStringLiteral("rgb(92, 178, 37)")},
        // Not passed: no time, and no credit.
        {5, {QStringLiteral("数据分析思维"), QStringLiteral("未通过")}, QStringLiteral("rgb(240, 108, 20)")},
    };
    for (const auto &row : expected) {
        EXPECT_EQ(rows.at(row.row).toMap().value(QStringLiteral("text")).toStringList(), row.text) << row.row;
        EXPECT_EQ(rows.at(row.row).toMap().value(QStringLiteral("colour")).toString(), row.colour) << row.row;
    }

    // "我的学分" shows the same total.
    auto *mine = open(MyCreditController::loadFromSB());
    ASSERT_TRUE(waitUntil([&] { return mine->headerController()->lblTotal()->text() == QStringLiteral("53"); }));
}

TEST_F(LearnerPages, OfflineTheKeptCreditsStayWhenTheFreshOnesFail)
{
    auto *first = open(new UserCreditController);
    ASSERT_TRUE(waitForScreen(first->webView(), QStringLiteral("credit")));
    closeTop();

    AppConfig::sharedConfig()->setIsReachAble(false);
    faults().setFault(QStringLiteral("myCredit/get"), CourseDevData::FaultKind::ServerError);
    auto *again = open(new UserCreditController);
    WebView *page = again->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("credit")));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("!!document.getElementById('kit-stale')")));
    EXPECT_EQ(trainingCount(QStringLiteral("myCredit/get")), 2);
    EXPECT_EQ(texts(page, QStringLiteral(".credit-row")).size(), 33);
    EXPECT_FALSE(hasButton(page, QStringLiteral("重新加载")));

    // The network up but the service out of reach (down, its connection refused): the kept
    // credits again, said to be a saved copy.
    AppConfig::sharedConfig()->setIsReachAble(true);
    closeTop();
    faults().setFault(QStringLiteral("myCredit/get"), CourseDevData::FaultKind::Drop);
    auto *unreachable = open(new UserCreditController);
    ASSERT_TRUE(waitForScreen(unreachable->webView(), QStringLiteral("credit")));
    ASSERT_TRUE(waitForScript(unreachable->webView(), QStringLiteral("!!document.getElementById('kit-stale')")));
    EXPECT_TRUE(shownText(unreachable->webView()).contains(QStringLiteral("网络不可用，当前显示的是之前保存的内容")));
    EXPECT_EQ(texts(unreachable->webView(), QStringLiteral(".credit-row")).size(), 33);

    // Online, a failure of the service's own says so and offers to load again.
    faults().setFault(QStringLiteral("myCredit/get"), CourseDevData::FaultKind::ServerError);
    closeTop();
    auto *failing = open(new UserCreditController);
    ASSERT_TRUE(waitForScreen(failing->webView(), QStringLiteral("error")));
    faults().clearFaults();
    ASSERT_TRUE(press(failing->webView(), QStringLiteral("重新加载")));
    ASSERT_TRUE(waitForScreen(failing->webView(), QStringLiteral("credit")));
}

TEST_F(LearnerPages, TheTrackingPlacesTheLearnerAmongTheColleaguesOfTheDepartment)
{
    auto *host = open(new RankingController);
    WebView *page = host->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("rank")));
    const QString shown = shownText(page);
    // The department's colleagues as the world has them: each row of a ranking one of them,
    // the learner placed after those with more and beside those with as much.
    const auto tableRows = [page] {
        QList<QStringList> rows;
        for (const QVariant &row : runScript(page, QStringLiteral(
                 "Array.from(document.querySelector('table').tBodies[0].rows).map(r => Array.from(r.cells).map(c => c.innerText))")).toList())
            rows.append(row.toStringList());
        return rows;
    };
    const auto placeOfMe = [](const QList<QStringList> &rows) {
        QString mine;
        for (const QStringList &row : rows) {
            if (row.at(1) == QStringLiteral("李雷（我）"))
                mine = row.last();
        }
        int place = 1;
        for (const QStringList &row : rows) {
            if (row.last().toDouble() > mine.toDouble())
                ++place;
        }
        return std::pair<QString, int>{mine, place};
    };
    const QList<QStringList> byCredit = tableRows();
    EXPECT_TRUE(shown.contains(QStringLiteral("研发中心 共%1人").arg(byCredit.size()))) << shown.toStdString();
    const auto [credit, creditPlace] = placeOfMe(byCredit);
    EXPECT_EQ(credit, QStringLiteral("53.5")) << "the credit total of the credit record";
    EXPECT_TRUE(shown.contains(QStringLiteral("%1，第%2名").arg(credit).arg(creditPlace))) << shown.toStdString();
    // The online time is what the uploads recorded: 12780 seconds before today.
    EXPECT_TRUE(shown.contains(QStringLiteral("213分钟，第")));

    runScript(page, QStringLiteral("(() => { const s = document.querySelector('select'); s.value = 'level';"
                                   " s.dispatchEvent(new Event('change')); return true; })()"));
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelector('table caption').innerText === '按等级排名'")));
    const QList<QStringList> byLevel = tableRows();
    ASSERT_EQ(byLevel.size(), byCredit.size());
    const auto [level, levelPlace] = placeOfMe(byLevel);
    EXPECT_TRUE(shown.contains(QStringLiteral("%1，第%2名").arg(level).arg(levelPlace))) << shown.toStdString();
    // Those of the learner's level share the learner's place.
    for (const QStringList &row : byLevel) {
        if (row.last() == level)
            EXPECT_EQ(row.first(), QString::number(levelPlace)) << row.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(runScript(page, QStringLiteral("document.querySelectorAll('tr.is-me').length")).toInt(), 1);
    // The ranking's rows are Tab stops, each read as its cells under their heads.
    focusPage(page);
    EXPECT_TRUE(tabTo(page, QStringLiteral("TR 名次 1，姓名 "), false, 60)) << focused(page).toStdString();
    key(page, Qt::Key_Tab);
    EXPECT_TRUE(waitForFocus(page, QStringLiteral("TR 名次 "))) << focused(page).toStdString();
    EXPECT_TRUE(runScript(page, QStringLiteral("LumoraReport.charts[0].data.labels.includes('李雷（我）')")).toBool());
}

TEST_F(LearnerPages, TheMapShowsThePostsCoursesUnderTheHostsCaptions)
{
    user->post_name_tab = QStringLiteral("岗位名称");
    user->position_name_tab = QString();
    auto *host = open(new TrainMapController);
    WebView *first = host->webView();
    ASSERT_TRUE(waitForScreen(first, QStringLiteral("map")));
    EXPECT_EQ(runScript(first, QStringLiteral("LumoraKit.page.startData")).toMap(),
              (QVariantMap{{QStringLiteral("post"), QStringLiteral("岗位名称")}})) << "no position, no key";
    // The position's caption falls back to the app's own.
    EXPECT_EQ(texts(first, QStringLiteral(".kit-facts dt")), (QStringList{QStringLiteral("岗位名称"), QStringLiteral("职位")}));
    EXPECT_EQ(texts(first, QStringLiteral(".kit-facts dd")), (QStringList{QStringLiteral("工程师"), QStringLiteral("职员")}));
    EXPECT_TRUE(shownText(first).contains(QStringLiteral("已学2门，共6门")));
    EXPECT_EQ(texts(first, QStringLiteral(".map-step-status")),
              (QStringList{QStringLiteral("已学"), QStringLiteral("已学"), QStringLiteral("在学"), QStringLiteral("未学"),
                           QStringLiteral("未学"), QStringLiteral("未学")}));
    EXPECT_EQ(texts(first, QStringLiteral(".map-step-name")).first(), QStringLiteral("商务写作入门"));
    // The page's host is named by the page: what takes the keyboard for it is never unnamed.
    QWidget *keys = first->pageWidget()->focusProxy();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->accessibleName(), QStringLiteral("学习地图"));
    EXPECT_EQ(first->pageWidget()->accessibleName(), QStringLiteral("学习地图"));
    // Each step is a Tab stop, read as one line.
    focusPage(first);
    EXPECT_TRUE(tabTo(first, QStringLiteral("LI 第1步 商务写作入门 已学"))) << focused(first).toStdString();
    key(first, Qt::Key_Tab);
    EXPECT_TRUE(waitForFocus(first, QStringLiteral("LI 第2步 "))) << focused(first).toStdString();

}
