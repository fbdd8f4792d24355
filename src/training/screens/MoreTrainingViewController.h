#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <memory>

class TrainingManager;
class TrainingModel;

// The classes open for sign-up, twenty at a time after the publishing time of the last row.
// A sign-up or cancellation anywhere makes it start over from the first page.
class MoreTrainingViewController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoreTrainingViewController)

public:
    explicit MoreTrainingViewController(QObject *parent = nullptr);
    ~MoreTrainingViewController() override;

    std::shared_ptr<TrainingManager> trainingManager() const;

    void easy_loadData() override;
    void easy_loadMoreData() override;
    QList<KWCellObjectPtr> embedToMoreTrainingCellObj(const QList<std::shared_ptr<TrainingModel>> &rows);
    void handlTrainingApply();

protected:
    void viewDidLoad() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void setupUI();
    void setupRefreshStuffs();

    bool m_loadingMore = false;
};
