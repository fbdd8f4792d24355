#pragma once

#include "course/data/records/CourseModel.h"

#include <QObject>
#include <QPointer>

class CourseEvaluateController;
class ViewController;

// Congratulates the learner on a passed course challenge and invites the evaluation: back to
// the course detail, or on to the composer and, after a submission, the evaluation list.
// The entrance made last lives until the next entry replaces it; each entry starts a new
// flow and closes the prompt of the one before.
class EvaluateEntrance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EvaluateEntrance)

public:
    static inline const QString kPromptTitle = QStringLiteral("恭喜您，课程挑战通过，请对课程进行课程评价");

    explicit EvaluateEntrance(QObject *parent = nullptr);
    ~EvaluateEntrance() override;

    // Marks the course passed in memory and shows the prompt over the screen's stack.
    static void enterWithCourse(const CourseModel::Ptr &course, ViewController *topVC);
    // The entrance of the flow under way, if any.
    static EvaluateEntrance *current();

    CourseModel::Ptr course() const { return m_course; }
    ViewController *topVC() const { return m_topVC; }

    void hint();
    void courseEvaluateControllerDidSubmit(CourseEvaluateController *composer);

private:
    CourseModel::Ptr m_course;
    // A screen that goes away ends the flow: the buttons then move nothing.
    QPointer<ViewController> m_topVC;
};
