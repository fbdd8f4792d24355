#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "training/screens/MoreTipsView.h"
#include "training/screens/NoTipsView.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

#include <memory>

class TrainingManager;
class TrainingModel;

// One page of the user's classes under a header: with classes of their own (list type 1)
// the header offers the classes open for sign-up; without (type 2) the rows are the open
// classes under a second header. It starts from the first page every time it loads.
class MyTrainingViewController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTrainingViewController)

public:
    explicit MyTrainingViewController(QObject *parent = nullptr);
    ~MyTrainingViewController() override;

    static MyTrainingViewController *loadFromSB();

    std::shared_ptr<TrainingManager> trainingManager() const;
    qint64 listType() const { return m_listType; }
    MoreTipsView *moreTipsView();
    NoTipsView *noTipsView();

    void easy_loadData() override;
    QList<KWCellObjectPtr> embedToMyTrainingCellObj(const QList<std::shared_ptr<TrainingModel>> &rows);
    QList<KWCellObjectPtr> embedToMoreTrainingCellObj(const QList<std::shared_ptr<TrainingModel>> &rows);
    void handlTrainingApply();

    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void openDetail(const std::shared_ptr<TrainingModel> &training);

    qint64 m_listType = 0;
    QPointer<MoreTipsView> m_moreTipsView;
    QPointer<NoTipsView> m_noTipsView;
};
