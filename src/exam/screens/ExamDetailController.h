#pragma once

#include "exam/data/ExamModel.h"
#include "exam/screens/ExamDetailDescCellDelegate.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QDateTime>
#include <QPointer>

class Button;
class ExamDetailDescCell;
class ExamDetailHeaderCell;
class ExamDetailInfoCell;
class TableView;

// One exam task before it is taken: header, description and facts, with the answer review
// and the start button below and the ranking in the navigation bar. The buttons follow the
// exam's times, attempts and pass state as of the last answer.
class ExamDetailController final : public ViewController,
                                   public TableViewDataSource,
                                   public TableViewDelegate,
                                   public ExamDetailDescCellDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamDetailController)

public:
    static constexpr int foldedDescRows = 3;

    explicit ExamDetailController(QObject *parent = nullptr);
    ~ExamDetailController() override;
    static ExamDetailController *loadFromSB() { return new ExamDetailController; }

    QVariant examId() const { return m_examId; }
    void setExamId(const QVariant &examId) { m_examId = examId; }
    ExamModel::Ptr exam() const { return m_exam; }
    int descRows() const { return m_descRows; }
    bool needRefresh() const { return m_needRefresh; }

    TableView *tableView() const;
    Button *btnHistory() const;
    Button *btnStart() const;

    // The start button's state for an exam at a moment: the first rule that applies.
    struct StartState
    {
        bool enabled = false;
        QString title;
    };
    static StartState startStateOf(const ExamModel &exam, const QDateTime &now);

    void loadData();
    void refreshBottomUI();
    void cssOfBtnStart(bool enabled);
    void rank();
    void examHistory();
    void startExam();

    void showMoreInExamDetailDescCell(ExamDetailDescCell *cell) override;

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // On this screen's stack; a screen without one drops it.
    bool pushScreen(ViewController *screen);

    QVariant m_examId;
    ExamModel::Ptr m_exam;
    int m_descRows = foldedDescRows;
    bool m_needRefresh = false;
    QPointer<TableView> m_tableView;
    QPointer<Button> m_btnHistory;
    QPointer<Button> m_btnStart;
    ExamDetailHeaderCell *m_headerCell = nullptr;
    ExamDetailDescCell *m_descCell = nullptr;
    ExamDetailInfoCell *m_infoCell = nullptr;
};
