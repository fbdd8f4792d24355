#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QString>

#include <memory>

class Label;
class MyExamRankModel;
class TrainingRankModel;

// "成绩查询": the user's score and pass state in a header over the class's ranking. When the
// ranking leaves the user out, the user's own row follows it between two gaps. A user without
// a grade sees no header and no rows, only "暂无成绩".
class TrainingRankViewController final : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingRankViewController)

public:
    static constexpr double kHeaderHeight = 96;

    explicit TrainingRankViewController(QObject *parent = nullptr);
    ~TrainingRankViewController() override;

    static TrainingRankViewController *loadFromSB() { return new TrainingRankViewController; }

    // Set by the opener: the class id as decimal text.
    QString training_id;

    std::shared_ptr<TrainingRankModel> models() const { return m_models; }
    // The rows: a ranked participant, or none for a gap.
    QList<std::shared_ptr<MyExamRankModel>> arrayStudent() const { return m_arrayStudent; }
    View *vMyScore() const { return m_vMyScore; }
    Label *lblScore() const { return m_lblScore; }
    Label *lblState() const { return m_lblState; }

    void loadData();
    // The ranking's rows, and the user's own between two gaps when the ranking leaves them out.
    static QList<std::shared_ptr<MyExamRankModel>> embedToRankCell(const TrainingRankModel &ranking);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void buildHeader();
    void showRanking(const std::shared_ptr<TrainingRankModel> &ranking);

    std::shared_ptr<TrainingRankModel> m_models;
    QList<std::shared_ptr<MyExamRankModel>> m_arrayStudent;
    View *m_vMyScore = nullptr;
    Label *m_lblScore = nullptr;
    Label *m_lblState = nullptr;
};
