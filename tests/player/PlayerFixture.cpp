/*
 * Sets up the stage for player tests: a fake media backend under a navigation stack whose bottom
 * screen is a plain controller. A test usually fetches a course with courseWithChapters, passes it
 * to openBrowser with a node id, then reads the running processor or answers alerts. The browser
 * opened last is held in m_browser, which processor() relies on.
 */
#include "PlayerFixture.h"

#include "common/TestSupport.h"
#include "course/data/records/CourseModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/media/FakeMediaBackend.h"
#include "platform/ui/Button.h"
#include "player/screens/EBCatalogViewController.h"
#include "player/screens/ElearningBrowserController.h"
#include "player/screens/VisualUnitProcessor.h"

void PlayerTest::SetUp()
{
    CourseScreensTest::SetUp();
    FakeMediaBackend::install();
    show(new ViewController);
}

void PlayerTest::TearDown()
{
    // Undoes SetUp in reverse, so the fake backend goes before the base fixture is torn down.
    FakeMediaBackend::uninstall();
    CourseScreensTest::TearDown();
}

CourseModel::Ptr PlayerTest::courseWithChapters(qint64 courseId)
{
    CourseModel::Ptr course = fetchCourse(courseId);
    if (!course)
        return nullptr;
    bool done = false;
    // Success and failure both set the flag, so a failed request also ends the wait, and the
    // course is still returned.
    course->fetchCourseChapterOnSuc([&](RequestOperation *, const ResponseObject &) { done = true; },
                                    [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    course->processCourseWareStatus();
    return course;
}

CourseWareModel::Ptr PlayerTest::wareOf(const CourseModel::Ptr &course, const QString &nodeId) const
{
    for (const CourseWareModel::Ptr &ware : course->courseWaresInOrder()) {
        if (ware->node_id == nodeId)
            return ware;
    }
    return nullptr;
}

ElearningBrowserController *PlayerTest::openBrowser(const CourseModel::Ptr &course, const QString &nodeId)
{
    auto *browser = new ElearningBrowserController;
    browser->setCourse(course);
    auto *catalog = EBCatalogViewController::loadFromSB();
    catalog->setCourse(course);
    catalog->setTitle(course->course_name);
    browser->setCatalogController(catalog);
    // An unknown node id makes wareOf return null, and that null is passed on here.
    browser->processCourseWare(wareOf(course, nodeId));
    show(browser);
    m_browser = browser;
    return browser;
}

VisualUnitProcessor *PlayerTest::processor() const
{
    // Null before openBrowser, once the browser is destroyed (m_browser is a QPointer), or when
    // the current processor is of another type.
    return m_browser ? qobject_cast<VisualUnitProcessor *>(m_browser->currentProcessor()) : nullptr;
}

AlertView *PlayerTest::alertSaying(const QString &text)
{
    for (AlertView *alert : AlertView::visibleAlerts()) {
        if (alert->title() == text || alert->message() == text)
            return alert;
    }
    return nullptr;
}

void PlayerTest::press(AlertView *alert, const QString &buttonTitle)
{
    for (int i = 0; i < alert->numberOfButtons(); ++i) {
        if (alert->buttonTitleAtIndex(i) == buttonTitle) {
            alert->buttonAtIndex(i)->activate();
            // With duplicate titles just the first button is pressed.
            return;
        }
    }
    // Records a failure without stopping the test.
    ADD_FAILURE() << "no button " << buttonTitle.toStdString();
}

bool PlayerTest::waitForReads(int count)
{
    return waitUntil([&] { return trainingCount(QStringLiteral("chapter/node/read")) >= count; });
}
