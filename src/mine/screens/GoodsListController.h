#pragma once

#include "core/net/BaseRequestInfo.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDataSource.h"
#include "platform/ui/table/TableViewDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

#include <functional>
#include <memory>

class GoodsManager;
class TableView;

// What the coin store and the exchange history share: one of the store's paged lists, kept
// by the screen's own GoodsManager, in a table with a pull-down reload and a pull-up
// load-more. The footer shows only while the last page was full. A reload ends a load-more
// under way (the manager drops its answer); failures go to the throttled error box and keep
// the rows.
class GoodsListController : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GoodsListController)

public:
    using Done = std::function<void()>;

    explicit GoodsListController(QObject *parent = nullptr);
    ~GoodsListController() override;

    GoodsManager *goodsMgr() const { return m_goodsMgr.get(); }

    int numberOfRows(TableView *tableView, int section) override;

protected:
    // Makes the manager, wires the table the subclass's layout made, installs the header and
    // the footer and loads the first page.
    void viewDidLoad() override;
    void setListTable(TableView *table);
    TableView *listTable() const;

    void reloadList();
    void loadMoreList();
    virtual void requestFirstPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) = 0;
    virtual void requestNextPage(GoodsManager *manager, Done onSucc, BaseRequestInfo::ErrorBlock onError) = 0;

private:
    // The first page (`reload`) or the next one, and what either's answer does to the table.
    void load(bool reload);
    void endLoading(bool reload);

    std::shared_ptr<GoodsManager> m_goodsMgr;
    QPointer<TableView> m_listTable;
    bool m_loadingMore = false;
};
