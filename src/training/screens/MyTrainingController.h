#pragma once

#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QHash>
#include <QStringList>

#include <memory>

class MyTaskModel;
class TaskCellObj;
class TrainingManager;
class TrainingModel;

// The user's classes (or, for a user without any, the classes open for sign-up) as task rows,
// page by page. A class that comes again moves to the end with its newest data; no class is
// listed twice.
class MyTrainingController : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTrainingController)

public:
    explicit MyTrainingController(QObject *parent = nullptr);
    ~MyTrainingController() override;

    std::shared_ptr<TrainingManager> manager() const;

    void easy_loadData() override;
    void easy_loadMoreData() override;
    // Every row received since the first page, after merging these.
    QList<KWCellObjectPtr> embedToTrainingCellObj(const QList<std::shared_ptr<TrainingModel>> &rows);
    // The task record a class row shows.
    static std::shared_ptr<MyTaskModel> taskOf(const TrainingModel &training);

    int rowCount() const { return int(m_keyModelArr.size()); }
    void openTask(const std::shared_ptr<MyTaskModel> &task, bool fromButton);

protected:
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

private:
    void showRows(const QList<KWCellObjectPtr> &rows);

    QHash<QString, std::shared_ptr<TaskCellObj>> m_cellObjModelsDic;
    QStringList m_keyModelArr;
    bool m_loadingMore = false;
};
