#pragma once

#include "home/screens/TaskListController.h"

// "考试任务": every exam task of the user, page by page, through the exam centre's paging. A
// row opens the exam's detail; its button the page its action names.
class MyExamTaskController : public TaskListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExamTaskController)

public:
    explicit MyExamTaskController(QObject *parent = nullptr);
    ~MyExamTaskController() override;

protected:
    void setupCorvelModel() override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void startOver() override;
    void fetchNextPage(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError) override;
    bool hasMorePages() const override;
};
