#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/GuardedRef.h"
#include "toolkit/container/KvTabBarController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

class ExamBaseInfoController;
class ExamEntryController;
class ExamHistoryGradeController;
class ExamRankingController;

// Told when the learner leaves a course's exam entry.
class ExamEntryControllerDelegate
{
public:
    virtual ~ExamEntryControllerDelegate() = default;
    virtual void examEntryControllerCancel(ExamEntryController *entry) { Q_UNUSED(entry); }
};

// "考试中心" of one course: the exam's facts with the start button, the course's ranking and
// the learner's grade history, side by side under a tab bar.
class ExamEntryController final : public KvTabBarController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamEntryController)

public:
    explicit ExamEntryController(QObject *parent = nullptr);
    ~ExamEntryController() override;

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    ExamEntryControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ExamEntryControllerDelegate *delegate) { m_delegate.reset(delegate); }

    ExamBaseInfoController *exmBaseVC() const;
    ExamRankingController *exmRankVC() const;
    ExamHistoryGradeController *exmHistoryVC() const;

    void actionCancel();

protected:
    void viewDidLoad() override;

private:
    CourseModel::Ptr m_course;
    GuardedRef<ExamEntryControllerDelegate> m_delegate;
    QPointer<ExamBaseInfoController> m_exmBaseVC;
    QPointer<ExamRankingController> m_exmRankVC;
    QPointer<ExamHistoryGradeController> m_exmHistoryVC;
};
