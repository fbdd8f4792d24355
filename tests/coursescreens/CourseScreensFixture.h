#pragma once

#include "common/SessionFixture.h"

#include "course/data/records/CourseModel.h"
#include "endpoints/CourseDevData.h"
#include "platform/controllers/ControllerTestSupport.h"

#include <QUrlQuery>

#include <memory>

class NavigationController;
class TableView;
class TableViewCell;
class View;
class ViewController;

// A course screen test: a fresh session on the in-process back end with fresh course data, no
// course manager in memory, the network reachable, li logged in, and a window on a manual
// clock holding a navigation stack.
class CourseScreensTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CourseDevData &data();
    // The course's detail record from the service.
    CourseModel::Ptr fetchCourse(qint64 courseId);
    // Pushes the screen onto the stack (made with it for the first) and lets it settle.
    void show(ViewController *screen);
    void back();
    NavigationController *navigation() const { return m_navigation; }
    ControllerTest::Stage &stage() { return *m_stage; }
    // Moves the clock on by small steps, so that timers fire once per second passed.
    void tick(double seconds);
    void closeAlerts();

    int trainingCount(const QString &path) const;
    QUrlQuery lastQuery(const QString &path) const;

    // Whether a label under the view shows the text.
    static bool showsText(View *view, const QString &text);
    // The cell on screen for the row, scrolling to it first.
    static TableViewCell *cellAt(TableView *table, int section, int row);
    void savePicture(const QString &name);

private:
    std::unique_ptr<ControllerTest::Stage> m_stage;
    NavigationController *m_navigation = nullptr;
};
