#pragma once

#include "core/model/ModelClass.h"
#include "core/net/BaseRequestInfo.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <functional>

// What the coin ledger, the level page and the level table share: one section of rows of
// one cell kind, paged by a shared manager. The first page loads when the screen loads, and
// each of its deliveries replaces the rows; the load-more footer appends the next page and
// shows only while another may follow (so not before the first page has come). Failed loads
// show their message at once and keep the rows.
class PagedListController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagedListController)

public:
    using Rows = std::function<void(const ModelList &)>;

    explicit PagedListController(QObject *parent = nullptr);
    ~PagedListController() override;

    // The rows shown.
    const ModelList &models() const { return m_models; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    // Sets up the table and the footer, then loads the first page; subclasses register their
    // cell, set their header and ask for what else they show around it first.
    void viewDidLoad() override;

    // The list's first or next page from its manager.
    virtual void fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError) = 0;
    virtual bool hasMoreData() const = 0;
    virtual QString cellIdentifier() const = 0;
    virtual double rowHeight() const = 0;
    virtual void fillCell(TableViewCell *cell, const ModelPtr &row) = 0;
    // After a first page: the no-data picture under an empty list.
    virtual void showEmptyHint(TableView *tableView);

private:
    void loadData();
    void loadMoreData();

    ModelList m_models;
    bool m_loadingMore = false;
};
