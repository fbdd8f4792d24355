/*
 * Tests the credit list, the grade history and the rule 21 record of logged-in users against a
 * development server. The screens read from shared managers that outlive a screen, so the tests
 * look at both: the rows on the screen, and whether logging out empties the managers. Answers
 * arrive later and are awaited with waitUntil. Where a failed load leaves the rows as they were,
 * the count of requests received shows that it took place.
 */
#include "LearningFixture.h"

#include "DevServer.h"
#include "core/net/ResponseObject.h"
#include "endpoints/CourseDevData.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "report/data/HistoryGradeManager.h"
#include "report/data/MyCreditManager.h"
#include "report/data/Rule21InfoModel.h"
#include "report/data/Rule21Manager.h"
#include "report/screens/CreditCell.h"
#include "report/screens/HistoryGradeCell.h"
#include "report/screens/HistoryGradeController.h"
#include "report/screens/MyCreditController.h"
#include "report/screens/MyCreditHeaderController.h"
#include "toolkit/color/AppColor.h"

#include <gtest/gtest.h>

namespace {

class CreditsGrades : public LearningTest
{
protected:
    void SetUp() override
    {
        LearningTest::SetUp();
        // The managers are single shared objects, so rows loaded by an earlier test would still be
        // there and could satisfy a wait before the service has answered.
        MyCreditManager::shareInstance()->credits.clear();
        HistoryGradeManager::shareInstance()->historyGrades.clear();
        HistoryGradeManager::shareInstance()->hasMoreGrades = false;
    }

    // Turns the callback request into a plain return value by waiting for either callback. A
    // failure also ends the wait but leaves the record null, so callers check it first.
    std::shared_ptr<Rule21InfoModel> rule21()
    {
        std::shared_ptr<Rule21InfoModel> record;
        bool done = false;
        Rule21Manager::shareInstance()->fetchRule21Info(
            [&](RequestOperation *, const ResponseObject &answer) {
                record = answer.as<Rule21InfoModel>();
                done = true;
            },
            [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return record;
    }

    // Grade pages the service was asked for after `count` results.
    int pagesAfter(int count) const
    {
        int pages = 0;
        // Only requests that reached the service are listed here, so a page answered from the
        // cache would not be counted.
        for (const DevServer::Received &request : testServer().received()) {
            if (request.path == QStringLiteral("historyGrade/get")
                && QUrlQuery(request.query).queryItemValue(QStringLiteral("last_item_id")) == QString::number(count))
                ++pages;
        }
        return pages;
    }

    ControllerTest::Stage stage;
};

} // namespace

TEST_F(CreditsGrades, CreditRowsShowPassedAndFailedCoursesAndTheTotal)
{
    auto *screen = MyCreditController::loadFromSB();
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    TableView *table = screen->tableView();
    // 李雷's courses of this year, passed and failed, and the earlier years' he passed.
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 33; }));
    stage.settle();
    EXPECT_EQ(screen->headerController()->lblTotal()->text(), QStringLiteral("53"));

    struct Row
    {
        int row;
        QString credit;
        QString colour;
        bool timeShown;
    };
    const QList<Row> rows{{1, QStringLiteral("+1"), QStringLiteral("#5cb225"), true},
                          {4, QStringLiteral("+1"), QStringLiteral("#5cb225"), true},
                          {5, QStringLiteral("未通过"), QStringLiteral("#f06c14"), false}};
    // Rows 1 and 4 are passed courses, with green points and a time; row 5 is a failed one, with
    // an orange text in place of the points and no time.
    for (const Row &expected : rows) {
        SCOPED_TRACE(expected.row);
        auto *cell = qobject_cast<CreditCell *>(table->cellForRow(IndexPath{0, expected.row}));
        ASSERT_TRUE(cell);
        // Lays the cell out at once, so that whatever it sets during layout can be read on the
        // next lines.
        cell->layoutSubviews();
        EXPECT_EQ(cell->lblCredit()->text(), expected.credit);
        EXPECT_EQ(cell->lblCredit()->textColor(), AppColor::colorWithHexString(expected.colour));
        EXPECT_EQ(!cell->lblTime()->isHidden(), expected.timeShown);
    }
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("my_credits.png")));

    // A failed load is silent and keeps the rows.
    CourseDevData::of(server()).setFault(QStringLiteral("myCredit/get"), CourseDevData::FaultKind::ServerError);
    screen->loadData();
    // The first request came from opening the screen and the second from loadData. The rows cannot
    // show that the second took place, since they must stay the same.
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("myCredit/get")) >= 2; }));
    stage.settle();
    EXPECT_EQ(table->numberOfRows(0), 33);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0);
}

