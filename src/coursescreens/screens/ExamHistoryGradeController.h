#pragma once

#include "course/data/records/CourseModel.h"
#include "toolkit/list/EasyTableViewController.h"

// "历史成绩": the learner's results in a course's exam, ten at a time. Pulling down reloads
// the first page and pulling up asks for the rows after those received; both spinners stop
// as soon as their request is sent.
class ExamHistoryGradeController final : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamHistoryGradeController)

public:
    explicit ExamHistoryGradeController(QObject *parent = nullptr);
    ~ExamHistoryGradeController() override;

    static ExamHistoryGradeController *loadFromSB() { return new ExamHistoryGradeController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }

    void easy_loadData() override;
    void easy_loadMoreData() override;

protected:
    void setupParams() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    CourseModel::Ptr m_course;
};
