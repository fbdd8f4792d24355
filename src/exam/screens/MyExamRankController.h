#pragma once

#include "exam/data/MyExamRankModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

class Label;
class MyExamRankResInfo;
class TableView;

// The ranking of one exam task. When the user is placed beyond tenth and not among the rows,
// a header shows their own best score and place.
class MyExamRankController final : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExamRankController)

public:
    explicit MyExamRankController(QObject *parent = nullptr);
    ~MyExamRankController() override;
    static MyExamRankController *loadFromSB() { return new MyExamRankController; }

    QVariant examId() const { return m_examId; }
    void setExamId(const QVariant &examId) { m_examId = examId; }

    TableView *tableView() const;
    // The header and the user's result in it; none while the result is not shown.
    View *vHint() const;
    View *vMyInfo() const;
    Label *lblMyInfo() const;
    QList<MyExamRankModel::Ptr> examRanks() const { return m_examRanks; }

    // Whether the user's own result is shown above the rows of this answer.
    static bool showsOwnResult(const MyExamRankResInfo &answer, const QVariant &staffId);

    void loadData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showAnswer(const MyExamRankResInfo &answer);
    void makeHintViews();
    void hideOwnResult();
    void showEmptyHint();

    QVariant m_examId;
    QPointer<TableView> m_tableView;
    QPointer<View> m_vHint;
    QPointer<View> m_vMyInfo;
    QPointer<Label> m_lblMyInfo;
    QList<MyExamRankModel::Ptr> m_examRanks;
};
