#pragma once

#include "course/data/records/CourseModel.h"
#include "course/data/records/ExamRankModel.h"
#include "platform/ui/table/TableViewController.h"

#include <QPointer>

class Label;

// "排行榜": the ten best of a course's exam. A hint heads the table while the learner is not
// among them.
class ExamRankingController final : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamRankingController)

public:
    explicit ExamRankingController(QObject *parent = nullptr);
    ~ExamRankingController() override;

    static ExamRankingController *loadFromSB() { return new ExamRankingController; }

    CourseModel::Ptr course() const { return m_course; }
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    QList<ExamRankModel::Ptr> arrExamRanking() const { return m_arrExamRanking; }
    // The hint, on the table or kept off it.
    View *vRankingHint();
    Label *lblRankingHint() const;

    // Puts the hint on the table exactly while it has rows and none is the learner's; whether
    // a row is the learner's.
    bool ifTopTen();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void loadRanking();

    CourseModel::Ptr m_course;
    QList<ExamRankModel::Ptr> m_arrExamRanking;
    QPointer<View> m_vRankingHint;
    QPointer<Label> m_lblRankingHint;
    quint64 m_loadGeneration = 0;
};
