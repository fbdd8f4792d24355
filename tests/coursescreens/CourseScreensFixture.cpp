/*
 * Prepares and clears the surroundings of a course screen test and gives it the means to show
 * screens, move time and look at requests. SetUp() builds the session first and the stage last;
 * TearDown() takes the stage down before the session. The navigation stack appears with the first
 * show(), so back() needs an earlier show(). The request helpers look only at what the test server
 * received for the training service.
 */
#include "CourseScreensFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseWareManager.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"

void CourseScreensTest::SetUp()
{
    SessionTest::SetUp();
    CourseManager::dropShared();
    CourseWareManager::dropShared();
    AppConfig::sharedConfig()->setIsReachAble(true);
    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    m_stage = std::make_unique<ControllerTest::Stage>();
}

void CourseScreensTest::TearDown()
{
    // Alerts go while the window still exists. The navigation pointer is then only forgotten, not
    // deleted, and the faults are cleared before the session ends, because data() needs its
    // server.
    closeAlerts();
    m_stage.reset();
    m_navigation = nullptr;
    CourseManager::dropShared();
    CourseWareManager::dropShared();
    data().clearFaults();
    AppConfig::sharedConfig()->setIsReachAble(true);
    SessionTest::TearDown();
}

CourseDevData &CourseScreensTest::data()
{
    return CourseDevData::of(server());
}

// Waits for either callback. A failed request also counts as done and leaves the result null, so
// callers have to check it.
CourseModel::Ptr CourseScreensTest::fetchCourse(qint64 courseId)
{
    CourseModel::Ptr course;
    bool done = false;
    CourseManager::shareCourseManager()->fetchCourseInfoWithId(
        QString::number(courseId),
        [&](RequestOperation *, const ResponseObject &answer) {
            course = answer.as<CourseModel>();
            done = true;
        },
        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    return course;
}

void CourseScreensTest::show(ViewController *screen)
{
    if (!m_navigation) {
        m_navigation = new NavigationController(screen);
        m_stage->setRoot(m_navigation);
    } else {
        m_navigation->pushViewController(screen, true);
    }
    m_stage->settle();
}

void CourseScreensTest::back()
{
    m_navigation->popViewControllerAnimated(true);
    m_stage->settle();
}

void CourseScreensTest::tick(double seconds)
{
    // Steps of 0.25 are whole: tick(1) makes four, tick(0.3) makes two and so moves 0.5. The small
    // margin keeps rounding from adding a step.
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.25)
        m_stage->clock().advance(0.25);
}

void CourseScreensTest::closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}

int CourseScreensTest::trainingCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QUrlQuery CourseScreensTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

TableViewCell *CourseScreensTest::cellAt(TableView *table, int section, int row)
{
    // The table has cells just for rows in view, so the row is scrolled in and laid out before its
    // cell is asked for.
    table->scrollToRow(IndexPath{section, row}, TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    return table->cellForRow(IndexPath{section, row});
}

void CourseScreensTest::savePicture(const QString &name)
{
    m_stage->settle();
    m_stage->window()->screenshot().save(UiTest::screenFile(name));
}

bool CourseScreensTest::showsText(View *view, const QString &text)
{
    if (!view)
        return false;
    if (const auto *label = qobject_cast<Label *>(view); label && label->text() == text)
        return true;
    for (View *child : view->subviews()) {
        if (showsText(child, text))
            return true;
    }
    return false;
}