TEST_F(CreditsGrades, AnotherUserNeverSeesTheRowsAndAnAnswerWithoutDetailsIsEmpty)
{
    bool done = false;
    // No failure callback is given, so a failed request leaves done false and shows up as a wait
    // that runs out.
    MyCreditManager::shareInstance()->fetchMyCreditInfo([&](const auto &) { done = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(MyCreditManager::shareInstance()->credits.size(), 33);
    // The record keeps half points; a credit read as a whole number would fail here.
    EXPECT_DOUBLE_EQ(MyCreditManager::shareInstance()->credits.at(2)->credit, 2.5);

    logout(li);
    // Checked right after the logout without waiting: the rows must be gone before the next user
    // can open the screen.
    EXPECT_TRUE(MyCreditManager::shareInstance()->credits.isEmpty());
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    // He has no result in a course with credit: his answer holds a total of 0 and no "details".
    // The header's own "0" is marked first, so that the answer's is seen to come.
    auto *screen = MyCreditController::loadFromSB();
    stage.setRoot(new NavigationController(screen));
    screen->headerController()->lblTotal()->setText(QStringLiteral("-"));
    ASSERT_TRUE(waitUntil([&] { return screen->headerController()->lblTotal()->text() == QStringLiteral("0"); }));
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
}

TEST_F(CreditsGrades, GradesPageFifteenAtATimeAfterTheCountLoaded)
{
    // A service may send a result without its course's name: the second empty, the third blank.
    // Thirty-three of li's results, the first scored 60.6.
    QJsonArray &grades = learning().gradesOf(server(), 10001);
    ASSERT_GE(grades.size(), 33);
    // 33 results give two full pages of 15 and a last one of 3, so both kinds of page occur.
    while (grades.size() > 33)
        grades.removeLast();
    // Reading an element of a QJsonArray gives a copy, so the changed object has to be put back
    // with replace.
    QJsonObject scored = grades.at(0).toObject();
    scored.insert(QStringLiteral("score"), 60.6);
    grades.replace(0, scored);
    const QString firstName = scored.value(QStringLiteral("course_name")).toString();
    for (const auto &[row, name] : {std::pair{1, QString()}, std::pair{2, QStringLiteral("  \n")}}) {
        QJsonObject grade = grades.at(row).toObject();
        grade.insert(QStringLiteral("course_name"), name);
        grades.replace(row, grade);
    }
    auto *screen = HistoryGradeController::loadFromSB();
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    TableView *table = screen->tableView();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 15; }));
    // Despite its name, the parameter carries the number of results already loaded: 0, then 15,
    // then 30.
    EXPECT_EQ(lastQuery(QStringLiteral("historyGrade/get")).queryItemValue(QStringLiteral("last_item_id")), "0");
    EXPECT_EQ(lastQuery(QStringLiteral("historyGrade/get")).queryItemValue(QStringLiteral("page_count")), "15");
    ASSERT_TRUE(ScrollViewRefresh::footer(table)) << "a full page installs the load-more footer";

    // Course lines: a name between 《》, none for a blank name; scores cut to whole points.
    const QList<std::pair<int, QString>> names{{0, QStringLiteral("《%1》").arg(firstName)}, {1, QString()}, {2, QString()}};
    for (const auto &[row, text] : names) {
        auto *cell = qobject_cast<HistoryGradeCell *>(table->cellForRow(IndexPath{0, row}));
        ASSERT_TRUE(cell);
        cell->layoutSubviews();
        EXPECT_EQ(cell->lblCourseName()->text(), text) << row;
    }
    auto *first = qobject_cast<HistoryGradeCell *>(table->cellForRow(IndexPath{0, 0}));
    EXPECT_EQ(first->lblScore()->text(), QStringLiteral("得分：60分")) << "60.6 is cut";
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("grade_history.png")));

    // A failed next page changes nothing and asks after the same count again.
    CourseDevData::of(server()).setFault(QStringLiteral("historyGrade/get"), CourseDevData::FaultKind::ServerError);
    const int asked = trainingCount(QStringLiteral("historyGrade/get"));
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("historyGrade/get")) > asked; }));
    // The request has been received, but its answer may still be waiting in the event queue; this
    // gives the screen a chance to handle it before the rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->numberOfRows(0), 15);
    CourseDevData::of(server()).clearFaults();
    ASSERT_TRUE(waitUntil([&] {
        // Triggered anew at each poll, because the footer may still be busy with the failed load
        // and a single trigger could be lost.
        ScrollViewRefresh::footer(table)->trigger();
        return table->numberOfRows(0) == 30;
    }));
    EXPECT_EQ(lastQuery(QStringLiteral("historyGrade/get")).queryItemValue(QStringLiteral("last_item_id")), "15");
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 33; }));
    EXPECT_EQ(lastQuery(QStringLiteral("historyGrade/get")).queryItemValue(QStringLiteral("last_item_id")), "30");
    EXPECT_FALSE(ScrollViewRefresh::footer(table)) << "a short page is the last";

    // Pulling down starts again; a next page is never answered from the cache.
    const int secondPages = pagesAfter(15);
    ScrollViewRefresh::header(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 15; }));
    ScrollViewRefresh::footer(table)->trigger();
    ASSERT_TRUE(waitUntil([&] { return table->numberOfRows(0) == 30; }));
    // Exactly one more request after 15 results reached the service, although the same page had
    // been answered before.
    EXPECT_EQ(pagesAfter(15), secondPages + 1);

    logout(li);
    EXPECT_TRUE(HistoryGradeManager::shareInstance()->historyGrades.isEmpty());
}

