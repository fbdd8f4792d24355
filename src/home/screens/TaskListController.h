#pragma once

#include "core/net/BaseRequestInfo.h"
#include "exam/data/MyTaskModel.h"
#include "platform/ui/table/KWCellClass.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QList>

#include <functional>

// A see-more page of task rows, twenty at a time: the first page at load and at each
// pull-down refresh, the next at each pull-up. A page that fails shows its error at once and
// leaves the rows; an answer to a load that a newer first page superseded is dropped, and a
// pull-up waits for the one under way. Each page shows the tasks of its own row kind only.
class TaskListController : public EasyTableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskListController)

public:
    using Tasks = QList<MyTaskModel::Ptr>;
    using PageSuccess = std::function<void(RequestOperation *, const Tasks &)>;

    ~TaskListController() override;

    void easy_loadData() override;
    void easy_loadMoreData() override;
    // A row for each task this page shows, in order.
    QList<KWCellObjectPtr> embedToTaskCellObj(const Tasks &tasks) const;
    int rowCount() const;

protected:
    TaskListController(const KWCellClass &rowClass, QObject *parent);

    // The one section, the table's look and the first load when the view loads; a page then
    // registers its row cell and wires its rows.
    void setupCorvelModel() override;
    // The paging of the page's manager: back to the start, the next page, whether more may come.
    virtual void startOver() = 0;
    virtual void fetchNextPage(PageSuccess onSucc, BaseRequestInfo::ErrorBlock onError) = 0;
    virtual bool hasMorePages() const = 0;

    KWCellClass rowClass() const { return m_rowClass; }

private:
    KWCellClass m_rowClass;
    bool m_loadingMore = false;
};
