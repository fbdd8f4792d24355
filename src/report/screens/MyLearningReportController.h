#pragma once

#include "platform/ui/table/TableViewController.h"
#include "report/data/UserStudyStaticsModel.h"

#include <QPointer>

class Label;

// One learner's report: their login and learning figures, then their assigned courses with
// the completion rate. Loads once, when the view loads.
class MyLearningReportController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLearningReportController)

public:
    explicit MyLearningReportController(QObject *parent = nullptr);
    ~MyLearningReportController() override;

    static MyLearningReportController *loadFromSB();

    qint64 staffId() const { return m_staffId; }
    void setStaffId(qint64 staffId) { m_staffId = staffId; }
    QString staffName() const { return m_staffName; }
    void setStaffName(const QString &name) { m_staffName = name; }
    // The post name the opener passes.
    QString positionName() const { return m_positionName; }
    void setPositionName(const QString &name) { m_positionName = name; }
    // None until the answer arrives.
    UserStudyStaticsModel::Ptr studyStatics() const { return m_studyStatics; }

    Label *lblCountHeight();

    // The title and content of a row, as the table shows them.
    std::pair<QString, QString> rowTexts(int section, int row) const;

    int numberOfSections(TableView *tableView) override;
    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_staffId = 0;
    QString m_staffName;
    QString m_positionName;
    UserStudyStaticsModel::Ptr m_studyStatics;
    QPointer<Label> m_lblCountHeight;
};
