#pragma once

#include "home/screens/TaskListController.h"
#include "platform/ui/table/IndexPath.h"

#include <optional>

// "学习任务": every learning task of the user, page by page. A row, or its button, opens the
// task's course (its button on a failed task takes the challenge again), and the row is
// reloaded from the server when the course detail reports back.
class MyLearningTaskController : public TaskListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLearningTaskController)

public:
    explicit MyLearningTaskController(QObject *parent = nullptr);
    ~MyLearningTaskController() override;

    // The row whose course was opened last.
    std::optional<IndexPath> currentIdx() const { return m_currentIdx; }
    void showTask(const MyTaskModel::Ptr &task, bool isRetry);
    // Reloads the task into the row that holds it now (the row given is tried first).
    void refreshAtRow(const IndexPath &indexPath, const QString &itemId);

protected:
    void setupCorvelModel() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void startOver() override;
    void fetchNextPage(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError) override;
    bool hasMorePages() const override;

private:
    std::optional<IndexPath> m_currentIdx;
};
