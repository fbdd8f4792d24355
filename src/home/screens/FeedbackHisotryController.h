#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class FeedbackManager;
class FeedbackModel;
class KvCellFactory;
class KvTableViewActions;
class KWMutableTableViewModel;
class TableView;

// "反馈记录": what the user sent, newest first, twenty at a time, each with whether it was
// handled; a row opens the feedback with its reply. Pulling down starts afresh, pulling up
// loads the next page.
class FeedbackHisotryController : public ViewController, public TableViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackHisotryController)

public:
    explicit FeedbackHisotryController(QObject *parent = nullptr);
    ~FeedbackHisotryController() override;

    FeedbackManager *manager() const { return m_manager.get(); }
    KWMutableTableViewModel *model() const;
    KvTableViewActions *actions() const;
    TableView *tableView() const;

    void loadData();
    void loadMoreData();
    // The load-more footer shows exactly while more pages may come.
    void setupFooterView();

    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void showRows(const QList<std::shared_ptr<FeedbackModel>> &rows, bool replace);

    std::unique_ptr<FeedbackManager> m_manager;
    QPointer<KvCellFactory> m_factory;
    QPointer<KWMutableTableViewModel> m_model;
    QPointer<KvTableViewActions> m_actions;
    QPointer<TableView> m_tableView;
    bool m_loadingMore = false;
};
