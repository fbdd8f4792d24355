#pragma once

#include "course/data/records/CourseModel.h"
#include "exam/screens/LockableExamHost.h"

// The exam (or, in practice mode, the practice) of a course. The page's "quit" is the back
// button's: while locked it asks first.
class ExamViewController final : public LockableExamHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamViewController)

public:
    explicit ExamViewController(QObject *parent = nullptr);
    ~ExamViewController() override;

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    bool isPractise() const { return m_isPractise; }
    void setIsPractise(bool practise) { m_isPractise = practise; }

    std::optional<QVariantMap> h5Param() override;
    // The course exam's paper, the page's first read of an exam.
    std::optional<QVariantMap> earlyPageRequest() override;
    void registNativeHandlers() override;

    // The page asks for the course's evaluation once the exam is passed.
    void gotoCourseEvaluate();
    // The evaluation was sent: back to this page, still loaded.
    void courseEvaluateControllerDidSubmit();

protected:
    void viewDidLoad() override;
    QString leaveQuestion() const override;

private:
    CourseModel::Ptr m_course;
    bool m_isPractise = false;
};