// The second user has no grades, so the list must show its hint and no footer, as there is no
// further page to ask for.
TEST_F(CreditsGrades, AnEmptyGradeHistorySaysSo)
{
    logout(li);
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    auto *screen = HistoryGradeController::loadFromSB();
    stage.setRoot(new NavigationController(screen));
    stage.settle();
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("historyGrade/get")) > 0; }));
    bool hinted = false;
    ASSERT_TRUE(waitUntil([&] {
        // The hint is looked for among all labels inside the table, so the test does not depend on
        // which view holds it. The search is repeated because the label appears only after the
        // answer was handled.
        for (Label *label : screen->tableView()->findChildren<Label *>())
            hinted = hinted || label->text() == QStringLiteral("暂时没有内容");
        return hinted;
    }));
    EXPECT_FALSE(ScrollViewRefresh::footer(screen->tableView()));
}

// Reads the record for three users, each with a different answer: a full one, one with a
// misleading extra key, and one without the values.
TEST_F(CreditsGrades, TheRule21RecordReadsItsOwnKeysAndIsNeverCached)
{
    const auto record = rule21();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->coin.toInt(), 5);
    EXPECT_EQ(record->experience.toInt(), 10);
    EXPECT_EQ(record->exerciseCount.toInt(), 10);
    EXPECT_FALSE(record->isFinish.toBool());
    ASSERT_TRUE(rule21());
    EXPECT_EQ(trainingCount(QStringLiteral("learnRule/get")), 2) << "every call reaches the service";

    logout(li);
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    const auto other = rule21();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->experience.toInt(), 8) << "\"Empiric\" counts, \"experience\" does not";
    EXPECT_TRUE(other->isFinish.toBool());
    // The fixture has no member for this user as it has li for the first, so the current user is
    // taken.
    logout(UserModel::currentUser());

    loggedIn(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), true);
    const auto sparse = rule21();
    ASSERT_TRUE(sparse);
    // Values that were not sent stay invalid QVariants, which keeps them apart from a real 0.
    EXPECT_FALSE(sparse->coin.isValid());
    EXPECT_FALSE(sparse->experience.isValid());
    EXPECT_FALSE(sparse->exerciseCount.isValid());
}
