#pragma once

#include "CourseScreensFixture.h"

#include <QPointer>

class AlertView;
class ElearningBrowserController;
class VisualUnitProcessor;

// A course browser test: the course screens' stage, a fake media player, and a browser
// pushed over a plain screen the way the course detail opens it.
class PlayerTest : public CourseScreensTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr qint64 kUser = 10001;

    // The course with its chapters and statuses, as the detail has it.
    CourseModel::Ptr courseWithChapters(qint64 courseId);
    // Opens the browser on the courseware with the node id.
    ElearningBrowserController *openBrowser(const CourseModel::Ptr &course, const QString &nodeId);
    CourseWareModel::Ptr wareOf(const CourseModel::Ptr &course, const QString &nodeId) const;
    VisualUnitProcessor *processor() const;
    // The visible alert with the title or message, if any.
    static AlertView *alertSaying(const QString &text);
    static void press(AlertView *alert, const QString &buttonTitle);
    // Waits for `count` read reports in the back end's log.
    bool waitForReads(int count);

    QPointer<ElearningBrowserController> m_browser;
};
