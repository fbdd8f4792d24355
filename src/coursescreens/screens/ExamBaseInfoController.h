#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/ui/table/TableViewController.h"

#include <QVariantMap>

#include <functional>

class Button;
class Label;

// "考试信息": the course exam's pass grade, time and question counts, rebuilt from the
// course's exam record at every appearance, and the button that starts the exam.
class ExamBaseInfoController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamBaseInfoController)

public:
    explicit ExamBaseInfoController(QObject *parent = nullptr);
    ~ExamBaseInfoController() override;

    static ExamBaseInfoController *loadFromSB() { return new ExamBaseInfoController; }

    // The exam page the button opens, made by the exam screens; an empty opener opens nothing.
    using ExamScreen = std::function<ViewController *(const CourseModel::Ptr &course)>;
    static ExamScreen &examScreen();

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    ExamInfoModel::Ptr examBaseInfo() const { return m_examBaseInfo; }
    // Each row: "kName" (the label) and "kValue" (the value).
    QList<QVariantMap> arrExamInfo() const { return m_arrExamInfo; }
    Label *lblExamTitle() const { return m_lblExamTitle; }
    Button *btnEnterExam() const { return m_btnEnterExam; }

    // Pushes the exam page of the course.
    void actionEnterExam();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void buildRows();

    CourseModel::Ptr m_course;
    ExamInfoModel::Ptr m_examBaseInfo;
    QList<QVariantMap> m_arrExamInfo;
    Label *m_lblExamTitle = nullptr;
    Button *m_btnEnterExam = nullptr;
};
